#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "tokens/stream.h"

// The characters that tokens are spelled with. All text is UTF-8. A function that takes
// `std::string_view& text` reads from its front and leaves the rest.

namespace marbu {

constexpr bool is_ascii(char byte) { return static_cast<unsigned char>(byte) < 0x80; }
constexpr bool is_digit(char byte) { return byte >= '0' && byte <= '9'; }
constexpr bool is_ascii_word_character(char byte) {
  return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || byte == '_' ||
         is_digit(byte);
}

// Whether the character reorders the text around it, which the compiler denies in a literal.
constexpr bool is_direction_control(char32_t character) {
  return (character >= 0x202A && character <= 0x202E) ||
         (character >= 0x2066 && character <= 0x2069);
}

std::optional<Delimiter> delimiter_opened_by(char character);
// Of a visible delimiter.
char closing_character(Delimiter delimiter);

constexpr bool take_prefix(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

template <typename Predicate>
constexpr std::string_view take_while(std::string_view& text, Predicate accepts) {
  size_t size = 0;
  while (size < text.size() && accepts(text[size])) ++size;
  const std::string_view taken = text.substr(0, size);
  text.remove_prefix(size);
  return taken;
}

// `text` is not empty.
char32_t take_character(std::string_view& text);
void append_character(std::string& text, char32_t character);

// Takes one white-space character, if one is next.
bool take_white_space(std::string_view& text);

// Takes all that could belong to an identifier. Outside ASCII that is everything but white space,
// so the caller has `Unicode` judge the result.
std::string_view take_word(std::string_view& text);

std::string concat(std::initializer_list<std::string_view> pieces);

}  // namespace marbu

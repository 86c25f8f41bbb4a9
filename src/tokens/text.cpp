/*
 * Translates between delimiters and their characters, decodes and encodes UTF-8, and cuts
 * characters, white space and words off the front of a view. The reading functions advance the
 * caller's view, so one that may decline works on a copy and assigns it back only on success.
 * `take_word` rests on `take_white_space`, which in turn rests on `take_character`.
 */
#include "tokens/text.h"

namespace marbu {
namespace {

// In the order of `Delimiter`.
constexpr std::string_view kOpeningCharacters = "({[";
constexpr std::string_view kClosingCharacters = ")}]";

constexpr std::u32string_view kWhiteSpace = U" \t\n\v\f\r\u0085\u200E\u200F\u2028\u2029";

// The bits that mark the first byte of a UTF-8 sequence, by the number of bytes after it.
constexpr char32_t kLeadBits[] = {0x00, 0xC0, 0xE0, 0xF0};

}  // namespace

std::optional<Delimiter> delimiter_opened_by(char character) {
  const size_t index = kOpeningCharacters.find(character);
  if (index == std::string_view::npos) return std::nullopt;
  return static_cast<Delimiter>(index);
}

char closing_character(Delimiter delimiter) {
  // `None` has the value 3, past the last of the three characters, so `at` throws for it.
  return kClosingCharacters.at(static_cast<size_t>(delimiter));
}

char32_t take_character(std::string_view& text) {
  const auto take_byte = [&text] {
    const char32_t byte = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    return byte;
  };
  char32_t character = take_byte();
  // The highest mark is tried first: 0xE2 is below 0xF0 but not below 0xE0, so two more bytes
  // belong to it. The entry 0x00 ends the loop for every byte.
  size_t trailing = 3;
  while (character < kLeadBits[trailing]) --trailing;
  character -= kLeadBits[trailing];
  // Also stops when the text ends within a sequence, so nothing is read past the end.
  for (; trailing > 0 && !text.empty(); --trailing) {
    character = (character << 6) | (take_byte() & 0x3F);
  }
  return character;
}

void append_character(std::string& text, char32_t character) {
  size_t trailing = 0;
  for (const char32_t limit : {0x80U, 0x800U, 0x10000U}) {
    // U+20AC reaches 0x80 and 0x800 but not 0x10000, so two bytes follow the first.
    if (character >= limit) ++trailing;
  }
  text += static_cast<char>(kLeadBits[trailing] | (character >> (6 * trailing)));
  while (trailing-- > 0) text += static_cast<char>(0x80 | ((character >> (6 * trailing)) & 0x3F));
}

bool take_white_space(std::string_view& text) {
  std::string_view rest = text;
  if (rest.empty() || kWhiteSpace.find(take_character(rest)) == std::u32string_view::npos) {
    return false;
  }
  text = rest;
  return true;
}

std::string_view take_word(std::string_view& text) {
  const std::string_view start = text;
  while (!text.empty()) {
    // A copy, so that the white space that ends the word stays in `text`.
    std::string_view probe = text;
    if (is_ascii(text[0]) ? !is_ascii_word_character(text[0]) : take_white_space(probe)) break;
    take_character(text);
  }
  return start.substr(0, start.size() - text.size());
}

std::string concat(std::initializer_list<std::string_view> pieces) {
  std::string text;
  for (const std::string_view piece : pieces) text += piece;
  return text;
}

}  // namespace marbu

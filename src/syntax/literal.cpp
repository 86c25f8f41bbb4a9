/*
 * Reads Rust literals from source text into a kind, a value, a radix and a suffix. `take` sends a
 * leading digit to the number reader and otherwise lets the opening characters choose a quoted
 * form, whose function reads up to the closing quote. The helpers consume from the front of a
 * shared view and may leave it half read when they fail, so `take` works on a copy and moves the
 * caller's view only on success. `of` runs `take` over a whole token and falls back to its plain
 * text.
 */
#include "syntax/literal.h"

#include <utility>

#include "tokens/text.h"

namespace marbu::syntax {
namespace {

using Kind = Literal::Kind;

// Not below any radix used here, so `digit_value(c) < radix` also refuses characters that are no
// digit at all.
constexpr unsigned kNotADigit = 16;

unsigned digit_value(char digit) {
  if (is_digit(digit)) return static_cast<unsigned>(digit - '0');
  if (digit >= 'a' && digit <= 'f') return static_cast<unsigned>(digit - 'a') + 10;
  if (digit >= 'A' && digit <= 'F') return static_cast<unsigned>(digit - 'A') + 10;
  return kNotADigit;
}

// Takes the digits of `radix` and the underscores among them, and gives the digits.
std::string take_digits(std::string_view& text, unsigned radix) {
  std::string digits;
  const auto belongs = [radix](char byte) { return byte == '_' || digit_value(byte) < radix; };
  for (const char byte : take_while(text, belongs)) {
    if (byte != '_') digits += byte;
  }
  return digits;
}

// Numbers

unsigned take_radix(std::string_view& text) {
  // The prefix is removed here, so `value` holds bare digits: `0xff` becomes `ff` with radix 16.
  if (take_prefix(text, "0x")) return 16;
  if (take_prefix(text, "0o")) return 8;
  if (take_prefix(text, "0b")) return 2;
  return 10;
}

// `.5` or `.`, but not the dot of `1..2` or `1.max(2)`
bool take_fraction(std::string_view& text) {
  // Works on a copy, so that a dot that belongs to a range or a method call stays in `text`.
  std::string_view rest = text;
  if (!take_prefix(rest, ".") || rest.starts_with('.')) return false;
  if (!rest.empty() && is_digit(rest[0])) {
    // Only moves past the digits. The value of `1.5` stays `1`, the part before the dot.
    take_digits(rest, 10);
  } else if (std::string_view probe = rest; !take_word(probe).empty()) {
    return false;
  }
  text = rest;
  return true;
}

// `1_000`, `0xff`, `1.5` or `1e-3`
bool take_number(std::string_view& text, Literal& literal) {
  literal.radix = take_radix(text);
  literal.value = take_digits(text, literal.radix);
  // `0x` has no digits. `0b12` stops after `1` with the digit `2` left over, and is refused rather
  // than split in two.
  if (literal.value.empty() || (!text.empty() && is_digit(text[0]))) return false;

  if (take_fraction(text)) literal.kind = Kind::Float;
  // In `0x1e3` the `e` was already taken as a digit, so this finds no exponent there.
  if (take_prefix(text, "e") || take_prefix(text, "E")) {
    literal.kind = Kind::Float;
    if (!take_prefix(text, "+")) take_prefix(text, "-");
    // At least one digit must follow, so `1e` and `1e+` are refused.
    if (take_digits(text, 10).empty()) return false;
  }
  // A fraction or an exponent needs radix 10: `0b1e3` becomes a float of radix 2 and fails here.
  return literal.kind == Kind::Integer || literal.radix == 10;
}

// Characters and strings

bool holds_bytes(Kind kind) { return kind == Kind::Byte || kind == Kind::ByteString; }

// The callers pass at most six hexadecimal digits, so the value cannot overflow. `e9` gives 14 *
// 16 + 9 = 233.
char32_t hex_value(std::string_view digits) {
  char32_t value = 0;
  for (const char digit : digits) value = value * 16 + digit_value(digit);
  return value;
}

// The `7f` of `\x7f`
std::optional<char32_t> take_hex_escape(std::string_view& text, Kind kind) {
  if (text.size() < 2 || digit_value(text[0]) == kNotADigit || digit_value(text[1]) == kNotADigit) {
    return std::nullopt;
  }
  const char32_t value = hex_value(text.substr(0, 2));
  text.remove_prefix(2);
  // In a string or a character `\x7f` is the highest such escape; bytes, byte strings and C
  // strings go up to `\xff`.
  if (value > 0x7F && (kind == Kind::String || kind == Kind::Char)) return std::nullopt;
  return value;
}

// The `{e9}` of `\u{e9}`
std::optional<char32_t> take_unicode_escape(std::string_view& text) {
  // `take_digits` would silently drop a leading underscore, so it is refused first.
  if (!take_prefix(text, "{") || text.starts_with('_')) return std::nullopt;
  const std::string digits = take_digits(text, 16);
  // The limit of six does not count underscores, which are gone from `digits` by now.
  if (digits.empty() || digits.size() > 6 || !take_prefix(text, "}")) return std::nullopt;
  const char32_t value = hex_value(digits);
  // Surrogates and values past the end of Unicode are not characters.
  if (value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return std::nullopt;
  return value;
}

// What follows a backslash
std::optional<char32_t> take_escape(std::string_view& text, Kind kind) {
  constexpr std::pair<std::string_view, char32_t> kEscapes[] = {
      {"n", '\n'}, {"r", '\r'}, {"t", '\t'}, {"0", '\0'}, {"\\", '\\'}, {"'", '\''}, {"\"", '"'},
  };
  for (const auto& [letter, character] : kEscapes) {
    if (take_prefix(text, letter)) return character;
  }
  if (take_prefix(text, "x")) return take_hex_escape(text, kind);
  if (!holds_bytes(kind) && take_prefix(text, "u")) return take_unicode_escape(text);
  return std::nullopt;
}

// `Raw` keeps a backslash as an ordinary character.
enum class Escapes { Resolved, Raw };

// One character between the quotes
bool take_content_character(std::string_view& text, Escapes escapes, Literal& literal) {
  // Stays empty at the end of the text, at a bare carriage return, at a bad escape, and at a
  // non-ASCII character in a byte kind. The callers' loops rely on this to stop at an unterminated
  // literal.
  std::optional<char32_t> character;
  if (escapes == Escapes::Resolved && take_prefix(text, "\\")) {
    character = take_escape(text, literal.kind);
  } else if (!text.empty() && text[0] != '\r' &&
             (is_ascii(text[0]) || !holds_bytes(literal.kind))) {
    character = take_character(text);
  }
  // A zero would end a C string early, so it is refused both as an escape and as a plain
  // character.
  if (!character || (*character == 0 && literal.kind == Kind::CString)) return false;
  append_character(literal.value, *character);
  return true;
}

// The `a'` of `'a'`
bool finish_character(std::string_view& text, Literal& literal) {
  // `''` is empty, and a newline or a tab must be written as an escape.
  if (text.starts_with('\'') || text.starts_with('\n') || text.starts_with('\t')) return false;
  return take_content_character(text, Escapes::Resolved, literal) && take_prefix(text, "'");
}

// The `text"` of `"text"`
bool finish_string(std::string_view& text, Literal& literal) {
  while (!take_prefix(text, "\"")) {
    // Must come before the escapes, which do not know a backslash at a line's end. It and the
    // whitespace after it add nothing to the value.
    if (take_prefix(text, "\\\n")) {
      take_while(text, [](char byte) {
        return std::string_view(" \t\n\r").find(byte) != std::string_view::npos;
      });
    } else if (!take_content_character(text, Escapes::Resolved, literal)) {
      return false;
    }
  }
  return true;
}

// The `#"text"#` of `r#"text"#`
bool finish_raw_string(std::string_view& text, Literal& literal) {
  constexpr size_t kMaxHashes = 255;
  const std::string_view hashes = take_while(text, [](char byte) { return byte == '#'; });
  if (hashes.size() > kMaxHashes || !take_prefix(text, "\"")) return false;
  // Only a quote with as many hashes as the opening ends the string, so `r##"a"#b"##` has the
  // value `a"#b`.
  const std::string close = concat({"\"", hashes});
  while (!take_prefix(text, close)) {
    if (!take_content_character(text, Escapes::Raw, literal)) return false;
  }
  return true;
}

// `finish` reads what follows `opening`, closing quote included. It needs `literal.kind` to be set
// already, since that decides which characters and escapes are allowed.
struct QuotedForm {
  std::string_view opening;
  Kind kind;
  bool (*finish)(std::string_view& text, Literal& literal);
};

// No opening is the start of another, so the order does not matter and the first match is final.
constexpr QuotedForm kQuotedForms[] = {
    {"\"", Kind::String, finish_string},      {"r", Kind::String, finish_raw_string},
    {"b\"", Kind::ByteString, finish_string}, {"br", Kind::ByteString, finish_raw_string},
    {"c\"", Kind::CString, finish_string},    {"cr", Kind::CString, finish_raw_string},
    {"'", Kind::Char, finish_character},      {"b'", Kind::Byte, finish_character},
};

bool take_unsuffixed(std::string_view& text, Literal& literal) {
  if (!text.empty() && is_digit(text[0])) {
    literal.kind = Kind::Integer;
    return take_number(text, literal);
  }
  for (const QuotedForm& form : kQuotedForms) {
    if (take_prefix(text, form.opening)) {
      literal.kind = form.kind;
      return form.finish(text, literal);
    }
  }
  return false;
}

}  // namespace

// The literal must use up the whole token; otherwise the token's text is kept unread, as a boolean
// for an identifier and as unclassified for the rest.
Literal Literal::of(const TokenTree& token) {
  std::string_view text = token.text();
  if (std::optional<Literal> literal = take(text, token.span()); literal && text.empty()) {
    return *std::move(literal);
  }
  return {
      .kind = token.kind() == TokenTree::Kind::Ident ? Kind::Bool : Kind::Unclassified,
      .span = token.span(),
      .value = std::string(token.text()),
  };
}

// Radix and suffix remain those of `number`: `-0xff` has the value `-ff` in radix 16.
// `to_unsigned` refuses the result, since `-` is no digit.
Literal Literal::negative(const TokenTree& minus, const TokenTree& number) {
  Literal literal = of(number);
  literal.span = minus.span();
  literal.value.insert(literal.value.begin(), '-');
  return literal;
}

std::optional<Literal> Literal::take(std::string_view& text, Span span) {
  Literal literal = {.kind = Kind::Unclassified, .span = span};
  std::string_view rest = text;
  if (!take_unsuffixed(rest, literal)) return std::nullopt;
  literal.suffix = take_word(rest);
  text = rest;
  return literal;
}

OrMessage<uint64_t> Literal::to_unsigned(uint64_t max) const {
  uint64_t number = 0;
  for (const char character : value) {
    const unsigned digit = digit_value(character);
    if (digit >= radix) return "invalid digit found in string";
    // Tested before multiplying, so that the product cannot wrap. With `max` 255, `256` arrives
    // here with 25 and the digit 6; (255 - 6) / 10 is 24, so it is refused, while `255` passes
    // with 25 against 25.
    if (number > (max - digit) / radix) return "number too large to fit in target type";
    number = number * radix + digit;
  }
  return number;
}

}  // namespace marbu::syntax

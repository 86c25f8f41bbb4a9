#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "syntax/error.h"
#include "tokens/span.h"
#include "tokens/stream.h"

namespace marbu::syntax {

// What a literal's source text means.
struct Literal {
  enum class Kind : uint8_t {
    String,
    ByteString,
    CString,
    Byte,
    Char,
    Integer,
    Float,
    Bool,
    // What the compiler passes on after it has reported a malformed literal.
    Unclassified,
  };

  // `token` is a literal, `true` or `false`.
  static Literal of(const TokenTree& token);
  // The `number` after a `minus` sign, as one literal at that sign.
  static Literal negative(const TokenTree& minus, const TokenTree& number);
  // Takes a literal from the front of `text`, if a well-formed one is there. Its suffix is whatever
  // `take_word` takes.
  static std::optional<Literal> take(std::string_view& text, Span span);

  bool is_number() const { return kind == Kind::Integer || kind == Kind::Float; }

  // The value of an integer, if it is from 0 to `max`.
  OrMessage<uint64_t> to_unsigned(uint64_t max) const;

  Kind kind;
  Span span;
  // Of a string, its characters, with escapes resolved. Of an integer, its digits in `radix`, after
  // a `-` if it is negative. Of a boolean or an unclassified literal, its text.
  std::string value = {};
  unsigned radix = 10;
  std::string suffix = {};
};

}  // namespace marbu::syntax

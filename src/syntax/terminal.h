#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "syntax/token_list.h"
#include "tokens/stream.h"

namespace marbu::syntax {

enum class TokenClass : uint8_t {
  // Not a reserved word.
  Identifier,
  Lifetime,
  // A literal token, `true`, `false`, or `-` and a number.
  Literal,
  StringLiteral,
};

// A terminal of the grammar: a keyword or an operator by its spelling, a group by its delimiter,
// or a class of tokens. It converts implicitly, so that a production reads `input.eat("fn")`.
//
// An operator also matches the start of a longer one, so that `>` can be taken from `>>=` and `&`
// from `&&`. Only `::`, `..` and `!=` are never split.
class Terminal {
 public:
  constexpr Terminal(const char* spelling) : Terminal(std::string_view(spelling)) {}
  constexpr Terminal(std::string_view spelling) : kind_(Kind::Spelled), spelling_(spelling) {}
  constexpr Terminal(Delimiter delimiter) : kind_(Kind::Group), delimiter_(delimiter) {}
  constexpr Terminal(TokenClass token_class) : kind_(Kind::Class), class_(token_class) {}

  // How many tokens it takes from the front of `tokens`; 0 when it is not there.
  size_t match(std::span<const TokenList::Token> tokens) const;

  bool is_punctuation() const;

  // As a message names it: "`fn`", "curly braces", "identifier".
  std::string display() const;

  friend constexpr bool operator==(const Terminal&, const Terminal&) = default;

 private:
  enum class Kind : uint8_t { Spelled, Group, Class };

  Kind kind_;
  Delimiter delimiter_ = Delimiter::None;
  TokenClass class_ = TokenClass::Identifier;
  std::string_view spelling_;
};

}  // namespace marbu::syntax

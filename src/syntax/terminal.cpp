/*
 * Tests whether one terminal of the grammar stands at the front of a token list, and gives how
 * many tokens it spans, with 0 for a mismatch. `match` picks a helper by the terminal's kind and,
 * for a class, by its token class. An operator is spread over one token per character, so the
 * helpers use the `joined` flags to tell `>>` from two separate `>`. Literals are read with
 * `Literal::of` where their kind matters.
 */
#include "syntax/terminal.h"

#include <algorithm>
#include <iterator>

#include "syntax/literal.h"
#include "tokens/text.h"

namespace marbu::syntax {
namespace {

using Tokens = std::span<const TokenList::Token>;

// The same in every edition, since a token does not tell its edition.
constexpr std::string_view kReservedWords[] = {
    "Self",   "_",        "abstract", "as",      "async",    "await", "become", "box",    "break",
    "const",  "continue", "crate",    "do",      "dyn",      "else",  "enum",   "extern", "false",
    "final",  "fn",       "for",      "if",      "impl",     "in",    "let",    "loop",   "macro",
    "match",  "mod",      "move",     "mut",     "override", "priv",  "pub",    "ref",    "return",
    "self",   "static",   "struct",   "super",   "trait",    "true",  "try",    "type",   "typeof",
    "unsafe", "unsized",  "use",      "virtual", "where",    "while", "yield",
};
// `is_reserved` uses a binary search, which needs this order. It is by byte value, so `Self` and
// `_` come before the lower-case words.
static_assert(std::is_sorted(std::begin(kReservedWords), std::end(kReservedWords)));

constexpr std::string_view kUnsplittable[] = {"::", "..", "!="};

// In the order of their enumerations.
constexpr std::string_view kGroupNames[] = {"parentheses", "curly braces", "square brackets",
                                            "invisible group"};
constexpr std::string_view kClassNames[] = {"identifier", "lifetime", "literal", "string literal"};

// The last token's own `joined` is not looked at, which is what lets `>` match the start of `>>=`.
bool starts_with_operator(Tokens tokens, std::string_view spelling) {
  if (tokens.size() < spelling.size()) return false;
  for (size_t index = 0; index < spelling.size(); ++index) {
    if (!tokens[index].tree->is_punct(spelling[index])) return false;
    if (index > 0 && !tokens[index - 1].joined) return false;
  }
  return true;
}

// Only a terminal of one character is held back: on `..=`, `.` gives 0 but `..` gives 2.
size_t match_operator(Tokens tokens, std::string_view spelling) {
  if (!starts_with_operator(tokens, spelling)) return 0;
  for (const std::string_view whole : kUnsplittable) {
    if (spelling.size() == 1 && starts_with_operator(tokens, whole)) return 0;
  }
  return spelling.size();
}

bool is_reserved(std::string_view word) {
  return std::binary_search(std::begin(kReservedWords), std::end(kReservedWords), word);
}

// Reserved words are refused, so that a keyword is never taken for a name.
size_t match_identifier(const TokenTree& token) {
  return token.kind() == TokenTree::Kind::Ident && !is_reserved(token.text()) ? 1 : 0;
}

// A lifetime is two tokens, a joined `'` and an identifier. Reserved words are allowed here, as
// `'static` needs.
size_t match_lifetime(Tokens tokens) {
  const bool matches = tokens[0].tree->is_punct('\'') && tokens[0].joined && tokens.size() > 1 &&
                       tokens[1].tree->kind() == TokenTree::Kind::Ident;
  return matches ? 2 : 0;
}

// `-` counts only before a number, so `-"a"` gives 0. The two need not be joined.
size_t match_literal(Tokens tokens) {
  const TokenTree& first = *tokens[0].tree;
  if (first.kind() == TokenTree::Kind::Literal) return 1;
  if (first.is_ident("true") || first.is_ident("false")) return 1;
  if (!first.is_punct('-') || tokens.size() < 2) return 0;
  const TokenTree& second = *tokens[1].tree;
  return second.kind() == TokenTree::Kind::Literal && Literal::of(second).is_number() ? 2 : 0;
}

// `r"a"` matches, but `b"a"` and `c"a"` do not, since those have other kinds.
size_t match_string_literal(const TokenTree& token) {
  if (token.kind() != TokenTree::Kind::Literal) return 0;
  return Literal::of(token).kind == Literal::Kind::String ? 1 : 0;
}

}  // namespace

size_t Terminal::match(Tokens tokens) const {
  // The helpers read `tokens[0]` without a check and rely on this one.
  if (tokens.empty()) return 0;
  const TokenTree& first = *tokens[0].tree;
  if (kind_ == Kind::Group) return first.is_group(delimiter_) ? 1 : 0;
  // Has to precede the test for words, since operators are `Spelled` too.
  if (is_punctuation()) return match_operator(tokens, spelling_);
  if (kind_ == Kind::Spelled) return first.is_ident(spelling_) ? 1 : 0;
  switch (class_) {
    case TokenClass::Identifier:
      return match_identifier(first);
    case TokenClass::Lifetime:
      return match_lifetime(tokens);
    case TokenClass::Literal:
      return match_literal(tokens);
    case TokenClass::StringLiteral:
      break;
  }
  return match_string_literal(first);
}

bool Terminal::is_punctuation() const {
  // The kind is tested first because groups and classes have an empty spelling, with no first
  // character to read. A spelled terminal must not be empty.
  return kind_ == Kind::Spelled && !is_ascii_word_character(spelling_[0]);
}

std::string Terminal::display() const {
  if (kind_ == Kind::Spelled) return concat({"`", spelling_, "`"});
  // The enumerators serve as indices, so a new delimiter or class needs its name at the same place
  // in the table.
  return std::string(kind_ == Kind::Group ? kGroupNames[static_cast<size_t>(delimiter_)]
                                          : kClassNames[static_cast<size_t>(class_)]);
}

}  // namespace marbu::syntax

/*
 * Reads what names a field after a dot, an identifier or a tuple index, and splits the float that
 * two joined indices form.
 */
#include "syntax/grammar/member.h"

#include <cstdint>
#include <optional>
#include <string_view>

#include "syntax/error.h"
#include "syntax/literal.h"
#include "tokens/text.h"

namespace marbu::syntax {
namespace {

bool at_literal_token(const Cursor& input, Literal::Kind kind) {
  const TokenTree* token = input.peek();
  return token != nullptr && token->kind() == TokenTree::Kind::Literal &&
         Literal::of(*token).kind == kind;
}

// Accepts a plain integer up to UINT32_MAX. `1u8` fails for its suffix, and `1e5` because it isn't
// an integer.
void check_tuple_index(std::string_view text, Span span) {
  const std::optional<Literal> index = Literal::take(text, span);
  if (!index || index->kind != Literal::Kind::Integer)
    throw Error(span, "expected integer literal");
  if (!index->suffix.empty()) throw Error(span, "expected unsuffixed integer");
  value_or_fail(index->to_unsigned(UINT32_MAX), span);
}

}  // namespace

void parse_member(Cursor& input) {
  if (input.eat(TokenClass::Identifier)) return;
  if (!at_literal_token(input, Literal::Kind::Integer))
    input.fail("expected identifier or integer");
  check_tuple_index(input.peek()->text(), input.peek()->span());
  input.skip();
}

bool eat_nested_tuple_index(Cursor& input) {
  if (!at_literal_token(input, Literal::Kind::Float)) return false;
  const TokenTree& token = *input.peek();
  input.skip();

  // For `0.1` the part before the dot, `0`, is checked first, then `1`. For `0.` nothing is left
  // after the dot: the token has been consumed, yet the result is false.
  std::string_view text = token.text();
  check_tuple_index(take_while(text, [](char byte) { return byte != '.'; }), token.span());
  if (!take_prefix(text, ".") || text.empty()) return false;
  check_tuple_index(text, token.span());
  return true;
}

}  // namespace marbu::syntax

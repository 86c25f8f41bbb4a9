#include "syntax/grammar/statement.h"

#include "syntax/grammar/attribute.h"
#include "syntax/grammar/expr.h"
#include "syntax/grammar/item.h"
#include "syntax/grammar/pattern.h"
#include "syntax/grammar/type.h"

namespace marbu::syntax {
namespace {

// `let p: T = a else { … }`
void parse_let(Cursor& input) {
  input.expect("let");
  parse_single_pattern(input);
  if (input.eat(":")) parse_type(input);
  if (!input.eat("=")) return;
  parse_expr(input);
  if (input.eat("else")) parse_block(input);
}

// A `let`, an item or an expression. A `;` after it is checked, and left for the block.
void parse_statement(Cursor& input) {
  // `$s:stmt` is complete without a `;`.
  const Cursor::Mark start = input.mark();
  const size_t fragment_size = input.fragment_size();
  const auto is_complete = [&] {
    return input.at(";") || input.count_since(start) == fragment_size;
  };

  parse_outer_attributes(input);
  if (at_item(input)) {
    parse_item(input);
  } else if (input.at("let")) {
    parse_let(input);
    if (!is_complete()) input.fail_expecting(";");
  } else if (parse_statement_expr(input) != ExprShape::BlockLike) {
    if (!is_complete() && !input.at_end()) input.fail("unexpected token, expected `;`");
  }
}

}  // namespace

void parse_block(Cursor& input) {
  Cursor content = input.enter(Delimiter::Brace);
  parse_inner_attributes(content);
  while (!content.at_end()) {
    if (!content.eat(";")) parse_statement(content);
  }
}

}  // namespace marbu::syntax

#pragma once

#include "syntax/cursor.h"

// Expressions, as far as they are made of operators. `primary_expr.h` has what those apply to.

namespace marbu::syntax {

// Whether `S { … }` is a struct literal. It is not in a condition, where a block is due.
enum class Structs { Allowed, Forbidden };

// What the tokens after an expression depend on.
enum class ExprShape {
  // Such as `if a {}` or `{}`, which end a statement without a `;`.
  BlockLike,
  // `..b`, which takes no further operator.
  PrefixRange,
  Other,
};

bool at_expr(const Cursor& input, Structs structs);

ExprShape parse_expr(Cursor& input);
ExprShape parse_expr_with(Cursor& input, Structs structs);
// An expression as a statement or a match arm has it: `if a {} - 1` ends after the block.
ExprShape parse_statement_expr(Cursor& input);
// What follows the `=` of `if let`: it ends before `&&` and `||`.
void parse_let_scrutinee(Cursor& input, Structs structs);
// `..`, `..b` or `..=b`
void parse_range_rest(Cursor& input, Structs structs);

}  // namespace marbu::syntax

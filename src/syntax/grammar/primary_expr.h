#pragma once

#include "syntax/cursor.h"
#include "syntax/grammar/expr.h"

// The expressions that operators apply to: literals, paths, groups, closures and control flow.

namespace marbu::syntax {

bool at_primary_expr(const Cursor& input);
ExprShape parse_primary_expr(Cursor& input, Structs structs);

}  // namespace marbu::syntax

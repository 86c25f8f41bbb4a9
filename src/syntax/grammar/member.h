#pragma once

#include "syntax/cursor.h"

namespace marbu::syntax {

// The name of a field: `a` or `0`
void parse_member(Cursor& input);

// Takes the `0.1` of `x.0.1`, which the compiler lexes as one float. Returns false when a member is
// still due: no float was next, or it ended in its dot, as in `x.0. a`.
bool eat_nested_tuple_index(Cursor& input);

}  // namespace marbu::syntax

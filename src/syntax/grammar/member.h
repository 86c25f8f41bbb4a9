#pragma once

#include "syntax/cursor.h"

namespace marbu::syntax {

// The name of a field: `a` or `0`
void parse_member(Cursor& input);

// The `0.1` of `x.0.1` or the `0.` of `x.0. a`, which the compiler lexes as a float. Says whether
// that was all, and not when no float is next or its dot still wants a member.
bool eat_nested_tuple_index(Cursor& input);

}  // namespace marbu::syntax

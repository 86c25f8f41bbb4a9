#pragma once

#include "syntax/cursor.h"
#include "syntax/grammar/path.h"

namespace marbu::syntax {

// Whether a `+` continues the bounds of a type, or belongs to what is around it.
enum class Plus { Allowed, Forbidden };

void parse_type(Cursor& input);
// The `T` of `&T` or of `fn() -> T`
void parse_type_without_plus(Cursor& input);
// The `T` of `x as T`
void parse_cast_type(Cursor& input);

// The rest of a type that begins with `path`: `!(…)`, `+ Send`, or nothing
void finish_path_type(Cursor& input, PathShape path, Plus plus);

}  // namespace marbu::syntax

#pragma once

#include "syntax/cursor.h"

namespace marbu::syntax {

// `<'a, T: Bound = Default, const N: usize>`, if it is next.
void parse_generic_parameters(Cursor& input);
// `<'a, T, 3, Item = U, Item: Bound>`
void parse_generic_arguments(Cursor& input);
// `where T: Bound, 'a: 'b`, if it is next.
void parse_where_clause(Cursor& input);
// `for<'a>`
bool eat_binder(Cursor& input);

// Whether `use<…>` is a bound, which it is only after `impl`.
enum class Captures { Allowed, Forbidden };

// `'a`, `?Sized`, `for<'a> Fn(&'a T)`, `(Trait)` or `use<'a, T>`
void parse_bound(Cursor& input, Captures captures);
// `A + B`, which may be empty and may end in `+`
void parse_bounds(Cursor& input, Captures captures = Captures::Forbidden);

}  // namespace marbu::syntax

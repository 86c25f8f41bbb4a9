#pragma once

#include "syntax/cursor.h"
#include "tokens/stream.h"

namespace marbu::syntax {

// `pub`, `pub(crate)`, `pub(in a::b)` or nothing. Gives its tokens.
TokenStream parse_visibility(Cursor& input);

// Whether a statement, after its attributes, is an item. A macro invocation is one when it does not
// go on as an expression.
bool at_item(const Cursor& input);
// An item, after its attributes. Like the compiler's parser, it takes any kind of item anywhere,
// and leaves to later checks whether a function needs a body or a constant a value.
void parse_item(Cursor& input);

}  // namespace marbu::syntax

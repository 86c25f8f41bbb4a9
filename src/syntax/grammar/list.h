#pragma once

#include "syntax/cursor.h"

// Comma-separated lists. Each may be empty and may end in a comma; `element` parses one element
// from the cursor that it is given.

namespace marbu::syntax {

// `a, b` up to the end of `input`
template <typename Element>
void parse_list(Cursor& input, Element element) {
  while (!input.at_end()) {
    element(input);
    if (!input.at_end()) input.expect(",");
  }
}

// `(a, b)`, `[a, b]` or `{ a, b }`
template <typename Element>
void parse_delimited_list(Cursor& input, Delimiter delimiter, Element element) {
  Cursor content = input.enter(delimiter);
  parse_list(content, element);
}

// `<a, b>` or `|a, b|`, which are not groups
template <typename Element>
void parse_list_between(Cursor& input, Terminal open, Terminal close, Element element) {
  input.expect(open);
  while (!input.eat(close)) {
    element(input);
    if (Choice next(input); !next.at(",") && !next.at(close)) next.fail();
    input.eat(",");
  }
}

}  // namespace marbu::syntax

#pragma once

#include "syntax/cursor.h"

namespace marbu::syntax {

// `{ #![a] statement; tail }`
void parse_block(Cursor& input);

}  // namespace marbu::syntax

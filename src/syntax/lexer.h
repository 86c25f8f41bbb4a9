#pragma once

#include <string_view>

#include "tokens/span.h"
#include "tokens/stream.h"
#include "tokens/unicode.h"

namespace marbu::syntax {

// The tokens that `text` spells, all with `span`. Throws `Error` when it spells none.
//
// The compiler's lexer cannot be asked, since it reports bad text itself, and that error cannot be
// taken back. For the same reason this one gives only tokens that the compiler accepts in every
// edition, and so refuses C strings. It also refuses doc comments.
TokenStream lex(std::string_view text, Span span, const Unicode& unicode);

}  // namespace marbu::syntax

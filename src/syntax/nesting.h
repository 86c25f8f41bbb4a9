#pragma once

#include "syntax/error.h"
#include "tokens/span.h"

namespace marbu::syntax {

// How deep the parser and the lexer may recurse: they run on the compiler's stack, and an overflow
// would kill it. A step is entering a group, or a production that can contain itself. No level of
// nesting takes more than a few steps, so this admits well over 128 levels of anything.
constexpr int kMaxDepth = 1024;

// Throws an error at `span` when `depth` is past the limit.
inline void check_depth(int depth, Span span) {
  if (depth > kMaxDepth) throw Error(span, "this is nested too deeply for the macro to parse");
}

}  // namespace marbu::syntax

#pragma once

#include "syntax/grammar/pattern.h"
#include "tokens/stream.h"

namespace marbu::select {

// The pattern `input`, cleaned; or `input` itself when it is not one pattern without alternatives
// at its top.
TokenStream clean_pattern_macro(const TokenStream& input);

// Removes `ref` and `mut` from the bindings of `pattern` and `mut` from its reference patterns, at
// any depth.
void clean_pattern(syntax::Pattern& pattern);

}  // namespace marbu::select

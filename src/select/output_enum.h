#pragma once

#include "tokens/stream.h"

namespace marbu::select {

// Declares the enum `Out` and the type `Mask` for as many branches as the group that begins `input`
// has token trees. Throws `Panic` when there is no such group, or no mask is wide enough.
TokenStream declare_output_enum(const TokenStream& input);

}  // namespace marbu::select

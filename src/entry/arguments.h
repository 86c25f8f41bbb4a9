#pragma once

#include <span>

#include "entry/configuration.h"
#include "entry/item_fn.h"
#include "syntax/grammar/attribute.h"
#include "tokens/unicode.h"

namespace marbu::entry {

// The configuration that an attribute's arguments ask for. Throws the first error among: a missing
// `async`; each argument, in source order; and the options taken together.
FinalConfig build_config(const ItemFn& input, std::span<const syntax::Meta> args, bool is_test,
                         bool rt_multi_thread, const Unicode& unicode);

}  // namespace marbu::entry

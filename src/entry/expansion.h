#pragma once

#include "entry/configuration.h"
#include "entry/item_fn.h"
#include "tokens/stream.h"

namespace marbu::entry {

// `input` as a function without `async`, which builds the runtime that `config` describes and
// blocks on the original body. It checks nothing and cannot fail.
TokenStream parse_knobs(ItemFn input, bool is_test, const FinalConfig& config);

}  // namespace marbu::entry

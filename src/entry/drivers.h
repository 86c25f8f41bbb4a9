#pragma once

#include "syntax/error.h"
#include "tokens/stream.h"
#include "tokens/unicode.h"

// The road of one attribute, from its two streams to its output.
//
// Only the first mistake is reported, by a compile error at the end of the output, and the user's
// item is always kept: rewritten if it is a function, unchanged if not. So the rest of the program
// still finds it, and an editor can still work within it.

namespace marbu::entry {

// `rt_multi_thread` says whether the runtime has the multi-threaded flavor.
TokenStream main(const TokenStream& args, const TokenStream& item, bool rt_multi_thread,
                 const Unicode& unicode);
TokenStream test(const TokenStream& args, const TokenStream& item, bool rt_multi_thread,
                 const Unicode& unicode);

TokenStream token_stream_with_error(TokenStream tokens, const syntax::Error& error);

}  // namespace marbu::entry

#pragma once

#include "tokens/stream.h"
#include "tokens/unicode.h"

// The eight macros, in the order of the table in `lib.rs`, which documents them.

namespace marbu::lib {

// Takes the tokens inside the attribute's parentheses and the item, and gives what replaces the
// item. A mistake in either is reported by a compile error at the end of the result.
using AttributeMacro = TokenStream (*)(const TokenStream& args, const TokenStream& item,
                                       const Unicode& unicode);

TokenStream main(const TokenStream& args, const TokenStream& item, const Unicode& unicode);
TokenStream main_rt(const TokenStream& args, const TokenStream& item, const Unicode& unicode);
TokenStream test(const TokenStream& args, const TokenStream& item, const Unicode& unicode);
TokenStream test_rt(const TokenStream& args, const TokenStream& item, const Unicode& unicode);
TokenStream main_fail(const TokenStream& args, const TokenStream& item, const Unicode& unicode);
TokenStream test_fail(const TokenStream& args, const TokenStream& item, const Unicode& unicode);

// Takes the tokens of the invocation and gives what replaces it, or throws `Panic`.
using FunctionLikeMacro = TokenStream (*)(const TokenStream& input);

TokenStream select_priv_declare_output_enum(const TokenStream& input);
TokenStream select_priv_clean_pattern(const TokenStream& input);

}  // namespace marbu::lib

/*
 * Routes the macros to the code that does their work. The runtime variants of `main` and `test`
 * differ only in the `rt_multi_thread` flag, the `_fail` variants ignore their input, and the
 * function-like pair goes to `select`, where a `Panic` passes through uncaught.
 */
#include "lib.h"

#include "entry/drivers.h"
#include "select/clean_pattern.h"
#include "select/output_enum.h"
#include "syntax/error.h"

namespace marbu::lib {

TokenStream main(const TokenStream& args, const TokenStream& item, const Unicode& unicode) {
  return entry::main(args, item, /*rt_multi_thread=*/true, unicode);
}

TokenStream main_rt(const TokenStream& args, const TokenStream& item, const Unicode& unicode) {
  return entry::main(args, item, /*rt_multi_thread=*/false, unicode);
}

TokenStream test(const TokenStream& args, const TokenStream& item, const Unicode& unicode) {
  return entry::test(args, item, /*rt_multi_thread=*/true, unicode);
}

TokenStream test_rt(const TokenStream& args, const TokenStream& item, const Unicode& unicode) {
  return entry::test(args, item, /*rt_multi_thread=*/false, unicode);
}

// The result replaces the item, so only the error is left of the function. No token is at fault,
// hence the call site.
TokenStream main_fail(const TokenStream&, const TokenStream&, const Unicode&) {
  const syntax::Error error(Span::call_site(),
                            "The #[marbu::main] macro requires rt or rt-multi-thread.");
  return error.to_compile_error();
}

TokenStream test_fail(const TokenStream&, const TokenStream&, const Unicode&) {
  const syntax::Error error(Span::call_site(),
                            "The #[marbu::test] macro requires rt or rt-multi-thread.");
  return error.to_compile_error();
}

TokenStream select_priv_declare_output_enum(const TokenStream& input) {
  return select::declare_output_enum(input);
}

// A pattern with a syntax error comes back unchanged instead of raising an error.
TokenStream select_priv_clean_pattern(const TokenStream& input) {
  return select::clean_pattern_macro(input);
}

}  // namespace marbu::lib

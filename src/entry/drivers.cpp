/*
 * Runs one attribute's expansion in two stages that recover from mistakes differently. If the item
 * does not parse as a function, there is nothing to rewrite, so it goes back as it came with the
 * error after it. Once it has parsed, a syntax error in the checks, the arguments or the options
 * still yields a rewritten function, built with the fallback configuration. Exceptions of other
 * types pass through to the caller.
 */
#include "entry/drivers.h"

#include <optional>
#include <utility>

#include "entry/arguments.h"
#include "entry/configuration.h"
#include "entry/expansion.h"
#include "entry/item_fn.h"
#include "entry/test_attribute.h"
#include "syntax/cursor.h"

namespace marbu::entry {
namespace {

void check_main(const ItemFn& input) {
  const syntax::Signature& signature = input.signature;
  // Both conditions count: under the same attribute, a function with another name may have
  // parameters.
  if (signature.name.is_ident("main") && signature.parameter_count > 0) {
    throw syntax::Error(signature.name.span(), "the main function cannot accept arguments");
  }
}

void check_test(const ItemFn& input) {
  // `attrs` lists inner attributes too, so one written as `#![…]` within the body is also found.
  for (const syntax::Attribute* attribute : input.attrs()) {
    if (is_test_attribute(*attribute)) {
      throw syntax::Error(attribute->range(),
                          "second test attribute is supplied, consider removing or changing the "
                          "order of your test attributes");
    }
  }
}

TokenStream drive(const TokenStream& args, const TokenStream& item, bool is_test,
                  bool rt_multi_thread, const Unicode& unicode) {
  std::optional<ItemFn> input;
  try {
    input = syntax::parse_whole(item.trees(), ItemFn::parse);
  } catch (const syntax::Error& error) {
    return token_stream_with_error(item, error);
  }

  std::optional<FinalConfig> config;
  try {
    // The function is checked before the arguments are parsed, so its mistakes are reported ahead
    // of theirs.
    const auto check = is_test ? check_test : check_main;
    check(*input);
    const auto list = syntax::parse_whole(args.trees(), syntax::parse_meta_list);
    config = build_config(*input, list, is_test, rt_multi_thread, unicode);
  } catch (const syntax::Error& error) {
    // Nothing in the try block moves from `input`, so it is still whole here.
    return token_stream_with_error(parse_knobs(*std::move(input), is_test, ERROR_FALLBACK_CONFIG),
                                   error);
  }
  return parse_knobs(*std::move(input), is_test, *config);
}

}  // namespace

TokenStream main(const TokenStream& args, const TokenStream& item, bool rt_multi_thread,
                 const Unicode& unicode) {
  return drive(args, item, /*is_test=*/false, rt_multi_thread, unicode);
}

TokenStream test(const TokenStream& args, const TokenStream& item, bool rt_multi_thread,
                 const Unicode& unicode) {
  return drive(args, item, /*is_test=*/true, rt_multi_thread, unicode);
}

// `tokens` is taken by value, so appending the error leaves the caller's stream as it was.
TokenStream token_stream_with_error(TokenStream tokens, const syntax::Error& error) {
  tokens += error.to_compile_error();
  return tokens;
}

}  // namespace marbu::entry

#include "entry/expansion.h"

#include <string_view>

#include "tokens/quote.h"

namespace marbu::entry {
namespace {

TokenStream builder_chain(const FinalConfig& config, const TokenStream& crate_path, Span span) {
  const Quote quote(span);
  TokenStream chain = quote(config.flavor == RuntimeFlavor::MultiThread
                                ? "$::runtime::Builder::new_multi_thread()"
                                : "$::runtime::Builder::new_current_thread()",
                            crate_path);
  if (config.worker_threads) {
    chain += quote(".worker_threads($)", usize_literal(*config.worker_threads));
  }
  if (config.start_paused) {
    chain += quote(".start_paused($)", bool_literal(*config.start_paused));
  }
  if (config.unhandled_panic) {
    chain += quote(".unhandled_panic($)", config.unhandled_panic->into_tokens(crate_path));
  }
  return chain;
}

TokenStream runtime_block(const TokenStream& chain, Span span) {
  constexpr std::string_view kTemplate = R"(
      #[allow(clippy::expect_used, clippy::diverging_sub_expression, clippy::needless_return)]
      {
          return $.enable_all().build().expect($).block_on($);
      })";
  // `body` has the hygiene of the `let` that binds it, whatever that of the user's statement is.
  return Quote(span)(kTemplate, chain, string_literal("Failed building the Runtime", span),
                     TokenTree::ident("body", Span::call_site()));
}

// A test hides its future behind a trait object, so that a crate's many tests share one instance of
// `block_on` for each return type.
TokenStream erase_body_type(const syntax::Signature& signature, const TokenStream& crate_path) {
  constexpr std::string_view kTemplate = R"(
      $::pin!(body);
      let body: ::core::pin::Pin<&mut dyn ::core::future::Future<Output = $>> = body;)";
  const Quote quote;
  return quote(kTemplate, crate_path, signature.return_type.value_or(quote("()")));
}

}  // namespace

TokenStream parse_knobs(ItemFn input, bool is_test, const FinalConfig& config) {
  input.signature.async_keyword.reset();

  // The code that yields the function's value stands where the last statement does, so that is
  // where the compiler reports a value of the wrong type.
  const auto [start_span, end_span] =
      input.statements.empty() ? SpanRange::at(Span::call_site()) : input.statements.back().range;
  const TokenStream crate_path =
      config.crate_name ? config.crate_name->tokens : Quote(start_span)("marbu");

  const Quote quote;
  TokenStream generated_attributes;
  TokenStream body_prelude = quote("let body = async $;", input.body());
  if (is_test) {
    generated_attributes = quote("#[::core::prelude::v1::test]");
    body_prelude += erase_body_type(input.signature, crate_path);
  }
  const TokenStream chain = builder_chain(config, crate_path, start_span);
  return input.into_tokens(generated_attributes, body_prelude, runtime_block(chain, end_span));
}

}  // namespace marbu::entry

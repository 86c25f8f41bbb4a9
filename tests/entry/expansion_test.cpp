/*
 * Checks what the attribute macros generate, first as text and then by the spans of the tokens.
 * Expected code is lexed and printed like the real output, so the layout of the strings does not
 * matter. For spans, the output is walked recursively and token texts are gathered by their place
 * in the source, which shows where the compiler would point for generated code.
 */
#include <gtest/gtest.h>

#include <map>

#include "support/source.h"
#include "tokens/text.h"

namespace marbu::testing {
namespace {

// `builder` is an expression that `.enable_all()` can follow, with the options that differ between
// cases already applied.
std::string runtime_block(std::string_view builder) {
  return concat({
      "#[allow(clippy::expect_used, clippy::diverging_sub_expression, clippy::needless_return)]",
      "{ return ",
      builder,
      R"(.enable_all().build().expect("Failed building the Runtime").block_on(body); })",
  });
}

void expect_expansion(std::string_view source, std::initializer_list<std::string_view> expected) {
  const Output output = expand(source);
  EXPECT_FALSE(output.error) << source;
  EXPECT_EQ(print(output.code), print(tokens(concat(expected))));
}

// The count `0x10` comes out as `16usize`, by value and not by spelling. The inner attribute
// `#![b]` becomes an outer one after `#[a]`, and `async` moves from the signature to the block
// around the body.
TEST(Expansion, OfMain) {
  expect_expansion(
      "#[main(worker_threads = 0x10)] #[a] pub const async unsafe fn f<T>(x: T) -> T where T: B {"
      "  #![b] c;; d($(e))"
      "}",
      {"#[a] #[b] pub const unsafe fn f<T>(x: T) -> T where T: B {"
       "  let body = async { c; ; d($(e)) }; ",
       runtime_block("marbu::runtime::Builder::new_multi_thread().worker_threads(16usize)"), "}"});
}

// The options come out in a fixed order, `start_paused` before `unhandled_panic`, although the
// arguments name them the other way round. The given crate path replaces `marbu` wherever the
// runtime is named.
TEST(Expansion, OfTest) {
  expect_expansion(
      R"(#[test_rt(unhandled_panic = "ignore", crate = "::a::b", start_paused = false,)]
         #[a] async fn main(x: u8) -> R<()> where T: B {})",
      {"#[a] #[::core::prelude::v1::test] fn main(x: u8) -> R<()> where T: B {"
       "  let body = async {};"
       "  ::a::b::pin!(body);"
       "  let body: ::core::pin::Pin< &mut dyn ::core::future::Future<Output = R<()> >> = body; ",
       runtime_block("::a::b::runtime::Builder::new_current_thread().start_paused(false)"
                     ".unhandled_panic(::a::b::runtime::UnhandledPanic::Ignore)"),
       "}"});
}

// The texts of the tokens of `stream`, by where in `source` their spans are.
void collect_by_span(const TokenStream& stream, std::string_view source,
                     std::map<std::string, std::string>& texts) {
  for (const TokenTree& tree : stream.trees()) {
    // A span at the call site adds no marks, which is how it is told from a real place below.
    const std::string marked = mark(source, SpanRange::at(tree.span()));
    const size_t begin = marked.find("«");
    const std::string place = begin == std::string::npos
                                  ? "call site"
                                  : marked.substr(begin, marked.find("»") - begin) + "»";
    const bool is_group = tree.kind() == TokenTree::Kind::Group;
    // Texts from one place are joined in output order without a separator, so two brace groups
    // that share a span show as `}}`.
    texts[place] +=
        is_group ? std::string(1, closing_character(tree.delimiter())) : std::string(tree.text());
    // Anything but a group has empty content, which ends the recursion.
    collect_by_span(tree.content(), source, texts);
  }
}

std::map<std::string, std::string> texts_by_span(std::string_view source) {
  std::map<std::string, std::string> texts;
  collect_by_span(expand(source).code, source, texts);
  return texts;
}

// A group shows as its closing delimiter, before its content.
TEST(Expansion, PutsTheRuntimeAtTheLastStatement) {
  // The runtime code is split over the two ends of the last statement `last [0]`: the path and its
  // options are at `last`, the surrounding block and the final calls at `[0]`. The braces of the
  // body occur twice, for the function and for the `async` block.
  const std::map<std::string, std::string> expected = {
      {"«#»", "#"},
      {"«[a]»", "]"},
      {"«a»", "a"},
      {"«fn»", "fn"},
      {"«f»", "f"},
      {"«()»", ")"},
      {"«{ first; last [0] }»", "}}"},
      {"«first»", "first"},
      {"«;»", ";"},
      {"«0»", "0"},
      {"«last»",
       "lastmarbumarbu::runtime::Builder::new_current_thread).start_paused).unhandled_panic)marbu"},
      {"«[0]»",
       "]#]allow)clippy::expect_used,clippy::diverging_sub_expression,clippy::needless_return"
       "}return.enable_all).build).expect)\"Failed building the Runtime\".block_on);"},
      {"call site",
       "#]::core::prelude::v1::testletbody=async;::pin!)body;"
       "letbody:::core::pin::Pin<&mutdyn::core::future::Future<Output=)>>=body;"
       "true::runtime::UnhandledPanic::ShutdownRuntimebody"},
  };
  EXPECT_EQ(texts_by_span(R"(#[test(start_paused = true, unhandled_panic = "shutdown_runtime")]
                             #[a] async fn f() { first; last [0] })"),
            expected);
}

TEST(Expansion, PutsAGivenPathAtItsStringAndAnEmptyBodyAtTheCallSite) {
  auto texts = texts_by_span(R"(#[main(crate = "a<u8>::b::<(u8)>")] async fn f() {})");
  // The tokens of the path all have the span of the string that they were parsed from.
  EXPECT_EQ(texts[R"(«"a<u8>::b::<(u8)>"»)"], "a<u8>::b::<)u8>");
  // The crate path between `return` and `::runtime` is at the string, so the call site's texts
  // join up without it.
  EXPECT_NE(texts["call site"].find("return::runtime::Builder"), std::string::npos);
}

}  // namespace
}  // namespace marbu::testing

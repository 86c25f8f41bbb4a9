/*
 * Expands whole attribute invocations and checks the errors that come back, along with the code
 * that accompanies them. The expected place of an error is written into the source itself with «
 * and »: expansion ignores the marks, and marking the reported range must give the same string
 * again.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "support/source.h"
#include "tokens/text.h"

namespace marbu::testing {
namespace {

void expect_refusal(std::string_view source, std::string_view message) {
  const Output output = expand(source);
  // Leaves only this function, so the caller goes on with its next case, and guards the
  // dereferences below.
  ASSERT_TRUE(output.error) << source;
  EXPECT_EQ(output.error->message, message) << source;
  EXPECT_EQ(mark(source, output.error->range), source);
}

TEST(Drivers, RefuseEachSharedCase) {
  std::ifstream file(MARBU_CASES "/refusals.txt");
  ASSERT_TRUE(file);
  std::string message;
  // A line that is not indented is a message, which holds for the indented sources below it until
  // the next message.
  for (std::string line; std::getline(file, line);) {
    if (line.starts_with("    ")) {
      // A source that ends in `]` is only an attribute and needs an item to stand on.
      expect_refusal(line + (line.ends_with("]") ? " async fn f() {}" : ""), message);
    } else {
      message = line;
    }
  }
}

TEST(Drivers, ReturnAnItemThatDoesNotParseUnchanged) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"«safe» fn f();", "expected `fn`"},
      {"async fn f(a: u8, ...)«;»", "expected curly braces"},
      {"fn f(&'a str«,» a: u8) {}", "expected `:`"},
      {"fn f(Vec<T>, u8«)» {}", "expected `:`"},
      {"fn «dyn»() {}", "expected identifier, found keyword `dyn`"},
      {"#[«try»] fn f() {}", "expected identifier, found keyword `try`"},
      {"fn f() { #![a::«await»] }", "expected path segment after `::`"},
      {"fn f() {} «{}»", "unexpected token"},
  };
  for (const auto& [item, message] : cases) {
    const std::string source = concat({"#[main] ", item});
    expect_refusal(source, message);
    EXPECT_EQ(print(expand(source).code), print(tokens(item)));
  }
}

TEST(Drivers, KeepNothingOfTheArgumentsAfterAnError) {
  for (const std::string_view name : {"main", "test"}) {
    const auto code = [&](std::string_view args, std::string_view item) {
      return print(expand(concat({"#[", name, "(", args, ")] ", item})).code);
    };
    const std::string fallback = code(R"(flavor = "current_thread")", "async fn f(a: u8) { b }");
    // `crate` and `worker_threads` come before the faulty `d`. If either were kept, the code would
    // differ from the fallback.
    EXPECT_EQ(code(R"(crate = "c", worker_threads = 2, d)", "async fn f(a: u8) { b }"), fallback);
    EXPECT_EQ(code("", "fn f(a: u8) { b }"), fallback);
  }
}

TEST(Drivers, RefuseOnlyParametersOfMainItself) {
  expect_refusal("#[main] async fn «main»(&self) {}", "the main function cannot accept arguments");
  // `r#main` is spelled differently from `main`, so its parameter is accepted, as is a bare `...`
  // on `main`.
  for (const char* source : {"#[main] async fn r#main(a: u8) {}", "#[main] async fn main(...) {}",
                             "#[main] #[test] async fn f() {}"}) {
    EXPECT_FALSE(expand(source).error) << source;
  }
}

TEST(Drivers, FailingVariantsDropTheItem) {
  // `code` excludes the trailing error, so an empty text means that nothing of the item is left.
  EXPECT_EQ(print(expand("#[main_fail] async fn f() {}").code), "");
  EXPECT_EQ(print(expand("#[test_fail] async fn f() {}").code), "");
}

}  // namespace
}  // namespace marbu::testing

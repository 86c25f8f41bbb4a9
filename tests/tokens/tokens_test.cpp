/*
 * Checks that copies of a token stream grow independently, that quote templates are filled in or
 * refused, and that string literals are escaped.
 */
#include <gtest/gtest.h>

#include "support/source.h"
#include "tokens/panic.h"
#include "tokens/quote.h"
#include "tokens/stream.h"

namespace marbu::testing {
namespace {

TEST(TokenStream, GrowingLeavesCopiesAlone) {
  const TokenStream original = tokens("a b");
  TokenStream copy = original;
  // Appends the stream to itself, so growing must not lose the tokens still to be read.
  copy += copy;
  copy += TokenTree::ident("c", Span::call_site());
  EXPECT_EQ(print(original), "a b");
  EXPECT_EQ(print(copy), "a b a b c");
}

// Joined are `::`, `>>` and `=>`, while neighbours such as `<&` stay apart.
TEST(Quote, JoinsOnlyItsThreeOperators) {
  EXPECT_EQ(print(Quote()("#[a] b: ::C<&D<$>> = (!$) =>;", usize_literal(4), bool_literal(true))),
            "# [a] b : :: C < & D < 4usize >> = (! true) => ;");
}

TEST(Quote, RefusesMalformedTemplates) {
  EXPECT_THROW(Quote()("$"), Panic);
  EXPECT_THROW(Quote()("a", bool_literal(true)), Panic);
  EXPECT_THROW(Quote()("(a"), Panic);
}

TEST(Quote, EscapesWhatTheCompilerWouldRefuseInAString) {
  // The NUL is added separately because a C string would end at it.
  const std::string value = std::string("\"\\\r\né€😀\u202E\u202C") + '\0';
  EXPECT_EQ(string_literal(value, Span::call_site()).text(),
            R"("\"\\\u{000d}\u{000a}é€😀\u{202e}\u{202c}\u{0000}")");
}

}  // namespace
}  // namespace marbu::testing

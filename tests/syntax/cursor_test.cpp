/*
 * Checks how a cursor over tokens reports errors and treats visible and invisible groups. Error
 * cases run a small parse function through `error_of`, which marks the refused tokens in the
 * source and appends the message, so place and wording are compared in one string. The other tests
 * query or advance a cursor directly.
 */
#include "syntax/cursor.h"

#include <gtest/gtest.h>

#include "support/source.h"
#include "syntax/error.h"

namespace marbu::testing {
namespace {

using syntax::Choice;
using syntax::Cursor;

// The error that `parse` ends in, with its place.
std::string error_of(std::string_view source, void (*parse)(Cursor&)) {
  const TokenStream stream = tokens(source);
  try {
    Cursor input(stream.trees());
    parse(input);
    // Turns tokens that `parse` left behind into an error, which is what the leftover cases rely
    // on.
    input.finish();
    return "none";
  } catch (const syntax::Error& thrown) {
    const Output::Error error = Output(thrown.to_compile_error()).error.value();
    return mark(source, error.range) + ": " + error.message;
  }
}

void choose_end(Cursor& input) {
  if (Choice next(input); !next.at_end()) next.fail();
}

TEST(Cursor, ChoiceNamesTheEndOnlyInsideAGroup) {
  EXPECT_EQ(error_of("[a]",
                     [](Cursor& input) {
                       Cursor content = input.enter(Delimiter::Bracket);
                       choose_end(content);
                     }),
            "[«a»]: expected `]`");
  EXPECT_EQ(error_of("(a)", choose_end), "«(a)»: unexpected token");
  EXPECT_EQ(error_of("", [](Cursor& input) { Choice(input).fail(); }), ": unexpected end of input");
}

TEST(Cursor, LeftoverOutsideVisibleGroupsNamesNoDelimiter) {
  EXPECT_EQ(error_of("a (b)", [](Cursor& input) { input.skip(); }), "a «(b)»: unexpected token");
  EXPECT_EQ(error_of("$(a b) c", [](Cursor& input) { input.enter_fragment().skip(); }),
            "$(a «b») c: unexpected token");
}

TEST(Cursor, OperatorsDoNotReachIntoInvisibleGroups) {
  const TokenStream stream = tokens(":$(::a)");
  const Cursor input(stream.trees());
  EXPECT_TRUE(input.at(":"));
  EXPECT_FALSE(input.at("::"));
  EXPECT_TRUE(input.at("::", 1));
}

TEST(Cursor, CopiesTheInvisibleGroupsThatWereReadWhole) {
  const TokenStream stream = tokens("$(a b) $($()) $(c $(d)) $($(e) f)");
  Cursor input(stream.trees());
  input.skip();
  const Cursor::Mark start = input.mark();
  input.skip(4);
  // `b` comes bare because its group was entered before the mark, `$(e)` lacks its outer group
  // because `f` is still unread, and the empty groups vanish.
  EXPECT_EQ(print(input.tokens_since(start)), "b $(c $(d)) $(e)");
}

}  // namespace
}  // namespace marbu::testing

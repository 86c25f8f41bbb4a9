/*
 * Checks how text is split into tokens, by comparing the printed form of what `lex` returns, and
 * which text makes it throw.
 */
#include "syntax/lexer.h"

#include <gtest/gtest.h>

#include "support/source.h"
#include "syntax/error.h"

namespace marbu::testing {
namespace {

TokenStream lex(std::string_view text) { return syntax::lex(text, Span::call_site(), unicode()); }

TEST(Lexer, ReadsTokens) {
  const std::pair<const char*, const char*> cases[] = {
      {"::a::<&'b r#fn,é>", ":: a ::<& 'b r#fn , é >"},
      {" a/* /* */ */\u2028b // c\n/**/ ////", "a b"},
      {"a+/* */+{[()]}", "a + + {[()]}"},
      {"1..2 1.max 1. 1.5e3f32 'a' 'a b'a'", "1 .. 2 1 . max 1. 1.5e3f32 'a' 'a b'a'"},
      {R"--(r#")"# br"" r b)--", R"--(r#")"# br"" r b)--"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(print(lex(text)), expected);
}

TEST(Lexer, RefusesWhatTheCompilerWouldReport) {
  for (const char* text :
       {"(",      ")",  "(]",  "/* /* */", "/// a",  "a€",     "\\",  "`",
        "r#self", "r#", "r#1", "'",        "'1a",    "'ab'",   "\"a", "b\"é\"",
        "0x",     "1e", "1€",  "\"a\"_",   "c\"a\"", "k\"a\"", "k#a", "\"\u202E\u202C\""}) {
    EXPECT_THROW(lex(text), syntax::Error) << text;
  }
  // Groups this deep must end in an error and not exhaust the stack, which would take the whole
  // test program down.
  EXPECT_THROW(lex(repeat("(", 100'000) + repeat(")", 100'000)), syntax::Error);
}

}  // namespace
}  // namespace marbu::testing

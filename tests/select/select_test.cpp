/*
 * Checks the two token helpers by printing their results: one declares an enum with a variant for
 * each tree of a group, the other strips `ref` and `mut` from a pattern. Expected patterns are
 * lexed and printed too, so spacing in the strings does not matter.
 */
#include <gtest/gtest.h>

#include "select/clean_pattern.h"
#include "select/output_enum.h"
#include "support/source.h"
#include "tokens/text.h"

namespace marbu::testing {
namespace {

TEST(OutputEnum, HasAVariantForEachTreeOfTheFirstGroup) {
  const auto declare = [](const char* input) {
    return print(select::declare_output_enum(tokens(input)));
  };
  EXPECT_EQ(declare("{}"), "pub (super) enum Out < > {Disabled ,} pub (super) type Mask = u8 ;");
  // Each group holds three trees at its top level. In `[(a b) =>]` they are the inner group, `=`
  // and `>`; in the last input the comma counts as one.
  for (const char* input : {"(a b c)", "[(a b) =>] ignored", "$(a, $(b c))"}) {
    EXPECT_EQ(declare(input),
              "pub (super) enum Out < _0 , _1 , _2 > {_0 (_0) , _1 (_1) , _2 (_2) , Disabled ,} "
              "pub (super) type Mask = u8 ;");
  }
}

std::string clean(std::string_view pattern) {
  return print(select::clean_pattern_macro(tokens(pattern)));
}

// Only binding modes go. A `mut` in generic arguments, a macro call or a `const` block stays, and
// `r#ref` is a name.
TEST(CleanPattern, RemovesBindingModesAtAnyDepth) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"ref mut x @ Some(ref y)", "x @ Some(y)"},
      {"&&mut (a, ref b,)", "&&(a, b,)"},
      {"(ref mut x)", "(x)"},
      {"[mut a, ref b @ .., -1..=1, ..5, 1...2, A::B.., _]",
       "[a, b @ .., -1..=1, ..5, 1...2, A::B.., _]"},
      {"S { #[a] a: ref b | ref b, 0: mut c, ref mut d, .. }", "S { #[a] a: b | b, 0: c, d, .. }"},
      {"(| Some(ref x) | None,)", "(| Some(x) | None,)"},
      {"S::<&mut T, { &mut 1 }>(mut a)", "S::<&mut T, { &mut 1 }>(a)"},
      {"<&mut T as A>::B { mut a }", "<&mut T as A>::B { a }"},
      {"(m!(ref mut a), const { &mut 1 }, mut r#ref)", "(m!(ref mut a), const { &mut 1 }, r#ref)"},
      {"$(S)($(mut a), ref $(b), $(1)..=$(2), $(mut c) @ _)",
       "$(S)($(a), $(b), $(1)..=$(2), $(c) @ _)"},
  };
  for (const auto& [pattern, expected] : cases) {
    EXPECT_EQ(clean(pattern), print(tokens(expected)));
    // Runs the same pattern within an invisible group, which has to remain around the cleaned
    // content.
    EXPECT_EQ(clean(concat({"$(", pattern, ")"})), print(tokens(concat({"$(", expected, ")"}))));
  }

  // A group that is rebuilt stays where it was.
  constexpr std::string_view kPattern = "Some«(ref a)»";
  const TokenStream cleaned = select::clean_pattern_macro(tokens(kPattern));
  EXPECT_EQ(mark(kPattern, SpanRange::at(cleaned.trees().back().span())), kPattern);
}

TEST(CleanPattern, ReturnsAnythingButOnePatternUnchanged) {
  // Without its depth this would be a valid pattern and lose its `mut`; nested this far, it has to
  // come back whole.
  const std::string too_deep = repeat("&", 2000) + "mut a";
  for (const char* input : {"", "mut a b", "Some(ref a) | None", "$(Some(ref a) | None)", "| mut a",
                            "mut a: T", "(mut a b)", "mut (a)", "$(mut a b)", too_deep.c_str()}) {
    EXPECT_EQ(clean(input), print(tokens(input)));
  }
}

}  // namespace
}  // namespace marbu::testing

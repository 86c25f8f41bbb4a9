/*
 * Checks how the text of a literal token is sorted into kinds, how its value is worked out and how
 * an integer is converted under an upper bound. The cases go through `literal`, which wraps the
 * text in a token unchecked by the tests, so malformed text has to come out as `Unclassified`.
 */
#include "syntax/literal.h"

#include <gtest/gtest.h>

#include "support/source.h"

namespace marbu::testing {
namespace {

using syntax::Literal;
using Kind = Literal::Kind;

Literal literal(std::string_view text) {
  return Literal::of(TokenTree::literal(text, Span::call_site()));
}

TEST(Literal, TellsKindsApart) {
  // `0x1e5` is an integer because `e` is a hex digit, and `4f32` because a suffix doesn't change
  // the kind.
  const std::pair<Kind, std::vector<const char*>> cases[] = {
      {Kind::String, {R"("")", R"(r##"a"#"##)", R"("a"suffix)"}},
      {Kind::ByteString, {R"(b"\xff")", R"(br#"\"#)"}},
      {Kind::CString, {R"(c"é\xff")", R"(cr"a")"}},
      {Kind::Byte, {"b'a'", R"(b'\'')"}},
      {Kind::Char, {"'é'", R"('\u{10_FFFF}')", R"('"')"}},
      {Kind::Integer, {"0", "0x1e5", "1_u8", "4f32"}},
      {Kind::Float, {"1.", "1.5f32", "1e5", "1_0.0E-_3"}},
      {Kind::Unclassified,
       {"(/*ERROR*/)",
        "0x",
        "0b12",
        "0x1.5",
        "1e",
        "''",
        "'ab'",
        "'\t'",
        "b'é'",
        R"("\q")",
        R"("\x80")",
        R"("\x4")",
        R"("\u{d800}")",
        R"("\u{110000}")",
        R"("\u{_1}")",
        R"("\u{0000041}")",
        R"(b"\u{41}")",
        R"(c"\0")",
        "\"\r\"",
        R"(r#"a")",
        R"("a)"}},
  };
  for (const auto& [kind, texts] : cases) {
    for (const char* text : texts) EXPECT_EQ(literal(text).kind, kind) << text;
  }
}

TEST(Literal, ResolvesEscapesUnlessRaw) {
  EXPECT_EQ(literal(R"("a\x5f\u{e9}\u{20AC}\u{1F600}\n\t\\\"\'")").value, "a_é€😀\n\t\\\"'");
  // A backslash at the end of a line swallows all the whitespace after it, further line breaks
  // included.
  EXPECT_EQ(literal("\"a\\\n \t\n b\"").value, "ab");
  EXPECT_EQ(literal(R"(r#"a\n"b"#x)").value, R"(a\n"b)");
  EXPECT_EQ(literal("(/*ERROR*/)").value, "(/*ERROR*/)");
}

TEST(Literal, ConvertsIntegers) {
  const char* too_large = "number too large to fit in target type";
  // `0x1_0000_0000_0000_0000` is 2^64, one more than fits. The hundred leading zeros show that the
  // value counts, not the number of digits.
  const std::pair<std::string, syntax::OrMessage<uint64_t>> cases[] = {
      {"1_000i32", 1000U},
      {"0xfF_u8", 255U},
      {"0o17", 15U},
      {"0b11", 3U},
      {"18446744073709551615", UINT64_MAX},
      {"18446744073709551616", too_large},
      {"0x1_0000_0000_0000_0000", too_large},
      {repeat("0", 100) + "7", 7U},
  };
  for (const auto& [text, value] : cases) {
    EXPECT_EQ(literal(text).to_unsigned(UINT64_MAX), value) << text;
  }
}

}  // namespace
}  // namespace marbu::testing

/*
 * Parses functions directly, without expanding a macro, and checks two things: where the body is
 * cut into statements, and which attributes are taken for a test attribute. Statements are index
 * ranges into the trees of the body's content.
 */
#include "entry/item_fn.h"

#include <gtest/gtest.h>

#include "entry/test_attribute.h"
#include "support/source.h"
#include "tokens/text.h"

namespace marbu::testing {
namespace {

entry::ItemFn parse(std::string_view source) {
  return syntax::parse_whole(tokens(source).trees(), entry::ItemFn::parse);
}

// A semicolon within a group, as in `[0; 4]`, cuts nothing, and `if c { a; }` stays with what
// follows it. Inner attributes at the start belong to no statement, while a later one stays in its
// statement.
TEST(ItemFn, CutsTheBodyAfterEachTopLevelSemicolon) {
  const std::pair<std::string_view, std::vector<std::string>> cases[] = {
      {"{}", {}},
      {"{ ; ; }", {";", ";"}},
      {"{ let v = [0; 4]; if c { a; } $(b;) v }", {"let v = [0 ; 4] ;", "if c {a ;} $(b ;) v"}},
      {"{ #![a] #![b] c; #![d] e; }", {"c ;", "#! [d] e ;"}},
      {"$($({ = not Rust }))", {"= not Rust"}},
  };
  for (const auto& [body, expected] : cases) {
    const entry::ItemFn item = parse(concat({"fn f() ", body}));
    std::vector<std::string> statements;
    for (const auto& [begin, end, range] : item.statements) {
      // Both indices count from the start of the content, so the end has to be cut first: 3 and 5
      // select two trees.
      statements.push_back(print(item.content.trees().first(end).subspan(begin)));
    }
    EXPECT_EQ(statements, expected);
  }
}

TEST(ItemFn, RecognisesTheTestAttribute) {
  const auto is_test = [](std::string_view meta) {
    return entry::is_test_attribute(parse(concat({"#[", meta, "] fn f() {}"})).outer_attributes[0]);
  };
  for (const char* meta :
       {"test", "$(test)", "core::prelude::anything::test", "::std::prelude::v1::test"}) {
    EXPECT_TRUE(is_test(meta)) << meta;
  }
  for (const char* meta :
       {"::test", "r#test", "Test", "test(a)", "test = 1", "marbu::test",
        "alloc::prelude::v1::test", "core::other::v1::test", "core::prelude::test",
        "core::prelude::v1::bench", "core::prelude::v1::test::test"}) {
    EXPECT_FALSE(is_test(meta)) << meta;
  }
}

}  // namespace
}  // namespace marbu::testing

/*
 * Calls the exported macro entry points with a fake host that keeps token trees in a table and
 * uses their indices as handles. A read appends the group's children to the table and lends
 * descriptions of them from buffers that the next read replaces; a write adds an empty group and
 * returns its index. The tests then compare the recorded reads, bases and failure message to see
 * what was fetched, what was reused whole and how errors and panics end a call.
 */
#include "bridge/abi.h"

#include <gtest/gtest.h>

#include <deque>

#include "support/source.h"

namespace marbu::testing {
namespace {

// The Rust side of the boundary, which notes what crosses it.
class FakeHost {
 public:
  // Index 0 is taken by the group that `trees_` starts with, so no handle returned here equals
  // `Handle::None`.
  uint32_t add(std::string_view source) {
    trees_.push_back(TokenTree::group(Delimiter::None, tokens(source), kNowhere));
    return static_cast<uint32_t>(trees_.size() - 1);
  }

  const abi::Host* host() const { return &host_; }

  // "open" or "outline" and the content, for each group that was read.
  std::vector<std::string> reads;
  // The content of each group that a new one took over whole.
  std::vector<std::string> bases;
  std::string failure;
  // The callback that is made when this is 0 reports a panic.
  int callbacks_until_panic = -1;

 private:
  static constexpr GroupSpans kNowhere = GroupSpans::all(Span::call_site());

  static abi::InToken describe(const TokenTree& tree) {
    using Kind = TokenTree::Kind;
    // The cast relies on the group kinds of `abi::Kind` being numbered like `Delimiter`.
    if (tree.kind() == Kind::Group) return {static_cast<abi::Kind>(tree.delimiter()), 0, 0};
    if (tree.kind() == Kind::Punct) return {abi::Kind::AlonePunct, tree.text()[0], 0};
    return {tree.kind() == Kind::Ident ? abi::Kind::Ident : abi::Kind::Literal, 0,
            static_cast<uint32_t>(tree.text().size())};
  }

  static bool read(void* call, uint32_t group, bool with_text, abi::InStream* content) {
    auto& self = *static_cast<FakeHost*>(call);
    const TokenStream& stream = self.trees_[group].content();
    self.reads.push_back((with_text ? "open " : "outline ") + print(stream));
    // Released, so that the sanitizer sees any use of what was lent before.
    self.tokens_ = std::vector<abi::InToken>();
    self.text_ = std::vector<char>();
    // The children are appended in order, so the one at position 2 gets the handle `first_handle +
    // 2`.
    const auto first_handle = static_cast<uint32_t>(self.trees_.size());
    for (const TokenTree& tree : stream.trees()) {
      self.tokens_.push_back(describe(tree));
      // A punctuation character travels in the token itself with a text size of 0, so only names
      // and literals add to the text.
      self.text_.insert(self.text_.end(), tree.text().begin(),
                        tree.text().begin() + self.tokens_.back().text_size);
      self.trees_.push_back(tree);
    }
    *content = {first_handle,
                self.tokens_.data(),
                self.tokens_.size(),
                {self.text_.data(), self.text_.size()}};
    // At 0 this reports a panic and leaves -1. From the default of -1 the count only sinks
    // further, so no callback fails.
    return self.callbacks_until_panic-- != 0;
  }

  static bool write(void* call, const abi::OutGroup* group, uint32_t* handle) {
    auto& self = *static_cast<FakeHost*>(call);
    // A base of 0 means that the new group takes over no other.
    if (group->base != 0) self.bases.push_back(print(self.trees_[group->base].content()));
    *handle = self.add("");
    return self.callbacks_until_panic-- != 0;
  }

  static void fail(void* call, abi::Text message) {
    static_cast<FakeHost*>(call)->failure.assign(message.data, message.size);
  }

  abi::Host host_ = {this, read, write, nullptr, nullptr, fail};
  // A deque, because `read` holds a reference to a group's content while it appends that group's
  // children, and growth at the end leaves references to elements valid.
  std::deque<TokenTree> trees_ = {TokenTree::group(Delimiter::None, {}, kNowhere)};
  std::vector<abi::InToken> tokens_;
  std::vector<char> text_;
};

using Strings = std::vector<std::string>;

// The two empty reads are the parameter list and the arguments. The body shows up as an outline
// but never as opened, and still comes back as a base.
TEST(Bridge, ABodyIsOnlyOutlinedAndGoesBackWhole) {
  FakeHost fake;
  abi::marbu_main(fake.host(), fake.add(""), fake.add("async fn f() { $(a) (b); }"));
  EXPECT_EQ(fake.reads,
            (Strings{"open async fn f () {$(a) (b) ;}", "open ", "outline $(a) (b) ;", "open "}));
  EXPECT_EQ(fake.bases, Strings{"$(a) (b) ;"});
}

// Groups that say `unread` must be missing from the reads: an item that is refused makes its
// arguments irrelevant, and the failing variant needs neither of its inputs.
TEST(Bridge, WhatIsRefusedOrUnchangedGoesBackWhole) {
  FakeHost fake;
  abi::marbu_main(fake.host(), fake.add("unread"), fake.add("struct S;"));
  abi::marbu_main_fail(fake.host(), fake.add("unread"), fake.add("unread"));
  abi::marbu_select_priv_clean_pattern(fake.host(), fake.add("a"));
  EXPECT_EQ(fake.reads, (Strings{"open struct S ;", "open a"}));
  EXPECT_EQ(fake.bases, (Strings{"struct S ;", "a"}));
}

TEST(Bridge, AnExceptionBecomesAFailure) {
  FakeHost fake;
  abi::marbu_select_priv_declare_output_enum(fake.host(), fake.add("a"));
  EXPECT_EQ(fake.failure, "unexpected macro input");
}

TEST(Bridge, APanicInAnyCallbackEndsTheCall) {
  // Lets one more callback succeed in each round, until a run ends before it reaches the failing
  // one and so leaves the count at 0 or above.
  for (int succeeding = 0;; ++succeeding) {
    FakeHost fake;
    fake.callbacks_until_panic = succeeding;
    abi::marbu_test(fake.host(), fake.add(""), fake.add("#[a] async fn f(b: [c; 1]) { d }"));
    if (fake.callbacks_until_panic >= 0) break;
    // Another callback after the failing one would have brought the count to -2.
    EXPECT_EQ(fake.callbacks_until_panic, -1) << "a callback followed the panic";
    EXPECT_EQ(fake.failure, "") << "the panic's own message would be lost";
  }
}

}  // namespace
}  // namespace marbu::testing

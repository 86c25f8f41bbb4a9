#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "syntax/cursor.h"
#include "syntax/grammar/attribute.h"
#include "syntax/grammar/signature.h"
#include "tokens/span.h"
#include "tokens/stream.h"

namespace marbu::entry {

// The trees of a body up to and including a `;` at its top level, or its tail. Never empty.
struct Statement {
  // Indices into the body's content.
  size_t begin;
  size_t end;
  SpanRange range;
};

// A view of a function's body, which prints as one brace group without the inner attributes.
struct Body {
  void to_tokens(TokenStream& out) const;

  GroupSpans brace;
  const TokenStream& content;
  std::span<const Statement> statements;
  size_t inner_attribute_count;
  bool has_fragments;
};

// The function that an attribute stands on. Its body is never parsed, and no group in it is opened,
// so whatever the compiler accepts there passes through.
struct ItemFn {
  static ItemFn parse(syntax::Cursor& input);

  // The outer attributes, then the inner ones.
  std::vector<const syntax::Attribute*> attrs() const;

  Body body() const;

  // The function, with all its attributes as outer ones and `generated_attributes` after them, and
  // with `body_prelude` and `runtime_block` for a body.
  TokenStream into_tokens(const TokenStream& generated_attributes, const TokenStream& body_prelude,
                          const TokenStream& runtime_block) const;

  std::vector<syntax::Attribute> outer_attributes;
  TokenStream visibility;
  syntax::Signature signature;
  GroupSpans brace;
  std::vector<syntax::Attribute> inner_attributes;
  // All that stands between the braces, as the compiler gave it.
  TokenStream content;
  std::vector<Statement> statements;
  // Whether `content` has an invisible group at its top level.
  bool has_fragments;
};

}  // namespace marbu::entry

#pragma once

#include <optional>
#include <vector>

#include "syntax/cursor.h"
#include "syntax/grammar/path.h"
#include "syntax/literal.h"
#include "tokens/span.h"
#include "tokens/stream.h"

namespace marbu::syntax {

// The content of an attribute, or one of its arguments.
struct Meta {
  enum class Kind {
    // `a`
    Path,
    // `a(…)`
    List,
    // `a = 1`
    NameValue,
  };

  struct Value {
    // Set when the expression is one literal and nothing else.
    std::optional<Literal> literal;
    SpanRange range;
  };

  Kind kind;
  SimplePath path;
  // Set for `NameValue`.
  std::optional<Value> value;
  SpanRange range;
};

// `#[meta]` or `#![meta]`. Doc comments arrive in this form too.
struct Attribute {
  SpanRange range() const { return {pound.span(), brackets.span()}; }

  // Appends it in the outer style, whichever it was written in.
  void to_outer_tokens(TokenStream& out) const;

  TokenTree pound;
  TokenTree brackets;
  Meta meta;
};

// `a, b = 1, c(…)` up to the end of `input`
std::vector<Meta> parse_meta_list(Cursor& input);

// As many as there are, which may be none.
std::vector<Attribute> parse_outer_attributes(Cursor& input);
std::vector<Attribute> parse_inner_attributes(Cursor& input);

}  // namespace marbu::syntax

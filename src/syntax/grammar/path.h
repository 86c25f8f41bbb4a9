#pragma once

#include <cstddef>
#include <vector>

#include "syntax/cursor.h"
#include "tokens/span.h"
#include "tokens/stream.h"

namespace marbu::syntax {

// `::a::b`: a path that cannot have generic arguments, as in an attribute.
struct SimplePath {
  // The one segment of a path that has no other and no leading `::`; otherwise null.
  const TokenTree* single_ident() const {
    return !has_leading_colons && segments.size() == 1 ? segments.data() : nullptr;
  }

  bool has_leading_colons;
  std::vector<TokenTree> segments;
  SpanRange range;
};

// `::a::B<T>`: a path as a type would write it, checked and kept as its tokens.
struct Path {
  static Path parse(Cursor& input);

  TokenStream tokens;
};

// Which arguments the segments of a path may have.
enum class PathStyle {
  // `a::<T>`
  Expression,
  // Also `a<T>`
  AngleBrackets,
  // Also `Fn(T) -> U`
  Type,
};

// What a production needs to know of a path that it has read.
struct PathShape {
  // One segment, with nothing before it: it could name an associated item.
  bool is_single_segment = true;
  // Without arguments and not qualified: it could name a macro.
  bool is_simple = true;
};

// At an identifier, or a keyword that can be a segment.
bool at_segment(const Cursor& input, size_t ahead = 0);
// At a segment, `::` or `<`.
bool at_path(const Cursor& input);
// How many tokens of a simple path are next.
size_t simple_path_size(const Cursor& input);

SimplePath parse_simple_path(Cursor& input);
// `a::b`, `<T>::b` or `<T as Trait>::b`
PathShape parse_path(Cursor& input, PathStyle style);
// `a::b`
PathShape parse_unqualified_path(Cursor& input, PathStyle style);

// The `!(…)` that makes a macro invocation of `path`, if it is next.
bool eat_macro_arguments(Cursor& input, PathShape path);
// `(…)`, `[…]` or `{…}`, whose tokens are not read.
void parse_macro_group(Cursor& input);

}  // namespace marbu::syntax

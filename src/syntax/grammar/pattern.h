#pragma once

#include <vector>

#include "syntax/cursor.h"
#include "tokens/stream.h"

namespace marbu::syntax {

// The parts of a pattern that decide how it binds. It points into the stream that it was parsed
// from, where the rest of its tokens stay.
struct Pattern {
  struct Marker {
    // Null when it was not written.
    const TokenTree* token = nullptr;
    bool removed = false;
  };

  // The `ref` of `ref x`.
  Marker ref_marker = {};
  // The `mut` of `mut x` or of `&mut p`.
  Marker mut_marker = {};
  // The group around the subpatterns of a tuple, slice, struct or grouped pattern.
  const TokenTree* group = nullptr;
  // In source order.
  std::vector<Pattern> subpatterns = {};
};

// `p`, `p | q` or `| p | q`
Pattern parse_pattern(Cursor& input);
// A pattern without alternatives at its top
Pattern parse_single_pattern(Cursor& input);

// The stream `source` that `pattern` was parsed from, without the markers that were removed since.
TokenStream print_pattern(const Pattern& pattern, const TokenStream& source);

}  // namespace marbu::syntax

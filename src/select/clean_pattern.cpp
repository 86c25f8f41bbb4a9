#include "select/clean_pattern.h"

#include "syntax/cursor.h"
#include "syntax/error.h"

namespace marbu::select {
namespace {

// `$p:pat` may bring alternatives in an invisible group, which would make one pattern of them. They
// count as if they were written out, since a changed pattern could not keep that grouping.
syntax::Pattern parse_branch_pattern(syntax::Cursor& input) {
  for (size_t ahead = 0; !input.at_end(ahead); ++ahead) {
    if (input.at("|", ahead)) input.fail("expected one pattern");
  }
  return syntax::parse_single_pattern(input);
}

}  // namespace

TokenStream clean_pattern_macro(const TokenStream& input) {
  try {
    syntax::Pattern pattern = syntax::parse_whole(input.trees(), parse_branch_pattern);
    clean_pattern(pattern);
    return syntax::print_pattern(pattern, input);
  } catch (const syntax::Error&) {
    // The compiler has a better message for it, where `select!` uses the pattern as it was written.
    return input;
  }
}

void clean_pattern(syntax::Pattern& pattern) {
  pattern.ref_marker.removed = true;
  pattern.mut_marker.removed = true;
  for (syntax::Pattern& subpattern : pattern.subpatterns) clean_pattern(subpattern);
}

}  // namespace marbu::select

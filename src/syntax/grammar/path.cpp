/*
 * Reads paths in their several forms and tells callers what they found. parse_path deals with a
 * leading `<T as Trait>` and otherwise defers to parse_unqualified_path; both end in
 * parse_segments, which builds the PathShape. Callers use that shape to tell a lone name from a
 * longer path, and a path that may name a macro from one with arguments. simple_path_size only
 * looks ahead and consumes nothing.
 */
#include "syntax/grammar/path.h"

#include <utility>

#include "syntax/grammar/generics.h"
#include "syntax/grammar/list.h"
#include "syntax/grammar/type.h"

namespace marbu::syntax {
namespace {

bool at_simple_segment(const Cursor& input, size_t ahead = 0) {
  return input.at_any({TokenClass::Identifier, "crate", "self", "Self", "super"}, ahead);
}

// At the `<` of generic arguments, and not of a comparison that follows a cast.
bool at_opening_angle(const Cursor& input, size_t ahead) {
  // `<<` is let through, because in `A<<T as Trait>::B>` its first half opens the arguments.
  return input.at("<", ahead) && !input.at("<=", ahead) && !input.at("<<=", ahead);
}

// `::<T>`, `<T>` or `(T) -> U`, as far as `style` allows
bool eat_segment_arguments(Cursor& input, PathStyle style) {
  // The `::` is only measured here and skipped once arguments are certain. In `a::b` it must
  // remain for parse_segments to find.
  const size_t colons = input.size_of("::");
  // In an expression `a < b` is a comparison, so arguments there need the `::` in front.
  if (at_opening_angle(input, colons) && (colons > 0 || style != PathStyle::Expression)) {
    input.skip(colons);
    parse_generic_arguments(input);
    return true;
  }
  if (style == PathStyle::Type && input.at(Delimiter::Parenthesis, colons)) {
    input.skip(colons);
    parse_delimited_list(input, Delimiter::Parenthesis, parse_type);
    // A `+` after the return type is left alone, so in `Fn() -> A + B` the `B` is a further bound
    // of the whole.
    if (input.eat("->")) parse_type_without_plus(input);
    return true;
  }
  return false;
}

// `a::B<T>::c`
PathShape parse_segments(Cursor& input, PathStyle style) {
  PathShape shape;
  while (true) {
    const bool names_module =
        input.eat("crate") || input.eat("self") || input.eat("super") || input.eat("try");
    // `crate`, `self`, `super` and `try` take no arguments; `Self` and other names may.
    if (!names_module) {
      if (!input.eat("Self")) input.expect(TokenClass::Identifier);
      if (eat_segment_arguments(input, style)) shape.is_simple = false;
    }
    if (!input.eat("::")) return shape;
    shape.is_single_segment = false;
  }
}

}  // namespace

Path Path::parse(Cursor& input) {
  const Cursor::Mark start = input.mark();
  parse_unqualified_path(input, PathStyle::AngleBrackets);
  return {input.tokens_since(start)};
}

// `try` is a name in the 2015 edition, where `try!` is common.
bool at_segment(const Cursor& input, size_t ahead) {
  return at_simple_segment(input, ahead) || input.at("try", ahead);
}

bool at_path(const Cursor& input) { return at_segment(input) || input.at_any({"::", "<"}); }

size_t simple_path_size(const Cursor& input) {
  size_t size = 0;
  // Counts tokens, with `::` as two. For `::a::b` the size grows from 3 to 6. For `a::{b}` it
  // stays 1, because the `::` counts only when a segment follows it.
  for (size_t next = input.size_of("::"); at_segment(input, next); next = size + 2) {
    size = next + 1;
    if (!input.at("::", size)) break;
  }
  return size;
}

SimplePath parse_simple_path(Cursor& input) {
  const TokenTree* colons = input.take("::");
  std::vector<TokenTree> segments;
  do {
    if (!at_simple_segment(input)) {
      // A path that never began and one that breaks off after `::` get different messages.
      if (!segments.empty()) input.fail("expected path segment after `::`");
      input.fail_expecting(TokenClass::Identifier);
    }
    segments.push_back(*input.peek());
    input.skip();
  } while (input.eat("::"));

  // Taken before the segments are moved into the result. The range starts at the leading `::` if
  // there is one.
  SpanRange range = range_of(segments);
  if (colons != nullptr) range.start = colons->span();
  return {.has_leading_colons = colons != nullptr, .segments = std::move(segments), .range = range};
}

PathShape parse_path(Cursor& input, PathStyle style) {
  if (!input.eat("<")) return parse_unqualified_path(input, style);
  parse_type(input);
  if (input.eat("as")) parse_unqualified_path(input, PathStyle::Type);
  input.expect(">");
  // `<T>` alone is a type and not a path, so at least one segment has to follow.
  input.expect("::");
  parse_segments(input, style);
  return {.is_single_segment = false, .is_simple = false};
}

PathShape parse_unqualified_path(Cursor& input, PathStyle style) {
  const bool is_absolute = input.eat("::");
  PathShape shape = parse_segments(input, style);
  // `::a` is not a lone name, but it stays simple and may still name a macro.
  if (is_absolute) shape.is_single_segment = false;
  return shape;
}

bool eat_macro_arguments(Cursor& input, PathShape path) {
  // A path with arguments can't name a macro, so nothing is consumed for it.
  if (!path.is_simple || !input.eat("!")) return false;
  parse_macro_group(input);
  return true;
}

void parse_macro_group(Cursor& input) {
  if (!input.at_group()) input.fail("expected delimiter");
  // A group is a single token tree, so this passes over all of its content unread.
  input.skip();
}

}  // namespace marbu::syntax

/*
 * Reads patterns by recursive descent, keeping only their `ref` and `mut` markers, groups and
 * subpatterns, and can print the tokens again without the markers since removed. `parse_pattern`
 * splits alternatives and hands each to `parse_single_pattern`, which picks a production from the
 * next tokens; nested patterns come back through these two. For printing, `collect_edits` lists
 * token addresses in source order and `apply_edits` uses up that list while walking the stream, so
 * `source` must still hold the parsed tokens at the same addresses.
 */
#include "syntax/grammar/pattern.h"

#include <optional>
#include <span>
#include <utility>

#include "syntax/grammar/attribute.h"
#include "syntax/grammar/list.h"
#include "syntax/grammar/member.h"
#include "syntax/grammar/path.h"
#include "syntax/grammar/statement.h"

namespace marbu::syntax {
namespace {

// Whether the token `ahead` makes the path or literal before it the start of a longer pattern.
bool continues_pattern(const Cursor& input, size_t ahead) {
  return input.at_any({Delimiter::Parenthesis, Delimiter::Brace, "::", "!", ".."}, ahead);
}

bool at_binding(const Cursor& input) {
  if (input.at_any({"ref", "mut"})) return true;
  // A lone name such as `None` counts as a binding too, since syntax cannot tell it from a
  // constant; no marker is recorded for it. In `Some(p)` the `(` one token ahead sends the name to
  // the path production instead.
  return input.at(TokenClass::Identifier) && input.fragment_size() <= 1 &&
         !continues_pattern(input, 1);
}

// `ref mut x`
Pattern parse_binding(Cursor& input) {
  Pattern pattern = {.ref_marker = {input.take("ref")}, .mut_marker = {input.take("mut")}};
  if (!input.eat("self")) input.expect(TokenClass::Identifier);
  return pattern;
}

// `ref mut x @ p`
Pattern parse_identifier_pattern(Cursor& input) {
  Pattern pattern = parse_binding(input);
  // Takes one alternative only: in `x @ 1 | 2` the `| 2` is left for `parse_pattern`.
  if (input.eat("@")) pattern.subpatterns.push_back(parse_single_pattern(input));
  return pattern;
}

// `&mut p`
Pattern parse_reference_pattern(Cursor& input) {
  input.expect("&");
  Pattern pattern = {.mut_marker = {input.take("mut")}};
  pattern.subpatterns.push_back(parse_single_pattern(input));
  return pattern;
}

// `a: p`, `0: p`, `ref mut a` or `..`
Pattern parse_field_pattern(Cursor& input) {
  parse_outer_attributes(input);
  // `..` is two tokens, so it stands for the remaining fields only when nothing follows it; before
  // a comma it falls through to `parse_binding`, which fails.
  if (input.at("..") && input.at_end(2)) return parse_single_pattern(input);
  if (!input.at(":", 1)) return parse_binding(input);
  parse_member(input);
  input.expect(":");
  return parse_pattern(input);
}

// `(p)`, `(p, q)`, `[p, q]` or `{ a: p, b }`
Pattern parse_pattern_group(Cursor& input, Delimiter delimiter) {
  const auto parse_element = delimiter == Delimiter::Brace ? parse_field_pattern : parse_pattern;
  Pattern pattern = {.group = input.peek()};
  parse_delimited_list(input, delimiter, [&](Cursor& content) {
    pattern.subpatterns.push_back(parse_element(content));
  });
  return pattern;
}

// `-1`, `u8::MAX` or `const { N + 1 }`
void parse_range_bound(Cursor& input) {
  if (input.eat("const")) return parse_block(input);
  if (!input.eat(TokenClass::Literal)) parse_path(input, PathStyle::Expression);
}

// `..=9`, `...9`, `..9` or `..`, if one is next
Pattern finish_range_pattern(Cursor& input) {
  // `..=` and `...` require an end, while `..` has one only if a bound can start after it: `1..9`
  // does, the `1..` in `[1.., x]` does not. The longer operators are tried first, so that `..`
  // does not take their beginning.
  const bool has_end =
      input.eat("..=") || input.eat("...") ||
      (input.eat("..") && (at_path(input) || input.at_any({TokenClass::Literal, "const"})));
  if (has_end) parse_range_bound(input);
  return {};
}

// `1` or `1..=9`
Pattern parse_literal_or_range_pattern(Cursor& input) {
  parse_range_bound(input);
  return finish_range_pattern(input);
}

// `None`, `Some(p)`, `S { a: p }`, `m!(…)` or `MIN..=MAX`
Pattern parse_path_pattern(Cursor& input) {
  // `$p:path` is written as in a type.
  const PathStyle style =
      input.fragment_size() > 0 ? PathStyle::AngleBrackets : PathStyle::Expression;
  if (eat_macro_arguments(input, parse_path(input, style))) return {};
  for (const Delimiter delimiter : {Delimiter::Parenthesis, Delimiter::Brace}) {
    if (input.at(delimiter)) return parse_pattern_group(input, delimiter);
  }
  return finish_range_pattern(input);
}

// Printing

// Appends, in source order, each removed marker and each group that holds one.
void collect_edits(const Pattern& pattern, std::vector<const TokenTree*>& edits) {
  for (const Pattern::Marker& marker : {pattern.ref_marker, pattern.mut_marker}) {
    if (marker.token != nullptr && marker.removed) edits.push_back(marker.token);
  }
  // The group goes in ahead of its contents, as it does in the source, and comes out again if
  // nothing was added after it. With the `mut` of `(mut x, (y, z))` removed, the list is the outer
  // group, then `mut`.
  if (pattern.group != nullptr) edits.push_back(pattern.group);
  for (const Pattern& subpattern : pattern.subpatterns) collect_edits(subpattern, edits);
  if (pattern.group != nullptr && edits.back() == pattern.group) edits.pop_back();
}

// Takes the edits that lie within `source` from the front of `edits`, and gives the result of
// making them, or nothing if there were none.
std::optional<TokenStream> apply_edits(const TokenStream& source,
                                       std::span<const TokenTree* const>& edits) {
  // `edits` is shared with the nested calls, so a smaller size at the end reveals an edit at any
  // depth.
  const size_t pending = edits.size();
  TokenStream out;
  for (const TokenTree& tree : source.trees()) {
    const bool is_edited = !edits.empty() && edits.front() == &tree;
    if (is_edited) edits = edits.subspan(1);
    if (is_edited && tree.kind() != TokenTree::Kind::Group) continue;

    std::optional<TokenStream> content;
    // Invisible groups are entered even when not listed, because a pattern does not record the
    // fragments it was parsed through.
    if (is_edited || tree.is_group(Delimiter::None)) content = apply_edits(tree.content(), edits);
    out += content ? TokenTree::group(tree.delimiter(), *std::move(content), tree.spans()) : tree;
  }
  if (edits.size() == pending) return std::nullopt;
  return out;
}

}  // namespace

Pattern parse_pattern(Cursor& input) {
  input.eat("|");
  Pattern first = parse_single_pattern(input);
  if (!input.at("|")) return first;

  Pattern alternatives;
  alternatives.subpatterns.push_back(std::move(first));
  while (input.eat("|")) alternatives.subpatterns.push_back(parse_single_pattern(input));
  return alternatives;
}

Pattern parse_single_pattern(Cursor& input) {
  const Cursor::Nesting nesting(input);
  // A fragment is one whole pattern, and may have alternatives of its own, unless what follows
  // shows that it only starts a longer one, as in `$p(q)` or `$x @ q`.
  if (const size_t size = input.fragment_size();
      size > 0 && !continues_pattern(input, size) && !input.at("@", size)) {
    Cursor content = input.enter_fragment();
    return parse_pattern(content);
  }

  // Comes before `at_path`, which a plain name would also satisfy.
  if (at_binding(input)) return parse_identifier_pattern(input);
  if (at_path(input)) return parse_path_pattern(input);
  if (input.at("&")) return parse_reference_pattern(input);
  if (input.at_any({TokenClass::Literal, "const"})) return parse_literal_or_range_pattern(input);
  if (input.at("..")) return finish_range_pattern(input);
  for (const Delimiter delimiter : {Delimiter::Parenthesis, Delimiter::Bracket}) {
    if (input.at(delimiter)) return parse_pattern_group(input, delimiter);
  }
  if (!input.eat("_")) input.fail("expected a pattern");
  return {};
}

TokenStream print_pattern(const Pattern& pattern, const TokenStream& source) {
  std::vector<const TokenTree*> edits;
  collect_edits(pattern, edits);
  std::span<const TokenTree* const> pending = edits;
  return apply_edits(source, pending).value_or(source);
}

}  // namespace marbu::syntax

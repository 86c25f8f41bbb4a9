/*
 * Parses attributes down to a path, a kind and, after `=`, the range of a value and its literal if
 * it is just that. The outer and inner loops take the `#` or `#!` and share `finish_attribute`,
 * which enters the brackets and leaves their content to `parse_meta`. Arguments in a group are
 * skipped unopened.
 */
#include "syntax/grammar/attribute.h"

#include <utility>

#include "syntax/grammar/expr.h"
#include "syntax/grammar/list.h"

namespace marbu::syntax {
namespace {

// A simple path, or the `unsafe` of `#[unsafe(no_mangle)]`
SimplePath parse_meta_path(Cursor& input) {
  // The keyword becomes a path of one segment, so `unsafe(no_mangle)` goes on through `parse_meta`
  // as an ordinary list.
  const TokenTree* keyword = input.take("unsafe");
  if (keyword == nullptr) return parse_simple_path(input);
  return {
      .has_leading_colons = false, .segments = {*keyword}, .range = SpanRange::at(keyword->span())};
}

// The literal that is next, if any. `-1` is one literal only at the very end, or as a fragment of
// its own; anywhere else it is a negation.
std::optional<Literal> peek_literal(const Cursor& input) {
  const size_t size = input.size_of(TokenClass::Literal);
  if (size == 1) return Literal::of(*input.peek());
  if (size == 2 && (input.at_end(2) || input.fragment_size() == 2)) {
    return Literal::negative(*input.peek(), *input.peek(1));
  }
  return std::nullopt;
}

// The expression after `=`
Meta::Value parse_meta_value(Cursor& input) {
  // Tested first, so that `#[a = #[b] c]` gets this message before `parse_expr` meets the `#`.
  if (input.at("#") && input.at(Delimiter::Bracket, 1)) {
    input.fail("unexpected attribute inside of attribute");
  }
  const Cursor::Mark start = input.mark();
  // Both looks at the literal have to come before `parse_expr` moves the cursor.
  const size_t literal_size = input.size_of(TokenClass::Literal);
  std::optional<Literal> literal = peek_literal(input);
  parse_expr(input);
  // The literal counts only when it is the whole expression. For `1 + 2` its size is 1 but three
  // tokens were read, so it is dropped, and the range still covers all three.
  if (input.count_since(start) != literal_size) literal.reset();
  return {.literal = std::move(literal), .range = input.range_since(start)};
}

// `a`, `a(…)` or `a = 1`
Meta parse_meta(Cursor& input) {
  SimplePath path = parse_meta_path(input);
  const SpanRange range = path.range;
  Meta meta = {.kind = Meta::Kind::Path, .path = std::move(path), .value = {}, .range = range};
  if (input.at_group()) {
    meta.kind = Meta::Kind::List;
    meta.range.end = input.peek()->span();
    input.skip();
  } else if (input.eat("=")) {
    meta.kind = Meta::Kind::NameValue;
    meta.value = parse_meta_value(input);
    meta.range.end = meta.value->range.end;
  }
  return meta;
}

// The `[meta]` after `pound`
Attribute finish_attribute(Cursor& input, const TokenTree& pound) {
  // Null at the end of the input, but then `enter` throws before it is dereferenced.
  const TokenTree* brackets = input.peek();
  Cursor content = input.enter(Delimiter::Bracket);
  Meta meta = parse_meta(content);
  return {.pound = pound, .brackets = *brackets, .meta = std::move(meta)};
}

}  // namespace

void Attribute::to_outer_tokens(TokenStream& out) const {
  // A new `#`, since that of `#!` is joint.
  out += TokenTree::punct('#', Spacing::Alone, pound.span());
  out += brackets;
}

std::vector<Meta> parse_meta_list(Cursor& input) {
  std::vector<Meta> list;
  parse_list(input, [&list](Cursor& element) { list.push_back(parse_meta(element)); });
  return list;
}

std::vector<Attribute> parse_outer_attributes(Cursor& input) {
  std::vector<Attribute> attributes;
  // Taking the `#` commits to an attribute: anything but brackets after it is an error.
  while (const TokenTree* pound = input.take("#")) {
    attributes.push_back(finish_attribute(input, *pound));
  }
  return attributes;
}

std::vector<Attribute> parse_inner_attributes(Cursor& input) {
  std::vector<Attribute> attributes;
  // Both tokens are tested before either is taken, so a following `#[…]` stays unread for the
  // caller.
  while (input.at("#") && input.at("!", 1)) {
    const TokenTree& pound = *input.peek();
    input.skip(2);
    attributes.push_back(finish_attribute(input, pound));
  }
  return attributes;
}

}  // namespace marbu::syntax

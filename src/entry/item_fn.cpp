#include "entry/item_fn.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "syntax/grammar/item.h"
#include "tokens/quote.h"

namespace marbu::entry {
namespace {

// How many trees belong to the `#![…]`s at the start of `body`.
size_t inner_attributes_size(std::span<const TreeOutline> body) {
  size_t size = 0;
  while (size + 2 < body.size() && body[size].punctuation == '#' &&
         body[size + 1].punctuation == '!') {
    size += 3;
  }
  return size;
}

std::vector<syntax::Attribute> parse_leading_attributes(const TokenStream& content, size_t size) {
  if (size == 0) return {};  // Spares fetching the trees.
  return syntax::parse_whole(content.trees().first(size), syntax::parse_inner_attributes);
}

std::vector<Statement> cut_statements(std::span<const TreeOutline> body, size_t begin) {
  std::vector<Statement> statements;
  for (size_t end = begin + 1; end <= body.size(); ++end) {
    const TreeOutline& last = body[end - 1];
    if (last.punctuation == ';' || end == body.size()) {
      statements.push_back({.begin = begin, .end = end, .range = {body[begin].span, last.span}});
      begin = end;
    }
  }
  return statements;
}

TokenStream join_statements(const TokenStream& content, std::span<const Statement> statements) {
  TokenStream tokens;
  for (const auto& [begin, end, range] : statements) {
    for (const TokenTree& tree : content.trees().first(end).subspan(begin)) {
      tokens += tree.is_punct(';') ? TokenTree::punct(';', Spacing::Alone, tree.span()) : tree;
    }
  }
  return tokens;
}

// Code that expands to a block of `content` without its first `count` attributes. The block follows
// the edition of `span`. A macro's name has no hygiene, hence one that no user would choose.
TokenStream skip_attributes_by_macro(const TokenStream& content, size_t count, Span span) {
  constexpr std::string_view kTemplate = R"(
      macro_rules! __marbu_skip_inner_attributes { ($ $($rest:tt)*) => { { $($rest)* } } }
      __marbu_skip_inner_attributes! $)";
  const Quote quote(span);
  // A template has no other way to spell the `$` of a `macro_rules!`.
  const TokenTree dollar = TokenTree::punct('$', Spacing::Alone, span);
  TokenStream attributes;
  for (size_t index = 0; index < count; ++index) {
    attributes += quote("#! $$:tt", dollar, TokenTree::ident("a" + std::to_string(index), span));
  }
  return quote(kTemplate, attributes, dollar, dollar, dollar, dollar,
               TokenTree::group(Delimiter::Brace, content, GroupSpans::all(span)));
}

}  // namespace

// The compiler stops honouring an invisible group that was moved to another stream: with `1 + 2`
// for `$e`, `$e * 2` would be 5. So a body that has one is never put together again. Only a
// `macro_rules!` can take it apart and keep the grouping.
void Body::to_tokens(TokenStream& out) const {
  TokenStream tokens = content;
  if (inner_attribute_count > 0) {
    tokens = has_fragments ? skip_attributes_by_macro(content, inner_attribute_count, brace.whole)
                           : join_statements(content, statements);
  }
  out += TokenTree::group(Delimiter::Brace, std::move(tokens), GroupSpans::all(brace.whole));
}

ItemFn ItemFn::parse(syntax::Cursor& input) {
  std::vector<syntax::Attribute> outer = syntax::parse_outer_attributes(input);
  TokenStream visibility = syntax::parse_visibility(input);
  syntax::Signature signature = syntax::parse_signature(input, syntax::ParameterNames::Required);
  const TokenTree& braces = input.expect(Delimiter::Brace);

  const std::vector<TreeOutline> body = braces.content().outline();
  const size_t inner_size = inner_attributes_size(body);
  std::vector<syntax::Attribute> inner = parse_leading_attributes(braces.content(), inner_size);
  return {
      .outer_attributes = std::move(outer),
      .visibility = std::move(visibility),
      .signature = std::move(signature),
      .brace = braces.spans(),
      .inner_attributes = std::move(inner),
      .content = braces.content(),
      .statements = cut_statements(body, inner_size),
      .has_fragments = std::ranges::any_of(body, &TreeOutline::is_invisible_group),
  };
}

std::vector<const syntax::Attribute*> ItemFn::attrs() const {
  std::vector<const syntax::Attribute*> all;
  for (const auto* attributes : {&outer_attributes, &inner_attributes}) {
    for (const syntax::Attribute& attribute : *attributes) all.push_back(&attribute);
  }
  return all;
}

Body ItemFn::body() const {
  return {
      .brace = brace,
      .content = content,
      .statements = statements,
      .inner_attribute_count = inner_attributes.size(),
      .has_fragments = has_fragments,
  };
}

TokenStream ItemFn::into_tokens(const TokenStream& generated_attributes,
                                const TokenStream& body_prelude,
                                const TokenStream& runtime_block) const {
  TokenStream attributes;
  for (const syntax::Attribute* attribute : attrs()) attribute->to_outer_tokens(attributes);
  return Quote(brace.whole)("$ $ $ $ { $ $ }", attributes, generated_attributes, visibility,
                            signature, body_prelude, runtime_block);
}

}  // namespace marbu::entry

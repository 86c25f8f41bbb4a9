#include "entry/item_fn.h"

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

}  // namespace

// The compiler stops honouring an invisible group that was moved to another stream: with `1 + 2`
// for `$e`, `$e * 2` would be 5. So the body is put together again only when it has to be.
void Body::to_tokens(TokenStream& out) const {
  out += TokenTree::group(Delimiter::Brace,
                          has_inner_attributes ? join_statements(content, statements) : content,
                          GroupSpans::all(brace.whole));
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
      .has_inner_attributes = !inner_attributes.empty(),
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

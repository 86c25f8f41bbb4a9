/*
 * Translates between the token trees of the core and the flat records of the C boundary. On the
 * way in, one callback reads the top level of a group, and each record becomes a tree that
 * remembers its handle. On the way out, a tree that has a handle is named by it, while a new group
 * is written first, inner before outer, so that its parent can name it too. Each callback made
 * here is checked, and a false return becomes an exception.
 */
#include "bridge/compiler.h"

#include <span>

namespace marbu::bridge {
namespace {

// `kind_of` and `import_tree` convert delimiters by a plain cast, so both enums must give these
// four the same values. Reordering either one stops the build here.
static_assert(static_cast<Delimiter>(abi::Kind::Parenthesis) == Delimiter::Parenthesis &&
              static_cast<Delimiter>(abi::Kind::Brace) == Delimiter::Brace &&
              static_cast<Delimiter>(abi::Kind::Bracket) == Delimiter::Bracket &&
              static_cast<Delimiter>(abi::Kind::Invisible) == Delimiter::None);

// Throwing at once keeps callers from using an output parameter that a failed callback may not
// have filled.
void check(bool succeeded) {
  if (!succeeded) throw CallbackPanicked();
}

// Copies nothing, so the text has to outlive the callback that it is passed to.
abi::Text lend(std::string_view text) { return {text.data(), text.size()}; }

// Handle 5, for example, has the span indices 15, 16 and 17.
GroupSpans spans_of(uint32_t handle) {
  const uint32_t first = handle * abi::kSpansPerHandle;
  return {Span::from_index(first), Span::from_index(first + 1), Span::from_index(first + 2)};
}

abi::Kind kind_of(const TokenTree& tree) {
  switch (tree.kind()) {
    case TokenTree::Kind::Ident:
      return abi::Kind::Ident;
    case TokenTree::Kind::Punct:
      return tree.spacing() == Spacing::Joint ? abi::Kind::JointPunct : abi::Kind::AlonePunct;
    case TokenTree::Kind::Literal:
      return abi::Kind::Literal;
    case TokenTree::Kind::Group:
      break;
  }
  // Only groups get here. Their kind is their delimiter, by the cast that the assertion above
  // protects.
  return static_cast<abi::Kind>(tree.delimiter());
}

}  // namespace

TokenStream Compiler::import_stream(uint32_t handle) const {
  return TokenStream::content_of(Handle{handle}, *this);
}

uint32_t Compiler::export_stream(const TokenStream& stream) const {
  return export_group(abi::Kind::Invisible, stream, Span::call_site());
}

std::vector<TokenTree> Compiler::open(Handle group) const {
  const abi::InStream content = read(group, /*with_text=*/true);
  std::vector<TokenTree> trees;
  trees.reserve(content.size);
  uint32_t handle = content.first_handle;
  // The texts arrive joined, without separators, and each token cuts its own from the front. For
  // `a = 10` the sizes are 1, 0 and 2 and the text is `a10`: `a` is cut off, `=` takes nothing,
  // and `10` is left for the literal.
  std::string_view texts(content.text.data, content.text.size);
  for (const abi::InToken& token : std::span(content.tokens, content.size)) {
    const std::string_view text = texts.substr(0, token.text_size);
    trees.push_back(import_tree(token, text, handle).with_handle(Handle{handle}));
    texts.remove_prefix(text.size());
    ++handle;
  }
  return trees;
}

std::vector<TreeOutline> Compiler::outline(Handle group) const {
  const abi::InStream content = read(group, /*with_text=*/false);
  std::vector<TreeOutline> outlines;
  outlines.reserve(content.size);
  uint32_t handle = content.first_handle;
  for (const abi::InToken& token : std::span(content.tokens, content.size)) {
    outlines.push_back({
        .punctuation = token.punctuation,
        .is_invisible_group = token.kind == abi::Kind::Invisible,
        .span = spans_of(handle++).whole,
    });
  }
  return outlines;
}

std::string Compiler::lowercase(std::string_view text) const {
  abi::Text lowercased{};
  check(host_.lowercase(host_.call, lend(text), &lowercased));
  // Copied at once, because the lent text is gone with the next callback.
  return {lowercased.data, lowercased.size};
}

bool Compiler::is_identifier(std::string_view text) const {
  bool answer = false;
  check(host_.is_identifier(host_.call, lend(text), &answer));
  return answer;
}

// The result still points into memory that Rust lends, so a caller must be done with it before it
// causes another callback.
abi::InStream Compiler::read(Handle group, bool with_text) const {
  abi::InStream content{};
  check(host_.read(host_.call, static_cast<uint32_t>(group), with_text, &content));
  return content;
}

TokenTree Compiler::import_tree(const abi::InToken& token, std::string_view text,
                                uint32_t handle) const {
  const GroupSpans spans = spans_of(handle);
  switch (token.kind) {
    case abi::Kind::Ident:
      return TokenTree::ident(text, spans.whole);
    case abi::Kind::AlonePunct:
      return TokenTree::punct(token.punctuation, Spacing::Alone, spans.whole);
    case abi::Kind::JointPunct:
      return TokenTree::punct(token.punctuation, Spacing::Joint, spans.whole);
    case abi::Kind::Literal:
      return TokenTree::literal(text, spans.whole);
    // The four group kinds end here. The content of a group is the stream named by the group's own
    // handle.
    default:
      return TokenTree::group(static_cast<Delimiter>(token.kind), import_stream(handle), spans);
  }
}

abi::OutToken Compiler::export_tree(const TokenTree& tree) const {
  const abi::Kind kind = kind_of(tree);
  // A new group must exist on the Rust side before a token can name it, so it is written here, and
  // the groups within it before that. A new leaf keeps handle 0 and is described by its kind, span
  // and text instead.
  const bool is_new_group = tree.kind() == TokenTree::Kind::Group && tree.handle() == Handle::None;
  return {
      .handle = is_new_group ? export_group(kind, tree.content(), tree.span())
                             : static_cast<uint32_t>(tree.handle()),
      .kind = kind,
      .span = tree.span().index(),
      .text = lend(tree.text()),
  };
}

// A stream is the content of its base group followed by added trees. Only the additions are sent
// one by one, so a long body that nobody changed crosses the boundary as a single number.
uint32_t Compiler::export_group(abi::Kind delimiter, const TokenStream& content, Span span) const {
  std::vector<abi::OutToken> tokens;
  tokens.reserve(content.additions().size());
  for (const TokenTree& tree : content.additions()) tokens.push_back(export_tree(tree));

  const abi::OutGroup group = {
      .delimiter = delimiter,
      .span = span.index(),
      .base = static_cast<uint32_t>(content.base()),
      .tokens = tokens.data(),
      .size = tokens.size(),
  };
  uint32_t handle = 0;
  check(host_.write(host_.call, &group, &handle));
  return handle;
}

}  // namespace marbu::bridge

/*
 * Implements token streams as shared storage that is copied on change, and the trees they hold. A
 * stream can start from a group's handle, whose content is fetched from its source when the trees
 * are first needed. What is appended later goes behind that content, so `base` and `additions`
 * together describe the stream without repeating what the source already has.
 */
#include "tokens/stream.h"

#include <utility>

namespace marbu {

// Shared between copies of a stream, so a fetch through one serves them all.
struct TokenStream::Storage {
  Handle base = Handle::None;
  // Set until the content of `base` has been fetched, into the first `base_size` of `trees`.
  const TokenSource* pending_source = nullptr;
  // Divides fetched trees from appended ones. It stays 0 until the fetch, when `trees` is empty
  // too.
  size_t base_size = 0;
  std::vector<TokenTree> trees;

  // Clearing `pending_source` makes later calls do nothing.
  void fetch() {
    if (pending_source == nullptr) return;
    trees = pending_source->open(base);
    base_size = trees.size();
    pending_source = nullptr;
  }
};

// Keeps the address of `source`, which must therefore outlive the wait for the first fetch.
TokenStream TokenStream::content_of(Handle group, const TokenSource& source) {
  TokenStream stream;
  stream.storage_ = std::make_shared<Storage>();
  stream.storage_->base = group;
  stream.storage_->pending_source = &source;
  return stream;
}

// The span points into the storage, so appending to the stream may invalidate it.
std::span<const TokenTree> TokenStream::trees() const {
  if (!storage_) return {};
  storage_->fetch();
  return storage_->trees;
}

std::vector<TreeOutline> TokenStream::outline() const {
  // Unfetched content is outlined by the source directly, and stays unfetched.
  if (storage_ && storage_->pending_source != nullptr) {
    return storage_->pending_source->outline(storage_->base);
  }
  std::vector<TreeOutline> outlines;
  for (const TokenTree& tree : trees()) {
    const bool is_punct = tree.kind() == TokenTree::Kind::Punct;
    outlines.push_back({
        .punctuation = is_punct ? tree.text()[0] : '\0',
        .is_invisible_group = tree.is_group(Delimiter::None),
        .span = tree.span(),
    });
  }
  return outlines;
}

TokenStream& TokenStream::operator+=(TokenTree tree) {
  trees_to_change().push_back(std::move(tree));
  return *this;
}

TokenStream& TokenStream::operator+=(const TokenStream& other) {
  // An empty stream takes over the other's storage, handle included, instead of copying trees.
  if (!storage_) return *this = other;
  // By index, since the trees may move when a stream is appended to itself.
  const size_t size = other.trees().size();
  for (size_t index = 0; index < size; ++index) *this += other.trees()[index];
  return *this;
}

Handle TokenStream::base() const { return storage_ ? storage_->base : Handle::None; }

// Needs no fetch: while one is pending nothing has been appended, and the result is empty.
std::span<const TokenTree> TokenStream::additions() const {
  if (!storage_) return {};
  return std::span(storage_->trees).subspan(storage_->base_size);
}

// Every change goes through here. The fetch comes first, so that appended trees land behind the
// base content and a copy need not fetch again.
std::vector<TokenTree>& TokenStream::trees_to_change() {
  if (!storage_) storage_ = std::make_shared<Storage>();
  storage_->fetch();
  // Another stream still uses this storage, so the change is made to a copy and the other does not
  // see it.
  if (storage_.use_count() > 1) storage_ = std::make_shared<Storage>(*storage_);
  return storage_->trees;
}

TokenTree::TokenTree(Kind kind, std::string_view text, GroupSpans spans)
    : text_(text), spans_(spans), kind_(kind) {}

TokenTree TokenTree::group(Delimiter delimiter, TokenStream content, GroupSpans spans) {
  TokenTree tree(Kind::Group, "", spans);
  tree.delimiter_ = delimiter;
  tree.content_ = std::move(content);
  return tree;
}

TokenTree TokenTree::ident(std::string_view name, Span span) {
  return {Kind::Ident, name, GroupSpans::all(span)};
}

TokenTree TokenTree::punct(char character, Spacing spacing, Span span) {
  TokenTree tree(Kind::Punct, {&character, 1}, GroupSpans::all(span));
  tree.spacing_ = spacing;
  return tree;
}

TokenTree TokenTree::literal(std::string_view source_text, Span span) {
  return {Kind::Literal, source_text, GroupSpans::all(span)};
}

// Callable only on a temporary or a moved tree, which it moves on with the handle set.
TokenTree TokenTree::with_handle(Handle handle) && {
  handle_ = handle;
  return std::move(*this);
}

SpanRange range_of(std::span<const TokenTree> trees) {
  // With no trees there is no first or last span, so the macro call's own stands in.
  if (trees.empty()) return SpanRange::at(Span::call_site());
  return {trees.front().span(), trees.back().span()};
}

}  // namespace marbu

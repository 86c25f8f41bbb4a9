/*
 * Flattens a stream into a token list: `dissolve` recurses into invisible groups, appends their
 * tokens in source order and records each nonempty group as a fragment over them.
 */
#include "syntax/token_list.h"

#include "syntax/nesting.h"

namespace marbu::syntax {
namespace {

void dissolve(std::span<const TokenTree> trees, int parser_depth, int depth, TokenList& list) {
  for (size_t index = 0; index < trees.size(); ++index) {
    const TokenTree& tree = trees[index];
    if (!tree.is_group(Delimiter::None)) {
      // Joining stops at a group's edge, even when more tokens follow outside it.
      const bool joined = tree.spacing() == Spacing::Joint && index + 1 < trees.size() &&
                          trees[index + 1].kind() != TokenTree::Kind::Group;
      list.tokens.push_back({.tree = &tree, .joined = joined, .depth = depth});
      continue;
    }
    check_depth(parser_depth + depth + 1, tree.span());
    // An index, since the recursion may move the vector's elements.
    const size_t fragment = list.fragments.size();
    const size_t begin = list.tokens.size();
    list.fragments.push_back({.group = &tree, .begin = begin, .end = begin});
    dissolve(tree.content().trees(), parser_depth, depth + 1, list);
    list.fragments[fragment].end = list.tokens.size();
    // Empty groups inside have already removed themselves, so the last fragment is this one.
    if (list.tokens.size() == begin) list.fragments.pop_back();
  }
}

}  // namespace

TokenList TokenList::of(std::span<const TokenTree> trees, int depth) {
  TokenList list;
  list.tokens.reserve(trees.size());
  dissolve(trees, depth, 0, list);
  return list;
}

}  // namespace marbu::syntax

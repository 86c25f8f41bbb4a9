#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "tokens/stream.h"

namespace marbu::syntax {

// The top level of a stream as the parser reads it. `macro_rules!` may wrap almost anything in an
// invisible group, so these are dissolved into the tokens around them, and kept on the side as
// fragments for the few productions to which their grouping matters.
//
// It borrows the trees that it is made from.
struct TokenList {
  struct Token {
    const TokenTree* tree;
    // Whether it forms an operator or a lifetime with the next token.
    bool joined;
    // How many invisible groups it lies in.
    int depth;
  };

  // An invisible group that holds the tokens from `begin` up to `end`.
  struct Fragment {
    const TokenTree* group;
    size_t begin;
    size_t end;
  };

  // `depth` is how deep the parser already is.
  static TokenList of(std::span<const TokenTree> trees, int depth);

  std::vector<Token> tokens;
  // In the order in which they open. Empty ones are left out.
  std::vector<Fragment> fragments;
};

}  // namespace marbu::syntax

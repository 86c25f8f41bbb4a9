/*
 * Generates code from nothing but the number of branches. Three of them give `enum Out<_0, _1, _2>
 * { _0(_0), _1(_1), _2(_2), Disabled, }` and `type Mask = u8;`.
 */
#include "select/output_enum.h"

#include <string>
#include <string_view>

#include "tokens/panic.h"
#include "tokens/quote.h"

namespace marbu::select {
namespace {

// Only the number of trees in the group matters; their content and whatever follows the group are
// ignored.
size_t count_branches(const TokenStream& input) {
  const auto trees = input.trees();
  if (trees.empty() || trees[0].kind() != TokenTree::Kind::Group) {
    throw Panic("unexpected macro input");
  }
  return trees[0].content().trees().size();
}

TokenTree numbered_ident(char prefix, size_t number) {
  return TokenTree::ident(prefix + std::to_string(number), Span::call_site());
}

// Picks the narrowest type with a bit for each branch: 8 give `u8`, 9 give `u16`, and 65 throw.
TokenTree mask_type(size_t branch_count) {
  for (const size_t bits : {8U, 16U, 32U, 64U}) {
    if (branch_count <= bits) return numbered_ident('u', bits);
  }
  throw Panic("up to 64 branches supported");
}

}  // namespace

TokenStream declare_output_enum(const TokenStream& input) {
  const size_t branch_count = count_branches(input);
  const TokenTree mask = mask_type(branch_count);

  const Quote quote;
  TokenStream parameters;
  TokenStream variants;
  for (size_t index = 0; index < branch_count; ++index) {
    const TokenTree branch = numbered_ident('_', index);
    // Parameters put the comma in front of all but the first; variants each end in one, since
    // `Disabled` follows them.
    parameters += quote(index == 0 ? "$" : ", $", branch);
    variants += quote("$($),", branch, branch);
  }
  constexpr std::string_view kTemplate = R"(
      pub(super) enum Out<$> { $ Disabled, }
      pub(super) type Mask = $;)";
  return quote(kTemplate, parameters, variants, mask);
}

}  // namespace marbu::select

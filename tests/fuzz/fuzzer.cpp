// Holds the macros to the promises that they make for every input.
//
// An input is source in the notation of `support/source.h`. Its first line is the arguments of the
// attributes, and also the input of the two helpers of `select!`; the rest is the item.

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "entry/item_fn.h"
#include "lib.h"
#include "support/source.h"
#include "syntax/error.h"
#include "tokens/panic.h"
#include "tokens/text.h"

namespace marbu::testing {
namespace {

using Trees = std::span<const TokenTree>;

void require(bool condition, const char* promise) {
  if (condition) return;
  std::fprintf(stderr, "broken: %s\n", promise);
  std::abort();
}

// The compiler hands over nothing else.
bool is_utf8(std::string_view text) {
  std::string encoded;
  for (std::string_view rest = text; !rest.empty();) {
    const char32_t character = take_character(rest);
    if (character > 0x10FFFF) return false;
    append_character(encoded, character);
  }
  return encoded == text;
}

// Whether `output` is `input`, span for span, but for tokens that are `removable`.
bool is_copy(Trees input, Trees output, bool (*removable)(const TokenTree&)) {
  for (const TokenTree& tree : input) {
    const bool is_kept = !output.empty() && output[0].span() == tree.span() &&
                         output[0].text() == tree.text() && output[0].spacing() == tree.spacing() &&
                         output[0].delimiter() == tree.delimiter() &&
                         is_copy(tree.content().trees(), output[0].content().trees(), removable);
    if (is_kept) {
      output = output.subspan(1);
    } else if (!removable(tree)) {
      return false;
    }
  }
  return output.empty();
}

size_t count_compile_errors(const TokenStream& stream) {
  size_t count = 0;
  for (const TokenTree& tree : stream.trees()) count += tree.is_ident("compile_error") ? 1U : 0U;
  return count;
}

bool is_function(const TokenStream& item) {
  try {
    syntax::parse_whole(item.trees(), entry::ItemFn::parse);
    return true;
  } catch (const syntax::Error&) {
    return false;
  }
}

void check_attributes(const TokenStream& args, const TokenStream& item) {
  const bool parses = is_function(item);
  for (const lib::AttributeMacro macro : {lib::main, lib::main_rt, lib::test, lib::test_rt}) {
    const Output output(macro(args, item, unicode()));
    require(count_compile_errors(output.code) <= count_compile_errors(item),
            "at most one error is added, and as the last tokens");
    require(parses || (output.error && is_copy(item.trees(), output.code.trees(),
                                               [](const TokenTree&) { return false; })),
            "an item that does not parse comes back unchanged, with an error");
  }
}

void check_select_helpers(const TokenStream& input) {
  const TokenStream cleaned = lib::select_priv_clean_pattern(input);
  require(
      is_copy(input.trees(), cleaned.trees(),
              [](const TokenTree& tree) { return tree.is_ident("ref") || tree.is_ident("mut"); }),
      "cleaning removes only `ref` and `mut`");

  try {
    lib::select_priv_declare_output_enum(input);
  } catch (const Panic&) {
    // Its way of refusing an input.
  }
}

void check(std::string_view source) {
  if (!is_utf8(source)) return;
  TokenStream first_line;
  TokenStream item;
  try {
    first_line = tokens(take_while(source, [](char byte) { return byte != '\n'; }));
    item = tokens(source);
  } catch (const syntax::Error&) {
    return;
  }
  check_attributes(first_line, item);
  check_select_helpers(first_line);
}

}  // namespace
}  // namespace marbu::testing

// NOLINTNEXTLINE(readability-identifier-naming): libFuzzer's name.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  marbu::testing::check({reinterpret_cast<const char*>(data), size});
  return 0;
}

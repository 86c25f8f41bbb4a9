#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "tokens/span.h"
#include "tokens/stream.h"
#include "tokens/unicode.h"

// Rust source for tests, with two additions to its notation: `$(…)` is an invisible group, and
// `«…»` marks a span.

namespace marbu::testing {

// Stands in for the compiler. Outside ASCII it knows one letter, `é`.
const Unicode& unicode();

// The tokens of `source`, each with a span that tells where it stands. Marks are ignored.
TokenStream tokens(std::string_view source);

// One spelling for each sequence of tokens, which shows spacing and invisible groups.
std::string print(std::span<const TokenTree> trees);
inline std::string print(const TokenStream& stream) { return print(stream.trees()); }

// `source` with its marks moved to `range`, or removed if that is the call site.
std::string mark(std::string_view source, SpanRange range);

// The output of a macro, taken apart.
struct Output {
  struct Error {
    std::string message;
    SpanRange range;
  };

  explicit Output(const TokenStream& output);

  // What comes before the error.
  TokenStream code;
  // The `::core::compile_error! { "…" }` at the end, if there is one.
  std::optional<Error> error;
};

// Expands `source`, an item with one of the six attributes, by its bare name, in front.
Output expand(std::string_view source);

std::string repeat(std::string_view text, size_t count);

}  // namespace marbu::testing

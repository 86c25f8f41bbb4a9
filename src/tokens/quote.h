#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "tokens/span.h"
#include "tokens/stream.h"

namespace marbu {

// What a quotation can interpolate: anything that can append itself to a stream.
template <typename T>
concept ToTokens = requires(const T& value, TokenStream& out) {
  value.to_tokens(out);
};

// Quasi-quotation: builds tokens from text that looks like the Rust that they spell.
//
//     chain += Quote(span)(".worker_threads($)", usize_literal(count));
//
// A template holds identifiers, punctuation and groups, which all get the quotation's span, and a
// `$` for each value, whose tokens keep their own. Only `::`, `>>` and `=>` are joint.
class Quote {
 public:
  explicit Quote(Span span = Span::call_site()) : span_(span) {}

  template <ToTokens... Values>
  TokenStream operator()(std::string_view source, const Values&... values) const {
    return expand(source, {Splice{&values, &append<Values>}...});
  }

 private:
  struct Splice {
    const void* value;
    void (*append_to)(const void* value, TokenStream& out);
  };
  class Expander;

  template <typename Value>
  static void append(const void* value, TokenStream& out) {
    static_cast<const Value*>(value)->to_tokens(out);
  }

  TokenStream expand(std::string_view source, std::initializer_list<Splice> splices) const;

  Span span_;
};

// A string literal whose value is `value`.
TokenTree string_literal(std::string_view value, Span span);
// `4usize`, at the call site.
TokenTree usize_literal(uint64_t value);
// `true` or `false`, at the call site.
TokenTree bool_literal(bool value);

}  // namespace marbu

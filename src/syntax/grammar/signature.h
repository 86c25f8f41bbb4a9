#pragma once

#include <cstddef>
#include <optional>

#include "syntax/cursor.h"
#include "tokens/span.h"
#include "tokens/stream.h"

namespace marbu::syntax {

// `const async unsafe extern "C" fn name<T>(x: T) -> U where T: Bound`
struct Signature {
  void to_tokens(TokenStream& out) const;

  // What it prints, in this order.
  std::optional<TokenTree> const_keyword;
  std::optional<TokenTree> async_keyword;
  TokenStream after_async;

  // What `after_async` holds, for reading.
  Span fn_span;
  TokenTree name;
  // A receiver counts; a variadic `...` does not.
  size_t parameter_count;
  // Without the `->`.
  std::optional<TokenStream> return_type;
};

// Whether a parameter may be a type alone, as in a trait of the 2015 edition.
enum class ParameterNames { Required, Optional };

// At `fn`, or at the qualifiers before one.
bool at_signature(const Cursor& input);
Signature parse_signature(Cursor& input, ParameterNames names);

// `extern` or `extern "C"`
bool eat_abi(Cursor& input);

}  // namespace marbu::syntax

#pragma once

#include <exception>
#include <string>
#include <variant>

#include "tokens/span.h"
#include "tokens/stream.h"

namespace marbu::syntax {

// A mistake in the user's input: one message, at one token or over a run of them. It is thrown, so
// the first one ends the work, and caught by whoever decides what the macro's output is.
class Error : public std::exception {
 public:
  Error(Span span, std::string message);
  Error(SpanRange range, std::string message);

  const char* what() const noexcept override { return message_.c_str(); }

  // `::core::compile_error! { "message" }`. The compiler reports that from its first token to its
  // last, which is how an error can cover a run without joining spans.
  TokenStream to_compile_error() const;

 private:
  SpanRange range_;
  std::string message_;
};

// The result of a conversion that knows why it failed, but not where.
template <typename T>
using OrMessage = std::variant<T, std::string>;

// The value of `result`; or throws its message, after `prefix`, as an error at `span`.
template <typename T>
T value_or_fail(const OrMessage<T>& result, Span span, const std::string& prefix = {}) {
  if (const auto* message = std::get_if<std::string>(&result)) throw Error(span, prefix + *message);
  return std::get<T>(result);
}

}  // namespace marbu::syntax

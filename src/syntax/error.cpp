/*
 * Keeps a message with the range it covers, where a single span is a range that starts and ends at
 * it.
 */
#include "syntax/error.h"

#include <utility>

#include "tokens/quote.h"

namespace marbu::syntax {

Error::Error(Span span, std::string message) : Error(SpanRange::at(span), std::move(message)) {}

Error::Error(SpanRange range, std::string message) : range_(range), message_(std::move(message)) {}

TokenStream Error::to_compile_error() const {
  // Tokens of the path carry the start, the braced message the end.
  TokenStream tokens = Quote(range_.start)("::core::compile_error!");
  tokens += Quote(range_.end)("{ $ }", string_literal(message_, range_.end));
  return tokens;
}

}  // namespace marbu::syntax

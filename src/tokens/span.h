#pragma once

#include <cstdint>

namespace marbu {

// A source location and its hygiene. The compiler owns both; this is an index into the table that
// the bridge keeps for one macro call.
class Span {
 public:
  // The span of the macro invocation itself.
  static constexpr Span call_site() { return Span(0); }
  static constexpr Span from_index(uint32_t index) { return Span(index); }

  constexpr uint32_t index() const { return index_; }

  friend constexpr bool operator==(Span, Span) = default;

 private:
  constexpr explicit Span(uint32_t index) : index_(index) {}

  uint32_t index_;
};

// Where a group stands, and where each of its delimiters does.
struct GroupSpans {
  static constexpr GroupSpans all(Span span) { return {span, span, span}; }

  Span whole;
  Span open;
  Span close;
};

// A run of tokens, by the spans of its first and its last. A stable compiler cannot join two spans.
struct SpanRange {
  static constexpr SpanRange at(Span span) { return {span, span}; }

  Span start;
  Span end;
};

}  // namespace marbu

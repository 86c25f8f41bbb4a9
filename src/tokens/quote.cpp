/*
 * Turns a quotation's template into tokens in one pass from left to right. `Expander` consumes the
 * template and the list of splices together, each `$` taking the next splice, and recurses for
 * groups. A template that does not fit its values ends in a `Panic`. The functions at the end
 * build single literal tokens.
 */
#include "tokens/quote.h"

#include <span>
#include <string>
#include <utility>

#include "tokens/panic.h"
#include "tokens/text.h"

namespace marbu {

class Quote::Expander {
 public:
  Expander(std::string_view source, std::span<const Splice> splices, Span span)
      : source_(source), splices_(splices), span_(span) {}

  TokenStream expand() {
    TokenStream out;
    while (!source_.empty()) append_next(out);
    // A value without a `$` is an error, just as a `$` without a value is.
    require(splices_.empty());
    return out;
  }

 private:
  static void require(bool condition) {
    if (!condition) throw Panic("malformed quotation");
  }

  void append_next(TokenStream& out) {
    // Reached with nothing left when a group is never closed, which ends the loop in
    // `finish_group`.
    require(!source_.empty());
    if (is_ascii_word_character(source_[0])) {
      out += TokenTree::ident(take_while(source_, is_ascii_word_character), span_);
      return;
    }
    // Looked up before the character is removed. In `::` the first colon is joint and the second,
    // seen alone, is not.
    const bool joint =
        source_.starts_with("::") || source_.starts_with(">>") || source_.starts_with("=>");
    const char character = source_[0];
    source_.remove_prefix(1);
    if (character == '$') {
      append_splice(out);
    } else if (const auto delimiter = delimiter_opened_by(character)) {
      out += finish_group(*delimiter);
    } else if (character != ' ' && character != '\n') {
      out += TokenTree::punct(character, joint ? Spacing::Joint : Spacing::Alone, span_);
    }
  }

  void append_splice(TokenStream& out) {
    require(!splices_.empty());
    splices_[0].append_to(splices_[0].value, out);
    splices_ = splices_.subspan(1);
  }

  TokenTree finish_group(Delimiter delimiter) {
    const char close = closing_character(delimiter);
    TokenStream content;
    while (!take_prefix(source_, {&close, 1})) append_next(content);
    return TokenTree::group(delimiter, std::move(content), GroupSpans::all(span_));
  }

  std::string_view source_;
  std::span<const Splice> splices_;
  Span span_;
};

TokenStream Quote::expand(std::string_view source, std::initializer_list<Splice> splices) const {
  return Expander(source, splices, span_).expand();
}

TokenTree string_literal(std::string_view value, Span span) {
  std::string text = "\"";
  while (!value.empty()) {
    const char32_t character = take_character(value);
    if (character < ' ' || is_direction_control(character)) {
      text += "\\u{";
      for (const int shift : {12, 8, 4, 0}) text += "0123456789abcdef"[(character >> shift) & 0xF];
      text += '}';
    } else {
      if (character == '"' || character == '\\') text += '\\';
      append_character(text, character);
    }
  }
  return TokenTree::literal(text + '"', span);
}

TokenTree usize_literal(uint64_t value) {
  return TokenTree::literal(std::to_string(value) + "usize", Span::call_site());
}

// Rust's token streams have booleans as identifiers, not literals.
TokenTree bool_literal(bool value) {
  return TokenTree::ident(value ? "true" : "false", Span::call_site());
}

}  // namespace marbu

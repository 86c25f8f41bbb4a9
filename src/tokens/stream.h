#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tokens/span.h"

// Token streams and token trees, each of which is made of the other.
//
// Both remember where they came from, so that what a macro leaves unchanged goes back as the
// compiler's own value. That is faster than building a copy, and keeps what a copy would lose: the
// separate spans of a group's delimiters, and the grouping of `macro_rules!` fragments.

namespace marbu {

class TokenTree;

// Names a token tree that the compiler holds, for the length of one macro call.
enum class Handle : uint32_t { None = 0 };

// As much of a token tree as it takes to find one's way along a stream.
struct TreeOutline {
  // Zero unless it is a punctuation character.
  char punctuation;
  bool is_invisible_group;
  Span span;
};

// Where the contents of the compiler's groups come from.
class TokenSource {
 public:
  // The trees at the top level of `group`.
  virtual std::vector<TokenTree> open(Handle group) const = 0;
  // Their outlines, which cost much less, since no name or literal has to be spelled out.
  virtual std::vector<TreeOutline> outline(Handle group) const = 0;

 protected:
  ~TokenSource() = default;
};

// A sequence of token trees that grows at its end. Copies are cheap: they share their trees until
// one of them grows.
class TokenStream {
 public:
  TokenStream() = default;

  // The content of the compiler's `group`, fetched when it is first looked at.
  static TokenStream content_of(Handle group, const TokenSource& source);

  // Valid for as long as this stream or a copy of it lives unchanged.
  std::span<const TokenTree> trees() const;
  // The outlines of `trees()`, without fetching the trees themselves.
  std::vector<TreeOutline> outline() const;

  TokenStream& operator+=(TokenTree tree);
  TokenStream& operator+=(const TokenStream& other);

  // A stream is the content of the group `base()`, if there is one, followed by `additions()`.
  // Asking for either fetches nothing.
  Handle base() const;
  std::span<const TokenTree> additions() const;

  void to_tokens(TokenStream& out) const { out += *this; }

 private:
  struct Storage;

  std::vector<TokenTree>& trees_to_change();

  std::shared_ptr<Storage> storage_;
};

// `None` is the invisible delimiter that `macro_rules!` puts around a fragment such as `$e:expr`.
enum class Delimiter : uint8_t { Parenthesis, Brace, Bracket, None };

// Whether a punctuation character forms an operator with the next one.
enum class Spacing : uint8_t { Alone, Joint };

// A delimited group, an identifier, one punctuation character or a literal. Immutable.
class TokenTree {
 public:
  enum class Kind : uint8_t { Group, Ident, Punct, Literal };

  static TokenTree group(Delimiter delimiter, TokenStream content, GroupSpans spans);
  // Keywords are identifiers too. A raw identifier is spelled with its `r#`.
  static TokenTree ident(std::string_view name, Span span);
  static TokenTree punct(char character, Spacing spacing, Span span);
  static TokenTree literal(std::string_view source_text, Span span);

  // This tree, known to be the one that the compiler holds as `handle`.
  TokenTree with_handle(Handle handle) &&;

  Kind kind() const { return kind_; }
  Handle handle() const { return handle_; }
  Span span() const { return spans_.whole; }
  // For anything but a group, all three are `span()`.
  const GroupSpans& spans() const { return spans_; }
  // The source text; empty for a group.
  std::string_view text() const { return text_; }
  // Of a punctuation character.
  Spacing spacing() const { return spacing_; }
  // Of a group.
  Delimiter delimiter() const { return delimiter_; }
  const TokenStream& content() const { return content_; }

  bool is_group(Delimiter delimiter) const {
    return kind_ == Kind::Group && delimiter_ == delimiter;
  }
  bool is_ident(std::string_view name) const { return kind_ == Kind::Ident && text_ == name; }
  bool is_punct(char character) const { return kind_ == Kind::Punct && text_[0] == character; }

  void to_tokens(TokenStream& out) const { out += *this; }

 private:
  TokenTree(Kind kind, std::string_view text, GroupSpans spans);

  std::string text_;
  TokenStream content_;
  GroupSpans spans_;
  Handle handle_ = Handle::None;
  Kind kind_;
  Delimiter delimiter_ = Delimiter::None;
  Spacing spacing_ = Spacing::Alone;
};

// From the first of `trees` to the last; the call site when there are none.
SpanRange range_of(std::span<const TokenTree> trees);

}  // namespace marbu

/*
 * Turns text into a token stream in which each token has the given span, or throws an `Error` if
 * some of the text cannot be read. `Lexer` keeps the unread text in `text_`, and its methods take
 * what they read from the front. `lex_all` alternates `skip_trivia` and `lex_token`, which
 * recurses through `lex_group` for brackets and leaves the rest to `lex_leaf`.
 */
#include "syntax/lexer.h"

#include <optional>
#include <string>
#include <utility>

#include "syntax/error.h"
#include "syntax/literal.h"
#include "syntax/nesting.h"
#include "tokens/text.h"

namespace marbu::syntax {
namespace {

constexpr std::string_view kPunctuation = "!#$%&*+,-./:;<=>?@^|~";
constexpr std::string_view kNeverRaw[] = {"_", "crate", "self", "Self", "super"};

class Lexer {
 public:
  Lexer(std::string_view text, Span span, const Unicode& unicode)
      : text_(text), span_(span), unicode_(unicode) {}

  TokenStream lex_all() {
    TokenStream tokens;
    for (skip_trivia(); !text_.empty(); skip_trivia()) lex_token(tokens, 0);
    return tokens;
  }

 private:
  void require(bool condition) const {
    if (!condition) throw Error(span_, "cannot read this text as tokens");
  }

  bool at_any_of(std::string_view characters) const {
    return !text_.empty() && characters.find(text_[0]) != std::string_view::npos;
  }

  bool at_comment() const { return text_.starts_with("//") || text_.starts_with("/*"); }

  // `//!`, `/*!`, `///` or `/**`, but not `////`, `/***` or `/**/`
  bool at_doc_comment() const {
    const auto at = [this](std::string_view prefix) { return text_.starts_with(prefix); };
    return at("//!") || at("/*!") || (at("///") && !at("////")) ||
           (at("/**") && !at("/***") && !at("/**/"));
  }

  void skip_trivia() {
    while (true) {
      // Must come before the test for `//`, which `///` also begins with: a doc comment is
      // refused, not skipped.
      require(!at_doc_comment());
      if (take_prefix(text_, "//")) {
        take_while(text_, [](char byte) { return byte != '\n'; });
      } else if (take_prefix(text_, "/*")) {
        finish_block_comment();
      } else if (!take_white_space(text_)) {
        return;
      }
    }
  }

  void finish_block_comment() {
    for (size_t open = 1; open > 0;) {
      require(!text_.empty());
      if (take_prefix(text_, "/*")) {
        ++open;
      } else if (take_prefix(text_, "*/")) {
        --open;
      } else {
        text_.remove_prefix(1);
      }
    }
  }

  void lex_token(TokenStream& out, int depth) {
    // Fails for a group that is never closed, since `lex_group` goes on until it finds its closing
    // character.
    require(!text_.empty());
    if (const auto delimiter = delimiter_opened_by(text_[0])) {
      out += lex_group(*delimiter, depth + 1);
    } else {
      lex_leaf(out);
    }
  }

  TokenTree lex_group(Delimiter delimiter, int depth) {
    // Checked before the contents are read, so that the depth limit stops the recursion.
    check_depth(depth, span_);
    text_.remove_prefix(1);
    const char close = closing_character(delimiter);
    TokenStream content;
    for (skip_trivia(); !take_prefix(text_, {&close, 1}); skip_trivia()) lex_token(content, depth);
    return TokenTree::group(delimiter, std::move(content), GroupSpans::all(span_));
  }

  void lex_leaf(TokenStream& out) {
    // Literals are tried first, so that `'a'` is a character, and only what is left, such as `'a`,
    // becomes a lifetime, made of a joint `'` and an identifier.
    if (std::optional<TokenTree> literal = lex_literal()) {
      out += *std::move(literal);
    } else if (at_any_of(kPunctuation)) {
      out += lex_punct();
    } else {
      if (take_prefix(text_, "'")) out += TokenTree::punct('\'', Spacing::Joint, span_);
      out += lex_ident();
    }
  }

  std::optional<TokenTree> lex_literal() {
    const std::string_view start = text_;
    const std::optional<Literal> literal = Literal::take(text_, span_);
    if (!literal) return std::nullopt;
    require(literal->kind != Literal::Kind::CString);
    require(literal->suffix.empty() ||
            (literal->suffix != "_" && unicode_.is_identifier(literal->suffix)));

    // What `take` removed from the front is the literal: for `12u8 + x`, 8 - 4 bytes give `12u8`.
    const std::string_view source = start.substr(0, start.size() - text_.size());
    for (std::string_view rest = source; !rest.empty();) {
      require(!is_direction_control(take_character(rest)));
    }
    return TokenTree::literal(source, span_);
  }

  TokenTree lex_punct() {
    const char character = text_[0];
    text_.remove_prefix(1);
    // `+=` makes the `+` joint, but in `+//` the `/` begins a comment, so the `+` stands alone.
    const bool joint = at_any_of(kPunctuation) && !at_comment();
    return TokenTree::punct(character, joint ? Spacing::Joint : Spacing::Alone, span_);
  }

  TokenTree lex_ident() {
    const bool raw = take_prefix(text_, "r#");
    const std::string_view name = take_word(text_);
    // A stray or mismatched closing bracket ends up here and fails, as no identifier begins with
    // it.
    require(!name.empty() && unicode_.is_identifier(name));
    // Otherwise it is the prefix of a malformed literal, or of one that the language has reserved.
    require(!at_any_of("#\"'"));
    for (const std::string_view keyword : kNeverRaw) require(!raw || name != keyword);
    return TokenTree::ident(concat({raw ? "r#" : "", name}), span_);
  }

  std::string_view text_;
  Span span_;
  // Held by reference, so it must outlive the lexer.
  const Unicode& unicode_;
};

}  // namespace

TokenStream lex(std::string_view text, Span span, const Unicode& unicode) {
  return Lexer(text, span, unicode).lex_all();
}

}  // namespace marbu::syntax

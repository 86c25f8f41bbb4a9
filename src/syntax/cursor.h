#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "syntax/terminal.h"
#include "syntax/token_list.h"
#include "tokens/span.h"
#include "tokens/stream.h"

namespace marbu::syntax {

// A position in one list of tokens: the stream being parsed, or a group within it. A cursor only
// moves forward and productions choose by looking ahead, so parsing takes linear time.
//
// The grammar says what it expects; the cursor decides, once for all of it, how that is reported:
//
//   - Position. A message stands at the next token, or at a group's opening delimiter. At the end
//     of the list it gets "unexpected end of input, " in front and stands at the list's scope: the
//     closing delimiter, or the call site.
//   - Punctuation. A message for missing punctuation stands in the same place, without the prefix.
//   - Choice. When no alternative fits, the message lists those that were tried. See `Choice`.
//   - Leftover. The first token that a production leaves unread in its group is noted, and reported
//     only if the parse has no other error.
//
// A cursor looks through invisible groups, unless a production asks for one as a fragment.
class Cursor {
 public:
  // A position to come back to for the tokens that were read since.
  struct Mark {
    size_t token;
    size_t fragment;
  };

  // While it lives, the cursor is one step deeper. Every production that can reach itself without
  // entering a group holds one.
  class Nesting {
   public:
    explicit Nesting(Cursor& cursor);
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;
    ~Nesting() { --cursor_.depth_; }

   private:
    Cursor& cursor_;
  };

  // Starts a parse of `trees`, which it borrows. See `parse_whole`.
  explicit Cursor(std::span<const TokenTree> trees);
  Cursor(const Cursor&) = delete;
  Cursor& operator=(const Cursor&) = delete;
  ~Cursor();

  // Looking, at the next token or at one that is `ahead` tokens after it.
  bool at_end(size_t ahead = 0) const { return next_.token + ahead >= end_; }
  // Null at the end.
  const TokenTree* peek(size_t ahead = 0) const;
  // How many tokens `terminal` takes; 0 when it is not there.
  size_t size_of(Terminal terminal, size_t ahead = 0) const;
  bool at(Terminal terminal, size_t ahead = 0) const { return size_of(terminal, ahead) > 0; }
  bool at_any(std::initializer_list<Terminal> terminals, size_t ahead = 0) const;
  // At parentheses, brackets or braces.
  bool at_group(size_t ahead = 0) const;
  // How many tokens the invisible group that opens here holds; 0 when none does.
  size_t fragment_size() const;

  // Moving. `count` tokens are there to be skipped.
  void skip(size_t count = 1);
  bool eat(Terminal terminal);
  // Like `eat`, but gives the first token that it took, or null.
  const TokenTree* take(Terminal terminal);
  // Like `take`, but fails when `terminal` is not there.
  const TokenTree& expect(Terminal terminal);

  // Moves past the next group, which must have `delimiter`, and gives a cursor for its content.
  Cursor enter(Delimiter delimiter);
  // The same for the invisible group that opens here.
  Cursor enter_fragment();

  Mark mark() const { return next_; }
  size_t count_since(Mark mark) const { return next_.token - mark.token; }
  // An invisible group that was read whole is one of these trees.
  TokenStream tokens_since(Mark mark) const;
  SpanRange range_since(Mark mark) const;

  // Throws `message` as an error at the current position.
  [[noreturn]] void fail(std::string_view message) const;
  // Throws the error for a missing `terminal`.
  [[noreturn]] void fail_expecting(Terminal terminal) const;
  // Ends a parse: fails when any token, here or in a group, was left unread.
  void finish();

 private:
  friend class Choice;

  struct Leftover {
    const TokenTree* token = nullptr;
    Delimiter within = Delimiter::None;
  };

  Cursor(Cursor& parent, const TokenTree& group, int depth);
  Cursor(Cursor& parent, const TokenList::Fragment& fragment, Mark begin);

  // The next tree of the list as it was written, which may be an invisible group.
  const TokenTree& next_tree() const;
  Span error_span() const;
  void note_leftover();

  // A fragment's cursor reads a part of its parent's list.
  TokenList own_list_;
  const TokenList& list_;
  Mark next_ = {0, 0};
  size_t end_;

  Delimiter delimiter_ = Delimiter::None;
  Span scope_ = Span::call_site();
  int depth_ = 0;

  // All the cursors of a parse share that of the first.
  Leftover own_leftover_;
  Leftover& leftover_;
};

// A choice among alternatives by the next token, which remembers those that it found absent.
//
//     Choice next(input);
//     if (next.at("if")) return parse_if(input);
//     if (next.at(Delimiter::Brace)) return parse_block(input);
//     next.fail();  // expected `if` or curly braces
class Choice {
 public:
  explicit Choice(const Cursor& input) : input_(input) {}

  bool at(Terminal terminal);
  // The end of the list, which a message names by the closing delimiter, if there is one.
  bool at_end();

  [[noreturn]] void fail() const;

 private:
  const Cursor& input_;
  std::vector<Terminal> absent_;
};

// What `parse` makes of `trees`, all of which it must read.
template <typename Parse>
auto parse_whole(std::span<const TokenTree> trees, Parse parse) {
  Cursor input(trees);
  auto result = parse(input);
  input.finish();
  return result;
}

}  // namespace marbu::syntax

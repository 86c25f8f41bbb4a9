/*
 * Walks a flat list in which invisible groups are already opened and recorded beside the tokens as
 * fragments. A position is therefore a pair, a token index and the index of the next fragment, and
 * both move together. `enter` gives a child with a list of its own, `enter_fragment` a child that
 * reads a window of the same list, and in both cases the parent has moved past the group before
 * the child reads. Children report unread tokens to the first cursor's record when they are
 * destroyed, so they must be gone before `finish` looks at it.
 */
#include "syntax/cursor.h"

#include <string>

#include "syntax/error.h"
#include "syntax/nesting.h"
#include "tokens/text.h"

namespace marbu::syntax {
namespace {

// Of a visible delimiter.
Terminal closing_terminal(Delimiter delimiter) {
  // Indexed by the enumerator's value, so the order has to match that of `Delimiter`. Both callers
  // rule out `None` first.
  constexpr const char* kSpellings[] = {")", "}", "]"};
  return kSpellings[static_cast<size_t>(delimiter)];
}

}  // namespace

Cursor::Nesting::Nesting(Cursor& cursor) : cursor_(cursor) {
  // The check comes before the increment, because a constructor that throws gets no destructor
  // call to undo it.
  check_depth(cursor.depth_ + 1, cursor.error_span());
  ++cursor.depth_;
}

Cursor::Cursor(std::span<const TokenTree> trees)
    : own_list_(TokenList::of(trees, 0)),
      list_(own_list_),
      end_(list_.tokens.size()),
      leftover_(own_leftover_) {}

Cursor::Cursor(Cursor& parent, const TokenTree& group, int depth)
    : own_list_(TokenList::of(group.content().trees(), depth)),
      list_(own_list_),
      end_(list_.tokens.size()),
      delimiter_(group.delimiter()),
      scope_(group.spans().close),
      depth_(depth),
      leftover_(parent.leftover_) {}

// Reads the parent's list in place, so the cursor that owns the list must outlive this one.
// `delimiter_` stays `None`, as an invisible group has no closing delimiter for a message to name.
Cursor::Cursor(Cursor& parent, const TokenList::Fragment& fragment, Mark begin)
    : list_(parent.list_),
      next_(begin),
      end_(fragment.end),
      scope_(fragment.group->spans().close),
      depth_(parent.depth_),
      leftover_(parent.leftover_) {}

Cursor::~Cursor() { note_leftover(); }

const TokenTree* Cursor::peek(size_t ahead) const {
  return at_end(ahead) ? nullptr : list_.tokens[next_.token + ahead].tree;
}

size_t Cursor::size_of(Terminal terminal, size_t ahead) const {
  if (at_end(ahead)) return 0;
  // Cut off at `end_`, not at the end of the list, so that a terminal of several tokens cannot
  // match across the end of a fragment.
  return terminal.match(std::span(list_.tokens).first(end_).subspan(next_.token + ahead));
}

bool Cursor::at_any(std::initializer_list<Terminal> terminals, size_t ahead) const {
  for (const Terminal& terminal : terminals) {
    if (at(terminal, ahead)) return true;
  }
  return false;
}

bool Cursor::at_group(size_t ahead) const {
  return !at_end(ahead) && peek(ahead)->kind() == TokenTree::Kind::Group;
}

size_t Cursor::fragment_size() const {
  if (at_end() || next_.fragment == list_.fragments.size()) return 0;
  const TokenList::Fragment& fragment = list_.fragments[next_.fragment];
  return fragment.begin == next_.token ? fragment.end - fragment.begin : 0;
}

void Cursor::skip(size_t count) {
  next_.token += count;
  // Passes the fragments that begin before the new position, entered or not. After a move from 4
  // to 6, one that begins at 5 is behind, while one at 6 can still be entered.
  while (next_.fragment < list_.fragments.size() &&
         list_.fragments[next_.fragment].begin < next_.token) {
    ++next_.fragment;
  }
}

bool Cursor::eat(Terminal terminal) { return take(terminal) != nullptr; }

const TokenTree* Cursor::take(Terminal terminal) {
  const size_t size = size_of(terminal);
  if (size == 0) return nullptr;
  const TokenTree* first = peek();
  skip(size);
  return first;
}

const TokenTree& Cursor::expect(Terminal terminal) {
  if (const TokenTree* token = take(terminal)) return *token;
  fail_expecting(terminal);
}

Cursor Cursor::enter(Delimiter delimiter) {
  const TokenTree& group = expect(delimiter);
  // The group has just been taken, so it is the token before the position. Its depth in the list
  // adds to the cursor's: 2 and 1 give 4 for the content.
  const int depth = depth_ + list_.tokens[next_.token - 1].depth + 1;
  check_depth(depth, group.spans().open);
  return {*this, group, depth};
}

Cursor Cursor::enter_fragment() {
  const TokenList::Fragment& fragment = list_.fragments[next_.fragment];
  // Must be called where a fragment opens. The child starts at the fragment after this one, or it
  // would find the same group opening again and never get inside.
  const Mark begin = {.token = next_.token, .fragment = next_.fragment + 1};
  skip(fragment_size());
  return {*this, fragment, begin};
}

TokenStream Cursor::tokens_since(Mark mark) const {
  TokenStream tokens;
  size_t position = mark.token;
  const auto copy_up_to = [&](size_t end) {
    for (; position < end; ++position) tokens += *list_.tokens[position].tree;
  };
  for (size_t index = mark.fragment; index < next_.fragment; ++index) {
    const TokenList::Fragment& fragment = list_.fragments[index];
    // Skips a fragment inside a group that was already added, and one that was not read to its
    // end. With an outer fragment over tokens 1 to 3 and an inner one over token 2, reading 0 to 3
    // gives token 0 and the outer group; stopping after 2 gives tokens 0 and 1 and the inner
    // group.
    if (fragment.begin < position || fragment.end > next_.token) continue;
    copy_up_to(fragment.begin);
    tokens += *fragment.group;
    position = fragment.end;
  }
  copy_up_to(next_.token);
  return tokens;
}

SpanRange Cursor::range_since(Mark mark) const { return range_of(tokens_since(mark).trees()); }

void Cursor::fail(std::string_view message) const {
  throw Error(error_span(), concat({at_end() ? "unexpected end of input, " : "", message}));
}

void Cursor::fail_expecting(Terminal terminal) const {
  const std::string message = "expected " + terminal.display();
  if (terminal.is_punctuation()) throw Error(error_span(), message);
  const TokenTree* found = peek();
  // A keyword is an `Ident` tree too, so the message can name the word that stands where an
  // identifier should.
  if (terminal == TokenClass::Identifier && found != nullptr &&
      found->kind() == TokenTree::Kind::Ident) {
    throw Error(found->span(), concat({message, ", found keyword `", found->text(), "`"}));
  }
  fail(message);
}

void Cursor::finish() {
  // This cursor is still alive, so its destructor has not noted its own unread token yet. An
  // earlier note from a group is kept.
  note_leftover();
  if (leftover_.token == nullptr) return;
  std::string message = "unexpected token";
  if (leftover_.within != Delimiter::None) {
    message += ", expected " + closing_terminal(leftover_.within).display();
  }
  throw Error(leftover_.token->span(), message);
}

// Not for use at the end, where `peek` gives null; callers test `at_end` first.
const TokenTree& Cursor::next_tree() const {
  return fragment_size() > 0 ? *list_.fragments[next_.fragment].group : *peek();
}

Span Cursor::error_span() const { return at_end() ? scope_ : next_tree().spans().open; }

void Cursor::note_leftover() {
  if (!at_end() && leftover_.token == nullptr) leftover_ = {.token = peek(), .within = delimiter_};
}

bool Choice::at(Terminal terminal) {
  if (input_.at(terminal)) return true;
  absent_.push_back(terminal);
  return false;
}

bool Choice::at_end() {
  if (input_.at_end()) return true;
  // Lets a failed choice offer the closing delimiter as one more alternative. The outermost list
  // and fragments have none, so nothing is added there.
  if (input_.delimiter_ != Delimiter::None) absent_.push_back(closing_terminal(input_.delimiter_));
  return false;
}

void Choice::fail() const {
  if (absent_.empty()) {
    if (input_.at_end()) throw Error(input_.scope_, "unexpected end of input");
    throw Error(input_.next_tree().span(), "unexpected token");
  }
  // Two alternatives read "expected a or b", three read "expected one of: a, b, c".
  const bool many = absent_.size() > 2;
  std::string message = many ? "expected one of: " : "expected ";
  for (const Terminal& terminal : absent_) {
    if (&terminal != absent_.data()) message += many ? ", " : " or ";
    message += terminal.display();
  }
  input_.fail(message);
}

}  // namespace marbu::syntax

/*
 * Turns short source strings into token streams with spans, runs macros on them and turns the
 * results back into strings. `tokens` drops the marks, lexes the rest and has `Locator` rebuild
 * the tokens with their byte offsets packed into the spans, which `mark` unpacks to put marks
 * back. `expand` picks the macro by the attribute's name, and `Output` separates a trailing
 * compile error from the code. In this notation `$(a)` is an invisible group, both when read and
 * when printed.
 */
#include "support/source.h"

#include <map>
#include <utility>

#include "lib.h"
#include "syntax/lexer.h"
#include "syntax/literal.h"
#include "tokens/text.h"

namespace marbu::testing {
namespace {

// Knows only ASCII and the letter `é`, so its answers do not depend on any Unicode tables.
class SmallUnicode final : public Unicode {
 public:
  std::string lowercase(std::string_view text) const override {
    std::string lowercased(text);
    for (char& byte : lowercased) {
      if (byte >= 'A' && byte <= 'Z') byte = static_cast<char>(byte - 'A' + 'a');
    }
    return lowercased;
  }

  bool is_identifier(std::string_view text) const override {
    if (text.empty() || is_digit(text[0])) return false;
    // Each round takes a run of ASCII word characters or else one `é`. Whatever is left when
    // neither comes next rules the text out.
    while (!take_while(text, is_ascii_word_character).empty() || take_prefix(text, "é")) {
    }
    return text.empty();
  }
};

// A span's index is its two offsets, in 16 bits each. Only short sources are asked for them.
Span span_of(size_t begin, size_t end) {
  // The offsets 3 and 7 become 0x30007, which the two functions below take apart again.
  return Span::from_index(static_cast<uint32_t>((begin << 16) | (end & 0xFFFF)));
}
size_t begin_of(Span span) { return span.index() >> 16; }
size_t end_of(Span span) { return span.index() & 0xFFFF; }

std::string without_marks(std::string_view source) {
  std::string text;
  while (!source.empty()) {
    if (take_prefix(source, "«") || take_prefix(source, "»")) continue;
    text += source[0];
    source.remove_prefix(1);
  }
  return text;
}

// Finds each token in the source that it was lexed from.
class Locator {
 public:
  explicit Locator(std::string_view source) : source_(source) {}

  TokenStream locate(std::span<const TokenTree> trees) {
    TokenStream out;
    for (size_t index = 0; index < trees.size(); ++index) {
      // A `$` right before a parenthesis group is no token of its own: it is skipped, and the
      // group becomes invisible.
      const bool is_invisible = trees[index].is_punct('$') && index + 1 < trees.size() &&
                                trees[index + 1].is_group(Delimiter::Parenthesis);
      if (is_invisible) ++index;
      const TokenTree& tree = trees[index];
      out += tree.kind() == TokenTree::Kind::Group ? locate_group(tree, is_invisible)
                                                   : locate_leaf(tree);
    }
    return out;
  }

 private:
  Span find(std::string_view text) {
    // The search goes on from the end of the last token, so a repeated text is found at its own
    // place. This needs lookups in source order: opening delimiter, content, closing delimiter.
    const size_t begin = source_.find(text, offset_);
    offset_ = begin + text.size();
    return span_of(begin, offset_);
  }

  TokenTree locate_leaf(const TokenTree& tree) {
    const Span span = find(tree.text());
    if (tree.kind() == TokenTree::Kind::Ident) return TokenTree::ident(tree.text(), span);
    if (tree.kind() == TokenTree::Kind::Literal) return TokenTree::literal(tree.text(), span);
    return TokenTree::punct(tree.text()[0], tree.spacing(), span);
  }

  TokenTree locate_group(const TokenTree& tree, bool is_invisible) {
    const auto index = static_cast<size_t>(tree.delimiter());
    // For an invisible group the opening span covers only the `$`; the next search passes over the
    // parenthesis after it.
    const Span open = find(is_invisible ? "$" : std::string(1, "({["[index]));
    TokenStream content = locate(tree.content().trees());
    const Span close = find(std::string(1, closing_character(tree.delimiter())));
    return TokenTree::group(is_invisible ? Delimiter::None : tree.delimiter(), std::move(content),
                            {span_of(begin_of(open), end_of(close)), open, close});
  }

  // Only a view, so the text has to outlive the locator; `tokens` keeps it in a local variable.
  std::string_view source_;
  size_t offset_ = 0;
};

}  // namespace

const Unicode& unicode() {
  static const SmallUnicode instance;
  return instance;
}

TokenStream tokens(std::string_view source) {
  const std::string text = without_marks(source);
  return Locator(text).locate(syntax::lex(text, Span::call_site(), unicode()).trees());
}

std::string print(std::span<const TokenTree> trees) {
  // In the order of `Delimiter`, with `None` last.
  constexpr std::string_view kOpenings[] = {"(", "{", "[", "$("};
  constexpr std::string_view kClosings[] = {")", "}", "]", ")"};
  std::string text;
  for (const TokenTree& tree : trees) {
    const auto index = static_cast<size_t>(tree.delimiter());
    text += tree.kind() == TokenTree::Kind::Group
                ? concat({kOpenings[index], print(tree.content()), kClosings[index]})
                : std::string(tree.text());
    // Only punctuation can be joint, so `::` stays together while other neighbours get a space
    // between them.
    if (tree.spacing() == Spacing::Alone && &tree != &trees.back()) text += ' ';
  }
  return text;
}

std::string mark(std::string_view source, SpanRange range) {
  std::string text = without_marks(source);
  // The end goes in first, since inserting the start mark would shift the end's offset. A bound at
  // the call site has no place in the source and gets no mark.
  if (range.end != Span::call_site()) text.insert(end_of(range.end), "»");
  if (range.start != Span::call_site()) text.insert(begin_of(range.start), "«");
  return text;
}

Output::Output(const TokenStream& output) {
  // The trees of `::core::compile_error!{"..."}`: four colons, two names, the `!` and the group.
  constexpr size_t kErrorSize = 8;
  std::span<const TokenTree> trees = output.trees();
  if (trees.size() >= kErrorSize &&
      print(trees.last(kErrorSize)).starts_with(":: core :: compile_error ! {\"")) {
    const TokenTree& message = trees.back().content().trees().front();
    error = {syntax::Literal::of(message).value, range_of(trees.last(kErrorSize))};
    trees = trees.first(trees.size() - kErrorSize);
  }
  for (const TokenTree& tree : trees) code += tree;
}

Output expand(std::string_view source) {
  const std::map<std::string_view, lib::AttributeMacro> macros = {
      {"main", lib::main},       {"main_rt", lib::main_rt},     {"test", lib::test},
      {"test_rt", lib::test_rt}, {"main_fail", lib::main_fail}, {"test_fail", lib::test_fail},
  };
  const TokenStream all = tokens(source);
  // The trees of an invocation are `#`, the bracket group and then the item. The bracket group
  // holds the macro's name and, optionally, a group of arguments.
  const auto attribute = all.trees()[1].content().trees();
  const TokenStream args = attribute.size() > 1 ? attribute[1].content() : TokenStream();
  TokenStream item;
  for (const TokenTree& tree : all.trees().subspan(2)) item += tree;
  // `at` throws for a name that is not in the table, so a misspelled attribute cannot pass
  // unnoticed.
  return Output(macros.at(attribute[0].text())(args, item, unicode()));
}

std::string repeat(std::string_view text, size_t count) {
  std::string repeated;
  while (count-- > 0) repeated += text;
  return repeated;
}

}  // namespace marbu::testing

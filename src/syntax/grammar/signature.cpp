#include "syntax/grammar/signature.h"

#include <utility>

#include "syntax/error.h"
#include "syntax/grammar/attribute.h"
#include "syntax/grammar/generics.h"
#include "syntax/grammar/list.h"
#include "syntax/grammar/pattern.h"
#include "syntax/grammar/type.h"

namespace marbu::syntax {
namespace {

// `self`, `&'a mut self` or `mut self: Box<Self>`, if one is next. Gives its `self`.
const TokenTree* take_receiver(Cursor& input) {
  const bool by_reference = input.at("&");
  size_t prefix = by_reference ? 1 + input.size_of(TokenClass::Lifetime, 1) : 0;
  prefix += input.size_of("mut", prefix);
  if (!input.at("self", prefix) || input.at("::", prefix + 1)) return nullptr;

  input.skip(prefix);
  const TokenTree* keyword = input.take("self");
  if (!by_reference && input.eat(":")) parse_type(input);
  return keyword;
}

// Whether the next parameter begins with a pattern, and is not a type alone. The two can look alike
// for any length, so it takes a `:` to tell, unless that is within generic arguments.
bool at_named_parameter(const Cursor& input) {
  int open_angles = 0;
  for (size_t ahead = 0; !input.at_end(ahead); ++ahead) {
    if (input.at_any({"::", "->"}, ahead)) {
      ++ahead;
    } else if (input.at_any({"<", ">"}, ahead)) {
      open_angles += input.at("<", ahead) ? 1 : -1;
    } else if (open_angles <= 0 && input.at_any({":", ","}, ahead)) {
      return input.at(":", ahead);
    }
  }
  return false;
}

class ParameterParser {
 public:
  explicit ParameterParser(ParameterNames names) : names_(names) {}

  size_t count() const { return count_; }

  // A receiver, `x: u8`, `u8`, `...` or `rest: ...`
  void parse(Cursor& input) {
    parse_outer_attributes(input);
    if (const TokenTree* receiver = take_receiver(input)) {
      if (has_receiver_) throw Error(receiver->span(), "unexpected second method receiver");
      if (count_ > 0) throw Error(receiver->span(), "unexpected method receiver");
      has_receiver_ = true;
    } else {
      const bool is_named = eat_name(input);
      if (input.eat("...")) return;
      // No pattern begins like `Vec<`, so that is taken as a type wherever it stands.
      const bool may_lack_name = names_ == ParameterNames::Optional ||
                                 (input.at(TokenClass::Identifier) && input.at("<", 1));
      parse_type(input);
      if (!is_named && !may_lack_name) input.fail_expecting(":");
    }
    ++count_;
  }

 private:
  // `x:` or `(a, b):`
  static bool eat_name(Cursor& input) {
    if (!at_named_parameter(input)) return false;
    parse_single_pattern(input);
    input.expect(":");
    return true;
  }

  ParameterNames names_;
  size_t count_ = 0;
  bool has_receiver_ = false;
};

// `(&self, x: u8, ...)`. Gives the number of parameters.
size_t parse_parameters(Cursor& input, ParameterNames names) {
  ParameterParser parameters(names);
  parse_delimited_list(input, Delimiter::Parenthesis,
                       [&parameters](Cursor& content) { parameters.parse(content); });
  return parameters.count();
}

// `-> T`, if it is next
std::optional<TokenStream> parse_return_type(Cursor& input) {
  if (!input.eat("->")) return std::nullopt;
  const Cursor::Mark start = input.mark();
  parse_type(input);
  return input.tokens_since(start);
}

std::optional<TokenTree> copy_of(const TokenTree* token) {
  if (token == nullptr) return std::nullopt;
  return *token;
}

}  // namespace

void Signature::to_tokens(TokenStream& out) const {
  if (const_keyword) out += *const_keyword;
  if (async_keyword) out += *async_keyword;
  out += after_async;
}

bool at_signature(const Cursor& input) {
  size_t ahead = 0;
  for (const Terminal qualifier : {"const", "async", "unsafe"}) {
    ahead += input.size_of(qualifier, ahead);
  }
  if (input.at("extern", ahead)) ahead += 1 + input.size_of(TokenClass::StringLiteral, ahead + 1);
  return input.at("fn", ahead);
}

Signature parse_signature(Cursor& input, ParameterNames names) {
  const TokenTree* const_keyword = input.take("const");
  const TokenTree* async_keyword = input.take("async");
  const Cursor::Mark after_async = input.mark();
  input.eat("unsafe");
  eat_abi(input);
  const Span fn_span = input.expect("fn").span();
  const TokenTree& name = input.expect(TokenClass::Identifier);
  parse_generic_parameters(input);
  const size_t parameter_count = parse_parameters(input, names);
  std::optional<TokenStream> return_type = parse_return_type(input);
  parse_where_clause(input);
  return {
      .const_keyword = copy_of(const_keyword),
      .async_keyword = copy_of(async_keyword),
      .after_async = input.tokens_since(after_async),
      .fn_span = fn_span,
      .name = name,
      .parameter_count = parameter_count,
      .return_type = std::move(return_type),
  };
}

bool eat_abi(Cursor& input) {
  if (!input.eat("extern")) return false;
  input.eat(TokenClass::StringLiteral);
  return true;
}

}  // namespace marbu::syntax

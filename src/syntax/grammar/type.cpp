#include "syntax/grammar/type.h"

#include "syntax/grammar/attribute.h"
#include "syntax/grammar/expr.h"
#include "syntax/grammar/generics.h"
#include "syntax/grammar/list.h"
#include "syntax/grammar/signature.h"

namespace marbu::syntax {
namespace {

// The `+ Send` of a trait object without `dyn`, which editions before 2021 allow
void parse_further_bounds(Cursor& input, Plus plus) {
  if (plus == Plus::Allowed && input.eat("+")) parse_bounds(input);
}

// `Read + Send`, with at least one bound
void parse_type_bounds(Cursor& input, Plus plus, Captures captures) {
  parse_bound(input, captures);
  if (plus == Plus::Allowed && input.eat("+")) parse_bounds(input, captures);
}

// `u8`, `count: u8` or `...`
void parse_fn_pointer_parameter(Cursor& input) {
  parse_outer_attributes(input);
  if (input.at_any({TokenClass::Identifier, "_"}) && input.at(":", 1)) input.skip(2);
  if (!input.eat("...")) parse_type(input);
}

// `unsafe extern "C" fn(u8, ...) -> T`
void parse_fn_pointer_type(Cursor& input) {
  input.eat("unsafe");
  eat_abi(input);
  input.expect("fn");
  parse_delimited_list(input, Delimiter::Parenthesis, parse_fn_pointer_parameter);
  if (input.eat("->")) parse_type_without_plus(input);
}

// `for<'a> fn(&'a T)` or `for<'a> Trait<'a>`
void parse_higher_ranked_type(Cursor& input, Plus plus) {
  eat_binder(input);
  if (input.at_any({"fn", "unsafe", "extern"})) return parse_fn_pointer_type(input);
  parse_type_bounds(input, plus, Captures::Forbidden);
}

// `()`, `(T)`, `(T, U)` or `(Trait) + Send`
void parse_tuple_or_grouped_type(Cursor& input, Plus plus) {
  parse_delimited_list(input, Delimiter::Parenthesis, parse_type);
  parse_further_bounds(input, plus);
}

// `[T]` or `[T; N]`
void parse_slice_or_array_type(Cursor& input) {
  Cursor content = input.enter(Delimiter::Bracket);
  parse_type(content);
  if (content.eat(";")) parse_expr(content);
}

// `*const T` or `*mut T`
void parse_pointer_type(Cursor& input) {
  input.expect("*");
  if (Choice next(input); !next.at("const") && !next.at("mut")) next.fail();
  input.skip();
  parse_type_without_plus(input);
}

// `&'a mut T`
void parse_reference_type(Cursor& input) {
  input.expect("&");
  input.eat(TokenClass::Lifetime);
  input.eat("mut");
  parse_type_without_plus(input);
}

// `dyn Read + Send` or `impl Read + use<'a>`
void parse_dyn_or_impl_type(Cursor& input, Plus plus) {
  const Captures captures = input.at("impl") ? Captures::Allowed : Captures::Forbidden;
  input.skip();
  parse_type_bounds(input, plus, captures);
}

// `$t`, which is one type whatever stands around it
void parse_type_fragment(Cursor& input) {
  Cursor content = input.enter_fragment();
  parse_type(content);
}

void parse_type_in(Cursor& input, Plus plus, PathStyle style) {
  const Cursor::Nesting nesting(input);
  if (const size_t size = input.fragment_size();
      size > 0 && !input.at_any({"::", "!", "+"}, size)) {
    return parse_type_fragment(input);
  }

  Choice next(input);
  if (next.at("for")) return parse_higher_ranked_type(input, plus);
  if (next.at(Delimiter::Parenthesis)) return parse_tuple_or_grouped_type(input, plus);
  if (next.at("fn") || next.at("unsafe") || next.at("extern")) return parse_fn_pointer_type(input);
  if (next.at(TokenClass::Identifier) || next.at("::") || next.at("<") || at_segment(input)) {
    return finish_path_type(input, parse_path(input, style), plus);
  }
  if (next.at("dyn")) return parse_dyn_or_impl_type(input, plus);
  if (next.at(Delimiter::Bracket)) return parse_slice_or_array_type(input);
  if (next.at("*")) return parse_pointer_type(input);
  if (next.at("&")) return parse_reference_type(input);
  if (next.at("!")) return input.skip();
  if (next.at("impl")) return parse_dyn_or_impl_type(input, plus);
  if (next.at("_")) return input.skip();
  if (next.at(TokenClass::Lifetime)) return parse_type_bounds(input, plus, Captures::Forbidden);
  next.fail();
}

}  // namespace

void parse_type(Cursor& input) { parse_type_in(input, Plus::Allowed, PathStyle::Type); }

void parse_type_without_plus(Cursor& input) {
  parse_type_in(input, Plus::Forbidden, PathStyle::Type);
}

// Nothing can be cast to `Fn(T)`, so parentheses after the path are a call, and reported as one.
void parse_cast_type(Cursor& input) {
  parse_type_in(input, Plus::Forbidden, PathStyle::AngleBrackets);
}

void finish_path_type(Cursor& input, PathShape path, Plus plus) {
  if (!eat_macro_arguments(input, path)) parse_further_bounds(input, plus);
}

}  // namespace marbu::syntax

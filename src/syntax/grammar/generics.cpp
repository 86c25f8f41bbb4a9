/*
 * Reads generic parameters, generic arguments, `where` clauses and bounds by moving the cursor
 * past them; malformed input ends in an error. The pieces are mutually recursive: a bound holds a
 * path, a path may hold arguments, and an argument may again hold a type or bounds. Parameters and
 * binders share one element parser.
 */
#include "syntax/grammar/generics.h"

#include "syntax/error.h"
#include "syntax/grammar/attribute.h"
#include "syntax/grammar/list.h"
#include "syntax/grammar/path.h"
#include "syntax/grammar/statement.h"
#include "syntax/grammar/type.h"

namespace marbu::syntax {
namespace {

// `'a + 'b`
void parse_lifetime_bounds(Cursor& input) {
  // Stops after a lifetime without a `+`, or after a `+` without a lifetime, so an empty list and
  // a trailing `+` both pass.
  while (input.eat(TokenClass::Lifetime) && input.eat("+")) {
  }
}

// `T`, `3`, `-3` or `{ N + 1 }`
void parse_type_or_const_argument(Cursor& input) {
  // Which of the two a fragment such as `A + B` is cannot be seen, but the compiler has checked it.
  if (const size_t size = input.fragment_size(); size > 0 && input.at_any({",", ">"}, size)) {
    return input.skip(size);
  }
  if (input.at(Delimiter::Brace)) return parse_block(input);
  if (!input.eat(TokenClass::Literal)) parse_type(input);
}

// `'a`, `T`, `3`, `Item = T`, `Item<'a> = T` or `Item: Bound`
void parse_generic_argument(Cursor& input) {
  // A lifetime takes up two tokens, the quote and the name, so the token after it is at 2. With a
  // `+` there, as in `'a + Trait`, it begins a type instead.
  if (input.at(TokenClass::Lifetime) && !input.at("+", 2)) return input.skip(2);
  if (!input.at(TokenClass::Identifier) || input.fragment_size() > 0) {
    return parse_type_or_const_argument(input);
  }
  // `Item = T`, `Item: Bound` and the plain type `Item` start alike, so the path is read first and
  // the next token decides. Only a single segment can be the name of an associated item.
  const PathShape path = parse_path(input, PathStyle::Type);
  if (path.is_single_segment && input.eat("=")) return parse_type_or_const_argument(input);
  if (path.is_single_segment && input.eat(":")) return parse_bounds(input);
  finish_path_type(input, path, Plus::Allowed);
}

// `'a: 'b`, `T: Bound = Default` or `const N: usize = 3`
void parse_generic_parameter(Cursor& input) {
  parse_outer_attributes(input);
  Choice next(input);
  if (next.at(TokenClass::Lifetime)) {
    input.skip(2);
    if (input.eat(":")) parse_lifetime_bounds(input);
  } else if (next.at(TokenClass::Identifier)) {
    input.skip();
    if (input.eat(":")) parse_bounds(input);
    if (input.eat("=")) parse_type(input);
  } else if (next.at("const")) {
    input.skip();
    input.expect(TokenClass::Identifier);
    input.expect(":");
    parse_type(input);
    if (input.eat("=")) parse_type_or_const_argument(input);
  } else {
    next.fail();
  }
}

// `'a: 'b` or `for<'a> &'a T: Bound`
void parse_where_predicate(Cursor& input) {
  // The quote, the name and the colon make three tokens. A lifetime without the colon falls
  // through and is read as the start of a type.
  if (input.at(TokenClass::Lifetime) && input.at(":", 2)) {
    input.skip(3);
    return parse_lifetime_bounds(input);
  }
  eat_binder(input);
  parse_type(input);
  input.expect(":");
  parse_bounds(input);
}

// `'a`, `T` or `Self`
void parse_captured_parameter(Cursor& input) {
  Choice next(input);
  if (next.at(TokenClass::Lifetime)) return input.skip(2);
  if (next.at(TokenClass::Identifier) || next.at("Self")) return input.skip();
  next.fail();
}

// `use<'a, T>`
void parse_captures(Cursor& input, Captures captures) {
  const Cursor::Mark start = input.mark();
  input.expect("use");
  // The list is read before it is refused, so that the error covers all of `use<...>`.
  parse_list_between(input, "<", ">", parse_captured_parameter);
  if (captures == Captures::Forbidden) {
    throw Error(input.range_since(start),
                "`use<...>` precise capturing syntax is not allowed here");
  }
}

// `Trait`, `?Sized` or `for<'a> Fn(&'a T)`
void parse_trait_bound(Cursor& input) {
  eat_binder(input);
  if (input.at("~") && input.at("const", 1)) {
    throw Error({input.peek()->span(), input.peek(1)->span()}, "`~const` is not allowed here");
  }
  // A binder may stand on either side of the `?`.
  if (input.eat("?")) eat_binder(input);
  parse_unqualified_path(input, PathStyle::Type);
}

// `~` and `use` count as bounds even where they are refused, so they reach their own error
// messages instead of ending the list unnoticed.
bool at_bound(const Cursor& input) {
  return at_segment(input) ||
         input.at_any({TokenClass::Lifetime, Delimiter::Parenthesis, "::", "?", "~", "for", "use"});
}

}  // namespace

void parse_generic_parameters(Cursor& input) {
  if (input.at("<")) parse_list_between(input, "<", ">", parse_generic_parameter);
}

void parse_generic_arguments(Cursor& input) {
  // Lasts until the call returns. Calls nest, as in `A<B<C>>`, where two are active at `C`.
  const Cursor::Nesting nesting(input);
  parse_list_between(input, "<", ">", parse_generic_argument);
}

void parse_where_clause(Cursor& input) {
  if (!input.eat("where")) return;
  // The clause may be empty or end in a comma, so what follows it, a body, `;` or `=`, is checked
  // before each predicate.
  while (!input.at_end() && !input.at_any({Delimiter::Brace, ";", "="})) {
    parse_where_predicate(input);
    if (!input.eat(",")) return;
  }
}

bool eat_binder(Cursor& input) {
  if (!input.eat("for")) return false;
  parse_list_between(input, "<", ">", parse_generic_parameter);
  return true;
}

void parse_bound(Cursor& input, Captures captures) {
  const Cursor::Nesting nesting(input);
  if (input.eat(TokenClass::Lifetime)) return;
  if (input.at("use")) return parse_captures(input, captures);
  if (!input.at(Delimiter::Parenthesis)) return parse_trait_bound(input);
  Cursor content = input.enter(Delimiter::Parenthesis);
  // `captures` is handed on, so parentheses around `use<…>` don't change whether it is allowed.
  parse_bound(content, captures);
}

void parse_bounds(Cursor& input, Captures captures) {
  // Checking before each bound permits an empty list, and also a `+` with nothing after it.
  while (at_bound(input)) {
    parse_bound(input, captures);
    if (!input.eat("+")) return;
  }
}

}  // namespace marbu::syntax

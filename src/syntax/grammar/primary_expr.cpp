#include "syntax/grammar/primary_expr.h"

#include "syntax/error.h"
#include "syntax/grammar/attribute.h"
#include "syntax/grammar/generics.h"
#include "syntax/grammar/list.h"
#include "syntax/grammar/member.h"
#include "syntax/grammar/path.h"
#include "syntax/grammar/pattern.h"
#include "syntax/grammar/statement.h"
#include "syntax/grammar/type.h"

namespace marbu::syntax {
namespace {

// Values

// `()`, `(a)` or `(a, b)`
void parse_tuple_or_grouped_expr(Cursor& input, Structs) {
  parse_delimited_list(input, Delimiter::Parenthesis, parse_expr);
}

// `[a, b]` or `[a; n]`
void parse_array(Cursor& input, Structs) {
  Cursor content = input.enter(Delimiter::Bracket);
  if (content.at_end()) return;
  parse_expr(content);
  if (content.at_end()) return;
  if (Choice next(content); !next.at(",") && !next.at(";")) next.fail();
  if (content.eat(",")) return parse_list(content, parse_expr);
  content.expect(";");
  parse_expr(content);
}

// `a: 1`, `0: 1` or `a`
void parse_field_value(Cursor& input) {
  parse_outer_attributes(input);
  const bool is_named = input.at(TokenClass::Identifier);
  parse_member(input);
  if (is_named && !input.at(":")) return;
  input.expect(":");
  parse_expr(input);
}

// `{ a: 1, b, ..base }`; as the target of an assignment, without the `base`
void parse_struct_fields(Cursor& input) {
  Cursor content = input.enter(Delimiter::Brace);
  while (!content.at_end() && !content.eat("..")) {
    parse_field_value(content);
    if (!content.at_end()) content.expect(",");
  }
  if (!content.at_end()) parse_expr(content);
}

// `a::b`, `m!(…)` or `S { … }`
void parse_path_expr(Cursor& input, Structs structs) {
  // `$p:path` is written as in a type.
  const PathStyle style =
      input.fragment_size() > 0 ? PathStyle::AngleBrackets : PathStyle::Expression;
  if (eat_macro_arguments(input, parse_path(input, style))) return;
  if (structs == Structs::Allowed && input.at(Delimiter::Brace)) parse_struct_fields(input);
}

// `x` or `x: u8`
void parse_closure_parameter(Cursor& input) {
  parse_outer_attributes(input);
  parse_single_pattern(input);
  if (input.eat(":")) parse_type(input);
}

// `for<'a> async move |x| x` or `|x| -> T { x }`
void parse_closure(Cursor& input, Structs structs) {
  eat_binder(input);
  input.eat("async");
  input.eat("move");
  parse_list_between(input, "|", "|", parse_closure_parameter);
  if (input.eat("->")) {
    parse_type(input);
    parse_block(input);
  } else {
    parse_expr_with(input, structs);
  }
}

// `async move { … }`, or an async closure
void parse_async(Cursor& input, Structs structs) {
  const size_t keywords = input.at("move", 1) ? 2 : 1;
  if (!input.at(Delimiter::Brace, keywords)) return parse_closure(input, structs);
  input.skip(keywords);
  parse_block(input);
}

// Control flow

// `{ … }`
void parse_block_expr(Cursor& input, Structs) { parse_block(input); }

// `loop { … }`, `unsafe { … }` or `const { … }`
void parse_keyword_block(Cursor& input, Structs) {
  input.skip();
  parse_block(input);
}

// The `a { … }` of `if`, `while` and `for`
void parse_head_and_block(Cursor& input) {
  parse_expr_with(input, Structs::Forbidden);
  parse_block(input);
}

// `if a { … } else if b { … } else { … }`
void parse_if(Cursor& input, Structs) {
  while (input.eat("if")) {
    parse_head_and_block(input);
    if (!input.eat("else")) return;
    if (Choice next(input); !next.at("if") && !next.at(Delimiter::Brace)) next.fail();
  }
  parse_block(input);
}

// `let p = a`, in a condition
void parse_let_expr(Cursor& input, Structs structs) {
  input.expect("let");
  parse_pattern(input);
  input.expect("=");
  parse_let_scrutinee(input, structs);
}

// `while a { … }`
void parse_while(Cursor& input, Structs) {
  input.expect("while");
  parse_head_and_block(input);
}

// `for p in a { … }`
void parse_for(Cursor& input, Structs) {
  input.expect("for");
  parse_pattern(input);
  input.expect("in");
  parse_head_and_block(input);
}

// `p if guard => a,`
void parse_match_arm(Cursor& input) {
  parse_outer_attributes(input);
  parse_pattern(input);
  if (input.eat("if")) parse_expr(input);
  input.expect("=>");
  if (parse_statement_expr(input) == ExprShape::BlockLike || input.at_end()) {
    input.eat(",");
  } else {
    input.expect(",");
  }
}

// `match a { p => b, … }`
void parse_match(Cursor& input, Structs) {
  input.expect("match");
  parse_expr_with(input, Structs::Forbidden);
  Cursor arms = input.enter(Delimiter::Brace);
  parse_inner_attributes(arms);
  while (!arms.at_end()) parse_match_arm(arms);
}

// `'a: loop { … }` or `'a: { … }`
void parse_labeled(Cursor& input, Structs structs) {
  input.expect(TokenClass::Lifetime);
  input.expect(":");
  if (!input.at_any({"loop", "while", "for", Delimiter::Brace})) {
    input.fail("expected loop or block expression");
  }
  parse_primary_expr(input, structs);
}

// `return a`
void parse_return(Cursor& input, Structs structs) {
  input.expect("return");
  if (at_expr(input, Structs::Allowed)) parse_expr_with(input, structs);
}

// At a lifetime, which may be a fragment but does not merely begin one.
bool at_label(const Cursor& input) {
  return input.at(TokenClass::Lifetime) && input.fragment_size() <= 2;
}

// `break 'a value`
void parse_break(Cursor& input, Structs structs) {
  input.expect("break");
  if (at_label(input)) {
    if (input.at(":", 2)) {
      const Cursor::Mark start = input.mark();
      parse_expr_with(input, structs);
      throw Error(input.range_since(start), "parentheses required");
    }
    input.skip(2);
  }
  if (at_expr(input, structs)) parse_expr_with(input, structs);
}

// `continue 'a`
void parse_continue(Cursor& input, Structs) {
  input.expect("continue");
  input.eat(TokenClass::Lifetime);
}

// `1`, `"a"`, `true` or `_`
void parse_one_token(Cursor& input, Structs) { input.skip(); }

// The forms that their first token tells apart.
struct PrimaryForm {
  Terminal first;
  void (*parse)(Cursor& input, Structs structs);
  ExprShape shape = ExprShape::Other;
};

constexpr PrimaryForm kPrimaryForms[] = {
    {TokenClass::Literal, parse_one_token},
    {"_", parse_one_token},
    {Delimiter::Parenthesis, parse_tuple_or_grouped_expr},
    {Delimiter::Bracket, parse_array},
    {"|", parse_closure},
    {"move", parse_closure},
    {"async", parse_async},
    {"let", parse_let_expr},
    {"return", parse_return},
    {"break", parse_break},
    {"continue", parse_continue},
    {"..", parse_range_rest, ExprShape::PrefixRange},
    {Delimiter::Brace, parse_block_expr, ExprShape::BlockLike},
    {"loop", parse_keyword_block, ExprShape::BlockLike},
    {"unsafe", parse_keyword_block, ExprShape::BlockLike},
    {"const", parse_keyword_block, ExprShape::BlockLike},
    {"if", parse_if, ExprShape::BlockLike},
    {"while", parse_while, ExprShape::BlockLike},
    {"for", parse_for, ExprShape::BlockLike},
    {"match", parse_match, ExprShape::BlockLike},
    {TokenClass::Lifetime, parse_labeled, ExprShape::BlockLike},
};

const PrimaryForm* peek_primary_form(const Cursor& input) {
  // In an expression the `-` of `-1` is an operator.
  if (input.at("-")) return nullptr;
  for (const PrimaryForm& form : kPrimaryForms) {
    if (input.at(form.first)) return &form;
  }
  return nullptr;
}

// At `for<'a> |x|`, and not at `for <T>::C in`.
bool at_closure_binder(const Cursor& input) {
  return input.at("for") && input.at("<", 1) && input.at_any({TokenClass::Lifetime, ">", "#"}, 2);
}

// At a fragment that is a whole expression, and not a label or the path that begins one.
bool at_expr_fragment(const Cursor& input, Structs structs) {
  const size_t size = input.fragment_size();
  if (size == 0 || at_label(input)) return false;
  const bool path_goes_on = input.at_any({"::", "!"}, size) ||
                            (structs == Structs::Allowed && input.at(Delimiter::Brace, size));
  return !(path_goes_on && at_path(input));
}

// `$e`, which is one operand whatever stands around it
ExprShape parse_expr_fragment(Cursor& input) {
  Cursor content = input.enter_fragment();
  return parse_expr(content) == ExprShape::BlockLike ? ExprShape::BlockLike : ExprShape::Other;
}

}  // namespace

bool at_primary_expr(const Cursor& input) {
  return input.fragment_size() > 0 || at_path(input) || peek_primary_form(input) != nullptr;
}

ExprShape parse_primary_expr(Cursor& input, Structs structs) {
  const Cursor::Nesting nesting(input);
  if (at_expr_fragment(input, structs)) return parse_expr_fragment(input);
  if (at_path(input)) {
    parse_path_expr(input, structs);
    return ExprShape::Other;
  }
  if (at_closure_binder(input)) {
    parse_closure(input, structs);
    return ExprShape::Other;
  }
  const PrimaryForm* form = peek_primary_form(input);
  if (form == nullptr) input.fail("expected an expression");
  form->parse(input, structs);
  return form->shape;
}

}  // namespace marbu::syntax

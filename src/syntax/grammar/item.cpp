#include "syntax/grammar/item.h"

#include "syntax/grammar/attribute.h"
#include "syntax/grammar/expr.h"
#include "syntax/grammar/generics.h"
#include "syntax/grammar/list.h"
#include "syntax/grammar/path.h"
#include "syntax/grammar/signature.h"
#include "syntax/grammar/statement.h"
#include "syntax/grammar/type.h"

namespace marbu::syntax {
namespace {

void parse_item_with(Cursor& input, ParameterNames names);

// At `(crate)`, `(self)`, `(super)` or `(in a)`, and not at the type in `struct S(pub (A, B));`.
bool at_restriction(const Cursor& input) {
  if (!input.at(Delimiter::Parenthesis)) return false;
  const auto trees = input.peek()->content().trees();
  if (trees.size() != 1) return !trees.empty() && trees[0].is_ident("in");
  return trees[0].is_ident("crate") || trees[0].is_ident("self") || trees[0].is_ident("super");
}

// `{ #![a] item item }`
void parse_item_list(Cursor& input, ParameterNames names = ParameterNames::Required) {
  Cursor content = input.enter(Delimiter::Brace);
  parse_inner_attributes(content);
  while (!content.at_end()) {
    parse_outer_attributes(content);
    parse_item_with(content, names);
  }
}

// Takes the `;` that stands in place of a body. Otherwise the body is next.
bool eat_missing_body(Cursor& input) {
  if (Choice next(input); !next.at(Delimiter::Brace) && !next.at(";")) next.fail();
  return input.eat(";");
}

// `struct S<T>`, and the like
void parse_keyword_name_and_generics(Cursor& input) {
  input.skip();
  input.expect(TokenClass::Identifier);
  parse_generic_parameters(input);
}

// `fn f() { … }` or `fn f();`
void parse_function(Cursor& input, ParameterNames names) {
  parse_signature(input, names);
  if (!eat_missing_body(input)) parse_block(input);
}

// `pub T`
void parse_tuple_field(Cursor& input) {
  parse_outer_attributes(input);
  parse_visibility(input);
  parse_type(input);
}

// `pub a: T`
void parse_named_field(Cursor& input) {
  parse_outer_attributes(input);
  parse_visibility(input);
  input.expect(TokenClass::Identifier);
  input.expect(":");
  parse_type(input);
}

// `struct S;`, `struct S(T);`, `struct S { a: T }` or `union U { a: T }`
void parse_struct_or_union(Cursor& input) {
  parse_keyword_name_and_generics(input);
  if (input.at(Delimiter::Parenthesis)) {
    parse_delimited_list(input, Delimiter::Parenthesis, parse_tuple_field);
    parse_where_clause(input);
    input.expect(";");
    return;
  }
  parse_where_clause(input);
  if (!eat_missing_body(input)) parse_delimited_list(input, Delimiter::Brace, parse_named_field);
}

// `A`, `A(T)` or `A { a: T }`, and perhaps `= 1`
void parse_variant(Cursor& input) {
  parse_outer_attributes(input);
  parse_visibility(input);
  input.expect(TokenClass::Identifier);
  Choice next(input);
  if (next.at(Delimiter::Parenthesis)) {
    parse_delimited_list(input, Delimiter::Parenthesis, parse_tuple_field);
  } else if (next.at(Delimiter::Brace)) {
    parse_delimited_list(input, Delimiter::Brace, parse_named_field);
  } else if (!next.at("=") && !next.at(",") && !next.at_end()) {
    next.fail();
  }
  if (input.eat("=")) parse_expr(input);
}

// `enum E { A, B }`
void parse_enum(Cursor& input) {
  parse_keyword_name_and_generics(input);
  parse_where_clause(input);
  parse_delimited_list(input, Delimiter::Brace, parse_variant);
}

// `trait T: Bound { … }`
void parse_trait(Cursor& input) {
  parse_keyword_name_and_generics(input);
  if (input.eat(":")) parse_bounds(input);
  parse_where_clause(input);
  parse_item_list(input, ParameterNames::Optional);
}

// At the `<T>` of `impl<T> S<T>`, and not at the type in `impl <T as Trait>::S`.
bool at_impl_generics(const Cursor& input) {
  return input.at("<") &&
         (input.at_any({">", "#", "const", TokenClass::Lifetime}, 1) ||
          (input.at(TokenClass::Identifier, 1) && input.at_any({">", ",", ":", "="}, 2)));
}

// `impl<T> S<T> { … }` or `impl<T> !Trait for S<T> { … }`, with or without the `!`
void parse_impl(Cursor& input) {
  input.expect("impl");
  if (at_impl_generics(input)) parse_generic_parameters(input);
  if (!input.at_any({Delimiter::Brace, "where"}, 1)) input.eat("!");
  parse_type(input);
  if (input.eat("for")) parse_type(input);
  parse_where_clause(input);
  parse_item_list(input);
}

// `type A<T>: Bound where T: Bound = B;`, with the `where` on either side of `= B`
void parse_type_alias(Cursor& input) {
  parse_keyword_name_and_generics(input);
  if (input.eat(":")) parse_bounds(input);
  parse_where_clause(input);
  if (input.eat("=")) parse_type(input);
  parse_where_clause(input);
  input.expect(";");
}

// `a` or `_`
void parse_name_or_underscore(Cursor& input) {
  if (!input.eat("_")) input.expect(TokenClass::Identifier);
}

// `const A: T = 1;` or `static mut A: T = 1;`
void parse_const_or_static(Cursor& input) {
  if (input.eat("static")) {
    input.eat("mut");
  } else {
    input.expect("const");
  }
  parse_name_or_underscore(input);
  input.expect(":");
  parse_type(input);
  if (input.eat("=")) parse_expr(input);
  input.expect(";");
}

// `mod a;` or `mod a { … }`
void parse_module(Cursor& input) {
  input.expect("mod");
  input.expect(TokenClass::Identifier);
  if (!eat_missing_body(input)) parse_item_list(input);
}

// `a::b as c`, `a::*` or `a::{b, c}`
void parse_use_tree(Cursor& input) {
  input.eat("::");
  do {
    Choice next(input);
    if (next.at("*")) return input.skip();
    if (next.at(Delimiter::Brace)) {
      return parse_delimited_list(input, Delimiter::Brace, parse_use_tree);
    }
    if (!next.at(TokenClass::Identifier) && !at_segment(input)) next.fail();
    input.skip();
  } while (input.eat("::"));
  if (input.eat("as")) parse_name_or_underscore(input);
}

// `use a::b;`
void parse_use(Cursor& input) {
  input.expect("use");
  parse_use_tree(input);
  input.expect(";");
}

// `extern crate a as b;` or `extern "C" { … }`
void parse_extern_crate_or_block(Cursor& input) {
  if (!input.at("crate", 1)) {
    eat_abi(input);
    return parse_item_list(input);
  }
  input.skip(2);
  if (!input.eat("self")) input.expect(TokenClass::Identifier);
  if (input.eat("as")) parse_name_or_underscore(input);
  input.expect(";");
}

// `m! { … }`, `m!(…);` or `macro_rules! m { … }`
void parse_macro_item(Cursor& input) {
  const bool is_definition = input.at("macro_rules");
  input.skip(simple_path_size(input));
  input.expect("!");
  if (is_definition && !input.eat("try")) input.eat(TokenClass::Identifier);
  if (input.eat(Delimiter::Brace)) return;
  parse_macro_group(input);
  input.expect(";");
}

struct ItemForm {
  Terminal keyword;
  void (*parse)(Cursor& input);
};

constexpr ItemForm kItemForms[] = {
    {"struct", parse_struct_or_union},
    {"enum", parse_enum},
    {"trait", parse_trait},
    {"impl", parse_impl},
    {"type", parse_type_alias},
    {"const", parse_const_or_static},
    {"static", parse_const_or_static},
    {"mod", parse_module},
    {"use", parse_use},
    {"extern", parse_extern_crate_or_block},
};

const ItemForm* peek_item_form(const Cursor& input, size_t ahead = 0) {
  // `const { … }` is an expression.
  if (input.at("const", ahead) && input.at(Delimiter::Brace, ahead + 1)) return nullptr;
  for (const ItemForm& form : kItemForms) {
    if (input.at(form.keyword, ahead)) return &form;
  }
  return nullptr;
}

// `union` is a keyword only here.
bool at_union(const Cursor& input) {
  return input.at("union") && input.at(TokenClass::Identifier, 1);
}

// At the `safe` of an item in an `extern` block, or the `default` of one in an `impl`.
bool at_contextual_qualifier(const Cursor& input) {
  return input.at_any({"safe", "default"}) &&
         input.at_any({"fn", "const", "async", "unsafe", "extern", "static", "type"}, 1);
}

bool at_macro_statement(const Cursor& input) {
  const size_t bang = simple_path_size(input);
  if (bang == 0 || !input.at("!", bang)) return false;
  if (input.at(Delimiter::Brace, bang + 1)) return !input.at_any({".", "?"}, bang + 2);
  return input.at_group(bang + 1) ? input.at(";", bang + 2) : input.at("macro_rules");
}

void parse_item_with(Cursor& input, ParameterNames names) {
  parse_visibility(input);
  if (at_contextual_qualifier(input)) input.skip();
  if (at_signature(input)) return parse_function(input, names);
  if (at_union(input)) return parse_struct_or_union(input);
  if (simple_path_size(input) > 0) return parse_macro_item(input);

  input.eat("unsafe");
  const ItemForm* form = peek_item_form(input);
  if (form == nullptr) input.fail("expected an item");
  form->parse(input);
}

}  // namespace

TokenStream parse_visibility(Cursor& input) {
  const Cursor::Mark start = input.mark();
  if (input.eat("pub") && at_restriction(input)) {
    Cursor content = input.enter(Delimiter::Parenthesis);
    content.eat("in");
    parse_simple_path(content);
  }
  return input.tokens_since(start);
}

bool at_item(const Cursor& input) {
  return input.at("pub") || at_signature(input) || at_union(input) || at_macro_statement(input) ||
         peek_item_form(input, input.size_of("unsafe")) != nullptr;
}

void parse_item(Cursor& input) { parse_item_with(input, ParameterNames::Required); }

}  // namespace marbu::syntax

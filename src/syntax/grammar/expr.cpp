/*
 * Consumes the tokens of one expression and returns only the shape of what it read. parse_binary
 * reads an operand through parse_unary and hands it to finish_binary, which climbs by precedence:
 * it takes the operators tighter than `above` and calls parse_binary again for their right sides.
 * `Structs` is passed down to each operand, so that in a condition a `{` is left for the block.
 * The shape decides what may follow: PrefixRange stops postfix and binary operators, and BlockLike
 * lets parse_statement_expr end early.
 */
#include "syntax/grammar/expr.h"

#include <optional>
#include <string_view>

#include "syntax/error.h"
#include "syntax/grammar/attribute.h"
#include "syntax/grammar/generics.h"
#include "syntax/grammar/list.h"
#include "syntax/grammar/member.h"
#include "syntax/grammar/primary_expr.h"
#include "syntax/grammar/type.h"
#include "tokens/text.h"

namespace marbu::syntax {
namespace {

// From the loosest to the tightest.
enum class Precedence {
  // Looser than each operator in the table, so passing it as `above` takes them all.
  Any,
  Assign,
  Range,
  Or,
  And,
  Compare,
  BitOr,
  BitXor,
  BitAnd,
  Shift,
  Sum,
  Product,
  Cast,
};

struct BinaryOperator {
  Terminal terminal;
  Precedence precedence;
};

// An operator comes before those that it begins with.
constexpr BinaryOperator kBinaryOperators[] = {
    {"<<=", Precedence::Assign}, {">>=", Precedence::Assign}, {"+=", Precedence::Assign},
    {"-=", Precedence::Assign},  {"*=", Precedence::Assign},  {"/=", Precedence::Assign},
    {"%=", Precedence::Assign},  {"^=", Precedence::Assign},  {"&=", Precedence::Assign},
    {"|=", Precedence::Assign},  {"..", Precedence::Range},   {"||", Precedence::Or},
    {"&&", Precedence::And},     {"==", Precedence::Compare}, {"!=", Precedence::Compare},
    {"<=", Precedence::Compare}, {">=", Precedence::Compare}, {"<<", Precedence::Shift},
    {">>", Precedence::Shift},   {"=", Precedence::Assign},   {"<", Precedence::Compare},
    {">", Precedence::Compare},  {"|", Precedence::BitOr},    {"^", Precedence::BitXor},
    {"&", Precedence::BitAnd},   {"+", Precedence::Sum},      {"-", Precedence::Sum},
    {"*", Precedence::Product},  {"/", Precedence::Product},  {"%", Precedence::Product},
    {"as", Precedence::Cast},
};

// The first match in table order wins. Gives null when no operator is next, which ends the loop in
// finish_binary.
const BinaryOperator* peek_binary_operator(const Cursor& input) {
  // `=>` has to be ruled out before the table is searched, or its `=` would pass for an assignment
  // after a match guard.
  if (input.at_end() || input.at_any({",", ";", "=>"})) return nullptr;
  for (const BinaryOperator& candidate : kBinaryOperators) {
    if (input.at(candidate.terminal)) return &candidate;
  }
  return nullptr;
}

// `-`, `!`, `*`, `&`, `&mut` or `&raw const`
bool eat_prefix_operator(Cursor& input) {
  if (!input.eat("&")) return input.eat("-") || input.eat("!") || input.eat("*");
  // `raw` counts as part of the operator only before `const` or `mut`. In `&raw + 1` it is an
  // ordinary name and stays for the operand.
  if (input.at("raw") && input.at_any({"const", "mut"}, 1)) {
    input.skip(2);
  } else {
    input.eat("mut");
  }
  return true;
}

// `.await`, `.a`, `.0` or `.f::<T>(x)`
void parse_dot_suffix(Cursor& input) {
  input.expect(".");
  // The nested index goes first because `x.0.1` has the float `0.1` after its dot. When only `0.`
  // was taken, the member is still due and is read below.
  if (eat_nested_tuple_index(input) || input.eat("await")) return;
  const bool is_named = input.at(TokenClass::Identifier);
  parse_member(input);
  // Without `::` nothing more is taken here: the `(x)` of `.f(x)` is read as a call by the next
  // round of parse_postfix_operators.
  if (is_named && input.eat("::")) {
    parse_generic_arguments(input);
    parse_delimited_list(input, Delimiter::Parenthesis, parse_expr);
  }
}

// `(a, b)`, `[i]`, `?`, or what follows a dot
bool eat_postfix_operator(Cursor& input) {
  // Arguments and indices go through parse_expr, so struct literals are allowed again inside the
  // group, even within a condition.
  if (input.at(".")) {
    parse_dot_suffix(input);
  } else if (input.at(Delimiter::Parenthesis)) {
    parse_delimited_list(input, Delimiter::Parenthesis, parse_expr);
  } else if (input.at(Delimiter::Bracket)) {
    Cursor content = input.enter(Delimiter::Bracket);
    parse_expr(content);
  } else {
    return input.eat("?");
  }
  return true;
}

// Any postfix operator turns the shape into Other, so `{}.f()` no longer counts as block-like.
// Without one the shape passes through unchanged.
ExprShape parse_postfix_operators(Cursor& input, ExprShape shape) {
  while (shape != ExprShape::PrefixRange && eat_postfix_operator(input)) shape = ExprShape::Other;
  return shape;
}

// `-x.f()?`
ExprShape parse_unary(Cursor& input, Structs structs) {
  bool has_prefix = false;
  // Attributes and prefix operators may alternate. The loop stops at a fragment, so a `-` at its
  // start is left to parse_primary_expr.
  while (input.fragment_size() == 0) {
    if (input.at("#")) {
      parse_outer_attributes(input);
    } else if (eat_prefix_operator(input)) {
      has_prefix = true;
    } else {
      break;
    }
  }
  const ExprShape shape = parse_postfix_operators(input, parse_primary_expr(input, structs));
  // `-{}` is no longer block-like, but attributes alone leave the shape as it was.
  return has_prefix && shape == ExprShape::BlockLike ? ExprShape::Other : shape;
}

// How a message names the postfix operator that is next, if one is.
std::optional<std::string_view> name_postfix_operator(const Cursor& input) {
  if (input.at(".")) {
    if (input.at("await", 1)) return "`.await`";
    const bool is_call =
        input.at(TokenClass::Identifier, 1) && input.at_any({Delimiter::Parenthesis, "::"}, 2);
    return is_call ? "a method call" : "a field access";
  }
  if (input.at("?")) return "`?`";
  if (input.at(Delimiter::Bracket)) return "indexing";
  if (input.at(Delimiter::Parenthesis)) return "a function call";
  return std::nullopt;
}

// `as T`
void parse_cast(Cursor& input) {
  input.expect("as");
  parse_cast_type(input);
  // A type is complete here, so `a as T.f()` or `a as T[0]` is reported by name rather than as a
  // stray token.
  if (const auto name = name_postfix_operator(input)) {
    input.fail(concat({"casts cannot be followed by ", *name}));
  }
}

ExprShape parse_binary(Cursor& input, Structs structs, Precedence above);

// The operators tighter than `above` that follow an operand of the given `shape`, with their right
// sides. No tree is built, so assignments too can be read as a chain, from left to right.
ExprShape finish_binary(Cursor& input, Structs structs, Precedence above, ExprShape shape) {
  if (shape == ExprShape::PrefixRange) return shape;
  // Nothing is tighter than Cast, so the first operator can't be stopped by the comparison with
  // `previous`.
  Precedence previous = Precedence::Cast;
  while (const BinaryOperator* next = peek_binary_operator(input)) {
    const Precedence precedence = next->precedence;
    // A tighter operator than the previous is one that a range on the right side has refused.
    if (precedence <= above || precedence > previous || previous == Precedence::Range) break;
    // The right side of a comparison stops before the next one, so in `a < b < c` the second `<`
    // comes back to this loop and is caught.
    if (precedence == Precedence::Compare && previous == Precedence::Compare) {
      input.fail("comparison operators cannot be chained");
    }
    if (precedence == Precedence::Cast) {
      parse_cast(input);
    } else if (precedence == Precedence::Range) {
      parse_range_rest(input, structs);
    } else {
      input.expect(next->terminal);
      // The right side takes only tighter operators, which makes equal ones group to the left. In
      // `a + b * c - d` it takes `b * c` after the `+` and stops at `-`, which this loop then
      // takes.
      parse_binary(input, structs, precedence);
    }
    previous = precedence;
    shape = ExprShape::Other;
  }
  return shape;
}

// An expression whose operators are all tighter than `above`
ExprShape parse_binary(Cursor& input, Structs structs, Precedence above) {
  return finish_binary(input, structs, above, parse_unary(input, structs));
}

}  // namespace

bool at_expr(const Cursor& input, Structs structs) {
  // These begin like an expression, `-=` like a negation and `<=` like `<T>::f`, so they are
  // refused before the single signs are tried.
  if (input.at_any({"-=", "*=", "&=", "|=", "<=", "<<=", "->"})) return false;
  // With struct literals forbidden, the `{` in `for i in 0.. {}` belongs to the body, and the
  // range ends without an upper bound.
  if (input.at(Delimiter::Brace)) return structs == Structs::Allowed;
  return input.at_any({"-", "!", "*", "&", "#"}) || at_primary_expr(input);
}

ExprShape parse_expr(Cursor& input) { return parse_expr_with(input, Structs::Allowed); }

ExprShape parse_expr_with(Cursor& input, Structs structs) {
  return parse_binary(input, structs, Precedence::Any);
}

ExprShape parse_statement_expr(Cursor& input) {
  parse_outer_attributes(input);
  // Operands that start with a prefix operator can't be block-like, so the ordinary path serves
  // them.
  if (!at_primary_expr(input)) return parse_expr(input);
  const ExprShape shape = parse_primary_expr(input, Structs::Allowed);
  // Only `.` and `?` carry a block-like expression on. After `if a {}` a `(` or `-` is left to
  // start the next statement.
  if (shape == ExprShape::BlockLike && !input.at_any({".", "?"})) return shape;
  return finish_binary(input, Structs::Allowed, Precedence::Any,
                       parse_postfix_operators(input, shape));
}

void parse_let_scrutinee(Cursor& input, Structs structs) {
  // Ranges and assignments are looser than `&&` too, so they also end the scrutinee.
  parse_binary(input, structs, Precedence::And);
}

void parse_range_rest(Cursor& input, Structs structs) {
  // `...` is the old spelling of `..=`, and only patterns still have it.
  if (input.at_any({"..=", "..."})) {
    input.expect("..=");
  } else {
    input.expect("..");
    // `..` may stand without an upper bound, whereas `..=` above goes straight on to its operand
    // and needs one.
    if (!at_expr(input, structs)) return;
  }
  parse_binary(input, structs, Precedence::Range);
}

}  // namespace marbu::syntax

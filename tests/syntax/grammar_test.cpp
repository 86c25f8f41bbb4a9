/*
 * Runs Rust snippets through the expression parser and checks what it accepts, where it refuses
 * and how deep it lets them nest. Snippets become tokens and go to `error_of`, which returns
 * nothing on success and otherwise the error's message and place. Statements, items and types are
 * reached by wrapping them in a block. Acceptance only means that parsing succeeds; the result
 * isn't looked at.
 */
#include <gtest/gtest.h>

#include "support/source.h"
#include "syntax/cursor.h"
#include "syntax/error.h"
#include "syntax/grammar/expr.h"
#include "tokens/text.h"

// Everything is read as an expression, which can hold all the rest of the grammar.

namespace marbu::testing {
namespace {

constexpr std::string_view kTooDeep = "this is nested too deeply for the macro to parse";

// The caller builds the tokens before this is entered, so an exception from building them escapes
// the `try` and can't pass for a parse error.
std::optional<Output::Error> error_of(const TokenStream& expression) {
  try {
    syntax::parse_whole(expression.trees(), syntax::parse_expr);
    return std::nullopt;
  } catch (const syntax::Error& error) {
    return Output(error.to_compile_error()).error;
  }
}

void expect_accepted(std::string_view before, std::initializer_list<std::string_view> cases,
                     std::string_view after) {
  for (const std::string_view text : cases) {
    const std::string source = concat({before, text, after});
    if (const auto error = error_of(tokens(source))) {
      ADD_FAILURE() << mark(source, error->range) << ": " << error->message;
    }
  }
}

// `0.1` and `2.` arrive as float tokens and have to be taken apart into field indices, the second
// also giving the dot before `c`. `if return {} {}` gives its first block to `return`, while in
// `while break {}` the only block must be the loop's body.
TEST(Grammar, AcceptsExpressions) {
  expect_accepted(
      "",
      {
          "a = b += c || d && e == f | g ^ h & i << j + k * l as u8 as i8",
          "a < b && c > d || (e <= f) != (g >= h)",
          "a <<= b >>= c as usize <= d",
          "(.., ..a, ..=a, a.., a..b, a..=b, a = ..b, &..a, a.. - 1)",
          "-!*&mut &&raw const a + &raw",
          "a.b.0.1.2. c.await?.d::<T, 3>(e, #[f] g,)[h](i)",
          "([], [a], [a, b,], [a; 3], (), (a,))",
          "S { a, b: 1, 0: 2, #[c] d, ..e } = S { a: _, .. }",
          "<[T] as A<U>>::b::<V>::c + <<T>::A>::B + ::a::b + Self::c + self + super::d",
          "a::m![= =] + try!(a) + r#try + gen + union + a != b",
          "(|| a, |a, (b, c): T, &mut d,| -> T { a }, for<'a> async move |a| |b| a, |a||b| c)",
          "(async { a }.await, async move {}, unsafe {}, const {}, 'a: {})",
          "if let A(a) | B(a) = b && c && let [..] = d {} else if (S {}) == a {} else {}",
          "'a: while a { break } + for <T>::A in 0.. { continue 'a } + loop { break 'a -1 }",
          "if return {} {} else { while break {} }",
          "match a { #![a] #[b] | A | B if let C = c => {} D => {}.e(), _ => return }",
      },
      "");
}

// A block-like expression that starts a statement ends it at the brace, so the `*b = 1` and `(b,
// c) = d` that follow are new statements, not a product or a call. A `.` or `?` still continues
// it, as in `match a {}.b() + 1`.
TEST(Grammar, AcceptsStatements) {
  expect_accepted("{",
                  {
                      "#![a] ;; #[b] let a; let b: T = c; let A(d) = e else { return };",
                      "if a {} *b = 1; match a {} (b, c) = d; {} [a]; loop {} || a",
                      "match a {}.b() + 1; unsafe {}?; const {} async {}.await",
                      "m! {} m!(); m![].a; m! {}.a; a::m! {} macro_rules! m { = } m!()",
                      "union = 1; default(); safe.a; macro_rules",
                  },
                  "}");
}

// `self::A: T` is a parameter with a path as its pattern, not a receiver, and `impl <T as A>::B`
// begins with a type, not with generics.
TEST(Grammar, AcceptsItems) {
  expect_accepted(
      "{",
      {
          "pub(in a::b) const async unsafe extern \"C\" fn f() {} extern fn g() {}",
          "fn f<'a: 'b + 'c, #[a] T: ?Sized + = U, const N: i8 = -1, const M: u8 = { 1 },>() {}",
          "fn f() where 'a:, for<'a> &'a T: (A) + 'a, T::A: for<'b> Fn(&'b T) -> U + B, {}",
          "fn f(#[a] mut a: T, (b, _): T, &S { c, .. }: T, S::<A, B>(d): T, <T>::A: T) {}",
          "fn f(self) {} fn f(&'a mut self,) {} fn f(mut self: Box<Self>) {} fn f(self::A: T) {}",
          "struct A; struct B<T>(pub (T, T), pub(crate) T) where T: C; struct D where {}",
          "union U { #[a] pub a: T } enum E<T> { A, B(T) = 1, C { a: T }, }",
          "unsafe trait T<A>: B where A: C { const A: T; type B<'a>: C where Self: 'a; m!(); }",
          "trait T { fn f(&self, u8, &'a [u8], A<B, C>, impl A<B: C>, a: u8); }",
          "impl S {} unsafe impl<T> !A for [T] {} impl <T as A>::B {} impl ! {}",
          "impl<const N: u8> A for S { #![a] default fn f() {} type A = B where B: C; }",
          "use ::a::{self as b, c::*, {d as _},}; use *; extern crate self as a; mod a; mod b {}",
          "unsafe extern \"C\" { pub safe fn f(a: u8, ...); unsafe static A: T; fn g(a: ...); }",
          "const _: T = 1; static mut A: T = 1; #[unsafe(a)] #[doc = m!()] type A<T> = B;",
      },
      "}");
}

// In `E<F<G<H>>>` each `>` has to close one list, though `>>` is also an operator. Bounds after
// `dyn` may end in a `+`.
TEST(Grammar, AcceptsTypes) {
  expect_accepted("{ type T = ",
                  {
                      "(!, _, (), (T), (T,), [T], [T; N + 1], m!(=), *const *mut &&'a mut T)",
                      "a::B::<'a, T, 1, -1, true, { N }, A = T, A<'a> = T, A: B + 'a,>::C<>",
                      "<<T as A>::B as C<D>>::E<F<G<H>>>",
                      "for<'a> unsafe extern \"C\" fn(#[a] a: T, _: T, a::T, ...) -> fn() -> !",
                      "dyn for<'a> Fn(&'a T) -> &(dyn A + 'a) + ::B +",
                      "impl ?Sized + Fn::() -> impl A + use<'a, T, Self>",
                      "(Box<Fn(T) -> U + Send>, Box<'a + A>, &((A) + B), for<'a> A<'a> + B)",
                  },
                  "; }");
}

// A group holds together whatever stands around it: `$(a < b) < c` passes although bare
// comparisons don't chain in Rust, and `$(S {})` can be a condition where a bare struct literal
// can't. An empty `$()` is passed over, even where a visibility could stand.
TEST(Grammar, TakesAFragmentAsOneOperand) {
  expect_accepted("{",
                  {
                      "$(a < b) < c; $(a as u8).f(); if $(S {}) $({}); break $('a: loop {})",
                      "$('a): loop { break $('a) $(1) }",
                      "$(S<T>) { a }; $(m)!(); $(a)::b(); let $(S<T>)(a) = b;",
                      "$(let a = 1) $(a) $(m!();) $(fn f() {}) $() fn f() {} $(pub) struct S;",
                      "fn f<$('a)>($(A | B): &$('a) $(dyn A + B), &$(A | B): A<$(1 + 2)>) $({})",
                      "struct S($() $(T), $(pub) Box<$(A) + B>); #[$(a = $(1))] mod a;",
                  },
                  "}");
}

// If something is missing, the token found instead is marked, even a closing delimiter: `m!()` in
// an `impl` lacks its `;`, so the `}` is. Of an operator with several characters only the first is
// marked, as in `c«.».d`.
TEST(Grammar, RefusesAtTheFirstWrongToken) {
  for (const char* source : {
           "a = b..c«.».d",
           "..a«.».b",
           "a..=«,»",
           "a.b::<T>«;»",
           "a::<T «U»>",
           "a::<T>«!»()",
           "S { 0 «}»",
           "if S {} «{}»",
           "|a «b»| c",
           "|| -> T «1»",
           "match a { A => 1 «B» => 2 }",
           "match a { «=»> 1 }",
           "{ if a {} «+» 1 }",
           "{ let a «|» b = c; }",
           "{ let S { «.»., a } = b; }",
           "{ let 1..= «=» b; }",
           "{ type T = &dyn A «+» B; }",
           "{ type T = *«u8»; }",
           "{ type T = A<b::C «=» D>; }",
           "{ fn f(u8«)» {} }",
           "{ fn f() «}»",
           "{ enum E { A «B» } }",
           "{ use a::«;» }",
           "{ impl S { «let» a; } }",
           "{ impl S { m!() «}» }",
           "$(a «@» b)",
       }) {
    const auto error = error_of(tokens(source));
    ASSERT_TRUE(error) << source;
    // `mark` moves the marks to where the error lies, so the strings are equal only if the error
    // covers exactly the tokens marked in the case.
    EXPECT_EQ(mark(source, error->range), source) << error->message;
  }
}

// `before`, then `open` and `close` any number of times around `core`, then `after`.
struct Nest {
  std::string_view before, open, core, close, after;

  // Two levels of the `use` row give `{ use a::{a::{}}; }`, with all openings first and as many
  // closings after the core.
  std::string source(size_t levels) const {
    return concat({before, repeat(open, levels), core, repeat(close, levels), after});
  }
};

// Each row repeats one way for the grammar to contain itself. Where `close` is empty, as after `||
// `, depth grows without matching groups, so a limit on groups alone wouldn't stop it.
constexpr Nest kNests[] = {
    {"", "(", "", ")", ""},
    {"", "$(", "a", ")", ""},
    {"", "a = b || c && d == e | f ^ g & h << i + j * -[", "", "]", ""},
    {"", "|| ", "a", "", ""},
    {"", "return ", "", "", ""},
    {"", ".. ", "", "", ""},
    {"", "'a: loop { match a { _ => ", "a", "} }", ""},
    {"", "-#[a = ", "a", "] a", ""},
    {"{", "fn f() { impl S { ", "", "} }", "}"},
    {"{ use ", "a::{", "", "}", "; }"},
    {"{ let ", "&", "a", "", "; }"},
    {"{ let ", "a @ ", "a", "", "; }"},
    {"{ let ", "S { a: ", "a", "}", "; }"},
    {"a as ", "&", "T", "", ""},
    {"a as ", "A<", "T", ">", ""},
    {"a as ", "A<B: ", "T", ">", ""},
    {"a as ", "<", "T", ">::A", ""},
    {"a as ", "Box<dyn Fn(", "", ")>", ""},
    {"a as ", "for<T: ", "A", "> A", ""},
};

TEST(Grammar, AdmitsDeepNestingOfEveryKind) {
  for (const Nest& nest : kNests) EXPECT_FALSE(error_of(tokens(nest.source(128)))) << nest.open;
}

TEST(Grammar, StopsEveryKindOfNestingAtTheLimit) {
  for (const Nest& nest : kNests) {
    // In steps and with a head start, since the lexer has the same limit on groups.
    std::optional<Output::Error> error;
    // Tries 255, 510 and so on up to 1785 levels until an error comes. Its message is checked
    // below, so a refusal for another reason fails the test.
    for (size_t levels = 255; !error && levels < 2000; levels += 255) {
      error = error_of(tokens(repeat("|| ", 8) + nest.source(levels)));
    }
    ASSERT_TRUE(error) << nest.open;
    EXPECT_EQ(error->message, kTooDeep) << nest.open;
  }
}

// Some of these nest to the right in Rust's grammar, such as `a = a = a` and `else if`. Even so,
// 3000 of them must not count as depth, though real nesting is stopped before 2000.
TEST(Grammar, ChainsAndListsHaveNoLimit) {
  constexpr Nest kChains[] = {
      {"", "-", "a", "", ""},
      {"a", " + a", "", "", ""},
      {"a", " = a", "", "", ""},
      {"a", ".f()?", "", "", ""},
      {"a", " as T", "", "", ""},
      {"a", "::a", "", "", ""},
      {"[", "a,", "", "", "]"},
      {"", "if a {} else ", "{}", "", ""},
      {"if let a", " | a", "", "", " = a {}"},
  };
  for (const Nest& chain : kChains)
    EXPECT_FALSE(error_of(tokens(chain.source(3000)))) << chain.open;
}

}  // namespace
}  // namespace marbu::testing

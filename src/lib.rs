//! The procedural macros of the `marbu` async runtime.
//!
//! Programs reach them through `marbu`, which re-exports one variant of each attribute as
//! `#[marbu::main]` and `#[marbu::test]`, according to the features that it was built with:
//!
//! | Features of `marbu` | `main`              | `test`              |
//! |---------------------|---------------------|---------------------|
//! | `rt-multi-thread`   | [`macro@main`]      | [`macro@test`]      |
//! | `rt` alone          | [`macro@main_rt`]   | [`macro@test_rt`]   |
//! | neither             | [`macro@main_fail`] | [`macro@test_fail`] |

#![deny(unsafe_code)]
// The examples are about `fn main` and about test functions.
#![allow(clippy::needless_doctest_main, clippy::test_attr_in_doctest)]

#[allow(unsafe_code)]
mod bridge;

use bridge::abi;
use proc_macro::TokenStream;

/// Runs an `async fn` to completion on a runtime of its own.
///
/// The function loses its `async` and keeps the rest of its signature. Each call builds a runtime,
/// blocks on the body and returns its value.
///
/// ```
/// #[marbu::main]
/// async fn main() {
///     assert_eq!(async { 6 * 7 }.await, 42);
/// }
/// ```
///
/// Any function can have the attribute, but one named `main` cannot have parameters.
///
/// The return type does not guide the body. In a function that returns
/// `Result<(), Box<dyn Error>>`, `return Err(Box::new(e))` is a type error; `Err(e.into())` and `?`
/// work.
///
/// # Options
///
/// | Option            | Value                                            | Needs the flavor |
/// |-------------------|--------------------------------------------------|------------------|
/// | `flavor`          | `"multi_thread"` (default) or `"current_thread"` |                  |
/// | `worker_threads`  | an integer, at least 1                           | `multi_thread`   |
/// | `start_paused`    | `true` or `false`                                | `current_thread` |
/// | `unhandled_panic` | `"ignore"` or `"shutdown_runtime"`               | `current_thread` |
/// | `crate`           | the path of `marbu`, in a string                 |                  |
///
/// `flavor` picks the runtime's builder, and the next three are passed to the builder's methods of
/// the same names. `crate` is for programs that know the runtime by another name.
///
/// ```
/// use marbu as renamed;
///
/// #[renamed::main(crate = "renamed", worker_threads = 2)]
/// async fn double(n: u32) -> u32 {
///     n * 2
/// }
///
/// assert_eq!(double(21), 42);
/// ```
#[proc_macro_attribute]
pub fn main(args: TokenStream, item: TokenStream) -> TokenStream {
    bridge::attribute(abi::marbu_main, args, item)
}

/// [`macro@main`] for a runtime that was built without `rt-multi-thread`.
///
/// The default flavor is still `multi_thread`, and is refused, so the other one must be asked for.
///
/// ```
/// #[marbu_macros::main_rt(flavor = "current_thread")]
/// async fn main() {}
/// ```
#[proc_macro_attribute]
pub fn main_rt(args: TokenStream, item: TokenStream) -> TokenStream {
    bridge::attribute(abi::marbu_main_rt, args, item)
}

/// Makes an `async fn` a test that runs on a runtime of its own.
///
/// It has the options of [`macro@main`], but the default flavor is `current_thread`. It takes the
/// place of `#[test]`, and refuses a function that has one too.
///
/// ```test_harness
/// #[marbu::test(start_paused = true)]
/// async fn parses() -> Result<(), std::num::ParseIntError> {
///     assert_eq!(async { "42".parse::<u8>() }.await?, 42);
///     Ok(())
/// }
/// ```
///
/// The return type must be one that a `let` can name: not `impl Trait`, and not `!`. As under
/// [`macro@main`], it does not guide the body: write `Err(e.into())`, not `Err(Box::new(e))`.
#[proc_macro_attribute]
pub fn test(args: TokenStream, item: TokenStream) -> TokenStream {
    bridge::attribute(abi::marbu_test, args, item)
}

/// [`macro@test`] for a runtime that was built without `rt-multi-thread`.
///
/// It refuses `flavor = "multi_thread"`.
///
/// ```test_harness
/// #[marbu_macros::test_rt]
/// async fn adds() {
///     assert_eq!(async { 1 + 1 }.await, 2);
/// }
/// ```
#[proc_macro_attribute]
pub fn test_rt(args: TokenStream, item: TokenStream) -> TokenStream {
    bridge::attribute(abi::marbu_test_rt, args, item)
}

/// Stands in for [`macro@main`] when there is no runtime, with an error that says what to enable.
///
/// ```compile_fail
/// #[marbu_macros::main_fail] // The #[marbu::main] macro requires rt or rt-multi-thread.
/// async fn run() {}
/// ```
#[proc_macro_attribute]
pub fn main_fail(args: TokenStream, item: TokenStream) -> TokenStream {
    bridge::attribute(abi::marbu_main_fail, args, item)
}

/// Stands in for [`macro@test`] when there is no runtime, with an error that says what to enable.
///
/// ```compile_fail
/// #[marbu_macros::test_fail] // The #[marbu::test] macro requires rt or rt-multi-thread.
/// async fn works() {}
/// ```
#[proc_macro_attribute]
pub fn test_fail(args: TokenStream, item: TokenStream) -> TokenStream {
    bridge::attribute(abi::marbu_test_fail, args, item)
}

/// For `select!` only: declares the types that it polls its branches with.
///
/// The input is a group with one token tree for each branch. The enum `Out` gets a variant for the
/// output of each, and `Disabled`; `Mask` is the smallest unsigned integer with a bit for each.
///
/// ```
/// mod branches {
///     marbu_macros::select_priv_declare_output_enum!((_ _));
/// }
///
/// # fn main() {
/// let _: branches::Out<u8, &str> = branches::Out::_1("the second branch");
/// assert_eq!(branches::Mask::BITS, 8);
/// # }
/// ```
///
/// # Panics
///
/// When the input does not begin with a group, or there are more than 64 branches.
#[proc_macro]
pub fn select_priv_declare_output_enum(input: TokenStream) -> TokenStream {
    bridge::function_like(abi::marbu_select_priv_declare_output_enum, input)
}

/// For `select!` only: makes a pattern fit to test a value through a reference, without moving it.
///
/// Bindings lose their `ref` and `mut`, and `&mut` patterns become `&` patterns. Input that is not
/// one pattern without alternatives at its top comes back unchanged.
///
/// ```
/// use marbu_macros::select_priv_clean_pattern as clean;
///
/// let output = Some(String::from("still here"));
/// assert!(matches!(&output, clean!(Some(mut _text))));
/// assert!(output.is_some());
/// ```
#[proc_macro]
pub fn select_priv_clean_pattern(input: TokenStream) -> TokenStream {
    bridge::function_like(abi::marbu_select_priv_clean_pattern, input)
}

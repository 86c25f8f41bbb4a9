//! A stand-in for the `marbu` runtime: just enough of it for the macros' output to run.
//!
//! It is a test fixture. It has no tasks, threads, timers or I/O.

pub mod runtime;
mod select;

pub use marbu_macros::{main, test};
#[doc(hidden)]
pub use marbu_macros::{select_priv_clean_pattern, select_priv_declare_output_enum};

/// Pins a local variable.
#[macro_export]
macro_rules! pin {
    ($name:ident) => {
        let mut $name = ::std::boxed::Box::pin($name);
        let $name = $name.as_mut();
    };
}

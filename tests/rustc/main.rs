//! Tests through the real compiler.

// They try the 2024 edition, so they need a later Rust than the macros do.
#![allow(clippy::incompatible_msrv)]

mod compiler;
mod json;

mod diagnostics;
mod limits;
mod package;
mod programs;

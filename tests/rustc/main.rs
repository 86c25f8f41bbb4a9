//! Tests through the real compiler.

mod compiler;
mod json;

mod diagnostics;
mod limits;
mod package;
mod programs;

//! The package as a new user meets it.

use crate::compiler::{cargo, output_of, scratch_folder, write_package};

#[test]
fn another_crate_depends_on_it_by_path() {
    let folder = scratch_folder("user");
    let main = r#"#[marbu_macros::main] async fn main() { print!("{}", async { 42 }.await); }"#;
    write_package(&folder, main);
    let run = || cargo(&folder, "run");

    let failed = run().env("CXX", "no-such-compiler").output().unwrap();
    let advice = String::from_utf8(failed.stderr).unwrap();
    assert!(advice.contains("Install g++ or clang++"), "{advice}");

    assert_eq!(output_of(run().arg("--quiet")), "42");
    let again = output_of(&mut run());
    assert!(!again.contains("Compiling"), "{again}");
}

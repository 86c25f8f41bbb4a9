//! The package as a new user meets it.

use std::fs;
use std::process::Command;

use crate::compiler::{output_of, scratch_folder, ROOT};

#[test]
fn another_crate_depends_on_it_by_path() {
    let folder = scratch_folder("user");
    let manifest = format!(
        r#"
        [package]
        name = "user"
        edition = "2021"

        [dependencies]
        marbu = {{ path = '{ROOT}/tests/marbu' }}
        marbu-macros = {{ path = '{ROOT}' }}

        [workspace]
        "#
    );
    let program = r#"
        #[marbu_macros::main]
        async fn main() { print!("{}", async { 6 * 7 }.await); }
    "#;
    fs::create_dir(folder.join("src")).unwrap();
    fs::write(folder.join("Cargo.toml"), manifest).unwrap();
    fs::write(folder.join("src/main.rs"), program).unwrap();
    let cargo = || {
        let mut cargo = Command::new(env!("CARGO"));
        cargo.args(["run", "--offline", "--target-dir=target"]);
        cargo.current_dir(&folder);
        cargo
    };

    let failed = cargo().env("CXX", "no-such-compiler").output().unwrap();
    let advice = String::from_utf8(failed.stderr).unwrap();
    assert!(advice.contains("Install g++ or clang++"), "{advice}");

    assert_eq!(output_of(cargo().arg("--quiet")), "42");
    let again = output_of(&mut cargo());
    assert!(!again.contains("Compiling"), "{again}");
}

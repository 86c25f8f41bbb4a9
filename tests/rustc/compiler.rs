//! Runs rustc on a source text, with the macros and the stand-in runtime at hand.

use std::fs;
use std::ops::Range;
use std::path::{Path, PathBuf};
use std::process::Command;
use std::sync::OnceLock;

use crate::json::Json;

const ROOT: &str = env!("CARGO_MANIFEST_DIR");

/// An empty folder for the test `name`.
pub fn scratch_folder(name: &str) -> PathBuf {
    let folder = Path::new(env!("CARGO_TARGET_TMPDIR"))
        .join("rustc")
        .join(name);
    fs::remove_dir_all(&folder).ok();
    fs::create_dir_all(&folder).unwrap();
    folder
}

/// What `command` prints, which must succeed.
pub fn output_of(command: &mut Command) -> String {
    let output = command.output().unwrap();
    let text = String::from_utf8([output.stdout, output.stderr].concat()).unwrap();
    assert!(output.status.success(), "{command:?} failed:\n{text}");
    text
}

/// Makes `folder` a package that depends on the macros and the stand-in, as a user's would.
pub fn write_package(folder: &Path, main: &str) {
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
    fs::create_dir_all(folder.join("src")).unwrap();
    fs::write(folder.join("Cargo.toml"), manifest).unwrap();
    fs::write(folder.join("src/main.rs"), main).unwrap();
}

pub fn cargo(folder: &Path, subcommand: &str) -> Command {
    let mut cargo = Command::new(env!("CARGO"));
    cargo.args([subcommand, "--offline", "--target-dir=target"]);
    cargo.current_dir(folder);
    cargo
}

/// The folder that holds both libraries. A build of their own gives them names without a hash.
fn libraries() -> &'static Path {
    static FOLDER: OnceLock<PathBuf> = OnceLock::new();
    FOLDER.get_or_init(|| {
        let folder = Path::new(env!("CARGO_TARGET_TMPDIR")).join("libraries");
        write_package(&folder, "");
        output_of(cargo(&folder, "build").args(["-p", "marbu", "-p", "marbu-macros"]));
        folder.join("target/debug")
    })
}

/// An error or a warning.
#[derive(Debug, PartialEq)]
pub struct Diagnostic {
    /// For a panic, the panic's message follows in parentheses.
    pub message: String,
    /// In bytes.
    pub span: Range<usize>,
}

impl Diagnostic {
    /// Nothing for a summary, which has no span.
    fn of(json: &Json) -> Option<Diagnostic> {
        let mut spans = json["spans"].items().iter();
        let span = spans.find(|span| span["is_primary"].text() == "true")?;
        let offset = |key| span[key].text().parse().unwrap();
        let mut message = json["message"].text().to_owned();
        if message == "proc macro panicked" {
            message += &format!(" ({})", json["children"].items()[0]["message"].text());
        }
        let span = offset("byte_start")..offset("byte_end");
        Some(Diagnostic { message, span })
    }
}

pub struct Compilation {
    /// In source order.
    pub diagnostics: Vec<Diagnostic>,
    pub program: PathBuf,
}

pub fn compile(name: &str, source: &str, flags: &[&str]) -> Compilation {
    let folder = scratch_folder(name);
    fs::write(folder.join("fixture.rs"), source).unwrap();
    let output = Command::new("rustc")
        .current_dir(&folder)
        .args(["fixture.rs", "--error-format=json"])
        .args(["--extern=marbu", "--extern=marbu_macros", "-L"])
        .arg(libraries())
        .args(flags)
        .output()
        .unwrap();
    let report = String::from_utf8(output.stderr).unwrap();
    assert!(
        matches!(output.status.code(), Some(0 | 1)),
        "rustc crashed:\n{report}"
    );

    let parse = |line| Diagnostic::of(&Json::parse(line));
    let mut diagnostics: Vec<_> = report.lines().filter_map(parse).collect();
    diagnostics.sort_by_key(|diagnostic| diagnostic.span.start);
    let program = folder.join("fixture");
    Compilation {
        diagnostics,
        program,
    }
}

/// Compiles `source` without a warning, runs it, and gives what it prints.
pub fn run(name: &str, source: &str, flags: &[&str]) -> String {
    let compilation = compile(name, source, flags);
    assert_eq!(compilation.diagnostics, [], "in {name}");
    output_of(&mut Command::new(compilation.program))
}

//! No input takes the compiler down, or keeps it for long.

use std::time::{Duration, Instant};

use crate::compiler::compile;

#[test]
fn huge_arguments_end_in_one_error() {
    let many = |text: &str| text.repeat(100_000);
    let nested = |depth, open: &str, core, close: &str| {
        format!("a = {}{core}{}", open.repeat(depth), close.repeat(depth))
    };
    let (not_a_literal, too_deep) = ("Must be a literal", "this is nested too deeply");
    let cases = [
        (format!("a = {}1", many("-")), not_a_literal),
        (format!("a = b{}", many(".c()")), not_a_literal),
        (format!("a = b as {}T", many("&")), too_deep),
        (format!("a = b as {}", many("A<")), too_deep),
        (nested(3_000, "(", "", ")"), too_deep),
        (nested(3_000, "{ fn f() ", "{}", "}"), too_deep),
        (nested(100, "(", "1 2", ")"), "expected `,`"),
        (
            format!("crate = \"{}\"", many("(")),
            "Failed to parse value of `crate` as path",
        ),
        (
            format!("worker_threads = 0x{}", many("f")),
            "Failed to parse value of `worker_threads` as integer: number too large",
        ),
    ];
    let flags = ["--edition=2021", "--crate-type=lib", "--emit=metadata"];
    compile("limits", "", &flags); // Builds the macros, which is not what is timed.

    for (args, message) in cases {
        let source = format!("#[marbu::main({args})] pub async fn f() {{}}");
        let start = Instant::now();
        let diagnostics = compile("limits", &source, &flags).diagnostics;
        let name = &args[..20];
        assert_eq!(diagnostics.len(), 1, "{name}");
        assert!(diagnostics[0].message.starts_with(message), "{name}");
        // Far above what it takes, and far below what quadratic time would.
        assert!(start.elapsed() < Duration::from_secs(30), "{name}");
    }
}

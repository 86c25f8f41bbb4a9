//! Each mistake gets one error, with the right text on the right tokens.

use crate::compiler::{compile, Diagnostic};

/// A source text, and all that the compiler must say of it.
#[derive(Default)]
struct Fixture {
    source: String,
    expected: Vec<Diagnostic>,
}

impl Fixture {
    /// Adds a line that must give `message` where it has `«` and `»`.
    fn add(&mut self, line: &str, message: &str) {
        let (before, rest) = line.split_once('«').unwrap();
        let (marked, after) = rest.split_once('»').unwrap();
        let start = self.source.len() + before.len();
        self.expected.push(Diagnostic {
            message: message.into(),
            span: start..start + marked.len(),
        });
        self.source.extend([before, marked, after, "\n"]);
    }

    fn check(&self, name: &str, flags: &[&str]) {
        let flags = [flags, &["-Awarnings", "--emit=metadata"]].concat();
        let actual = compile(name, &self.source, &flags).diagnostics;
        let describe = |diagnostics: &[Diagnostic], others: &[Diagnostic]| -> Vec<String> {
            let differing = diagnostics.iter().filter(|one| !others.contains(one));
            let line = |Diagnostic { message, span }: &Diagnostic| {
                let before = self.source[..span.start].rsplit('\n').next().unwrap();
                format!("{before}«{}»: {message}", &self.source[span.clone()])
            };
            differing.map(line).collect()
        };
        assert!(
            actual == self.expected,
            "missing: {:#?}\nunexpected: {:#?}",
            describe(&self.expected, &actual),
            describe(&actual, &self.expected)
        );
    }
}

fn check(name: &str, edition: &str, lines: &[(&str, &str)]) {
    let mut fixture = Fixture::default();
    for (line, message) in lines {
        fixture.add(line, message);
    }
    fixture.check(name, &[edition, "--crate-type=lib"]);
}

#[test]
fn every_shared_case_is_refused() {
    let mut fixture = Fixture::default();
    let mut message = "";
    for (index, line) in include_str!("../cases/refusals.txt").lines().enumerate() {
        let Some(case) = line.strip_prefix("    #[") else {
            message = line;
            continue;
        };
        let mut case = format!("#[marbu_macros::{case}");
        if !case.contains('«') {
            case = format!("«{}", case.replacen(']', "]»", 1));
        }
        if case.trim_end_matches('»').ends_with(']') {
            // The function must still be there, and without its `async`.
            case += " async fn f() {} const _: fn() = f;";
        }
        fixture.add(&format!("mod m{index} {{ {case} }}"), message);
    }
    // Shows that the compiler got as far as checking that.
    fixture.add("async fn f() {} const _: fn() = «f»;", "mismatched types");
    fixture.check("refusals", &["--edition=2021", "--test"]);
}

#[test]
fn text_goes_through_the_compilers_unicode_tables() {
    let unknown = "Unknown attribute é is specified; expected one of: \
                   `flavor`, `worker_threads`, `start_paused`, `crate`, `unhandled_panic`.";
    let lines = [
        ("#[marbu::main(«É»)] async fn a() {}", unknown),
        // With a Kelvin sign.
        (
            "#[marbu::main(wor\u{212A}er_threads = «0»)] async fn b() {}",
            "`worker_threads` may not be 0.",
        ),
        (
            r#"#[marbu::main(crate = «"a\n🦀"»)] async fn c() {}"#,
            "Failed to parse value of `crate` as path: \"a\n🦀\"",
        ),
    ];
    check("unicode", "--edition=2021", &lines);
}

#[test]
fn errors_reach_into_fragments() {
    let with_count = |name: &str, placeholder: &str, value: &str| {
        format!(
            "macro_rules! {name} {{ ($n:expr) => {{ \
                #[marbu::main(worker_threads = {placeholder}, flavor = \"multi_thread\")] \
                async fn {name}() {{}} \
            }} }} {name}!({value});"
        )
    };
    let lines = [
        (
            &*with_count("a", "$n", "«0»"),
            "`worker_threads` may not be 0.",
        ),
        (
            &with_count("b", "$n", "«-»4"),
            "Failed to parse value of `worker_threads` as integer: invalid digit found in string",
        ),
        (&with_count("c", "«$n»", "2 + 2"), "Must be a literal"),
        (
            "macro_rules! d { ($v:vis S) => { #[marbu::main] $v «struct» S; } } d!(S);",
            "expected `fn`",
        ),
    ];
    check("fragments", "--edition=2021", &lines);
}

#[test]
fn methods_that_do_not_parse_are_kept() {
    let lines = [
        // The 2015 edition finds `::core` only by that item.
        (
            "extern crate core; trait A { #[marbu::main] fn f()«;» } impl A for u8 { fn f() {} }",
            "expected curly braces",
        ),
        ("trait B { #[marbu::main] fn f(&u8«)» {} }", "expected `:`"),
        (
            "#[marbu::main] fn «async»() {} const C: fn() = async;",
            "expected identifier, found keyword `async`",
        ),
    ];
    check("methods", "--edition=2015", &lines);
}

#[test]
fn the_compilers_own_errors_land_on_the_last_statement() {
    let lines = [
        ("#[marbu::main] async fn a() { let _ = 1; «Some(1)» }", "mismatched types"),
        (
            "mod m { mod marbu {} #[::marbu::main] async fn b() { a(); «drop»(1); } use crate::a; }",
            "cannot find `runtime` in `marbu`",
        ),
    ];
    check("spans", "--edition=2021", &lines);
}

#[test]
fn a_panic_fails_only_its_own_expansion() {
    let invoke = |input: &str| format!("«marbu::select_priv_declare_output_enum!({input})»;");
    let unexpected = "proc macro panicked (message: unexpected macro input)";
    let lines = [
        (&*invoke(""), unexpected),
        (&invoke("a (b)"), unexpected),
        (
            &invoke(&format!("({})", "_ ".repeat(65))),
            "proc macro panicked (message: up to 64 branches supported)",
        ),
        ("const A: u8 = «()»;", "mismatched types"),
    ];
    check("panics", "--edition=2021", &lines);
}

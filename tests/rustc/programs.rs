//! Programs that must build without a warning, and run right.

use crate::compiler::run;

const EDITIONS: [&str; 3] = ["--edition=2018", "--edition=2021", "--edition=2024"];

#[test]
fn main_runs_in_every_edition() {
    for edition in EDITIONS {
        let output = run("main", include_str!("fixtures/main.rs"), &[edition]);
        assert_eq!(output, "done\n", "with {edition}");
    }
}

#[test]
fn tests_run_in_every_edition() {
    for edition in EDITIONS {
        let output = run(
            "test",
            include_str!("fixtures/test.rs"),
            &[edition, "--test"],
        );
        assert!(output.contains("6 passed; 0 failed; 1 ignored"), "{output}");
    }
}

#[test]
fn a_body_with_inner_attributes_and_fragments_keeps_its_edition() {
    let source = r#"
        struct Loud(&'static str);
        impl Drop for Loud { fn drop(&mut self) { print!("{};", self.0) } }
        macro_rules! define { ($local:expr) => {
            #[marbu::main]
            async fn run() -> usize { #![inline] let _local = $local; Loud("tail").0.len() }
        } }
        define!(Loud("local"));
        fn main() { run(); }"#;
    let orders = ["local;tail;", "local;tail;", "tail;local;"];
    for (edition, order) in EDITIONS.into_iter().zip(orders) {
        assert_eq!(run("drops", source, &[edition]), order, "with {edition}");
    }
}

#[test]
fn select_runs_the_right_branch() {
    let output = run("select", include_str!("fixtures/select.rs"), &[EDITIONS[1]]);
    assert_eq!(output, "done\n");
}

#[test]
fn the_output_enum_fits_its_branches() {
    let mut source = String::from("#![allow(dead_code)] fn main() {");
    let bits_by_count = [
        (0, 8),
        (1, 8),
        (8, 8),
        (9, 16),
        (16, 16),
        (17, 32),
        (32, 32),
        (33, 64),
        (64, 64),
    ];
    for (count, bits) in bits_by_count {
        let each = |text: fn(usize) -> String| (0..count).map(text).collect::<String>();
        let trees = "_ ".repeat(count);
        let types = each(|index| format!("[u8; {index}],"));
        let arms =
            each(|index| format!("m::Out::_{index}(value) => {{ let _: [u8; {index}] = value; }}"));
        source += &format!(
            "{{
                mod m {{ marbu::select_priv_declare_output_enum!(({trees})); }}
                let _: m::Mask = 0u{bits};
                match m::Out::<{types}>::Disabled {{ {arms} m::Out::Disabled => {{}} }}
            }}"
        );
    }
    run("output_enum", &(source + "}"), &[EDITIONS[1]]);
}

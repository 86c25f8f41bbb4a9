//! `cargo bench`: what the macros cost a user, in Cargo's default profile.
//!
//! Every figure is a ratio to something measured in the same run, so it holds on other machines.

use std::fs;
use std::io::Read;
use std::os::raw::{c_int, c_long};
use std::path::Path;
use std::process::{Command, Stdio};
use std::time::Instant;

const ROOT: &str = env!("CARGO_MANIFEST_DIR");
/// Each figure is the best of this many runs, which is the one that noise has touched least.
const RUNS: usize = 7;

fn main() {
    let folder = Path::new(env!("CARGO_TARGET_TMPDIR")).join("cost");
    fs::create_dir_all(&folder).unwrap();
    std::env::set_current_dir(&folder).unwrap();

    compare_builds();

    seconds_of(
        Command::new("rustc")
            .args(["--edition=2021", "--crate-type=proc-macro"])
            .arg(format!("{ROOT}/benches/cost/floor.rs")),
    );
    let functions = (0..1_000).map(|index| function(index, &statements(20)));
    let long_body = statements(20_000);
    compare_expansions("1,000 functions of 20 statements", functions.collect());
    compare_expansions("one function of 20,000", function(0, &long_body));
    compare_expansions(
        "the same in one block",
        function(0, &format!("{{ {long_body} }}")),
    );
}

fn compare_builds() {
    let headers = "algorithm memory optional span string variant vector".split(' ');
    let includes = headers.map(|header| format!("#include <{header}>\n"));
    fs::write(
        "unit.cpp",
        includes.fold(String::new(), |all, line| all + &line),
    )
    .unwrap();
    let unit =
        best(|| seconds_of(Command::new("c++").args(["-std=c++20", "-O2", "-c", "unit.cpp"])));

    let mut build = Command::new(env!("CARGO"));
    build.args(["build", "--quiet", "--offline", "--target-dir=target"]);
    build.arg(format!("--manifest-path={ROOT}/Cargo.toml"));
    let first = best(|| {
        fs::remove_dir_all("target").ok();
        seconds_of(&mut build)
    });
    let second = seconds_of(&mut build);
    println!(
        "first build: {:.1} times one C++ file ({first:.1} s to {unit:.2} s); second: {second:.2} s",
        first / unit
    );
}

fn statements(count: usize) -> String {
    let statement = |index| format!("total += step({index}, \"text\").await * 2;\n");
    (0..count).map(statement).collect()
}

fn function(index: usize, body: &str) -> String {
    format!("#[macros::main] async fn f{index}(mut total: u32) {{ {body} }}\n")
}

fn compare_expansions(name: &str, source: String) {
    let names = "mod marbu { pub mod runtime { pub struct Builder; } } fn step() {}";
    fs::write("input.rs", source + names).unwrap();
    let library = |name| format!("lib{name}{}", std::env::consts::DLL_SUFFIX);
    let libraries = [
        format!("target/debug/{}", library("marbu_macros")),
        library("floor"),
    ];

    // Taking turns exposes both to the same noise.
    let mut costs = [(f64::MAX, f64::MAX); 2];
    for _ in 0..RUNS {
        for (library, (time, memory)) in libraries.iter().zip(&mut costs) {
            let (new_time, new_memory) = expansion_cost(library);
            (*time, *memory) = (time.min(new_time), memory.min(new_memory));
        }
    }
    let [(time, memory), (floor_time, floor_memory)] = costs;
    println!(
        "{name}: {:.2} times the floor's time ({time:.3} s to {floor_time:.3} s), {:.2} times its memory",
        time / floor_time,
        memory / floor_memory
    );
}

/// The seconds that rustc spends expanding `input.rs`, and its peak memory. It is stopped after
/// that, so that the passes that no macro takes part in cannot hide the difference.
#[allow(clippy::zombie_processes)] // `peak_memory_of` waits for it.
fn expansion_cost(library: &str) -> (f64, f64) {
    let mut rustc = Command::new("rustc")
        .env("RUSTC_BOOTSTRAP", "1")
        .args(["input.rs", "--edition=2021", "--crate-type=lib"])
        .args(["-Ztime-passes", "-Zunpretty=expanded"])
        .arg(format!("--extern=macros={library}"))
        .stdout(Stdio::null())
        .stderr(Stdio::piped())
        .spawn()
        .unwrap();
    let mut report = String::new();
    let mut stderr = rustc.stderr.take().unwrap();
    stderr.read_to_string(&mut report).unwrap();
    let memory = peak_memory_of(rustc.id()).unwrap_or_else(|| panic!("rustc failed:\n{report}"));

    // time:   0.120; rss:   60MB ->   90MB (  +30MB)  expand_crate
    let line = report.lines().find(|line| line.ends_with("\texpand_crate"));
    let seconds = line.unwrap().split([':', ';']).nth(1).unwrap();
    (seconds.trim().parse().unwrap(), memory)
}

/// Waits for the child `process`, and gives its peak resident size if it succeeds.
fn peak_memory_of(process: u32) -> Option<f64> {
    #[repr(C)]
    #[derive(Default)]
    struct Usage {
        times: [c_long; 4],
        max_resident_size: c_long,
        others: [c_long; 13],
    }
    extern "C" {
        fn wait4(process: c_int, status: &mut c_int, options: c_int, usage: &mut Usage) -> c_int;
    }
    let (mut status, mut usage) = (-1, Usage::default());
    // SAFETY: `Usage` has the layout of `struct rusage`.
    unsafe { wait4(process as c_int, &mut status, 0, &mut usage) };
    (status == 0).then_some(usage.max_resident_size as f64)
}

fn seconds_of(command: &mut Command) -> f64 {
    let start = Instant::now();
    assert!(command.status().unwrap().success(), "{command:?} failed");
    start.elapsed().as_secs_f64()
}

fn best(mut measure: impl FnMut() -> f64) -> f64 {
    (0..RUNS).map(|_| measure()).fold(f64::MAX, f64::min)
}

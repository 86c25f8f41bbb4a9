//! Runs the C++ tests, so that `cargo test` runs all there are.

use std::path::Path;
use std::process::Command;

#[test]
fn cpp_tests_pass_under_sanitizers() {
    let build_dir = Path::new(env!("CARGO_TARGET_TMPDIR")).join("core");
    std::fs::create_dir_all(&build_dir).unwrap();
    let jobs = std::thread::available_parallelism().unwrap().to_string();
    let run = |program: &str, args: &[&str]| {
        let mut command = Command::new(program);
        let status = command.args(args).current_dir(&build_dir).status();
        assert!(status.unwrap().success(), "{command:?} failed");
    };

    run("cmake", &[env!("CARGO_MANIFEST_DIR"), "-DMARBU_TESTS=ON"]);
    run("cmake", &["--build", ".", "--parallel", &jobs]);
    run(
        "ctest",
        &["--output-on-failure", "--no-tests=error", "-j", &jobs],
    );
}

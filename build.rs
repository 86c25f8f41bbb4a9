//! Builds the C++ core with CMake and links it into the macro library.

use std::path::Path;
use std::process::{Command, ExitCode};
use std::{env, fs};

fn main() -> ExitCode {
    println!("cargo:rerun-if-changed=CMakeLists.txt");
    println!("cargo:rerun-if-changed=src");
    println!("cargo:rerun-if-env-changed=CXX");
    println!("cargo:rerun-if-env-changed=CXXFLAGS");

    let out_dir = env::var_os("OUT_DIR").expect("Cargo sets OUT_DIR");
    match build_core(&Path::new(&out_dir).join("core")) {
        Ok(()) => ExitCode::SUCCESS,
        Err(message) => {
            eprintln!("error: {message}");
            ExitCode::FAILURE
        }
    }
}

fn build_core(build_dir: &Path) -> Result<(), String> {
    if !is_installed("cmake") {
        return Err("marbu-macros needs CMake 3.18 or later. \
                    Install it (on Debian: `apt install cmake`) and put it on PATH."
            .into());
    }

    // CMake's cache would hold on to a compiler or a source folder that has since been replaced.
    if build_dir.exists() {
        fs::remove_dir_all(build_dir).map_err(|error| format!("cannot start afresh: {error}"))?;
    }

    let mut configure = Command::new("cmake");
    configure.args(["-S", ".", "-B"]).arg(build_dir);
    // Cargo builds macros unoptimised by default, yet they run in every build of the user's code.
    configure.arg("-DCMAKE_BUILD_TYPE=Release");
    if is_installed("ninja") {
        configure.arg("-GNinja");
    }
    run(
        &mut configure,
        "marbu-macros needs a C++20 compiler, and make or ninja for CMake to run it with. \
         Install g++ or clang++ (on Debian: `apt install g++ make`), or name your compiler in CXX.",
    )?;

    let jobs = env::var("NUM_JOBS").expect("Cargo sets NUM_JOBS");
    let mut build = Command::new("cmake");
    build.arg("--build").arg(build_dir);
    build.args(["--config", "Release", "--parallel", &jobs]);
    run(
        &mut build,
        "the C++ core of marbu-macros did not compile. It needs a C++20 compiler: \
         install g++ 12, clang++ 14 or a later one, and name it in CXX.",
    )?;

    let libraries = fs::read_to_string(build_dir.join("runtime-libraries.txt"))
        .map_err(|error| format!("CMake did not name the C++ runtime: {error}"))?;
    println!("cargo:rustc-link-search=native={}", build_dir.display());
    println!("cargo:rustc-link-lib=static=marbu_core");
    for library in libraries.split_terminator(';') {
        println!("cargo:rustc-link-lib={library}");
    }
    Ok(())
}

fn is_installed(program: &str) -> bool {
    Command::new(program).arg("--version").output().is_ok()
}

/// Runs `command`, whose own output Cargo shows on failure, with `advice` after it.
fn run(command: &mut Command, advice: &str) -> Result<(), String> {
    match command.status() {
        Ok(status) if status.success() => Ok(()),
        Ok(_) => Err(advice.into()),
        Err(error) => Err(format!("cannot run CMake: {error}")),
    }
}

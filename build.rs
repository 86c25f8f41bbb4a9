//! Builds the C++ core with CMake and links it into the macro library.
//!
//! The core runs inside the compiler, so it is built for the host, whatever the user's target is.

use std::path::Path;
use std::process::{Command, ExitCode};
use std::{env, fs};

fn main() -> ExitCode {
    println!("cargo:rerun-if-changed=CMakeLists.txt");
    println!("cargo:rerun-if-changed=src");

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
    fs::create_dir_all(build_dir).map_err(|error| format!("cannot start afresh: {error}"))?;

    let host = env::var("HOST").expect("Cargo sets HOST");
    let compiler = host_setting("CXX", &host).or_else(|| setting("CXX"));
    let flags = host_setting("CXXFLAGS", &host).unwrap_or_default();
    let command = compiler.as_deref().unwrap_or("c++");
    if builds_for_another_architecture(command, &flags, &build_dir.join("probe.o")) {
        return Err(format!(
            "`{command}` builds for another architecture, but marbu-macros runs inside rustc. \
             Set HOST_CXX to a C++20 compiler for {host}."
        ));
    }

    let mut configure = Command::new("cmake");
    configure.args(["-S", ".", "-B"]).arg(build_dir);
    // What CMake finds in the environment describes the user's own C++. An empty `CXX` is none.
    configure.env("CXX", compiler.unwrap_or_default());
    configure.env("CXXFLAGS", flags);
    for name in ["LDFLAGS", "CMAKE_TOOLCHAIN_FILE", "CMAKE_GENERATOR"] {
        configure.env_remove(name);
    }
    // Cargo builds macros unoptimised by default, yet they run in every build of the user's code.
    configure.arg("-DCMAKE_BUILD_TYPE=Release");
    if is_installed("ninja") {
        configure.arg("-GNinja");
    }
    run(
        &mut configure,
        "marbu-macros needs a C++20 compiler, and make or ninja for CMake to run it with. \
         Install g++ or clang++ (on Debian: `apt install g++ make`), or name your compiler in \
         HOST_CXX. If you gave it flags in HOST_CXXFLAGS, check those.",
    )?;

    let jobs = env::var("NUM_JOBS").expect("Cargo sets NUM_JOBS");
    let mut build = Command::new("cmake");
    build.arg("--build").arg(build_dir);
    build.args(["--config", "Release", "--parallel", &jobs]);
    run(
        &mut build,
        "the C++ core of marbu-macros did not compile. It needs a C++20 compiler: \
         install g++ 12, clang++ 14 or a later one, and name it in HOST_CXX. \
         If you gave it flags in HOST_CXXFLAGS, check those.",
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

/// The variable `name`, unless it is blank. A change of it rebuilds the core.
fn setting(name: &str) -> Option<String> {
    println!("cargo:rerun-if-env-changed={name}");
    env::var(name).ok().filter(|value| !value.trim().is_empty())
}

/// The host's own form of the variable `name`, by the convention of Cargo's build scripts.
fn host_setting(name: &str, host: &str) -> Option<String> {
    setting(&format!("{name}_{host}"))
        .or_else(|| setting(&format!("{name}_{}", host.replace('-', "_"))))
        .or_else(|| setting(&format!("HOST_{name}")))
}

/// Compiles nothing into `object`, and compares that with this script, which was built for the
/// host. A compiler that does not run at all is left for CMake to report.
fn builds_for_another_architecture(compiler: &str, flags: &str, object: &Path) -> bool {
    // As CMake reads it: a path, or else a command such as `ccache g++`.
    let words = match Path::new(compiler).is_file() {
        true => vec![compiler],
        false => compiler.split_whitespace().collect(),
    };
    let mut compile = Command::new(words[0]);
    compile.args(&words[1..]).args(flags.split_whitespace());
    compile.args(["-fno-lto", "-x", "c++", "-c", "-", "-o"]);
    succeeds(compile.arg(object))
        && env::current_exe().map_or(false, |script| elf_machine(&script) != elf_machine(object))
}

/// The word size, the byte order and the instruction set of `file`, if it is an ELF file.
fn elf_machine(file: &Path) -> Option<[u8; 4]> {
    let bytes = fs::read(file).ok()?;
    let header = bytes.get(..20)?;
    let machine = [header[4], header[5], header[18], header[19]];
    header.starts_with(b"\x7fELF").then_some(machine)
}

fn is_installed(program: &str) -> bool {
    succeeds(Command::new(program).arg("--version"))
}

/// Runs `command` with no input, and shows none of its output.
fn succeeds(command: &mut Command) -> bool {
    matches!(command.output(), Ok(output) if output.status.success())
}

/// Runs `command`, whose own output Cargo shows on failure, with `advice` after it.
fn run(command: &mut Command, advice: &str) -> Result<(), String> {
    match command.status() {
        Ok(status) if status.success() => Ok(()),
        Ok(_) => Err(advice.into()),
        Err(error) => Err(format!("cannot run CMake: {error}")),
    }
}

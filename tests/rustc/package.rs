//! The package as a new user meets it.

use std::os::unix::fs::symlink;
use std::process::Command;

use crate::compiler::{cargo, output_of, scratch_folder, write_package};

enum Outcome {
    Rebuilt,
    Fresh,
    /// With this in the error's line.
    Refused(&'static str),
}

#[test]
fn another_crate_depends_on_it_by_path_whatever_it_exports() {
    use Outcome::{Fresh, Rebuilt, Refused};

    let folder = scratch_folder("user");
    let main = r#"#[marbu_macros::main] async fn main() { print!("{}", async { 42 }.await); }"#;
    write_package(&folder, main);

    symlink("/bin/false", folder.join("ninja")).unwrap();
    let broken_ninja = format!("{}:{}", folder.display(), std::env::var("PATH").unwrap());
    let host = output_of(Command::new("rustc").args(["--print", "host-tuple"]));
    let cxx_for_host = format!("CXX_{}", host.trim());
    let flags_for_host = format!("CXXFLAGS_{}", host.trim().replace('-', "_"));

    // Each build starts from what the one before it has left.
    let builds: &[(&[(&str, &str)], Outcome)] = &[
        (&[("CXX", "missing")], Refused("Install g++ or clang++")),
        #[cfg(target_arch = "x86_64")]
        (&[("CXX", "c++ -m32")], Refused("Set HOST_CXX")),
        (
            &[
                ("HOST_CXX", "env c++"),
                ("CXX", "missing"),
                ("CXXFLAGS", "-fno-exceptions"),
                ("LDFLAGS", "-lmissing"),
                ("CMAKE_TOOLCHAIN_FILE", "missing"),
                ("CMAKE_GENERATOR", "Ninja"),
                ("PATH", &broken_ninja),
            ],
            Rebuilt,
        ),
        (&[("HOST_CXX", "env c++")], Fresh),
        (
            &[("HOST_CXX", "env c++"), ("HOST_CXXFLAGS", "--wrong")],
            Refused("HOST_CXXFLAGS"),
        ),
        (
            &[
                (&cxx_for_host, "c++"),
                (&flags_for_host, "-g0"),
                ("HOST_CXX", "missing"),
                ("HOST_CXXFLAGS", "--wrong"),
            ],
            Rebuilt,
        ),
        (&[("CXX", "")], Rebuilt),
    ];
    for (variables, outcome) in builds {
        let mut run = cargo(&folder, "run");
        for (name, _) in std::env::vars_os() {
            if name.to_string_lossy().contains("CXX") {
                run.env_remove(name);
            }
        }
        let output = run.envs(variables.iter().copied()).output().unwrap();
        let log = String::from_utf8(output.stderr).unwrap();
        let is_met = match outcome {
            Rebuilt => output.stdout == b"42" && log.contains("Compiling"),
            Fresh => output.stdout == b"42" && !log.contains("Compiling"),
            Refused(advice) => log
                .lines()
                .any(|line| line.contains("error: ") && line.contains(advice)),
        };
        assert!(is_met, "with {variables:?}:\n{log}");
    }
}

//! `cargo run --example hello`

async fn greeting() -> &'static str {
    "Hello from an async main"
}

#[marbu::main(worker_threads = 2)]
async fn main() {
    println!("{}!", greeting().await);
    println!("Its runtime: {}", marbu::runtime::configuration());
}

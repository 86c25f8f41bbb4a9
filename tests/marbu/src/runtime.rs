//! A builder that records what it was told, and a runtime that polls one future.

use std::cell::RefCell;
use std::future::Future;
use std::sync::Arc;
use std::task::{Context, Poll, Wake, Waker};
use std::thread::{self, Thread};

#[derive(Debug)]
pub enum UnhandledPanic {
    Ignore,
    ShutdownRuntime,
}

thread_local! {
    static CURRENT: RefCell<String> = const { RefCell::new(String::new()) };
}

/// The calls that built the running runtime, such as `new_multi_thread().enable_all()`.
pub fn configuration() -> String {
    CURRENT.with(|current| current.borrow().clone())
}

pub struct Builder {
    calls: String,
}

impl Builder {
    pub fn new_current_thread() -> Builder {
        let calls = "new_current_thread()".into();
        Builder { calls }
    }

    pub fn new_multi_thread() -> Builder {
        let calls = "new_multi_thread()".into();
        Builder { calls }
    }

    pub fn worker_threads(&mut self, count: usize) -> &mut Builder {
        self.record(&format!(".worker_threads({count})"))
    }

    pub fn start_paused(&mut self, paused: bool) -> &mut Builder {
        self.record(&format!(".start_paused({paused})"))
    }

    pub fn unhandled_panic(&mut self, behavior: UnhandledPanic) -> &mut Builder {
        self.record(&format!(".unhandled_panic({behavior:?})"))
    }

    pub fn enable_all(&mut self) -> &mut Builder {
        self.record(".enable_all()")
    }

    pub fn build(&mut self) -> std::io::Result<Runtime> {
        let configuration = self.calls.clone();
        Ok(Runtime { configuration })
    }

    fn record(&mut self, call: &str) -> &mut Builder {
        self.calls += call;
        self
    }
}

pub struct Runtime {
    configuration: String,
}

impl Runtime {
    pub fn block_on<F: Future>(&self, future: F) -> F::Output {
        let outer = CURRENT.with(|current| current.replace(self.configuration.clone()));
        let waker = Waker::from(Arc::new(Unparker(thread::current())));
        let mut future = Box::pin(future);
        let output = loop {
            match future.as_mut().poll(&mut Context::from_waker(&waker)) {
                Poll::Ready(output) => break output,
                Poll::Pending => thread::park(),
            }
        };
        CURRENT.with(|current| current.replace(outer));
        output
    }
}

struct Unparker(Thread);

impl Wake for Unparker {
    fn wake(self: Arc<Self>) {
        self.0.unpark();
    }
}

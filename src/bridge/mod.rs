//! Carries tokens, spans and panics between the compiler and the C++ core. It decides nothing.

pub mod abi;
mod table;

use std::any::Any;
use std::ffi::c_void;
use std::panic::{catch_unwind, resume_unwind, AssertUnwindSafe};

use proc_macro::{Ident, Span, TokenStream};

use abi::{AttributeMacro, FunctionLikeMacro, Host, InStream, OutGroup, Text};
use table::Table;

pub fn attribute(entry: AttributeMacro, args: TokenStream, item: TokenStream) -> TokenStream {
    let mut table = Table::new();
    let (args, item) = (table.add_stream(args), table.add_stream(item));
    // SAFETY: the host and the handles belong to the same call.
    run(table, |host| unsafe { entry(host, args, item) })
}

pub fn function_like(entry: FunctionLikeMacro, input: TokenStream) -> TokenStream {
    let mut table = Table::new();
    let input = table.add_stream(input);
    // SAFETY: the host and the handle belong to the same call.
    run(table, |host| unsafe { entry(host, input) })
}

struct Call {
    table: Table,
    /// Waits here until no C++ frame is left for it to unwind through.
    panic: Option<Box<dyn Any + Send>>,
}

fn run(table: Table, entry: impl FnOnce(&Host) -> u32) -> TokenStream {
    let mut call = Call { table, panic: None };
    let output = entry(&Host {
        call: std::ptr::addr_of_mut!(call).cast(),
        read,
        write,
        lowercase,
        is_identifier,
        fail,
    });
    match call.panic {
        Some(payload) => resume_unwind(payload),
        None => call.table.stream(output),
    }
}

/// Stores what `work` gives in `result` and returns true, or keeps its panic and returns false.
///
/// # Safety
///
/// `call` is that of the running entry function's `Host`, and `result` may be written to. C++
/// promises both whenever it calls one of the callbacks below.
unsafe fn answer<'a, T>(
    call: *mut c_void,
    result: *mut T,
    work: impl FnOnce(&'a mut Table) -> T,
) -> bool {
    let call = &mut *call.cast::<Call>();
    let table = &mut call.table;
    match catch_unwind(AssertUnwindSafe(|| work(table))) {
        Ok(value) => result.write(value),
        Err(payload) => call.panic = Some(payload),
    }
    call.panic.is_none()
}

unsafe extern "C" fn read(
    call: *mut c_void,
    group: u32,
    with_text: bool,
    content: *mut InStream,
) -> bool {
    answer(call, content, |table| table.read(group, with_text))
}

unsafe extern "C" fn write(call: *mut c_void, group: &OutGroup, handle: *mut u32) -> bool {
    answer(call, handle, |table| table.write(group))
}

unsafe extern "C" fn lowercase(call: *mut c_void, text: Text, result: *mut Text) -> bool {
    answer(call, result, |table| {
        table.lend_text(text.as_str().to_lowercase())
    })
}

unsafe extern "C" fn is_identifier(call: *mut c_void, text: Text, result: *mut bool) -> bool {
    // A panic is the compiler's only way of saying no. It prints nothing.
    answer(call, result, |_| {
        catch_unwind(|| Ident::new(text.as_str(), Span::call_site())).is_ok()
    })
}

unsafe extern "C" fn fail(call: *mut c_void, message: Text) {
    let message = String::from_utf8_lossy(message.items()).into_owned();
    (*call.cast::<Call>()).panic = Some(Box::new(message));
}

//! The C boundary. `abi.h` declares the same things for C++, and explains them.

use std::ffi::c_void;
use std::marker::PhantomData;

pub const SPANS_PER_HANDLE: u32 = 3;

/// A `&[T]` as C has it: a pointer and a size.
#[repr(C)]
pub struct Slice<'a, T> {
    data: *const T,
    size: usize,
    lent: PhantomData<&'a [T]>,
}

impl<'a, T> Slice<'a, T> {
    pub fn lend(items: &'a [T]) -> Self {
        Slice {
            data: items.as_ptr(),
            size: items.len(),
            lent: PhantomData,
        }
    }

    pub fn items(&self) -> &'a [T] {
        if self.size == 0 {
            return &[]; // C++ may lend these as a null pointer.
        }
        // SAFETY: it was made by `lend`, or by C++ for the length of a callback.
        unsafe { std::slice::from_raw_parts(self.data, self.size) }
    }
}

pub type Text<'a> = Slice<'a, u8>;

impl<'a> Text<'a> {
    pub fn as_str(&self) -> &'a str {
        std::str::from_utf8(self.items()).expect("the core's text is UTF-8")
    }
}

#[repr(u8)]
#[derive(Clone, Copy)]
pub enum Kind {
    Parenthesis,
    Brace,
    Bracket,
    Invisible,
    Ident,
    AlonePunct,
    JointPunct,
    Literal,
}

#[repr(C)]
pub struct InToken {
    pub kind: Kind,
    pub punctuation: u8,
    pub text_size: u32,
}

#[repr(C)]
pub struct InStream<'a> {
    pub first_handle: u32,
    pub tokens: Slice<'a, InToken>,
    pub text: Text<'a>,
}

#[repr(C)]
pub struct OutToken<'a> {
    pub handle: u32,
    pub kind: Kind,
    pub span: u32,
    pub text: Text<'a>,
}

#[repr(C)]
pub struct OutGroup<'a> {
    pub delimiter: Kind,
    pub span: u32,
    pub base: u32,
    pub tokens: Slice<'a, OutToken<'a>>,
}

#[repr(C)]
pub struct Host {
    pub call: *mut c_void,
    pub read: unsafe extern "C" fn(*mut c_void, u32, bool, *mut InStream) -> bool,
    pub write: unsafe extern "C" fn(*mut c_void, &OutGroup, *mut u32) -> bool,
    pub lowercase: unsafe extern "C" fn(*mut c_void, Text, *mut Text) -> bool,
    pub is_identifier: unsafe extern "C" fn(*mut c_void, Text, *mut bool) -> bool,
    pub fail: unsafe extern "C" fn(*mut c_void, Text),
}

pub type AttributeMacro = unsafe extern "C" fn(&Host, u32, u32) -> u32;
pub type FunctionLikeMacro = unsafe extern "C" fn(&Host, u32) -> u32;

extern "C" {
    pub fn marbu_main(host: &Host, args: u32, item: u32) -> u32;
    pub fn marbu_main_rt(host: &Host, args: u32, item: u32) -> u32;
    pub fn marbu_test(host: &Host, args: u32, item: u32) -> u32;
    pub fn marbu_test_rt(host: &Host, args: u32, item: u32) -> u32;
    pub fn marbu_main_fail(host: &Host, args: u32, item: u32) -> u32;
    pub fn marbu_test_fail(host: &Host, args: u32, item: u32) -> u32;
    pub fn marbu_select_priv_declare_output_enum(host: &Host, input: u32) -> u32;
    pub fn marbu_select_priv_clean_pattern(host: &Host, input: u32) -> u32;
}

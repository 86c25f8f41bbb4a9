//! The least that any `#[main]` could do: walk the top level of the body and wrap it in the same
//! output. It parses and checks nothing.

extern crate proc_macro;

use proc_macro::{Delimiter, Group, TokenStream, TokenTree};

const RUNTIME_BLOCK: &str = r#";
    #[allow(clippy::expect_used, clippy::diverging_sub_expression, clippy::needless_return)]
    {
        return marbu::runtime::Builder::new_multi_thread()
            .enable_all().build().expect("Failed building the Runtime").block_on(body);
    }"#;

#[proc_macro_attribute]
pub fn main(_: TokenStream, item: TokenStream) -> TokenStream {
    let mut trees: Vec<TokenTree> = item.into_iter().skip(1).collect();
    let Some(TokenTree::Group(body)) = trees.pop() else {
        panic!("expected a body");
    };
    for tree in body.stream() {
        std::hint::black_box(tree);
    }
    let mut content: TokenStream = "let body = async".parse().unwrap();
    content.extend([TokenTree::Group(body)]);
    content.extend([RUNTIME_BLOCK.parse::<TokenStream>().unwrap()]);
    trees.push(Group::new(Delimiter::Brace, content).into());
    trees.into_iter().collect()
}

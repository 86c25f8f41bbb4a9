//! The compiler's values during one macro call, and their translation to and from the C types.

use std::fmt::Write;

use proc_macro::{Delimiter, Group, Ident, Literal, Punct, Spacing, Span, TokenStream, TokenTree};

use super::abi::{InStream, InToken, Kind, OutGroup, OutToken, Slice, Text, SPANS_PER_HANDLE};

pub struct Table {
    /// Indexed by handle.
    trees: Vec<TokenTree>,
    /// What was last lent to C++.
    tokens: Vec<InToken>,
    text: String,
}

impl Table {
    pub fn new() -> Self {
        Table {
            trees: vec![Group::new(Delimiter::None, TokenStream::new()).into()],
            tokens: Vec::new(),
            text: String::new(),
        }
    }

    pub fn add_stream(&mut self, stream: TokenStream) -> u32 {
        self.add(Group::new(Delimiter::None, stream))
    }

    pub fn stream(&self, group: u32) -> TokenStream {
        match &self.trees[group as usize] {
            TokenTree::Group(group) => group.stream(),
            _ => unreachable!("a stream is named by a group"),
        }
    }

    pub fn read(&mut self, group: u32, with_text: bool) -> InStream<'_> {
        let first_handle = self.trees.len() as u32;
        let trees = self.stream(group).into_iter();
        self.trees.reserve(trees.size_hint().0);
        self.tokens.clear();
        self.text.clear();
        for tree in trees {
            let mut token = outline(&tree);
            if with_text && matches!(token.kind, Kind::Ident | Kind::Literal) {
                let start = self.text.len();
                write!(self.text, "{tree}").expect("a string takes any text");
                token.text_size = (self.text.len() - start) as u32;
            }
            self.tokens.push(token);
            self.trees.push(tree);
        }
        InStream {
            first_handle,
            tokens: Slice::lend(&self.tokens),
            text: Text::lend(self.text.as_bytes()),
        }
    }

    pub fn write(&mut self, new: &OutGroup) -> u32 {
        let delimiter = match new.delimiter {
            Kind::Parenthesis => Delimiter::Parenthesis,
            Kind::Brace => Delimiter::Brace,
            Kind::Bracket => Delimiter::Bracket,
            _ => Delimiter::None,
        };
        let mut content = self.stream(new.base);
        content.extend(new.tokens.items().iter().map(|token| self.tree(token)));
        let mut group = Group::new(delimiter, content);
        group.set_span(self.span(new.span));
        self.add(group)
    }

    pub fn lend_text(&mut self, text: String) -> Text<'_> {
        self.text = text;
        Text::lend(self.text.as_bytes())
    }

    fn add(&mut self, group: Group) -> u32 {
        self.trees.push(group.into());
        self.trees.len() as u32 - 1
    }

    fn tree(&self, token: &OutToken) -> TokenTree {
        if token.handle != 0 {
            return self.trees[token.handle as usize].clone();
        }
        let (text, span) = (token.text.as_str(), self.span(token.span));
        let mut tree: TokenTree = match token.kind {
            Kind::Ident => match text.strip_prefix("r#") {
                Some(name) => Ident::new_raw(name, span).into(),
                None => Ident::new(text, span).into(),
            },
            Kind::AlonePunct => Punct::new(text.as_bytes()[0].into(), Spacing::Alone).into(),
            Kind::JointPunct => Punct::new(text.as_bytes()[0].into(), Spacing::Joint).into(),
            Kind::Literal => text.parse::<Literal>().expect("a valid literal").into(),
            _ => unreachable!("a group comes by its handle"),
        };
        tree.set_span(span);
        tree
    }

    fn span(&self, index: u32) -> Span {
        let tree = &self.trees[(index / SPANS_PER_HANDLE) as usize];
        match (tree, index % SPANS_PER_HANDLE) {
            (TokenTree::Group(group), 1) => group.span_open(),
            (TokenTree::Group(group), 2) => group.span_close(),
            _ => tree.span(),
        }
    }
}

fn outline(tree: &TokenTree) -> InToken {
    let (kind, punctuation) = match tree {
        TokenTree::Group(group) => match group.delimiter() {
            Delimiter::Parenthesis => (Kind::Parenthesis, 0),
            Delimiter::Brace => (Kind::Brace, 0),
            Delimiter::Bracket => (Kind::Bracket, 0),
            Delimiter::None => (Kind::Invisible, 0),
        },
        TokenTree::Ident(_) => (Kind::Ident, 0),
        TokenTree::Punct(punct) => match punct.spacing() {
            Spacing::Alone => (Kind::AlonePunct, punct.as_char() as u8),
            Spacing::Joint => (Kind::JointPunct, punct.as_char() as u8),
        },
        TokenTree::Literal(_) => (Kind::Literal, 0),
    };
    InToken {
        kind,
        punctuation,
        text_size: 0,
    }
}

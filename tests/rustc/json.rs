//! As much of a JSON reader as the compiler's diagnostics take. It trusts its input.

use std::iter::Peekable;
use std::ops::Index;
use std::str::Chars;

#[derive(Debug)]
pub enum Json {
    /// A string's value, or the text of a number, `true`, `false` or `null`.
    Scalar(String),
    Array(Vec<Json>),
    Object(Vec<(String, Json)>),
}

impl Json {
    pub fn parse(text: &str) -> Json {
        parse_value(&mut text.chars().peekable())
    }

    pub fn text(&self) -> &str {
        let Json::Scalar(text) = self else {
            panic!("not a scalar: {self:?}");
        };
        text
    }

    pub fn items(&self) -> &[Json] {
        let Json::Array(items) = self else {
            panic!("not an array: {self:?}");
        };
        items
    }
}

impl Index<&str> for Json {
    type Output = Json;

    fn index(&self, key: &str) -> &Json {
        let Json::Object(members) = self else {
            panic!("not an object: {self:?}");
        };
        &members.iter().find(|(name, _)| name == key).unwrap().1
    }
}

type Input<'a> = Peekable<Chars<'a>>;

fn parse_value(input: &mut Input) -> Json {
    match input.peek().unwrap() {
        '"' => Json::Scalar(parse_string(input)),
        '[' => Json::Array(parse_list(input, ']', parse_value)),
        '{' => Json::Object(parse_list(input, '}', |input| {
            let key = parse_string(input);
            input.next();
            (key, parse_value(input))
        })),
        _ => Json::Scalar(std::iter::from_fn(|| input.next_if(|c| !",]}".contains(*c))).collect()),
    }
}

fn parse_list<T>(input: &mut Input, close: char, parse: impl Fn(&mut Input) -> T) -> Vec<T> {
    input.next();
    let mut items = Vec::new();
    while input.next_if_eq(&close).is_none() {
        items.push(parse(input));
        input.next_if_eq(&',');
    }
    items
}

fn parse_string(input: &mut Input) -> String {
    input.next();
    let mut text = String::new();
    loop {
        text.push(match input.next().unwrap() {
            '"' => return text,
            '\\' => match input.next().unwrap() {
                'n' => '\n',
                escaped @ ('"' | '\\') => escaped,
                other => panic!("no test expects the escape \\{other}"),
            },
            character => character,
        });
    }
}

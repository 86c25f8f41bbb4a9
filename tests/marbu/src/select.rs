/// Waits for the first of up to four futures whose output matches its pattern, and runs its
/// handler; or runs the `else` handler once every output has failed to match.
#[macro_export]
macro_rules! select {
    // Gives the next branch the next unused index, and the variant of `Out` that goes with it.
    (@number [$index:tt $variant:ident $($unused:tt)*] [$($numbered:tt)*]
        ($($branch:tt)*) $($rest:tt)*
    ) => {
        $crate::select!(@number [$($unused)*] [$($numbered)* ($index $variant $($branch)*)] $($rest)*)
    };

    (@number $unused:tt [$(($index:tt $variant:ident $pattern:pat, $future:expr, $handler:expr))*]
        else $otherwise:expr
    ) => {{
        use ::std::task::Poll;
        mod branches {
            $crate::select_priv_declare_output_enum!(($($index)*));
        }

        let mut futures = ($(Box::pin($future),)*);
        let mut finished: branches::Mask = 0;
        let output = ::std::future::poll_fn(|context| {
            let mut poll = Poll::Ready(branches::Out::Disabled);
            $(if finished & (1 << $index) == 0 {
                match ::std::future::Future::poll(futures.$index.as_mut(), context) {
                    Poll::Pending => poll = Poll::Pending,
                    Poll::Ready(output) => {
                        finished |= 1 << $index;
                        // By reference, since the real pattern is yet to bind the output.
                        #[allow(irrefutable_let_patterns, unused_parens, unused_variables)]
                        if let $crate::select_priv_clean_pattern!($pattern) = &output {
                            return Poll::Ready(branches::Out::$variant(output));
                        }
                    }
                }
            })*
            poll
        })
        .await;

        #[allow(unused_parens)]
        match output {
            $(branches::Out::$variant($pattern) => $handler,)*
            _ => $otherwise,
        }
    }};

    (else => $otherwise:expr, $($pattern:pat = $future:expr => $handler:expr),+ $(,)?) => {
        $crate::select!(@number [0 _0 1 _1 2 _2 3 _3] []
            $(($pattern, $future, $handler))+ else $otherwise)
    };
}

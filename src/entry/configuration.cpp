/*
 * Collects the runtime options of one attribute and checks them in two stages. Each setter refuses
 * a repeated option, then reads the literal and stores the result, with its span where a later
 * check may have to point at it. `build` has to wait until all setters have run, because whether
 * an option fits depends on the flavor, which may come after it or be left to the default. Both
 * stages report a mistake by throwing.
 */
#include "entry/configuration.h"

#include "entry/literal_readers.h"
#include "tokens/quote.h"
#include "tokens/text.h"

namespace marbu::entry {
namespace {

// Setters call this before they read the value, so a second `flavor` is reported as a repetition
// even if its value is bad as well.
template <typename T>
void check_unset(const std::optional<T>& option, std::string_view name, Span span) {
  if (option) throw syntax::Error(span, concat({"`", name, "` set multiple times."}));
}

}  // namespace

// Gives the flavor or the message for the user. The caller adds the span. The comparison is exact,
// so `Multi_Thread` falls through to the last message.
syntax::OrMessage<RuntimeFlavor> RuntimeFlavor::from_str(std::string_view text) {
  if (text == "current_thread") return CurrentThread;
  if (text == "multi_thread") return MultiThread;
  if (text == "single_thread") {
    return "The single threaded runtime flavor is called `current_thread`.";
  }
  if (text == "basic_scheduler") {
    return "The `basic_scheduler` runtime flavor has been renamed to `current_thread`.";
  }
  if (text == "threaded_scheduler") {
    return "The `threaded_scheduler` runtime flavor has been renamed to `multi_thread`.";
  }
  return concat({"No such runtime flavor `", text,
                 "`. The runtime flavors are `current_thread` and `multi_thread`."});
}

syntax::OrMessage<UnhandledPanic> UnhandledPanic::from_str(std::string_view text) {
  if (text == "ignore") return Ignore;
  if (text == "shutdown_runtime") return ShutdownRuntime;
  return concat({"No such unhandled panic behavior `", text,
                 "`. The unhandled panic behaviors are `ignore` and `shutdown_runtime`."});
}

TokenStream UnhandledPanic::into_tokens(const TokenStream& crate_path) const {
  // The `$` takes the crate path: with `marbu` the result is
  // `marbu::runtime::UnhandledPanic::Ignore`.
  return Quote()(variant == Ignore ? "$::runtime::UnhandledPanic::Ignore"
                                   : "$::runtime::UnhandledPanic::ShutdownRuntime",
                 crate_path);
}

// The default depends on the attribute alone and not on `rt_multi_thread`. A `marbu::main` without
// that feature therefore needs an explicit flavor, or `build` refuses it.
Configuration::Configuration(bool is_test, bool rt_multi_thread)
    : rt_multi_thread_(rt_multi_thread),
      default_flavor_(is_test ? RuntimeFlavor::CurrentThread : RuntimeFlavor::MultiThread),
      is_test_(is_test) {}

std::string_view Configuration::macro_name() const {
  return is_test_ ? "marbu::test" : "marbu::main";
}

void Configuration::set_flavor(const syntax::Literal& value, Span span) {
  check_unset(flavor_, "flavor", span);
  const std::string text = parse_string(value, span, "flavor");
  // No span is kept, because `build` reports an unavailable flavor at the call site.
  flavor_ = syntax::value_or_fail(RuntimeFlavor::from_str(text), span);
}

void Configuration::set_worker_threads(const syntax::Literal& value, Span span) {
  check_unset(worker_threads_, "worker_threads", span);
  const uint64_t count = parse_int(value, span, "worker_threads");
  // Zero is refused here so that the lower bound that FinalConfig states holds. `build` does not
  // look at the number again.
  if (count == 0) throw syntax::Error(span, "`worker_threads` may not be 0.");
  worker_threads_ = {count, span};
}

void Configuration::set_start_paused(const syntax::Literal& value, Span span) {
  check_unset(start_paused_, "start_paused", span);
  start_paused_ = {parse_bool(value, span, "start_paused"), span};
}

void Configuration::set_crate_name(const syntax::Literal& value, Span span,
                                   const Unicode& unicode) {
  check_unset(crate_name_, "crate", span);
  // This option fits either flavor, so no later check needs its span.
  crate_name_ = parse_path(value, span, "crate", unicode);
}

void Configuration::set_unhandled_panic(const syntax::Literal& value, Span span) {
  check_unset(unhandled_panic_, "unhandled_panic", span);
  const std::string text = parse_string(value, span, "unhandled_panic");
  unhandled_panic_ = {syntax::value_or_fail(UnhandledPanic::from_str(text), span), span};
}

// An unset option stays unset and cannot fail. With `worker_threads = 4` in a `marbu::test` that
// names no flavor, the resolved flavor is `current_thread` but `multi_thread` is required, so this
// throws at the option's span and suggests `#[marbu::test(flavor = "multi_thread")]`.
template <typename T>
std::optional<T> Configuration::checked(const std::optional<Spanned<T>>& option,
                                        std::string_view name, RuntimeFlavor required) const {
  if (!option) return std::nullopt;
  if (resolved_flavor() == required) return option->value;
  const std::string_view flavor =
      required == RuntimeFlavor::MultiThread ? "multi_thread" : "current_thread";
  throw syntax::Error(option->span, concat({"The `", name, "` option requires the `", flavor,
                                            "` runtime flavor. Use `#[", macro_name(),
                                            "(flavor = \"", flavor, "\")]`"}));
}

FinalConfig Configuration::build() const {
  // Tested before the options, so that nobody is told to fit them to a flavor that is not
  // available. A default flavor has no place in the source, hence the call site as the span.
  if (resolved_flavor() == RuntimeFlavor::MultiThread && !rt_multi_thread_) {
    throw syntax::Error(
        Span::call_site(),
        flavor_ ? "The runtime flavor `multi_thread` requires the `rt-multi-thread` feature."
                : "The default runtime flavor is `multi_thread`, but the `rt-multi-thread` "
                  "feature is disabled.");
  }
  // Checked in this order, whichever the user wrote them in.
  FinalConfig config = {.flavor = resolved_flavor(), .crate_name = crate_name_};
  // `worker_threads` and `start_paused` need different flavors, so they cannot pass together:
  // under `multi_thread` the second throws, under `current_thread` the first.
  config.worker_threads = checked(worker_threads_, "worker_threads", RuntimeFlavor::MultiThread);
  config.start_paused = checked(start_paused_, "start_paused", RuntimeFlavor::CurrentThread);
  config.unhandled_panic =
      checked(unhandled_panic_, "unhandled_panic", RuntimeFlavor::CurrentThread);
  return config;
}

}  // namespace marbu::entry

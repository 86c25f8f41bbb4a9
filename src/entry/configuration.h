#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "syntax/error.h"
#include "syntax/grammar/path.h"
#include "syntax/literal.h"
#include "tokens/span.h"
#include "tokens/stream.h"
#include "tokens/unicode.h"

namespace marbu::entry {

// Which scheduler the runtime has. Like an enum, but with a place for its functions.
struct RuntimeFlavor {
  enum Variant : uint8_t { CurrentThread, MultiThread };

  static syntax::OrMessage<RuntimeFlavor> from_str(std::string_view text);

  constexpr RuntimeFlavor(Variant value) : variant(value) {}
  friend constexpr bool operator==(RuntimeFlavor, RuntimeFlavor) = default;

  Variant variant;
};

// What the runtime does when one of its tasks panics.
struct UnhandledPanic {
  enum Variant : uint8_t { Ignore, ShutdownRuntime };

  static syntax::OrMessage<UnhandledPanic> from_str(std::string_view text);

  constexpr UnhandledPanic(Variant value) : variant(value) {}

  // Its name in the runtime library that `crate_path` names.
  TokenStream into_tokens(const TokenStream& crate_path) const;

  Variant variant;
};

// A configuration whose options all fit its flavor.
struct FinalConfig {
  RuntimeFlavor flavor;
  // At least 1.
  std::optional<uint64_t> worker_threads = {};
  std::optional<bool> start_paused = {};
  std::optional<syntax::Path> crate_name = {};
  std::optional<UnhandledPanic> unhandled_panic = {};
};

// What a function is rewritten with after an error. Every runtime has this flavor, so the rewritten
// function causes no errors of its own.
inline const FinalConfig ERROR_FALLBACK_CONFIG = {.flavor = RuntimeFlavor::CurrentThread};

// The options of one attribute, collected while its arguments are read.
class Configuration {
 public:
  // `rt_multi_thread` says whether the runtime has the multi-threaded flavor.
  Configuration(bool is_test, bool rt_multi_thread);

  // "marbu::main" or "marbu::test"
  std::string_view macro_name() const;

  // Each setter judges its own option only. It throws an error at `span`, and changes nothing, when
  // the option is already set or `value` is not one that it takes.
  void set_flavor(const syntax::Literal& value, Span span);
  void set_worker_threads(const syntax::Literal& value, Span span);
  void set_start_paused(const syntax::Literal& value, Span span);
  void set_crate_name(const syntax::Literal& value, Span span, const Unicode& unicode);
  void set_unhandled_panic(const syntax::Literal& value, Span span);

  // Throws when the flavor is not available, or an option does not fit it.
  FinalConfig build() const;

 private:
  template <typename T>
  struct Spanned {
    T value;
    Span span;
  };

  // The value of an option that only the flavor `required` has.
  template <typename T>
  std::optional<T> checked(const std::optional<Spanned<T>>& option, std::string_view name,
                           RuntimeFlavor required) const;
  RuntimeFlavor resolved_flavor() const { return flavor_.value_or(default_flavor_); }

  bool rt_multi_thread_;
  RuntimeFlavor default_flavor_;
  bool is_test_;

  std::optional<RuntimeFlavor> flavor_;
  std::optional<Spanned<uint64_t>> worker_threads_;
  std::optional<Spanned<bool>> start_paused_;
  std::optional<syntax::Path> crate_name_;
  std::optional<Spanned<UnhandledPanic>> unhandled_panic_;
};

}  // namespace marbu::entry

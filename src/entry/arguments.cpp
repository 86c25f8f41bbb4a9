/*
 * Turns the parsed arguments of an attribute into a checked configuration. They are taken one at a
 * time in source order: `name = literal` goes to the setter for that name, while a bare word or a
 * list is refused with a message of its own. The first error ends the walk. Only when all
 * arguments have been taken does `build` check the options against each other.
 */
#include "entry/arguments.h"

#include <string>
#include <string_view>

#include "syntax/error.h"
#include "tokens/text.h"

namespace marbu::entry {
namespace {

// In the order in which messages list them.
constexpr std::string_view kOptionNames[] = {"flavor", "worker_threads", "start_paused", "crate",
                                             "unhandled_panic"};

// Words that users write alone when they mean a flavor.
struct FlavorHint {
  std::string_view word;
  std::string_view flavor;
};

// The second string of each pair is put into the suggested attribute, so it has to be a name that
// `RuntimeFlavor::from_str` accepts.
constexpr FlavorHint kFlavorHints[] = {
    {"threaded_scheduler", "multi_thread"}, {"multi_thread", "multi_thread"},
    {"basic_scheduler", "current_thread"},  {"current_thread", "current_thread"},
    {"single_threaded", "current_thread"},
};

std::string option_name(const syntax::Meta& meta, const Unicode& unicode) {
  const TokenTree* ident = meta.path.single_ident();
  if (ident == nullptr) throw syntax::Error(meta.range, "Must have specified ident");
  // Lowercasing makes `Flavor` and `flavor` the same option. Messages then show the lowercase
  // form.
  return unicode.lowercase(ident->text());
}

std::string unknown_option_message(std::string_view name) {
  std::string message = concat({"Unknown attribute ", name, " is specified; expected one of: "});
  for (const std::string_view option : kOptionNames) {
    // Only the first name goes without a comma, which gives `flavor`, `worker_threads` and so on.
    // The text ends without a full stop, and `bare_name_message` adds one.
    message += concat({option == kOptionNames[0] ? "`" : ", `", option, "`"});
  }
  return message;
}

// Why `name` alone is refused. No option can be given without a value.
std::string bare_name_message(std::string_view name, std::string_view macro_name) {
  // Under `marbu::test`, the bare word `basic_scheduler` leads to the advice `#[marbu::test(flavor
  // = "current_thread")]`.
  for (const auto& [word, flavor] : kFlavorHints) {
    if (name == word) {
      return concat(
          {"Set the runtime flavor with #[", macro_name, "(flavor = \"", flavor, "\")]."});
    }
  }
  for (const std::string_view option : kOptionNames) {
    if (name == option) return concat({"The `", name, "` attribute requires an argument."});
  }
  return unknown_option_message(name) + ".";
}

// Call this for a NameValue argument only, since `meta.value` is used without a check.
void set_option(Configuration& config, const syntax::Meta& meta, const Unicode& unicode) {
  const std::string name = option_name(meta, unicode);
  // This comes before the name is looked up, so an unknown option whose value is no literal is
  // reported for its value, not its name.
  if (!meta.value->literal) throw syntax::Error(meta.value->range, "Must be a literal");
  const syntax::Literal& value = *meta.value->literal;

  if (name == "flavor") return config.set_flavor(value, value.span);
  if (name == "worker_threads") return config.set_worker_threads(value, value.span);
  if (name == "start_paused") return config.set_start_paused(value, value.span);
  if (name == "crate") return config.set_crate_name(value, value.span, unicode);
  if (name == "unhandled_panic") return config.set_unhandled_panic(value, value.span);
  // Recognized only to name its replacement. It sets nothing.
  if (name == "core_threads") {
    throw syntax::Error(meta.range, "Attribute `core_threads` is renamed to `worker_threads`");
  }
  throw syntax::Error(meta.range, unknown_option_message(name));
}

}  // namespace

FinalConfig build_config(const ItemFn& input, std::span<const syntax::Meta> args, bool is_test,
                         bool rt_multi_thread, const Unicode& unicode) {
  if (!input.signature.async_keyword) {
    throw syntax::Error(input.signature.fn_span,
                        "the `async` keyword is missing from the function declaration");
  }
  Configuration config(is_test, rt_multi_thread);
  for (const syntax::Meta& meta : args) {
    switch (meta.kind) {
      case syntax::Meta::Kind::NameValue:
        set_option(config, meta, unicode);
        break;
      case syntax::Meta::Kind::Path:
        // If the path is not a single identifier, `option_name` throws its own error before this
        // one is made.
        throw syntax::Error(meta.range,
                            bare_name_message(option_name(meta, unicode), config.macro_name()));
      case syntax::Meta::Kind::List:
        throw syntax::Error(meta.range, "Unknown attribute inside the macro");
    }
  }
  return config.build();
}

}  // namespace marbu::entry

/*
 * Gives each entry function of the C boundary a body that hands one library macro to a shared
 * runner. The runner builds a compiler around the caller's host, turns the stream handles into
 * streams, calls the macro and exports its result as a new handle. Exceptions have to end here:
 * the entry functions are noexcept, so one that escaped would terminate the process.
 */
#include "bridge/abi.h"

#include <exception>
#include <string_view>

#include "bridge/compiler.h"
#include "lib.h"

namespace marbu::abi {
namespace {

// Runs one macro call. No exception gets past it.
template <typename Expand>
uint32_t run(const Host& host, Expand expand) noexcept {
  try {
    const bridge::Compiler compiler(host);
    return compiler.export_stream(expand(compiler));
  } catch (const bridge::CallbackPanicked&) {
    // This handler has to stand before the one for std::exception, from which CallbackPanicked
    // derives. Otherwise the panic that Rust already holds would be reported a second time through
    // `fail`.
    return 0;
  } catch (const std::exception& exception) {
    // The view points into the exception, which lives until the handler ends, so the text is still
    // there while `fail` reads it.
    const std::string_view message = exception.what();
    host.fail(host.call, {message.data(), message.size()});
    return 0;
  }
}

uint32_t run(const Host& host, lib::AttributeMacro macro, uint32_t args, uint32_t item) noexcept {
  return run(host, [&](const bridge::Compiler& compiler) {
    return macro(compiler.import_stream(args), compiler.import_stream(item), compiler);
  });
}

uint32_t run(const Host& host, lib::FunctionLikeMacro macro, uint32_t input) noexcept {
  return run(
      host, [&](const bridge::Compiler& compiler) { return macro(compiler.import_stream(input)); });
}

}  // namespace

uint32_t marbu_main(const Host* host, uint32_t args, uint32_t item) noexcept {
  return run(*host, lib::main, args, item);
}

uint32_t marbu_main_rt(const Host* host, uint32_t args, uint32_t item) noexcept {
  return run(*host, lib::main_rt, args, item);
}

uint32_t marbu_test(const Host* host, uint32_t args, uint32_t item) noexcept {
  return run(*host, lib::test, args, item);
}

uint32_t marbu_test_rt(const Host* host, uint32_t args, uint32_t item) noexcept {
  return run(*host, lib::test_rt, args, item);
}

uint32_t marbu_main_fail(const Host* host, uint32_t args, uint32_t item) noexcept {
  return run(*host, lib::main_fail, args, item);
}

uint32_t marbu_test_fail(const Host* host, uint32_t args, uint32_t item) noexcept {
  return run(*host, lib::test_fail, args, item);
}

uint32_t marbu_select_priv_declare_output_enum(const Host* host, uint32_t input) noexcept {
  return run(*host, lib::select_priv_declare_output_enum, input);
}

uint32_t marbu_select_priv_clean_pattern(const Host* host, uint32_t input) noexcept {
  return run(*host, lib::select_priv_clean_pattern, input);
}

}  // namespace marbu::abi

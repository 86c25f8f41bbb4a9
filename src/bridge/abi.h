#pragma once

#include <cstddef>
#include <cstdint>

// The C boundary. `abi.rs` declares the same things for Rust; change the two together.
//
// Rust owns every compiler value, in one table for each macro call, and a handle is an index into
// that table. Handle 0 is an empty group at the call site. A stream is named by a group that holds
// it. Span `3 * handle` is that of the tree; the next two are those of a group's delimiters.
//
// Memory is only ever lent: to Rust until the callback returns, to C++ until the next callback.

namespace marbu::abi {

constexpr uint32_t kSpansPerHandle = 3;

// UTF-8, not terminated.
struct Text {
  const char* data;
  size_t size;
};

enum class Kind : uint8_t {
  Parenthesis,
  Brace,
  Bracket,
  Invisible,
  Ident,
  AlonePunct,
  JointPunct,
  Literal,
};

struct InToken {
  Kind kind;
  // Zero unless it is a punctuation character.
  char punctuation;
  // Of an identifier or a literal, whose texts follow each other in that of the stream.
  uint32_t text_size;
};

// The top level of one of the compiler's streams. Its trees have consecutive handles.
struct InStream {
  uint32_t first_handle;
  const InToken* tokens;
  size_t size;
  // Empty unless it was asked for.
  Text text;
};

// The tree `handle`; or, when that is 0, a new identifier, punctuation character or literal.
struct OutToken {
  uint32_t handle;
  Kind kind;
  uint32_t span;
  Text text;
};

// A new group, around the content of the group `base` followed by `tokens`.
struct OutGroup {
  Kind delimiter;
  uint32_t span;
  uint32_t base;
  const OutToken* tokens;
  size_t size;
};

// What Rust does for C++. A callback that returns false has caught a panic, which Rust resumes
// once the entry function has returned.
struct Host {
  void* call;
  bool (*read)(void* call, uint32_t group, bool with_text, InStream* content);
  bool (*write)(void* call, const OutGroup* group, uint32_t* handle);
  bool (*lowercase)(void* call, Text text, Text* lowercased);
  bool (*is_identifier)(void* call, Text text, bool* answer);
  // Has the macro call end in a panic with `message`.
  void (*fail)(void* call, Text message);
};

// The entry functions take and return streams. After a failure the result means nothing.
extern "C" {
uint32_t marbu_main(const Host* host, uint32_t args, uint32_t item) noexcept;
uint32_t marbu_main_rt(const Host* host, uint32_t args, uint32_t item) noexcept;
uint32_t marbu_test(const Host* host, uint32_t args, uint32_t item) noexcept;
uint32_t marbu_test_rt(const Host* host, uint32_t args, uint32_t item) noexcept;
uint32_t marbu_main_fail(const Host* host, uint32_t args, uint32_t item) noexcept;
uint32_t marbu_test_fail(const Host* host, uint32_t args, uint32_t item) noexcept;
uint32_t marbu_select_priv_declare_output_enum(const Host* host, uint32_t input) noexcept;
uint32_t marbu_select_priv_clean_pattern(const Host* host, uint32_t input) noexcept;
}

}  // namespace marbu::abi

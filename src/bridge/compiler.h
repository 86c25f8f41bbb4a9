#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "bridge/abi.h"
#include "tokens/stream.h"
#include "tokens/unicode.h"

namespace marbu::bridge {

// Unwinds the C++ side after a callback has caught a panic. Rust holds the reason.
class CallbackPanicked : public std::exception {};

// The compiler as the core sees it during one macro call. It outlives the streams that it gives.
class Compiler final : public TokenSource, public Unicode {
 public:
  explicit Compiler(const abi::Host& host) : host_(host) {}

  TokenStream import_stream(uint32_t handle) const;
  uint32_t export_stream(const TokenStream& stream) const;

  std::vector<TokenTree> open(Handle group) const override;
  std::vector<TreeOutline> outline(Handle group) const override;
  std::string lowercase(std::string_view text) const override;
  bool is_identifier(std::string_view text) const override;

 private:
  abi::InStream read(Handle group, bool with_text) const;
  TokenTree import_tree(const abi::InToken& token, std::string_view text, uint32_t handle) const;
  abi::OutToken export_tree(const TokenTree& tree) const;
  uint32_t export_group(abi::Kind delimiter, const TokenStream& content, Span span) const;

  const abi::Host& host_;
};

}  // namespace marbu::bridge

#pragma once

#include <string>
#include <string_view>

namespace marbu {

// The two questions that take Unicode tables. The compiler answers them, so the answers are those
// of its own Unicode version.
class Unicode {
 public:
  virtual std::string lowercase(std::string_view text) const = 0;
  // Keywords and `_` count as identifiers; an `r#` prefix does not belong in `text`.
  virtual bool is_identifier(std::string_view text) const = 0;

 protected:
  ~Unicode() = default;
};

}  // namespace marbu

#pragma once

#include <exception>

namespace marbu {

// Ends a macro call without output. The compiler reports "proc macro panicked", with the message.
class Panic : public std::exception {
 public:
  // `message` is a string literal.
  explicit Panic(const char* message) : message_(message) {}

  const char* what() const noexcept override { return message_; }

 private:
  const char* message_;
};

}  // namespace marbu

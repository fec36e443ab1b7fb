#pragma once
// The framework's error for misuse of its interfaces.

#include <stdexcept>
#include <string>

namespace GameFramework {

class GameFrameworkException : public std::runtime_error {
 public:
  GameFrameworkException() : std::runtime_error("") {}
  explicit GameFrameworkException(const std::string& message) : std::runtime_error(message) {}
};

// "{0}"-style formatting of the framework's messages.
std::string FormatMessage(std::string pattern, const std::string& a0);
std::string FormatMessage(std::string pattern, const std::string& a0, const std::string& a1);

}  // namespace GameFramework

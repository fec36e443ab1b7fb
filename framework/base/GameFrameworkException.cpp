/*
 * Fills numbered placeholders in message patterns with one or two string arguments.
 */
#include "framework/base/GameFrameworkException.h"

#include <initializer_list>

namespace GameFramework {

namespace {
// One pass, so an argument that holds "{1}" is never expanded.
std::string Format(const std::string& pattern, std::initializer_list<const std::string*> args) {
  std::string out;
  out.reserve(pattern.size() + 32);
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    // Only a single digit with a matching argument counts: with one argument "{0}" is replaced,
    // while "{1}", "{10}" and an unclosed "{0" are copied as they stand.
    if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' && pattern[i + 1] >= '0' &&
        static_cast<std::size_t>(pattern[i + 1] - '0') < args.size()) {
      out += *args.begin()[pattern[i + 1] - '0'];
      i += 2;
    } else {
      out += pattern[i];
    }
  }
  return out;
}
}  // namespace

std::string FormatMessage(std::string pattern, const std::string& a0) { return Format(pattern, {&a0}); }

std::string FormatMessage(std::string pattern, const std::string& a0, const std::string& a1) {
  return Format(pattern, {&a0, &a1});
}

}  // namespace GameFramework

#pragma once
// PCRE2 patterns (UTF-8, fixed-length look-behind) with a small per-thread cache.

#include <optional>
#include <string>
#include <vector>

namespace GameFramework {

class Regex {
 public:
  struct Match {
    size_t begin = 0;
    size_t end = 0;
  };
  // Throws std::invalid_argument for a malformed pattern.
  static std::vector<Match> Matches(const std::string& text, const std::string& pattern);
  static std::optional<Match> First(const std::string& text, const std::string& pattern);
  // Every match replaced; "$1" style group references in the replacement.
  static std::string Replace(const std::string& text, const std::string& pattern, const std::string& replacement);
  static std::vector<std::string> Split(const std::string& text, const std::string& pattern);
  static bool IsMatch(const std::string& text, const std::string& pattern) { return First(text, pattern).has_value(); }
};

}  // namespace GameFramework

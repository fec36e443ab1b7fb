/*
 * Turns raw board text into numbers and pieces. The pieces are views into the caller's text, so
 * that text must outlive them.
 */
#include "game/board/core/BoardText.h"

#include <cstdint>

namespace Tolvane {

bool BoardText::TryParseInt(std::string_view text, int& value) {
  auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // Text that was empty, blank or only a sign ends here, and value keeps what it held, as on each
  // failure.
  if (text.empty()) return false;
  std::int64_t result = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    result = result * 10 + (c - '0');
    // Checking after each digit keeps result far below 64-bit overflow. 2147483648 may pass here
    // because "-2147483648" is valid; without the minus, the range check below refuses it.
    if (result > 2147483648LL) return false;
  }
  if (negative) result = -result;
  if (result > 2147483647LL || result < -2147483648LL) return false;
  value = static_cast<int>(result);
  return true;
}

std::vector<std::string_view> BoardText::SplitText(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    std::size_t at = text.find(separator, start);
    if (at == std::string_view::npos) {
      // The tail is pushed even when empty, so a result has at least one piece: "" gives one, "3/"
      // gives two.
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
}

}  // namespace Tolvane

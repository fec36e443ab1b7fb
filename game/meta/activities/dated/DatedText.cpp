/*
 * Reads a whole text as one int: "+12" gives 12, while "12a", a lone "+", an empty text or a
 * number too large for int gives nullopt.
 */
#include "game/meta/activities/dated/DatedText.h"

#include <charconv>

namespace Tolvane::DatedText {

std::optional<int> ToInt(const std::string& s) {
  const char* b = s.data();
  const char* e = b + s.size();
  if (b != e && *b == '+') ++b;
  int v = 0;
  auto [p, ec] = std::from_chars(b, e, v);
  if (ec != std::errc() || p != e || b == e) return std::nullopt;
  return v;
}

}  // namespace Tolvane::DatedText

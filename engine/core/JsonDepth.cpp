/*
 * Guards JSON parsing with a cheap scan of the raw text, so the parser only sees input whose
 * nesting is within the limit.
 */
#include "engine/core/JsonDepth.h"

#include <string>

#include "engine/core/Debug.h"

namespace engine {

bool JsonDepth::TooDeep(std::string_view text, int maxDepth) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      // Skips the escaped character, so in "a\"[" the quote does not end the string and the
      // bracket stays text.
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      if (++depth > maxDepth) return true;
    } else if ((c == '}' || c == ']') && depth > 0) {
      --depth;
    }
  }
  return false;
}

nlohmann::json JsonDepth::Parse(std::string_view text, std::string_view what) {
  if (TooDeep(text)) {
    Debug::LogWarning(std::string(what) + ": refused, JSON nested deeper than " + std::to_string(kMax) + " levels");
    return nlohmann::json(nlohmann::json::value_t::discarded);
  }
  return nlohmann::json::parse(text, nullptr, false);
}

}  // namespace engine

#pragma once
// JSON from outside the game (server replies, cloud records, patch lists,
// answers files) is refused when nested past a fixed depth: copying, printing
// or reading a document into records recurses once per level, and a reply a
// hundred thousand levels deep would overflow the stack.

#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class JsonDepth {
 public:
  // Far past any record the game or its servers write.
  static constexpr int kMax = 64;

  // True when arrays and objects nest deeper than maxDepth. Brackets inside
  // strings do not count. One pass, no allocation.
  static bool TooDeep(std::string_view text, int maxDepth = kMax);

  // Parses outside text: a discarded value when it is not JSON or nests too
  // deep; the depth case logs one line naming what was read.
  static nlohmann::json Parse(std::string_view text, std::string_view what);
};

}  // namespace engine

#pragma once
// Parsed layouts and atlas sheets, kept by their text: a screen opened again
// (its bundle unloaded and loaded anew in between) does not parse its layout
// again, and a bundle warmed at a loading point (BundleWarm) is parsed on a
// worker thread before its screen opens. Documents are shared read-only; the
// least recently used go once the texts kept pass a budget.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class ParsedJsonCache {
 public:
  using Document = std::shared_ptr<const nlohmann::json>;

  // The document of text, parsed now unless kept; null when it is not JSON.
  static Document Parse(std::span<const std::uint8_t> text);
  static Document Parse(std::string_view text);
  // Parses without keeping (safe on any thread).
  static Document ParseText(std::string_view text);
  // Keeps a document parsed elsewhere (a worker) for its text.
  static void Keep(std::string text, Document doc);

  // Kept texts' total size past which the least recently used go.
  static constexpr std::size_t kBudgetBytes = 2u << 20;
  static std::size_t KeptBytes();
  static std::size_t KeptCount();
  static void Clear();
};

}  // namespace engine

// Reading shipped layouts and tables as plain JSON: a node by name, a
// component by type. Pointers point into the document they were found in.
#pragma once

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace layoutjson {

// A file under the shipped content folder (content/Tolvane/...); discarded when unreadable.
inline nlohmann::json ReadContent(const std::string& path) {
  std::ifstream in(std::string(TOLVANE_SOURCE_DIR) + "/content/Tolvane/" + path);
  return nlohmann::json::parse(in, nullptr, false);
}

inline const nlohmann::json* ComponentOf(const nlohmann::json& node, const std::string& type) {
  if (auto it = node.find("components"); it != node.end() && it->is_array())
    for (const auto& c : *it)
      if (c.value("type", "") == type) return &c;
  return nullptr;
}

// The first node of that name, depth first.
inline const nlohmann::json* FindNode(const nlohmann::json& node, const std::string& name) {
  if (!node.is_object()) return nullptr;
  if (node.value("name", "") == name) return &node;
  if (auto it = node.find("children"); it != node.end() && it->is_array())
    for (const auto& c : *it)
      if (const auto* found = FindNode(c, name)) return found;
  return nullptr;
}

}  // namespace layoutjson

// Reading shipped layouts and tables as plain JSON: a node by name, a
// component by type. Pointers point into the document they were found in.
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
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

// Every shipped layout (content/Tolvane/UI/**/*.prefab.json) with its file name;
// false when the folder is missing. An unreadable layout comes as a discarded document.
inline bool ForEachLayout(const std::function<void(const nlohmann::json&, const std::string&)>& visit) {
  namespace fs = std::filesystem;
  const std::string root = std::string(TOLVANE_SOURCE_DIR) + "/content/Tolvane/UI";
  if (!fs::is_directory(root)) return false;
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    const auto name = e.path().filename().string();
    if (!e.is_regular_file() || name.find(".prefab.json") == std::string::npos) continue;
    visit(ReadContent("UI/" + fs::relative(e.path(), root).string()), name);
  }
  return true;
}

}  // namespace layoutjson

#include "engine/assets/AssetNames.h"

#include <cctype>

namespace engine::AssetNames {

std::string_view LastPart(std::string_view path) {
  auto slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string_view Stem(std::string_view path) {
  // Only the file's own extension goes ("icon.hd.png" is "icon.hd"), and with it
  // the kind suffix of our source forms ("Item.prefab.json" is "Item",
  // "UIGray.mat.json" is "UIGray").
  std::string_view last = LastPart(path);
  auto cut = [](std::string_view s) {
    auto dot = s.rfind('.');
    return (dot == std::string_view::npos || dot == 0) ? s : s.substr(0, dot);
  };
  std::string_view stem = cut(last);
  for (std::string_view kind : {".prefab", ".scene", ".spriteatlas", ".mat"}) {
    if (stem.size() > kind.size() && stem.substr(stem.size() - kind.size()) == kind) {
      return stem.substr(0, stem.size() - kind.size());
    }
  }
  return stem;
}

std::string_view ShortStem(std::string_view path) {
  std::string_view last = LastPart(path);
  auto dot = last.find('.');
  return (dot == std::string_view::npos || dot == 0) ? last : last.substr(0, dot);
}

std::string ToLower(std::string_view s) {
  std::string out(s);
  for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

int Match(std::string_view entryName, std::string_view wanted) {
  if (wanted.empty()) return 0;
  // A wanted name with folders must match the full path (or its tail of folders).
  auto tailMatches = [&](auto eq) {
    if (eq(entryName, wanted)) return true;
    if (entryName.size() > wanted.size() && entryName[entryName.size() - wanted.size() - 1] == '/' &&
        eq(entryName.substr(entryName.size() - wanted.size()), wanted)) {
      return true;
    }
    // Without the extension, or without everything from the first dot on (the
    // callers that cut names that way ask for "level" of "level.1.json").
    const std::size_t folder = entryName.size() - LastPart(entryName).size();
    for (std::string_view stem : {Stem(entryName), ShortStem(entryName)}) {
      std::string_view noExt = entryName.substr(0, folder + stem.size());
      if (eq(noExt, wanted)) return true;
      if (noExt.size() > wanted.size() && noExt[noExt.size() - wanted.size() - 1] == '/' &&
          eq(noExt.substr(noExt.size() - wanted.size()), wanted)) {
        return true;
      }
    }
    return false;
  };
  if (tailMatches([](std::string_view a, std::string_view b) { return a == b; })) return 3;
  if (tailMatches(EqualsIgnoreCase)) return 1;
  return 0;
}

}  // namespace engine::AssetNames

#pragma once
// How an asset is found by name: its full path as written, its last path part,
// or that part without its extension; exact case first, then any case.

#include <string>
#include <string_view>

namespace engine::AssetNames {

// Text after the last "/" (the whole text without one).
std::string_view LastPart(std::string_view path);
// LastPart without its extension and the kind suffix of our source forms
// ("icon.hd.png" is "icon.hd", "Item.prefab.json" is "Item").
std::string_view Stem(std::string_view path);
// The last path part up to its first dot ("level.1.json" is "level").
std::string_view ShortStem(std::string_view path);
std::string ToLower(std::string_view s);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
// 0 no match; 3 exact (full, last part or stem); 1 the same ignoring case.
int Match(std::string_view entryName, std::string_view wanted);

}  // namespace engine::AssetNames

#pragma once
// What the shipped tables, layouts and the art's own list of required names
// ask for, checked against what the content provides: every atlas and its
// sprites, every loose texture and every sound of the audio table.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace packer {

// `sources`: every file of the game folder as packed (path relative to the
// game folder → bytes), baked art and synthesized sounds included.
// `required`: the text of Art/Required.json (empty: only tables and layouts).
// One line per missing name, naming the asker, the atlas and the sprite,
// texture or sound.
std::vector<std::string> MissingNames(const std::map<std::string, std::vector<std::uint8_t>>& sources,
                                      const std::string& required);

}  // namespace packer

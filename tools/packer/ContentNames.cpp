/*
 * Builds an index of atlases and their sprites from the sheets, then walks the askers in turn: the
 * art's required list, the table columns that list points at, the language image and audio tables,
 * and the layouts. Sprite requests go through one lambda that looks them up in the index, while
 * textures and sounds are looked up directly as paths in the source map. Nothing touches the disk,
 * so baked art and synthesized sounds must already be in the map. Findings are appended in that
 * order and repeats are kept, so two rows asking for the same lost sprite give two lines.
 */
#include "tools/packer/ContentNames.h"

#include <nlohmann/json.hpp>
#include <set>

namespace packer {

namespace {

using Sources = std::map<std::string, std::vector<std::uint8_t>>;

// With exceptions off, malformed JSON comes back as a discarded value, which is neither object nor
// array, so the type checks of the callers treat it as having no content.
nlohmann::json Parse(const std::vector<std::uint8_t>& b) {
  return nlohmann::json::parse(b.begin(), b.end(), nullptr, false);
}

std::string Lower(std::string s) {
  // The cast to unsigned char is needed because tolower is undefined for negative values, which
  // bytes above 127 can be where char is signed.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Atlas name → sprite names, from every sheet of the content.
std::map<std::string, std::set<std::string>> Atlases(const Sources& sources) {
  std::map<std::string, std::set<std::string>> out;
  const std::string tail = ".spriteatlas.json";
  for (const auto& [rel, bytes] : sources) {
    // The length test comes before compare because rel.size() - tail.size() would wrap around for
    // a shorter path.
    if (rel.rfind("UIAtlas/", 0) != 0 || rel.size() <= tail.size() || rel.compare(rel.size() - tail.size(), tail.size(), tail))
      continue;
    // 8 is the length of "UIAtlas/". For "UIAtlas/Common.spriteatlas.json" (31 characters, tail
    // 17) this takes 31 - 8 - 17 = 6 characters from position 8, "Common". Subfolders stay part of
    // the name.
    std::string name = rel.substr(8, rel.size() - 8 - tail.size());
    // The entry is made before the sheet is parsed, so an unreadable sheet still counts as an
    // existing atlas, and its sprites are reported as lacking rather than the atlas.
    auto& set = out[name];
    auto j = Parse(bytes);
    if (j.is_object() && j.contains("sprites") && j["sprites"].is_array())
      for (const auto& s : j["sprites"])
        if (s.is_object() && s.contains("name") && s["name"].is_string()) set.insert(s["name"].get<std::string>());
  }
  return out;
}

// Accepts both table shapes, an object with its rows under "Datas" or a bare array. An absent or
// malformed table gives null and "Datas" is returned whatever its type, so callers must test
// is_array() before looping.
nlohmann::json TableRows(const Sources& sources, const std::string& table) {
  auto it = sources.find("data/config/" + table + ".json");
  if (it == sources.end()) return nullptr;
  auto j = Parse(it->second);
  if (j.is_object() && j.contains("Datas")) return j["Datas"];
  return j.is_array() ? j : nlohmann::json();
}

void CollectSpriteRefs(const nlohmann::json& j, std::vector<std::string>& out) {
  if (j.is_object()) {
    for (auto it = j.begin(); it != j.end(); ++it) {
      // Only string values are taken as references. A "sprite" key holding an object or array is
      // searched like any other value, so nested references are still found.
      if ((it.key() == "sprite" || it.key() == "overrideSprite") && it->is_string()) out.push_back(it->get<std::string>());
      else CollectSpriteRefs(*it, out);
    }
  } else if (j.is_array()) {
    for (const auto& v : j) CollectSpriteRefs(v, out);
  }
}

}  // namespace

std::vector<std::string> MissingNames(const Sources& sources, const std::string& requiredText) {
  std::vector<std::string> missing;
  const auto atlases = Atlases(sources);
  // An empty sprite asks only that the atlas exists. The two messages are exclusive: when the
  // atlas is absent, its sprite is named in the same line.
  auto need = [&](const std::string& who, const std::string& atlas, const std::string& sprite) {
    auto a = atlases.find(atlas);
    if (a == atlases.end())
      missing.push_back(who + ": atlas " + atlas + " is missing (wanted for sprite " + sprite + ")");
    else if (!sprite.empty() && !a->second.count(sprite))
      missing.push_back(who + ": atlas " + atlas + " has no sprite " + sprite);
  };

  nlohmann::json required = requiredText.empty() ? nlohmann::json::object() : nlohmann::json::parse(requiredText, nullptr, false);
  // A broken list is reported once and replaced by an empty object, so the built-in table and
  // layout checks below still run.
  if (required.is_discarded() || !required.is_object()) {
    missing.push_back("Art/Required.json: not a JSON object");
    required = nlohmann::json::object();
  }
  const nlohmann::json wantedAtlases = required.value("atlases", nlohmann::json::object());
  const nlohmann::json wantedTextures = required.value("textures", nlohmann::json::array());
  const nlohmann::json tableColumns = required.value("tableSprites", nlohmann::json::array());
  const nlohmann::json tableTextures = required.value("tableTextures", nlohmann::json::array());
  for (const auto& [atlas, sprites] : wantedAtlases.items()) {
    // An atlas listed with no sprites is still required to exist.
    if (sprites.empty()) need("Art/Required.json", atlas, "");
    for (const auto& s : sprites) need("Art/Required.json", atlas, s.get<std::string>());
  }
  for (const auto& t : wantedTextures) {
    std::string path = "Textures/" + t.get<std::string>();
    if (!sources.count(path)) missing.push_back("Art/Required.json: texture " + path + " is missing");
  }
  // Table columns that name a sprite and the atlas it lives in.
  for (const auto& col : tableColumns) {
    // "sprite" and "atlas" hold column names here, not values; the names to check are read from
    // those columns in each row.
    const std::string table = col.value("table", ""), sprite = col.value("sprite", ""), atlas = col.value("atlas", "");
    auto rows = TableRows(sources, table);
    if (!rows.is_array()) {
      missing.push_back("Art/Required.json: table " + table + " is missing");
      continue;
    }
    for (const auto& r : rows)
      if (r.is_object() && r.contains(sprite) && r.contains(atlas) && r[sprite].is_string() && r[atlas].is_string() &&
          !r[sprite].get<std::string>().empty())
        need("table " + table + " (" + sprite + ")", r[atlas].get<std::string>(), r[sprite].get<std::string>());
  }
  // Table columns that name a loose texture: "path" with {} for the value.
  for (const auto& col : tableTextures) {
    const std::string table = col.value("table", ""), column = col.value("column", ""), pattern = col.value("path", "{}");
    auto rows = TableRows(sources, table);
    if (!rows.is_array()) {
      missing.push_back("Art/Required.json: table " + table + " is missing");
      continue;
    }
    for (const auto& r : rows) {
      if (!r.is_object() || !r.contains(column) || !r[column].is_string() || r[column].get<std::string>().empty()) continue;
      // Only the first {} is replaced: "icons/{}.png" with the value "sword" looks for
      // "Textures/icons/sword.png". A pattern without {} is checked as a fixed path.
      std::string path = pattern;
      auto at = path.find("{}");
      if (at != std::string::npos) path.replace(at, 2, r[column].get<std::string>());
      if (!sources.count("Textures/" + path))
        missing.push_back("table " + table + " (" + column + "): texture Textures/" + path + " is missing");
    }
  }
  // The language image table: every list of at least two entries is [sprite, atlas].
  if (auto rows = TableRows(sources, "MLanguageImageConfig"); rows.is_array()) {
    // Unlike the audio table, this one is optional: when it is absent the check is skipped without
    // a message.
    for (const auto& r : rows) {
      if (!r.is_object()) continue;
      for (auto it = r.begin(); it != r.end(); ++it)
        if (it->is_array() && it->size() >= 2 && (*it)[0].is_string() && (*it)[1].is_string() &&
            !(*it)[1].get<std::string>().empty())
          need("table MLanguageImageConfig (" + r.value("id", std::string("?")) + "." + it.key() + ")",
               (*it)[1].get<std::string>(), (*it)[0].get<std::string>());
    }
  }
  // Every sound of the audio table.
  if (auto rows = TableRows(sources, "AudioConfig"); rows.is_array()) {
    for (const auto& r : rows) {
      if (!r.is_object() || !r.contains("ResPath") || !r["ResPath"].is_string()) continue;
      // ResPath is used unchanged as a key of the source map, so it must match the path under the
      // game folder exactly, case included.
      std::string path = r["ResPath"].get<std::string>();
      if (!sources.count(path))
        missing.push_back("table AudioConfig: sound " + std::to_string(r.value("id", 0)) + " (" + path + ") is missing");
    }
  } else {
    missing.push_back("table AudioConfig is missing");
  }
  // Layouts: "atlas/sprite" references of their images.
  for (const auto& [rel, bytes] : sources) {
    // The lowered copy serves only the suffix test, so ".Prefab.json" matches too; messages keep
    // the path as written. 12 is the length of ".prefab.json".
    std::string l = Lower(rel);
    if (l.size() < 12 || l.compare(l.size() - 12, 12, ".prefab.json")) continue;
    std::vector<std::string> refs;
    CollectSpriteRefs(Parse(bytes), refs);
    for (const auto& ref : refs) {
      auto slash = ref.find('/');
      // Only references with exactly one slash are checked. "Common/btn" asks atlas "Common" for
      // "btn", while "btn" and "a/b/c" are passed over.
      if (slash == std::string::npos || ref.find('/', slash + 1) != std::string::npos) continue;
      need("layout " + rel, ref.substr(0, slash), ref.substr(slash + 1));
    }
  }
  return missing;
}

}  // namespace packer

/*
 * Builds an atlas from a JSON sheet in two stages: faults in the sheet or its texture end the load
 * with null, while a faulty sprite entry is logged and skipped. The texture goes in before the
 * sprites because each one takes its reference from it. Lookups then scan the sprites in the order
 * they were added.
 */
#include "engine/assets/SpriteAtlas.h"

#include <nlohmann/json.hpp>

#include "engine/assets/ParsedJsonCache.h"
#include "engine/core/Debug.h"

namespace engine {

namespace {

// A missing key succeeds and leaves out as the caller filled it. A list of another length fails,
// such as two numbers for a border of four. On failure out may be partly written, so it must be
// discarded.
bool ReadFloats(const nlohmann::json& j, const char* key, float* out, std::size_t n) {
  auto it = j.find(key);
  if (it == j.end()) return true;  // keeps the default
  if (!it->is_array() || it->size() != n) return false;
  for (std::size_t i = 0; i < n; ++i) {
    if (!(*it)[i].is_number()) return false;
    out[i] = (*it)[i].get<float>();
  }
  return true;
}

}  // namespace

std::unique_ptr<SpriteAtlas> SpriteAtlas::FromSheet(std::string name, std::span<const std::uint8_t> sheetJson,
                                                    const BytesLookup& textureBytes) {
  auto fail = [&](const std::string& why) {
    Debug::LogError("SpriteAtlas " + name + ": " + why);
    return nullptr;
  };
  // Held for the whole function: sheet refers into it, and the cache may drop its own copy.
  const auto doc = ParsedJsonCache::Parse(sheetJson);
  if (!doc || !doc->is_object()) return fail("sheet is not a JSON object");
  const nlohmann::json& sheet = *doc;
  auto texName = sheet.find("texture");
  if (texName == sheet.end() || !texName->is_string()) return fail("sheet names no texture");
  std::vector<std::uint8_t> png;
  // Calling an empty std::function throws, so it is tested first.
  if (!textureBytes || !textureBytes(texName->get<std::string>(), png)) {
    return fail("texture " + texName->get<std::string>() + " not found");
  }
  auto texture = Texture2D::Decode(name, std::move(png));
  if (!texture) return fail("texture " + texName->get<std::string>() + " is not an image");
  auto atlas = std::make_unique<SpriteAtlas>(name);
  atlas->SetTexture(std::move(texture));
  float ppu = sheet.value("pixelsPerUnit", 100.0f);
  auto sprites = sheet.find("sprites");
  if (sprites != sheet.end() && !sprites->is_array()) return fail("\"sprites\" is not a list");
  // A sheet without sprites still gives an atlas with its texture.
  if (sprites == sheet.end()) return atlas;
  for (std::size_t i = 0; i < sprites->size(); ++i) {
    const auto& s = (*sprites)[i];
    float rect[4] = {0, 0, 0, 0}, pivot[2] = {0.5f, 0.5f}, border[4] = {0, 0, 0, 0};
    auto nm = s.is_object() ? s.find("name") : s.end();
    if (!s.is_object() || nm == s.end() || !nm->is_string() || !ReadFloats(s, "rect", rect, 4) ||
        !ReadFloats(s, "pivot", pivot, 2) || !ReadFloats(s, "border", border, 4)) {
      Debug::LogError("SpriteAtlas " + name + ": sprites[" + std::to_string(i) + "] is malformed");
      continue;
    }
    const Texture2D* t = atlas->texture();
    // The rect is x, y, width, height. On a texture 256 wide, x 200 with width 56 just fits, while
    // width 57 is skipped. Nothing is clipped here, unlike in Sprite::Create.
    if (rect[0] < 0 || rect[1] < 0 || rect[2] <= 0 || rect[3] <= 0 || rect[0] + rect[2] > t->width() ||
        rect[1] + rect[3] > t->height()) {
      Debug::LogError("SpriteAtlas " + name + ": sprite " + nm->get<std::string>() + " lies outside the texture");
      continue;
    }
    // The sprite's own number wins; a missing or non-numeric one falls back to the sheet's.
    float spritePpu = s.contains("pixelsPerUnit") && s["pixelsPerUnit"].is_number() ? s["pixelsPerUnit"].get<float>() : ppu;
    atlas->AddSprite(nm->get<std::string>(), Rect(rect[0], rect[1], rect[2], rect[3]), {pivot[0], pivot[1]}, spritePpu,
                     {border[0], border[1], border[2], border[3]});
  }
  return atlas;
}

// The rect is not checked against the texture here. The returned pointer stays valid as the list
// grows, since the vector holds pointers to the sprites.
Sprite* SpriteAtlas::AddSprite(std::string name, Rect rect, Vector2 pivot, float pixelsPerUnit, Vector4 border) {
  sprites_.push_back(
      std::make_unique<Sprite>(std::move(name), Ref<Texture2D>(texture_.get()), rect, pivot, pixelsPerUnit, border));
  return sprites_.back().get();
}

// With duplicate names, the sprite added first is returned.
Sprite* SpriteAtlas::GetSprite(const std::string& name) const {
  for (const auto& s : sprites_) {
    if (s->Name() == name) return s.get();
  }
  return nullptr;
}

std::vector<Sprite*> SpriteAtlas::GetSprites() const {
  std::vector<Sprite*> out;
  out.reserve(sprites_.size());
  for (const auto& s : sprites_) out.push_back(s.get());
  return out;
}

// Compares addresses, so a sprite with the same name and rect from elsewhere does not match.
bool SpriteAtlas::CanBindTo(const Sprite* sprite) const {
  for (const auto& s : sprites_) {
    if (s.get() == sprite) return true;
  }
  return false;
}

}  // namespace engine

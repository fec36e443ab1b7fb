#pragma once
// The art as the build packed it, and PNG reading for the board's pictures.

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleFile.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/Texture2D.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"
#include "tests/support/OffscreenRender.h"
#include "tests/game/board/BoardStage.h"

namespace boardtest {

// The art as the build packed it: loose textures and atlases, read from their
// bundles (a release pack puts a header before each).
class PackedArt {
 public:
  engine::AssetBundle* Bundle(const std::string& name) {
    const std::string path = std::string(TOLVANE_BINARY_DIR) + "/content/Android/tolvane/" + name + ".pak3d";
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    auto magicAt = [&](std::size_t at) {
      return bytes.size() > at + 4 && std::equal(std::begin(engine::BundleFile::kMagic),
                                                 std::end(engine::BundleFile::kMagic), bytes.begin() + static_cast<long>(at));
    };
    if (!magicAt(0) && magicAt(512)) bytes.erase(bytes.begin(), bytes.begin() + 512);
    if (!magicAt(0)) {
      missing.push_back(path);
      return nullptr;
    }
    return engine::AssetBundle::LoadFromMemory(std::move(bytes));
  }
  engine::Sprite* Picture(const std::string& path) {
    auto& slot = pictures[path];
    if (slot) return slot.get();
    auto* bundle = Bundle(Lower("Textures/" + path));
    auto* t = bundle ? bundle->LoadAsset<engine::Texture2D>("Textures/" + path) : nullptr;
    if (!t) return nullptr;
    slot = engine::Sprite::Create(t, engine::Rect(0, 0, float(t->width()), float(t->height())), {0, 0});
    return slot.get();
  }
  engine::Sprite* AtlasSprite(const std::string& atlas, const std::string& name) {
    auto& a = atlases[atlas];
    if (!a) {
      auto* bundle = Bundle(Lower("UIAtlas/" + atlas + ".spriteatlas"));
      a = bundle ? bundle->LoadAsset<engine::SpriteAtlas>("UIAtlas/" + atlas + ".spriteatlas.json") : nullptr;
    }
    return a ? a->GetSprite(name) : nullptr;
  }
  std::vector<std::string> missing;

 private:
  std::map<std::string, std::unique_ptr<engine::Sprite>> pictures;
  std::map<std::string, engine::SpriteAtlas*> atlases;
};

// A PNG read as RGBA, top row first; empty (w == 0) when it cannot be read.
using Picture = testsupport::Shot;
inline Picture LoadPng(const std::string& path) { return testsupport::OffscreenRender::Load(path); }

}  // namespace boardtest

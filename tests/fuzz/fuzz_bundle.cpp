// deps: engine
// Bundle reader and the asset decoders it feeds: any bytes are refused or
// loaded, never a crash.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/Font.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Debug.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static bool quiet = (engine::Debug::SetConsoleEnabled(false), true);
  (void)quiet;
  std::vector<std::uint8_t> bytes(data, data + size);
  if (engine::AssetBundle* b = engine::AssetBundle::LoadFromMemory(bytes)) {
    for (const auto& name : b->GetAllAssetNames()) b->LoadAsset(name);
    b->LoadAllAssets("Sprite");
    std::string json;
    for (const auto& scene : b->GetAllScenePaths()) b->GetSceneTemplate(scene, json);
    b->Unload(true);
  }
  engine::AudioClip::FromBytes("fuzz", bytes);
  engine::Font::FromBytes("fuzz", bytes);
  if (auto t = engine::Texture2D::Decode("fuzz", bytes)) t->pixels();
  return 0;
}

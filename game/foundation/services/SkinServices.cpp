#include "game/foundation/services/SkinServices.h"

#include <memory>
#include <string>

#include "framework/CLog.h"

namespace Tolvane {

// The first background has no picture of its own: the caller moves on at once.
void NoSkins::SetCurBgSprite(std::function<void(engine::Texture2D*)> done) {
  if (done) done(nullptr);
}

void NoSkins::RandomUnlockOneCoinSkin(int kind, std::function<void(int, int)>) {
  GameFramework::CLog::Log("no skins to unlock: a random coin skin of kind " + std::to_string(kind) + " is not granted");
}

GameFramework::Seam<ISkinServices>& SkinServices() {
  static GameFramework::Seam<ISkinServices> s("SkinServices", [] { return std::make_unique<NoSkins>(); });
  return s;
}

namespace {
// Listed from the program's start, so the start-up check sees every seam.
[[maybe_unused]] const bool kListed = (SkinServices(), true);
}  // namespace

}  // namespace Tolvane

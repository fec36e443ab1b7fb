#include "game/foundation/services/SkinServices.h"

#include <memory>

namespace Tolvane {

namespace {
// Before the skins are installed: no background to load, nothing unlocked,
// the head pictures by their resource index.
struct Unset final : ISkinServices {
  void SetCurBgSprite(std::function<void(engine::Texture2D*)>) override {}
  void UnlockSkinBySkinID(int, int, std::function<void(int, int)>) override {}
  void RandomUnlockOneCoinSkin(int, std::function<void(int, int)>) override {}
  void CheckOpenEvDayRankRefreshUI() override {}
  std::string GetHeadSkinName(int resIndex) override { return "head_" + std::to_string(resIndex); }
  std::string GetHeadFrameSkinName(int resIndex) override { return "head_frame_" + std::to_string(resIndex); }
  std::string RankPlayerImgName() override { return "country_com"; }
  std::string RankPlayerName() override { return {}; }
  bool IsUnlockAllCoinSkin() override { return false; }
};
}  // namespace

GameFramework::Seam<ISkinServices>& SkinServices() {
  static GameFramework::Seam<ISkinServices> s("SkinServices", [] { return std::make_unique<Unset>(); });
  return s;
}

namespace {
// Listed from the program's start, so the start-up check sees every seam.
[[maybe_unused]] const bool kListed = (SkinServices(), true);
}  // namespace

}  // namespace Tolvane

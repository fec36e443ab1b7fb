#pragma once
// What the configuration manager's loading reaches beyond the tables, for a
// test that loads them without the start-up road: the switches from the
// shipped flow tables, no online parameters, a home that only keeps the
// picture-puzzle unlock level and skins that only name the head pictures (any
// other use of those two fails the test). Seams a fixture has installed
// already are kept.

#include <memory>
#include <stdexcept>

#include "framework/services/Seam.h"
#include "game/foundation/config/ConfigSwitchServices.h"
#include "game/foundation/services/HomeServices.h"
#include "game/foundation/services/OnlineParamServices.h"
#include "game/foundation/services/SkinServices.h"

namespace testsupport {

struct UnlockLevelHome : Tolvane::IHomeServices {
  bool NHomeMenuIsOpen() override { throw GameFramework::SeamNotInstalled("HomeServices"); }
  std::string GetHomeUINamespace() override { throw GameFramework::SeamNotInstalled("HomeServices"); }
  void OpenHomeScreen(const std::string&, const std::string&, const std::vector<std::any>&) override {
    throw GameFramework::SeamNotInstalled("HomeServices");
  }
  void SetSpuzzleUnlockLv(int lv) override { spuzzleUnlockLv = lv; }
  int spuzzleUnlockLv = 0;
};

// Head pictures named as the head skin controls name them; nothing else.
struct HeadPictureSkins : Tolvane::ISkinServices {
  void SetCurBgSprite(std::function<void(engine::Texture2D*)>) override { Fail(); }
  void UnlockSkinBySkinID(int, int, std::function<void(int, int)>) override { Fail(); }
  void RandomUnlockOneCoinSkin(int, std::function<void(int, int)>) override { Fail(); }
  void CheckOpenEvDayRankRefreshUI() override { Fail(); }
  std::string GetHeadSkinName(int res) override { return "head_" + std::to_string(res); }
  std::string GetHeadFrameSkinName(int res) override { return "head_frame_" + std::to_string(res); }
  static void Fail() { throw GameFramework::SeamNotInstalled("SkinServices"); }
};

struct NoOnlineParams : Tolvane::IOnlineParamServices {
  std::optional<int> LevelListTypeIndex() override { return std::nullopt; }
};

inline void InstallConfigNeighbours() {
  if (!Tolvane::ConfigSwitchServices().IsInstalled())
    Tolvane::ConfigSwitchServices().Install(std::make_unique<Tolvane::FlowTableSwitchServices>());
  if (!Tolvane::HomeServices().IsInstalled()) Tolvane::HomeServices().Install(std::make_unique<UnlockLevelHome>());
  if (!Tolvane::SkinServices().IsInstalled()) Tolvane::SkinServices().Install(std::make_unique<HeadPictureSkins>());
  if (!Tolvane::OnlineParamServices().IsInstalled())
    Tolvane::OnlineParamServices().Install(std::make_unique<NoOnlineParams>());
}

}  // namespace testsupport

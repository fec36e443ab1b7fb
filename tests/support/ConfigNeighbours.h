#pragma once
// What the configuration manager's loading reaches beyond the tables, for a
// test that loads them without the start-up road: the switches from the
// shipped flow tables, no online parameters, a home that only keeps the
// picture-puzzle unlock level and skins that only name the head pictures (any
// other use of those two fails the test), a level that is not blind with
// every booster unlocked, and no endless or endgame mode being played. Seams a fixture has installed already are kept.

#include <memory>
#include <set>
#include <stdexcept>

#include "framework/services/Seam.h"
#include "game/foundation/config/ConfigHelperServices.h"
#include "game/foundation/config/ConfigSwitchServices.h"
#include "game/foundation/config/LangConfigHelperServices.h"
#include "game/foundation/services/HomeServices.h"
#include "game/foundation/services/OnlineParamServices.h"
#include "game/foundation/services/SkinServices.h"

namespace testsupport {

struct UnlockLevelHome : Tolvane::NoHome {
  bool NHomeMenuIsOpen() override { throw GameFramework::SeamNotInstalled("HomeServices"); }
  std::string GetHomeUINamespace() override { throw GameFramework::SeamNotInstalled("HomeServices"); }
  void OpenHomeScreen(const std::string&, const std::string&, const std::vector<std::any>&) override {
    throw GameFramework::SeamNotInstalled("HomeServices");
  }
};

// Head pictures named as the head skin controls name them; the background,
// unlocks and the rank fail the test.
struct HeadPictureSkins : Tolvane::NoSkins {
  void SetCurBgSprite(std::function<void(engine::Texture2D*)>) override { Fail(); }
  void UnlockSkinBySkinID(int, int, std::function<void(int, int)>) override { Fail(); }
  void RandomUnlockOneCoinSkin(int, std::function<void(int, int)>) override { Fail(); }
  void CheckOpenEvDayRankRefreshUI() override { Fail(); }
  std::string RankPlayerImgName() override { Fail(); return {}; }
  std::string RankPlayerName() override { Fail(); return {}; }
  bool IsUnlockAllCoinSkin() override { Fail(); return false; }
  static void Fail() { throw GameFramework::SeamNotInstalled("SkinServices"); }
};

// The level as the colour lookups and reward draws see it; a test sets it.
struct LookupLevel : Tolvane::IConfigHelperServices {
  bool CurIsBlindlessModel() override { return blind; }
  bool IsBoosterUnlocked(int kind) override { return !locked.count(kind); }
  bool blind = false;
  std::set<int> locked;
};

// The level mode being played, as the game's texts see it; a test sets it.
struct ModesInPlay : Tolvane::ILangConfigHelperServices {
  bool IsInEndlessMode() override { return endlessType != 0; }
  int CurEndlessType() override { return endlessType; }
  bool IsInEndgameMode() override { return endgame; }
  int endlessType = 0;  // 0: no endless mode
  bool endgame = false;
};

struct NoOnlineParams : Tolvane::IOnlineParamServices {
  std::optional<int> LevelListTypeIndex() override { return std::nullopt; }
};

inline void InstallConfigNeighbours() {
  if (!Tolvane::ConfigSwitchServices().IsInstalled())
    Tolvane::ConfigSwitchServices().Install(std::make_unique<Tolvane::FlowTableSwitchServices>());
  if (!Tolvane::HomeServices().IsInstalled()) Tolvane::HomeServices().Install(std::make_unique<UnlockLevelHome>());
  if (!Tolvane::SkinServices().IsInstalled()) Tolvane::SkinServices().Install(std::make_unique<HeadPictureSkins>());
  if (!Tolvane::ConfigHelperServices().IsInstalled())
    Tolvane::ConfigHelperServices().Install(std::make_unique<LookupLevel>());
  if (!Tolvane::LangConfigHelperServices().IsInstalled())
    Tolvane::LangConfigHelperServices().Install(std::make_unique<ModesInPlay>());
  if (!Tolvane::OnlineParamServices().IsInstalled())
    Tolvane::OnlineParamServices().Install(std::make_unique<NoOnlineParams>());
}

}  // namespace testsupport

#pragma once
// The puzzle controls over the level tests' set-up: their records in the
// pool, the shipped tables and the world-travel switch on.

#include <algorithm>
#include <memory>
#include <string>

#include "engine/assets/ObjectTemplate.h"
#include "engine/ui/UITypes.h"
#include "game/foundation/services/LevelHubServices.h"
#include "game/level/LevelControlHubServices.h"
#include "game/foundation/pictures/LoadSpriteCtrl.h"
#include "game/meta/puzzles/diamond/DiamondSpuzzleControl.h"
#include "game/meta/puzzles/entry/H5GaneEntryControl.h"
#include "game/screens/home/HomeLevelServices.h"
#include "game/screens/home/HomeMenuUICtrl.h"
#include "game/startup/process/ProcessControl.h"
#include "tests/game/level/LevelTestSupport.h"
#include "ui/core/UIModule.h"
#include "ui/core/UtilityHelper.h"
#include "ui/install/UIFrameworkTypes.h"

namespace puzzles_test {

using namespace Tolvane;

class PuzzleTest : public level_test::LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    ProcessControl::I()->curProcessData.isOpenWorldTraActivity = true;
    RegisterDiamondSpuzzleControl();
    RegisterH5GaneEntryControl();
    LevelHubServices().Install(std::make_unique<LevelControlHubServices>());
    HomeLevelServices().Install(std::make_unique<HubHomeLevelServices>());
    HomeMenuUICtrl::Instance().homeIsOpen = [] { return false; };
    UtilityHelper::SetUIModule(&uiModule);
    StartPuzzles();
  }
  // A new process: the pool reads the records, the controls start.
  void StartPuzzles() {
    Restart();
    auto& cfg = ConfigMgr::Instance();
    cfg.diamondSpuzzleUnlockDic.clear();
    cfg.dicWorldSpuzzleA.ForEach([&](const WorldSpuzzleAConfig& r) { cfg.diamondSpuzzleUnlockDic.emplace(r.unlockConLv, &r); });
    DiamondSpuzzleControl::ResetInstance();
    diamond().OnInit();
  }
  // A shipped layout under content/Tolvane, with the UI types it is made of.
  static std::unique_ptr<engine::ObjectTemplate> Layout(const std::string& name, const std::string& path) {
    engine::RegisterUITypes();
    GameFramework::RegisterUIFrameworkTypes();
    return engine::ObjectTemplate::FromJson(
        name, foundation_test::ReadFile(std::string(TOLVANE_SOURCE_DIR) + "/content/Tolvane/" + path));
  }
  // Pictures answer at once, from nowhere: the pieces stay without one.
  static void NoPictures(LoadSpriteCtrl& pictures) {
    pictures.loadTexture = [](const std::string&, std::function<void(engine::Object*)> done) { done(nullptr); };
  }
  DiamondSpuzzleControl& diamond() { return *DiamondSpuzzleControl::I(); }
  GameFramework::UIModule uiModule;
  static int Queued(HomePopUI type) {
    const auto& q = HomeMenuUICtrl::Instance().popUITypes;
    return static_cast<int>(std::count(q.begin(), q.end(), static_cast<int>(type)));
  }
};

}  // namespace puzzles_test

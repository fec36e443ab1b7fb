#pragma once
// The level's pop-ups over a real board: the pop-ups' level hub as a fake
// that records what the pop-ups ask, and helpers to open, tap and wait on
// them.

#include "framework/MsgDispatcher.h"
#include "game/board/control/CupCtrl.h"
#include "game/level/boosters/MainFunProps.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/screens/level/LevelPopServices.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/PointerEventData.h"
#include "tests/game/screens/level/LevelScreenStage.h"

namespace screentest {

inline int quickPassSwiftEvents = 0;
inline void OnQuickPassSwift(const GameFramework::ArgList&) { ++quickPassSwiftEvents; }

class LevelPopUpsTest : public LevelScreenStage {
 protected:
  void SetUp() override {
    LevelScreenStage::SetUp();
    auto p = std::make_unique<FakePop>();
    pop = p.get();
    LevelPopServices().Install(std::move(p));
    quickPassSwiftEvents = 0;
  }
  std::shared_ptr<GameFramework::BaseUI> OpenScreen(const std::string& name, GameFramework::ArgList args = {}) {
    auto s = ui->Open("Tolvane.UI.MainMenu", name, std::move(args));
    Frames(3);
    return s;
  }
  bool IsOpen(const std::string& name) const { return ui->GetUI(name) != nullptr; }
  static bool Shown(GameFramework::BaseUI& s, const std::string& outlet) {
    auto* go = s.Get(outlet);
    return go && go->activeSelf();
  }
  // Real-time seconds pass while the game's clock may stand.
  static void Seconds(float s) { Frames(static_cast<int>(s * 60) + 2); }
  SettingConfig& Settings() { return *ConfigMgr::Instance().settingConfig; }

  FakePop* pop = nullptr;
  // Videos counted for the tasks and for the titles.
  int VideosCounted() const { return rewards->videos + skins->videos; }
};

}  // namespace screentest

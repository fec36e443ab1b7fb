#pragma once
// The level's pop-ups over a real board: the pop-ups' level hub and meta
// services as fakes that record what the pop-ups ask, and helpers to open,
// tap and wait on them.

#include "framework/MsgDispatcher.h"
#include "game/board/control/CupCtrl.h"
#include "game/level/boosters/MainFunProps.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/screens/level/LevelPopServices.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/PointerEventData.h"
#include "tests/game/screens/level/LevelScreenStage.h"

namespace screentest {


struct FakeMeta final : ILevelPopMeta {
  int videos = 0, skin = 2, bgSkin = 1;
  void CountVideoWatched() override { ++videos; }
  int CurComEffectSkinId() override { return skin; }
  void PreviewComEffectSkin(int id) override { skin = id; }
  int CurBgSkinResId() override { return bgSkin; }
};

inline int quickPassSwiftEvents = 0;
inline void OnQuickPassSwift(const GameFramework::ArgList&) { ++quickPassSwiftEvents; }

class LevelPopUpsTest : public LevelScreenStage {
 protected:
  void SetUp() override {
    LevelScreenStage::SetUp();
    auto p = std::make_unique<FakePop>();
    pop = p.get();
    LevelPopServices().Install(std::move(p));
    auto m = std::make_unique<FakeMeta>();
    meta = m.get();
    LevelPopMeta().Install(std::move(m));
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
  FakeMeta* meta = nullptr;
};

}  // namespace screentest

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


struct FakePop final : NoLevelPopHub {
  int coinsAdded = 0, addCoinCalls = 0, comCups = 3;
  bool quickPassOn = false, quickPassRunning = false;
  int stopQuickPass = 0, putBack = 0, tapUses = 0, tapUseOvers = 0, records = 0, enters = 0;
  int btnDelay = 500, speedResets = 0;
  std::vector<int> speedFactors;
  void AddCoin(int c) override {
    coinsAdded += c;
    ++addCoinCalls;
  }
  int ComCupNumShown() override { return comCups; }
  bool IsOpenQuickPassLv() override { return quickPassOn; }
  void SetIsOpenQuickPassLv(bool on) override { quickPassOn = on; }
  void StopQuickPass() override {
    ++stopQuickPass;
    quickPassRunning = false;
  }
  bool startQuickPass() override { return quickPassRunning; }
  void PutBackLiftedTube() override { ++putBack; }
  void TapUse(int num, bool fromButton) override {
    EXPECT_EQ(num, 1);
    EXPECT_FALSE(fromButton);
    ++tapUses;
  }
  void TapUseOver() override { ++tapUseOvers; }
  // The tap guide's demo marks the booster in use, as the play screen's booster row would.
  void TapMarkInUse() override {
    ++tapMarks;
    auto& props = MainFunProps::Instance();
    if (!props.tap) props.tap = std::make_unique<TapItemControl>();
    props.tap->isUsing = true;
    props.tap->haveTapOpera = false;
  }
  int tapMarks = 0;
  void RecordCurLevelData() override { ++records; }
  void EnterLipstickModel() override {
    EXPECT_EQ(records, 1) << "the normal board is kept before the run starts";
    ++enters;
  }
  int LipstickBtnDelayShowT() override { return btnDelay; }
  // The board's speed follows, as the level hub's board does.
  void AddCupPushSpRatio(int f) override {
    speedFactors.push_back(f);
    CupCtrl::Instance().AddCupPushSpRatio(f);
  }
  void ResetCupPushSpRatio() override {
    ++speedResets;
    CupCtrl::Instance().ResetCupPushSpRatio();
  }
};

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

#pragma once
// The level screens' stage with the level hub behind the settle screens: its
// record held by a manager that counts saves, the hub's seams answered as a
// fresh player's, the settle features recording what they were asked, and
// the board's end-of-level screen opened through the UI module.

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "game/foundation/services/HomeServices.h"
#include "game/foundation/services/RewardServices.h"
#include "game/level/LevelControl.h"
#include "game/level/LevelManager.h"
#include "game/level/NormalLevelControl.h"
#include "game/foundation/services/AdServices.h"
#include "game/level/services/LevelHomeServices.h"
#include "tests/support/FakeThreeRatio.h"
#include "game/level/services/LevelProcessSwitches.h"
#include "game/level/services/LevelScreenServices.h"
#include "game/level/services/LevelUiServices.h"
#include "game/foundation/services/ActivityServices.h"
#include "game/screens/level/settle/DailyUnlockRecord.h"
#include "game/screens/level/settle/EndgameSettleScreens.h"
#include "game/screens/level/settle/EndlessSettleScreens.h"
#include "game/screens/level/settle/GameSettleUI.h"
#include "game/screens/level/settle/GameSettleUICtrl.h"
#include "game/screens/level/settle/GameSettle_DairlyModeUI.h"
#include "game/screens/level/settle/GameSettle_LipstickUI.h"
#include "game/foundation/services/PuzzleServices.h"
#include "game/screens/level/settle/SettleHome.h"
#include "game/screens/level/settle/SettleModes.h"
#include "game/startup/process/ProcessControl.h"
#include "tests/game/screens/level/LevelScreenStage.h"

namespace settletest {

using namespace Tolvane;
using namespace Tolvane::UI::MainMenu;

// Saves are counted, never written.
struct CountingLevelManager : LevelManager {
  int saves = 0;
  void OnSave() override { ++saves; }
};

// The screens the level hub opens, with their arguments.
struct RecordingLevelUi : HeadlessLevelUi {
  std::vector<std::pair<std::string, std::vector<std::any>>> opened;
  void Open(const std::string& ns, const std::string& cls, const std::vector<std::any>& args) override {
    opened.emplace_back(cls, args);
    HeadlessLevelUi::Open(ns, cls, args);
  }
  // The level-up flag the home was opened with; -1 when it was not opened.
  int HomeLevelUp() const {
    for (auto& [cls, args] : opened)
      if (cls == "HomeMenuUI" && !args.empty()) return std::any_cast<bool>(args[0]) ? 1 : 0;
    return -1;
  }
};

// The board's end-of-level screen opens through the UI module, as in the game.
struct UiModuleBoardUi final : IBoardUiServices {
  GameFramework::UIModule* ui = nullptr;
  std::vector<std::string> opened;
  void OpenScreen(const std::string& ns, const std::string& cls) override {
    opened.push_back(cls);
    ui->Open(ns, cls);
  }
  void ShowTips(const std::string&, bool) override {}
  void LoadAtlasSprite(const std::string&, const std::string&, std::function<void(engine::Sprite*)> done) override {
    if (done) done(nullptr);
  }
};

// The home's stage cells of the every-day challenge: one plain cell per
// reward stage, handed over at once; previews and recycles are counted.
struct StageCellHome final : NoHome {
  std::vector<int> stages{2, 4, 5};
  std::vector<engine::GameObject*> cells;
  std::vector<int> previewsKept;  // every RefreshOtherStagePreShow
  int recycled = 0;
  void LoadSettleStageItems(std::function<void(engine::GameObject*, int)> onLoaded) override {
    for (int stage : stages) {
      auto* cell = engine::GameObject::CreateWith<engine::RectTransform>("stageCell");
      cells.push_back(cell);
      onLoaded(cell, stage);
    }
  }
  void RefreshOtherStagePreShow(int levelIndex) override { previewsKept.push_back(levelIndex); }
  void RecycleStageItems() override { ++recycled; }
};

// An endless run and a lipstick run the tests set up.
// The daily challenge unlocked as the activities' owner answers it: once its
// unlock pop-up recorded it, while the mode is switched on.
struct SettleActivities final : NoActivities {
  bool DairlyIsAlreadyUnlock() override {
    return ProcessControl::I()->curProcessData.isOpenDairlyModel && DailyUnlockRecord::IsAlreadyUnlock();
  }
};

struct FakeModes final : NoSettleModes {
  int tubeCoins = 0, ratio = 0, tubes = 0, potCoins = 0, restarts = 0, extraPaid = 0;
  CurEndlessType type = CurEndlessType::TimeLimit;
  int endgameDone = 0, endgameExits = 0, lipstickEnters = 0, lipstickExits = 0;
  int CurCulSavePortCoin() override { return potCoins; }
  int GetInitRewardCoin(bool) override {
    LevelControl::I()->AddCoin(tubeCoins);
    return tubeCoins;
  }
  int GetRewardCoinRatio(bool) override { return ratio; }
  void GetRewardRationCoin(bool) override {
    extraPaid += tubeCoins * (ratio - 1);
    LevelControl::I()->AddCoin(tubeCoins * (ratio - 1));
  }
  int curComCupNum() override { return tubes; }
  int CulComCupNum() override { return tubes; }
  CurEndlessType curEndlessType() override { return type; }
  int CurRestartTimes() override { return restarts; }
  void SetCurRestartTimes(int n) override { restarts = n; }
  void EndgameComLevel() override { ++endgameDone; }
  void EndgameExitModel(bool, bool) override { ++endgameExits; }
  void LipstickEnterModel() override { ++lipstickEnters; }
  void LipstickExitModel(bool, bool) override { ++lipstickExits; }
};

class SettleStage : public screentest::LevelScreenStage {
 protected:
  void SetUp() override {
    LevelScreenStage::SetUp();
    using GameFramework::SeamRegistry;
    ASSERT_TRUE(SeamRegistry::Strict());
    LevelProcessSwitches().Install(std::make_unique<DefaultFlowSwitches>());
    auto lu = std::make_unique<RecordingLevelUi>();
    levelUi = lu.get();
    LevelUiServices().Install(std::move(lu));
    LevelScreenServices().Install(std::make_unique<NoLevelScreen>());
    auto home = std::make_unique<ClassicHomeQueue>();
    homeQueue = home.get();
    LevelHomeServices().Install(std::move(home));
    three = testsupport::InstallFakeThreeRatio();
    auto bu = std::make_unique<UiModuleBoardUi>();
    bu->ui = ui;
    boardUi = bu.get();
    BoardUiServices().Install(std::move(bu));

    reports = ads;  // the recording ad layer counts the reports too
    rank = skins;  // the board's skins keep the rank too
    ActivityServices().Install(std::make_unique<SettleActivities>());
    PuzzleServices().Install(std::make_unique<NoPuzzles>());
    auto m = std::make_unique<FakeModes>();
    modes = m.get();
    SettleModeServices().Install(std::move(m));
    auto hc = std::make_unique<StageCellHome>();
    cellHome = hc.get();
    HomeServices().Install(std::move(hc));

    auto& pd = ProcessControl::I()->curProcessData;
    pd.isShowRank = true;
    pd.isOpenArchieve = false;
    pd.isOpenDairlyModel = true;

    manager = std::make_unique<CountingLevelManager>();
    manager->levelData = LevelData::Fresh(0);
    auto& h = *LevelControl::I();
    h.levelManager = manager.get();
    row.id = 12;
    row.passCoinNum = 50;
    row.savePortCoin = 5;
    h.curLevelConfig = &row;
    h.SetCurLevelModelType(LevelModelType::NormalModel);
    // A new level: the player stands on the highest level reached.
    h.SetCurLevelIndex(12);
    h.SetCurMaxLevelIndex(12);
  }
  void TearDown() override {
    if (ui) ui->CloseAllNow();
    LevelControl::I()->levelManager = nullptr;
    GameFramework::TestResets::RunAll();
    ui = nullptr;  // the resets took the UI module down
    LevelScreenStage::TearDown();
  }
  LevelControl& Hub() { return *LevelControl::I(); }

  // Opens a settle screen as the board does and waits for its pop-in.
  template <class T>
  std::shared_ptr<T> OpenSettle(int frames = 40) {
    ui->Open("Tolvane.UI.MainMenu", GameFramework::TypeName::Of<T>().substr(std::string("Tolvane.UI.MainMenu.").size()));
    Frames(frames);
    return ui->GetUI<T>();
  }

  RecordingLevelUi* levelUi = nullptr;
  ClassicHomeQueue* homeQueue = nullptr;
  UiModuleBoardUi* boardUi = nullptr;
  NoAds* reports = nullptr;
  NoSkins* rank = nullptr;
  FakeModes* modes = nullptr;
  StageCellHome* cellHome = nullptr;
  std::unique_ptr<CountingLevelManager> manager;
  LevelConfig row;
};

}  // namespace settletest

#pragma once
// The home hub on the real UI module with the shipped layouts: the level
// screens' stage plus the home's screens, a level line the test sets, a pool
// that copies the shipped node layout, and taps sent through the event system.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

#include "engine/render/SortingLayer.h"
#include "engine/ui/EventSystem.h"
#include "game/foundation/effects/EffectPlayer.h"
#include "game/foundation/services/HomeServices.h"
#include "game/foundation/services/LevelHubServices.h"
#include "game/screens/home/ActivityViews.h"
#include "game/foundation/services/StickLineServices.h"
#include "game/level/LevelControlStickLine.h"
#include "game/screens/home/HomeLevelItem.h"
#include "game/screens/home/HomeLevelServices.h"
#include "game/startup/standins/StandInServices.h"
#include "tests/game/screens/home/FakeHomeFeatures.h"
#include "game/screens/home/HomeMenuUI.h"
#include "game/screens/home/HomeMenuUICtrl.h"
#include "game/screens/home/HomeScreens.h"
#include "tests/game/screens/level/LevelScreenStage.h"
#include "ui/core/UIAssetLoader.h"

namespace hometest {

using namespace Tolvane;

// The level hub's pool: copies of the shipped layouts.
struct LayoutPoolHub final : ILevelHubServices {
  boardtest::LayoutPool* pool = nullptr;
  int entered = 0;
  bool IsFirstEnterGame() override { return false; }
  void SetFirstEnterGame(bool) override {}
  void EnterNormalLevel() override { ++entered; }
  void AddCoin(int n) override { coins += n; }
  void AddBoosterItems(int, int) override {}
  bool HasPool() override { return true; }
  int coins = 0;
  void PoolSpawn(const std::string& path, std::function<void(engine::GameObject*)> done) override {
    if (done) done(pool->Spawn(path));
  }
  void PoolUnSpawn(engine::GameObject* go) override { pool->UnSpawn(go); }
  void ClearExitGameAction() override {}
};

struct CountingEffects final : IEffectPlayer {
  std::vector<int> shown;
  std::vector<std::string> layers;  // the sorting layer each was shown on
  int ShowEffect(int effectId, const std::any&, engine::GameObject*, int layerId, int) override {
    shown.push_back(effectId);
    layers.push_back(engine::SortingLayer::IDToName(layerId));
    return static_cast<int>(shown.size());
  }
  void CloseEffect(int) override {}
};

// Screens the home opens by name go through the UI module.
struct UiHomeServices final : NoHome {
  bool NHomeMenuIsOpen() override { return false; }
  std::string GetHomeUINamespace() override { return "Tolvane.UI.MainMenu"; }
  void OpenHomeScreen(const std::string& ns, const std::string& cls, const std::vector<std::any>& args) override {
    opened.push_back(cls);
    if (auto* ui = Tolvane::UtilityHelper::UIModule())
      ui->Open(ns, cls, GameFramework::ArgList(args.begin(), args.end()));
  }
  void SetSpuzzleUnlockLv(int) override {}
  std::vector<std::string> opened;
};

class HomeStage : public screentest::LevelScreenStage {
 protected:
  // The level line the test sets in the fields below.
  struct StageLevelLine final : NoHomeLevel {
    explicit StageLevelLine(HomeStage& s) : s(s) {}
    int CurLevelIndex() override { return s.cur; }
    void SetCurLevelIndex(int v) override { s.cur = v; }
    int CurMaxLevelIndex() override { return s.max; }
    void SetCurMaxLevelIndex(int v) override { s.max = v; }
    int CoinNum() override { return 120; }
    void EnterNormalModel() override { s.entered.push_back(s.cur); }
    bool IsUnlockSavePort() override { return s.potUnlocked; }
    int SavePortCoin() override { return s.potCoins; }
    bool SavePortIsFill() override { return s.potFull; }
    int64_t SavePortShakeStartTimeSpan() override { return s.lastShake; }
    void SetSavePortShakeStartTimeSpan(int64_t v) override { s.lastShake = v; }
    int SavePortShakeCD() override { return 5; }
    int64_t NowTimeSpan() override { return s.now; }
    bool IsOncePass(int level) override { return s.oncePassed.count(level) > 0; }
    bool NeedOnceFlagAnim() override { return s.onceFlagAnim; }
    int LevelDiffType(int level) override {
      const auto it = s.diffs.find(level);
      return it == s.diffs.end() ? 0 : it->second;
    }
    HomeStage& s;
  };

  void SetUp() override {
    LevelScreenStage::SetUp();
    HomeScreens::RegisterScreens();
    ComFsmManager<HomeLevelItemCtrl>::managerSource = [this] { return static_cast<GameFramework::IFsmManager*>(fsm.get()); };
    auto h = std::make_unique<LayoutPoolHub>();
    levelHub = h.get();
    levelHub->pool = &pool;
    LevelHubServices().Install(std::move(h));
    auto e = std::make_unique<CountingEffects>();
    effects = e.get();
    EffectPlayer().Install(std::move(e));
    auto hs = std::make_unique<UiHomeServices>();
    homeServices = hs.get();
    HomeServices().Install(std::move(hs));
    HomeLevelServices().Install(std::make_unique<StageLevelLine>(*this));
    StickLineServices().Install(std::make_unique<LevelControlStickLine>());
    auto a = std::make_unique<StageActivities>();
    activities = a.get();
    ActivityServices().Install(std::move(a));
    ActivityViews().Install(std::make_unique<NoActivityViews>());
    auto p = std::make_unique<StagePuzzles>();
    puzzles = p.get();
    PuzzleServices().Install(std::move(p));
  }
  void TearDown() override {
    if (ui) ui->CloseAllNow();
    ComFsmManager<HomeLevelItemCtrl>::managerSource = nullptr;
    LevelScreenStage::TearDown();
  }

  // Opens the hub and waits until its level map is built.
  std::shared_ptr<UI::MainMenu::HomeMenuUI> OpenHub(bool back = false) {
    auto home = std::dynamic_pointer_cast<UI::MainMenu::HomeMenuUI>(
        ui->Open("Tolvane.UI.MainMenu", "HomeMenuUI", {back, 2}));
    EXPECT_NE(home, nullptr);
    for (int i = 0; i < 120 && home && !home->levelListLoaded(); ++i) Frames(1);
    if (!home || !home->levelListLoaded())
      for (const auto& l : lines) ADD_FAILURE() << "log: " << l;
    EXPECT_TRUE(home && home->levelListLoaded()) << "the level map did not load";
    Frames(2);
    return home;
  }

  // A finger down and up at a screen point, as the event system reads it.
  void TapAt(engine::Vector2 p) {
    auto* es = engine::EventSystem::current();
    ASSERT_NE(es, nullptr);
    es->ProcessPointer(0, p, engine::EventSystem::PointerPhase::Began);
    Frames(1);
    es->ProcessPointer(0, p, engine::EventSystem::PointerPhase::Ended);
    Frames(1);
  }
  // The screen point of an object's centre.
  static engine::Vector2 CenterOf(engine::GameObject* go) {
    auto* rt = go ? dynamic_cast<engine::RectTransform*>(&go->transform()) : nullptr;
    if (!rt) return {};
    const engine::Rect r = rt->rect();
    const engine::Vector3 w = rt->TransformPoint({r.x + r.width / 2, r.y + r.height / 2, 0});
    return {w.x, w.y};
  }
  void TapOutlet(GameFramework::BaseUI& screen, const std::string& outlet) {
    auto* go = screen.Get(outlet);
    ASSERT_NE(go, nullptr) << outlet;
    TapAt(CenterOf(go));
  }

  // Starts a treasure key's flight and waits for the flying key to land:
  // hidden, and back under the parent it had.
  void FlyKeyAndLand(engine::RectTransform* flyer, const std::function<void()>& start) {
    ASSERT_NE(flyer, nullptr);
    engine::Transform* from = flyer->parent();
    start();
    EXPECT_TRUE(flyer->gameObject().activeSelf()) << "the key waits on the treasure entry";
    for (int i = 0; i < 300 && flyer->gameObject().activeSelf(); ++i) Frames(1);
    EXPECT_FALSE(flyer->gameObject().activeSelf()) << "the flying key landed";
    EXPECT_EQ(flyer->parent(), from) << "and went back under the home";
  }

  int cur = 1, max = 1;
  bool potUnlocked = false, potFull = false;
  int potCoins = 0;
  int64_t lastShake = 0, now = 1'000'000;
  std::vector<int> entered;
  std::set<int> oncePassed;
  bool onceFlagAnim = false;
  std::map<int, int> diffs;  // a level's difficulty, 0 when not listed, -1 for no row
  LayoutPoolHub* levelHub = nullptr;
  CountingEffects* effects = nullptr;
  UiHomeServices* homeServices = nullptr;
  StageActivities* activities = nullptr;
  StagePuzzles* puzzles = nullptr;
};

}  // namespace hometest

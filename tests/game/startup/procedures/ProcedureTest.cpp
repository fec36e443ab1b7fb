#include <functional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "framework/FsmManager.h"
#include "framework/procedure/ProcedureManager.h"
#include "game/startup/procedures/ProcedureExitGame.h"
#include "game/startup/procedures/ProcedurePreLoad.h"
#include "game/startup/procedures/ProcedureStarGame.h"
#include "tests/game/startup/StartupFixture.h"

using namespace Tolvane;
using GameFramework::GameFrameEntry;
using GameFramework::Procedure::ProcedureManager;

namespace {

class Procedures : public startuptest::StartupFixture {
 protected:
  void SetUp() override {
    StartupFixture::SetUp();
    for (auto* m : std::vector<GameFramework::GameFrameModule*>{
             GameFrameEntry::GetModule<GameFramework::FsmManager>(), GameFrameEntry::GetModule<GameFramework::TimeModule>(),
             GameFrameEntry::GetModule<ProcedureManager>()})
      GameFrameEntry::Initialize(m, nullptr);
    GameFrameEntry::Start();
    row_.ProcessID = 1001;
    row_.evdayRewardModel = 2;
    ProcessControl::I()->curDyProcessConfig = &row_;
    ProcessControl::I()->curProcessData.isRemoveHome = true;
    auto& s = StartupServices::Get();
    s.setCurBgSprite = [this](std::function<void(engine::Texture2D*)> cb) { background_ = std::move(cb); };
    s.checkNewDay = [this] { journal_.push_back("newDay"); };
    s.checkWheelEvDayReward = [this] { journal_.push_back("wheel"); };
    s.checkEvDayReward = [this] { journal_.push_back("card"); };
    s.checkEvDayRankRefresh = [this] { journal_.push_back("rank"); };
    s.openScreen = [this](const std::string& ns, const std::string& cls, const std::vector<std::any>&) {
      journal_.push_back("open " + ns + "." + cls);
    };
    s.enterNormalLevel = [this] { journal_.push_back("level"); };
    s.savePrefs = [this] { journal_.push_back("save"); };
    auto* pm = GameFrameEntry::GetModule<ProcedureManager>();
    pm->Register(std::make_unique<ProcedurePreLoad>(), std::make_unique<ProcedureStarGame>(),
                 std::make_unique<ProcedureExitGame>());
  }
  void Start() { GameFrameEntry::GetModule<ProcedureManager>()->StartProcedure<ProcedurePreLoad>(); }
  // Frames of 1/60 s with the modules ticked; game 0 pauses game time.
  void Tick(int n, float game) {
    engine::Time::SetTimeScale(game > 0 ? 1.0f : 0.0f);
    for (int i = 0; i < n; ++i) {
      Frames(1);
      GameFrameEntry::Update(engine::Time::DeltaTime(), engine::Time::UnscaledDeltaTime());
    }
    engine::Time::SetTimeScale(1.0f);
  }
  template <class T>
  bool In() const {
    return dynamic_cast<T*>(GameFrameEntry::GetModule<ProcedureManager>()->CurrentProcedure()) != nullptr;
  }

  ProcessDyConfig row_;
  std::function<void(engine::Texture2D*)> background_;
  std::vector<std::string> journal_;
};

TEST_F(Procedures, TheBackgroundSwitchesAtOnceAndStopsTheTimer) {
  Start();
  Tick(30, 1.0f / 60.0f);
  ASSERT_TRUE(In<ProcedurePreLoad>());
  ASSERT_TRUE(background_);
  auto late = background_;
  background_(nullptr);
  EXPECT_TRUE(In<ProcedureStarGame>());
  Tick(1, 1.0f / 60.0f);  // a removal takes effect at the timer module's next update
  EXPECT_EQ(GameFrameEntry::GetModule<GameFramework::TimeModule>()->EngineTimerCount(), 0);
  Tick(120, 1.0f / 60.0f);
  late(nullptr);  // a second arrival changes nothing
  EXPECT_TRUE(In<ProcedureStarGame>());
  EXPECT_EQ(Count("Enter 'Tolvane.ProcedureStarGame' procedure."), 1);
}

TEST_F(Procedures, WithoutTheBackgroundOneSecondOfGameTimeSwitches) {
  Start();
  Tick(120, 0.0f);  // paused: real time passes, game time does not
  EXPECT_TRUE(In<ProcedurePreLoad>());
  Tick(55, 1.0f / 60.0f);
  EXPECT_TRUE(In<ProcedurePreLoad>());
  Tick(10, 1.0f / 60.0f);
  EXPECT_TRUE(In<ProcedureStarGame>());
  ASSERT_TRUE(background_);
  background_(nullptr);  // the picture after the timer: nothing more
  EXPECT_EQ(Count("Enter 'Tolvane.ProcedureStarGame' procedure."), 1);
}

TEST_F(Procedures, TheDayCheckRunsBeforeTheFirstScreen) {
  struct Case {
    int evday;
    bool removeHome, newPlayerEntersLevel, firstEnter;
    std::vector<std::string> want;
  } cases[] = {
      {2, true, false, false, {"newDay", "wheel", "rank", "open Tolvane.UI.MainMenu.HomeMenuUI"}},
      {1, true, true, true, {"newDay", "card", "rank", "level"}},
      {0, true, true, false, {"newDay", "rank", "open Tolvane.UI.MainMenu.HomeMenuUI"}},
      {0, false, false, false, {"newDay", "rank", "open Tolvane.UI.MainMenu.HomeUI"}},
  };
  for (auto& c : cases) {
    journal_.clear();
    row_.evdayRewardModel = c.evday;
    auto& d = ProcessControl::I()->curProcessData;
    d.isRemoveHome = c.removeHome;
    d.isOpenNewUserFirstEnter = c.newPlayerEntersLevel;
    bool first = c.firstEnter;
    StartupServices::Get().isFirstEnterGame = [first] { return first; };
    StartupServices::Get().setFirstEnterGame = [](bool) {};
    ProcedureStarGame p;
    p.OnEnter(nullptr);
    EXPECT_EQ(journal_, c.want) << c.evday;
    p.OnLeave(nullptr, false);
  }
}

TEST_F(Procedures, FirstInstallSetsAudioDefaultsUnlessUpdatedFromAnOlderVersion) {
  for (bool installVersion : {true, false}) {
    auto& s = StartupServices::Get();
    bool firstEnter = true;
    s.isFirstEnterGame = [&] { return firstEnter; };
    s.setFirstEnterGame = [&](bool on) { firstEnter = on; };
    s.isInstallVersion = [installVersion] { return installVersion; };
    s.setSoundVolume(0.3f);
    s.setMusicVolume(0.4f);
    s.setVibration(1);
    ProcessControl::I()->curProcessData.isAddMusicCtrl = true;
    ProcedureStarGame p;
    p.OnEnter(nullptr);
    p.OnLeave(nullptr, false);
    if (installVersion) {
      EXPECT_FALSE(firstEnter);
      EXPECT_EQ(s.vibration(), 0);
      EXPECT_FLOAT_EQ(s.soundVolume(), 1.0f);
      EXPECT_FLOAT_EQ(s.musicVolume(), 1.0f);
    } else {
      EXPECT_TRUE(firstEnter);
      EXPECT_EQ(s.vibration(), 1);
      EXPECT_FLOAT_EQ(s.soundVolume(), 0.3f);
      EXPECT_FLOAT_EQ(s.musicVolume(), 0.4f);
    }
  }
  // Without its own music control the music follows the sound volume.
  StartupServices::Get().isFirstEnterGame = [] { return false; };
  ProcessControl::I()->curProcessData.isAddMusicCtrl = false;
  ProcedureStarGame p;
  p.OnEnter(nullptr);
  p.OnLeave(nullptr, false);
  EXPECT_FLOAT_EQ(StartupServices::Get().musicVolume(), 0.3f);
}

TEST_F(Procedures, ReadyExitGameLeadsToExitGame) {
  std::vector<std::string> events;
  for (const char* e : {"MineGameExitLogic", "ExitGame"})
    GameFramework::MsgDispatcher::AddEventListener(e, [&events, e](const GameFramework::ArgList&) { events.push_back(e); });
  Start();
  background_(nullptr);
  auto* time = GameFrameEntry::GetModule<GameFramework::TimeModule>();
  Tick(1, 1.0f / 60.0f);
  EXPECT_EQ(time->LoopTimerCount(), 1);
  GameFramework::MsgDispatcher::SendMessage("ReadyExitGame");
  EXPECT_TRUE(In<ProcedureExitGame>());
  EXPECT_EQ(events, (std::vector<std::string>{"MineGameExitLogic", "ExitGame"}));
  EXPECT_EQ(journal_.back(), "save");
  Tick(1, 1.0f / 60.0f);
  EXPECT_EQ(time->LoopTimerCount(), 0);
  GameFramework::MsgDispatcher::SendMessage("ReadyExitGame");  // no longer heard
  EXPECT_EQ(events.size(), 2u);
}

}  // namespace

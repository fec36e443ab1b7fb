/*
 * Runs the start procedures with real state machine, timer and procedure modules, while the
 * services around them are fakes sharing one journal. Preloading waits for the background picture
 * or one second of game time, then hands over to the game procedure, which checks for a new day
 * and opens the first screen. An exit message leads on to the exit procedure. Since all fakes
 * write into the same list, the tests can check order across services and not just that a call was
 * made.
 */
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "framework/files/FileManager.h"
#include "engine/core/Time.h"
#include "framework/FsmManager.h"
#include "framework/procedure/ProcedureManager.h"
#include "framework/services/StartFailure.h"
#include "game/foundation/services/DebugServices.h"
#include "game/foundation/services/RewardServices.h"
#include "game/foundation/services/SkinServices.h"
#include "game/startup/procedures/ProcedureExitGame.h"
#include "game/startup/procedures/ProcedurePreLoad.h"
#include "game/startup/procedures/ProcedureStarGame.h"
#include "tests/game/startup/StartupFixture.h"

using namespace Tolvane;
using GameFramework::GameFrameEntry;
using GameFramework::Procedure::ProcedureManager;

namespace {

// What the procedures ask of the subsystems around them, in order.
struct Journal {
  std::vector<std::string> lines;
  // Kept instead of answered, so a test decides when the picture arrives, or that it never does.
  std::function<void(engine::Texture2D*)> background;
  // Answers the fakes give back. The first is also written by the code under test through
  // SetFirstEnterGame, so a test can read what became of it.
  bool firstEnter = false, installVersion = true;
};
// Like the other journal fakes it refers to the fixture's journal, which outlives the test body.
struct JournalSkins : NoSkins {
  explicit JournalSkins(Journal& j) : j(j) {}
  void SetCurBgSprite(std::function<void(engine::Texture2D*)> cb) override { j.background = std::move(cb); }
  void CheckOpenEvDayRankRefreshUI() override { j.lines.push_back("rank"); }
  Journal& j;
};
struct JournalRewards : NoRewards {
  explicit JournalRewards(Journal& j) : j(j) {}
  void CheckOpenWheelEvDayRewardUI() override { j.lines.push_back("wheel"); }
  void CheckOpenEvDayRewardUI() override { j.lines.push_back("card"); }
  Journal& j;
};
struct JournalHome : NoHome {
  explicit JournalHome(Journal& j) : j(j) {}
  void OpenHomeScreen(const std::string& ns, const std::string& cls, const std::vector<std::any>&) override {
    j.lines.push_back("open " + ns + "." + cls);
  }
  Journal& j;
};
struct JournalLevel : NoLevelHub {
  explicit JournalLevel(Journal& j) : j(j) {}
  bool IsFirstEnterGame() override { return j.firstEnter; }
  void SetFirstEnterGame(bool on) override { j.firstEnter = on; }
  void EnterNormalLevel() override { j.lines.push_back("level"); }
  Journal& j;
};
struct JournalSdk : DesktopWithoutSdkCoreServices {
  explicit JournalSdk(Journal& j) : j(j) {}
  bool IsInstallVersion() override { return j.installVersion; }
  Journal& j;
};

class Procedures : public startuptest::StartupFixture {
 protected:
  void SetUp() override {
    StartupFixture::SetUp();
    // These tests load no boot scene, so the modules they need are initialised by hand, and before
    // Start is called.
    for (auto* m : std::vector<GameFramework::GameFrameModule*>{
             GameFrameEntry::GetModule<GameFramework::FsmManager>(), GameFrameEntry::GetModule<GameFramework::TimeModule>(),
             GameFrameEntry::GetModule<ProcedureManager>()})
      GameFrameEntry::Initialize(m, nullptr);
    GameFrameEntry::Start();
    // ProcessControl gets a pointer to this member instead of a row from the tables. A test can
    // therefore change a column through row_ and the next read sees it.
    row_.ProcessID = 1001;
    row_.evdayRewardModel = 2;
    ProcessControl::I()->curDyProcessConfig = &row_;
    ProcessControl::I()->curProcessData.isRemoveHome = true;
    SkinServices().Install(std::make_unique<JournalSkins>(j_));
    RewardServices().Install(std::make_unique<JournalRewards>(j_));
    DebugServices().Install(std::make_unique<NoDebugOverlay>());
    HomeServices().Install(std::make_unique<JournalHome>(j_));
    LevelHubServices().Install(std::make_unique<JournalLevel>(j_));
    SdkCoreServices().Install(std::make_unique<JournalSdk>(j_));
    // The day check and the stored settings' save are the foundation's own.
    GameFramework::MsgDispatcher::AddEventListener("GameEnterNewDay",
                                                   [this](const GameFramework::ArgList&) { j_.lines.push_back("newDay"); });
    GameFramework::MsgDispatcher::AddEventListener("ExitGame", [this](const GameFramework::ArgList&) {
      // Writes may still be pending, so they are flushed before the disk is checked. The line is
      // added only if the settings file really exists when ExitGame is heard.
      GameFramework::Tools::FileManager::Instance().Flush();  // looks at the disk
      if (std::filesystem::exists(GameFramework::UserDataPrefs::FilePath())) j_.lines.push_back("save");
    });
    auto* pm = GameFrameEntry::GetModule<ProcedureManager>();
    pm->Register(std::make_unique<ProcedurePreLoad>(), std::make_unique<ProcedureStarGame>(),
                 std::make_unique<ProcedureExitGame>());
  }
  void Start() { GameFrameEntry::GetModule<ProcedureManager>()->StartProcedure<ProcedurePreLoad>(); }
  // Frames of 1/60 s with the modules ticked; game 0 pauses game time.
  void Tick(int n, float game) {
    // Only the sign of the argument counts: any positive value means normal speed, and its size
    // does not change the length of a frame.
    engine::Time::SetTimeScale(game > 0 ? 1.0f : 0.0f);
    for (int i = 0; i < n; ++i) {
      Frames(1);
      GameFrameEntry::Update(engine::Time::DeltaTime(), engine::Time::UnscaledDeltaTime());
    }
    // Put back to normal so that a paused stretch does not slow what follows.
    engine::Time::SetTimeScale(1.0f);
  }
  template <class T>
  bool In() const {
    // A null current procedure also gives false, so this is usable before anything has started.
    return dynamic_cast<T*>(GameFrameEntry::GetModule<ProcedureManager>()->CurrentProcedure()) != nullptr;
  }

  ProcessDyConfig row_;
  Journal j_;
};

TEST_F(Procedures, TheBackgroundSwitchesAtOnceAndStopsTheTimer) {
  Start();
  // Half a second, still short of the one-second timer, so the switch below can only come from the
  // picture.
  Tick(30, 1.0f / 60.0f);
  ASSERT_TRUE(In<ProcedurePreLoad>());
  ASSERT_TRUE(j_.background);
  // Copied before the call so that the same answer can be delivered again later.
  auto late = j_.background;
  j_.background(nullptr);
  EXPECT_TRUE(In<ProcedureStarGame>());
  Tick(1, 1.0f / 60.0f);  // a removal takes effect at the timer module's next update
  EXPECT_EQ(GameFrameEntry::GetModule<GameFramework::TimeModule>()->EngineTimerCount(), 0);
  // Two seconds: a timer that was still alive would have fired by now and entered the game
  // procedure again.
  Tick(120, 1.0f / 60.0f);
  late(nullptr);  // a second arrival changes nothing
  EXPECT_TRUE(In<ProcedureStarGame>());
  EXPECT_EQ(Count("Enter 'Tolvane.ProcedureStarGame' procedure."), 1);
}

// A command line the road refused: the host stops at the frame's end, and the
// background's answer in that frame does not carry the start into the game.
TEST_F(Procedures, AFailedStartStaysOutOfTheGame) {
  Start();
  ASSERT_TRUE(j_.background);
  GameFramework::StartFailure::ReportCommandLine("--flow 99999 is not a flow of the process table");
  j_.background(nullptr);
  // Long enough for the one-second timer too, so neither the picture nor the timer may carry a
  // failed start on.
  Tick(120, 1.0f / 60.0f);
  EXPECT_TRUE(In<ProcedurePreLoad>());
  EXPECT_EQ(Count("Enter 'Tolvane.ProcedureStarGame' procedure."), 0);
}

TEST_F(Procedures, WithoutTheBackgroundOneSecondOfGameTimeSwitches) {
  Start();
  Tick(120, 0.0f);  // paused: real time passes, game time does not
  EXPECT_TRUE(In<ProcedurePreLoad>());
  // 55 frames are about 0.92 s, just short of the second; the 10 below bring it to about 1.08 s.
  // The 120 paused frames before must not count.
  Tick(55, 1.0f / 60.0f);
  EXPECT_TRUE(In<ProcedurePreLoad>());
  Tick(10, 1.0f / 60.0f);
  EXPECT_TRUE(In<ProcedureStarGame>());
  ASSERT_TRUE(j_.background);
  j_.background(nullptr);  // the picture after the timer: nothing more
  EXPECT_EQ(Count("Enter 'Tolvane.ProcedureStarGame' procedure."), 1);
}

// The reward column picks the wheel for 2, the card for 1 and neither for 0. The level is entered
// directly only when its switch is on and this is the first entry; otherwise a home screen opens,
// HomeMenuUI with the old home removed and HomeUI without.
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
    j_.lines.clear();
    GameFramework::GlobalData::SetDay(-1);  // each case is a new day
    row_.evdayRewardModel = c.evday;
    auto& d = ProcessControl::I()->curProcessData;
    d.isRemoveHome = c.removeHome;
    d.isOpenNewUserFirstEnter = c.newPlayerEntersLevel;
    j_.firstEnter = c.firstEnter;
    // Entered directly with no state machine behind it, so each case sees one entry alone; OnLeave
    // closes it before the next case.
    ProcedureStarGame p;
    p.OnEnter(nullptr);
    EXPECT_EQ(j_.lines, c.want) << c.evday;
    p.OnLeave(nullptr, false);
  }
}

TEST_F(Procedures, FirstInstallSetsAudioDefaultsUnlessUpdatedFromAnOlderVersion) {
  for (bool installVersion : {true, false}) {
    using GameFramework::GlobalData;
    // Set again on each pass, because the first pass overwrites the volumes, the vibration and the
    // first-entry mark.
    j_.firstEnter = true;
    j_.installVersion = installVersion;
    GlobalData::SetSoundGameVolume(0.3f);
    GlobalData::SetMusicGameVolume(0.4f);
    GlobalData::SetVibration(1);
    ProcessControl::I()->curProcessData.isAddMusicCtrl = true;
    ProcedureStarGame p;
    p.OnEnter(nullptr);
    p.OnLeave(nullptr, false);
    if (installVersion) {
      EXPECT_FALSE(j_.firstEnter);
      EXPECT_EQ(GlobalData::Vibration(), 0);
      EXPECT_FLOAT_EQ(GlobalData::SoundGameVolume(), 1.0f);
      EXPECT_FLOAT_EQ(GlobalData::MusicGameVolume(), 1.0f);
    } else {
      // An updated player keeps the stored choices, and the first-entry mark stays set.
      EXPECT_TRUE(j_.firstEnter);
      EXPECT_EQ(GlobalData::Vibration(), 1);
      EXPECT_FLOAT_EQ(GlobalData::SoundGameVolume(), 0.3f);
      EXPECT_FLOAT_EQ(GlobalData::MusicGameVolume(), 0.4f);
    }
  }
  // Without its own music control the music follows the sound volume.
  j_.firstEnter = false;
  // The last pass left sound at 0.3 and music at 0.4. Entering without a music control must pull
  // the music down to 0.3.
  ProcessControl::I()->curProcessData.isAddMusicCtrl = false;
  ProcedureStarGame p;
  p.OnEnter(nullptr);
  p.OnLeave(nullptr, false);
  EXPECT_FLOAT_EQ(GameFramework::GlobalData::MusicGameVolume(), 0.3f);
}

TEST_F(Procedures, ReadyExitGameLeadsToExitGame) {
  std::vector<std::string> events;
  for (const char* e : {"MineGameExitLogic", "ExitGame"})
    GameFramework::MsgDispatcher::AddEventListener(e, [&events, e](const GameFramework::ArgList&) { events.push_back(e); });
  Start();
  j_.background(nullptr);
  auto* time = GameFrameEntry::GetModule<GameFramework::TimeModule>();
  Tick(1, 1.0f / 60.0f);
  // One loop timer runs while the game procedure is current; leaving it must remove that timer,
  // which shows after the next tick.
  EXPECT_EQ(time->LoopTimerCount(), 1);
  GameFramework::MsgDispatcher::SendMessage("ReadyExitGame");
  EXPECT_TRUE(In<ProcedureExitGame>());
  EXPECT_EQ(events, (std::vector<std::string>{"MineGameExitLogic", "ExitGame"}));
  // The settings are on disk by the time ExitGame is heard, and nothing is journalled after it.
  EXPECT_EQ(j_.lines.back(), "save");
  Tick(1, 1.0f / 60.0f);
  EXPECT_EQ(time->LoopTimerCount(), 0);
  // The list stays at two entries, so leaving the game procedure also took its listener away.
  GameFramework::MsgDispatcher::SendMessage("ReadyExitGame");  // no longer heard
  EXPECT_EQ(events.size(), 2u);
}

}  // namespace

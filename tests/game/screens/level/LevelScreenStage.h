/*
 * Runs the play screen, its controller and its pop-ups over a loaded board, with the services
 * around them answered by recording fakes. SetUp starts the board stage first, then the UI and
 * language modules, and hands the fakes to their service seams while keeping raw pointers to
 * several of them. A test sets fields on the fakes, calls StartLevel, makes moves with Pour and
 * presses outlets with Click or TapOn. What the screens ask for lands in the fakes' counters and
 * lists, which the test reads back. Pausing goes through the engine's global time scale, so
 * TearDown restores it.
 */
#pragma once
// A real board under the real play screen: the board stage's tables and
// tubes, the UI module with the shipped layouts and language table, the play
// screen's controller answering the board, and a level hub and ad layer that
// record what the screens ask of them.

#include <fstream>
#include <iterator>
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "game/board/control/AdjustToolMono.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "framework/MsgDispatcher.h"
#include "framework/TimeModule.h"
#include "framework/UpdateManager.h"
#include "framework/settings/AppSetting.h"
#include "game/board/core/SortArithmetic.h"
#include "game/foundation/services/AdServices.h"
#include "game/level/LevelModelType.h"
#include "game/level/services/LevelHomeServices.h"
#include "game/foundation/services/ActivityServices.h"
#include "game/foundation/services/PuzzleServices.h"
#include "tests/support/FakeSdkSettings.h"
#include "tests/support/FakeThreeRatio.h"
#include "game/level/services/LevelProcessSwitches.h"
#include "game/level/services/LevelScreenServices.h"
#include "game/level/services/LevelUiServices.h"
#include "game/foundation/util/LangSource.h"
#include "game/foundation/util/SingleClass.h"
#include "game/screens/level/DeadEndScreens.h"
#include "game/screens/level/GameReliveUI.h"
#include "game/screens/level/LevelPlayServices.h"
#include "game/screens/level/LevelPopServices.h"
#include "game/board/control/CupCtrl.h"
#include "game/level/boosters/MainFunProps.h"
#include "game/screens/level/LevelPopIn.h"
#include "game/foundation/services/AdServices.h"
#include "game/foundation/services/RewardServices.h"
#include "game/screens/level/LevelScreens.h"
#include "game/screens/level/MainFunUI.h"
#include "game/screens/level/MainFunUICtrl.h"
#include "game/screens/level/PlayScreenBoardServices.h"
#include "game/screens/level/PlayScreenGuide.h"
#include "game/screens/level/RestartScreens.h"
#include "game/screens/level/TipUI.h"
#include "tests/game/board/BoardStage.h"
#include "tests/support/ScreenCompare.h"
#include "tests/support/QuietCoreServices.h"
#include "tests/support/SaveNeighbours.h"
#include "ui/core/UIAssetLoader.h"
#include "ui/install/UIFrameworkTypes.h"
#include "ui/core/UIModule.h"
#include "ui/core/UIScreenRegistry.h"
#include "ui/core/UtilityHelper.h"
#include "ui/lang/ELangType.h"
#include "ui/lang/GameFrameWorkLang.h"
#include "ui/lang/LangModule.h"
#include "tests/support/LangFakes.h"

#ifdef TOLVANE_WITH_SDL
#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"
#include "tests/support/UiShot.h"
#endif

namespace screentest {

using namespace Tolvane;
using namespace Tolvane::UI::MainMenu;

// The level hub as a fresh player meets it, counting moves off the board.
struct TestLevelHub final : ILevelPlayServices {
  // Not owned. The stage sets it before the hub is installed, because curStep and levelLoadCom
  // dereference it without a check.
  boardtest::FakeLevel* board = nullptr;
  // An offset, not the count itself: the count shown is this plus the board's own step counter.
  int base = 20;
  int coins = 0;
  int failCalls = 0;
  int timeStarts = 0;
  int exits = 0;
  int curStep() override { return base + board->steps; }
  // Moves the offset and leaves the board's counter alone. With board->steps at -3, asking for 1
  // sets base to 4, and curStep then reads 4 - 3 = 1.
  void SetCurStep(int steps) override { base = steps - board->steps; }
  bool levelLoadCom() override { return board->loadCom; }
  LevelModelType levelModel() override { return mode; }
  LevelModelType mode = LevelModelType::NormalModel;
  // Out of moves: the level hub opens the revive offer.
  void GameRelive() override {
    // Set before the offer opens, so the count reads -1 while the offer is up and a test can tell
    // an open offer from a plain 0.
    SetCurStep(-1);
    UtilityHelper::UIModule()->Show<GameReliveUI>({false});
  }
  void GameFail() override {
    ++failCalls;
    UtilityHelper::UIModule()->Show<GameFailUI>();
  }
  int CurCoinNum() override { return coins; }
  bool UseCoin(int n) override {
    // A refusal leaves the coins untouched. Holding exactly n is enough and leaves 0.
    if (coins < n) return false;
    coins -= n;
    return true;
  }
  void StartTimeLevelCount(int) override { ++timeStarts; }
  void StopTimeLevelCount() override {}
  int curTimeLevelCount() override { return 0; }
  // The same 20 that base starts with, so a restarted level reads like a freshly opened one
  // whatever the board has counted.
  void InitStepData() override { SetCurStep(20); }
  void ResetTimeLevelCount() override {}
  void ExitModel(bool, bool, bool) override { ++exits; }
  std::string GetStepTexShow() override { return LangFormat("mainFUNUI_Step", std::to_string(curStep())); }
  int CurLevelIndex() override { return level; }
  int level = 12;
  bool isEndlessActive() override { return endless; }
  bool endlessTimeLimit() override { return endlessTimed; }
  void ResetRank() override { ++rankResets; }
  void RestartModel() override { ++runRestarts; }
  int CurRestartTimes() override { return restartsLeft; }
  // A run settles once.
  void StartPopGameSettleCor() override {
    if (endlessSettles == 0) ++endlessSettles;
  }
  int endlessComCupNum() override { return endlessCups; }
  void AddLevelTimeCount() override { ++runClockStarts; }
  void SetNoWayIsShow(bool shown) override { noWayShown = shown; }
  bool noWayShown = false;
  int runClockStarts = 0;
  int endlessCups = 0;
  bool endless = false, endlessTimed = false;
  int rankResets = 0, runRestarts = 0, restartsLeft = 0, endlessSettles = 0;
  bool isReRanking() override { return reRanking; }
  void ClearReRanking() override { reRanking = false; }
  bool reRanking = false;
  // One sum records two kinds of call: a dead-end replay's tube adds 1, another tube adds 100. A
  // total of 1 is therefore one replay tube, and 101 would be one of each.
  void AddOneCup(bool deadReplay) override { addedCups += deadReplay ? 1 : 100; }
  void TapUseDirect() override { ++tapUses; }
  int GetReplayProp() override { return replayProp; }
  int addedCups = 0, tapUses = 0, replayProp = 4;
  int ClickRestartNum() override { return restarts; }
  void SetClickRestartNum(int n) override { restarts = n; }
  void CheckIsUnlockQuickPass() override { ++quickPassChecks; }
  // Counts the question whatever the answer is. The guide is due from the unlock until
  // SetIsComQucikPassGuide(true) marks it done.
  bool CheckQuickPassLvGuide() override {
    ++quickPassGuideChecks;
    return quickPassUnlocked && !quickPassGuideDone;
  }
  bool IsAlreadyUnlockPassLv() override { return quickPassUnlocked; }
  bool IsComQucikPassGuide() override { return quickPassGuideDone; }
  void SetIsComQucikPassGuide(bool done) override { quickPassGuideDone = done; }
  void RecodeCurRestartNum() override { ++restartRecords; }
  void SetIsOncePassLv(bool once) override { oncePass = once; }
  void AddRestartReplay() override { ++restartReplays; }
  bool CheckIsShowSkip() override { return false; }
  void SkipLevel() override { ++skips; }
  int skips = 0;
  int curLevelConfigType() override { return configType; }
  int configType = 0;
  std::vector<int> LostActivityKinds() override { return lostActivities; }
  std::vector<int> lostActivities;
  ModeTitle GetModeTitle() override { return title; }
  ModeTitle title;
  bool IsLevelUpUpLevel() override { return levelUpUp; }
  bool levelUpUp = false;
  int levelUpUpAnimT() override { return 300; }
  bool IsAtMaxLevel() override { return true; }
  // The jump is written down, not carried out, so the board keeps its level.
  void JumpToLevel(int index, bool ball) override { jumps.push_back({index, ball}); }
  std::vector<std::pair<int, bool>> jumps;
  int restartRecords = 0, restartReplays = 0;
  // Starts true so that a call clearing it, as a restart makes, can be seen.
  bool oncePass = true;
  bool quickPassUnlocked = false, quickPassGuideDone = false;
  int quickPassGuideChecks = 0;
  int quickPassChecks = 0;
  int restarts = 0;
};

// The in-level tutorial's questions, answered "due" when the count is reached.
struct RecordingGuide final : IPlayScreenGuide {
  // One question with its four arguments. The defaulted comparison lets a test compare the whole
  // list at once, order and repeats included.
  struct Ask {
    int startType, step, param, itemType;
    bool operator==(const Ask&) const = default;
  };
  std::vector<Ask> asks;
  // The lowest count at which a ConfigArgs question is answered with yes.
  int dueAfterRestarts = 3;
  bool forced = false;
  std::vector<int> restarts;
  bool CheckGuide(int startType, int step, int param, int itemType) override {
    asks.push_back({startType, step, param, itemType});
    // With the default of 3, a ConfigArgs question with param 1 or 2 gets false and one with 3
    // gets true. Questions with another start type are recorded and get false.
    return startType == PlayGuideStart::ConfigArgs && param >= dueAfterRestarts;
  }
  bool IsForceGuide() override { return forced; }
  void RestartGuide(int startType) override { restarts.push_back(startType); }
};

// Builds on NoAds, whose event list the tests read as well. Pause and continue change the real
// time scale besides counting, so a test sees the game stop as it would in play.
struct RecordingAds final : NoAds {
  int pauses = 0, continues = 0, inserts = 0, relives = 0;
  bool videoResult = true;
  void ReportLevelPause() override {
    ++pauses;
    // From here scaled time stands still. What must go on under a pause, such as a pop-up's
    // entrance, has to run on unscaled time.
    engine::Time::SetTimeScale(0);
  }
  void ReportLevelContinue(bool) override {
    ++continues;
    engine::Time::SetTimeScale(1);
  }
  // Leaving the level also ends a pause, but without adding to the continues counter.
  void ReportGameQuit() override { engine::Time::SetTimeScale(1); }
  void ReportStartLeve(bool) override {}
  void ReportLevelRelive() override { ++relives; }
  std::vector<int> activityStarts;  // the kind of each activity start reported
  void ReportActivityStart(int kind, int, int) override { activityStarts.push_back(kind); }
  void ShowInsertAD(bool, bool) override { ++inserts; }
  void ShowQyxTimingInsertControlInsertAD() override {}
  void ShowBanner() override {}
  void HideBanner() override {}
  void PlayVideo(const char*, std::function<void(bool)> onResult) override {
    // By default the answer comes inside this call, so the caller's callback has run before
    // PlayVideo returns. With holdVideo set the callback waits in heldVideo, and a second video
    // asked for meanwhile replaces it.
    if (holdVideo)
      heldVideo = std::move(onResult);  // the test answers later, or never
    else
      onResult(videoResult);
  }
  bool holdVideo = false;
  std::function<void(bool)> heldVideo;
  void ShowTimerInterst(const std::string& key, bool) override { timerInterst.push_back(key); }
  bool IsCanShowTimerInters() override { return intersReady; }
  bool intersReady = false;
  bool IsGooglePlatform() override { return google; }
  std::vector<std::string> timerInterst;
  bool google = false;
};

// The pop-ups' questions to the level hub and the board, answered by a fresh player's board.
struct FakePop final : ILevelPopServices {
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
  // Reads like an action but only reports whether quick pass is running. StopQuickPass clears the
  // flag.
  bool startQuickPass() override { return quickPassRunning; }
  void PutBackLiftedTube() override { ++putBack; }
  void TapUse(int num, bool fromButton) override {
    // The checks sit in the fake, so a test that gets here with another amount, or from the
    // button, fails without asserting it itself.
    EXPECT_EQ(num, 1);
    EXPECT_FALSE(fromButton);
    ++tapUses;
  }
  void TapUseOver() override { ++tapUseOvers; }
  // The tap guide's demo marks the booster in use, as the play screen's booster row would.
  void TapMarkInUse() override {
    ++tapMarks;
    auto& props = MainFunProps::Instance();
    // The booster row may not have been built when the demo runs, so the control is made on
    // demand. An existing one is kept and only its two flags change.
    if (!props.tap) props.tap = std::make_unique<TapItemControl>();
    props.tap->isUsing = true;
    props.tap->haveTapOpera = false;
  }
  int tapMarks = 0;
  void RecordCurLevelData() override { ++records; }
  void EnterLipstickModel() override {
    // Entering without first recording the board fails here, and so does entering after recording
    // it twice.
    EXPECT_EQ(records, 1) << "the normal board is kept before the run starts";
    ++enters;
  }
  int LipstickBtnDelayShowT() override { return btnDelay; }
  bool LipstickStarted() override { return false; }
  int LipstickLevelIndex() override { return 0; }
  int LipstickNeedLevelNum() override { return 0; }
  bool LipstickCheckModelStart() override { return false; }
  // The board's speed follows, as the level hub's board does.
  void AddCupPushSpRatio(int f) override {
    // The factor is recorded and also passed to the real CupCtrl, so a test can check both the
    // request and the board's resulting speed.
    speedFactors.push_back(f);
    CupCtrl::Instance().AddCupPushSpRatio(f);
  }
  void ResetCupPushSpRatio() override {
    ++speedResets;
    CupCtrl::Instance().ResetCupPushSpRatio();
  }
};

// Joins the googletest fixture with the board stage, so a test has the board's helpers, such as
// SetLevel, Tap and Settle, beside the screen helpers below.
class LevelScreenStage : public ::testing::Test, public boardtest::BoardStage {
 protected:
  void SetUp() override {
    // The board stage comes up first: the lines below use its canvas and level.
    Up();
    using namespace GameFramework;
    // The language module keeps the start settings in the game's global data;
    // the stored settings and texts reach the framework core's other seams.
    testsupport::InstallQuietCore();
    testsupport::InstallSaveNeighbours();
    // Must come before the tables are read, since their data/config names are looked up under this
    // root.
    engine::Resources::SetRoot(std::string(TOLVANE_SOURCE_DIR) + "/content/Tolvane");
    RegisterUIFrameworkTypes();
    LevelScreens::Register();
    canvas->SetTag("GFUICanvas");
    engine::GameObject::Create("UICamera", &canvas->transform());
    // The game scene's tuning tool, which the home's level list asks for.
    engine::GameObject::Create("AdjustToolMono")->AddComponent<Tolvane::AdjustToolMono>();
    // The shipped language tables, an English phone without a region.
    auto& tables = testsupport::InstallFake<testsupport::FakeLangTables>(LangTableServices());
    // A missing table gives nullopt and not an empty text, so the language module can tell the two
    // apart.
    tables.read = [](const std::string& name) -> std::optional<std::string> {
      auto* a = engine::Resources::Load<engine::TextAsset>("data/config/" + name);
      if (!a) return std::nullopt;
      return a->text();
    };
    testsupport::InstallFake<testsupport::FakeLangAppInfo>(LangAppInfoServices());
    GameFrameWorkLang::tableSource = []() -> std::optional<std::string> {
      // The framework's texts ship as a built-in resource beside the content.
      std::ifstream in(std::string(TOLVANE_SOURCE_DIR) + "/content/Resources/Config/GFLanguageConfig.json");
      if (!in) return std::nullopt;
      // Reads the file to its end through stream iterators. The default-constructed iterator marks
      // the end.
      return std::string(std::istreambuf_iterator<char>(in), {});
    };
    ui = GameFrameEntry::GetModule<UIModule>();
    bool done = false;
    GameFrameEntry::Initialize(ui, [&done] { done = true; });
    // Initialize reports through its callback, which may come some frames later. The loop gives it
    // at most ten frames, so a root that fails to load ends in the assertion below and not in a
    // hang.
    for (int i = 0; i < 10 && !done; ++i) Frames(1);
    ASSERT_TRUE(done) << "UI root did not load";
    lang = GameFrameEntry::GetModule<LangModule>();
    GameFrameEntry::Initialize(lang, [] {});
    // Chinese is the starting language, which is why the tests expect Chinese texts unless they
    // switch it.
    UseLanguage(ELangType::ZH_CN);
    // The game's texts are the language module's.
    testsupport::InstallFake<testsupport::FakeUiTexts>(UiServices()).text = [this](const std::string& key) {
      // Looked up at the time of the call, so a later UseLanguage also changes the texts the game
      // code gets.
      return lang->Get(key);
    };
    UtilityHelper::SetUIModule(ui);
    // The time module's timers advance with the frames.
    modulesHandle = GameFramework::UpdateManager::AddHandle([] {
      // Without this tick, delays that run on the time module would not elapse in a test. Both
      // deltas are passed on, so unscaled timers keep moving while the game is paused.
      GameFramework::GameFrameEntry::GetModule<GameFramework::TimeModule>()->Update(engine::Time::DeltaTime(),
                                                                                     engine::Time::UnscaledDeltaTime());
    });

    // The board gets the play screen's own answers here, not a fake's, so dead ends and spent
    // moves reach the real controller.
    BoardScreenServices().Install(std::make_unique<PlayScreenBoardServices>());
    auto h = std::make_unique<TestLevelHub>();
    // The raw pointer is taken before the move below hands ownership to the service seam. It stays
    // usable while that hub remains installed. The ads, guide and rewards pointers are taken the
    // same way.
    hub = h.get();
    hub->board = level;
    level->settleScreenOf = LevelModelConst::SettleScreen;
    LevelPlayServices().Install(std::move(h));
    LevelPopServices().Install(std::make_unique<FakePop>());
    auto a = std::make_unique<RecordingAds>();
    ads = a.get();
    AdServices().Install(std::move(a));
    auto g = std::make_unique<RecordingGuide>();
    guide = g.get();
    PlayScreenGuide().Install(std::move(g));
    // The boosters of the screen's row live in level control, which asks these.
    LevelProcessSwitches().Install(std::make_unique<DefaultFlowSwitches>());
    LevelUiServices().Install(std::make_unique<HeadlessLevelUi>());
    LevelScreenServices().Install(std::make_unique<NoLevelScreen>());
    LevelHomeServices().Install(std::make_unique<ClassicHomeQueue>());
    auto rw = std::make_unique<NoRewards>();
    rewards = rw.get();
    RewardServices().Install(std::move(rw));
    ActivityServices().Install(std::make_unique<NoActivities>());
    PuzzleServices().Install(std::make_unique<NoPuzzles>());
    three = testsupport::InstallFakeThreeRatio();
    sdkSettings = testsupport::InstallFakeSdkSettings();
  }
  void TearDown() override {
    // The tick is removed before the stage goes down, so no timer advances against modules that
    // are being taken apart.
    GameFramework::UpdateManager::RemoveHandleById(modulesHandle);
    // The check covers a SetUp that stopped early. Screens close while the services they call are
    // still installed.
    if (ui) ui->CloseAllNow();
    // The scale is global: a test that ends under an open pop-up would otherwise leave the next
    // one paused.
    engine::Time::SetTimeScale(1);
    Down();
  }
  void UseLanguage(GameFramework::ELangType t) {
    using namespace GameFramework;
    // Allows Chinese and English, then selects one. A test in another language must first allow
    // that language itself.
    lang->SetLocalLangLibrary(LangBit(ELangType::ZH_CN) | LangBit(ELangType::EN), t);
    lang->SetLangType(t);
  }

  // A level started as a mode's entry starts it: the play screen opens and
  // loads the level's tubes into its board area.
  std::shared_ptr<MainFunUI> StartLevel(int maxFrames = 400) {
    // The cast gives null if the name opens a screen of another type, and the check below reports
    // it.
    auto screen = std::dynamic_pointer_cast<MainFunUI>(ui->Open("Tolvane.UI.MainMenu", "MainFunUI"));
    EXPECT_NE(screen, nullptr);
    // Waits for three things: the level data, the tubes and the controller's start flag. It leaves
    // as soon as they hold and gives up after maxFrames.
    for (int i = 0; i < maxFrames && !(level->loadCom && AllLoaded() && MainFunUICtrl::Instance().isStartGame); ++i)
      Frames(1);
    // EXPECT and not ASSERT, because googletest's ASSERT returns without a value and this function
    // has to return the screen.
    EXPECT_TRUE(MainFunUICtrl::Instance().isStartGame) << "the level did not start";
    return screen;
  }
  // One pour as the player makes it: tap the source, tap the target, wait
  // until the board and the solver have answered.
  void Pour(int from, int to) {
    Tap(from);
    // Gives the first tap time to act before the second one arrives.
    Frames(12);
    Tap(to);
    Settle();
    Frames(30);
    // The solver can still be working when the tubes have come to rest. The limit of 50 frames
    // keeps a solver that stays paused from hanging the test.
    for (int i = 0; i < 50 && SortArithmetic::Instance().IsPaused(); ++i) Frames(1);
  }
  // Runs a button's click as the event system would.
  static void Click(GameFramework::BaseUI& screen, const std::string& outlet) {
    auto* go = screen.Get(outlet);
    // A failed ASSERT leaves this helper only; the test that called it runs on and is marked as
    // failed.
    ASSERT_NE(go, nullptr) << outlet;
    auto* b = go->GetComponent<engine::Button>();
    ASSERT_NE(b, nullptr) << outlet;
    // Calls the listeners directly, with no raycast. A greyed or covered button therefore still
    // runs its handler, which lets tests check that the handler itself refuses.
    b->onClick.Invoke();
  }
  // A tap on an object without a button, as the event system hands it on.
  static void TapOn(GameFramework::BaseUI& s, const std::string& outlet) {
    auto* go = s.Get(outlet);
    ASSERT_NE(go, nullptr) << outlet;
    engine::PointerEventData e;
    // An object may carry several click handlers, and each of them gets the tap. With none,
    // nothing happens.
    for (auto* h : go->GetComponents<engine::Component>())
      if (auto* c = dynamic_cast<engine::IPointerClickHandler*>(h)) c->OnPointerClick(e);
  }
  static std::string TextOf(GameFramework::BaseUI& screen, const std::string& outlet) {
    auto* t = screen.Get<engine::Text>(outlet);
    // The marker keeps an outlet without a text apart from a text that is empty.
    return t ? t->text() : "<none>";
  }
  // Only looks a screen up, despite its name: it opens nothing and gives null when no such screen
  // is open.
  template <class T>
  std::shared_ptr<T> Open() const {
    return ui->GetUI<T>();
  }

#ifdef TOLVANE_WITH_SDL
  // Draws the screen at 720x1280 and compares it with its reference picture.
  void Shoot(const std::string& name) {
    const std::string shot = testsupport::ShotPath("level-shots", name + ".png");
    // Without a video driver the test counts as skipped. The skip returns from this helper alone,
    // so code after Shoot would still run.
    if (!testsupport::ShootUi(shot)) GTEST_SKIP() << "SDL offscreen video could not start";
    EXPECT_TRUE(testsupport::MatchesPicture(shot, testsupport::ReferencePath(name)));
  }
#endif

  // The id of the per-frame time tick, kept so TearDown can remove it.
  int modulesHandle = 0;
  GameFramework::UIModule* ui = nullptr;
  GameFramework::LangModule* lang = nullptr;
  // This pointer and the ones below watch objects that the service seams hold. Installing another
  // service in a seam leaves the matching pointer stale.
  TestLevelHub* hub = nullptr;
  RecordingAds* ads = nullptr;
  testsupport::FakeThreeRatio* three = nullptr;
  testsupport::FakeSdkSettings* sdkSettings = nullptr;
  RecordingGuide* guide = nullptr;
  NoRewards* rewards = nullptr;
};

}  // namespace screentest

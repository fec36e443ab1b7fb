// The settings pop-up: which rows each placement shows, the quick-pass
// switch, the pause of a level under it, and the way out of the level.

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/MsgDispatcher.h"
#include "game/foundation/config/SwitchTables.h"
#include "game/foundation/data/GlobalData.h"
#include "game/foundation/data/UserDataPrefs.h"
#include "game/foundation/services/DebugServices.h"
#include "game/board/core/LevelDataRecoder.h"
#include "game/level/ILevelBoard.h"
#include "game/foundation/services/ActivityServices.h"
#include "game/foundation/services/PuzzleServices.h"
#include "game/screens/home/HomeLevelServices.h"
#include "game/startup/process/ProcessControl.h"
#include "game/startup/standins/StandInServices.h"
#include "game/screens/home/HomeScreens.h"
#include "tests/game/screens/level/HubStage.h"
#include "ui/lang/LangComponents.h"
#include "ui/widgets/SwfitNodeMono.h"
#include "game/screens/home/SettingUI.h"

namespace screentest {
namespace {

using Tolvane::SettingSdkFunction;

// Opens the settings pop-up in its newer and older layouts and checks its rows, switches and
// effects on the level beneath. A test first sets the process, level and service state, because
// the pop-up is opened against it, then OpenSettings passes the placement and waits until the
// buttons respond. Clicks are fired straight on the buttons, and results are read from
// LevelControl, ProcessControl, the stored volumes and the recording services. Those control
// objects are reached through shared instances, so several tests put changed values back before
// they end.
class SettingsInLevel : public HubStage {
 protected:
  void SetUp() override {
    HubStage::SetUp();
    HomeScreens::RegisterScreens();
    HomeLevelServices().Install(std::make_unique<HubHomeLevelServices>());
    ActivityServices().Install(std::make_unique<NoActivities>());
    PuzzleServices().Install(std::make_unique<NoPuzzles>());
    if (!SkinServices().IsInstalled()) SkinServices().Install(std::make_unique<NoSkins>());
    // Current and highest level are set to the same index, so the level entered is also the
    // furthest one reached.
    LevelControl::I()->SetCurLevelIndex(2);
    LevelControl::I()->SetCurMaxLevelIndex(2);
    if (!Tolvane::DebugServices().IsInstalled()) Tolvane::DebugServices().Install(std::make_unique<Tolvane::NoDebugOverlay>());
  }
  // Steps up to 60 frames until the screen reports it is loaded, stopping early when it does. A
  // null screen uses up the wait and is returned as null, so callers assert on it.
  std::shared_ptr<GameFramework::BaseUI> OpenSettings(int placement, const char* layout = "NewSettingUI") {
    auto s = ui->Open("Tolvane.UI.MainMenu", layout, {placement});
    for (int i = 0; i < 60 && !(s && s->IsLoadOver()); ++i) Frames(1);
    Frames(30);  // the pop-up's scale-in binds the buttons
    return s;
  }
  // Quick pass unlocked for the player and offered by the process.
  void UnlockQuickPass() {
    // The row needs the player's unlock and the process's offer together; the placement table
    // below shows it hidden when either is missing.
    switches->quickPass = true;
    ProcessControl::I()->curProcessData.openQuickPassLv = true;
    LevelControl::I()->SetIsAlreadyUnlockPassLv(true);
  }
  // Reads the object's own active flag, not its parents', and a name missing from the layout
  // counts as not shown.
  static bool Shown(GameFramework::BaseUI& s, const char* name) {
    auto* go = s.Get(name);
    return go && go->activeSelf();
  }
  // The state sits in the sliding node on the "off" image, so true means the switch is drawn as
  // on. A missing node component reads as off.
  static bool QuickPassDrawnOn(GameFramework::BaseUI& s) {
    auto* sw = s.Get("imgQuickPassLvOff")->GetComponent<GameFramework::SwfitNodeMono>();
    return sw && sw->State();
  }
  // The top padding of the column of switches, which the pop-up changes with the number of rows:
  // 110 in a level without the quick-pass row, 38 in the other tested cases.
  static int TopGap(GameFramework::BaseUI& s) {
    return s.Get("objSwiht_Ver")->GetComponent<engine::VerticalLayoutGroup>()->padding().top;
  }
};

TEST_F(SettingsInLevel, TheExitButtonLeavesTheLevelForTheHome) {
  ASSERT_NE(EnterLevel(), nullptr);
  ASSERT_EQ(LevelControl::I()->CurLevelModelType(), LevelModelType::NormalModel);
  auto s = OpenSettings(1);  // placed in the level
  ASSERT_NE(s, nullptr);
  auto* exit = s->Get("btnExitGame");
  ASSERT_NE(exit, nullptr);
  EXPECT_TRUE(exit->activeSelf());
  EXPECT_FALSE(s->Get("btnHome")->activeSelf());
  auto& asked = levelUi->opened;
  // Entering the level may already have asked for screens, so the list is emptied to leave just
  // what the exit asks for.
  asked.clear();
  s->Get<engine::Button>("btnExitGame")->onClick.Invoke();
  Frames(5);
  EXPECT_EQ(LevelControl::I()->CurLevelModelType(), LevelModelType::None);
  EXPECT_NE(std::find(asked.begin(), asked.end(), "HomeMenuUI"), asked.end()) << "the home is asked for";
  EXPECT_EQ(ui->GetUI("NewSettingUI"), nullptr);
}

TEST_F(SettingsInLevel, TheExitButtonReadsAsTheProcessConfigurationNamesIt) {
  Tolvane::ProcessDyConfig row;
  row.exitBtnNameKey = "Exit_Btn";
  // The process keeps a bare pointer to this local row, so it has to be cleared before the test
  // returns.
  ProcessControl::I()->curDyProcessConfig = &row;
  ASSERT_NE(EnterLevel(), nullptr);
  auto s = OpenSettings(1);
  // Both the language key and the resulting text are checked, since a key without a text would
  // leave the button blank.
  EXPECT_EQ(s->Get("texExitGame")->GetComponent<GameFramework::UILangText>()->key, "Exit_Btn");
  const std::string shown = s->Get<engine::Text>("texExitGame")->text();
  EXPECT_EQ(shown, ProcessControl::I()->exitGameBtnNameInSet());
  EXPECT_FALSE(shown.empty());
  // The screens are closed while the row is still set, then the pointer is cleared.
  ui->CloseAllNow();
  ProcessControl::I()->curDyProcessConfig = nullptr;
}

TEST_F(SettingsInLevel, OnTheHomeThereIsNoExit) {
  auto s = OpenSettings(2);  // placed on the hub
  ASSERT_NE(s, nullptr);
  EXPECT_FALSE(s->Get("btnExitGame")->activeSelf());
}

TEST_F(SettingsInLevel, ThePourSpeedSwitchCyclesOneTwoThreeAndShowsTheFactor) {
  auto& d = ProcessControl::I()->curProcessData;
  // The switch depends on two process flags and on the offer being unlocked; a later test shows it
  // hidden while locked.
  d.isOpenThreeRatioCtrl = d.isOpenThreeRatioInSet = true;
  three->unlocked = true;
  ASSERT_NE(EnterLevel(), nullptr);
  auto s = OpenSettings(1);
  ASSERT_NE(s, nullptr);
  ASSERT_TRUE(s->Get("btnThreeRatio")->activeSelf());
  EXPECT_EQ(s->Get<engine::Text>("texRatio")->text(), "X1");
  std::vector<std::string> shown;
  // Four presses from X1 give X2, X3, X1, X2, so the wrap after three and the step following it
  // are both covered.
  for (int i = 0; i < 4; ++i) {
    s->Get<engine::Button>("btnThreeRatio")->onClick.Invoke();
    shown.push_back(s->Get<engine::Text>("texRatio")->text());
    // The slider in this layout follows the button, so it has to match the applied factor after
    // each press.
    EXPECT_EQ(s->Get<engine::Slider>("ThreeRatioSlider")->value(), static_cast<float>(three->ratio));
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"X2", "X3", "X1", "X2"}));
  EXPECT_EQ(three->ratio, 2) << "the factor is applied through the offer";
}

// A colour equal to the last coloured neighbour moves to the next one, with 3 wrapping to 1. The
// comparison uses the already recoloured neighbour, and 0 is left alone and skipped over.
TEST(OlderSettings, NeighbouringColouredButtonsNeverShareAColour) {
  // In {1, 1, 1} the second becomes 2, and the third may then stay 1. In {2, 0, 2} the last still
  // meets the first across the 0 and becomes 3. In {1, 2, 2, 2} the third becomes 3, so the fourth
  // keeps its 2.
  struct Case {
    std::vector<int> in, out;
  } cases[] = {{{1, 1, 1}, {1, 2, 1}}, {{3, 3}, {3, 1}}, {{2, 0, 2}, {2, 0, 3}}, {{1, 2, 2, 2}, {1, 2, 3, 2}},
               {{0, 0}, {0, 0}}, {{}, {}}};
  for (const auto& c : cases) EXPECT_EQ(UI::MainMenu::SettingUI::RecolourButtons(c.in), c.out);
}

// The older layout: the same rules, every switch a sliding one, the pour speed on a slider.
TEST_F(SettingsInLevel, TheOlderLayoutSlidesItsSwitchesUnderTheSameRules) {
  auto s = OpenSettings(2, "SettingUI");
  // The cast proves that the layout name opened the older screen class, not just some screen.
  ASSERT_NE(std::dynamic_pointer_cast<UI::MainMenu::SettingUI>(s), nullptr);
  auto on = [&](const char* off) {
    auto* sw = s->Get(off)->GetComponent<GameFramework::SwfitNodeMono>();
    EXPECT_NE(sw, nullptr) << off;
    return sw && sw->State();
  };
  // Sound counts as on from a volume of 0.01 upwards, so a tiny remainder is drawn as silent.
  EXPECT_EQ(on("imgSoundOff"), GameFramework::GlobalData::SoundGameVolume() >= 0.01f);
  EXPECT_EQ(on("imgVirbaOff"), GameFramework::GlobalData::Vibration() != 0);
  EXPECT_FALSE(on("imgBlindlessModeOff"));
  EXPECT_FALSE(s->Get("btnExitGame")->activeSelf()) << "no exit on the hub";
  s->Get<engine::Button>("btnBlindlessMode")->onClick.Invoke();
  EXPECT_TRUE(LevelControl::I()->CurIsBlindlessModel());
  EXPECT_TRUE(on("imgBlindlessModeOff"));
  // Blind mode lives in the shared level control, so it is switched off again for the tests that
  // follow.
  LevelControl::I()->SetCurIsBlindlessModel(false);
}

// The older layout's debug switch shows and hides the overlay's object and
// names what a press does next; without an overlay it does nothing.
TEST_F(SettingsInLevel, TheOlderLayoutsDebugSwitchShowsAndHidesTheOverlay) {
  struct Overlay : Tolvane::NoDebugOverlay {
    bool exists = true, shown = true;
    bool OverlayExists() override { return exists; }
    bool OverlayShown() override { return shown; }
    void ShowOverlay(bool on) override { shown = on; }
  };
  auto owned = std::make_unique<Overlay>();
  // Ownership moves into the service on the next line, so this plain pointer is the test's way to
  // reach the overlay, valid while that service stays installed.
  Overlay* overlay = owned.get();
  Tolvane::DebugServices().Install(std::move(owned));
  // Set before the pop-up opens, because the debug row is expected to be visible as soon as it has
  // loaded.
  ProcessControl::I()->isVideoStickModel = true;
  auto s = OpenSettings(2, "SettingUI");
  ASSERT_NE(s, nullptr);
  ASSERT_TRUE(Shown(*s, "btnGM_swift"));
  auto label = [&] { return s->Get<engine::Text>("texGM_S")->text(); };
  auto press = [&] { s->Get<engine::Button>("btnGM_swift")->onClick.Invoke(); };
  // The label says "hide" while the overlay is shown, and "show" once it is hidden.
  EXPECT_EQ(label(), "隐藏GM");
  press();
  EXPECT_FALSE(overlay->shown);
  EXPECT_EQ(label(), "显示GM");
  press();
  EXPECT_TRUE(overlay->shown);
  EXPECT_EQ(label(), "隐藏GM");
  overlay->exists = false;
  press();
  EXPECT_TRUE(overlay->shown) << "no overlay: nothing to switch";
  // Replaced after the last read through the overlay pointer, since the service owns that object.
  Tolvane::DebugServices().Install(std::make_unique<Tolvane::NoDebugOverlay>());
  ProcessControl::I()->isVideoStickModel = false;
}

TEST_F(SettingsInLevel, TheOlderLayoutsSliderAppliesTheWholeFactor) {
  auto& d = ProcessControl::I()->curProcessData;
  d.isOpenThreeRatioCtrl = d.isOpenThreeRatioInSet = true;
  three->unlocked = true;
  ASSERT_NE(EnterLevel(), nullptr);
  auto s = OpenSettings(1, "SettingUI");
  ASSERT_NE(s, nullptr);
  ASSERT_TRUE(s->Get("objThreeRatio")->activeSelf());
  // No button is pressed here, so the new value has to reach the offer and the label through the
  // slider's own change event.
  s->Get<engine::Slider>("ThreeRatioSlider")->SetValue(2.0f);
  EXPECT_EQ(three->ratio, 2);
  EXPECT_EQ(s->Get<engine::Text>("texRatio")->text(), "X2");
}

TEST_F(SettingsInLevel, ThePourSpeedSwitchIsHiddenWhileLockedOrOnTheTitleScreen) {
  auto& d = ProcessControl::I()->curProcessData;
  d.isOpenThreeRatioCtrl = d.isOpenThreeRatioInSet = true;
  // Both process flags are on at this point, which leaves the missing unlock as the reason for the
  // hidden row.
  EXPECT_FALSE(OpenSettings(1)->Get("btnThreeRatio")->activeSelf()) << "locked";
  ui->CloseAllNow();
  Frames(2);
  three->unlocked = true;
  // Now the offer is unlocked too, so the title placement alone hides the row.
  EXPECT_FALSE(OpenSettings(0)->Get("btnThreeRatio")->activeSelf()) << "title screen";
}

// Rows by placement: 0 title, 1 in-level, 2 hub.
TEST_F(SettingsInLevel, EachPlacementShowsItsRows) {
  // Two platform functions are open, so the feedback and policy rows may appear while the GDPR row
  // has to stay hidden.
  sdkSettings->open = {SettingSdkFunction::ShowFeedback, SettingSdkFunction::ShowPolicy};
  // The home button belongs to placement 2 and the exit to placement 1. The link rows appear in 0
  // and 2, and the log-off needs channel 4 outside a level: placement 1 with channel 4 still hides
  // it.
  struct Case {
    int placement;
    bool quickPassUnlocked, quickPassOffered;
    int channel;
    bool quickPassRow, homeButton, exitButton, linkRows, logOff;
    int gap;
  } cases[] = {
      {0, true, true, 0, false, false, false, true, false, 38},
      {0, false, false, 4, false, false, false, true, true, 38},
      {1, true, true, 4, true, false, true, false, false, 38},
      {1, true, false, 0, false, false, true, false, false, 110},
      {1, false, true, 0, false, false, true, false, false, 110},
      {2, true, true, 0, true, true, false, true, false, 38},
      {2, false, true, 4, false, true, false, true, true, 38},
  };
  switches->quickPass = true;
  for (const auto& c : cases) {
    SCOPED_TRACE("placement " + std::to_string(c.placement) + " channel " + std::to_string(c.channel));
    // Channel, offer and unlock are set before opening, and the pop-up is closed after each case,
    // so each row of the table is judged on a newly opened screen.
    ProcessControl::I()->channelInfo = {c.channel, 0};
    ProcessControl::I()->curProcessData.openQuickPassLv = c.quickPassOffered;
    LevelControl::I()->SetIsAlreadyUnlockPassLv(c.quickPassUnlocked);
    auto s = OpenSettings(c.placement);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Shown(*s, "objQuickPassLv"), c.quickPassRow);
    EXPECT_EQ(Shown(*s, "btnHome"), c.homeButton);
    EXPECT_EQ(Shown(*s, "btnExitGame"), c.exitButton);
    EXPECT_TRUE(Shown(*s, "objBlindlessMode")) << "the process offers the blind mode";
    EXPECT_EQ(Shown(*s, "objFeedback"), c.linkRows);
    EXPECT_EQ(Shown(*s, "objPricy"), c.linkRows);
    EXPECT_FALSE(Shown(*s, "objGDPR")) << "its function is closed";
    EXPECT_FALSE(Shown(*s, "objPricy_WX"));
    EXPECT_FALSE(Shown(*s, "objRevoPrivacy")) << "only on channel 3 with the application game";
    EXPECT_FALSE(Shown(*s, "objSetPrivacy"));
    EXPECT_EQ(Shown(*s, "objAccountLogout"), c.logOff);
    EXPECT_EQ(TopGap(*s), c.gap);
    ui->CloseAllNow();
    Frames(2);
  }
}

// With every platform page offered: the links stand in two columns, the
// privacy pair side by side in one row, the rest below, all inside the panel.
TEST_F(SettingsInLevel, ThePlatformLinksStandInTwoColumnsAndThePrivacyPairInOneRow) {
  sdkSettings->open = {SettingSdkFunction::GDPRUser,   SettingSdkFunction::ShowShare,
                       SettingSdkFunction::ShowFeedback, SettingSdkFunction::ShowPolicy,
                       SettingSdkFunction::ShowUserProtocol, SettingSdkFunction::PrivacyRecall};
  ProcessControl::I()->channelInfo = {3, 0};
  // The two privacy rows need this flag together with channel 3, set just above.
  ProcessControl::I()->isUseApplicationGame = true;
  auto s = OpenSettings(0);
  ASSERT_NE(s, nullptr);
  // Takes the middle of the rectangle into world space, so rows with different pivots or parents
  // can be compared. A rect at x -50 with width 100 gives the local middle 0.
  auto pos = [&](const char* name) {
    auto* rt = dynamic_cast<engine::RectTransform*>(&s->Get(name)->transform());
    const engine::Rect r = rt->rect();
    const engine::Vector3 w = rt->TransformPoint({r.x + r.width / 2, r.y + r.height / 2, 0});
    return engine::Vector2{w.x, w.y};
  };
  // Visibility is asserted before measuring, because the position of a hidden row says nothing
  // about the arrangement.
  for (const char* row : {"objGDPR", "objShare", "objFeedback", "objPricy", "objUserPro", "objRevoPrivacy", "objSetPrivacy"})
    ASSERT_TRUE(Shown(*s, row)) << row;
  struct Pair {
    const char* left;
    const char* right;
  } pairs[] = {{"objGDPR", "objShare"}, {"objFeedback", "objPricy"}, {"objRevoPrivacy", "objSetPrivacy"}};
  for (const auto& p : pairs) {
    // Half a unit of height difference is tolerated for rounding, while the columns have to lie
    // more than 100 units apart.
    EXPECT_NEAR(pos(p.left).y, pos(p.right).y, 0.5f) << p.left << " and " << p.right << " share a row";
    EXPECT_LT(pos(p.left).x, pos(p.right).x - 100) << p.left;
  }
  // Each group below the one before: switches, link grid, privacy row.
  EXPECT_GT(pos("objBlindlessMode").y, pos("objGDPR").y + 30);
  EXPECT_GT(pos("objFeedback").y, pos("objUserPro").y + 30);
  EXPECT_GT(pos("objUserPro").y, pos("objRevoPrivacy").y + 30);
  EXPECT_GT(pos("objRevoPrivacy").y, pos("btnContinue").y + 30);
  auto* body = dynamic_cast<engine::RectTransform*>(&s->Get("obj")->transform());
  const engine::Rect b = body->rect();
  // The rect's own x and y are its lower corner, which gives the panel's bottom edge in world
  // space.
  const float bottom = body->TransformPoint({b.x, b.y, 0}).y;
  EXPECT_LT(bottom, pos("btnContinue").y - 30) << "the panel holds every row";
  // The flag and the channel are process-wide, so both go back to their plain values for later
  // tests.
  ProcessControl::I()->isUseApplicationGame = false;
  ProcessControl::I()->channelInfo = {0, 0};
}

TEST_F(SettingsInLevel, TheQuickPassSwitchTogglesSavesAndEndsARunningQuickPass) {
  UnlockQuickPass();
  ASSERT_NE(EnterLevel(), nullptr);
  auto s = OpenSettings(1);
  ASSERT_TRUE(Shown(*s, "objQuickPassLv"));
  auto* hub = LevelControl::I();
  ASSERT_FALSE(hub->IsOpenQuickPassLv());
  EXPECT_FALSE(QuickPassDrawnOn(*s));

  s->Get<engine::Button>("btnQuickPassLv")->onClick.Invoke();
  EXPECT_TRUE(hub->IsOpenQuickPassLv());
  EXPECT_TRUE(QuickPassDrawnOn(*s));

  // Set by hand, so the next press meets a quick pass already under way.
  hub->startQuickPass = true;  // the board is pouring itself
  s->Get<engine::Button>("btnQuickPassLv")->onClick.Invoke();
  EXPECT_FALSE(hub->IsOpenQuickPassLv());
  EXPECT_FALSE(hub->startQuickPass) << "switching off ends the running quick pass";
  EXPECT_FALSE(QuickPassDrawnOn(*s));

  // Turned on once more, so the value read after the restart differs from the off state left by
  // the second press.
  s->Get<engine::Button>("btnQuickPassLv")->onClick.Invoke();
  ui->CloseAllNow();
  Frames(2);
  StartProcess();  // the records read back from disk
  EXPECT_TRUE(LevelControl::I()->IsOpenQuickPassLv()) << "the switch is saved";
}

TEST_F(SettingsInLevel, TheQuickPassPopUpsCloseRedrawsTheSwitchWhileTheSettingsListen) {
  UnlockQuickPass();
  auto s = OpenSettings(2);
  ASSERT_FALSE(QuickPassDrawnOn(*s));
  LevelControl::I()->SetIsOpenQuickPassLv(true);  // switched on in the pop-up
  // Sent by hand in place of the pop-up's close; the open settings are expected to answer by
  // reading the flag again.
  GameFramework::MsgDispatcher::SendMessage("RefreshQuickPassSwift");
  EXPECT_TRUE(QuickPassDrawnOn(*s));
  s->Get<engine::Button>("btnContinue")->onClick.Invoke();
  Frames(2);
  EXPECT_EQ(ui->GetUI("NewSettingUI"), nullptr);
  // A listener left behind would be called for a screen that is already closed.
  EXPECT_FALSE(GameFramework::MsgDispatcher::HasEventListener("RefreshQuickPassSwift")) << "stops listening on close";
}

TEST_F(SettingsInLevel, TheIntroOpensTheQuickPassPopUpForTheSettings) {
  UnlockQuickPass();
  auto s = OpenSettings(2);
  levelUi->opened.clear();
  s->Get<engine::Button>("btnQuickPassLvIntro")->onClick.Invoke();
  Frames(5);
  auto pop = ui->GetUI("QuickPassPopUI");
  ASSERT_NE(pop, nullptr);
  // Argument 0 tells the pop-up why it was opened, and false stands for a visit from the settings.
  EXPECT_FALSE(pop->GetArg<bool>(0)) << "not the first-unlock announcement";
}

TEST_F(SettingsInLevel, OverALevelTheGameAndItsCountdownWaitUntilContinue) {
  ASSERT_NE(EnterLevel(), nullptr);
  auto* hub = LevelControl::I();
  hub->curIsTimeLimtLevel = true;
  hub->StartTimeLevelCount(30);
  // Taken after entering the level, so the check below counts the one pause made by opening the
  // settings.
  const int pausesBefore = ads->pauses;
  auto s = OpenSettings(1);
  EXPECT_EQ(ads->pauses, pausesBefore + 1);
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
  // Five seconds would bring the countdown to 25 if it were running.
  hub->Updata(5.0f, 5.0f);
  EXPECT_EQ(hub->curTimeLevelCount, 30) << "the countdown stands still under the pop-up";

  s->Get<engine::Button>("imgMask")->onClick.Invoke();  // the backdrop continues too
  EXPECT_EQ(ads->continues, 1);
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
  // One second after continuing gives 30 - 1 = 29, so the five seconds under the pop-up were not
  // caught up.
  hub->Updata(1.0f, 1.0f);
  EXPECT_EQ(hub->curTimeLevelCount, 29) << "the countdown runs on from where it stood";
  Frames(2);
  EXPECT_EQ(ui->GetUI("NewSettingUI"), nullptr);
}

TEST_F(SettingsInLevel, OnTheHomeNothingPausesAndContinueOnlyCloses) {
  auto s = OpenSettings(2);
  EXPECT_EQ(ads->pauses, 0);
  s->Get<engine::Button>("btnContinue")->onClick.Invoke();
  EXPECT_EQ(ads->continues, 0);
}

// Continue in a level with quick pass on looks whether the board can finish itself.
TEST_F(SettingsInLevel, ContinueRunsTheQuickPassTestOnlyWithQuickPassOn) {
  // Runs with the switch off, then on, over the same board, so the setting is the one intended
  // difference.
  for (bool on : {false, true}) {
    SCOPED_TRACE(on ? "quick pass on" : "quick pass off");
    UnlockQuickPass();
    LevelControl::I()->SetIsOpenQuickPassLv(on);
    ASSERT_NE(EnterLevel(), nullptr);
    auto* hub = LevelControl::I();
    hub->startQuickPass = false;
    auto& rec = hub->board->Recoder();
    Tolvane::CupDatas d = rec.curCupDatas();
    ASSERT_GE(d.size(), 3u);
    // Three tubes of a single colour each are written over the first three, which is why at least
    // three are required above. Other tubes keep their contents.
    d[0] = {1, 1, 1, 1};
    d[1] = {2, 2, 2, 2};
    d[2] = {3, 3, 3, 3};  // no mixed tube left
    // The prepared board is stored before the settings open, so the test run on continue sees it.
    rec.UpdateLevelDatas(d);
    auto s = OpenSettings(1);
    s->Get<engine::Button>("btnContinue")->onClick.Invoke();
    EXPECT_EQ(hub->startQuickPass, on);
    // The quick pass is ended before the level is left and the screens closed, so the second round
    // enters a level with nothing still running.
    hub->startQuickPass = false;
    hub->StopQuickPass();
    hub->ExitModel(true, false, false);
    ui->CloseAllNow();
    Frames(5);
  }
}

TEST_F(SettingsInLevel, TheBlindSwitchTurnsTheBlindModeOnAndOffForTheBoard) {
  ASSERT_NE(EnterLevel(), nullptr);
  auto s = OpenSettings(1);
  auto* hub = LevelControl::I();
  ASSERT_FALSE(hub->CurIsBlindlessModel());
  // In this layout the "off" image itself is shown or hidden, so visible means blind mode is off,
  // whereas the older layout reads a sliding node.
  EXPECT_TRUE(Shown(*s, "imgBlindOff"));
  s->Get<engine::Button>("btnBlindSwift")->onClick.Invoke();
  EXPECT_TRUE(hub->CurIsBlindlessModel());
  EXPECT_FALSE(Shown(*s, "imgBlindOff"));
  s->Get<engine::Button>("btnBlindSwift")->onClick.Invoke();
  EXPECT_FALSE(hub->CurIsBlindlessModel());
  EXPECT_TRUE(Shown(*s, "imgBlindOff"));
}

// Without a music row the sound switch carries the music too; a volume set
// in between elsewhere is left as it is.
TEST_F(SettingsInLevel, TheSoundSwitchFlipsOnlyFullOrSilentVolumes) {
  GameFramework::UserDataPrefs::OnInit();  // the stored settings of the scratch folder
  auto* pc = ProcessControl::I();
  // At 1.0 with a music row just the sound drops to 0; without the row the music drops with it.
  // From 0 the sound returns to 1, and 0.5 stays 0.5 with the music untouched at 1.
  struct Case {
    bool musicRow;
    float before, soundAfter, musicAfter;
  } cases[] = {{true, 1.0f, 0.0f, 1.0f}, {false, 1.0f, 0.0f, 0.0f}, {false, 0.0f, 1.0f, 1.0f}, {false, 0.5f, 0.5f, 1.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.before) + (c.musicRow ? " with music row" : ""));
    pc->curProcessData.isAddMusicCtrl = c.musicRow;
    // Both volumes are set before each opening, so a case does not inherit what the previous click
    // left behind.
    pc->SetSoundGameVolume(c.before);
    pc->SetMusicGameVolume(1.0f);
    auto s = OpenSettings(2);
    EXPECT_EQ(Shown(*s, "objMusic"), c.musicRow);
    s->Get<engine::Button>("btnSoundSwift")->onClick.Invoke();
    EXPECT_FLOAT_EQ(GameFramework::GlobalData::SoundGameVolume(), c.soundAfter);
    EXPECT_FLOAT_EQ(GameFramework::GlobalData::MusicGameVolume(), c.musicAfter);
    // The same 0.01 limit decides when the "off" image shows, so 0.5 is still drawn as on.
    EXPECT_EQ(Shown(*s, "imgSoundOff"), c.soundAfter < 0.01f);
    ui->CloseAllNow();
    Frames(2);
  }
}

TEST_F(SettingsInLevel, TheLogOffReportIsAnsweredOnlyWhileTheScreenIsOpen) {
  // The log-off button appears on channel 4, and placement 0 is one of those that show it.
  ProcessControl::I()->channelInfo = {4, 0};
  auto s = OpenSettings(0);
  ASSERT_TRUE(Shown(*s, "btnAccountLogout"));
  s->Get<engine::Button>("btnAccountLogout")->onClick.Invoke();
  sdkSettings->RaiseLogOff();
  s->Get<engine::Button>("btnContinue")->onClick.Invoke();
  Frames(2);
  // The second report arrives after the close. The count of one answer below proves that the
  // screen no longer reacts, while the report raised before the close was answered.
  sdkSettings->RaiseLogOff();
  const auto& asked = sdkSettings->asked;
  EXPECT_EQ(std::count(asked.begin(), asked.end(), "log-off"), 1);
  EXPECT_EQ(std::count(asked.begin(), asked.end(), "log-off answered"), 1);
}

}  // namespace
}  // namespace screentest

// The cheat window: its hooks act on the running game only in test mode;
// its activity dates, stage texts and race sliders take only what fits.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "debug/gm/GMWindow.h"
#include "framework/LocalClock.h"
#include "game/foundation/services/ActivityServices.h"
#include "game/screens/home/HomeLevelServices.h"
#include "game/foundation/config/ConfigAssetSource.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/data/DataManagerPool.h"
#include "game/foundation/data/GameConsts.h"
#include "framework/settings/AppSetting.h"
#include "game/foundation/services/PictureQueueServices.h"
#include "game/foundation/util/SingleClass.h"
#include "game/meta/activities/race/RaceRecords.h"
#include "game/meta/activities/windows/ActivityLevelFactory.h"
#include "game/meta/activities/windows/WindowRecords.h"
#include "game/meta/puzzles/online/OnlineALevelCtrl.h"
#include "game/meta/rewards/offers/OnlineRewardControl.h"
#include "game/foundation/services/AdServices.h"
#include "game/foundation/services/SkinServices.h"
#include "game/foundation/services/RewardServices.h"
#include "game/level/LevelControl.h"
#include "game/level/boosters/MainFunProps.h"
#include "game/level/services/LevelHomeServices.h"
#include "game/level/services/LevelProcessSwitches.h"
#include "game/level/services/LevelScreenServices.h"
#include "game/level/services/LevelUiServices.h"
#include "game/board/control/CupCtrl.h"
#include "game/board/stick/CupStickControl.h"
#include "game/screens/home/HomeScreenSize.h"
#include "game/startup/process/ProcessControl.h"
#include "platform/JavaBridge.h"
#include "platform/RecordingBridge.h"
#include "sdk/core/tools/SDKToolManager.h"
#include "tests/debug/DebugFixture.h"
#include "tests/support/ConfigNeighbours.h"
#include "tests/support/SaveNeighbours.h"

namespace {

using Tolvane::GMWindow;

// Drives the cheat window through a recording GUI and reads the result back from the game's own
// singletons. A test opens the window in test mode, writes its text fields, names the button to
// press, and runs a pass, in which the window draws its controls and acts on the press. The text
// helpers for dates, periods and stage times are called directly, without a pass. The first
// fixture puts quiet services in place before a window opens; the second adds the shipped config
// tables and the activities' services. Data managers have to be registered before the pool's
// OnInit, and singletons a test changes outlive it unless they are reset.
TEST(GMWindowTimes, OnlySixPartsFormingACalendarDateSetAnActivityDate) {
  using namespace std::chrono;
  // The parts are year, month, day, hour, minute and second, without leading zeros, so this text
  // reads as 23:00:00 on 1 January 2023.
  EXPECT_EQ(GMWindow::ParseActivityTime("2023-1-1-23-0-0"), sys_days{2023y / 1 / 1} + 23h);
  // 29 February passes because 2024 is a leap year, and 59 is the last second a minute holds.
  EXPECT_EQ(GMWindow::ParseActivityTime("2024-2-29-0-0-59"), sys_days{2024y / 2 / 29} + 59s);
  // Each text breaks one rule: five parts, seven parts, 30 February, month 13, month 0, hour 24,
  // minute 60, a letter for the day, and no text at all. The result is then empty, not a date
  // rolled over to the next valid one.
  for (const char* ignored : {"2023-1-1-23-0", "2023-1-1-23-0-0-0", "2023-2-30-0-0-0", "2023-13-1-0-0-0",
                              "2023-0-1-0-0-0", "2023-1-1-24-0-0", "2023-1-1-0-60-0", "2023-1-a-0-0-0", ""})
    EXPECT_FALSE(GMWindow::ParseActivityTime(ignored)) << ignored;
}

// The dragon-year row shows the period as the parameter writes it, and an
// empty field (not "0/0/0_0/0/0") while the activity has no dates.
TEST(GMWindowTimes, TheDragonPeriodTextIsEmptyWhileTheActivityHasNoDates) {
  // Month and day carry no leading zeros, and an underscore parts the two dates.
  EXPECT_EQ(GMWindow::DragonPeriodText({2027, 1, 28}, {2027, 2, 20}), "2027/1/28_2027/2/20");
  EXPECT_EQ(GMWindow::DragonPeriodText({}, {}), "");
}

class GMWindowTest : public debugtest::DebugFixture {
 protected:
  // Reports MainFunUI as open and every other name as closed, and swallows requests to open, close
  // or show tips, so a cheat can run without real level screens.
  struct OpenUi final : Tolvane::ILevelUiServices {
    void Open(const std::string&, const std::string&, const std::vector<std::any>&) override {}
    bool IsOpen(const std::string& name) override { return name == "MainFunUI"; }
    void CloseAllNow() override {}
    void Close(const std::string&) override {}
    void ShowTips(const std::string&) override {}
  };
  // The base fixture goes first, then the services are installed, all before a test opens the
  // window or touches the board. Each Install takes ownership of its object, so a test can put its
  // own in place later, as the banner test does.
  void SetUp() override {
    DebugFixture::SetUp();
    Tolvane::SkinServices().Install(std::make_unique<Tolvane::NoSkins>());  // the board asks for its skin
    Tolvane::LevelUiServices().Install(std::make_unique<OpenUi>());
    Tolvane::RewardServices().Install(std::make_unique<Tolvane::NoRewards>());
    Tolvane::AdServices().Install(std::make_unique<Tolvane::NoAds>());
  }
  // An active overlay is what counts as test mode: with it off, Open returns null. The pointer is
  // borrowed from the overlay's object and dies with the component, so callers assert it first and
  // must not use it once the window has closed and the engine has stepped.
  GMWindow* OpenInTestMode() {
    Overlay().SetOverlayActive(true);
    return GMWindow::Open();
  }
};

TEST_F(GMWindowTest, StageTextsKeepAsManyNumbersAsTheRewardHasStages) {
  // Four numbers for three stages: 5, 10 and 20 stay, 30 goes, and the log counts the one dropped.
  EXPECT_EQ(GMWindow::StageTimesFor("5;10;20;30", 3), "5;10;20");
  EXPECT_TRUE(Logged("GMWindow: 1 stage times beyond the reward's stages dropped"));
  // Two numbers for three stages are returned as they are; the text is cut but not padded.
  EXPECT_EQ(GMWindow::StageTimesFor("5;10", 3), "5;10");
}

TEST_F(GMWindowTest, RaceSlidersFollowTheParticipantsBeyondFive) {
  auto* w = OpenInTestMode();
  ASSERT_NE(w, nullptr);
  // The list must be sized before an entry is written: eight participants make index 7 the last
  // valid one.
  w->SizeRaceProgress(8);
  w->raceProgress[7] = 3;
  EXPECT_EQ(w->raceProgress.size(), 8u);
  // Shrinking matters too, or values of participants who are gone would stay in the list.
  w->SizeRaceProgress(2);
  EXPECT_EQ(w->raceProgress.size(), 2u);
}

TEST_F(GMWindowTest, InTestModeCoinsAreAddedAndTheWindowCloses) {
  auto* level = Tolvane::LevelControl::I();
  // The starting balance need not be zero, so the check below compares with it instead of
  // expecting 250 exactly.
  const int before = level->CurCoinNum();
  auto* w = OpenInTestMode();
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(Overlay().ShowFullWindow());
  w->coinText = "250";
  // This pass has no press waiting, so it shows that the window is drawn before the coin button
  // acts in the next one.
  Pass();
  EXPECT_TRUE(gui.Drew("Window", "GMWindow"));
  gui.Press("点击AddCoin(不会即时刷新显示)");
  Pass();
  EXPECT_EQ(level->CurCoinNum(), before + 250);
  // The press clears the flag during the pass, while the component is looked up again only after
  // an engine step. The window is therefore read through w here and through the overlay's object
  // below.
  EXPECT_FALSE(w->ShowGM);
  engine::Engine::Step();
  EXPECT_EQ(Overlay().gameObject().GetComponent<GMWindow>(), nullptr);
}

TEST_F(GMWindowTest, GotoLevelZeroGoesToLevelOne) {
  auto* level = Tolvane::LevelControl::I();
  // Starting from 7 means the 1 read at the end has to come from the button.
  level->SetCurLevelIndex(7);
  auto* w = OpenInTestMode();
  ASSERT_NE(w, nullptr);
  // Level numbers start at 1, so a request for 0 is raised to the first level.
  w->gotoLevel = 0;
  gui.Press("GotoLevel");
  Pass();
  EXPECT_EQ(level->CurLevelIndex(), 1);
}

TEST_F(GMWindowTest, TheBannerMultipleSetsTheHubsBannerHeightFromTheSdksScale) {
  // Gives a scale for position 1 only. A caller asking for another position would get 0, and the
  // height check at the end would fail.
  struct ScaledBanner final : Tolvane::NoAds {
    float GetBannerSizeScale(int position) override { return position == 1 ? 0.125f : 0.0f; }
  };
  Tolvane::AdServices().Install(std::make_unique<ScaledBanner>());
  auto* level = Tolvane::LevelControl::I();
  auto* w = OpenInTestMode();
  ASSERT_NE(w, nullptr);
  w->bannerMultipleText = "2";
  gui.Press("点击设置banner倍数");
  Pass();
  // Twice the scale of 0.125 is a quarter of the screen height, cut to a whole number: a height of
  // 1281 would give 320, not 320.25. Both factors are exact in binary, which is why plain equality
  // holds.
  EXPECT_EQ(level->bannerH, std::trunc(0.25f * Tolvane::HomeScreenSize::UIScreenHeight()));
}

TEST_F(GMWindowTest, TheStickTipSwitchShowsOnlyInTheStickModeAndFlipsBothCopies) {
  auto* w = OpenInTestMode();
  ASSERT_NE(w, nullptr);
  Pass();
  EXPECT_FALSE(gui.Drew("Button", "点击开启烧烤模式游戏中飘字提示"));
  // The row depends on this mode flag, which is read again in each pass, so the window that hid
  // the button above shows it in the next one.
  Tolvane::CupStickControl::Instance().isInModel = true;
  Tolvane::ProcessControl::I()->stickModelOpenTip = false;
  Pass();
  ASSERT_TRUE(gui.Drew("Button", "点击开启烧烤模式游戏中飘字提示"));
  gui.Press("点击开启烧烤模式游戏中飘字提示");
  Pass();
  // The switch is kept in two places, the process control and the board's switches. Changing one
  // alone would leave the two disagreeing.
  EXPECT_TRUE(Tolvane::ProcessControl::I()->stickModelOpenTip);
  EXPECT_TRUE(Tolvane::CupCtrl::Switches().stickModelOpenTip);
  // A further pass draws the row with the switch already on, and its caption is then the other
  // one.
  Pass();
  EXPECT_TRUE(gui.Drew("Button", "点击显示烧烤模式游戏中飘字提示"));
  // The mode and the board's switch are shared by the whole process; left on, they would leak into
  // later tests.
  Tolvane::CupStickControl::ResetInstance();
  Tolvane::CupCtrl::Switches().stickModelOpenTip = false;
}

TEST_F(GMWindowTest, OutOfTestModeNothingOpensOrActs) {
  Overlay().SetOverlayActive(false);
  EXPECT_EQ(GMWindow::Open(), nullptr);
  // A window left from test mode draws and does nothing once it ends.
  auto* w = OpenInTestMode();
  ASSERT_NE(w, nullptr);
  Overlay().SetOverlayActive(false);
  const int before = Tolvane::LevelControl::I()->CurCoinNum();
  gui.Press("点击AddCoin(不会即时刷新显示)");
  Pass();
  // The window's draw is also called directly, so the check holds for the window itself and not
  // only for an overlay that skips its windows.
  w->OnOverlayGUI();
  EXPECT_FALSE(gui.Drew("Window", "GMWindow"));
  EXPECT_EQ(Tolvane::LevelControl::I()->CurCoinNum(), before);
  // The flag still says open, so it is the missing test mode, not a closed window, that stopped
  // the press.
  EXPECT_TRUE(w->ShowGM);
}

// The activity rows over the shipped tables: the online-time reward, the
// limited-time chapter activity and a running race.
class GMActivityRowsTest : public GMWindowTest {
 protected:
  // Keeps the requested addresses and never calls the completion callback, so a test can see that
  // pictures were asked for without loading any.
  struct Pictures final : Tolvane::IPictureQueueServices {
    void EequeueWebRequestData(const std::string& url, Tolvane::PictureDone, std::any) override { urls.push_back(url); }
    std::vector<std::string> urls;
  };
  // The config source has to be set before Initialize, which reads the tables from it. The
  // neighbours and the game name are in place before that as well.
  void SetUp() override {
    GMWindowTest::SetUp();
    testsupport::InstallConfigNeighbours();
    testsupport::InstallSaveNeighbours();
    GameFramework::AppSetting::SetMineGameName(Tolvane::GameIdentity::Name);
    auto& config = Tolvane::ConfigMgr::Instance();
    config.SetConfigABRes(std::make_unique<GameFramework::FolderConfigSource>(std::string(TOLVANE_SOURCE_DIR) +
                                                                              "/content/Tolvane/data/config"));
    config.Initialize();
    auto p = std::make_unique<Pictures>();
    // The plain pointer is taken before the move, since ownership passes to the service; it is
    // good for as long as that service stays installed.
    pictures = p.get();
    Tolvane::PictureQueueServices().Install(std::move(p));
    // A race ranking redraws the homes' race rows; no home is open here.
    Tolvane::HomeLevelServices().Install(std::make_unique<Tolvane::NoHomeLevel>());
    Tolvane::ActivityServices().Install(std::make_unique<Tolvane::NoActivities>());
  }
  // The singletons are dropped first, while what the base fixture set up still stands.
  void TearDown() override {
    Tolvane::SingleClassExit::AllSingleClassToNull();
    GMWindowTest::TearDown();
  }
  Pictures* pictures = nullptr;
};

TEST_F(GMActivityRowsTest, TheOnlineRewardRowsSetTheStagesAndAddTime) {
  auto& process = Tolvane::ProcessControl::I()->curProcessData;
  process.isOpenOnlineReward = true;
  // These are the stage times in minutes, set before the reward's OnInit so that it starts with
  // three stages.
  Tolvane::ConfigMgr::Instance().settingConfig->onlineRewardTL = {5, 10, 20};
  // The order counts: the manager is registered, the pool initialises what is registered, and only
  // then does the reward start on its data.
  Tolvane::RegisterOnlineRewardDataManager();
  GameFramework::DataManagerPool::Instance().OnInit();
  auto* reward = Tolvane::OnlineRewardControl::I();
  reward->OnInit();
  auto* w = OpenInTestMode();
  ASSERT_NE(w, nullptr);
  Pass();
  EXPECT_EQ(w->onlineStageText, "5;10;20") << "the field starts from the reward's stages";
  w->onlineStageText = "1;2;3;4";
  gui.Press("设置在线时长档位（min）");
  Pass();
  // Minutes are typed but seconds are kept: 1, 2 and 3 become 60, 120 and 180. The 4 has no fourth
  // stage to go to.
  EXPECT_EQ(reward->Stages().Times(), (std::vector<int>{60, 120, 180})) << "the extra stage is dropped";
  const int before = reward->Data()->curDayOnlienTime;
  w->onlineSecondsText = "90";
  gui.Press("增加在线时长(s)");
  Pass();
  EXPECT_EQ(reward->Data()->curDayOnlienTime, before + 90);
  // Stages are counted from 0: 90 is past the first limit of 60 and short of the second at 120.
  EXPECT_EQ(reward->GetCurStage(), 0) << "90 s reach the first stage of one minute";

  // process refers to the live data, so the next pass sees the change and leaves the rows out.
  process.isOpenOnlineReward = false;
  Pass();
  EXPECT_FALSE(gui.Drew("Button", "增加在线时长(s)"));
}

TEST_F(GMActivityRowsTest, TheChapterActivityRowsSetSixPartDatesAndKnownChaptersOnly) {
  Tolvane::ProcessControl::I()->curProcessData.isOpenOnTimelevel = true;
  // A picture host answers; without one the activity asks for no picture.
  auto bridge = std::make_unique<platform::RecordingBridge>();
  bridge->SetAnswer("*", "getGameCDNDomainStatic", platform::JavaValue::String("https://pictures.test"));
  platform::JavaBridge::Install(std::move(bridge));
  auto* tool = engine::GameObject::Create("SDKToolManager");
  tool->AddComponent<ZanthSDK::SDKToolManager>();
  auto* activity = Tolvane::OnlineALevelCtrl::I();
  ASSERT_EQ(activity->curDairlyState(), Tolvane::DairlyState::WaitPre);
  // Kept to prove later that a rejected start text leaves the old date alone.
  const auto startBefore = activity->startDateTime;
  auto* w = OpenInTestMode();
  ASSERT_NE(w, nullptr);
  Pass();
  EXPECT_FALSE(gui.Drew("Button", "点击设置限时活动配置")) << "the button waits for all four fields";
  int known = 0;
  // Takes the first non-zero chapter ID from the shipped table, so the test does not depend on a
  // particular chapter being there.
  Tolvane::ConfigMgr::Instance().dicOnlineLvChapter.ForEach([&](const Tolvane::OnlineLvChapterConfig& row) {
    if (!known) known = row.ID;
  });
  ASSERT_NE(known, 0);
  w->preTimeText = "2027-1-2-3-4-5";
  w->startTimeText = "2027-1-3-0-0";  // five parts: ignored
  w->endTimeText = "2027-2-30-0-0-0";  // no calendar date: ignored
  w->chapterIdsText = std::to_string(known) + "-9999";
  Pass();
  gui.Press("点击设置限时活动配置");
  Pass();
  // Each date field is judged by itself: the valid first one is applied although the two after it
  // are refused.
  EXPECT_EQ(activity->preDateTime, GameFramework::LocalDateTime::FromCivil(2027, 1, 2, 3, 4, 5));
  EXPECT_EQ(activity->startDateTime, startBefore);
  ASSERT_EQ(activity->chapterDatas.size(), 1u) << "9999 is no chapter of the table";
  EXPECT_FALSE(pictures->urls.empty()) << "the pictures are loaded again";
  // The test made this object itself, so it removes it here before the next test runs.
  engine::Object::DestroyImmediate(tool);
}

TEST_F(GMActivityRowsTest, TheRaceSlidersMoveTheOpponentsAndRankThem) {
  Tolvane::ProcessControl::I()->curProcessData.isOpenChampionship = false;
  Tolvane::RegisterWindowDataManagers();
  Tolvane::RegisterRaceDataManagers();
  GameFramework::DataManagerPool::Instance().OnInit();
  testsupport::InstallFake<testsupport::QuietUi>(GameFramework::UiServices());  // the opponents' names
  auto* w = OpenInTestMode();
  ASSERT_NE(w, nullptr);
  auto& race = *Tolvane::ActivityLevelFactory::Instance().raceLevelCtrl;
  Pass();
  EXPECT_FALSE(gui.Drew("Label", "竞赛ai进度：")) << "no race runs";
  // Starting the race is enough for the rows to appear: the same window, which drew none a moment
  // ago, draws them in the next pass.
  race.SetIsInActivity(true);
  // The ranking check needs someone to overtake, so at least two participants must have joined.
  ASSERT_GE(race.raceJointDatas.size(), 2u);
  // With everyone at 0, whoever stands at the end afterwards was put there by the slider.
  for (auto& j : race.raceJointDatas) j->racePro = 0;
  Pass();
  ASSERT_TRUE(gui.Drew("Label", "竞赛ai进度："));
  EXPECT_EQ(w->raceProgress.size(), race.raceJointDatas.size());
  // The first slider drawn is pulled to the end of the race: that opponent leads.
  gui.Slide(static_cast<float>(race.curRaceLen()));
  Pass();
  // Exactly one is expected, which shows that the pull moved a single participant and not the
  // whole field.
  int atEnd = 0;
  for (auto& j : race.raceJointDatas) atEnd += j->racePro == race.curRaceLen() ? 1 : 0;
  EXPECT_EQ(atEnd, 1);
  // The ranking reorders this list in place, so the leader is read from its front.
  EXPECT_EQ(race.raceJointDatas.front()->racePro, race.curRaceLen()) << "the ranking puts it first";
  EXPECT_FALSE(race.raceJointDatas.front()->isPlayer);
}

TEST_F(GMActivityRowsTest, EachBoosterButtonAddsTheTypedAmountToItsOwnBooster) {
  Tolvane::LevelProcessSwitches().Install(std::make_unique<Tolvane::DefaultFlowSwitches>());
  Tolvane::LevelHomeServices().Install(std::make_unique<Tolvane::ClassicHomeQueue>());
  Tolvane::LevelScreenServices().Install(std::make_unique<Tolvane::NoLevelScreen>());
  testsupport::InstallFake<testsupport::QuietUi>(GameFramework::UiServices());
  Tolvane::RegisterLevelDataManagers();
  // The managers must be registered by now, and the boosters are created only once their data is
  // ready.
  GameFramework::DataManagerPool::Instance().OnInit();
  auto& props = Tolvane::MainFunProps::Instance();
  props.CreateAll();
  using Tolvane::ItemType;
  const std::pair<const char*, ItemType> buttons[] = {{"AddTip道具", ItemType::TipItem},
                                                      {"AddTap道具", ItemType::AddTap},
                                                      {"AddUndo道具", ItemType::Revoca},
                                                      {"AddCup道具", ItemType::AddCup},
                                                      {"增加重排", ItemType::RearrItem}};
  auto* w = OpenInTestMode();
  ASSERT_NE(w, nullptr);
  for (const auto& [label, type] : buttons) {
    // Every count goes back to 0 before each press, so a 3 found afterwards comes from this button
    // alone and not from an earlier round.
    for (const auto& [other, kind] : buttons) props.Get(kind)->SetCurHaveNum(0);
    w->propNumText = "3";
    gui.Press(label);
    Pass();
    // All five boosters are read after each press, so a button wired to the wrong booster fails
    // twice: its own stays 0 and another shows 3.
    for (const auto& [other, kind] : buttons)
      EXPECT_EQ(props.Get(kind)->curHaveNum(), kind == type ? 3 : 0) << label << " pressed, " << other << " read";
  }
  Tolvane::MainFunProps::Reset();
}

}  // namespace

// The skin holder: the skin red point, the paid unlock of the page shown,
// the game's skin answers, and the two video-coin cool-downs across pauses
// and restarts.

#include <algorithm>
#include <any>
#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/MsgDispatcher.h"
#include "framework/files/FileManager.h"
#include "game/foundation/services/SkinServices.h"
#include "game/meta/skins/SkinInstall.h"
#include "game/meta/skins/SkinTime.h"
#include "engine/ui/Image.h"
#include "game/meta/skins/FoodItem.h"
#include "tests/game/board/BoardStage.h"
#include "tests/game/meta/skins/SkinTestSupport.h"
#include "ui/core/UIScreenRegistry.h"
#include "ui/install/UIFrameworkTypes.h"

namespace skins_test {
namespace {

// Drives the skin holder on the SkinTest stage: a test sets a coin balance, a process row, a saved
// record or the clock nowMs, calls the holder, then reads its state back. Tests that ask through
// SkinServices first call SkinInstall::InstallAnswers, which links that face to the holder. The
// cool-down tests write a record before a restart, so the seconds left come from the loaded start
// stamp and the clock. Config rows are shared and edited in place, so the tests that change one
// keep its old value and put it back.
class NewSkinUIControlTest : public SkinTest {};

TEST_F(NewSkinUIControlTest, TheRedPointShowsWhenTheCheapestOfferedSkinIsAffordable) {
  auto& skins = Skins();
  // Starts as true, so the first check also fails if the callback is never run.
  bool shown = true;
  auto read = [&](const GameFramework::ArgList& a) { shown = std::any_cast<bool>(a[0]); };
  hub().SetCurCoinNum(0);
  skins.CheckSkinUnlockRedPoint(read);
  EXPECT_FALSE(shown);
  // The balance equals the lower of the two prices exactly, so the affordability check has to
  // include the price itself.
  hub().SetCurCoinNum(std::min(skins.cupSkinControl->unlockCoinParam, skins.bgSkinControl->unlockCoinParam));
  skins.CheckSkinUnlockRedPoint(read);
  EXPECT_TRUE(shown);
  for (auto* kind : {skins.Kind(SkinType::cupSkin), skins.Kind(SkinType::bgSkin), skins.Kind(SkinType::headSkin),
                     skins.Kind(SkinType::headFramSkin), skins.Kind(SkinType::comEffectSkin)})
    kind->UnlockAllSkin();
  EXPECT_TRUE(skins.isUnlockAllCoinSkin());
  // Coins are plentiful here, so a hidden red point can only come from there being nothing left to
  // sell.
  hub().SetCurCoinNum(1000000);
  skins.CheckSkinUnlockRedPoint(read);
  EXPECT_FALSE(shown);
}

TEST_F(NewSkinUIControlTest, TheHeadPageBuysAFrameWhenNoHeadIsLeft) {
  auto& skins = Skins();
  skins.headSkinControl->UnlockAllSkin();
  skins.curShowPageType = SkinUIPageType::HeadSkinPage;
  hub().SetCurCoinNum(100000);
  // Counted before the purchase, so the check below holds however many frames a new player starts
  // with.
  const int frames = skins.headFrameSkinControl->unlockSkinNums();
  EXPECT_TRUE(skins.RandomUnlockOneCoinSkin());
  // The kind sold is reported apart from the page: the page is still the head page, yet a frame
  // was bought.
  EXPECT_EQ(skins.curUnlockSkinType, SkinType::headFramSkin);
  EXPECT_EQ(skins.headFrameSkinControl->unlockSkinNums(), frames + 1);
  skins.curShowPageType = SkinUIPageType::FoodPage;
  EXPECT_FALSE(skins.RandomUnlockOneCoinSkin());
}

// The home's add-coin shortcut lands on the first page that still sells a coin
// skin: tubes, backgrounds, then avatars (heads or frames) or effects, each
// only where the skin screen shows that page.
TEST_F(NewSkinUIControlTest, TheAddCoinShortcutOpensTheFirstPageWithACoinSkinLeft) {
  using Page = SkinUIPageType;
  struct Case {
    int flow;  // 1001 shows the avatar page, 1002 (player info) does not
    bool effectPage;
    std::vector<SkinType> soldOut;
    Page want;
  };
  // The tube page is both the first choice and the fallback. On flow 1001 with tubes, backgrounds
  // and heads sold out, frames keep the avatar page as the answer; once frames are gone too,
  // nothing is left and the answer is the tube page again. Flow 1002 skips the avatar page
  // although heads and frames are still unsold.
  const std::vector<Case> cases = {
      {1001, false, {}, Page::CupSkinPage},
      {1001, false, {SkinType::cupSkin}, Page::BgSkinPage},
      {1001, false, {SkinType::cupSkin, SkinType::bgSkin}, Page::HeadSkinPage},
      {1001, false, {SkinType::cupSkin, SkinType::bgSkin, SkinType::headSkin}, Page::HeadSkinPage},
      {1001, false, {SkinType::cupSkin, SkinType::bgSkin, SkinType::headFramSkin}, Page::HeadSkinPage},
      {1001, false, {SkinType::cupSkin, SkinType::bgSkin, SkinType::headSkin, SkinType::headFramSkin}, Page::CupSkinPage},
      {1002, false, {SkinType::cupSkin, SkinType::bgSkin}, Page::CupSkinPage},
      {1002, true, {SkinType::cupSkin, SkinType::bgSkin}, Page::ComEffSkinPage},
      {1002, true, {SkinType::cupSkin, SkinType::bgSkin, SkinType::comEffectSkin}, Page::CupSkinPage},
  };
  for (const auto& c : cases) {
    // This is the shared table row, not a copy. The rule changed below would reach later cases and
    // tests unless it is restored at the end of the loop.
    auto* row = ConfigMgr::Instance().dicProcessDy.FindMutable(c.flow);
    ASSERT_NE(row, nullptr);
    const int rule = row->comEffSetRule;
    row->comEffSetRule = c.effectPage ? 3 : 1;
    // The rule is changed before this point, so the current row and the process data built from it
    // agree for the case.
    ProcessControl::I()->curDyProcessConfig = row;
    ProcessControl::I()->curProcessData = CurProcessData::From(*row, false);
    // A new player each time.
    if (NewSkinUIControl::HasInstance()) NewSkinUIControl::I()->OnDispose();
    // The five saves go after the old holder is disposed and before the restart, so the kinds sold
    // out in one case are not loaded by the next.
    for (const char* k : {"CupSkinManager", "BgSkinManager", "HeadSkinManager", "HeadFrameSkinManager", "ComEffectSkinManager"})
      GameFramework::Tools::FileManager::Instance().DelFile(SaveFile(k));
    Restart();
    for (SkinType kind : c.soldOut) Skins().Kind(kind)->UnlockAllSkin();
    EXPECT_EQ(Skins().AddCoinSkinPage(), c.want) << "flow " << c.flow << ", " << c.soldOut.size() << " kinds sold out";
    SkinInstall::InstallAnswers();
    // The service face hands the page over as a plain int, so the enum is cast for the comparison.
    EXPECT_EQ(SkinServices()->AddCoinSkinPage(), static_cast<int>(c.want));
    row->comEffSetRule = rule;
  }
}

TEST_F(NewSkinUIControlTest, TheGameAsksTheSkinInUseThroughTheSkinFace) {
  auto& skins = Skins();
  SkinInstall::InstallAnswers();
  // UnlockSkin also puts the skin in use, which is why the current id reads 103 without a separate
  // call. The cap name then follows the tube worn: 103 gives cupCap_03.
  skins.cupSkinControl->UnlockSkin(103, nullptr);
  EXPECT_EQ(SkinServices()->CurUseSkinId(), 103);
  EXPECT_EQ(SkinServices()->GetCurCapName(), "cupCap_03");
  EXPECT_EQ(SkinServices()->GetHeadSkinName(5), "head_05");
  int granted = 0;
  // Packs both callback arguments into one number: kind 1 and picture number 2 give 1 * 100 + 2 =
  // 102. A value still at 0 would mean the callback never ran.
  SkinServices()->UnlockSkinBySkinID(1, 202, [&](int kind, int res) { granted = kind * 100 + res; });
  EXPECT_EQ(granted, 102);
  EXPECT_EQ(skins.bgSkinControl->CurUseSkinId(), 202);
  // Ranks keep their absent answers for now.
  EXPECT_EQ(SkinServices()->CurPlayerRank(), 1000);
}

// The background's picture number, the completion effect (a preview never
// saved) and the skin badge come from the owner, not from a fresh player's answers.
TEST_F(NewSkinUIControlTest, TheSkinFaceAnswersTheBackgroundTheEffectAndTheBadgeFromTheOwner) {
  auto& skins = Skins();
  SkinInstall::InstallAnswers();
  skins.bgSkinControl->UnlockSkin(203, nullptr);
  EXPECT_EQ(SkinServices()->BgSkinResId(), 3);
  skins.comEffectSkinControl->UnlockSkin(502, nullptr);
  EXPECT_EQ(SkinServices()->CurComEffectSkinId(), 502);
  // The preview changes what the service face answers, both the id and the picture number (504
  // gives 4), while the owner's own choice stays 502. Previewing 502 afterwards brings the face
  // back in line with the owner.
  SkinServices()->PreviewComEffectSkin(504);
  EXPECT_EQ(SkinServices()->CurComEffectSkinId(), 504);
  EXPECT_EQ(SkinServices()->ComEffectSkinResId(), 4);
  EXPECT_EQ(skins.comEffectSkinControl->CurUseSkinId(), 502) << "a preview is not the player's choice";
  SkinServices()->PreviewComEffectSkin(502);
  EXPECT_EQ(SkinServices()->ComEffectSkinResId(), 2);

  std::vector<bool> badge;
  // Added before the balance changes, so that both answers are caught. The list checks their
  // number and order as well as their values: no coins gives false, a million gives true.
  GameFramework::MsgDispatcher::AddEventListener("RrfreshSkinRedPointShow", [&](const GameFramework::ArgList& a) {
    badge.push_back(std::any_cast<bool>(a[0]));
  });
  hub().SetCurCoinNum(0);
  hub().SetCurCoinNum(1000000);  // each change of the balance asks again
  EXPECT_EQ(badge, (std::vector<bool>{false, true}));
}

// The avatar page is offered where the rank lists show avatars and the player
// panel is off.
TEST_F(NewSkinUIControlTest, TheAvatarPageFollowsTheCountryFlagModeAndThePlayerPanel) {
  struct Case {
    int rankImgFlag;
    bool playerInfo, page;
  };
  auto* row = ConfigMgr::Instance().dicProcessDy.FindMutable(1001);
  const int flag = row->rankImgFlag;
  // Flags 1 and 2 both offer the page and 0 hides it. The third case shows that an open player
  // panel hides it even when the flag would allow it.
  for (const Case c : {Case{1, false, true}, Case{0, false, false}, Case{1, true, false}, Case{2, false, true}}) {
    row->rankImgFlag = c.rankImgFlag;
    ProcessControl::I()->curProcessData.isOpenPlayerInfo = c.playerInfo;
    EXPECT_EQ(Skins().isNeedShowHeadSkinPage(), c.page) << c.rankImgFlag << " " << c.playerInfo;
  }
  row->rankImgFlag = flag;
}

TEST(SkinTime, ElapsedSecondsStayIn64BitsAndNeverGoNegative) {
  struct Case {
    std::int64_t now, stamp;
    int seconds;
  };
  // Part seconds are dropped (999 ms gives 0, 2,500 ms gives 2), and a stamp ahead of the clock
  // gives 0 instead of -10. Thirty days are 2,592,000,000 ms, more than a 32-bit int holds, so the
  // difference must be taken in 64 bits. The last case has more seconds than an int can carry and
  // stops at INT_MAX.
  for (const Case c : {Case{10'999, 10'000, 0}, Case{10'000, 20'000, 0}, Case{12'500, 10'000, 2},
                       Case{30LL * 86'400'000 + 5, 5, 30 * 86'400}, Case{LLONG_MAX / 2, 0, INT_MAX}}) {
    SCOPED_TRACE(c.now);
    EXPECT_EQ(ElapsedWholeSeconds(c.now, c.stamp), c.seconds);
  }
}

// Puts the skin screen's cool-down into a saved record and lets a restart load it. Expected values
// are worked out from the configured length and nowMs.
class CooldownTest : public SkinTest {
 protected:
  NewSkinUIData& Record() {
    return *GameFramework::DataManagerPool::Instance().GetModel<NewSkinUIManager>()->newSkinUIData;
  }
  // A cool-down started `ago` seconds before the process ended with `left` seconds shown.
  void Saved(std::int64_t startMs, int left) {
    // curTimeCount is in seconds and startTimeSpan in milliseconds. The record must be written
    // before the restart that loads it.
    WriteSaved("NewSkinUIManager", "{\"curTimeCount\":" + std::to_string(left) + ",\"startTimeSpan\":" +
                                       std::to_string(startMs) + "}");
    Restart();
  }
};

TEST_F(CooldownTest, ARestartCountsFromTheStartStampEveryTime) {
  const int cd = ConfigMgr::Instance().settingConfig->skinUIVideoBtnCD;
  // The test takes 120 seconds off and still expects time left, so a shorter configured cool-down
  // would make its numbers meaningless.
  ASSERT_GT(cd, 120);
  // The stamp decides, not the saved 250: with a length of 300, 100 seconds gone leave 200.
  Saved(nowMs - 100'000, 250);
  EXPECT_EQ(Skins().CurTimeCount(), cd - 100);
  EXPECT_EQ(Skins().StartTimeSpan(), nowMs - 100'000);  // kept while it runs
  // Another 20 seconds make 120 since the same stamp. Taking the whole 120 off the already reduced
  // count would charge the first 100 twice.
  RestartGame(20);
  EXPECT_EQ(Skins().CurTimeCount(), cd - 120);
  RestartGame(cd);
  EXPECT_EQ(Skins().CurTimeCount(), 0);
  EXPECT_EQ(Skins().StartTimeSpan(), 0);
}

TEST_F(CooldownTest, AStampThatCannotBeUsedIsReanchoredSoTheRemainingTimeHolds) {
  const int cd = ConfigMgr::Instance().settingConfig->skinUIVideoBtnCD;
  struct Case {
    std::int64_t stampOffsetMs;  // from now
    const char* why;
  };
  // Both stamps give zero elapsed whole seconds: one is half a second old, the other an hour
  // ahead. The saved 50 seconds therefore stand.
  for (const Case c : {Case{-500, "under a second"}, Case{3'600'000, "the clock went back"}}) {
    SCOPED_TRACE(c.why);
    Saved(nowMs + c.stampOffsetMs, 50);
    EXPECT_EQ(Skins().CurTimeCount(), 50);
    // The new stamp is placed where a cool-down with 50 seconds left would have started. With a
    // length of 300 that is 250 seconds ago, so ten seconds later 260 have passed and 40 remain.
    EXPECT_EQ(Skins().StartTimeSpan(), nowMs - (cd - 50) * 1000LL);
    RestartGame(10);
    EXPECT_EQ(Skins().CurTimeCount(), 40);
    NewSkinUIControl::I()->OnDispose();
  }
}

TEST_F(CooldownTest, AMonthAwayEndsTheCooldown) {
  // The LL suffix keeps the product in 64 bits. The elapsed time is far longer than the cool-down,
  // and the count stops at 0 rather than going below it.
  Saved(nowMs - 30LL * 86'400'000, 100);
  EXPECT_EQ(Skins().CurTimeCount(), 0);
  EXPECT_EQ(Skins().StartTimeSpan(), 0);
}

TEST_F(CooldownTest, TicksEndTheCooldownAndAPauseOnTheOpenScreenTakesItsTimeOff) {
  auto& skins = Skins();
  skins.OpenUI_init();
  skins.AddTimeCount(10);
  skins.SetStartTimeSpan(nowMs);
  Seconds(2);
  EXPECT_EQ(skins.CurTimeCount(), 8);
  Pause(true);
  // The pause lasts 3.5 seconds but only whole seconds are taken off: 8 - 3 = 5.
  nowMs += 3'500;
  Pause(false);
  EXPECT_EQ(skins.CurTimeCount(), 5);
  Pause(false);  // a second resume takes nothing off
  EXPECT_EQ(skins.CurTimeCount(), 5);
  Seconds(5);
  // Reaching zero by ticking clears the start stamp too, so a later restart finds no cool-down to
  // resume.
  EXPECT_EQ(skins.CurTimeCount(), 0);
  EXPECT_EQ(skins.StartTimeSpan(), 0);
}

// Runs the head screen's control with the player panel on, the mode in which the skin screen
// offers no avatar page.
class HeadCooldownTest : public SkinTest {
 protected:
  void SetUp() override {
    SkinTest::SetUp();
    ProcessControl::I()->curProcessData.isOpenPlayerInfo = true;
  }
  HeadSkinUIControl& Head() {
    Skins();
    // The skin holder is created first, then the head control is initialised once. The flag lets a
    // test call Head() repeatedly without a second OnInit.
    if (!started_) HeadSkinUIControl::I()->OnInit();
    started_ = true;
    return *HeadSkinUIControl::I();
  }
  bool started_ = false;
};

TEST_F(HeadCooldownTest, AStampOfZeroIsNoTimeAndAPauseIsTakenOffOnce) {
  auto& head = Head();
  head.OpenUI_init();
  head.AddTimeCount(100);
  head.CloseUI();
  head.OpenUI_init();  // no stamp: nothing taken off
  EXPECT_EQ(head.CurTimeCount(), 100);
  Pause(true);
  nowMs += 30'000;
  Pause(false);
  EXPECT_EQ(head.CurTimeCount(), 70);
  // Zero means no pause is pending. Were the stamp left in place, reopening the screen would take
  // the 30 seconds off again.
  EXPECT_EQ(head.LastTimeSpan(), 0);
  head.CloseUI();
  head.OpenUI_init();  // the same pause is not taken off again
  EXPECT_EQ(head.CurTimeCount(), 70);
}

TEST_F(HeadCooldownTest, PagesHoldEightHeadsAndTheSkinInUseShowsItsPage) {
  // The page count rounds up: eight heads fill one page and the ninth starts another. Pages are
  // numbered from 1, so head 309 is found on page 2.
  EXPECT_EQ(HeadSkinUIControl::PagesFor(8), 1);
  EXPECT_EQ(HeadSkinUIControl::PagesFor(9), 2);
  EXPECT_FLOAT_EQ(HeadSkinUIControl::ContentWidth(2), 1524.0f);
  auto& head = Head();
  Skins().headSkinControl->UnlockSkin(309, nullptr);
  head.GotoShowSkinItem(SkinType::headSkin);
  EXPECT_EQ(head.CurrentPage(SkinType::headSkin), 2);
  head.curUnlockSkinType = SkinType::headSkin;
  Skins().headSkinControl->UnlockAllSkin();
  // Enough coins are given so that the refusal below cannot come from the price.
  hub().SetCurCoinNum(100000);
  EXPECT_FALSE(head.RandomUnlockOneSkinInHeadPage());  // frames remain, yet the head page has none to sell
}

}  // namespace
}  // namespace skins_test

namespace skins_test {
namespace {

// A food cell of the shipped layout: locked until collected, new until
// looked at; a tap on a collected food opens its show pop-up, says whether
// it was new and marks the cell selected.
TEST_F(NewSkinUIControlTest, AFoodCellLocksNewMarksAndOpensItsShowPopUpOnlyOnceCollected) {
  GameFramework::RegisterUIFrameworkTypes();
  auto& skins = Skins();
  // A plain BaseUI takes the pop-up's name, which is enough to read the arguments it was opened
  // with.
  GameFramework::UIScreenRegistry::Register("Tolvane.UI.MainMenu.GetFoodShowUI",
                                            [] { return std::make_shared<GameFramework::BaseUI>(); });
  *skins.UnlockFoods() = {3, 5};
  *skins.AlreadyShowFoods() = {3};
  boardtest::LayoutPool pool;
  // The lock and new marks are hidden through their alpha, while the selection mark is switched
  // through its active state, so the checks below differ.
  auto alpha = [](FoodItem& f, const char* part) { return f.Get<engine::Image>(part)->color().a; };
  struct Case {
    int index;
    bool locked, fresh;
  };
  // Food 3 is collected and looked at, 5 is collected but not looked at, and 7 is not collected,
  // so it is locked and carries no new mark.
  for (const Case c : {Case{3, false, false}, Case{5, false, true}, Case{7, true, false}}) {
    SCOPED_TRACE(c.index);
    auto* go = pool.Spawn(FoodItem::kPath);
    ASSERT_NE(go, nullptr);
    FoodItem food(go);
    food.SetData(c.index);
    EXPECT_EQ(food.isLock, c.locked);
    EXPECT_EQ(food.isNew, c.fresh);
    EXPECT_FLOAT_EQ(alpha(food, "imgLock"), c.locked ? 1 : 0);
    EXPECT_FLOAT_EQ(alpha(food, "imgNew"), c.fresh ? 1 : 0);
    EXPECT_FALSE(food.Get("imgSelect")->activeSelf());

    // Reset for each case, so an index left by the cell tapped before cannot pass for this one's.
    skins.curSelectFoodIndex = -1;
    food.OnTap();
    auto popUp = uiModule.GetUI("GetFoodShowUI");
    if (c.locked) {
      EXPECT_EQ(skins.curSelectFoodIndex, -1) << "a locked food ignores taps";
      EXPECT_EQ(popUp, nullptr);
      continue;
    }
    EXPECT_EQ(skins.curSelectFoodIndex, c.index);
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->GetArg<int>(0), c.index);
    // The pop-up gets the new flag as it was before the tap. Food 5 passes true here although its
    // mark is gone afterwards.
    EXPECT_EQ(popUp->GetArg<bool>(1), c.fresh);
    // Closed before the next case, because the locked food expects to find no pop-up at all.
    uiModule.CloseAll();
    EXPECT_FLOAT_EQ(alpha(food, "imgNew"), 0) << "looked at: no longer new";
    // Exactly one entry: food 5 is added by the tap, and food 3, already listed, is not added
    // again.
    EXPECT_EQ(std::count(skins.AlreadyShowFoods()->begin(), skins.AlreadyShowFoods()->end(), c.index), 1);
    food.RefreshSelect(c.index);
    EXPECT_TRUE(food.Get("imgSelect")->activeSelf());
    food.RefreshSelect(c.index + 1);
    EXPECT_FALSE(food.Get("imgSelect")->activeSelf());
  }
}

}  // namespace
}  // namespace skins_test

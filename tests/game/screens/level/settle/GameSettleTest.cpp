// The settle controller and the level settle screens over a real UI module
// and the level hub: what each finished level pays, the multiplier under the
// pointer, the rank climb, and where leaving leads.

#include "engine/core/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/random/RandomHelper.h"
#include "game/foundation/config/ConfigHelper.h"
#include "game/foundation/effects/EffectPlayer.h"
#include "game/screens/level/settle/DailyUnlockRecord.h"
#include "tests/game/screens/level/settle/SettleStage.h"

namespace settletest {
namespace {

// Three cells of 150 at x = -160, 0, 160 under a root, and a pointer beside them.
struct Cells {
  engine::RectTransform* root = nullptr;
  engine::RectTransform* pointer = nullptr;
  explicit Cells(engine::Transform* parent) {
    auto* r = engine::GameObject::CreateWith<engine::RectTransform>("cells", parent);
    root = static_cast<engine::RectTransform*>(&r->transform());
    // The cells span -235 to -85, -75 to 75 and 85 to 235, which leaves a 10-wide gap between
    // neighbours.
    for (int i = 0; i < 3; ++i) {
      auto* c = engine::GameObject::CreateWith<engine::RectTransform>("c", &r->transform());
      auto* rt = static_cast<engine::RectTransform*>(&c->transform());
      rt->SetSizeDelta({150, 60});
      rt->SetAnchoredPosition({(i - 1) * 160.0f, 0});
      engine::GameObject::CreateWith<engine::RectTransform>("t", &c->transform())->AddComponent<engine::Text>();
    }
    // The pointer is a sibling of the root, not its child, because the cells are addressed by
    // child index and a fourth child would count as one.
    auto* p = engine::GameObject::CreateWith<engine::RectTransform>("p", parent);
    pointer = static_cast<engine::RectTransform*>(&p->transform());
  }
};

// A cell without a label yields a readable marker instead of a null dereference, so a failed
// comparison prints what is missing.
std::string Text(engine::RectTransform* root, int cell) {
  auto* t = root->GetChild(cell)->gameObject().GetComponentInChildren<engine::Text>(true);
  return t ? t->text() : "<none>";
}

class SettleControllerTest : public SettleStage {
 protected:
  GameSettleUICtrl& Ctrl() { return GameSettleUICtrl::Instance(); }
};

TEST_F(SettleControllerTest, PointerTakesTheFirstCellItLiesOverAndKeepsItOverAGap) {
  Cells cells(&canvas->transform());
  std::vector<int> told;
  Ctrl().ratioV = {2, 3, 5};
  // The callback holds `told` by reference, so the sweep has to be stopped before the test body
  // ends; CloseUIBefore at the bottom does that.
  Ctrl().RatioAnimVInit(cells.root, cells.pointer, [&](int r) { told.push_back(r); });
  // The sweep starts exactly on the first cell's left edge, which counts as inside.
  EXPECT_FLOAT_EQ(Ctrl().GetPointerX(), -235);
  // No frame has run yet, so the ratio and the cell labels must already be set by the init call
  // itself.
  EXPECT_EQ(Ctrl().curRatio, 2);
  EXPECT_EQ(Text(cells.root, 1), "×3");
  struct Case { float x; int ratio; };
  // The order of the rows matters, because a gap keeps the previous ratio. -80 lies between cells
  // 0 and 1 and keeps the 2 from -150; 80 lies between cells 1 and 2 and keeps the 3 from 0. 235
  // and -85 are right edges and count as inside.
  for (Case c : {Case{-150, 2}, Case{-80, 2}, Case{0, 3}, Case{80, 3}, Case{235, 5}, Case{-85, 2}}) {
    Ctrl().SetPointerX(c.x);
    EXPECT_EQ(Ctrl().curRatio, c.ratio) << c.x;
    // Only the last reported value is compared, so the callback may fire on each move or just on a
    // change.
    EXPECT_EQ(told.back(), c.ratio) << c.x;
  }
  // The sweep runs back and forth within the cells.
  Ctrl().SetPointerX(-235);
  // The extremes start out of range, so the first sampled frame replaces both.
  float lo = 1e9f, hi = -1e9f;
  for (int i = 0; i < 90; ++i) {
    Frames(1);
    lo = std::min(lo, Ctrl().GetPointerX());
    hi = std::max(hi, Ctrl().GetPointerX());
  }
  EXPECT_GE(lo, -235.5f);
  EXPECT_LE(hi, 235.5f);
  // Without this lower limit a pointer that never left its start would pass both bounds above;
  // passing 200 shows that it reached the last cell.
  EXPECT_GT(hi, 200);
  Ctrl().CloseUIBefore();
  EXPECT_FALSE(Ctrl().ratioAnimTw.IsActive());
}

TEST_F(SettleControllerTest, ExtraCoinsNeverTakeAwayAndAStaleRatioIsForgotten) {
  struct Case { int ratio; int extra; };
  // The level's own coins are 50 here, and the extra is what the multiplier adds on top: ratio 2
  // gives 50 * (2 - 1) = 50 and ratio 5 gives 200. Ratio 0 must give 0, not -50.
  for (Case c : {Case{0, 0}, Case{1, 0}, Case{2, 50}, Case{5, 200}}) {
    // GetRatioAdd changes the hub's balance, so each row starts again from 100.
    Hub().SetCurCoinNum(100);
    Ctrl().curRatio = c.ratio;
    Ctrl().GetRatioAdd();
    EXPECT_EQ(Hub().CurCoinNum(), 100 + c.extra) << c.ratio;
  }
  // A new sweep without cells does not keep the last settle's multiplier.
  Ctrl().curRatio = 5;
  // Null cells, a null pointer and an empty callback are all accepted; the ratio then falls to 0,
  // which adds nothing.
  Ctrl().RatioAnimVInit(nullptr, nullptr, nullptr);
  EXPECT_EQ(Ctrl().curRatio, 0);
  Hub().SetCurCoinNum(100);
  Ctrl().GetRatioAdd();
  EXPECT_EQ(Hub().CurCoinNum(), 100);
}

TEST_F(SettleControllerTest, ClimbPastTheTopEndsAtRankOneAndStillAnimatesTheWholeClimb) {
  GameFramework::RandomHelper::Seed(3);
  const int up = ConfigHelper::GetRandomRankDownNum(3);
  // Seeding again with the same value makes ComputeRankChange draw the step just previewed in
  // `up`. A further random draw placed before it in that method would break the match.
  GameFramework::RandomHelper::Seed(3);
  rank->rank = 3;
  Ctrl().IsLevelUp = true;
  Ctrl().ComputeRankChange();
  EXPECT_EQ(rank->rank, std::max(1, 3 - up));
  // The rank is clamped at 1 but the climb is not: if `up` were 5, rank 3 would become 1 and
  // lastRank would be set to 6, so the animation still covers five places.
  EXPECT_EQ(Ctrl().lastRank - rank->rank, up);
  EXPECT_EQ(rewards->maxTopRank, rank->rank);
  EXPECT_EQ(rank->saves, 1);
  // A replayed level changes nothing.
  Ctrl().IsLevelUp = false;
  rank->rank = 40;
  Ctrl().ComputeRankChange();
  EXPECT_EQ(rank->rank, 40);
  // Equal values of lastRank and rank leave no climb to animate.
  EXPECT_EQ(Ctrl().lastRank, 40);
}

TEST_F(SettleControllerTest, SettleStepScoresNewLevelsOnlyAndCountsSpecialOnes) {
  struct Case { bool up, skip; int difficult; int score, special, timed, onceFlag; };
  Hub().SetCurLevelIndex(13);  // past the daily mode's unlock level
  const int score = Hub().curLvGetScore();
  // A replay earns nothing even at difficulty 8. A new level scores and sets the once flag; a
  // nonzero difficulty also makes it special, and 8 counts as timed too. A skipped level of
  // difficulty 3 still counts as special but neither scores nor sets the flag.
  for (Case c : {Case{false, false, 8, 0, 0, 0, 0}, Case{true, false, 0, score, 0, 0, 1}, Case{true, false, 8, score, 1, 1, 1},
                 Case{false, true, 3, 0, 1, 0, 0}}) {
    rank->score = 0;
    // The counters accumulate across calls, so they are cleared to let each row measure a single
    // GameSettleInit.
    rewards->specialLevels = rewards->timeLimitLevels = 0;
    Hub().SetIsOncePassLv(false);
    row.Difficult = c.difficult;
    Ctrl().IsLevelUp = c.up;
    Ctrl().isSkipLevel = c.skip;
    modes->lipstickGap = 0;
    Ctrl().GameSettleInit();
    EXPECT_EQ(rank->score, c.score) << c.up << c.skip;
    EXPECT_EQ(rewards->specialLevels, c.special) << c.up << c.skip;
    EXPECT_EQ(rewards->timeLimitLevels, c.timed) << c.up << c.skip;
    EXPECT_EQ(Hub().IsOncePassLv() ? 1 : 0, c.onceFlag) << c.up << c.skip;
    EXPECT_EQ(modes->lipstickGap, 1) << "every won normal level counts towards a lipstick run";
  }
  // A new level past the daily unlock level queues the daily unlock pop-up.
  EXPECT_NE(std::find(homeQueue->queue.begin(), homeQueue->queue.end(), SettlePopUI::UnlockDairlyModel), homeQueue->queue.end());
}

TEST_F(SettleControllerTest, TheDailyUnlockIsQueuedUntilItsPopUpHasShownAndNeverAfter) {
  // Counting instead of finding makes a duplicate entry fail the test as well.
  auto queued = [&] {
    return std::count(homeQueue->queue.begin(), homeQueue->queue.end(), SettlePopUI::UnlockDairlyModel);
  };
  Ctrl().IsLevelUp = true;
  Hub().SetCurLevelIndex(12);  // the unlock level itself: not yet
  Ctrl().GameSettleInit();
  EXPECT_EQ(queued(), 0);
  Hub().SetCurLevelIndex(13);
  Ctrl().GameSettleInit();
  EXPECT_EQ(queued(), 1);
  // The pop-up marks the mode announced when it opens.
  DailyUnlockRecord::SetIsAlreadyUnlock(true);
  // The entry queued for level 13 is removed, so whatever is counted next was added after the mark
  // was set.
  homeQueue->queue.clear();
  for (int level : {14, 15, 40}) {
    Hub().SetCurLevelIndex(level);
    Ctrl().GameSettleInit();
  }
  EXPECT_EQ(queued(), 0) << "the daily unlock is announced once";
  // The mark outlives the run: it is read back from disk.
  engine::PlayerPrefs::Reset();
  EXPECT_TRUE(DailyUnlockRecord::IsAlreadyUnlock());
}

// An ad layer whose video never answers by itself.
struct SilentAds final : NoAds {
  // Points at a function owned by the test. A copy of this object shares the same target, which is
  // how the test gets hold of a callback given to the installed copy. It must be set before a
  // video is played, because PlayVideo writes through it.
  std::function<void(bool)>* slot = nullptr;
  void ReportLevelPause() override {}
  void ReportLevelContinue(bool) override {}
  void ReportGameQuit() override {}
  void ReportStartLeve(bool) override {}
  void ReportLevelRelive() override {}
  void ShowInsertAD(bool, bool) override {}
  void ShowQyxTimingInsertControlInsertAD() override {}
  void ShowBanner() override {}
  void HideBanner() override {}
  void PlayVideo(const char*, std::function<void(bool)> cb) override { *slot = std::move(cb); }
  void ShowTimerInterst(const std::string&, bool) override {}
  bool IsCanShowTimerInters() override { return false; }
  bool IsGooglePlatform() override { return false; }
};

class GameSettleUITest : public SettleStage {
 protected:
  SilentAds silentAds;
  static std::string TextOf(GameFramework::BaseUI& s, const std::string& outlet) { return LevelScreenStage::TextOf(s, outlet); }
  // A lipstick run whose box is full, its settle screen taken on to the box panel.
  std::shared_ptr<GameSettle_LipstickUI> OpenAtTheFullBox() {
    Hub().SetCurLevelModelType(LevelModelType::LipstickLevel);
    // An index equal to the number of levels needed makes this the run's last level, which is what
    // completes the box.
    modes->lipstickIndex = modes->LipstickNeedLevelNum();
    Hub().SetCurCoinNum(0);
    auto screen = OpenSettle<GameSettle_LipstickUI>(5);
    // GoogleTest's ASSERT macros need a void function, so a failed opening is passed back as null
    // and the caller asserts on it.
    if (!screen) return nullptr;
    // Both waits are bounded, so a button that never appears ends in a failed check in the caller
    // instead of a hang.
    for (int i = 0; i < 300 && !screen->Get("texNextLevel")->activeSelf(); ++i) Frames(1);
    Click(*screen, "texNextLevel");
    for (int i = 0; i < 400 && !screen->Get("texNextExit")->activeSelf(); ++i) Frames(1);
    return screen;
  }
};

TEST_F(GameSettleUITest, NewLevelPaysItsCoinsAndThePointerMultipleSavedOnce) {
  Hub().SetCurCoinNum(100);
  auto screen = OpenSettle<GameSettleUI>();
  ASSERT_NE(screen, nullptr);
  auto& ctrl = GameSettleUICtrl::Instance();
  EXPECT_TRUE(ctrl.IsLevelUp);
  EXPECT_EQ(Hub().CurLevelIndex(), 13);
  EXPECT_EQ(Hub().CurCoinNum(), 150);
  // initCoinNum keeps the balance from before the payment, while the hub already holds 150.
  EXPECT_EQ(ctrl.initCoinNum, 100);
  EXPECT_EQ(Hub().CurSavePortCoinNum(), 5);
  EXPECT_EQ(TextOf(*screen, "texCoinNum"), "+50");
  EXPECT_TRUE(screen->Get("objRankScroll")->activeSelf());
  EXPECT_EQ(reports->succeeds, 1);
  // The player stops the pointer over the middle cell and watches the video.
  auto* cells = screen->Get<engine::RectTransform>("objRatioV");
  // The position is read from the real layout, so the test does not depend on how the screen
  // spaces its cells.
  const float middle = static_cast<engine::RectTransform*>(cells->GetChild(1))->anchoredPosition().x;
  ctrl.SetPointerX(middle);
  const int ratio = ctrl.ratioV.at(1);
  // The label shows the whole payment, not the extra. With a ratio of 3 it reads "+150"; 50 is
  // already in the balance, so the video adds 100 and the balance ends at 250.
  EXPECT_EQ(TextOf(*screen, "texRatioCoin"), "+" + std::to_string(ratio * 50));
  // Only the difference is checked, which leaves out saves made before the click.
  const int savesBefore = manager->saves;
  Click(*screen, "btnRatioCoinAD");
  EXPECT_EQ(Hub().CurCoinNum(), 100 + ratio * 50);
  EXPECT_EQ(manager->saves - savesBefore, 1) << "the extra coins are added and saved once";
  EXPECT_EQ(rewards->videos, 1);
  EXPECT_EQ(rank->videos, 1);
  EXPECT_EQ(levelUi->HomeLevelUp(), 1);
  Frames(5);
  EXPECT_EQ(ui->GetUI<GameSettleUI>(), nullptr);
}

TEST_F(GameSettleUITest, ReplayingAnOldLevelPaysNothingAndLeadsHomeWithoutLevelUp) {
  // Level 5 is below the highest level reached, so the settle treats it as a replay.
  Hub().SetCurLevelIndex(5);
  Hub().SetCurCoinNum(100);
  auto screen = OpenSettle<GameSettleUI>();
  ASSERT_NE(screen, nullptr);
  EXPECT_FALSE(GameSettleUICtrl::Instance().IsLevelUp);
  EXPECT_EQ(Hub().CurCoinNum(), 100);
  EXPECT_EQ(Hub().CurSavePortCoinNum(), 0);
  EXPECT_FALSE(screen->Get("objCoin")->activeSelf());
  EXPECT_FALSE(screen->Get("objbtnRatioCoinAD")->activeSelf());
  EXPECT_EQ(rank->score, 0);
  Click(*screen, "btnNext");
  Click(*screen, "btnNext");  // a second tap while leaving does nothing more
  EXPECT_EQ(levelUi->HomeLevelUp(), 0);
  EXPECT_EQ(Hub().CurCoinNum(), 100);
}

TEST_F(GameSettleUITest, AFailedOrMissingVideoGivesTheButtonsBackAndPaysNothing) {
  Hub().SetCurCoinNum(0);
  auto screen = OpenSettle<GameSettleUI>();
  ASSERT_NE(screen, nullptr);
  // A balance of 0 before the level leaves -1 here, whereas the 100 in the new-level test was kept
  // as it was.
  EXPECT_EQ(GameSettleUICtrl::Instance().initCoinNum, -1);
  ads->videoResult = false;
  Click(*screen, "btnRatioCoinAD");
  EXPECT_TRUE(screen->Get<engine::Button>("btnNext")->interactable());
  EXPECT_EQ(Hub().CurCoinNum(), 50);
  // A definite failure sets the pointer moving again, unlike the missing answer below, which only
  // gives the buttons back.
  EXPECT_TRUE(GameSettleUICtrl::Instance().ratioAnimTw.IsPlaying());
  // No answer at all: a second later the buttons work again, the pointer stays paused.
  std::function<void(bool)> pending;
  silentAds.slot = &pending;
  // The installed object is a copy, so the slot has to be assigned first; setting it on the
  // fixture's member afterwards would not reach the copy.
  AdServices().Install(std::make_unique<SilentAds>(silentAds));
  Click(*screen, "btnRatioCoinAD");
  EXPECT_FALSE(screen->Get<engine::Button>("btnNext")->interactable());
  // The pointer must hold still during the wait, because a late success pays the multiplier it
  // stopped on.
  const float stopped = GameSettleUICtrl::Instance().GetPointerX();
  Frames(70);
  EXPECT_TRUE(screen->Get<engine::Button>("btnNext")->interactable());
  EXPECT_FLOAT_EQ(GameSettleUICtrl::Instance().GetPointerX(), stopped);
  // The late success pays the multiplier the pointer stopped on, once.
  const int ratio = GameSettleUICtrl::Instance().curRatio;
  // Calling an empty std::function throws, so the test stops here if no video was requested.
  ASSERT_TRUE(pending);
  pending(true);
  // The level's 50 is already paid, so a ratio of 3 brings the total to 150; the max covers ratios
  // of 0 and 1, which add nothing.
  EXPECT_EQ(Hub().CurCoinNum(), 50 * std::max(1, ratio));
  // The same callback run twice must not pay twice.
  pending(true);
  EXPECT_EQ(Hub().CurCoinNum(), 50 * std::max(1, ratio));
}

TEST_F(GameSettleUITest, SkippedLevelIsNeverNewButLeadsHomeWithTheLevelUpFlag) {
  GameSettleUICtrl::Instance().isSkipLevel = true;
  ProcessControl::I()->curProcessData.isShowRank = false;
  auto screen = OpenSettle<GameSettleUI>();
  ASSERT_NE(screen, nullptr);
  EXPECT_FALSE(GameSettleUICtrl::Instance().IsLevelUp);
  EXPECT_FALSE(screen->Get("objCoin")->activeSelf());
  EXPECT_TRUE(screen->Get("objCatEff")->activeSelf());
  EXPECT_TRUE(screen->Get("imgFrameBg")->activeSelf());
  EXPECT_EQ(rank->score, 0);
  Click(*screen, "btnNext");
  EXPECT_EQ(levelUi->HomeLevelUp(), 1);
  // The controller is shared between settles, so leaving has to clear the flag or the next level
  // would also be taken for a skipped one.
  EXPECT_FALSE(GameSettleUICtrl::Instance().isSkipLevel);
}

TEST_F(GameSettleUITest, DailyLevelPaysFillsItsProgressAndQueuesTheChallengeScreen) {
  Hub().SetCurLevelIndex(3);  // not the normal line's highest level: the daily pays all the same
  Hub().SetCurLevelModelType(LevelModelType::DairlyChallLevel);
  Hub().SetCurCoinNum(10);
  auto screen = OpenSettle<GameSettle_DairlyModeUI>();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(Hub().CurCoinNum(), 60);
  EXPECT_EQ(Hub().CurLevelIndex(), 3) << "the daily screen leaves the normal line alone";
  EXPECT_GT(screen->Get<engine::Image>("imgProValue")->fillAmount(), 0.0f);
  EXPECT_NE(std::find(homeQueue->queue.begin(), homeQueue->queue.end(), SettlePopUI::DairlyLevelUI), homeQueue->queue.end());
  EXPECT_TRUE(GameSettleUICtrl::Instance().ratioAnimTw.IsActive());
  Click(*screen, "btnNext");
  Frames(3);
  // The controller outlives the screen, and a sweep left running would go on moving a pointer that
  // belongs to a closed layout.
  EXPECT_FALSE(GameSettleUICtrl::Instance().ratioAnimTw.IsActive()) << "the pointer stops with its screen";
}

TEST_F(GameSettleUITest, DailySettleLaysTheChallengesOwnStageCellsAlongItsBarAndRecyclesThemOnClose) {
  Hub().SetCurLevelModelType(LevelModelType::EveryChallLevel);
  auto screen = OpenSettle<GameSettle_DairlyModeUI>();
  ASSERT_NE(screen, nullptr);
  auto* row = screen->Get<engine::RectTransform>("objItems");
  ASSERT_NE(row, nullptr);
  ASSERT_EQ(cellHome->cells.size(), 3u) << "one cell per reward stage";
  ASSERT_EQ(row->childCount(), 3) << "no fixed markers besides the cells";
  const int m = ActivityServices()->maxShowPro();
  for (std::size_t i = 0; i < cellHome->cells.size(); ++i) {
    auto* cell = dynamic_cast<engine::RectTransform*>(&cellHome->cells[i]->transform());
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->parent(), row);
    // Each cell sits at its stage's share of the row, shifted left by 32: a stage of 5 out of 20
    // on a row 400 wide lands at 5 / 20 * 400 - 32 = 68. The cast to float matters, as integer
    // division would turn 5 / 20 into 0.
    EXPECT_FLOAT_EQ(cell->anchoredPosition().x,
                    static_cast<float>(cellHome->stages[i]) / m * row->rect().width - 32) << cellHome->stages[i];
    EXPECT_FLOAT_EQ(cell->anchoredPosition().y, 0.0f);
    EXPECT_FLOAT_EQ(cell->localScale().x, 1.0f);
  }
  TapOn(*screen, "imgMask");
  EXPECT_EQ(cellHome->previewsKept, std::vector<int>{0}) << "a tap on the mask hides every preview";
  // The mask tap must leave the cells in place; they are returned only when the screen closes.
  EXPECT_EQ(cellHome->recycled, 0);
  Click(*screen, "btnNext");
  Frames(3);
  EXPECT_EQ(cellHome->recycled, 1) << "the cells go back to the pool with the screen";
}

TEST_F(GameSettleUITest, TimedEndlessResultPaysTheRunAndItsFixedRatio) {
  modes->tubeCoins = 30;
  modes->ratio = 3;
  modes->tubes = 6;
  modes->potCoins = 4;
  Hub().SetCurCoinNum(0);
  auto screen = OpenSettle<GameSettle_EndLessUI>();
  ASSERT_NE(screen, nullptr);
  // The run's 30 coins are paid on opening. The fixed ratio of 3 raises the total to 90, so the
  // video adds 60.
  EXPECT_EQ(Hub().CurCoinNum(), 30);
  EXPECT_EQ(Hub().CurSavePortCoinNum(), 4);
  EXPECT_EQ(TextOf(*screen, "texRatioCoin"), "+90");
  // Here the value equals the 30 just paid, not the balance of 0 from before, unlike on the normal
  // settle screen.
  EXPECT_EQ(GameSettleUICtrl::Instance().initCoinNum, 30);
  Click(*screen, "btnRatioCoinAD");
  EXPECT_EQ(Hub().CurCoinNum(), 90);
  Click(*screen, "btnNext");
  // Leaving after the video must not pay the run again.
  EXPECT_EQ(Hub().CurCoinNum(), 90);
}

TEST_F(GameSettleUITest, EndlessRunWithoutTubesOffersNoVideo) {
  modes->potCoins = 2;
  auto screen = OpenSettle<GameSettle_EndLessUI>();
  ASSERT_NE(screen, nullptr);
  EXPECT_FALSE(screen->Get("objbtnRatioCoinAD")->activeSelf());
  EXPECT_EQ(TextOf(*screen, "texTip"), LangSource::Get("EndlessGS_TipZ"));
  // The pot coins are credited even when there are no tubes to pay for.
  EXPECT_EQ(Hub().CurSavePortCoinNum(), 2);
  EXPECT_EQ(GameSettleUICtrl::Instance().initCoinNum, 0);
}

// The daily, endless and lipstick layouts have no task banner: their settle
// screens open without an error for the banner outlets they lack.
TEST_F(GameSettleUITest, ModeSettleScreensWithoutATaskBannerMissNoOutlet) {
  Hub().SetCurLevelModelType(LevelModelType::DairlyChallLevel);
  ASSERT_NE(OpenSettle<GameSettle_DairlyModeUI>(), nullptr);
  modes->tubes = 2;
  ASSERT_NE(OpenSettle<GameSettle_EndLessUI>(), nullptr);
  Hub().SetCurLevelModelType(LevelModelType::LipstickLevel);
  modes->lipstickIndex = 1;
  ASSERT_NE(OpenSettle<GameSettle_LipstickUI>(5), nullptr);
  // The extra frames let delayed steps of the screens run, so outlets looked up after opening are
  // covered too.
  Frames(60);
  for (const auto& l : lines) EXPECT_EQ(l.find("未找到GameObject对象"), std::string::npos) << l;
}

TEST_F(GameSettleUITest, EndgameVideoPaysTheLevelTwiceAndLeavesOnce) {
  Hub().SetCurLevelModelType(LevelModelType::EndgameLevel);
  Hub().SetCurCoinNum(0);
  auto screen = OpenSettle<Endgame_GameSettleUI>();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(modes->endgameDone, 1);
  EXPECT_EQ(Hub().CurCoinNum(), 50);
  Click(*screen, "btnRatioCoinAD");
  EXPECT_EQ(Hub().CurCoinNum(), 100);
  // The video leaves by itself; no click on a next button is needed, and it must not exit twice.
  EXPECT_EQ(modes->endgameExits, 1);
}

TEST_F(GameSettleUITest, RestartPromptWithoutRestartsLeftOnlyGoesBack) {
  modes->restarts = 0;
  auto screen = OpenSettle<EndlessRestartPopUI>();
  ASSERT_NE(screen, nullptr);
  EXPECT_FALSE(screen->Get<engine::Button>("btnRestart")->interactable());
  EXPECT_EQ(ads->pauses, 1);
  Click(*screen, "btnBackGame");
  // Going back has to match the pause reported on opening with one continue.
  EXPECT_EQ(ads->continues, 1);
}

// A lipstick run of five: the third level's lipstick flies into slot 2, the
// plain next button shows after both delays and starts the run's next level.
TEST_F(GameSettleUITest, LipstickLevelFliesItsLipstickAndGoesOnWithTheRun) {
  Hub().SetCurLevelModelType(LevelModelType::LipstickLevel);
  modes->lipstickIndex = 3;
  Hub().SetCurCoinNum(0);
  auto screen = OpenSettle<GameSettle_LipstickUI>(5);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(Hub().CurCoinNum(), 50);
  EXPECT_FALSE(screen->boxComplete);
  EXPECT_EQ(screen->lipsticks.size(), 3u);
  // The button must start hidden, or the wait below would end at once and prove nothing about the
  // delays.
  EXPECT_FALSE(screen->Get("texNextLevel")->activeSelf());
  for (int i = 0; i < 300 && !screen->Get("texNextLevel")->activeSelf(); ++i) Frames(1);
  EXPECT_TRUE(screen->lipstickArrived);
  EXPECT_TRUE(screen->Get("objbtnRatioCoinAD_NoCom")->activeSelf());
  ASSERT_TRUE(screen->Get("texNextLevel")->activeSelf());
  Click(*screen, "texNextLevel");
  // The next level starts some frames after the click, so the test polls for it.
  for (int i = 0; i < 120 && modes->lipstickEnters == 0; ++i) Frames(1);
  EXPECT_EQ(modes->lipstickEnters, 1);
  EXPECT_EQ(Hub().CurCoinNum(), 50);
}

// A long run narrows the slots below the art's width and keeps them in one
// centred row along the box's floor.
TEST_F(GameSettleUITest, ALongLipstickRunNarrowsItsSlotsToFitTheBox) {
  Hub().SetCurLevelModelType(LevelModelType::LipstickLevel);
  modes->lipstickIndex = 1;
  auto screen = OpenSettle<GameSettle_LipstickUI>(5);
  ASSERT_NE(screen, nullptr);
  auto* box = screen->Get<engine::RectTransform>("imgLipStickBox");
  ASSERT_NE(box, nullptr);
  box->SetSizeDelta({1000, 600});
  // A RectTransform's width also depends on its anchors, so this confirms that the size set above
  // is the real width before the numbers below rely on it.
  ASSERT_FLOAT_EQ(box->rect().width, 1000);
  screen->LayoutSlots(20);
  // Twenty slots of 47 take 940 of the 1000, leaving 30 free on each side. The height follows the
  // 128 by 440 art, so it shrinks in proportion to about 161.6.
  EXPECT_FLOAT_EQ(screen->slotWidth, 47);
  EXPECT_FLOAT_EQ(screen->slotSize.y, 47 * 440 / 128.0f);
  ASSERT_EQ(screen->slotPositions.size(), 20u);
  // The box's bottom is at -300 and the slots stand 18 above it; adding half a slot's height gives
  // the centre, about -201.2.
  const float floorY = screen->slotSize.y / 2 - 300 + 18;
  for (size_t i : {size_t{0}, size_t{19}}) {
    // The end centres are 893 apart, which over 19 steps is 47 each, so the slots touch without
    // overlapping.
    EXPECT_NEAR(screen->slotPositions[i].x, i == 0 ? -446.5f : 446.5f, 0.01f) << i;
    EXPECT_NEAR(screen->slotPositions[i].y, floorY, 0.01f) << i;
  }
  // Three slots would have room for more than 300 each, so this checks the upper limit on the
  // width.
  screen->LayoutSlots(3);
  EXPECT_FLOAT_EQ(screen->slotWidth, 128) << "a short run keeps the art's width";
}

TEST_F(GameSettleUITest, CompletedBoxPaysItsBonusFliesAwayAndOffersTheSecondVideo) {
  auto screen = OpenAtTheFullBox();
  ASSERT_NE(screen, nullptr);
  const int bonus = modes->LipstickComCoinNum();
  EXPECT_TRUE(screen->boxComplete);
  EXPECT_EQ(Hub().CurCoinNum(), 50 + bonus);
  EXPECT_FALSE(screen->Get("objDown")->activeSelf());
  ASSERT_TRUE(screen->Get("texNextExit")->activeSelf()) << "the box panel's exit appears after the box flight";
  Click(*screen, "btnRatioCoinAD_Com");
  // The video repeats only the box bonus; the level's own 50 is not doubled.
  EXPECT_EQ(Hub().CurCoinNum(), 50 + 2 * bonus);
  for (int i = 0; i < 120 && modes->lipstickExits == 0; ++i) Frames(1);
  EXPECT_EQ(modes->lipstickExits, 1);
}

// The box panel's video: with no answer its buttons come back after a second;
// an answer that arrives after the player left pays nothing.
TEST_F(GameSettleUITest, BoxVideoWithoutAnAnswerGivesTheButtonsBackAndALateAnswerPaysNothing) {
  auto screen = OpenAtTheFullBox();
  ASSERT_NE(screen, nullptr);
  const int bonus = modes->LipstickComCoinNum();
  ASSERT_TRUE(screen->Get("texNextExit")->activeSelf());
  auto* panel = screen->Get<engine::CanvasGroup>("objNext");
  ASSERT_NE(panel, nullptr);
  // The ad layer now keeps the callback in heldVideo, so the test decides when the answer arrives.
  ads->holdVideo = true;
  Click(*screen, "btnRatioCoinAD_Com");
  ASSERT_TRUE(ads->heldVideo) << "the box video was not asked for";
  EXPECT_FALSE(panel->blocksRaycasts()) << "the panel answers taps while its video plays";
  Frames(75);
  EXPECT_TRUE(panel->blocksRaycasts()) << "no answer keeps the panel's buttons away for ever";
  // The balance is taken after the bonus was paid and before leaving, so any later change can only
  // come from the late answer.
  const int coins = Hub().CurCoinNum();
  // The exit has to come before the answer: this checks a screen the player has already left,
  // while the normal settle test answers with its screen still open.
  Click(*screen, "texNextExit");
  ads->heldVideo(true);
  Frames(3);
  EXPECT_EQ(Hub().CurCoinNum(), coins) << "a video answer after leaving paid the box bonus " << bonus;
  for (int i = 0; i < 120 && modes->lipstickExits == 0; ++i) Frames(1);
  // The late answer must not trigger a second exit either.
  EXPECT_EQ(modes->lipstickExits, 1);
}

// The board's own end of a level, by taps, opens the screen of its mode.
struct ModeCase {
  LevelModelType mode;
  const char* screen;
};

// Completion effects shown on the board, none drawn.
struct NoEffects final : IEffectPlayer {
  // Every effect gets the same id, which is enough because CloseEffect ignores it.
  int ShowEffect(int, const std::any&, engine::GameObject*, int, int) override { return 1; }
  void CloseEffect(int) override {}
};

class FinishedLevelTest : public SettleStage, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(FinishedLevelTest, OpensTheSettleScreenOfItsMode) {
  const ModeCase c = GetParam();
  level->model = c.mode;
  Hub().SetCurLevelModelType(c.mode);
  // Three 1s in the first tube and one in the second make four, the tube's capacity, so a single
  // pour finishes the level.
  SetLevel({3}, 4, {"1/1/1", "1", "#"});
  level->savedBoard = level->row.waters;  // a lipstick run plays its saved tubes
  // An effect player that is already installed is kept; the silent one only fills an empty slot.
  if (!EffectPlayer().IsInstalled()) EffectPlayer().Install(std::make_unique<NoEffects>());
  StartLevel();
  Pour(1, 0);
  for (int i = 0; i < 300 && boardUi->opened.empty(); ++i) Frames(1);
  // Comparing the whole list also fails if a second screen is opened besides the expected one.
  ASSERT_EQ(boardUi->opened, std::vector<std::string>{c.screen});
  Frames(10);
  bool open = false;
  // The board's record only shows that a screen was asked for; this checks that the UI module
  // really has it. A mode case with a new screen name must be added to this list, or `open` stays
  // false.
  for (auto* name : {"GameSettleUI", "GameSettle_DairlyModeUI", "Endgame_GameSettleUI", "GameSettle_LipstickUI"})
    if (std::string(name) == c.screen) open = ui->GetUI(std::string(name)) != nullptr;
  EXPECT_TRUE(open) << c.screen;
}

// Test names must be unique within a suite and several modes share one screen, so the index is
// appended, giving GameSettleUI_0, GameSettleUI_1 and so on.
INSTANTIATE_TEST_SUITE_P(Modes, FinishedLevelTest,
                         ::testing::Values(ModeCase{LevelModelType::NormalModel, "GameSettleUI"},
                                           ModeCase{LevelModelType::OnlineTimeLevel, "GameSettleUI"},
                                           ModeCase{LevelModelType::TrophyChallLevel, "GameSettleUI"},
                                           ModeCase{LevelModelType::StickLevel, "GameSettleUI"},
                                           ModeCase{LevelModelType::SpuzzleLevel, "GameSettleUI"},
                                           ModeCase{LevelModelType::DairlyChallLevel, "GameSettle_DairlyModeUI"},
                                           ModeCase{LevelModelType::EveryChallLevel, "GameSettle_DairlyModeUI"},
                                           ModeCase{LevelModelType::EndgameLevel, "Endgame_GameSettleUI"},
                                           ModeCase{LevelModelType::LipstickLevel, "GameSettle_LipstickUI"}),
                         [](const auto& info) { return std::string(info.param.screen) + "_" + std::to_string(info.index); });

}  // namespace
}  // namespace settletest

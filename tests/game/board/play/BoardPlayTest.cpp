// A level played through the tube state machine: loading one tube per frame,
// taps chosen by the solver, the level-complete routine, a refused pour and
// an undo.

#include <set>

#include "framework/random/RandomHelper.h"
#include "tests/game/board/BoardFixture.h"
#include "tests/game/board/SolverPath.h"

namespace boardtest {
namespace {

class BoardPlayTest : public BoardFixture {};

TEST_F(BoardPlayTest, ShippedLevelOneLoadsOneTubePerFrameAndPlaysToTheSettleScreen) {
  UseShippedLevel(1);
  CupCtrl::Instance().LoadLevelCups(area, [this] { ++loadedCalls; });
  const int tubes = static_cast<int>(level->row.waters.size());
  int frames = 0;
  while (!level->loadCom && frames < 100) {
    EXPECT_LE(static_cast<int>(Items().cupItemCtrls.size()), frames + 1) << "more than one tube view in a frame";
    Frames(1);
    ++frames;
  }
  ASSERT_TRUE(level->loadCom);
  EXPECT_EQ(static_cast<int>(Items().cupItemCtrls.size()), tubes);
  EXPECT_GE(frames, tubes - 1);
  EXPECT_EQ(loadedCalls, 1);
  EXPECT_TRUE(Logged("关卡加载完成"));
  ASSERT_TRUE(Settle());
  ASSERT_TRUE(AllLoaded());
  EXPECT_EQ(CupCtrl::Instance().levelDataRecoder->originCupDatas(), CupCtrl::Instance().levelDataRecoder->curCupDatas());

  const auto path = SolverPath(CupCtrl::Instance().levelDataRecoder->curCupDatas(), level->row.cupWaterNum);
  ASSERT_FALSE(path.empty());
  for (auto [from, to] : path) {
    Tap(from);
    EXPECT_EQ(StateOf(from), CupState::CupUp);
    Frames(12);
    Tap(to);
    ASSERT_TRUE(Settle()) << from << "->" << to;
  }
  EXPECT_TRUE(CupCtrl::Instance().levelDataRecoder->levelCom());
  EXPECT_EQ(static_cast<int>(level->records.size()), static_cast<int>(path.size()));
  EXPECT_EQ(level->steps, -static_cast<int>(path.size()));
  for (int i = 0; i < tubes; ++i) EXPECT_EQ(ViewsOf(i), RecordOf(i)) << "tube " << i;
  // Cap, 0.6 s, then the routine: tip, 0.9 s, interstitial, 0.5 s, settle screen.
  for (int i = 0; i < 240 && ui->opened.empty(); ++i) Frames(1);
  EXPECT_EQ(ui->opened, std::vector<std::string>{"GameSettleUI"});
  EXPECT_EQ(ui->tips, std::vector<std::string>{"Great!"});
  EXPECT_EQ(ads->interstitials, 1);
  EXPECT_TRUE(CupCtrl::Instance().levelComCheck->isHaveComing());
}

TEST_F(BoardPlayTest, ARefusedPourLowersTheSourceAndChangesNothing) {
  SetLevel({3}, 4, {"1/1/2", "2/2/1", "3/3/3/3"});
  Load();
  const auto before = CupCtrl::Instance().levelDataRecoder->curCupDatas();
  Tap(0);
  Frames(12);
  EXPECT_EQ(StateOf(0), CupState::WaitPush);
  Tap(1);  // top colours 2 on 1: refused
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(Logged("试管0进入放下状态"));
  EXPECT_EQ(platformSound->vibrations, 1) << "the target's refusal shake vibrates";
  EXPECT_EQ(Tube(0).cupAnchoredPosition().y, Tube(0).initPos().y);
  EXPECT_EQ(CupCtrl::Instance().levelDataRecoder->curCupDatas(), before);
  EXPECT_TRUE(level->records.empty());
  EXPECT_EQ(Items().CurSelectCupItem, nullptr);
  EXPECT_TRUE(Tube(1).pushCupItemCtrl.empty());
  // A full tube of one colour ignores taps; so does an empty idle tube.
  Tap(2);
  EXPECT_EQ(StateOf(2), CupState::CupIdel);
}

TEST_F(BoardPlayTest, APourMovesTheTopRunThatFitsAndUndoRestoresRecordAndViews) {
  SetLevel({3}, 4, {"1/2/2/2", "2/2", "3/3/1"});
  Load();
  const auto before = CupCtrl::Instance().levelDataRecoder->curCupDatas();
  Tap(0);
  Frames(12);
  Tap(1);
  // Recorded when decided, before the animation: three 2s, two fit.
  Frames(2);
  EXPECT_EQ(RecordOf(0), (std::vector<int>{1, 2}));
  EXPECT_EQ(RecordOf(1), (std::vector<int>{2, 2, 2, 2}));
  EXPECT_EQ(level->records, std::vector<std::string>{"0_1_2_2_0_4_0"});
  ASSERT_TRUE(Settle());
  EXPECT_EQ(ViewsOf(0), RecordOf(0));
  EXPECT_EQ(ViewsOf(1), RecordOf(1));
  EXPECT_TRUE(Tube(1).cupItemData.isFillCom);
  // No undo while a completed tube's cap is still coming down.
  EXPECT_FALSE(CupStepUndo::UndoLast(level->records));
  Frames(60);

  ASSERT_TRUE(CupStepUndo::UndoLast(level->records));
  EXPECT_EQ(CupCtrl::Instance().levelDataRecoder->curCupDatas(), before);
  EXPECT_EQ(ViewsOf(0), (std::vector<int>{1, 2, 2, 2}));
  EXPECT_EQ(ViewsOf(1), (std::vector<int>{2, 2}));
  EXPECT_FALSE(Tube(1).cupItemData.isFillCom);
  EXPECT_FALSE(Tube(1).m_cupItem->capShown());
  EXPECT_TRUE(level->records.empty());
}

// The pour that leaves one mixed tube starts quick pass: faster pours, and the
// play screen is told to raise its mask over the tubes.
TEST_F(BoardPlayTest, APourLeavingOneMixedTubeStartsQuickPassAndRaisesTheMask) {
  SetLevel({3}, 4, {"1/1/2/2", "2/2", "#"});
  level->levelIndex = 5;
  level->quickPassOpen = true;
  Load();
  const float ratio = CupCtrl::Instance().cupCurOperateSpRatio();
  Tap(0);
  Frames(12);
  Tap(1);
  Frames(2);
  EXPECT_TRUE(level->quickPassRunning);
  EXPECT_EQ(screens->quickMaskRefreshes, 1);
  EXPECT_GT(CupCtrl::Instance().cupCurOperateSpRatio(), ratio);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(screens->quickMaskRefreshes, 1) << "raised once, when quick pass started";
}

// The reward tube of a diamond level comes from the game's seeded source: a
// seeded run puts it on the same tube every time.
TEST_F(BoardPlayTest, TheRewardTubeOfADiamondLevelFollowsTheSeed) {
  level->diamond = true;
  SetLevel({4}, 4, {"1/2/1/2", "2/1/2/1", "3/3/4/4", "4/4/3/3"});
  auto rewardTubeFor = [this](std::uint32_t seed) {
    GameFramework::RandomHelper::Seed(seed);
    Load();
    int at = -1;
    for (std::size_t i = 0; i < Items().cupItemCtrls.size(); ++i)
      if (Items().cupItemCtrls[i]->isHaveRewardCup) at = static_cast<int>(i);
    return at;
  };
  std::set<int> picked;
  for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    const int first = rewardTubeFor(seed);
    ASSERT_GE(first, 0) << "no reward tube";
    EXPECT_EQ(rewardTubeFor(seed), first) << "seed " << seed;
    picked.insert(first);
  }
  EXPECT_GT(picked.size(), 1u) << "the pick does not depend on the seed";
}

// The reward tube wears what it pays: a diamond on a diamond level, a gold
// coin on a gold-coin level.
TEST_F(BoardPlayTest, TheRewardMarkShowsWhatTheTubePays) {
  struct Case {
    bool goldCoin;
    const char* mark;
  };
  for (const Case& c : {Case{false, "diamond"}, Case{true, "coin"}}) {
    std::vector<std::string> asked;
    ui->atlasSprite = [&asked](const std::string& atlas, const std::string& name) -> engine::Sprite* {
      if (atlas == "PublickIcon") asked.push_back(name);
      return nullptr;
    };
    level->diamond = !c.goldCoin;
    level->goldCoin = c.goldCoin;
    SetLevel({4}, 4, {"1/2/1/2", "2/1/2/1", "3/3/4/4", "4/4/3/3"});
    Load();
    ASSERT_TRUE(Settle());
    ASSERT_FALSE(asked.empty()) << c.mark;
    for (const auto& name : asked) EXPECT_EQ(name, c.mark);
  }
}

}  // namespace
}  // namespace boardtest

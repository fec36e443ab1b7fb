// Endless-time play on the board: a completed tube fades out and takes the
// next tube of the line, a double brings a second tube beside it, its undo
// takes that tube away again; the rearrange re-deal; the incoming list.

#include <map>

#include "tests/game/board/BoardFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ParticleSystem.h"

namespace boardtest {
namespace {

struct EndlessTime : FakeLevel {
  bool doub = false;
  std::vector<std::string> next{"4/4/5/5", "6/6/7/7", "5/5/6/6"};
  std::size_t taken = 0;
  std::vector<int> rows{2, 2};
  LevelModelType CurModel() override { return LevelModelType::EndlessTimeLevel; }
  bool EndlessInModelState() override { return true; }
  bool EndlessCheckIsNeedRefreshDoub() override { return doub; }
  std::string EndlessGetNextLevelData() override { return taken < next.size() ? next[taken++] : "#"; }
  std::vector<int> EndlessCups() override { return rows; }
};

class BoardEndlessTest : public BoardFixture {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    auto l = std::make_unique<EndlessTime>();
    endless = l.get();
    endless->pool = &pool;
    endless->uiRoot = level->uiRoot;
    level = endless;
    BoardLevelServices().Install(std::move(l));
  }
  // Pours tube from onto tube to and lets the board come to rest.
  void Pour(int from, int to) {
    Tap(from);
    Frames(12);
    Tap(to);
    ASSERT_TRUE(Settle());
  }
  float Alpha(int i) { return Tube(i).m_cupItem->gameObject()->GetComponent<engine::CanvasGroup>()->alpha(); }
  EndlessTime* endless = nullptr;
};

TEST_F(BoardEndlessTest, ACompletedTubeFadesOutAndTakesTheNextTubeOfTheLine) {
  SetLevel({2, 2}, 4, {"1/1/1/0", "2/1/0/0", "2/2/3/0", "3/3/0/0"});
  Load();
  const int appearBefore = effects->Count(1012);
  Pour(1, 0);
  EXPECT_EQ(RecordOf(0), (std::vector<int>{4, 4, 5, 5})) << "the record takes the next tube at once";
  bool faded = false;
  for (int i = 0; i < 120 && ViewsOf(0) != std::vector<int>{4, 4, 5, 5}; ++i) {
    Frames(1);
    faded = faded || Alpha(0) < 0.5f;
  }
  EXPECT_TRUE(faded) << "the completed tube fades out first";
  EXPECT_EQ(ViewsOf(0), (std::vector<int>{4, 4, 5, 5}));
  ASSERT_TRUE(Settle());
  EXPECT_FLOAT_EQ(Alpha(0), 1.0f);
  EXPECT_GT(effects->Count(1012), appearBefore) << "the refilled tube plays its appear effect";
  EXPECT_TRUE(CupCtrl::Instance().levelComCheck->curInComingCups().empty());
  EXPECT_TRUE(ui->opened.empty()) << "endless time opens no settle screen";
}

TEST_F(BoardEndlessTest, ADoubleBringsASecondTubeAndItsUndoTakesItAway) {
  SetLevel({2, 2}, 4, {"1/1/1/0", "2/1/0/0", "2/2/3/0", "3/3/0/0"});
  Load();
  endless->doub = true;
  Pour(1, 0);
  ASSERT_TRUE(Tube(0).isRefreshDou);
  for (int i = 0; i < 200 && Items().cupItemCtrls.size() < 5; ++i) Frames(1);
  ASSERT_EQ(Items().cupItemCtrls.size(), 5u) << "the second tube arrived";
  ASSERT_TRUE(Settle());
  EXPECT_EQ(ViewsOf(0), (std::vector<int>{4, 4, 5, 5}));
  EXPECT_EQ(ViewsOf(1), (std::vector<int>{6, 6, 7, 7}));
  EXPECT_EQ(RecordOf(1), (std::vector<int>{6, 6, 7, 7}));
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(Tube(i).cupItemData.index, i);
    EXPECT_EQ(ViewsOf(i), RecordOf(i)) << "tube " << i << " shows its own column";
  }
  // Rows of 3 and 2 now: every tube stands in a row of the area.
  auto* row0 = Tube(0).parentRect();
  ASSERT_NE(row0, nullptr);
  EXPECT_EQ(row0->childCount() + Tube(4).parentRect()->childCount(), 5);
  EXPECT_LE(std::abs(row0->childCount() - Tube(4).parentRect()->childCount()), 1);

  Tube(1).RevocCup();
  Frames(2);
  ASSERT_EQ(Items().cupItemCtrls.size(), 4u);
  EXPECT_EQ(CupCtrl::Instance().levelDataRecoder->curCupDatas().size(), 4u);
  EXPECT_EQ(RecordOf(1), (std::vector<int>{2}));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Tube(i).cupItemData.index, i);
  EXPECT_EQ(Tube(0).parentRect()->childCount(), 2);
  EXPECT_EQ(Tube(3).parentRect()->childCount(), 2);
}

TEST_F(BoardEndlessTest, TheSecondTubeRenumbersTheUndoStepsFromThePourThatCompletedTheTube) {
  SetLevel({2, 2}, 4, {"1/1/1/0", "2/1/0/0", "2/2/3/0", "3/3/0/0"});
  Load();
  Pour(2, 3);  // step 0, before the completion: left as it is
  endless->doub = true;
  Pour(1, 0);  // step 1 completes tube 0 and brings two tubes
  ASSERT_EQ(level->records.size(), 2u);
  ASSERT_EQ(Tube(0).recodeIndex, 1);
  EXPECT_TRUE(level->stepCorrects.empty()) << "nothing is renumbered before the tube is in";
  for (int i = 0; i < 200 && Items().cupItemCtrls.size() < 5; ++i) Frames(1);
  ASSERT_EQ(Items().cupItemCtrls.size(), 5u);
  EXPECT_EQ(level->stepCorrects, (std::vector<std::pair<int, int>>{{1, 0}}));
}

// The masks a refilled tube's layer views carry, bottom first (1 hidden).
std::vector<int> MasksOf(CupItemCtrl& tube) {
  std::vector<int> out;
  auto& col = *tube.waterItemCtrl;
  for (int k = 0; k < col.Count(); ++k)
    if (col.At(k) && col.At(k)->IsFill()) out.push_back(col.At(k)->HasMaskFsm() ? 1 : 0);
  return out;
}

class RefilledMaskTest : public BoardEndlessTest, public ::testing::WithParamInterface<bool> {};

TEST_P(RefilledMaskTest, ARefilledTubeHidesItsLayersWhenTheNextBoardHidesThem) {
  SetLevel({2, 2}, 4, {"1/1/1/0", "2/1/0/0", "2/2/3/0", "3/3/0/0"});
  Load();
  endless->nextIsMask = GetParam();
  Pour(1, 0);
  for (int i = 0; i < 120 && ViewsOf(0) != std::vector<int>{4, 4, 5, 5}; ++i) Frames(1);
  ASSERT_TRUE(Settle());
  ASSERT_EQ(ViewsOf(0), (std::vector<int>{4, 4, 5, 5}));
  // The top run is the next pour's colour and shows; what lies under it hides.
  EXPECT_EQ(MasksOf(Tube(0)), GetParam() ? (std::vector<int>{1, 1, 0, 0}) : (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(MasksOf(Tube(2)), (std::vector<int>{0, 0, 0})) << "the other tubes keep their looks";
}

INSTANTIATE_TEST_SUITE_P(NextBoard, RefilledMaskTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? std::string("Hidden") : std::string("Shown"); });

// The run's restart and the timed re-rank deal the board again: the record the
// run saves (and a killed process comes back to) holds what the tubes show.
struct ReDealCase {
  const char* name;
  bool restart;  // the whole reset (the untimed restart), or the re-deal alone (the timed re-rank)
};
class EndlessReDealTest : public BoardEndlessTest, public ::testing::WithParamInterface<ReDealCase> {};

TEST_P(EndlessReDealTest, TheRecordHoldsTheDealtBoardTheTubesShow) {
  endless->rows = {3, 2};
  SetLevel({3, 2}, 4, {"1/2/1", "2/1", "3/1/2", "3/2/3", "#"});
  Load();
  Pour(0, 4);  // the run has moved on from its start
  std::map<int, int> before;
  for (int i = 0; i < 5; ++i)
    for (int c : ViewsOf(i)) ++before[c];
  if (GetParam().restart)
    CupCtrl::Instance().ResetAllCups();
  else
    Items().ResetAllCups_Endless();
  ASSERT_TRUE(Settle());
  std::map<int, int> shown;
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(RecordOf(i), ViewsOf(i)) << "tube " << i;
    for (int c : ViewsOf(i)) ++shown[c];
  }
  EXPECT_EQ(shown, before) << "every layer is dealt again, none made or lost";
}
INSTANTIATE_TEST_SUITE_P(Endless, EndlessReDealTest,
                         ::testing::Values(ReDealCase{"Restart", true}, ReDealCase{"ReRank", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoardEndlessTest, ClearInComingCupsEmptiesTheList) {
  SetLevel({2, 2}, 4, {"1/1", "2/2", "#", "#"});
  Load();
  auto& board = CupCtrl::Instance();
  board.AddInComingCups(0);
  board.AddInComingCups(3);
  board.levelComCheck->ClearInComingCups();
  EXPECT_TRUE(board.levelComCheck->curInComingCups().empty());
}

class BoardReDealTest : public BoardFixture {};

TEST_F(BoardReDealTest, TheReDealKeepsPureTubesAndLayerCountsAndWritesTheRecord) {
  SetLevel({5}, 4, {"3/3/3", "1/2/1/2", "2/1/4", "4/4/1", "#"});
  Load();
  std::map<int, int> before;
  for (int i = 0; i < 5; ++i)
    for (int c : RecordOf(i)) ++before[c];
  ASSERT_FALSE(level->reRanking);
  Items().ResetAllCups_Endless();
  EXPECT_TRUE(level->reRanking) << "the endless factory hears of the re-deal";
  std::map<int, int> after;
  for (int i = 0; i < 5; ++i) {
    for (int c : RecordOf(i)) ++after[c];
    EXPECT_EQ(ViewsOf(i), RecordOf(i)) << i;
  }
  EXPECT_EQ(after, before);
  EXPECT_EQ(RecordOf(0), (std::vector<int>{3, 3, 3}));
  EXPECT_EQ(RecordOf(1).size(), 4u);
  EXPECT_EQ(RecordOf(2).size(), 3u);
  EXPECT_EQ(RecordOf(4).size(), 0u);
  EXPECT_TRUE(Logged("是否存在空管子：True"));
  // The restart after a re-deal comes back to the level's start.
  CupCtrl::Instance().ResetAllCups();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(RecordOf(1), (std::vector<int>{1, 2, 1, 2}));
}

}  // namespace
}  // namespace boardtest

namespace boardtest {
namespace {

class BoardEffectsTest : public BoardFixture {};

TEST_F(BoardEffectsTest, AReceivingTubeSplashesAndBubblesAndACompletedTubeShowsItsEffect) {
  CupCtrl::Switches().isAddBubbyEff = true;
  SetLevel({3}, 4, {"1/1/1", "2/1", "2/2"});
  Load();
  BoardSettings slow = CupCtrl::Instance().settings();
  slow.waterOriFlowSp = 0.5f;  // a slow pour, to watch it
  CupCtrl::Instance().SetSettings(slow);
  Tap(1);
  Frames(12);
  Tap(2);  // 1 onto 2/2 is refused
  ASSERT_TRUE(Settle());
  Tap(1);
  Frames(12);
  Tap(0);
  engine::GameObject* wave = nullptr;
  engine::GameObject* bubbles = nullptr;
  for (int i = 0; i < 200 && !(wave && bubbles); ++i) {
    Frames(1);
    wave = Tube(0).m_cupItem->waveParObj();
    bubbles = Tube(0).m_cupItem->bubbleObj();
  }
  ASSERT_NE(wave, nullptr) << "the splash of the receive wave";
  ASSERT_NE(bubbles, nullptr);
  const engine::Color red = ConfigHelper::Instance().NameToColor(1);
  // The splash throws drops in the colour of the water it receives.
  const auto systems = wave->GetComponentsInChildren<engine::ParticleSystem>(true);
  ASSERT_FALSE(systems.empty());
  Frames(6);
  ASSERT_GT(systems.front()->particleCount(), 0);
  for (const auto& drop : systems.front()->particles()) {
    EXPECT_NEAR(drop.color.r, red.r, 0.01f);
    EXPECT_NEAR(drop.color.b, red.b, 0.01f);
  }
  ASSERT_TRUE(Settle());
  for (int i = 0; i < 90; ++i) Frames(1);
  // Tube 0 is complete: splash and bubbles are back in the pool, the cap has
  // landed and the skin's completion effect played after it.
  EXPECT_EQ(Tube(0).m_cupItem->waveParObj(), nullptr);
  EXPECT_EQ(Tube(0).m_cupItem->bubbleObj(), nullptr);
  EXPECT_EQ(effects->Count(1002), 1);
}

TEST_F(BoardEffectsTest, BubblesOfATubeThatIsNotCompleteFadeBeforeTheyGo) {
  CupCtrl::Switches().isAddBubbyEff = true;
  SetLevel({2}, 4, {"1/1", "2/1"});
  Load();
  Tap(1);
  Frames(12);
  Tap(0);
  engine::GameObject* bubbles = nullptr;
  for (int i = 0; i < 200 && !bubbles; ++i) {
    Frames(1);
    bubbles = Tube(0).m_cupItem->bubbleObj();
  }
  ASSERT_NE(bubbles, nullptr);
  for (int i = 0; i < 200 && Tube(0).m_cupItem->imgReceiveWave()->gameObject().activeSelf(); ++i) Frames(1);
  ASSERT_NE(Tube(0).m_cupItem->bubbleObj(), nullptr) << "still fading";
  EXPECT_LT(Tube(0).m_cupItem->GetBubbleAlpha(), 1.01f);
  Frames(70);
  EXPECT_EQ(Tube(0).m_cupItem->bubbleObj(), nullptr);
  EXPECT_EQ(effects->Count(1002), 0);
}

}  // namespace
}  // namespace boardtest

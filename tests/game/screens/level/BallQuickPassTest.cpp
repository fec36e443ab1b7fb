// Quick pass and the hint booster on a ball level, on the real hub, ball play
// screen and stick board: the free hints move the balls themselves to the
// win, the mask keeps the player's taps off the sticks meanwhile, and a hint
// bought by the player marks its two sticks and makes its move.

#include <algorithm>

#include "engine/input/Input.h"
#include "framework/random/RandomHelper.h"
#include "game/board/stick/CupStickControl.h"
#include "game/board/stick/StickItem.h"
#include "game/board/stick/StickItemControl.h"
#include "game/board/stick/StickItemCtrl.h"
#include "game/board/stick/StickStates.h"
#include "game/level/modes/StickLevelControl.h"
#include "tests/game/board/StickBoardQueries.h"
#include "tests/game/screens/level/HubStage.h"

#ifdef TOLVANE_WITH_SDL
// The packed-art reader wants the PNG reader first (a static copy per file).
#include "tests/game/board/picture/PackedArt.h"
#endif

namespace screentest {
namespace {

class BallQuickPassTest : public HubStage, public boardtest::StickBoardQueries {
 protected:
  void SetUp() override {
    HubStage::SetUp();
    // Past level 8 of the main line every booster is unlocked with its first counts.
    LevelControl::I()->SetCurLevelIndex(10);
    LevelControl::I()->SetCurMaxLevelIndex(10);
    ComFsmManager<StickStateCtrl>::managerSource = [this] { return static_cast<GameFramework::IFsmManager*>(fsm.get()); };
    auto* line = StickLevelControl::I();
    line->OnInit();
    line->SetIsAreadyUnlock(true);
    line->SetIsComGuide(true);
  }
  void TearDown() override {
    HubStage::TearDown();
    CupStickControl::ResetInstance();
    StickLevelControl::ResetInstance();
    ComFsmManager<StickStateCtrl>::managerSource = nullptr;
  }
  // The ball line's level on the ball play screen, loaded and waiting for the player.
  std::shared_ptr<GameFramework::BaseUI> EnterBallLevel(int level) {
    StickLevelControl::I()->SetCurSelectLevelIndex(level);
    StickLevelControl::I()->EnterModel();
    auto& hub = *LevelControl::I();
    for (int i = 0; i < 400 && !(hub.levelLoadCom && SticksReady() && MainFunUICtrl::Instance().isStartGame); ++i)
      Frames(1);
    EXPECT_TRUE(SticksReady() && MainFunUICtrl::Instance().isStartGame) << "the ball level did not start: " << Journal();
    auto* m = UtilityHelper::UIModule();
    return m ? m->GetUI("MainFun_StickModelUI") : nullptr;
  }
  // The solver's next move on the board record; false when there is none.
  static bool NextMove(PlayStep& step) {
    bool found = false;
    auto datas = PlayBoard::levelDatas();
    SortArithmetic::Instance().GetSolution(datas, PlayBoard::cupWaterNum(), [&](IStep* s, bool ok, int) {
      found = ok && s;
      if (found) step = {s->from(), s->to()};
    }, false);
    SortArithmetic::Instance().ResumeUntilDone(100000);
    return found;
  }
  // Ball level 5 with quick pass switched on, played by the solver's moves
  // until quick pass starts; none when it did not start before the level ended.
  std::shared_ptr<GameFramework::BaseUI> PlayUntilQuickPass() {
    auto& hub = *LevelControl::I();
    switches->quickPass = true;
    hub.SetIsAlreadyUnlockPassLv(true);
    hub.SetIsOpenQuickPassLv(true);
    auto screen = EnterBallLevel(5);
    if (!screen) return nullptr;
    for (int guard = 0; guard < 60 && !hub.startQuickPass && !PlayBoard::levelCom(); ++guard) {
      PlayStep step;
      if (!NextMove(step)) return nullptr;
      S(step.from).m_cupItem->OnItemClick();
      S(step.to).m_cupItem->OnItemClick();
      if (!SettleSticks()) return nullptr;
    }
    return hub.startQuickPass && !PlayBoard::levelCom() ? screen : nullptr;
  }
  int Logs(const std::string& part, size_t from) const {
    int n = 0;
    for (size_t i = from; i < lines.size(); ++i) n += lines[i].find(part) != std::string::npos;
    return n;
  }
};

// Once quick pass starts, the free hints move the rest of the balls by
// themselves to a won level, with or without a player tapping the sticks
// under the mask (no tap reaches a stick).
class BallQuickPassRunTest : public BallQuickPassTest, public ::testing::WithParamInterface<bool> {};

TEST_P(BallQuickPassRunTest, TheFreeHintsMoveTheBallsToTheWinUnderTheMask) {
  const bool playerTaps = GetParam();
  auto screen = PlayUntilQuickPass();
  ASSERT_NE(screen, nullptr) << Journal();
  EXPECT_TRUE(screen->Get("imgQuickPassMask")->activeSelf());
  EXPECT_FALSE(screen->Get<engine::Button>("btnRestart")->interactable());
  const size_t from = lines.size();
  const int sticks = static_cast<int>(Sticks().stickItemCtrls.size());
  for (int i = 0; i < 3000 && !PlayBoard::levelCom(); ++i) {
    if (playerTaps && i % 5 == 0) {
      auto c = S((i / 5) % sticks).itemRect()->GetWorldCorners();
      engine::Input::Synthetic().Tap((c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2);
    }
    Frames(1);
  }
  std::string states;
  for (int i = 0; i < sticks; ++i) states += std::to_string(static_cast<int>(S(i).stickFsm->curCupState())) + " ";
  ASSERT_TRUE(PlayBoard::levelCom()) << "stick states: " << states << Journal();
  EXPECT_GT(Logs("使用提示:", from), 0);
  EXPECT_EQ(Logs("self_Click:", from), 0) << "a player's tap reached a stick through the quick-pass mask";
  // The end sequence leads to the ball line's settle screen.
  const auto& asked = boardtest::BoardStage::ui->opened;
  for (int i = 0; i < 300 && std::find(asked.begin(), asked.end(), "GameSettleUI") == asked.end(); ++i) Frames(1);
  EXPECT_NE(std::find(asked.begin(), asked.end(), "GameSettleUI"), asked.end()) << "the level ends as a won level";
}

INSTANTIATE_TEST_SUITE_P(Player, BallQuickPassRunTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Tapping" : "Idle"; });

// A hint bought in a ball level marks the solver's move on two sticks, which
// then make it: the balls move, one hint is spent and the use ends.
TEST_F(BallQuickPassTest, AHintPressMarksTwoSticksWhichMakeTheMove) {
  ASSERT_NE(EnterBallLevel(5), nullptr);
  Frames(2);
  auto& tip = *MainFunProps::Instance().tip;
  ASSERT_TRUE(tip.IsCanClickItem()) << "the hint waits on a ball board that is at rest";
  const int before = Count(ItemType::TipItem);
  const auto start = PlayBoard::levelDatas();
  tip.Use(1, true);
  for (int i = 0; i < 200 && !tip.calIsOver; ++i) SortArithmetic::Instance().ResumeUntilDone(100000);
  ASSERT_TRUE(tip.calIsOver);
  int from = -1, to = -1, marks = 0;
  for (int i = 0; i < static_cast<int>(Sticks().stickItemCtrls.size()); ++i) {
    if (S(i).isOpenTipStep_push) from = i, ++marks;
    if (S(i).isOpenTipStep_recei) to = i, ++marks;
  }
  ASSERT_EQ(marks, 2) << Journal();
  ASSERT_TRUE(from >= 0 && to >= 0 && from != to);
  EXPECT_EQ(Count(ItemType::TipItem), before - 1);
  Frames(2);
  ASSERT_TRUE(SettleSticks());
  const auto after = PlayBoard::levelDatas();
  EXPECT_LT(after[static_cast<size_t>(from)].size(), start[static_cast<size_t>(from)].size());
  EXPECT_GT(after[static_cast<size_t>(to)].size(), start[static_cast<size_t>(to)].size());
  std::vector<int> shown;
  S(to).GetCurData(shown);
  EXPECT_EQ(shown, after[static_cast<size_t>(to)]) << "the balls follow the record";
  EXPECT_FALSE(S(from).isOpenTipStep_push || S(to).isOpenTipStep_recei);
  EXPECT_FALSE(tip.isUsing);
}

// The undo booster on a ball level takes the last move back, balls and record.
TEST_F(BallQuickPassTest, AnUndoTakesTheLastBallMoveBack) {
  ASSERT_NE(EnterBallLevel(5), nullptr);
  Frames(2);
  const auto start = PlayBoard::levelDatas();
  PlayStep step;
  ASSERT_TRUE(NextMove(step));
  S(step.from).m_cupItem->OnItemClick();
  S(step.to).m_cupItem->OnItemClick();
  ASSERT_TRUE(SettleSticks());
  ASSERT_NE(PlayBoard::levelDatas(), start);
  auto& revo = *MainFunProps::Instance().revo;
  ASSERT_TRUE(revo.IsCanClickItem());
  revo.Use(1, true);
  ASSERT_TRUE(SettleSticks());
  EXPECT_EQ(PlayBoard::levelDatas(), start) << Journal();
  for (int i = 0; i < static_cast<int>(start.size()); ++i) {
    std::vector<int> shown;
    S(i).GetCurData(shown);
    EXPECT_EQ(shown, start[static_cast<size_t>(i)]) << "stick " << i;
  }
}

// The ball board cannot re-deal its balls yet: that booster takes no click
// there, so no count is spent for nothing. The add booster lays a stick.
TEST_F(BallQuickPassTest, TheRearrangeBoosterTakesNoClickOnTheBallBoardAndTheAddBoosterLaysAStick) {
  ASSERT_NE(EnterBallLevel(5), nullptr);
  Frames(2);
  auto& props = MainFunProps::Instance();
  ASSERT_TRUE(props.tip->IsCanClickItem()) << "the board is at rest";
  EXPECT_FALSE(props.rearr->IsCanClickItem());
  ASSERT_TRUE(props.addCup->IsCanClickItem());
  auto& sticks = CupStickControl::Instance().itemControl->stickItemCtrls;
  const std::size_t before = sticks.size();
  props.addCup->AddOneCup(false);
  Frames(2);
  EXPECT_EQ(sticks.size(), before + 1);
  EXPECT_TRUE(props.addCup->isUsing);
}

#ifdef TOLVANE_WITH_SDL
// The screen's buttons and the balls wear the packed art (kept until the stage is down).
class BallQuickPassPictureTest : public BallQuickPassTest {
 protected:
  void SetUp() override {
    BallQuickPassTest::SetUp();
    boardtest::BoardStage::ui->atlasSprite = [this](const std::string& atlas, const std::string& name) {
      return art.AtlasSprite(atlas, name);
    };
    for (const char* atlas : {"PublickBK", "PublickBtn", "PublickIcon", "MainFunUI"}) art.AtlasSprite(atlas, "");
  }
  boardtest::PackedArt art;
};

// Mid quick pass on the ball screen: the mask dims the sticks and the booster
// row under its label; the top bar stays above it.
TEST_F(BallQuickPassPictureTest, TheQuickPassMaskDrawsOverTheSticksWhileTheyMove) {
  GameFramework::RandomHelper::Seed(7);  // the balls' tilts and sizes
  ASSERT_NE(PlayUntilQuickPass(), nullptr);
  Frames(20);
  ASSERT_FALSE(PlayBoard::levelCom());
  EXPECT_TRUE(art.missing.empty()) << art.missing.front();
  const std::string shot = testsupport::ShotPath("level-shots", "Ball_QuickPass.png");
  if (!testsupport::ShootUi(shot)) GTEST_SKIP() << "SDL offscreen video could not start";
  EXPECT_TRUE(testsupport::MatchesPicture(shot, testsupport::ReferencePath("Ball_QuickPass")));
}
#endif

}  // namespace
}  // namespace screentest

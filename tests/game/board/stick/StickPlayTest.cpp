// The stick board played by taps: a shipped ball level through the level
// loading road to the settle screen, the pick rule on screen, the split of a
// run, undo, restart and the empty-stick fault.

#include <fstream>

#include "engine/core/Application.h"
#include "engine/core/Time.h"

#include <nlohmann/json.hpp>

#include "game/board/control/StickAddLay.h"
#include "game/board/stick/StickStepUndo.h"
#include "game/board/views/BoardFind.h"
#include "game/foundation/config/LangConfigHelper.h"
#include "tests/game/board/SolverPath.h"
#include "tests/game/board/StickFixture.h"

namespace boardtest {
namespace {

class StickPlayTest : public StickFixture {
 protected:
  // A row of the ball line's table as the level hub hands it over.
  void UseShippedStickLevel(int id) {
    std::ifstream in(std::string(TOLVANE_SOURCE_DIR) + "/content/Tolvane/LeveConfigData/Config/StickLevelConfig.bytes");
    ASSERT_TRUE(in) << "the ball line's table is missing";
    const auto table = nlohmann::json::parse(in);
    for (const auto& r : table.at("Datas")) {
      if (r.at("id").get<int>() != id) continue;
      SetLevel(r.at("cups").get<std::vector<int>>(), r.at("cupWaterNum").get<int>(),
               r.at("waters").get<std::vector<std::string>>());
      level->row.id = id;
      return;
    }
    FAIL() << "no ball level " << id;
  }
  // One whole move: lift, wait while the run rises, choose the target, then settle. Since it
  // returns only with the sticks settled, callers can compare pieces and record straight after it.
  void Move(int from, int to) {
    TapStick(from);
    Frames(20);
    TapStick(to);
    ASSERT_TRUE(SettleSticks()) << from << "->" << to;
  }
};

TEST_F(StickPlayTest, AShippedBallLevelLoadsAndIsPlayedToTheSettleScreen) {
  UseShippedStickLevel(12);
  LoadSticks();
  const int sticks = static_cast<int>(level->row.waters.size());
  EXPECT_EQ(static_cast<int>(Sticks().stickItemCtrls.size()), sticks);
  EXPECT_TRUE(Items().cupItemCtrls.empty()) << "no tube on a stick board";
  EXPECT_TRUE(Logged("关卡加载完成"));
  ASSERT_TRUE(SettleSticks());
  auto& record = *CupCtrl::Instance().levelDataRecoder;
  // Both lists run from the bottom up: "1/2/2" reads as {1, 2, 2}. S(i).m_BallItems runs the other
  // way, with the top piece at index 0.
  for (int i = 0; i < sticks; ++i) EXPECT_EQ(PiecesOf(i), RecordOf(i)) << "stick " << i;

  // The solver works from the record alone, so its moves fit the sticks on screen only because the
  // loop above found the two equal.
  const auto path = SolverPath(record.curCupDatas(), level->row.cupWaterNum);
  ASSERT_FALSE(path.empty());
  for (auto [from, to] : path) {
    Move(from, to);
    // Compared after every move and fatal on a mismatch, so the message names the first move where
    // screen and record part, not a later result of it.
    for (int i = 0; i < sticks; ++i) ASSERT_EQ(PiecesOf(i), RecordOf(i)) << "stick " << i << " after " << from << "->" << to;
  }
  EXPECT_TRUE(record.levelCom());
  // Each move takes one off steps and adds one record, so a path of 20 moves ends at -20 steps and
  // 20 records.
  EXPECT_EQ(level->steps, -static_cast<int>(path.size()));
  EXPECT_EQ(static_cast<int>(level->records.size()), static_cast<int>(path.size()));
  for (int i = 0; i < sticks; ++i) EXPECT_TRUE(PiecesAtRest(i)) << "stick " << i;
  // Caps 0.8 s after the last stick filled, then the level routine opens the settle screen.
  for (int i = 0; i < 300 && ui->opened.empty(); ++i) Frames(1);
  EXPECT_EQ(ui->opened, std::vector<std::string>{"GameSettleUI"});
  int capped = 0;
  for (auto& s : Sticks().stickItemCtrls)
    if (s->cupItemData.isFillCom) {
      ++capped;
      EXPECT_GE(s->m_cupItem->capCount(), 1);
      // The caps fade in as the pieces fade out, so the two alphas add up to 1 at any point of the
      // fade, such as 0.25 and 0.75. The check does not depend on the fade being over.
      EXPECT_FLOAT_EQ(s->m_cupItem->capAlpha() + s->m_cupItem->picksAlpha(), 1.0f);
    }
  // The solved board of this level leaves two sticks empty, and those never get caps.
  EXPECT_EQ(capped, static_cast<int>(level->row.waters.size()) - 2);
}

// Quitting in a ball level: the sticks go back to the pool while their views
// still exist (left to the end of the process, recycling them crashed).
TEST_F(StickPlayTest, QuittingMidLevelRecyclesTheSticksBeforeTheSceneGoes) {
  SetLevel({3}, 4, {"1/2/2/2", "3/2", "3/3/1/1"});
  LoadSticks();
  ASSERT_FALSE(Sticks().stickItemCtrls.empty());
  engine::Application::NotifyQuit();
  // Either outcome passes: the control is already gone, or it is still there with an empty list.
  // HasInstance comes first, so the list is not asked for once the control is gone.
  EXPECT_TRUE(!CupStickControl::HasInstance() || Sticks().stickItemCtrls.empty()) << "no stick is left to the process's end";
}

// A ball board recorded before a lipstick detour comes back as it was left, not empty.
TEST_F(StickPlayTest, TheSavedBoardOfABallLevelHoldsItsSticksAndLoadsBackTheSame) {
  SetLevel({3}, 4, {"1/2/2/2", "3/2", "3/3/1/1"});
  LoadSticks();
  // Stick 1 has room for two, so two of the three 2s move and one stays. The board to be saved
  // therefore differs from the start deal on both sticks.
  Move(0, 1);
  const auto saved = CupCtrl::Instance().itemControl->GetCurCupStrA();
  ASSERT_EQ(saved.size(), 3u);
  // One entry per slot from the bottom, colour first, then the hidden flag. Empty slots are
  // written as 0_0, so a stick of two pieces still has four entries.
  EXPECT_EQ(saved[0], "1_0/2_0/0_0/0_0");
  EXPECT_EQ(saved[1], "3_0/2_0/2_0/2_0");
  std::vector<std::vector<int>> before;
  for (int i = 0; i < 3; ++i) before.push_back(PiecesOf(i));

  // Back from a lipstick level, the normal line's saved board is loaded.
  level->model = LevelModelType::NormalModel;
  level->haveRecord = true;
  level->savedBoard = saved;
  CupCtrl::Instance().levelLoader->lastLevelModel = LevelModelType::LipstickLevel;
  LoadSticks();
  // The level row still holds the start deal, because SetLevel was not called again. Had that been
  // loaded, stick 0 would read {1, 2, 2, 2} and not {1, 2}.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(PiecesOf(i), before[static_cast<std::size_t>(i)]) << "stick " << i;
}

// The add-tube booster on a ball board lays one empty stick at the end of the
// row, spreads the row again and the new stick takes pieces like any other.
TEST_F(StickPlayTest, TheAddedStickIsLaidEmptyAtTheRowsEndAndTakesPieces) {
  SetLevel({3}, 4, {"1/2/2", "2/2", "1/1"});
  LoadSticks();
  ASSERT_TRUE(SettleSticks());
  // Copied before the stick is added, because laying it rewrites the places of the sticks already
  // in the row.
  const float oldFirstX = S(0).cupItemData.initPosX;
  ASSERT_TRUE(LayAddedStick(pool.Spawn(StickItem::kPath), 4));
  ASSERT_EQ(Sticks().stickItemCtrls.size(), 4u);
  EXPECT_EQ(S(3).cupItemData.index, 3);
  EXPECT_TRUE(PiecesOf(3).empty());
  EXPECT_EQ(CupCtrl::Instance().levelDataRecoder->curCupDatas().size(), 4u) << "the record holds the new stick";
  EXPECT_LT(S(0).cupItemData.initPosX, oldFirstX) << "the row is spread again";
  // With even spacing the outer pair and the inner pair have the same sum: places -150, -50, 50
  // and 150 give 0 both times. This holds wherever the row's middle lies.
  EXPECT_NEAR(S(0).cupItemData.initPosX + S(3).cupItemData.initPosX,
              S(1).cupItemData.initPosX + S(2).cupItemData.initPosX, 0.5f)
      << "spread evenly about the row's middle";
  ASSERT_TRUE(SettleSticks());
  Move(0, 3);
  EXPECT_EQ(PiecesOf(3), (std::vector<int>{2, 2}));
  // Without a view there is nothing to lay, and the call reports that by returning false.
  EXPECT_FALSE(LayAddedStick(nullptr, 4));
}

// A sixth stick on a row of five shrinks every stick: the pieces already on
// the board shrink with them and stay inside their sticks.
TEST_F(StickPlayTest, PiecesShrinkWithTheirSticksWhenAnAddedStickNarrowsTheRow) {
  SetLevel({5}, 4, {"1/2/2/1", "2/1/1/2", "3/3/4/4", "4/4/3/3", ""});
  LoadSticks();
  ASSERT_TRUE(SettleSticks());
  const float oldH = S(0).itemRect()->sizeDelta().y;
  ASSERT_TRUE(LayAddedStick(pool.Spawn(StickItem::kPath), 4));
  // Fatal on purpose: if the sticks kept their size, the checks below would pass without showing
  // that any piece had shrunk.
  ASSERT_LT(S(0).itemRect()->sizeDelta().y, oldH) << "the fixture narrows the sticks";
  auto& sticks = CupStickControl::Instance();
  // Runs before any frame passes, so the pieces must have their new size and place as soon as
  // LayAddedStick returns. It stops at stick 3 because stick 4 is empty and has no top piece.
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(PiecesAtRest(i)) << "stick " << i;
    PickItem* top = S(i).m_BallItems[0];
    // The top piece's place plus one piece height must not pass the stick's height: with a stick
    // of 400 and pieces of 80, it may sit at 320 at most.
    EXPECT_LE(top->transform().localPosition().y + sticks.foodH(), S(i).itemRect()->sizeDelta().y) << "stick " << i;
  }
  ASSERT_TRUE(SettleSticks());
  Move(0, 4);
  EXPECT_EQ(PiecesOf(4), (std::vector<int>{1}));
  EXPECT_TRUE(PiecesAtRest(0));
}

// A stick lifted when the stick is added goes back down, its pieces at the new size.
TEST_F(StickPlayTest, ALiftedStickSettlesAtTheNewSizeWhenAStickIsAdded) {
  SetLevel({5}, 4, {"1/2/2/1", "2/1/1/2", "3/3/4/4", "4/4/3/3", ""});
  LoadSticks();
  ASSERT_TRUE(SettleSticks());
  TapStick(0);
  // Three frames leave the stick in the middle of its rise; after 30 it would already be in
  // WaitPush. The new stick thus arrives while a piece is moving.
  Frames(3);
  ASSERT_EQ(StateOfStick(0), CupState::CupUp);
  ASSERT_TRUE(LayAddedStick(pool.Spawn(StickItem::kPath), 4));
  ASSERT_TRUE(SettleSticks());
  auto& sticks = CupStickControl::Instance();
  EXPECT_TRUE(PiecesAtRest(0));
  // Goes through every piece, the lifted one included. Its size must match the control's present
  // piece size, not the one it had when the lift began.
  for (int k = 0; k < S(0).m_BallItems.Count(); ++k) {
    const auto size = S(0).m_BallItems[k]->rect()->sizeDelta();
    EXPECT_FLOAT_EQ(size.x, sticks.foodW()) << "piece " << k;
    EXPECT_FLOAT_EQ(size.y, sticks.foodH()) << "piece " << k;
  }
}

TEST_F(StickPlayTest, ARunOfThreeOntoRoomTwoMovesTwoAndSettlesOne) {
  SetLevel({3}, 4, {"1/2/2/2", "3/2", "3/3/1/1"});
  LoadSticks();
  ASSERT_TRUE(SettleSticks());
  TapStick(0);
  EXPECT_EQ(StateOfStick(0), CupState::CupUp);
  // The lift counts the whole top run before a target is known. Only the choice of stick 1, with
  // room for two, cuts the three down to two.
  EXPECT_EQ(S(0).cupItemData.operateWaterNum, 3) << "the whole run rises";
  Frames(30);
  EXPECT_EQ(StateOfStick(0), CupState::WaitPush);
  TapStick(1);
  Frames(2);
  // Two frames after the tap the pieces are still on their way, but the record already shows the
  // finished move. Pieces are compared with it only after settling.
  EXPECT_EQ(RecordOf(0), (std::vector<int>{1, 2}));
  EXPECT_EQ(RecordOf(1), (std::vector<int>{3, 2, 2, 2}));
  // The entry starts with giver 0 and taker 1. It holds no 3, though three pieces rose, because it
  // describes what moved and not what was lifted.
  EXPECT_EQ(level->records, std::vector<std::string>{"0_1_2_2_0_4_0"});
  ASSERT_TRUE(SettleSticks());
  EXPECT_EQ(PiecesOf(0), (std::vector<int>{1, 2}));
  EXPECT_EQ(PiecesOf(1), (std::vector<int>{3, 2, 2, 2}));
  EXPECT_TRUE(PiecesAtRest(0)) << "the third piece settled back";
  EXPECT_TRUE(PiecesAtRest(1));
  EXPECT_EQ(level->steps, -1);
  EXPECT_EQ(Sticks().CurSelectStickItem, nullptr);
}

TEST_F(StickPlayTest, UndoPutsThePiecesBackOnTheGiverAndTakesTheCapsOff) {
  SetLevel({3}, 4, {"1/2/2", "2/2", "1/1"});
  LoadSticks();
  ASSERT_TRUE(SettleSticks());
  const auto before = CupCtrl::Instance().levelDataRecoder->curCupDatas();
  Move(0, 1);
  EXPECT_TRUE(S(1).cupItemData.isFillCom);
  // The sticks have settled, yet undo is still refused: the filled stick is waiting for its
  // completion check, and the caps come only after that.
  EXPECT_FALSE(StickStepUndo::UndoLast(level->records)) << "no undo while the completed stick awaits its check";
  Frames(90);
  EXPECT_GE(S(1).m_cupItem->capCount(), 1);
  // Undo is asked for through CupStepUndo, the call tube boards use, and it must put back stick
  // pieces as well.
  ASSERT_TRUE(CupStepUndo::UndoLast(level->records));
  EXPECT_EQ(CupCtrl::Instance().levelDataRecoder->curCupDatas(), before);
  EXPECT_EQ(PiecesOf(0), (std::vector<int>{1, 2, 2}));
  EXPECT_EQ(PiecesOf(1), (std::vector<int>{2, 2}));
  EXPECT_FALSE(S(1).cupItemData.isFillCom);
  EXPECT_FALSE(S(1).cupItemData.isCom);
  // Read before another frame passes, so undo has to restore the look at once instead of fading it
  // back.
  EXPECT_FLOAT_EQ(S(1).m_cupItem->capAlpha(), 0.0f);
  EXPECT_FLOAT_EQ(S(1).m_cupItem->picksAlpha(), 1.0f);
  ASSERT_TRUE(SettleSticks());
  EXPECT_TRUE(PiecesAtRest(0));
  EXPECT_TRUE(PiecesAtRest(1));
  EXPECT_TRUE(level->records.empty());
  // The same move again completes the stick once more, with as many caps as before.
  const int caps = S(1).m_cupItem->capCount();
  Move(0, 1);
  Frames(90);
  // Caps are not stacked up by repeated completion: the count after the second fill equals the
  // count after the first.
  EXPECT_EQ(S(1).m_cupItem->capCount(), caps);
}

TEST_F(StickPlayTest, ARefusedTargetSendsTheLiftedStickDownWithItsTip) {
  CupCtrl::Switches().stickModelOpenTip = true;
  SetLevel({3}, 4, {"1/2", "3/3/1/2", "3/1"});
  LoadSticks();
  ASSERT_TRUE(SettleSticks());
  TapStick(0);
  Frames(30);
  // Both sticks have a 2 on top, so only the lack of room can refuse this move. That singles out
  // the fill tip from the colour tip.
  TapStick(1);  // full
  EXPECT_EQ(StateOfStick(1), CupState::CupIdel);
  ASSERT_TRUE(SettleSticks());
  EXPECT_TRUE(Logged("试管0进入放下状态"));
  EXPECT_EQ(ui->tips, std::vector<std::string>{LangConfigHelper::Instance().StickModel_FillTip()});
  EXPECT_TRUE(PiecesAtRest(0));
  TapStick(0);
  Frames(30);
  TapStick(2);  // room, but another colour on top
  ASSERT_TRUE(SettleSticks());
  // The tips list keeps growing through the test, so the second refusal must add exactly one entry
  // after the first.
  EXPECT_EQ(ui->tips, (std::vector<std::string>{LangConfigHelper::Instance().StickModel_FillTip(),
                                                LangConfigHelper::Instance().StickModel_DiffTip()}));
  EXPECT_TRUE(level->records.empty());
  EXPECT_EQ(PiecesOf(0), (std::vector<int>{1, 2}));
  EXPECT_TRUE(PiecesAtRest(0));
}

TEST_F(StickPlayTest, TapsWhileRisingAreIgnoredAndASecondTapPutsTheStickDown) {
  SetLevel({2}, 4, {"1/2", "#"});
  LoadSticks();
  ASSERT_TRUE(SettleSticks());
  TapStick(0);
  // Comes in the same frame as the first tap, while the stick is rising. Were it taken as a
  // cancel, the stick would be on its way down below.
  TapStick(0);
  EXPECT_EQ(StateOfStick(0), CupState::CupUp);
  Frames(30);
  ASSERT_EQ(StateOfStick(0), CupState::WaitPush);
  TapStick(0);
  Frames(1);
  EXPECT_EQ(StateOfStick(0), CupState::CupDown);
  ASSERT_TRUE(SettleSticks());
  EXPECT_TRUE(PiecesAtRest(0));
  // An empty idle stick with nothing selected ignores the tap.
  TapStick(1);
  EXPECT_EQ(StateOfStick(1), CupState::CupIdel);
}

TEST_F(StickPlayTest, TwoSourcesFeedOneTargetThatWaitsForBoth) {
  SetLevel({3}, 4, {"1/2", "3/2", "#"});
  LoadSticks();
  ASSERT_TRUE(SettleSticks());
  TapStick(0);
  Frames(30);
  TapStick(2);
  Frames(2);
  // Which of the two states is reached depends on how far the first piece has come. What matters
  // is that the target is already busy when the second source is sent to it.
  EXPECT_TRUE(StateOfStick(2) == CupState::WaitReceive || StateOfStick(2) == CupState::ReceiveWater);
  TapStick(1);
  // No frame passes between these two taps, so the target is chosen while stick 1 is still rising
  // and the first move may not be over.
  TapStick(2);
  ASSERT_TRUE(SettleSticks());
  // One 2 comes from each source. A target that went idle after the first arrival could miss the
  // second piece, and screen and record would differ.
  EXPECT_EQ(PiecesOf(2), (std::vector<int>{2, 2}));
  EXPECT_EQ(RecordOf(2), (std::vector<int>{2, 2}));
  EXPECT_TRUE(PiecesAtRest(2));
}

TEST_F(StickPlayTest, SticksWithoutAFirstColourFinishAtOnceAndTheLevelCanEnd) {
  // "" and a leading 0 used to leave a stick without a machine: never a target, so the level could not end.
  SetLevel({4}, 2, {"1/2", "2/1", "", "0/0"});
  LoadSticks();
  // Only sticks 2 and 3 are looked at, the ones given as "" and "0/0". Both must have a machine
  // right after loading, before any settling.
  for (int i = 2; i < 4; ++i) {
    ASSERT_TRUE(S(i).stickFsm) << i;
    EXPECT_TRUE(S(i).IsEmptyCup()) << i;
    EXPECT_EQ(StateOfStick(i), CupState::CupIdel) << i;
  }
  ASSERT_TRUE(SettleSticks());
  // Sticks 0 and 1 are full at two pieces, so the first move can only go to an empty one. For
  // example, the 2 goes from 0 to 2, the 1 from 1 to 0, then the last 2 from 1 to 2.
  const auto path = SolverPath(CupCtrl::Instance().levelDataRecoder->curCupDatas(), 2);
  ASSERT_FALSE(path.empty());
  for (auto [from, to] : path) Move(from, to);
  EXPECT_TRUE(CupCtrl::Instance().levelDataRecoder->levelCom());
  for (int i = 0; i < 300 && ui->opened.empty(); ++i) Frames(1);
  EXPECT_EQ(ui->opened, std::vector<std::string>{"GameSettleUI"});
}

TEST_F(StickPlayTest, RestartRedealsThePiecesKeepingEachOnesLook) {
  SetLevel({3}, 4, {"1/2/2", "2/2", "1/1"});
  LoadSticks();
  ASSERT_TRUE(SettleSticks());
  // Keyed by the piece object itself, because restart is expected to deal out the same objects
  // again, perhaps to other places.
  std::map<PickItem*, std::pair<float, float>> looks;
  for (int i = 0; i < 3; ++i)
    for (int k = 0; k < S(i).m_BallItems.Count(); ++k) {
      PickItem* p = S(i).m_BallItems[k];
      looks[p] = {p->tilt, p->sizeScale};
    }
  Move(0, 1);
  // By now stick 1 is full, stick 2 is empty and stick 0 holds three 1s, so restart has to bring
  // pieces back to every stick.
  Move(2, 0);
  CupCtrl::Instance().ResetAllCups();
  ASSERT_TRUE(SettleSticks());
  EXPECT_EQ(PiecesOf(0), (std::vector<int>{1, 2, 2}));
  EXPECT_EQ(PiecesOf(1), (std::vector<int>{2, 2}));
  EXPECT_EQ(PiecesOf(2), (std::vector<int>{1, 1}));
  EXPECT_EQ(CupCtrl::Instance().levelDataRecoder->curCupDatas(), CupCtrl::Instance().levelDataRecoder->originCupDatas());
  EXPECT_TRUE(level->records.empty());
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(PiecesAtRest(i)) << i;
    for (int k = 0; k < S(i).m_BallItems.Count(); ++k) {
      PickItem* p = S(i).m_BallItems[k];
      // Fatal before the lookup below, since operator[] would quietly add an entry for an unknown
      // piece. A piece created by the restart is caught here.
      ASSERT_TRUE(looks.count(p));
      EXPECT_EQ(looks[p], std::make_pair(p->tilt, p->sizeScale));
    }
  }
  // Stick 1 was filled by the first move. Caps may remain on it after the restart, but then they
  // must be fully transparent.
  EXPECT_FALSE(S(1).m_cupItem->capCount() > 0 && S(1).m_cupItem->capAlpha() > 0.0f);
}

TEST_F(StickPlayTest, PutFlagsSayWhichSticksCanTakeTheLiftedRun) {
  screens->putTip = true;
  SetLevel({4}, 4, {"1/2", "3/2", "2/1", "#"});
  LoadSticks();
  ASSERT_TRUE(SettleSticks());
  TapStick(0);
  Frames(30);
  ASSERT_EQ(StateOfStick(0), CupState::WaitPush);
  EXPECT_FALSE(S(0).m_cupItem->flagShown()) << "the lifted stick shows no flag";
  // Both can take the lifted 2: stick 1 shows a 2 and has room, stick 3 is empty. Stick 2 also has
  // room but shows a 1.
  for (int i : {1, 3}) {
    EXPECT_TRUE(S(i).m_cupItem->flagShown()) << i;
    EXPECT_TRUE(S(i).m_cupItem->flagCan()) << i;
  }
  EXPECT_TRUE(S(2).m_cupItem->flagShown());
  EXPECT_FALSE(S(2).m_cupItem->flagCan()) << "another colour on top";
  TapStick(0);
  ASSERT_TRUE(SettleSticks());
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(S(i).m_cupItem->flagShown()) << i;
}

TEST_F(StickPlayTest, TheHintLiftsItsSourceAndMovesOntoItsTarget) {
  SetLevel({3}, 4, {"1/2", "3/2", "#"});
  LoadSticks();
  ASSERT_TRUE(SettleSticks());
  screens->tipStart = true;
  // No tap is made from here on. The two flags name the source and the target, and the sticks must
  // start the move themselves as frames pass.
  S(1).isOpenTipStep_push = true;
  S(2).isOpenTipStep_recei = true;
  ASSERT_TRUE(SettleSticks());
  Frames(30);
  ASSERT_TRUE(SettleSticks());
  EXPECT_EQ(PiecesOf(2), (std::vector<int>{2}));
  EXPECT_EQ(PiecesOf(1), (std::vector<int>{3}));
  EXPECT_FALSE(screens->tipStart) << "the hint's use ends with its move";
  // Both flags have to drop with the move, otherwise the sticks would still be marked as a hint's
  // source and target. The single record below shows the move ran once.
  EXPECT_FALSE(S(1).isOpenTipStep_push);
  EXPECT_FALSE(S(2).isOpenTipStep_recei);
  EXPECT_EQ(level->records.size(), 1u);
}

TEST_F(StickPlayTest, MaskLevelsShowOnlyTheTopRun) {
  level->mask = true;
  SetLevel({2}, 4, {"1/3/2/2", "#"});
  LoadSticks();
  ASSERT_TRUE(SettleSticks());
  // A piece that has no mask object counts as uncovered, the same as one whose mask is switched
  // off.
  auto masked = [](PickItem* p) {
    auto* m = Tolvane::FindDeep(&p->transform(), "imgMask");
    return m && m->gameObject().activeSelf();
  };
  EXPECT_FALSE(masked(S(0).m_BallItems[0]));
  EXPECT_FALSE(masked(S(0).m_BallItems[1]));
  // Counted from the top, "1/3/2/2" gives 2, 2, 3, 1, so indexes 2 and 3 are the pieces under the
  // top run.
  EXPECT_TRUE(masked(S(0).m_BallItems[2]));
  EXPECT_TRUE(masked(S(0).m_BallItems[3]));
  Move(0, 1);
  // The two 2s have left, so the indexes moved up: 0 is now the 3 and 1 is the bottom 1.
  EXPECT_FALSE(masked(S(0).m_BallItems[0])) << "the colour under the moved run shows";
  EXPECT_TRUE(masked(S(0).m_BallItems[1]));
}

TEST_F(StickPlayTest, TheLastLegOfAMoveIsCappedInTime) {
  // Built on bare objects with no level loaded, so only the mover changes the piece's position.
  auto* parent = engine::GameObject::CreateWith<engine::RectTransform>("picks", &canvas->transform());
  auto* go = engine::GameObject::CreateWith<engine::RectTransform>("piece", &parent->transform());
  auto* mover = go->AddComponent<BallMoveReader>();
  int over = 0;
  mover->AddMoveDatas({0, 600}, false);
  mover->StartReadMove(100.0f, 0.25f, [&] { ++over; });
  EXPECT_FLOAT_EQ(mover->curSpeed, 2400.0f) << "600 units at 100 would take 6 s; the leg takes 0.25 s";
  // A frame is about a sixtieth of a second, so 0.25 s is about 15 frames: 13 are too few and 16
  // are enough.
  Frames(13);
  EXPECT_TRUE(mover->isStartRead);
  Frames(3);
  EXPECT_FALSE(mover->isStartRead);
  EXPECT_EQ(over, 1);
  // The piece stops exactly on its target, even though a step of about 40 units a frame could
  // carry it past.
  EXPECT_FLOAT_EQ(go->transform().localPosition().y, 600.0f);
  // A short leg keeps the base speed; a paused game freezes it.
  mover->AddMoveDatas({0, 610}, false);
  mover->StartReadMove(100.0f, 0.25f, nullptr);
  // The leg is measured from where the piece stands: 10 units at 100 take 0.1 s, below the 0.25 s
  // limit, so the speed is not raised.
  EXPECT_FLOAT_EQ(mover->curSpeed, 100.0f);
  engine::Time::SetTimeScale(0.0f);
  Frames(30);
  EXPECT_TRUE(mover->isStartRead);
  EXPECT_FLOAT_EQ(go->transform().localPosition().y, 600.0f);
  // The time scale is global, so it has to be back at 1 for the rest of this leg and for tests
  // that run afterwards.
  engine::Time::SetTimeScale(1.0f);
  // The remaining 0.1 s needs about six frames; eight leave a small margin.
  Frames(8);
  EXPECT_FALSE(mover->isStartRead);
  EXPECT_FLOAT_EQ(go->transform().localPosition().y, 610.0f);
}

}  // namespace
}  // namespace boardtest

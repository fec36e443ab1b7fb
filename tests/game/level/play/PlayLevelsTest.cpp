/*
 * Plays levels through the hub from entering to settling and checks what a pass, a skip, a replay
 * or running out of steps changes. The pour that completes a board also passes the level: the hub
 * fills lastPass, pays any reward and moves the current level on, and the settle and home steps
 * come after that. Later tests drive the board's service seam, the quick pass and the table of
 * settle screens. The hub is shared and its record is on disk, so a Restart shows what was really
 * saved.
 */
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include "game/level/modes/StickLevelControl.h"
#include "tests/game/level/LevelTestSupport.h"

namespace level_test {
namespace {


class PlayLevelsTest : public LevelTest {
 protected:
  // Pours whatever the solver proposes until the recorder reports the level complete. It gives up
  // when the solver finds no step or the board refuses one, and the guard of 200 pours ends a
  // solver that goes round in circles. A board that is already complete returns true without a
  // pour.
  bool Solve(CoreLevelBoard& b) {
    for (int guard = 0; guard < 200 && !b.Recoder().levelCom(); ++guard) {
      int from = -1, to = -1;
      if (!SolverStep(b, from, to)) return false;
      if (!b.Pour(from, to)) return false;
    }
    return b.Recoder().levelCom();
  }
  // The settle step of the settle controller after a pass with a level-up.
  void SettleStep() {
    auto& h = hub();
    h.AddShinmingLevelGap();
    h.AddDiamondLevelGap();
    h.AddGoldCoinLevelGap();
    h.CheckShinmingIsUnlock();
    h.CheckUnlockSavePort();
    h.SetIsOncePassLv(true);
  }
};

// The in-level screen is open: a level entered while it is open loads on its board.
class OpenPlayScreen : public NoLevelScreen {
 public:
  // Holds a reference to the fixture's board pointer, not a copy, so each load swaps the board
  // that the test itself reads through board_.
  explicit OpenPlayScreen(std::unique_ptr<CoreLevelBoard>& board) : board_(board) {}
  bool IsMainFunOpen() override { return true; }
  void LoadLevelShow(bool) override {
    // The assignment destroys the board before it, so a reference taken to the old board is dead
    // after a load; the tests dereference board_ anew each time.
    board_ = std::make_unique<CoreLevelBoard>();
    // Only the latest result is kept, while loads counts every call.
    loaded = board_->LoadLevel();
    ++loads;
  }
  bool loaded = false;
  int loads = 0;

 private:
  std::unique_ptr<CoreLevelBoard>& board_;
};

TEST_F(PlayLevelsTest, AGamePlaysTheFirstThreeLevelsAndItsProgressSurvivesARestart) {
  const int coins = hub().CurCoinNum();
  int earned = 0;
  for (int level = 1; level <= 3; ++level) {
    ASSERT_EQ(hub().CurLevelIndex(), level);
    auto& b = EnterNormal();
    EXPECT_EQ(hub().curLevelConfig->id, level);
    EXPECT_EQ(hub().curStep, hub().curLvStep());
    EXPECT_NE(std::find(reports->events.begin(), reports->events.end(), "game_start:" + std::to_string(level)),
              reports->events.end());
    // Read before solving, because the last pour already makes the next level the current one.
    const int reward = hub().curPassLvCoin();
    ASSERT_TRUE(Solve(b)) << "level " << level;
    // Fewer steps are left than the level granted, so the pours were charged.
    EXPECT_LT(hub().curStep, hub().curLvStep());
    EXPECT_FALSE(hub().StepOutTimerRunning());
    // The last pour passed the level: paid once, the next level is current, and the pass was new.
    EXPECT_TRUE(hub().lastPass().isNew);
    EXPECT_EQ(hub().lastPass().level, level);
    EXPECT_EQ(hub().lastPass().coins, reward);
    EXPECT_EQ(hub().LevelComplete().coins, reward);  // a settle screen asking again changes nothing
    EXPECT_EQ(hub().CurLevelIndex(), level + 1);
    earned += reward;
    SettleStep();
    hub().BackToHome();
    EXPECT_TRUE(ui->IsOpen("HomeMenuUI"));
  }
  EXPECT_EQ(hub().CurCoinNum(), coins + earned);
  const std::string raw = foundation_test::ReadFile(SaveFile("LevelManager"));
  EXPECT_EQ(raw.find("curleveIndex"), std::string::npos) << "the record is saved enciphered";
  // Levels 1 to 3 were passed, so the saved current level is 4.
  EXPECT_NE(ReadSaved("LevelManager").find("\"curleveIndex\":4"), std::string::npos);
  Restart();
  EXPECT_EQ(hub().CurLevelIndex(), 4);
  EXPECT_EQ(hub().CurMaxLevelIndex(), 4);
  EXPECT_EQ(hub().CurCoinNum(), coins + earned);
  auto& next = EnterNormal();
  EXPECT_EQ(hub().curLevelConfig->id, 4);
  EXPECT_GT(next.CupCount(), 0);
}

TEST_F(PlayLevelsTest, NextStartsTheNewCurrentLevelOnTheBoard) {
  auto screen = std::make_unique<OpenPlayScreen>(board_);
  // Install takes ownership of the screen; this plain pointer is kept to read its counters while
  // it stays installed.
  auto* play = screen.get();
  LevelScreenServices().Install(std::move(screen));
  NormalLevelControl::I()->EnterModel();
  ASSERT_TRUE(play->loaded);
  ASSERT_EQ(hub().curLevelConfig->id, 1);
  ASSERT_TRUE(Solve(*board_));
  hub().StartNextLevel();
  // One load came from entering the mode and one from StartNextLevel.
  EXPECT_EQ(play->loads, 2);
  ASSERT_TRUE(play->loaded);
  EXPECT_EQ(hub().CurLevelIndex(), 2);
  EXPECT_EQ(hub().curLevelConfig->id, 2);
  // The hub must point at the new board, since the one it used for level 1 has been destroyed.
  EXPECT_EQ(hub().board, board_.get());
  EXPECT_FALSE(board_->Recoder().levelCom());
  EXPECT_EQ(hub().curStep, hub().curLvStep());
  EXPECT_FALSE(ui->IsOpen("HomeMenuUI"));
}

TEST_F(PlayLevelsTest, AReplayOfThePassedLevelPaysNothing) {
  auto screen = std::make_unique<OpenPlayScreen>(board_);
  LevelScreenServices().Install(std::move(screen));
  NormalLevelControl::I()->EnterModel();
  ASSERT_TRUE(Solve(*board_));
  // Taken after the first pass has paid, so a later difference could only come from the replay.
  const int coins = hub().CurCoinNum();
  hub().ReplayLevel();
  // The replay loads level 1 again although the current level is already 2, and passing it must
  // not move that on.
  EXPECT_EQ(hub().curLevelConfig->id, 1);
  ASSERT_TRUE(Solve(*board_));
  EXPECT_FALSE(hub().lastPass().isNew);
  EXPECT_FALSE(hub().lastPass().paid);
  EXPECT_EQ(hub().CurCoinNum(), coins);
  EXPECT_EQ(hub().CurLevelIndex(), 2);
  hub().BackToHome();
  EXPECT_TRUE(ui->IsOpen("HomeMenuUI"));
}

// One case of the ball line: its selected and highest level, the main line's two numbers, and
// whether the pass is new and therefore paid.
struct BallPass {
  const char* name;
  int ballLevel, ballMax, mainLevel, mainMax;
  bool paid;
};
class BallLevelPassTest : public PlayLevelsTest, public ::testing::WithParamInterface<BallPass> {};

// The main line's numbers say nothing about the ball line's.
TEST_P(BallLevelPassTest, PaysOnlyOnTheBallLinesFirstPass) {
  const BallPass& c = GetParam();
  auto* stick = StickLevelControl::I();
  stick->SetCurSelectLevelIndex(c.ballLevel);
  stick->SetCurMaxLevelIndex(c.ballMax);
  // The main numbers are set to contradict the ball line's. In the second case main level 9 of 9
  // would look new, yet ball level 2 of 4 is a replay and pays nothing.
  hub().SetCurLevelIndex(c.mainLevel);
  hub().SetCurMaxLevelIndex(c.mainMax);
  hub().SetCurLevelModelType(LevelModelType::StickLevel);
  const int coins = hub().CurCoinNum();
  const auto& pass = hub().LevelComplete();
  EXPECT_EQ(pass.isNew, c.paid);
  EXPECT_EQ(pass.paid, c.paid);
  // The exact balance is compared only for unpaid cases; a paid one is judged by the flags above.
  if (!c.paid) { EXPECT_EQ(hub().CurCoinNum(), coins); }
}
// The case name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Lines, BallLevelPassTest,
                         ::testing::Values(BallPass{"FirstPassOnAnOldMainLevel", 4, 4, 2, 9, true},
                                           BallPass{"ReplayOnTheNewestMainLevel", 2, 4, 9, 9, false},
                                           BallPass{"ReplayOnAnOldMainLevel", 2, 4, 2, 9, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayLevelsTest, ASkippedLevelAdvancesWithoutCoins) {
  hub().SetCurLevelIndex(5);
  // With the highest level equal to the current one, level 5 has not been passed before, so the
  // missing payment is due to the skip and not to a replay.
  hub().SetCurMaxLevelIndex(5);
  EnterNormal();
  const int coins = hub().CurCoinNum();
  hub().SkipLevel();
  EXPECT_TRUE(ui->IsOpen("GameSettleUI"));
  EXPECT_TRUE(hub().lastPass().isSkip);
  EXPECT_FALSE(hub().lastPass().paid);
  EXPECT_EQ(hub().CurCoinNum(), coins);
  EXPECT_EQ(hub().CurLevelIndex(), 6);
}

TEST_F(PlayLevelsTest, RunningOutOfStepsOffersTheReliveAfterThreeSecondsOnlyOnce) {
  // Two mixed tubes and two empty ones cannot be completed by a single pour, so the last step
  // really runs out.
  auto& b = Board({"1/2/1/2", "2/1/2/1", "#", "#"});
  hub().SetCurLevelModelType(LevelModelType::NormalModel);
  hub().curStep = 1;
  ASSERT_TRUE(b.Pour(0, 2));
  EXPECT_TRUE(screens->fullMask);
  EXPECT_TRUE(hub().StepOutTimerRunning());
  props().revo->SetCurHaveNum(1);
  props().revo->Use(1, true);  // an undo gives the step back, a pour takes it again
  ASSERT_TRUE(b.Pour(0, 2));
  // Two seconds stay under the limit; the next 1.5 make 3.5 and go past it.
  hub().Updata(2.0f, 2.0f);
  EXPECT_FALSE(ui->IsOpen("GameReliveUI"));
  hub().Updata(1.5f, 1.5f);
  EXPECT_TRUE(ui->IsOpen("GameReliveUI"));
  // Once the relive is offered the step count is -1 and not 0, and the timer has stopped.
  EXPECT_EQ(hub().curStep, -1);
  EXPECT_FALSE(hub().StepOutTimerRunning());
  EXPECT_NE(std::find(reports->events.begin(), reports->events.end(), "game_fail:1"), reports->events.end());
}

TEST_F(PlayLevelsTest, ALastPourThatCompletesTheBoardOffersNoRelive) {
  // The lone 1 in the second tube fills the first to four of one colour, so the pour that uses the
  // last step also completes the board.
  auto& b = Board({"1/1/1", "1", "#"});
  hub().SetCurLevelModelType(LevelModelType::NormalModel);
  hub().curStep = 1;
  ASSERT_TRUE(b.Pour(1, 0));
  ASSERT_TRUE(b.Recoder().levelCom());
  // Five seconds is well past the three-second wait, so an offer would have shown by now.
  hub().Updata(5.0f, 5.0f);
  EXPECT_FALSE(hub().StepOutTimerRunning());
  EXPECT_FALSE(ui->IsOpen("GameReliveUI"));
}

TEST_F(PlayLevelsTest, TheCurrentLevelSurvivesAKillBetweenSaves) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The child alternates two values so that each call changes the level, and it never leaves the
    // loop, so it cannot run on into the rest of the test program.
    for (int i = 2;; ++i) hub().SetCurLevelIndex(i % 2 == 0 ? 20 : 21);
  }
  usleep(200000);
  // SIGKILL cannot be caught, so the child may stop in the middle of a save with no clean-up.
  kill(child, SIGKILL);
  int status = 0;
  // Waiting makes sure the child is gone before Restart reads the file it was writing.
  waitpid(child, &status, 0);
  Restart();
  EXPECT_TRUE(manager()->canSave);
  const int level = hub().CurLevelIndex();
  // Level 1 is accepted too, for a child killed before its first save was finished.
  EXPECT_TRUE(level == 20 || level == 21 || level == 1) << level;
}

}  // namespace
}  // namespace level_test

#include "game/level/LevelBoardServices.h"

namespace level_test {
namespace {

TEST_F(LevelTest, TheBoardsQuestionsAreAnsweredByTheHubAndTheUndoBooster) {
  BoardLevelServices().Install(std::make_unique<LevelBoardServices>());
  auto& seam = BoardLevelServices().Get();
  hub().SetCurLevelIndex(10);
  hub().SetCurLevelModelType(LevelModelType::NormalModel);
  props().OnLevelStart();
  auto& b = Board({"1/1/2", "2", "#"});
  hub().curStep = 4;
  seam.RecodeCupStep(0, 1, 1, 2, 0, 0);
  seam.StepOperate(-1);
  // The sixth field is the step count at the time of recording, 4, put in before the last
  // argument. That is why the step is recorded before StepOperate lowers the count to 3.
  EXPECT_EQ(seam.CupStepRecords(), std::vector<std::string>{"0_1_1_2_0_4_0"});
  // Recording also moves the water in the recorder's data: tube 1 held one 2 and now holds two.
  EXPECT_EQ(b.Recoder().curCupDatas()[1], (std::vector<int>{2, 2}));
  EXPECT_EQ(hub().curStep, 3);
  EXPECT_EQ(seam.CurModel(), LevelModelType::NormalModel);
  EXPECT_EQ(seam.ExtraTubesInLastRow(), 0);
  props().addCup->RecodeAddCupLevel();
  hub().replayAddCupLvs().push_back(10);
  // The booster's record and a replay entry for the current level 10 together take the answer from
  // 0 to 2.
  EXPECT_EQ(seam.ExtraTubesInLastRow(), 2);
  seam.ClearCupStepRecords();
  EXPECT_TRUE(seam.CupStepRecords().empty());
}

}  // namespace
}  // namespace level_test

namespace level_test {
namespace {

TEST_F(LevelTest, QuickPassHintsForFreeAndRaisesThePourSpeedFromTheThirdPress) {
  auto& b = Board({"1/2/1/2", "2/1/2/1", "#", "#"});
  hub().SetCurLevelModelType(LevelModelType::NormalModel);
  hub().curStep = 5;
  hub().startQuickPass = true;
  props().tip->SetCurHaveNum(1);
  hub().Updata(0.016f, 0.016f);
  // The hint's search runs in slices; this drives it to its end so that the tip is there to check.
  SortArithmetic::Instance().ResumeUntilDone(100000);
  EXPECT_TRUE(props().tip->isUsing);
  EXPECT_GE(b.tipFrom, 0);
  // The count is still 1, so the quick pass did not spend a booster.
  EXPECT_EQ(props().tip->curHaveNum(), 1);
  hub().OnQuickPassPress();
  hub().OnQuickPassPress();
  EXPECT_EQ(b.pushSpRatio, 1);
  const int raised = ConfigMgr::Instance().settingConfig->QuickPassAddRatio + 2;
  hub().OnQuickPassPress();
  EXPECT_EQ(b.pushSpRatio, raised);
  hub().OnQuickPassPress();
  // A fourth press does not add to the ratio again.
  EXPECT_EQ(b.pushSpRatio, raised);
  hub().StopQuickPass();
  EXPECT_EQ(b.pushSpRatio, 1);
  EXPECT_FALSE(hub().startQuickPass);
}

}  // namespace
}  // namespace level_test

#include "game/level/LevelModelType.h"

namespace level_test {
namespace {

// What follows a complete board is the level's choice, by its mode.
TEST(LevelModeSets, EveryModeNamesItsSettleScreen) {
  using M = LevelModelType;
  // None and EndlessTimeLevel have no settle screen, and numbers outside the named modes, such as
  // 13 and -1, also give an empty name.
  const std::pair<M, const char*> cases[] = {
      {M::None, ""},
      {M::NormalModel, "GameSettleUI"},
      {M::DairlyChallLevel, "GameSettle_DairlyModeUI"},
      {M::OnlineTimeLevel, "GameSettleUI"},
      {M::NewYearLevel, "NewYearLvGameSucUI"},
      {M::ValentineLevel, "ValentineGameSucUI"},
      {M::EndlessTimeLevel, ""},
      {M::EveryChallLevel, "GameSettle_DairlyModeUI"},
      {M::TrophyChallLevel, "GameSettleUI"},
      {M::EndgameLevel, "Endgame_GameSettleUI"},
      {M::StickLevel, "GameSettleUI"},
      {M::LipstickLevel, "GameSettle_LipstickUI"},
      {M::SpuzzleLevel, "GameSettleUI"},
      {static_cast<M>(13), ""},
      {static_cast<M>(-1), ""},
  };
  for (const auto& [mode, screen] : cases)
    EXPECT_EQ(LevelModelConst::SettleScreen(mode), screen) << static_cast<int>(mode);
}

TEST_F(LevelTest, TheBoardsCompletionPassesTheLevelAndNamesTheSettleScreen) {
  BoardLevelServices().Install(std::make_unique<LevelBoardServices>());
  hub().SetCurLevelIndex(3);
  hub().SetCurMaxLevelIndex(3);
  hub().SetCurLevelModelType(LevelModelType::NormalModel);
  EnterNormal();
  // Called through the service as the board would call it; the return value is only the screen's
  // name, so the outcome is read from lastPass.
  EXPECT_EQ(BoardLevelServices()->LevelComplete(), "GameSettleUI");
  EXPECT_EQ(hub().CurLevelIndex(), 4) << "the level passed before its settle screen is named";
  EXPECT_TRUE(hub().lastPass().isNew);
}

}  // namespace
}  // namespace level_test

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/game/level/LevelTestSupport.h"

namespace level_test {
namespace {


class PlayLevelsTest : public LevelTest {
 protected:
  bool Solve(CoreLevelBoard& b) {
    for (int guard = 0; guard < 200 && !b.Recoder().levelCom(); ++guard) {
      int from = -1, to = -1;
      if (!SolverStep(b, from, to)) return false;
      if (!b.Pour(from, to)) return false;
    }
    return b.Recoder().levelCom();
  }
  // What the settle screen does after a pass with a level-up.
  void SettleLevelUp() {
    auto& h = hub();
    h.SetCurLevelIndex(h.CurLevelIndex() + 1);
    h.SetCurMaxLevelIndex(std::max(h.CurMaxLevelIndex(), h.CurLevelIndex()));
    h.AddCoin(h.curPassLvCoin());
    h.AddShinmingLevelGap();
    h.AddDiamondLevelGap();
    h.AddGoldCoinLevelGap();
    h.CheckShinmingIsUnlock();
    h.CheckUnlockSavePort();
    h.SetIsOncePassLv(true);
  }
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
    ASSERT_TRUE(Solve(b)) << "level " << level;
    EXPECT_LT(hub().curStep, hub().curLvStep());
    EXPECT_FALSE(hub().StepOutTimerRunning());
    earned += hub().curPassLvCoin();
    SettleLevelUp();
    hub().ExitModel(true, true, false);
  }
  EXPECT_EQ(hub().CurCoinNum(), coins + earned);
  const std::string raw = foundation_test::ReadFile(SaveFile("LevelManager"));
  EXPECT_EQ(raw.find("curleveIndex"), std::string::npos);
  Restart();
  EXPECT_EQ(hub().CurLevelIndex(), 4);
  EXPECT_EQ(hub().CurMaxLevelIndex(), 4);
  EXPECT_EQ(hub().CurCoinNum(), coins + earned);
  auto& next = EnterNormal();
  EXPECT_EQ(hub().curLevelConfig->id, 4);
  EXPECT_GT(next.CupCount(), 0);
}

TEST_F(PlayLevelsTest, RunningOutOfStepsOffersTheReliveAfterThreeSecondsOnlyOnce) {
  auto& b = Board({"1/2/1/2", "2/1/2/1", "#", "#"});
  hub().SetCurLevelModelType(LevelModelType::NormalModel);
  hub().curStep = 1;
  ASSERT_TRUE(b.Pour(0, 2));
  EXPECT_TRUE(screens->fullMask);
  EXPECT_TRUE(hub().StepOutTimerRunning());
  props().revo->SetCurHaveNum(1);
  props().revo->Use(1, true);  // an undo gives the step back, a pour takes it again
  ASSERT_TRUE(b.Pour(0, 2));
  hub().Updata(2.0f, 2.0f);
  EXPECT_FALSE(ui->IsOpen("GameReliveUI"));
  hub().Updata(1.5f, 1.5f);
  EXPECT_TRUE(ui->IsOpen("GameReliveUI"));
  EXPECT_EQ(hub().curStep, -1);
  EXPECT_FALSE(hub().StepOutTimerRunning());
  EXPECT_NE(std::find(reports->events.begin(), reports->events.end(), "game_fail:1"), reports->events.end());
}

TEST_F(PlayLevelsTest, ALastPourThatCompletesTheBoardOffersNoRelive) {
  auto& b = Board({"1/1/1", "1", "#"});
  hub().SetCurLevelModelType(LevelModelType::NormalModel);
  hub().curStep = 1;
  ASSERT_TRUE(b.Pour(1, 0));
  ASSERT_TRUE(b.Recoder().levelCom());
  hub().Updata(5.0f, 5.0f);
  EXPECT_FALSE(hub().StepOutTimerRunning());
  EXPECT_FALSE(ui->IsOpen("GameReliveUI"));
}

TEST_F(PlayLevelsTest, TheCurrentLevelSurvivesAKillBetweenSaves) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    for (int i = 2;; ++i) hub().SetCurLevelIndex(i % 2 == 0 ? 20 : 21);
  }
  usleep(200000);
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  Restart();
  EXPECT_TRUE(manager()->canSave);
  const int level = hub().CurLevelIndex();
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
  EXPECT_EQ(seam.CupStepRecords(), std::vector<std::string>{"0_1_1_2_0_4_0"});
  EXPECT_EQ(b.Recoder().curCupDatas()[1], (std::vector<int>{2, 2}));
  EXPECT_EQ(hub().curStep, 3);
  EXPECT_EQ(seam.CurModel(), LevelModelType::NormalModel);
  EXPECT_EQ(seam.ExtraTubesInLastRow(), 0);
  props().addCup->RecodeAddCupLevel();
  hub().replayAddCupLvs().push_back(10);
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
  SortArithmetic::Instance().ResumeUntilDone(100000);
  EXPECT_TRUE(props().tip->isUsing);
  EXPECT_GE(b.tipFrom, 0);
  EXPECT_EQ(props().tip->curHaveNum(), 1);
  hub().OnQuickPassPress();
  hub().OnQuickPassPress();
  EXPECT_EQ(b.pushSpRatio, 1);
  const int raised = ConfigMgr::Instance().settingConfig->QuickPassAddRatio + 2;
  hub().OnQuickPassPress();
  EXPECT_EQ(b.pushSpRatio, raised);
  hub().OnQuickPassPress();
  EXPECT_EQ(b.pushSpRatio, raised);
  hub().StopQuickPass();
  EXPECT_EQ(b.pushSpRatio, 1);
  EXPECT_FALSE(hub().startQuickPass);
}

}  // namespace
}  // namespace level_test

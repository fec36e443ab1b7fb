// What the board asks of endless play through its level seam, answered by the
// level control: the re-deal mark, the next board's masks, the renumbered
// undo steps; and the shipped colour rules of the untimed runs.

#include <set>

#include "game/board/core/BoardText.h"
#include "game/level/LevelBoardServices.h"
#include "tests/game/level/modes/ModesTestSupport.h"

namespace modes_test {
namespace {

class EndlessBoardSeamTest : public ModesTest {
 protected:
  void SetUp() override {
    ModesTest::SetUp();
    BoardLevelServices().Install(std::make_unique<LevelBoardServices>());
  }
  IBoardLevelServices& seam() { return BoardLevelServices().Get(); }
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) EndLessTLevelControl::I()->Updata(1.0f, 1.0f);
  }
};

TEST_F(EndlessBoardSeamTest, TheRunClockStandsStillWhileTheBoardIsReDealt) {
  auto& f = EndlessLevelFactory::Instance();
  auto* timed = EndLessTLevelControl::I();
  f.SetIsAlreadyUnlock(true);
  timed->Unlock();
  f.EnterModel();
  Board({"1/2/1/2", "2/1/2/1", "#"});
  timed->curLevelTimeCount = 100;
  f.AddLevelTimeCount();
  Ticks(2);
  const int left = timed->curLevelTimeCount;
  EXPECT_EQ(left, 98);
  EXPECT_TRUE(props().rearr->IsCanClickItem());
  seam().EndlessSetReRanking(true);
  EXPECT_TRUE(f.isReRanking);
  EXPECT_FALSE(props().rearr->IsCanClickItem()) << "no second rearrange during a re-deal";
  Ticks(3);
  EXPECT_EQ(timed->curLevelTimeCount, left);
  // The re-rank effect ends (at once without a play screen): the clock runs on.
  screens->PlayReRankEff({});
  EXPECT_FALSE(f.isReRanking);
  Ticks(1);
  EXPECT_EQ(timed->curLevelTimeCount, left - 1);
}

TEST_F(EndlessBoardSeamTest, TheNextBoardsMasksComeFromTheActiveEndlessMode) {
  auto* timed = EndLessTLevelControl::I();
  timed->nextIsMaskModel = true;
  EXPECT_TRUE(seam().EndlessNextIsMaskModel());
  timed->nextIsMaskModel = false;
  EXPECT_FALSE(seam().EndlessNextIsMaskModel());
  modeSwitches->endless = 0;  // endless play switched off: nothing is hidden
  timed->nextIsMaskModel = true;
  EXPECT_FALSE(seam().EndlessNextIsMaskModel());
}

TEST_F(EndlessBoardSeamTest, AnInsertedTubeRenumbersTheUndoStepsFromTheCompletingPourOn) {
  props().revo->RestoreSteps({"4_0_1_2_0_4_0", "5_3_1_2_0_4_2", "2_4_1_6_0_4_0"});
  seam().StepCorrect(1, 3);
  EXPECT_EQ(props().revo->cupStepRecoder(),
            (std::vector<std::string>{"4_0_1_2_0_4_0", "6_3_1_2_0_4_2", "2_5_1_6_0_4_0"}));
}

// The untimed runs keep colours back until a run level.
class ShippedColourRulesTest : public ModesTest {
 protected:
  void SetUp() override {
    ModesTest::SetUp();
    modeSwitches->endless = 2;
    StartModes();
    mode = EndlessLevelControl::I();
  }
  static std::set<int> Colours(const LevelConfig& row) {
    std::set<int> out;
    for (const auto& tube : row.waters)
      for (auto part : BoardText::SplitText(tube, '/')) {
        int c = 0;
        if (BoardText::TryParseInt(part, c) && c != 0) out.insert(c);
      }
    return out;
  }
  // The row picked for run level `level` from the shipped plain rows, those with most colours first.
  int PickAt(int level) {
    std::vector<const LevelConfig*> rows(ConfigMgr::Instance().normalLevelConfigsInEndless.begin(),
                                         ConfigMgr::Instance().normalLevelConfigsInEndless.end());
    std::stable_sort(rows.begin(), rows.end(),
                     [](const LevelConfig* a, const LevelConfig* b) { return Colours(*a).size() > Colours(*b).size(); });
    mode->Run().curUseLevels.clear();
    for (const auto* r : rows) mode->Run().curUseLevels.push_back(r->id);
    mode->Run().curUseFifLevels.clear();
    mode->Run().curVirtualLevelIndex = level - 1;
    mode->NextLevelDatas().clear();
    mode->RefreshNextLevelData();
    return mode->CurUseLevelIndex();
  }
  EndlessLevelControl* mode = nullptr;
};

TEST_F(ShippedColourRulesTest, EveryShippedRuleLocksAColourOfTheEndlessRowsUntilARunLevel) {
  ASSERT_FALSE(mode->colourUnlockRules.empty());
  ASSERT_EQ(mode->colourUnlockList.size(), mode->colourUnlockRules.size());
  ASSERT_FALSE(mode->levelConfigs.empty());
  for (std::size_t i = 0; i < mode->colourUnlockList.size(); ++i) {
    const auto [level, colour] = mode->colourUnlockList[i];
    EXPECT_GT(level, 0) << mode->colourUnlockRules[i];
    int with = 0, without = 0;
    for (const auto& [id, row] : mode->levelConfigs) (Colours(*row).count(colour) ? with : without) += 1;
    EXPECT_GT(with, 0) << mode->colourUnlockRules[i] << ": no endless row has the colour";
    EXPECT_GT(without, 0) << mode->colourUnlockRules[i] << ": every endless row has the colour";
  }
}

TEST_F(ShippedColourRulesTest, AnEarlyRunLevelIsPickedWithoutItsLockedColours) {
  int lastLock = 0;
  for (const auto& [level, colour] : mode->colourUnlockList) lastLock = std::max(lastLock, level);
  for (int level : {1, 2, lastLock}) {
    const int id = PickAt(level);
    ASSERT_TRUE(mode->levelConfigs.count(id)) << level;
    const auto colours = Colours(*mode->levelConfigs.at(id));
    for (const auto& [until, colour] : mode->colourUnlockList)
      if (level <= until) { EXPECT_FALSE(colours.count(colour)) << "run level " << level << " picked row " << id; }
  }
  // Past every rule the pool's first row, the one with most colours, is taken.
  std::size_t most = 0;
  for (const auto* row : ConfigMgr::Instance().normalLevelConfigsInEndless) most = std::max(most, Colours(*row).size());
  const int id = PickAt(lastLock + 1);
  ASSERT_TRUE(mode->levelConfigs.count(id));
  EXPECT_EQ(Colours(*mode->levelConfigs.at(id)).size(), most);
}

}  // namespace
}  // namespace modes_test

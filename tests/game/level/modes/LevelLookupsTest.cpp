// Level control's answers to the configuration lookups and texts, as the
// start-up road installs them: blind colours, locked boosters held back from
// reward draws, and the no-way tip of the mode being played.

#include <gtest/gtest.h>

#include <algorithm>

#include "game/foundation/config/ConfigHelper.h"
#include "game/foundation/config/LangConfigHelper.h"
#include "game/level/LevelConfigHelperServices.h"
#include "game/level/LevelLangConfigHelperServices.h"
#include "tests/game/level/modes/ModesTestSupport.h"

namespace modes_test {
namespace {

class LevelLookupsTest : public ModesTest {
 protected:
  void SetUp() override {
    // The base set-up has to run first. Both level services are then put in place for the test, so
    // the two helpers used below give level control's answers.
    ModesTest::SetUp();
    ConfigHelperServices().Install(std::make_unique<LevelConfigHelperServices>());
    LangConfigHelperServices().Install(std::make_unique<LevelLangConfigHelperServices>());
  }
  // A seven-tube start board keeps the run's set-up quick.
  void SmallStartBoards() {
    auto& cfg = ConfigMgr::Instance();
    // The number is set before the rows are classified, because classifying fills the start list
    // from it. The check then catches a table with no row of that size.
    cfg.endlessInitCupNum = 7;
    cfg.ClassifyEndlessLevelConfig(EndlessLevelFactory::Instance().EndlessLevelConfigs());
    ASSERT_FALSE(cfg.initLevelConfigsInEndless.empty());
  }
};

TEST_F(LevelLookupsTest, ABlindLevelDrawsItsBlindColour) {
  const WaterColorConfig* red = ConfigMgr::Instance().dicWaterColor.Find(1);
  ASSERT_NE(red, nullptr);
  // If the two names were equal, both expectations below would pass whichever one was looked up.
  ASSERT_NE(red->colorName, red->colorName_SM);
  auto& h = ConfigHelper::Instance();
  hub().SetCurIsBlindlessModel(false);
  EXPECT_EQ(h.NameToColor(1), *engine::Color::FromHtml(red->colorName));
  hub().SetCurIsBlindlessModel(true);
  EXPECT_EQ(h.NameToColor(1), *engine::Color::FromHtml(red->colorName_SM));
}

TEST_F(LevelLookupsTest, ARowOfALockedBoosterIsNotDrawn) {
  const std::vector<ListArrayInt> rows{{{3, 1, 1, 90}}, {{0, 10, 20, 10}}};
  auto& h = ConfigHelper::Instance();
  props().tip->SetIsUnlock(false);
  // The picks are positions in rows, not booster ids. With the hint locked only position 1 may
  // come back. Once it is unlocked, position 0 has to turn up at least once in thirty draws.
  for (int p : h.GetRandomRewardData(rows, 30)) EXPECT_EQ(p, 1);
  props().tip->SetIsUnlock(true);
  auto picks = h.GetRandomRewardData(rows, 30);
  EXPECT_NE(std::count(picks.begin(), picks.end(), 0), 0);
}

TEST_F(LevelLookupsTest, TheNoWayTipFollowsTheModeBeingPlayed) {
  // Echoing the key in brackets lets the expectations show which text was asked for, whatever its
  // wording.
  Texts([](const std::string& key) { return "<" + key + ">"; });
  auto& h = LangConfigHelper::Instance();
  EXPECT_EQ(h.NoWayTip(), "<NoWayTip>");
  auto& f = EndlessLevelFactory::Instance();
  f.SetIsAlreadyUnlock(true);
  EndLessTLevelControl::I()->Unlock();
  SmallStartBoards();
  f.EnterModel();
  ASSERT_TRUE(f.isInModelState());
  EXPECT_EQ(h.NoWayTip(), "<EndlessTip_NoWayAutoReset>");
  f.ExitModel(true, false);
  EXPECT_EQ(h.NoWayTip(), "<NoWayTip>");
}

}  // namespace
}  // namespace modes_test

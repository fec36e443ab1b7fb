// The ad side's view of the running game's modes: the endless pop-up and the
// festival reports ask the live endless run and the started festival, not a
// fixed "not playing".

#include <gtest/gtest.h>

#include "game/ads/services/LiveAdGame.h"
#include "game/foundation/util/ExtesionMethod.h"
#include "game/level/modes/SpecialLevelModeBase.h"
#include "tests/game/level/modes/ModesTestSupport.h"

namespace {

using namespace modes_test;

// Checks that LiveAdGame answers from the running mode objects. The endless tests drive the real
// factory and the festival test drives this small festival, which reports itself as open so that
// its start depends on its dates and OnInit. Both are process-wide singletons, so the order of
// set-up calls matters and the festival is reset at the end.
class NewYearFestival : public SpcialLvFlyWeightCtrl<NewYearFestival> {
 public:
  bool ActivityIsOpen() override { return true; }

 private:
  friend class GameFramework::ControlBase<NewYearFestival>;
  NewYearFestival() = default;
};

class LiveAdGameTest : public ModesTest {
 protected:
  LiveAdGame game;
};

// The reported kind and the running state are separate answers: kind 2 is reported as soon as the
// modes start, while EndlessInMode turns true at EnterModel and false again at ExitModel.
TEST_F(LiveAdGameTest, TheEndlessAnswersFollowTheRunOfTheChosenKind) {
  modeSwitches->endless = 0;
  StartModes();
  EXPECT_FALSE(game.EndlessInMode());
  EXPECT_EQ(game.EndlessType(), 0);

  modeSwitches->endless = 2;
  StartModes();
  auto& f = EndlessLevelFactory::Instance();
  // The run is prepared before it is entered: unlocked, given an initial tube count, and with its
  // level configurations sorted in.
  f.SetIsAlreadyUnlock(true);
  auto& cfg = ConfigMgr::Instance();
  cfg.endlessInitCupNum = 7;
  cfg.ClassifyEndlessLevelConfig(f.EndlessLevelConfigs());
  EXPECT_EQ(game.EndlessType(), 2);
  EXPECT_FALSE(game.EndlessInMode());  // at home

  f.EnterModel();
  ASSERT_TRUE(game.EndlessInMode());
  for (int i = 0; i < 3; ++i) f.AddComCupNum(1);
  EXPECT_EQ(game.EndlessComCupNum(), 3);

  f.ExitModel(true, false);
  EXPECT_FALSE(game.EndlessInMode());
}

// The two indexes differ, 3 for the cup level and 5 for the bg level, so the answer shows which
// one IsCupLevel selected. Before OnInit the answer is 0 although both are already set, and
// another festival's type gets 0 throughout.
TEST_F(LiveAdGameTest, AFestivalReportsTheLevelPlayedAndItsCompletionOnceStarted) {
  const int newYear = static_cast<int>(ActivityLevelType::NewYearActivity);
  const int valentine = static_cast<int>(ActivityLevelType::ValentineActivity);
  auto* f = NewYearFestival::I();
  f->activityLevelType = newYear;
  f->cupLevelReportIndex = 3;
  f->bgLevelReportIndex = 5;
  f->noticeDate = {2026, 3, 1};
  f->startDate = {2026, 3, 5};
  f->endDate = {2026, 3, 20};
  EXPECT_EQ(game.ActivityLevelReportIndex(newYear), 0);  // not started yet

  f->OnInit();
  f->IsCupLevel = true;
  EXPECT_EQ(game.ActivityLevelReportIndex(newYear), 3);
  f->IsCupLevel = false;
  EXPECT_EQ(game.ActivityLevelReportIndex(newYear), 5);
  EXPECT_EQ(game.ActivityLevelReportIndex(valentine), 0);

  EXPECT_FALSE(game.ActivityIsCom(newYear));
  f->SetIsComCupLevel(true);
  f->SetIsComBgLevel(true);
  f->SetLoadGetRewardNum(3);
  EXPECT_TRUE(game.ActivityIsCom(newYear));
  EXPECT_FALSE(game.ActivityIsCom(valentine));
  // The instance is static and would otherwise carry its completed state into later tests.
  NewYearFestival::ResetInstance();
}

}  // namespace

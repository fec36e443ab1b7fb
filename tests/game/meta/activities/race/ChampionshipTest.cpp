// The championship: unlock and offer, the player's tube score and the
// opponents' chance gains, the count-down with time away, the end by the
// tick and the cool-down.

#include <gtest/gtest.h>

#include "framework/random/RandomHelper.h"
#include "tests/game/meta/activities/race/RaceTestSupport.h"

namespace race_test {
namespace {

// Drives the championship's control over a hand-moved clock and checks what it counts, scores and
// queues. SetUp fills the shared setting table and then switches the championship on, which
// restarts the game. Accept takes the player from level 11 through the offer to a running contest,
// and the tests go on from there with Seconds, Pause, RestartGame and settled levels. Champ() is
// looked up afresh at each use, so it still reaches the current control after a restart.
class ChampionshipTest : public RaceTest {
 protected:
  void SetUp() override {
    RaceTest::SetUp();
    auto& s = *ConfigMgr::Instance().settingConfig;
    s.ChampionshipStart = 10;
    s.ChampionshipShowT = 24;
    s.ChampionshipTcd = 1;
    s.ChampionshipLcd = 2;
    s.ChampionshipAI_T = {3, 5, 7};
    s.ChampionshipAI_TV = {1, 2};
    s.ChampionshipAI_P = {100, 100, 100};
    s.ChampionshipAI_PV = {2, 3};
    // The base SetUp ends by switching the championship off, so this has to come after it.
    Championship(true);
  }
  void Accept() {
    // Level 11 is one past ChampionshipStart; at level 10 itself the contest stays locked. A
    // failed ASSERT here leaves only this helper, not the calling test.
    Reach(11);
    Champ().CheckIsUnlock();
    ASSERT_TRUE(Champ().IsAlreadyUnlock());
    Champ().CheckStartActivityLevel();
    ASSERT_TRUE(Queued(HomePopUI::ChampionshipStartUI));
    // Emptied so that a later Queued check can only see screens queued after the offer.
    ClearQueue();
    Champ().UpdateRaceInfo();
    Champ().StartActivity();
    ASSERT_TRUE(Champ().IsInActivity());
  }
};

TEST_F(ChampionshipTest, TheRaceStepsAsideAndTheFirstContestRunsADay) {
  EXPECT_FALSE(Race().isOpenAcitivityFunc);
  EXPECT_FALSE(Race().StartActivityLevel());
  Reach(10);
  Champ().CheckIsUnlock();
  EXPECT_FALSE(Champ().IsAlreadyUnlock());
  Accept();
  // A ChampionshipShowT of 24 hours gives 24 * 3600 = 86400 seconds.
  EXPECT_EQ(Champ().CurShowTimeCount(), 86400);
  Seconds(3);
  EXPECT_EQ(Champ().CurShowTimeCount(), 86397);
}

TEST_F(ChampionshipTest, APauseTakesItsWholeSecondsFromTheCount) {
  Accept();
  // Each pause is cut to whole seconds by itself: 1500 ms takes 1, and its spare 500 ms is not
  // added to the following 800 ms, which takes 0 and not 1.
  for (const auto& [ms, taken] : {std::pair{1500, 1}, std::pair{800, 0}, std::pair{600000, 600}}) {
    const int before = Champ().CurShowTimeCount();
    Pause(true);
    nowMs += ms;
    Pause(false);
    EXPECT_EQ(Champ().CurShowTimeCount(), before - taken) << ms;
  }
}

TEST_F(ChampionshipTest, LevelGainsOfOpponentsFollowTheTubesAndTheirChance) {
  Accept();
  auto& s = *ConfigMgr::Instance().settingConfig;
  struct Case {
    int tubes, chance, low, high;
  };
  // The bounds match tubes - 2 to tubes + 3, the two values of ChampionshipAI_PV, and stop at 0: 6
  // tubes give 4 to 9, 1 tube gives 0 to 4. With a chance of 0 nobody gains.
  for (const Case c : {Case{6, 100, 4, 9}, Case{1, 100, 0, 4}, Case{6, 0, 0, 0}}) {
    s.ChampionshipAI_P = {c.chance, c.chance, c.chance};
    RestartGame();
    Champ().levelTubes = [&] { return c.tubes; };
    // Forty fixed seeds vary the draws yet repeat on every run. Scores pile up from seed to seed,
    // so only differences are compared.
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
      GameFramework::RandomHelper::Seed(seed);
      std::vector<int> before;
      for (auto& e : Champ().raceJointDatas) before.push_back(e->isPlayer ? -1 : e->racePro);
      std::vector<std::string> names;
      // Settling a level can reorder the list by rank, so opponents are found again by name. The
      // player's -1 keeps both lists on the same indexes.
      for (auto& e : Champ().raceJointDatas) names.push_back(e->infoName);
      const int playerBefore = Champ().PlayerGetNum();
      Champ().CheckEndActivityLevel();
      EXPECT_EQ(Champ().PlayerGetNum(), playerBefore + c.tubes);
      for (auto& e : Champ().raceJointDatas) {
        if (e->isPlayer) continue;
        const auto at = std::find(names.begin(), names.end(), e->infoName) - names.begin();
        const int gain = e->racePro - before[static_cast<std::size_t>(at)];
        EXPECT_GE(gain, c.low) << c.tubes << " seed " << seed;
        EXPECT_LE(gain, c.high) << c.tubes << " seed " << seed;
      }
    }
  }
}

TEST_F(ChampionshipTest, APauseLongerThanTheTimeLeftEndsTheContestAtTheNextTick) {
  Accept();
  Pause(true);
  // 90000 seconds away exceed the 86400 left. The count stops at 1 instead of 0 or below, which
  // leaves the ending to the tick that follows.
  nowMs += 90000LL * 1000;
  Pause(false);
  EXPECT_EQ(Champ().CurShowTimeCount(), 1);
  EXPECT_GT(Champ().LastEndTimeStamp(), 0);
  Seconds(1);
  EXPECT_EQ(Champ().CurShowTimeCount(), 0);
  // The player's place is not fixed here, so either result screen will do.
  EXPECT_TRUE(Queued(HomePopUI::ChampionshipSucUI) || Queued(HomePopUI::ChampionshipFailUI));
  EXPECT_TRUE(Champ().IsInActivity()) << "until the result screen opens";
}

TEST_F(ChampionshipTest, TheNextContestWaitsForBothCoolDowns) {
  Accept();
  Champ().SetCurShowTimeCount(1);
  Seconds(1);
  // Stands in for the result screen, whose opening ends the activity and whose closing stamps the
  // end time.
  Champ().SetIsInActivity(false);
  Champ().SetLastEndTimeStamp(Windows::LocalNow());
  // One hour satisfies ChampionshipTcd; ChampionshipLcd still asks for two levels.
  nowMs += 3600 * 1000;
  Seconds(1);
  EXPECT_EQ(Champ().CurShowTimeCount(), 0) << "no level passed yet";
  Champ().CheckEndActivityLevel();
  Champ().CheckEndActivityLevel();
  EXPECT_EQ(Champ().CulComLevelAfterCD(), 2);
  EXPECT_TRUE(Champ().IsCoolDownOver());
  Seconds(1);
  EXPECT_EQ(Champ().CurShowTimeCount(), 86400);
}

TEST_F(ChampionshipTest, ScoresSurviveARestartAndAreRankedAtOnce) {
  Accept();
  Champ().levelTubes = [] { return 5; };
  Champ().CheckEndActivityLevel();
  const int player = Champ().PlayerGetNum();
  std::vector<int> scores;
  for (auto& e : Champ().raceJointDatas) scores.push_back(e->racePro);
  RestartGame();
  EXPECT_EQ(Champ().PlayerGetNum(), player);
  std::vector<int> again;
  for (auto& e : Champ().raceJointDatas) again.push_back(e->racePro);
  // Compared entry by entry, so the order must match as well as the values: the restored list is
  // already ranked.
  EXPECT_EQ(again, scores);
  EXPECT_EQ(Champ().playerData->racePro, player);
}

}  // namespace
}  // namespace race_test

// The race: a new field, saved participant lines (also older and damaged
// ones), the opponents' machines turning run time into progress, the
// ranking's ties, the window grid, time away and a whole race from offer to
// result.

#include <gtest/gtest.h>

#include <random>
#include <tuple>

#include <algorithm>

#include "tests/game/meta/activities/race/RaceTestSupport.h"

namespace race_test {
namespace {

// Checks the race from its smallest parts up to a whole run. Saved lines and ranking are tested as
// plain functions, a single participant against a FakeHost, and the control through the fixture's
// restarts, pauses and hand-stepped machines. RaceRunTest adds the way from the offer to a running
// race and a level settle in the order the game uses. ByName finds a participant by its shown
// name; it gives null when there is none, and its pointer belongs to the list and lasts only as
// long as the entry.
const RaceJointData* ByName(RaceJoints& joints, const std::string& name) {
  for (auto& e : joints)
    if (e->DisplayName() == name) return e.get();
  return nullptr;
}

TEST_F(RaceTest, ANewFieldPlacesThreeOpponentsBehindThePlayerInReverseOrder) {
  auto& j = Race().raceJointDatas;
  ASSERT_EQ(j.size(), 4u);
  // The opponents come first with ranks 4, 3 and 2, and the player closes the list with rank 1, so
  // until the first ranking the order of the list is the reverse of the ranks.
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(j[i]->isPlayer);
    EXPECT_EQ(j[i]->raceRank, 4 - i);
    EXPECT_EQ(j[i]->raceSp, (std::vector<int>{3, 5, 7})[i]);
    EXPECT_FALSE(j[i]->DisplayName().empty());
  }
  EXPECT_TRUE(j[3]->isPlayer);
  EXPECT_EQ(j[3]->raceRank, 1);
  EXPECT_EQ(j[3]->raceSp, 0);
  // Everybody stands at progress 0, so only the tie rule can move the player from the last entry
  // to the first.
  Race().UpdateRaceRank(false, true);
  EXPECT_TRUE(j[0]->isPlayer) << "the player passes opponents of equal progress below the finish";
}

TEST(RaceLine, FieldsOfSavedLinesAndTheirDefaults) {
  struct Case {
    std::string line;
    int pro, sp, run;
    std::string frame;
    bool spRead;
  };
  const Case cases[] = {
      {"flag_3;Lina;4;5;37;frame_2", 4, 5, 37, "frame_2", true},
      {"img;Bo;2;4", 2, 4, 0, "", true},  // an older line
      {"img;Ann;3;x", 3, 0, 0, "", false},
      {"img;Cy;q;4;z;f", 0, 4, 0, "f", true},
      {"img;Di", 0, 0, 0, "", false},
  };
  // The first two fields together form infoName, so the numbers start at the third. An unreadable
  // number becomes 0 and reading goes on, as the frame after the bad run time shows. spRead is
  // false when the speed is missing or no number, which tells it apart from a speed that was read.
  for (const auto& c : cases) {
    const RaceLine r = ReadRaceLine(c.line);
    EXPECT_EQ(r.racePro, c.pro) << c.line;
    EXPECT_EQ(r.raceSp, c.sp) << c.line;
    EXPECT_EQ(r.raceRunTime, c.run) << c.line;
    EXPECT_EQ(r.imgFramName, c.frame) << c.line;
    EXPECT_EQ(r.spRead, c.spRead) << c.line;
  }
  EXPECT_EQ(ReadRaceLine("flag_3;Lina;4;5;37;frame_2").infoName, "flag_3;Lina");
}

TEST_F(RaceTest, SavedLinesRoundTripAndABadSpeedTakesTheSpeedOfItsSlot) {
  StartWithRaceLines({"a;Al;1;9;30;f1", "img;Ann;3;x", "c;Cy;2;9;0;f3"});
  auto& j = Race().raceJointDatas;
  const RaceJointData* ann = ByName(j, "Ann");
  ASSERT_TRUE(ann);
  EXPECT_EQ(ann->racePro, 3);
  EXPECT_EQ(ann->raceSp, 5) << "the second slot's configured speed";
  EXPECT_TRUE(Logged("读取竞赛速度失败：img;Ann;3;x"));
  EXPECT_EQ(j[0]->DisplayName(), "Ann") << "ranked at once by progress";
  // Copied, because ann points into a list that the restart below replaces.
  const std::string annFrame = ann->imgFramName;
  EXPECT_FALSE(annFrame.empty()) << "a line without a frame draws one";

  RestartGame();
  Race().RaceDataToStr();
  const auto lines = GameFramework::DataManagerPool::Instance().GetModel<RaceLevelManager>()->data->raceAiInfos;
  // The lines come out in rank order, progress 3, 2, 1, and without the player. Al and Cy keep
  // their saved speed of 9 although their slots are set to 3 and 7; only Ann's unreadable speed
  // was replaced, and it is saved as 5.
  EXPECT_EQ(lines, (std::vector<std::string>{"img;Ann;3;5;0;" + annFrame, "c;Cy;2;9;0;f3", "a;Al;1;9;30;f1"}));
}

TEST_F(RaceTest, ASkippedOwnLineAndAShortListStillFillEverySlotWithItsSpeed) {
  // An older list still holds the player's line: the next line fills slot 1 and takes its speed.
  StartWithRaceLines({"me;;0;0", "a;Al;1;x", "b;Bo;1;4", "c;Cy;1;4"});
  // 3 is the speed of the first slot. Counting slots by line number would have given 5.
  EXPECT_EQ(ByName(Race().raceJointDatas, "Al")->raceSp, 3);

  // One line for three slots: Al keeps his own speed of 4, and the two drawn opponents start at
  // progress 0 with the speeds 5 and 7 of the slots left over.
  StartWithRaceLines({"a;Al;1;4;0;f"});
  auto& j = Race().raceJointDatas;
  std::vector<int> speeds;
  for (auto& e : j) {
    EXPECT_FALSE(e->infoName.empty());
    if (!e->isPlayer && e->DisplayName() != "Al") {
      EXPECT_EQ(e->racePro, 0);
      speeds.push_back(e->raceSp);
    }
  }
  // Sorted since the places of the new opponents in the ranked list do not matter here.
  std::sort(speeds.begin(), speeds.end());
  EXPECT_EQ(speeds, (std::vector<int>{5, 7}));
}

// A race that keeps running, has 10 steps and grants no timed gain, so a participant's progress
// can only come from its run time. Participants keep a pointer to the host, so it is declared
// before them and outlives them.
struct FakeHost : IRaceHost {
  bool IsChampionship() const override { return false; }
  bool Running() override { return true; }
  int RaceLen() override { return 10; }
  int TimedGain() override { return 0; }
  bool ContestOver() override { return false; }
  void Rank() override { ++ranked; }
  int ranked = 0;
};

TEST(RaceJoint, WholeMinutesOfRunTimeBecomeSteps) {
  struct Case {
    int sp, run, pro, runLeft;
  };
  // The fourth minute of a 3-minute speed is lost; 3 minutes of a 5-minute speed wait.
  for (const Case c : {Case{3, 240, 1, 0}, Case{5, 180, 0, 180}, Case{5, 300, 1, 0}, Case{1, 900, 10, -0}}) {
    FakeHost host;
    RaceJointData e(&host);
    e.raceSp = c.sp;
    e.raceRunTime = c.run;
    // The argument is in whole minutes while raceRunTime is in seconds. When a step is made the
    // run time drops to 0, otherwise it is kept: 900 seconds at speed 1 would be 15 steps, but
    // progress stops at the length of 10.
    e.UpdateProByTime(c.run / 60);
    EXPECT_EQ(e.racePro, c.pro) << c.sp << " " << c.run;
    EXPECT_EQ(e.raceRunTime, c.runLeft) << c.sp << " " << c.run;
  }
  FakeHost host;
  RaceJointData me(&host);
  me.raceRunTime = 600;
  // Ten minutes at speed 0 make no step, and the call reports no change.
  EXPECT_FALSE(me.UpdateProByTime(10));
  EXPECT_EQ(me.racePro, 0) << "the player's speed is 0";
}

TEST_F(RaceTest, TimeAwayOnStartIsConvertedAtOnceFromSixtyOneSeconds) {
  FakeHost host;
  // 60 seconds wait for the run state and 61 are converted within CreateFsm. Both end at one step,
  // so the time converted at once is not counted again later.
  for (const auto& [init, atOnce] : {std::pair{60, 0}, std::pair{61, 1}}) {
    RaceJointData e(&host);
    e.raceSp = 1;
    e.CreateFsm(init);
    EXPECT_EQ(e.racePro, atOnce) << init;
    // Frames of zero length let the machine change state without adding run time.
    Frames(2, 0);
    EXPECT_EQ(e.racePro, 1) << init << ": the run state converts the rest";
    EXPECT_TRUE(dynamic_cast<RaceRunState*>(e.curState()));
  }
  RaceJointData fast(&host);
  fast.raceSp = 1;
  // 1200 seconds at speed 1 are worth 20 steps, twice the race length.
  fast.raceRunTime = 20 * 60;
  fast.CreateFsm(0);
  Frames(2, 0);
  EXPECT_EQ(fast.racePro, 10);
  EXPECT_TRUE(dynamic_cast<RaceComState*>(fast.curState())) << "held at the race length";
}

TEST(RaceRanking, ThePlayerPassesEqualsOnlyBelowTheFinishLine) {
  struct Case {
    std::vector<std::pair<int, bool>> before;  // progress, is the player
    int finish;
    std::vector<std::pair<int, bool>> after;
  };
  // In the first case the player at 2 passes both opponents at 2. In the second everyone concerned
  // stands at the finish of 10, where the one already ahead stays ahead. The third is a plain
  // descending sort with no ties.
  const Case cases[] = {
      {{{2, false}, {2, false}, {2, true}}, 10, {{2, true}, {2, false}, {2, false}}},
      {{{10, false}, {10, true}, {3, false}}, 10, {{10, false}, {10, true}, {3, false}}},
      {{{1, false}, {4, false}, {3, true}, {5, false}}, 10, {{5, false}, {4, false}, {3, true}, {1, false}}},
  };
  for (const auto& c : cases) {
    RaceJoints joints;
    for (const auto& [pro, player] : c.before) {
      joints.push_back(std::make_unique<RaceJointData>());
      joints.back()->racePro = pro;
      joints.back()->isPlayer = player;
    }
    RaceJointData temp;
    RankJoints(joints, temp, c.finish);
    for (std::size_t i = 0; i < joints.size(); ++i) {
      EXPECT_EQ(joints[i]->racePro, c.after[i].first) << i;
      EXPECT_EQ(joints[i]->isPlayer, c.after[i].second) << i;
      EXPECT_EQ(joints[i]->raceRank, static_cast<int>(i) + 1);
    }
  }
}

// A large field with many ties ranks as one entry at a time passing those
// below it would: every entry keeps its own values and ties their order.
TEST(RaceRanking, ALargeFieldWithTiesRanksAsEntriesPassingOneByOne) {
  // Progress is drawn from 0 to 7. A finish of 7 therefore brings ties on the line itself, while
  // 100 is out of reach and leaves the player's tie rule in force at every value.
  for (const int finish : {7, 100}) {
    std::mt19937 random(finish);
    RaceJoints joints;
    std::vector<std::tuple<int, bool, std::string>> expected;
    for (int i = 0; i < 3000; ++i) {
      joints.push_back(std::make_unique<RaceJointData>());
      joints.back()->racePro = std::uniform_int_distribution<int>(0, 7)(random);
      joints.back()->isPlayer = i == 1700;
      joints.back()->infoName = "p" + std::to_string(i);
      // The speed repeats the number in the name, so the check below notices an entry whose fields
      // were mixed with another's.
      joints.back()->raceSp = i;
      expected.emplace_back(joints.back()->racePro, joints.back()->isPlayer, joints.back()->infoName);
    }
    // One by one: an entry passes those below it, and the player its equals too.
    for (std::size_t i = 1; i < expected.size(); ++i) {
      // A copy is held while the entries it passes move down one place; it then takes the gap.
      // Stopping at the first entry it may not pass keeps ties in their order.
      auto moving = expected[i];
      std::size_t j = i;
      for (; j > 0; --j) {
        const auto& at = expected[j - 1];
        const bool passes = std::get<0>(at) < std::get<0>(moving) ||
                            (std::get<0>(at) == std::get<0>(moving) && std::get<1>(moving) && std::get<0>(moving) != finish);
        if (!passes) break;
        expected[j] = expected[j - 1];
      }
      expected[j] = moving;
    }
    RaceJointData temp;
    RankJoints(joints, temp, finish);
    for (std::size_t i = 0; i < joints.size(); ++i) {
      ASSERT_EQ(joints[i]->infoName, std::get<2>(expected[i])) << "finish " << finish << ", rank " << i + 1;
      ASSERT_EQ(joints[i]->raceSp, std::stoi(joints[i]->infoName.substr(1)));
      ASSERT_EQ(joints[i]->raceRank, static_cast<int>(i) + 1);
    }
  }
}

TEST_F(RaceTest, WindowsSitOnTheGridOfStartPlusCountAndGap) {
  // Windows repeat every CompeteCount + NextCompete = 19 levels from 20: 20 to 29, 39 to 48, 58 to
  // 67. Level 15 gets the first and 39 fits exactly, but 45 lies inside a window already begun and
  // so gets the one at 58.
  for (const auto& [top, start, end] : {std::tuple{15, 20, 29}, std::tuple{39, 39, 48}, std::tuple{45, 58, 67}}) {
    RestartGame();
    Race().SetStartLevelIndex(20);
    Race().SetEndLevelIndex(29);
    hub().SetCurMaxLevelIndex(top);
    Race().NormalRaceShowPro();
    EXPECT_EQ(Race().startLevelIndex(), start) << top;
    EXPECT_EQ(Race().endLevelIndex(), end) << top;
  }
}

class RaceRunTest : public RaceTest {
 protected:
  void Accept() {
    // Level 20 is CompeteStart, the first level of the window 20 to 29.
    Reach(20);
    Race().CheckStartActivityLevel();
    ASSERT_TRUE(Queued(HomePopUI::RaceStartUI));
    ClearQueue();
    Race().UpdateRaceInfo();
    Race().StartActivity();
    ASSERT_TRUE(Race().IsInActivity());
  }
  // The settle of a level passed for the first time sees the next level before the highest.
  void PassLevel() {
    const int cur = hub().CurLevelIndex();
    hub().SetCurLevelIndex(cur + 1);
    F().CheckEndActivityLevel();
    // Raised only after the settle; doing it earlier would make the level look like one passed
    // before.
    hub().SetCurMaxLevelIndex(cur + 1);
  }
  int RunTime(int slot) { return Race().raceJointDatas[static_cast<std::size_t>(slot)]->raceRunTime; }
};

TEST_F(RaceRunTest, ATenMinutePauseAddsSixHundredSecondsOfRunTime) {
  Accept();
  Pause(true);
  nowMs += 600 * 1000;
  Pause(false);
  for (auto& e : Race().raceJointDatas) EXPECT_EQ(e->raceRunTime, e->isPlayer ? 0 : 600) << e->infoName;
  // A span of 0 shows that the time away has been used up and cannot be added a second time.
  EXPECT_EQ(Race().LastTimeSpan(), 0);
}

TEST_F(RaceRunTest, TimeAwayAfterACrashCountsOnceAtTheNextStart) {
  Accept();
  Pause(true);
  RestartGame(120);  // killed while paused
  Race().CheckStartActivityLevel();
  for (auto& e : Race().raceJointDatas) EXPECT_EQ(e->raceRunTime, e->isPlayer ? 0 : 120);
  EXPECT_EQ(Race().LastTimeSpan(), 0);
  RestartGame(30);
  Race().CheckStartActivityLevel();
  // Still 120: counting the 30 seconds would give 150, and using the old span again would give
  // 240.
  for (auto& e : Race().raceJointDatas) EXPECT_EQ(e->raceRunTime, e->isPlayer ? 0 : 120) << "not added again";
}

TEST_F(RaceRunTest, PassingTheWindowFirstQueuesTheWinAndPlacesTheNextWindow) {
  Accept();
  // Levels 20 to 29 are ten passes for ten steps. The machines get no frames here, so the
  // opponents stay at 0 and the player comes first.
  for (int i = 0; i < 10; ++i) PassLevel();
  EXPECT_EQ(Race().playerData->racePro, 10);
  EXPECT_EQ(Race().playerData->raceRank, 1);
  EXPECT_TRUE(Queued(HomePopUI::RaceSucUI));
  EXPECT_TRUE(Race().IsInActivity()) << "until the result screen opens";
  EXPECT_GE(Race().startLevelIndex(), 39);
  EXPECT_EQ(Race().endLevelIndex() - Race().startLevelIndex() >= 9, true);
}

TEST_F(RaceRunTest, OpponentsRunInRealTimeAndALateFinishIsALoss) {
  Accept();
  Frames(1);  // into the run state
  // The slowest opponent needs 7 minutes a step, so 10 steps take 4200 frames of one second; 5
  // more are spare.
  Frames(60 * 7 * 10 + 5);
  for (auto& e : Race().raceJointDatas)
    if (!e->isPlayer) { EXPECT_EQ(e->racePro, 10) << e->infoName; }
  EXPECT_EQ(Race().playerData->raceRank, 4);
  // The player now reaches 10 as well, but equals on the finish line are not passed, so the place
  // stays 4 and the race is lost.
  for (int i = 0; i < 10; ++i) PassLevel();
  EXPECT_TRUE(Queued(HomePopUI::RaceFailUI));
}

}  // namespace
}  // namespace race_test

/*
 * Drives the festival control through its online period, its gold coins and its skin try-outs, on
 * the settable clock of the dated fixture, which starts at noon on 10 March 2026. Being in the
 * festival takes two steps in order: SetDragonActivityTimeData gives the period, then
 * CheckActicityUnlock compares the level. Offers wait in tryoutUIInfos, which the control fills
 * when a try-out ends and the activities owner empties one screen at a time.
 */
#include <gtest/gtest.h>

#include "game/level/modes/ModeTime.h"
#include "game/foundation/services/HomeServices.h"
#include "game/meta/activities/ActivitiesOwner.h"
#include "game/meta/activities/dated/DragonYearActivity.h"
#include "tests/game/meta/activities/dated/DatedTestSupport.h"

namespace dated_test {
namespace {

using Day = std::optional<std::array<int, 3>>;

class DragonYearTest : public DatedTest {
 protected:
  DragonYearActivityControl& dragon() { return *DragonYearActivityControl::I(); }
  // Rebuilds the control over the records now in the pool. After a Restart it must be called
  // again, or the old instance would go on being used.
  void Start() {
    DragonYearActivityControl::ResetInstance();
    dragon().OnInit();
  }
};

TEST_F(DragonYearTest, TheOnlinePeriodOpensOnlyWhenBothDatesAreRealDaysInOrder) {
  struct Case {
    Day start, end;
    bool open;
  };
  // ActivityIsOpen tells that the period is valid, not that today lies in it: the second case
  // covers 1 March alone and counts as open although the clock stands at 10 March. Equal dates are
  // allowed; 30 February, month 13, a reversed pair and a missing date are not.
  const std::vector<Case> cases = {
      {std::array<int, 3>{2026, 3, 1}, std::array<int, 3>{2026, 3, 31}, true},
      {std::array<int, 3>{2026, 3, 1}, std::array<int, 3>{2026, 3, 1}, true},
      {std::array<int, 3>{2026, 2, 30}, std::array<int, 3>{2026, 3, 31}, false},
      {std::array<int, 3>{2026, 3, 1}, std::array<int, 3>{2026, 13, 1}, false},
      {std::array<int, 3>{2026, 4, 1}, std::array<int, 3>{2026, 3, 1}, false},
      {std::nullopt, std::array<int, 3>{2026, 3, 1}, false},
  };
  Start();
  for (const auto& c : cases) {
    dragon().SetDragonActivityTimeData(true, c.start, c.end);
    EXPECT_EQ(dragon().ActivityIsOpen, c.open);
  }
  // The switch wins over the dates: the pair that opened the period in the first case stays closed
  // here.
  dragon().SetDragonActivityTimeData(false, cases[0].start, cases[0].end);
  EXPECT_FALSE(dragon().ActivityIsOpen);
}

TEST_F(DragonYearTest, ClosedByDefaultOnTheDesktopNothingIsInTheWindow) {
  Start();
  EXPECT_FALSE(dragon().ActivityIsOpen);
  hub().SetCurLevelIndex(100);
  dragon().CheckActicityUnlock();
  dragon().Updata(2, 2);
  EXPECT_FALSE(dragon().IsInAct());
  EXPECT_FALSE(dragon().UseGoldCoin(1));
}

TEST_F(DragonYearTest, ATryoutWithAStartStampButNoEndStampEndsAtStartUp) {
  Start();
  // The record has to be written before Restart reads it, and Start then builds the control on it.
  // Only the background has a start without an end, so only that try-out is dropped.
  WriteSaved("DragonYearActivityManager",
             R"({"bgSkinStartTryTimespan":5000,"bgSkinEndTryTimespan":0,)"
             R"("cupSkinStartTryTimespan":5000,"cupSkinEndTryTimespan":9000})");
  Restart();
  Start();
  EXPECT_FALSE(dragon().CheckSkinIsTryout(DragonYearActivityControl::Kind::Bg));
  EXPECT_TRUE(dragon().CheckSkinIsTryout(DragonYearActivityControl::Kind::Cup)) << "a complete try-out runs on";
}

TEST_F(DragonYearTest, GoldCoinsAreSpentOnlyWhenEnoughAreOwnedAndEqualOffersQueueOnce) {
  Start();
  dragon().AddGoldCoinNum(5);
  // The refused purchase must leave all 5 coins, which the next line proves by spending them.
  EXPECT_FALSE(dragon().UseGoldCoin(6));
  EXPECT_TRUE(dragon().UseGoldCoin(5));
  EXPECT_EQ(dragon().GoldCoinNum(), 0);
  // Emptied first, so the count below comes from the repeated offer alone.
  dragon().tryoutUIInfos.clear();
  const TryoutUIInfo offer{204, false, 10, 5};
  dragon().AddTryoutUIInfo(offer);
  dragon().AddTryoutUIInfo(offer);
  EXPECT_EQ(dragon().tryoutUIInfos.size(), 1u);
}

struct ScreenLog final : NoHome {
  std::vector<std::pair<std::string, int>> opened;  // screen and the try-out's skin
  void OpenHomeScreen(const std::string&, const std::string& cls, const std::vector<std::any>& args) override {
    // The pointer form of any_cast gives null for another type instead of throwing, so a screen
    // opened with other arguments is logged with -1.
    const auto* info = args.empty() ? nullptr : std::any_cast<TryoutUIInfo>(&args[0]);
    opened.emplace_back(cls, info ? info->skinID : -1);
  }
};

TEST_F(DragonYearTest, TheHomesEmptyQueueOpensTheNextWaitingTryOutOnlyWhileTheFestivalRuns) {
  auto s = std::make_unique<ScreenLog>();
  // Install takes ownership, so the plain pointer is kept before the move to read the log later.
  ScreenLog* screens = s.get();
  HomeServices().Install(std::move(s));
  Start();
  ActivitiesOwner owner;
  dragon().tryoutUIInfos = {{204, true, 0, 0}, {106, false, 10, 5}};
  EXPECT_FALSE(owner.DragonOpenNextTryOut()) << "outside the festival's window nothing opens";
  EXPECT_EQ(dragon().tryoutUIInfos.size(), 2u);
  hub().SetCurLevelIndex(dragon().unlockLevel + 1);
  dragon().SetDragonActivityTimeData(true, std::array<int, 3>{2026, 3, 1}, std::array<int, 3>{2026, 3, 31});
  dragon().CheckActicityUnlock();
  ASSERT_TRUE(dragon().IsInAct());
  // Filled again, so the opening order below does not depend on what opening the festival did to
  // the queue.
  dragon().tryoutUIInfos = {{204, true, 0, 0}, {106, false, 10, 5}};
  EXPECT_TRUE(owner.DragonOpenNextTryOut());
  EXPECT_TRUE(owner.DragonOpenNextTryOut());
  EXPECT_FALSE(owner.DragonOpenNextTryOut()) << "none waits";
  using Opened = std::vector<std::pair<std::string, int>>;
  EXPECT_EQ(screens->opened, (Opened{{"SkinTryOutUI", 204}, {"SkinTryOutUI", 106}})) << "oldest offer first";
}

TEST_F(DragonYearTest, InItsWindowATryoutRunsItsMinutesThenOffersAnExtension) {
  Start();
  hub().SetCurLevelIndex(dragon().unlockLevel + 1);
  dragon().SetDragonActivityTimeData(true, std::array<int, 3>{2026, 3, 1}, std::array<int, 3>{2026, 3, 31});
  dragon().CheckActicityUnlock();
  ASSERT_TRUE(dragon().IsInAct());
  dragon().tryOutBgSkinID = 106;
  dragon().startTryoutTime = 5;
  dragon().afterTryGap = 10;
  dragon().StartTryOutSkin(DragonYearActivityControl::Kind::Bg);
  ASSERT_TRUE(dragon().CheckSkinIsTryout(DragonYearActivityControl::Kind::Bg));
  // The clock stands still until the test moves it, so this equals the start stamp just taken.
  const int64_t start = ModeTime::Now();
  clock = clock.AddMilliseconds(4 * 60000);
  dragon().CheckTryoutSkinOver();
  EXPECT_EQ(dragon().tryBgSkinTimeCount, 60) << "a minute of the five left";
  // Six minutes have now passed. The offer must still carry the planned end, start + 300000 ms,
  // not the moment at which the check noticed it.
  clock = clock.AddMilliseconds(2 * 60000);
  dragon().CheckTryoutSkinOver();
  EXPECT_FALSE(dragon().CheckSkinIsTryout(DragonYearActivityControl::Kind::Bg));
  ASSERT_EQ(dragon().tryoutUIInfos.size(), 1u);
  const TryoutUIInfo& offer = dragon().tryoutUIInfos.front();
  EXPECT_EQ(offer.skinID, 106);
  EXPECT_FALSE(offer.isFirst) << "an extension";
  EXPECT_EQ(offer.endTimespan, start + 5 * 60000);
  EXPECT_EQ(offer.startTimespan, start);
  // One second into the day after the end date. The update has to close the festival and also drop
  // the extension offer still queued from above.
  clock = LocalDateTime::FromCivil(2026, 4, 1, 0, 0, 1);
  dragon().Updata(0, 2);
  EXPECT_FALSE(dragon().IsInAct()) << "past its end the festival closes";
  EXPECT_TRUE(dragon().tryoutUIInfos.empty());
}

}  // namespace
}  // namespace dated_test

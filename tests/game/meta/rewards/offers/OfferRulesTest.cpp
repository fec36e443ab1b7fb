// The rules of the daily rewards and offers over the game's own tables, an
// injected clock and seeded draws.

#include <gtest/gtest.h>

#include <cmath>

#include "framework/LocalClock.h"
#include "framework/TimeHelper.h"
#include "framework/random/RandomHelper.h"
#include "game/foundation/config/ConfigHelperServices.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/meta/rewards/offers/DayWindow.h"
#include "game/meta/rewards/offers/EvDayCards.h"
#include "game/meta/rewards/offers/OnlineStages.h"
#include "game/meta/rewards/offers/SpecialGiftOffer.h"
#include "game/meta/rewards/offers/WheelDraw.h"
#include "game/meta/rewards/offers/WheelRecord.h"
#include "game/meta/rewards/offers/WheelSpin.h"
#include "tests/game/level/LevelTestSupport.h"

namespace {

using namespace Tolvane;
using GameFramework::LocalClock;
using GameFramework::LocalDateTime;
using GameFramework::RandomHelper;

// Time stands still unless a test moves nowMs, so every limit can be checked to the second without
// waiting.
class OfferRulesTest : public level_test::LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    // The source reads nowMs at each call, so moving the field is enough and the source need not
    // be set again.
    LocalClock::SetSource([this] { return LocalDateTime{nowMs}; });
  }
  void TearDown() override {
    // The source captures this fixture, so it must go before the fixture is destroyed, or a later
    // clock read would use a dead object.
    LocalClock::SetSource(nullptr);
    LevelTest::TearDown();
  }
  // Made from the same nowMs as the clock source, so a stamp passed in by a test agrees with the
  // time the rules read themselves.
  std::int64_t Stamp() const { return GameFramework::TimeHelper::ToTimestampLong(LocalDateTime{nowMs}); }
  // The long long factor keeps the product out of int, which would overflow beyond 2147483
  // seconds, a little under 25 days.
  void Wait(int seconds) { nowMs += seconds * 1000LL; }
  std::int64_t nowMs = LocalDateTime::FromCivil(2026, 3, 14, 10, 0, 0).ms;
};

// Turns a plan frame by frame; the angle only ever decreases.
float SpinToRest(float start, std::vector<SpedData> plan, bool& monotone) {
  WheelSpinner s;
  s.Start(start, std::move(plan));
  float last = start;
  monotone = true;
  // The frame limit, about 28 minutes of play at 60 frames a second, ends the loop if a plan never
  // comes to rest.
  for (int frame = 0; frame < 100000 && s.Advance(1.f / 60); ++frame) {
    // The small allowance keeps float rounding from counting as a turn backwards.
    if (s.Angle() > last + 1e-3f) monotone = false;
    last = s.Angle();
  }
  // The Advance that returns false ends the loop before its body runs, so the last movement is
  // checked here.
  if (s.Angle() > last + 1e-3f) monotone = false;
  return s.Angle();
}

// fmod keeps the sign of its input, hence the added turn: -90 becomes 270, while 450 becomes 90.
float Mod360(double a) { return static_cast<float>(std::fmod(std::fmod(a, 360.0) + 360.0, 360.0)); }

TEST_F(OfferRulesTest, WheelAlwaysStopsOnTheDrawnSector) {
  const auto& set = *ConfigMgr::Instance().settingConfig;
  struct Ramp {
    std::vector<std::string> steps;
    float cruise, cruiseMs;
  };
  // Ending at the cruise speed, at rest, between rest and the cruise speed, above it.
  const Ramp ramps[] = {{set.wheelAddSpeValue, float(set.wheelTempSped), float(set.wheelTempSpedT)},
                        {{"500_90", "500_90"}, 720, 2500},
                        {{"500_90"}, 720, 1000},
                        {{"500_400"}, 720, 1500}};
  WheelDrawInputs in;
  in.rewardNum = set.wheelRewardNum;
  in.byLevel = &ConfigMgr::Instance().wheelRewardDic;
  in.find = [](int id) { return ConfigMgr::Instance().dicWheelEvAward.Find(id); };
  for (std::uint32_t seed : {1u, 2u, 3u, 5u, 8u, 13u, 21u, 34u}) {
    // A fixed seed repeats the same wheel, start angle and picks, so the seed in a failure message
    // is enough to reproduce it.
    RandomHelper::Seed(seed);
    const auto wheel = DrawWheel(in);
    ASSERT_FALSE(wheel.empty());
    // The sectors share the circle equally: 8 prizes would give 45 degrees each, with item 2
    // resting at 90.
    const float sector = 360.f / wheel.size();
    float angle = static_cast<float>(RandomHelper::Random(-720, 0));
    for (const auto& r : ramps) {
      const int index = PickWheelSector(wheel);
      EXPECT_EQ(wheel[index].RewardId, wheel[static_cast<size_t>(index)].RewardId);
      // Prizes may repeat on a wheel, and the pick must name the first place that holds the drawn
      // id.
      for (int i = 0; i < index; ++i) EXPECT_NE(wheel[i].RewardId, wheel[index].RewardId) << "first of its id";
      bool monotone = false;
      const auto plan = PlanWheelSpin(angle, ParseWheelSteps(r.steps), r.cruise, r.cruiseMs / 1000, sector, index);
      // The rest angle becomes the start of the next ramp, so later spins begin from wherever the
      // wheel stopped, as in play.
      angle = SpinToRest(angle, plan, monotone);
      EXPECT_TRUE(monotone) << "seed " << seed;
      const float off = Mod360(angle - sector * index);
      // A stop just short of the target wraps round to nearly 360, so both ends of the range count
      // as a hit: -0.03 reads as 359.97.
      EXPECT_TRUE(off < 0.05f || off > 359.95f) << "seed " << seed << " index " << index << " rest " << angle;
    }
  }
}

TEST_F(OfferRulesTest, WheelFillsPlacesOfUnusableCandidatesWithTheDefaultPrize) {
  const std::map<int, std::vector<int>> byLevel{{1, {1, 2}}, {2, {9}}};
  WheelEvAwardConfig undo;
  undo.AwardID = 1;
  undo.itemType = 1;
  undo.num = 1;
  undo.level = 1;
  WheelDrawInputs in;
  // Three places of level 1 and two of level 2 make five. The row of id 1 exists but is refused by
  // usable, and 2 and 9 have no row, so all five places need the default prize.
  in.rewardNum = {3, 2};
  in.byLevel = &byLevel;
  in.find = [&](int id) { return id == 1 ? &undo : nullptr; };  // 2 and 9 are missing rows
  in.usable = [](int) { return false; };
  const auto wheel = DrawWheel(in);
  ASSERT_EQ(wheel.size(), 5u);
  for (const auto& p : wheel) {
    EXPECT_EQ(p.RewardId, 1001);
    EXPECT_EQ(p.RewardNum, 100);
    EXPECT_EQ(p.Weight(), 40);
  }
}

TEST_F(OfferRulesTest, DayWindowsOfferNothingOnTheFirstDay) {
  EvDayRewardData day;
  day.SetToday();
  EXPECT_TRUE(day.Inside(Stamp()));
  Wait(13 * 3600 + 59 * 60 + 59);  // 23:59:59
  EXPECT_TRUE(day.Inside(Stamp()));
  Wait(1);
  EXPECT_FALSE(day.Inside(Stamp())) << "the next day offers the cards";
  // Noon of the day before lies below the lower limit of the window, so the window is tested at
  // both ends.
  nowMs = LocalDateTime::FromCivil(2026, 3, 13, 12).ms;
  EXPECT_FALSE(day.Inside(Stamp())) << "a clock set back is a new day";
  const auto back = EvDayRewardData::FromJson(day.ToJson());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->getDayLimitTimeSpam_Min, day.getDayLimitTimeSpam_Min);
  // A field of the wrong type rejects the whole record instead of giving one that is half filled.
  EXPECT_FALSE(EvDayRewardData::FromJson("{\"getDayLimitTimeSpam_Max\":\"x\"}"));
}

TEST_F(OfferRulesTest, CardDrawsKeepTheirCountAndTurnTapsIntoRearrange) {
  // With every booster unlocked, no card is swapped because of a lock, and the only change left to
  // see is the one for taps.
  struct AllUnlocked final : IConfigHelperServices {
    bool CurIsBlindlessModel() override { return false; }
    bool IsBoosterUnlocked(int) override { return true; }
  };
  ConfigHelperServices().Install(std::make_unique<AllUnlocked>());
  NormalAwardConfig taps;
  taps.AwardID = 77;
  // Type 2 is the tap reward, in counts from 1 to 3 here and exactly 2 in the video row. When taps
  // are turned, the type becomes 5 and the count stays.
  taps.FreeAwards = {{{2, 1, 3, 10}}};
  taps.ADAwards = {{{2, 2, 2, 10}}, {{0, 50, 60, 10}}};
  for (bool ad : {false, true}) {
    const auto cards = DrawCardRewards(&taps, ad, 9, true);
    ASSERT_EQ(cards.size(), 9u);
    for (const auto& c : cards) {
      EXPECT_NE(c.RewardType, 2);
      if (c.RewardType == 5) { EXPECT_TRUE(ad ? c.RewardNum == 2 : c.RewardNum >= 1 && c.RewardNum <= 3); }
    }
  }
  EXPECT_EQ(DrawCardRewards(&taps, false, 1, false)[0].RewardType, 2);
  NormalAwardConfig empty;
  const auto fallback = DrawCardRewards(&empty, true, 2, false);
  ASSERT_EQ(fallback.size(), 2u);
  EXPECT_EQ(fallback[1].RewardNum, 10);
  EXPECT_EQ(PickAwardRow({424242})->AwardID, 1001) << "a missing row falls back to 1001";
}

TEST_F(OfferRulesTest, WheelCountdownLosesTheTimeInTheBackground) {
  WheelEvDayRewardData d;
  d.wheelRewardTimeCount = 300;
  d.StampAway(Stamp());
  Wait(90);
  // 90.6 seconds away count as 90, so 300 goes down to 210.
  nowMs += 600;  // part of a second is not taken
  EXPECT_TRUE(d.TakeAwayTime(Stamp()));
  EXPECT_EQ(d.wheelRewardTimeCount, 210);
  // The cleared stamp marks the absence as already taken off.
  EXPECT_EQ(d.lastExitTimeSpan, 0);
  d.StampAway(Stamp());
  // 1000 seconds are more than the 210 left, so the countdown stops at 0 and does not go negative.
  Wait(1000);
  d.TakeAwayTime(Stamp());
  EXPECT_EQ(d.wheelRewardTimeCount, 0);
  const auto back = WheelEvDayRewardData::FromJson(d.ToJson());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->wheelRewardTimeCount, 0);
}

TEST_F(OfferRulesTest, OnlineStagesCollectTogetherAndClampTheBar) {
  OnlineStages stages({300, 600, 1200});
  OnlineRewardData d;
  EXPECT_EQ(stages.CurStage(299), -1);
  EXPECT_EQ(stages.NextGap(100), 200);
  // Half of the first stage fills 0.1 of the bar. A bar proportional to the full 1200 seconds
  // would show 0.125, so the stages are not drawn to scale.
  EXPECT_NEAR(stages.Fill(150), 0.1f, 1e-5);
  d.curDayOnlienTime = 1200;
  EXPECT_TRUE(stages.HasReady(d));
  // The last limit counts as reached at exactly 1200, and one call hands over all three stages.
  // Collecting again returns an empty list, so nothing is paid twice.
  EXPECT_EQ(stages.Collect(d), (std::vector<int>{0, 1, 2}));
  EXPECT_TRUE(stages.AllGot(d));
  EXPECT_TRUE(stages.Collect(d).empty());
  EXPECT_FLOAT_EQ(stages.Fill(1200), 1.f);
  // More stages than the bar has marks: the fill stays within the bar.
  OnlineStages many({60, 120, 180, 240, 300, 360, 420});
  for (int s = 0; s <= 420; s += 30) {
    const float f = many.Fill(s);
    EXPECT_GE(f, 0.f);
    EXPECT_LE(f, 1.f);
  }
}

class SpecialGiftTest : public OfferRulesTest {
 protected:
  SpecialGiftSettings set{18, 10, 3, 1800, 86400};
  // Members are initialised in the order they are declared, so set must stay before d, and both
  // before offer, which works on this same record.
  SpecialGiftUIData d = NewSpecialGiftRecord(set);
  SpecialGiftOffer offer{d, set};
};

TEST_F(SpecialGiftTest, APauseTakesItsTimeOffTheOffer) {
  ASSERT_TRUE(offer.CheckActivity(Stamp(), 18, true)) << "the first check counts as the interval passed";
  d.curTimeCount = 100;
  d.lastTimeSpan = Stamp();
  Wait(90);
  EXPECT_TRUE(offer.CatchUp(Stamp()));
  EXPECT_EQ(d.curTimeCount, 10);
  d.lastTimeSpan = Stamp();
  // One second more than the 10 left ends the offer, and CatchUp reports that with false.
  Wait(11);
  EXPECT_FALSE(offer.CatchUp(Stamp()));
  EXPECT_FALSE(d.isStart);
}

TEST_F(SpecialGiftTest, RegularOffersCountFromTheOldStartLevel) {
  EXPECT_FALSE(offer.CheckActivity(Stamp(), 40, false));
  EXPECT_EQ(d.startLevel, 41) << "a busy pop-up queue moves the offer to the next level";
  d.startLevel = 18;
  ASSERT_TRUE(offer.CheckActivity(Stamp(), 40, true));
  // The next start is 18 + 10 = 28, counted from the old start level and not from the player's
  // level 40, which would give 50.
  EXPECT_EQ(d.startLevel, 28);
  EXPECT_EQ(d.curTimeCount, 1800);
  EXPECT_FALSE(offer.SellOut(true));
  EXPECT_TRUE(offer.SellOut(false)) << "both packs taken end the offer";
  EXPECT_FALSE(offer.CheckActivity(Stamp(), 40, true)) << "the interval time holds";
  // Exactly the interval is enough. Level 40 is also past the new start level 28, so the next
  // offer can begin, with both sold marks cleared.
  Wait(86400);
  EXPECT_TRUE(offer.CheckActivity(Stamp(), 40, true));
  EXPECT_FALSE(d.isSellOut1 || d.isSellOut2);
}

TEST_F(SpecialGiftTest, RepeatedFailuresStartOneOffer) {
  // The start level 30 is above the played level 20, so a regular offer is ruled out and the three
  // failures have to be the cause.
  d.startLevel = 30;
  d.rePlayTime = 3;
  ASSERT_TRUE(offer.CheckActivity(Stamp(), 20, true));
  EXPECT_TRUE(d.isActiveLevel);
  // The offer is over and the interval has passed, so neither can explain the refusal that
  // follows.
  d.isStart = false;
  Wait(86400);
  EXPECT_FALSE(offer.CheckActivity(Stamp(), 20, true)) << "once until the next win";
}

TEST_F(SpecialGiftTest, DamagedStoredPacksAreReplaced) {
  const auto& coins = ConfigMgr::Instance().coinGiftConfig;
  const auto& ads = ConfigMgr::Instance().AdGiftConfig;
  ASSERT_FALSE(coins.empty());
  CheckSpecialGiftPacks(d, coins, ads);
  EXPECT_EQ(d.specialGiftConfig_Ad.GiftType, 2) << "packs are drawn when first needed";
  struct Case {
    const char* what;
    int giftNum, price;
    std::vector<int> gift1;
  };
  for (const Case& c : {Case{"no boosters", 0, 10, {1, 1}}, Case{"too many", 4, 10, {1, 1}},
                        Case{"a price below 0 pays coins", 2, -500, {1, 1}}, Case{"a short gift", 1, 10, {1}}}) {
    d.specialGiftConfig_coin.giftNum = c.giftNum;
    d.specialGiftConfig_coin.GiftPrice = c.price;
    d.specialGiftConfig_coin.gift1 = c.gift1;
    // The other two gifts are valid, so each case has one fault.
    d.specialGiftConfig_coin.gift2 = {1, 1};
    d.specialGiftConfig_coin.gift3 = {1, 1};
    // The damaged values still have the right types, so the record loads, and
    // CheckSpecialGiftPacks has to replace the pack.
    auto back = SpecialGiftUIData::FromJson(d.ToJson());
    ASSERT_TRUE(back) << c.what;
    CheckSpecialGiftPacks(*back, coins, ads);
    EXPECT_TRUE(SpecialGiftRowUsable(back->specialGiftConfig_coin)) << c.what;
    EXPECT_EQ(back->specialGiftConfig_coin.GiftType, 1) << c.what;
  }
}

TEST_F(OfferRulesTest, AnAddVideoFillsThePotExactly) {
  const int cap = hub().savePortFillCoin();
  // 50 short of full plus 100 would end 50 over, so the pot stops at its limit and the call still
  // reports success.
  hub().SetCurSavePortCoinNum(cap - 50);
  EXPECT_TRUE(hub().AddSavePortCoin(100));
  EXPECT_EQ(hub().CurSavePortCoinNum(), cap);
}

}  // namespace

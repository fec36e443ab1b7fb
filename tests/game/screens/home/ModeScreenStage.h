/*
 * Gives the mode screens a feature backend made of plain fields. The overrides of FakeActivities
 * read those fields when they are called, so a test can change one while a screen is open and see
 * it at the next refresh, and entering or exchanging writes back into them. ModeScreenStage
 * installs this fake after the base stage has installed its own, and fixes the clock to the same
 * day the fake has picked. Tests fill the fields through act before they open the hub, then go
 * through OpenFromHub or open a screen directly.
 */
#pragma once
// The home stage with the activities answering from a fake the test fills,
// the video counters recorded, and a fixed local clock.

#include "framework/LocalClock.h"
#include "game/foundation/services/RewardServices.h"
#include "game/foundation/services/ActivityServices.h"
#include "game/startup/process/ProcessControl.h"
#include "tests/game/screens/home/HomeStage.h"

namespace hometest {

struct FakeActivities final : StageActivities {
  int everyPro = 0;
  bool everyDone = false;
  int everyEntered = 0;
  int EveryChallCurShowLevelPro() override { return everyPro; }
  bool EveryChallCurLevelIsCom() override { return everyDone; }
  void EveryChallEnterModel() override { ++everyEntered; }

  // The one selected day that the Trophy methods share: setting and paging write it, and entering
  // copies it. It starts on the day of the stage's clock.
  DataInfo pick{2027, 3, 5};
  DataInfo minMonth{2026, 11, 1};
  std::vector<DataInfo> won, unlockedDays;
  int trophyEntered = 0;
  DataInfo enteredDay;
  DataInfo TrophyCurSelectData() override { return pick; }
  void TrophySetCurSelectData(DataInfo d) override { pick = d; }
  DataInfo TrophyMinDateTime() override { return minMonth; }
  bool TrophyIsComData(DataInfo d) override { return std::find(won.begin(), won.end(), d) != won.end(); }
  bool TrophyCheckeDayUnlock(DataInfo d) override {
    return std::find(unlockedDays.begin(), unlockedDays.end(), d) != unlockedDays.end();
  }
  // Paging lands on the first of the month without checking minMonth; the screen has to keep to
  // the range. TrophyUpdateCurSelectData goes back to the clock's day.
  void TrophyUpdateSelectData(int year, int month) override { pick = {year, month, 1}; }
  void TrophyUpdateCurSelectData() override { pick = {2027, 3, 5}; }
  void TrophyEnterModel() override {
    // The day is copied, so a test can still read what was entered after pick moves on.
    ++trophyEntered;
    enteredDay = pick;
  }

  bool champOn = true;
  // In seconds: 3 * 3600 is three hours, which the screen shows as 03 hours 00 minutes.
  int champTime = 3 * 3600;
  std::vector<ChampionJoint> joints;
  bool ChampIsOpenAcitivityFunc() override { return champOn; }
  bool ChampionshipRunning() override { return champOn; }
  int ChampCurShowTimeCount() override { return champTime; }
  std::vector<ChampionJoint> ChampJoints() override { return joints; }

  int gold = 0;
  std::vector<int> rewards;
  std::vector<int> owned;
  int price = 100;
  int DragonGoldCoinNum() override { return gold; }
  std::vector<int> DragonRewardList() override { return rewards; }
  DataInfo DragonStartDate() override { return {2027, 2, 1}; }
  DataInfo DragonEndDate() override { return {2027, 2, 20}; }
  bool DragonHaveCanUnlockSkinReward() override { return gold >= price; }
  // One price for every id, which is why DragonHaveCanUnlockSkinReward can compare the gold with
  // it without looking at the list.
  int DragonRewardPrice(int) override { return price; }
  bool DragonRewardOwned(int id) override { return std::find(owned.begin(), owned.end(), id) != owned.end(); }
  // Refuses before it changes anything. With 150 gold and a price of 100 the first exchange leaves
  // 50 and records the id; the next returns false and the 50 stays.
  bool DragonExchange(int id) override {
    if (gold < price) return false;
    gold -= price;
    owned.push_back(id);
    return true;
  }
};

class ModeScreenStage : public HomeStage {
 protected:
  void SetUp() override {
    HomeStage::SetUp();
    // Ten in the morning on 5 March 2027, far from midnight, so the date does not turn while a
    // test runs.
    GameFramework::LocalClock::SetSource(
        [] { return GameFramework::LocalDateTime::FromCivil(2027, 3, 5, 10, 0, 0); });
    auto a = std::make_unique<FakeActivities>();
    act = a.get();
    // The base's pointer is moved along, so code that uses activities and code that uses act reach
    // the same installed fake.
    activities = act;
    ActivityServices().Install(std::move(a));
  }
  void TearDown() override {
    // The clock source is static and would otherwise carry the fixed date into tests that run
    // later.
    GameFramework::LocalClock::SetSource(nullptr);
    HomeStage::TearDown();
  }
  // Opens the hub, taps an entry and waits for the screen it opens.
  template <class T>
  std::shared_ptr<T> OpenFromHub(const std::string& entry) {
    // A missing hub gives null. A hidden entry is reported as a failure but still tapped, so the
    // caller should check the result for null before using it.
    auto home = OpenHub();
    if (!home) return nullptr;
    EXPECT_TRUE(home->Get(entry) && home->Get(entry)->activeInHierarchy()) << entry << " is not shown";
    TapOutlet(*home, entry);
    Frames(20);
    return ui->GetUI<T>();
  }

  FakeActivities* act = nullptr;
};

}  // namespace hometest

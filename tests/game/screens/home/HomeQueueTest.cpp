// The home's pop-up queue: its order, de-duplication and what each call opens.
#include <gtest/gtest.h>

#include "framework/services/Seam.h"
#include "framework/services/TestResets.h"
#include "game/screens/home/HomeMenuUICtrl.h"
#include "game/startup/process/ProcessControl.h"
#include "tests/game/screens/home/FakeHomeFeatures.h"
#include "tests/game/screens/home/FakeHomeLevel.h"
#include "ui/install/UIFrameworkTypes.h"

namespace Tolvane {
namespace {

// Drives the home's pop-up queue through its controller singleton and records which screens it
// asks for, without a real UI running. The set-up resets the shared state, installs stage fakes
// and replaces two controller hooks: one answers whether the home is open, the other notes the
// class name instead of opening a screen. Tests then queue numbers, call the show method and
// compare the recorded names with what is left in the queue. The table-driven tests call the
// set-up again for each case, so one case's queue does not leak into the next.
class HomeQueue : public ::testing::Test {
 protected:
  void SetUp() override {
    GameFramework::SeamRegistry::SetStrict(true);
    GameFramework::TestResets::RunAll();
    GameFramework::RegisterUIFrameworkTypes();  // the UI module is a known module type, not a running one
    hometest::InstallFakeHomeLevel();
    // The raw pointer is taken before the move because the service owns the fake afterwards. A
    // repeated set-up installs a new fake and points activities at it, so a pointer kept from
    // before would be stale.
    auto a = std::make_unique<hometest::StageActivities>();
    activities = a.get();
    ActivityServices().Install(std::move(a));
    auto& ctrl = HomeMenuUICtrl::Instance();
    // The hook reads homeOpen at call time, so a test can close the home after the set-up has run.
    ctrl.homeIsOpen = [this] { return homeOpen; };
    ctrl.openScreen = [this](const std::string& cls, const std::vector<std::any>&) { opened.push_back(cls); };
  }
  void TearDown() override { GameFramework::TestResets::RunAll(); }
  bool homeOpen = true;
  // Class names in the order they were asked for. SetUp leaves this list alone, so a test that
  // loops over cases has to clear it itself.
  std::vector<std::string> opened;
  hometest::StageActivities* activities = nullptr;
};

TEST_F(HomeQueue, EntriesShowLowestFirstOnePerCallAndTheHomeCreationCallJumpsTheDailyRewardsAhead) {
  enum Call { Next, AtCreation };
  // Queueing 17, 3, 11 and calling Next three times opens 3, 11, 17. AtCreation on the same queue
  // takes out 3 and leaves 17, 11 in insertion order; with 30, 11 it finds nothing to show and
  // leaves both. In 40, 36 the lower 36 opens first, so 40 is not reached and stays.
  struct Case {
    std::vector<int> queued;
    std::vector<Call> calls;
    std::vector<std::string> opened;
    std::vector<int> left;
  } cases[] = {
      {{17, 3, 11}, {Next, Next, Next}, {"EvDayRewardUI", "RaceStartUI", "GiftGetUI"}, {}},
      {{17, 3, 11}, {AtCreation}, {"EvDayRewardUI"}, {17, 11}},
      {{17, 30}, {AtCreation, Next}, {"GiftGetUI", "NTreasureBoxFindUI"}, {}},
      {{30, 11}, {AtCreation}, {}, {30, 11}},
      // The daily box entry is taken out and opens nothing; the next waits for the next call.
      {{18, 19}, {Next}, {}, {19}},
      {{18, 19}, {Next, Next}, {"EveryChallLevelUI"}, {}},
      // Race and championship share their screens.
      {{28, 12}, {Next, Next}, {"RaceCompleSucUI", "RaceCompleSucUI"}, {}},
      {{14, 15, 16}, {Next, Next, Next}, {"TreasureTipUI", "TreasureTipUI", "TreasureTipUI"}, {}},
      // Values the home does not know are dropped on the way to the next one.
      {{40}, {Next}, {}, {}},
      {{40, 36}, {Next}, {"DiagonActivityUnlockUI"}, {40}},
      {{}, {Next}, {}, {}},
  };
  for (const auto& c : cases) {
    opened.clear();
    SetUp();
    auto& ctrl = HomeMenuUICtrl::Instance();
    for (int t : c.queued) EXPECT_TRUE(ctrl.AddInPopUI(t));
    for (Call call : c.calls) call == Next ? ctrl.ShowPopUI() : ctrl.ShowPopUI(false);
    // The -1 stands in for the first entry when the queue is empty, where indexing it would be
    // undefined.
    EXPECT_EQ(opened, c.opened) << "queue of " << c.queued.size() << " entries starting " << (c.queued.empty() ? -1 : c.queued[0]);
    EXPECT_EQ(ctrl.popUITypes, c.left);
  }
}

TEST_F(HomeQueue, OnlyAnEmptyQueueAsksTheFestivalForItsNextSkinTryOut) {
  struct Case {
    std::vector<int> queued;
    int asks;
  } cases[] = {{{}, 1}, {{40}, 0}, {{36}, 0}, {{18, 19}, 0}};  // an unknown entry is dropped, and that was the call
  // The fresh fake from each SetUp restarts the count, so the expected 0 or 1 belongs to one call.
  for (const auto& c : cases) {
    SetUp();
    auto& ctrl = HomeMenuUICtrl::Instance();
    for (int t : c.queued) ctrl.AddInPopUI(t);
    ctrl.ShowPopUI();
    EXPECT_EQ(activities->tryOutAsks, c.asks) << "queue of " << c.queued.size();
  }
  SetUp();
  // The queue is empty here, which would ask once in an open home, so the closed home alone
  // explains the 0.
  homeOpen = false;
  HomeMenuUICtrl::Instance().ShowPopUI();
  EXPECT_EQ(activities->tryOutAsks, 0) << "a closed home asks nothing";
}

TEST_F(HomeQueue, AQueuedValueIsRefusedAndAClosedHomeKeepsItsQueue) {
  auto& ctrl = HomeMenuUICtrl::Instance();
  EXPECT_TRUE(ctrl.AddInPopUI(static_cast<int>(HomePopUI::TrophyChallUI)));
  EXPECT_FALSE(ctrl.AddInPopUI(static_cast<int>(HomePopUI::TrophyChallUI)));
  EXPECT_EQ(ctrl.popUITypes.size(), 1u);
  homeOpen = false;
  ctrl.ShowPopUI();
  EXPECT_EQ(ctrl.popUITypes.size(), 1u);
  EXPECT_TRUE(opened.empty());
  ctrl.RemoveInPopUI(static_cast<int>(HomePopUI::TrophyChallUI));
  // Removing a value that is already gone is allowed and leaves the queue as it was.
  ctrl.RemoveInPopUI(static_cast<int>(HomePopUI::TrophyChallUI));
  EXPECT_TRUE(ctrl.popUITypes.empty());
}

TEST_F(HomeQueue, SortKeepsEqualValuesInOrderAndMovesEachLeftPastLargerOnes) {
  auto& ctrl = HomeMenuUICtrl::Instance();
  // The list is written directly because AddInPopUI refuses duplicates and could not queue 2
  // twice.
  ctrl.popUITypes = {9, 2, 7, 2, 0};
  ctrl.SortShowPopUI();
  EXPECT_EQ(ctrl.popUITypes, (std::vector<int>{0, 2, 2, 7, 9}));
}

TEST_F(HomeQueue, TheTrophyCalendarOpensTheInsertedCalendarOncePerVisitThenTheFullScreenOne) {
  auto& d = ProcessControl::I()->curProcessData;
  d.isOpenTrophyChall = true;
  d.isOpenTrophyChall_N = true;
  auto& ctrl = HomeMenuUICtrl::Instance();
  ctrl.AddInPopUI(static_cast<int>(HomePopUI::TrophyChallUI));
  ctrl.ShowPopUI();
  EXPECT_TRUE(opened.empty()) << "a locked trophy challenge opens nothing";
  activities->trophyUnlocked = true;
  // The value is queued again for each pass, since showing an entry takes it out of the queue.
  for (int i = 0; i < 2; ++i) {
    ctrl.AddInPopUI(static_cast<int>(HomePopUI::TrophyChallUI));
    ctrl.ShowPopUI();
  }
  EXPECT_EQ(opened, (std::vector<std::string>{"TrophyChall_insertUI", "TrophyChallUI"}));
  // These flags sit in the process-wide singleton, so they are put back for whichever test runs
  // next.
  d.isOpenTrophyChall = d.isOpenTrophyChall_N = false;
}

}  // namespace
}  // namespace Tolvane

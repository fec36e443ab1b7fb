// Each home entry asks its own feature: shown or hidden by the feature's
// answer (and its process switch), with the feature's count-down text and
// red dot. A feature that is not in the game answers "closed".
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "framework/services/TestResets.h"
#include "game/foundation/util/ExtesionMethod.h"
#include "game/foundation/services/ActivityServices.h"
#include "game/foundation/services/PuzzleServices.h"
#include "game/screens/home/HomeEntryButtons.h"
#include "game/foundation/services/StickLineServices.h"
#include "game/startup/process/CurProcessData.h"
#include "game/startup/process/ProcessControl.h"

namespace Tolvane {
namespace {

// The features' answers, set per case.
struct Answers {
  // The defaults describe a closed feature with no time left and no dot, so a case sets only what
  // it needs to open one.
  bool daily = false, treasure = false, gift = false, champ = false, everyChall = false, everyChallDot = false;
  bool trophy = false, trophyDayDone = false, onlineReward = false, diamond = false, dragon = false, dragonDot = false;
  bool onlineRewardReady = false;
  // Kept apart from champ because the championship can be open while no contest runs, and its
  // entry then stays hidden.
  bool champRunning = false;
  int dailySeconds = 0, giftSeconds = 0, champSeconds = 0, onlineSeconds = 0;
  std::string treasureTime;
};

// Answers through a reference to the fixture's Answers, so a test changes what the features say by
// writing to that struct, with no new install. Calls not overridden here fall back to
// NoActivities.
class AnsweringActivities final : public NoActivities {
 public:
  explicit AnsweringActivities(const Answers& a) : a_(a) {}
  bool DairlyIsAlreadyUnlock() override { return a_.daily; }
  int DairlyCurTimeDown() override { return a_.dailySeconds; }
  bool TreasureBoxShow() override { return a_.treasure; }
  std::string TreasureTimeCount() override { return a_.treasureTime; }
  bool SpecialGiftIsStart() override { return a_.gift; }
  int SpecialGiftCurTimeCount() override { return a_.giftSeconds; }
  bool ChampIsOpenAcitivityFunc() override { return a_.champ; }
  bool ChampionshipRunning() override { return a_.champRunning; }
  int ChampCurShowTimeCount() override { return a_.champSeconds; }
  bool EveryChallIsAreadyUnlock() override { return a_.everyChall; }
  bool EveryChallHasRedPoint() override { return a_.everyChallDot; }
  bool TrophyIsAreadyUnlock() override { return a_.trophy; }
  // The date is ignored: the flag stands for whichever day the entry asks about, which keeps the
  // cases independent of the calendar.
  bool TrophyIsComData(DataInfo) override { return a_.trophyDayDone; }
  bool OnlineRewardShow() override { return a_.onlineReward; }
  bool OnlineRewardCanGet() override { return a_.onlineRewardReady; }
  int OnlineRewardNextSeconds() override { return a_.onlineSeconds; }
  bool DragonIsInAct() override { return a_.dragon; }
  bool DragonHaveCanUnlockSkinReward() override { return a_.dragonDot; }

 private:
  // Not owned. The Answers must outlive the installed service, which holds because TearDown
  // uninstalls it before the fixture's members are destroyed.
  const Answers& a_;
};

class AnsweringPuzzles final : public NoPuzzles {
 public:
  explicit AnsweringPuzzles(const Answers& a) : a_(a) {}
  bool DiamondEntryAlreadyUnlock() override { return a_.diamond; }

 private:
  const Answers& a_;
};

class HomeEntryTable : public ::testing::Test {
 protected:
  void SetUp() override {
    // Runs before the installs, so state left by an earlier test is cleared first and the services
    // put in below stay in place.
    GameFramework::TestResets::RunAll();
    ActivityServices().Install(std::make_unique<AnsweringActivities>(a));
    PuzzleServices().Install(std::make_unique<AnsweringPuzzles>(a));
    // Makes the stick line's entry answer closed; the table test expects btnStickLevelModel to
    // stay hidden.
    StickLineServices().Install(std::make_unique<NoStickLine>());
    // Every process switch of the entries on.
    d.isOpenDairlyModel = d.isOpenNTreasure = d.isOpenSpecialGift = d.isOpenChampionship = true;
    d.isOpenNEveryChall = d.isOpenTrophyChall_N = d.isOpenOnlineReward = d.isOpenEndlessModel = true;
    // This is a copy. A test that changes d afterwards reaches the entries through the argument
    // Look passes, while the process control keeps the switches as they were set here.
    ProcessControl::I()->curProcessData = d;
  }
  void TearDown() override {
    // The answering services refer to the fixture's Answers, so they must be gone before the
    // fixture is.
    ActivityServices().Uninstall();
    PuzzleServices().Uninstall();
    StickLineServices().Uninstall();
    GameFramework::TestResets::RunAll();
  }
  // Looks an outlet up by name and evaluates it against the fixture's switches. An unknown name
  // fails the test but returns an empty look, so the remaining cases still run.
  HomeEntryLook Look(const std::string& outlet) {
    const HomeEntry* e = HomeEntryButtons::Find(outlet);
    EXPECT_NE(e, nullptr) << outlet;
    return e ? HomeEntryButtons::Look(*e, d) : HomeEntryLook{};
  }
  Answers a;
  CurProcessData d;
};

// Most outlets get a closed case and one or more open ones, and each case checks visibility, text
// and dot together. A championship with 7200 seconds left but no running contest must be hidden
// with empty text, and an online reward that is ready shows its dot and no count-down.
TEST_F(HomeEntryTable, EachEntryShowsAsItsFeatureAnswers) {
  struct Case {
    const char* outlet;
    std::function<void(Answers&)> answer;  // empty: the feature says "closed"
    bool shown;
    // Expected times come from the same formatters with given flags, so a case pins which
    // formatter and seconds an entry uses, not the wording. The daily case feeds 3725 seconds, one
    // hour, two minutes and five seconds.
    std::string text;
    bool dot;
  } cases[] = {
      {"btnDairlyModel", {}, false, "", false},
      {"btnDairlyModel", [](Answers& x) { x.daily = true, x.dailySeconds = 3725; }, true, ExtesionMethod::GetMinSecStr_H(3725, true), false},
      {"btnTreasureBox", {}, false, "", false},
      {"btnTreasureBox", [](Answers& x) { x.treasure = true, x.treasureTime = "09:59"; }, true, "09:59", false},
      {"btnSpecialGift", {}, false, "", false},
      {"btnSpecialGift", [](Answers& x) { x.gift = true, x.giftSeconds = 65; }, true, ExtesionMethod::GetMinSecStr(65, false), false},
      {"btnChampionship", {}, false, "", false},
      {"btnChampionship", [](Answers& x) { x.champ = true, x.champSeconds = 7200; }, false, "", false},  // between contests
      {"btnChampionship", [](Answers& x) { x.champ = x.champRunning = true, x.champSeconds = 7200; }, true, ExtesionMethod::GetMinSecStr_H(7200, true), false},
      {"btnNEveryChallModel", {}, false, "", false},
      {"btnNEveryChallModel", [](Answers& x) { x.everyChall = true; }, true, "", false},
      {"btnNEveryChallModel", [](Answers& x) { x.everyChall = x.everyChallDot = true; }, true, "", true},
      {"btnNThropyChallModel", {}, false, "", false},
      {"btnNThropyChallModel", [](Answers& x) { x.trophy = true; }, true, "", true},  // today still to play
      {"btnNThropyChallModel", [](Answers& x) { x.trophy = x.trophyDayDone = true; }, true, "", false},
      {"btnOnlineReward", {}, false, "", false},
      {"btnOnlineReward", [](Answers& x) { x.onlineReward = true, x.onlineSeconds = 295; }, true, ExtesionMethod::GetMinSecStr_H(295, false), false},
      {"btnOnlineReward", [](Answers& x) { x.onlineReward = x.onlineRewardReady = true; }, true, "", true},
      {"btnDiamondSpuzzle", {}, false, "", false},
      {"btnDiamondSpuzzle", [](Answers& x) { x.diamond = true; }, true, "", false},
      {"btnDragonMarket", {}, false, "", false},
      {"btnDragonMarket", [](Answers& x) { x.dragon = true; }, true, "", false},
      {"btnDragonMarket", [](Answers& x) { x.dragon = x.dragonDot = true; }, true, "", true},
      {"btnStickLevelModel", {}, false, "", false},
  };
  for (const auto& c : cases) {
    // Assigned in place, so the services' references stay valid. Without the reset, an answer from
    // one case would carry over and could open an entry that a later case expects closed.
    a = Answers{};
    // Calling an empty std::function throws, so the closed cases skip the call and keep the
    // defaults.
    if (c.answer) c.answer(a);
    const HomeEntryLook look = Look(c.outlet);
    EXPECT_EQ(look.shown, c.shown) << c.outlet;
    EXPECT_EQ(look.text, c.text) << c.outlet;
    EXPECT_EQ(look.dot, c.dot) << c.outlet;
  }
}

// The features all say open, including a running championship, so only the switches can be what
// hides these entries.
TEST_F(HomeEntryTable, AProcessSwitchOffHidesAnEntryWhateverItsFeatureSays) {
  a.daily = a.champ = a.champRunning = a.everyChall = a.gift = true;
  // Changed after SetUp, on the fixture's own switches, which are the ones Look hands to each
  // entry.
  d.isOpenDairlyModel = d.isOpenChampionship = d.isOpenNEveryChall = d.isOpenSpecialGift = false;
  for (const char* outlet : {"btnDairlyModel", "btnChampionship", "btnNEveryChallModel", "btnSpecialGift"})
    EXPECT_FALSE(Look(outlet).shown) << outlet;
}

TEST_F(HomeEntryTable, AFreshGameShowsNoFeatureEntry) {
  // Takes the place of the answering services from SetUp. The process switches stay on, so an
  // entry hidden here is hidden by its feature's answer.
  ActivityServices().Install(std::make_unique<NoActivities>());
  PuzzleServices().Install(std::make_unique<NoPuzzles>());
  // The level modes' entries follow the modes' own saved unlocks (their tests).
  const std::set<std::string> modes = {"btnEndLessLevelModel", "btnEndLessModel", "btnEndgameLevelModel"};
  // Goes through the real table instead of a list of names, so an entry added later is checked
  // too. It must stay hidden under the default services or be named in modes.
  for (const auto& e : HomeEntryButtons::Entries())
    if (!modes.count(e.outlet)) { EXPECT_FALSE(HomeEntryButtons::Look(e, d).shown) << e.outlet; }
}

}  // namespace
}  // namespace Tolvane

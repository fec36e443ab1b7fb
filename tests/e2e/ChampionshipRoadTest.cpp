// The championship on the running game: the home offers a contest, the
// player accepts it and passes levels for score, the contest's clock runs out,
// the result screen pays the place once, and when the cool-down ends while the
// player is on the home the next contest is offered there at once.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "game/foundation/config/ConfigMgr.h"
#include "game/level/LevelControl.h"
#include "game/meta/activities/race/RaceScreens.h"
#include "game/meta/activities/windows/ActivityLevelFactory.h"
#include "tests/e2e/ChildProbe.h"
#include "tests/e2e/PlayDirs.h"
#include "tests/e2e/driver/Playthrough.h"
#include "ui/core/UIModule.h"
#include "ui/core/UtilityHelper.h"

namespace {

namespace fs = std::filesystem;
using Tolvane::ActivityLevelFactory;

// What the running game showed (read in the game's process).
struct Probe {
  bool unlocked = false;
  int offers = 0;          // contest offers opened
  bool started = false;
  int score = 0;           // the player's best score
  bool clockCut = false;
  int results = 0;         // result screens opened
  int paid = -1;
  int due = -2;  // the championship's coins of the place shown
  bool coolDownCut = false;
  int offersOnThatHome = 0;  // offers made while the home of the cool-down's end stayed open
  std::weak_ptr<GameFramework::BaseUI> coolDownHome;
  int coolDownLevel = 0;
  bool wasOffer = false, wasResult = false;
  void Look() {
    if (!ActivityLevelFactory::HasInstance() || !Tolvane::LevelControl::HasInstance()) return;
    auto& c = *ActivityLevelFactory::Instance().chanpionshipTCtrl;
    auto* ui = Tolvane::UtilityHelper::UIModule();
    if (!c.isOpenAcitivityFunc || !ui) return;
    // Opened at once instead of after forty levels.
    if (!unlocked) {
      c.SetIsAlreadyUnlock(true);
      c.SetCurShowTimeCount(c.activityTime);
      unlocked = true;
    }
    const bool offer = ui->GetUI("RaceStartUI") != nullptr;
    if (offer && !wasOffer) {
      ++offers;
      auto home = coolDownHome.lock();
      if (home && home == ui->GetUI("HomeMenuUI") && Tolvane::LevelControl::I()->CurMaxLevelIndex() == coolDownLevel)
        ++offersOnThatHome;
    }
    wasOffer = offer;
    started = started || c.IsInActivity();
    if (c.IsInActivity() && c.playerData) score = std::max(score, c.PlayerGetNum());
    // Two levels' score in, the contest's last seconds run out on the home.
    if (!clockCut && c.IsInActivity() && c.PlayerGetNum() > 0 && Tolvane::LevelControl::I()->CurMaxLevelIndex() >= 4 &&
        ui->GetUI("HomeMenuUI")) {
      // Opponents who gained more than the player would leave it off the podium: the road is about the payment.
      for (auto& e : c.raceJointDatas)
        if (!e->isPlayer) e->racePro = 0;
      c.UpdateRaceRank();
      c.SetCurShowTimeCount(2);
      clockCut = true;
    }
    auto suc = std::dynamic_pointer_cast<Tolvane::UI::MainMenu::RaceCompleSucUI>(ui->GetUI("RaceCompleSucUI"));
    const bool result = suc || ui->GetUI("RaceCompleFailUI");
    if (result && !wasResult) ++results;
    wasResult = result;
    if (suc) {
      paid = std::max(paid, suc->paid);
      const auto& coins = Tolvane::ConfigMgr::Instance().settingConfig->ChampionshipReward;
      due = suc->place >= 1 && suc->place <= static_cast<int>(coins.size()) ? coins[suc->place - 1] : -3;
    }
    // Back on the home after the result: the cool-down's hours and levels are behind the player.
    if (!coolDownCut && results == 1 && !result && !c.IsInActivity() && ui->GetUI("HomeMenuUI") && !offer) {
      c.SetLastEndTimeStamp(1);
      c.SetCulComLevelAfterCD(1000);
      coolDownCut = true;
      coolDownHome = ui->GetUI("HomeMenuUI");
      coolDownLevel = Tolvane::LevelControl::I()->CurMaxLevelIndex();
      c.OnSecondTick();  // the clock's next second, while the player is still on this home
    }
  }
  void Write(const fs::path& file) const {
    std::ofstream(file) << offers << " " << started << " " << score << " " << results << " " << paid << " "
                        << coolDownCut << " " << offersOnThatHome << " " << due << "\n";
  }
  static Probe Read(const fs::path& file) {
    Probe p;
    std::ifstream(file) >> p.offers >> p.started >> p.score >> p.results >> p.paid >> p.coolDownCut >> p.offersOnThatHome >> p.due;
    return p;
  }
};

TEST(ChampionshipRoad, AContestFromItsOfferToItsPaidResultAndTheNextOfferOnTheHome) {
  const fs::path dir = e2e::FreshDir("championship");
  e2e::PlayOptions o;
  o.dataDir = (dir / "data").string();
  o.levels = 7;
  o.errorFile = (dir / "errors.txt").string();
  const e2e::ChildProbe<Probe> probe(dir / "probe.txt");
  o.onFrame = probe.OnFrame();
  e2e::ChildPlay play = e2e::PlayInChild(o, dir.string());
  E2E_ASSERT_PLAYED_TO_THE_END(play);

  const Probe seen = probe.Read();
  EXPECT_TRUE(seen.started) << "the player accepted the offered contest";
  EXPECT_GT(seen.score, 0) << "levels passed while it ran scored";
  EXPECT_EQ(seen.results, 1) << "one result screen";
  EXPECT_GT(seen.paid, 0) << "the podium place was paid";
  EXPECT_EQ(seen.paid, seen.due) << "the coins of the championship's place";
  EXPECT_TRUE(seen.coolDownCut);
  EXPECT_EQ(seen.offers, 2) << "the first offer, and the next one once the cool-down ended";
  EXPECT_EQ(seen.offersOnThatHome, 1) << "the next contest was offered on the home the player stayed on";
  e2e::ExpectSavesSound(dir / "data", play.result);
}

}  // namespace

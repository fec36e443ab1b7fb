// The race on the running game: the home offers it when the highest level
// reaches its window, the player starts it, plays the window's three levels,
// and the result screen pays the coins of the place once.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "game/level/LevelControl.h"
#include "game/meta/activities/race/RaceScreens.h"
#include "game/meta/activities/windows/ActivityLevelFactory.h"
#include "game/screens/home/HomeMenuUICtrl.h"
#include "tests/e2e/ChildProbe.h"
#include "tests/e2e/PlayDirs.h"
#include "tests/e2e/driver/Playthrough.h"
#include "ui/core/UIModule.h"
#include "ui/core/UtilityHelper.h"
#if TOLVANE_E2E_SDL
#include <map>
#include <set>

#include "tests/support/UiShot.h"
#endif

namespace {

namespace fs = std::filesystem;
using Tolvane::ActivityLevelFactory;

// What the running game showed (read in the game's process).
struct Probe {
  bool placed = false;
  bool offered = false;
  bool started = false;
  int bestPro = 0;
  int results = 0;  // result screens opened
  int paid = -1;
  bool wasResult = false;
  bool standingsAsked = false;
  std::string shotDir;
#if TOLVANE_E2E_SDL
  std::set<std::string> shot;
  std::map<std::string, int> openFor;
#endif
  // Pictures of the offer once its rolls have stopped, the standings, the result, and the home's track.
  void Shoot(GameFramework::UIModule* ui, bool running) {
#if TOLVANE_E2E_SDL
    auto home = ui->GetUI("HomeMenuUI");
    const bool homeAlone = home && !ui->GetUI("RaceStartUI") && !ui->GetUI("RaceProShowUI");
    for (const char* name : {"RaceStartUI", "RaceProShowUI", "RaceCompleSucUI", "RaceCompleFailUI", "HomeMenuUI"}) {
      int& n = openFor[name];
      const bool open = std::string(name) == "HomeMenuUI" ? homeAlone && running : ui->GetUI(name) != nullptr;
      n = open ? n + 1 : 0;
      bool settled = n >= 8;
      // The offer a few frames after its last row came (the player starts it then, while the rolls still run).
      if (std::string(name) == "RaceStartUI") {
        int& placed = openFor["RaceStartUI rows"];
        placed = open && Tolvane::RaceStartUICtrl::Instance().raceItems.size() == 4 ? placed + 1 : 0;
        settled = placed >= 6;
      }
      if (std::string(name) == "HomeMenuUI")
        settled = settled && Tolvane::HomeMenuUICtrl::Instance().raceTrack.rows.size() == 4;
      if (settled && !shot.count(name)) {
        shot.insert(name);
        testsupport::ShootUi(shotDir + "/" + name + ".png");
      }
    }
#else
    (void)ui;
    (void)running;
#endif
  }
  void Look() {
    if (!ActivityLevelFactory::HasInstance() || !Tolvane::LevelControl::HasInstance()) return;
    auto& race = *ActivityLevelFactory::Instance().raceLevelCtrl;
    auto* ui = Tolvane::UtilityHelper::UIModule();
    if (!race.isOpenAcitivityFunc || !ui) return;
    // The window sits at levels 2 to 4 here instead of far along the line.
    if (!placed && Tolvane::LevelControl::I()->CurMaxLevelIndex() <= 1) {
      race.SetStartLevelIndex(2);
      race.SetEndLevelIndex(4);
      placed = true;
    }
    if (!shotDir.empty()) Shoot(ui, race.IsInActivity());
    // Once the race runs, the player looks at the standings from the home's race block.
    if (!standingsAsked && race.IsInActivity() && ui->GetUI("HomeMenuUI") && !ui->GetUI("RaceStartUI") &&
        !ui->GetUI("RaceProShowUI")) {
      standingsAsked = true;
      ui->Open("Tolvane.UI.MainMenu", "RaceProShowUI", {});
    }
    offered = offered || ui->GetUI("RaceStartUI") != nullptr;
    started = started || race.IsInActivity();
    if (race.playerData) bestPro = std::max(bestPro, race.playerData->racePro);
    auto suc = std::dynamic_pointer_cast<Tolvane::UI::MainMenu::RaceCompleSucUI>(ui->GetUI("RaceCompleSucUI"));
    const bool result = suc || ui->GetUI("RaceCompleFailUI");
    if (result && !wasResult) ++results;
    wasResult = result;
    if (suc) paid = std::max(paid, suc->paid);
  }
  void Write(const fs::path& file) const {
    std::ofstream(file) << offered << " " << started << " " << bestPro << " " << results << " " << paid << "\n";
  }
  static Probe Read(const fs::path& file) {
    Probe p;
    std::ifstream(file) >> p.offered >> p.started >> p.bestPro >> p.results >> p.paid;
    return p;
  }
};

TEST(RaceRoad, ARaceStartedFromTheHomeIsPlayedThroughAndPaysByPlaceOnce) {
  const fs::path dir = e2e::FreshDir("race");
  e2e::PlayOptions o;
  o.dataDir = (dir / "data").string();
  o.levels = 6;
  o.flow = 2001;  // a flow with the race in place of the championship
  o.errorFile = (dir / "errors.txt").string();
  Probe start;
  start.shotDir = dir.string();
  const e2e::ChildProbe<Probe> probe(dir / "probe.txt", start);
  o.onFrame = probe.OnFrame();
  e2e::ChildPlay play = e2e::PlayInChild(o, dir.string());
  E2E_ASSERT_PLAYED_TO_THE_END(play);

  const Probe seen = probe.Read();
  EXPECT_TRUE(seen.offered) << "the home offered the race at its window";
  EXPECT_TRUE(seen.started) << "the player started it";
  EXPECT_EQ(seen.bestPro, 3) << "three window levels passed";
  EXPECT_EQ(seen.results, 1) << "one result screen";
  EXPECT_GT(seen.paid, 0) << "the player, three levels ahead of minutes-slow opponents, is paid for a podium place";
  e2e::ExpectSavesSound(dir / "data", play.result);
}

}  // namespace

// The key and box on the running game: the cycle is offered and accepted on
// the home, the next level passed earns its key at the settle, and the box
// entry of the home opens the boxes, where the key opens the first box.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/meta/activities/windows/ActivityLevelFactory.h"
#include "game/meta/activities/windows/TreasureScreens.h"
#include "tests/e2e/ChildProbe.h"
#include "tests/e2e/PlayDirs.h"
#include "tests/e2e/driver/Playthrough.h"
#include "ui/core/UIModule.h"
#include "ui/core/UtilityHelper.h"
#if TOLVANE_E2E_SDL
#include "tests/support/UiShot.h"
#endif

namespace {

namespace fs = std::filesystem;
using Tolvane::ActivityLevelFactory;

// What the running game showed (read in the game's process).
struct Probe {
  bool started = false;    // a cycle ran
  int keysAtSettle = -1;   // the keys held while a settle screen showed
  bool boxesShown = false; // the boxes' pop-up opened from the home
  bool firstBreathes = false;  // there the first closed box alone breathed
  bool boxOpened = false;  // the first box was opened with the key
  bool tapped = false;
  std::string shotDir;
  std::map<std::string, int> openFor;  // frames each pop-up has been open
  std::set<std::string> shot;
  // Each pop-up of the windows is shot once it has settled.
  void Shoot(GameFramework::UIModule* ui) {
#if TOLVANE_E2E_SDL
    for (const char* name : {"NTreasureBoxFindUI", "OpenNTreasurePopUI", "GiftGetUI"}) {
      int& n = openFor[name];
      auto s = ui->GetUI(name);
      // The prize once its cards are out (counted from its take button), the others once they have popped in.
      auto* get = s && std::string(name) == "GiftGetUI" ? s->Get("btnGet") : nullptr;
      n = s && (!get || get->activeInHierarchy()) ? n + 1 : 0;
      const bool settled = n >= (get ? 2 : 14);
      if (settled && !shot.count(name)) {
        shot.insert(name);
        testsupport::ShootUi(shotDir + "/" + name + ".png");
      }
    }
#else
    (void)ui;
#endif
  }
  void Look() {
    auto& cfg = Tolvane::ConfigMgr::Instance();
    // The activity opens after the first level here instead of far along the line.
    if (cfg.settingConfig && cfg.settingConfig->NTreasureUnlockLv != 1) cfg.settingConfig->NTreasureUnlockLv = 1;
    if (!ActivityLevelFactory::HasInstance()) return;
    auto* keys = ActivityLevelFactory::Instance().OpenNTreasure();
    auto* ui = Tolvane::UtilityHelper::UIModule();
    if (!keys || !ui) return;
    if (!shotDir.empty()) Shoot(ui);
    started = started || keys->IsInActivity();
    if (ui->GetUI("GameSettleUI") && keys->IsInActivity()) keysAtSettle = keys->HaveKeyNum();
    boxesShown = boxesShown || ui->GetUI("OpenNTreasurePopUI") != nullptr;
    if (auto boxes = std::dynamic_pointer_cast<Tolvane::UI::MainMenu::OpenNTreasurePopUI>(ui->GetUI("OpenNTreasurePopUI")))
      firstBreathes = firstBreathes ||
                      (boxes->BoxAnimPlaying(0) && !boxes->BoxAnimPlaying(1) && !boxes->BoxAnimPlaying(2));
    boxOpened = boxOpened || keys->CurBoxStates()[0] == 1;
    // Back home with a key: the player taps the box entry.
    auto home = ui->GetUI("HomeMenuUI");
    auto* box = home ? home->Get("btnTreasureBox") : nullptr;
    engine::Vector2 at;
    if (!tapped && keys->HaveKeyNum() > 0 && box && e2e::Centre(box, at) && !ui->GetUI("NTreasureBoxFindUI") &&
        !ui->GetUI("GiftGetUI")) {
      tapped = true;
      engine::Input::Synthetic().Tap(at.x, at.y);
    }
  }
  void Write(const fs::path& file) const {
    std::ofstream(file) << started << " " << keysAtSettle << " " << boxesShown << " " << boxOpened << " "
                        << firstBreathes << "\n";
  }
  static Probe Read(const fs::path& file) {
    Probe p;
    std::ifstream(file) >> p.started >> p.keysAtSettle >> p.boxesShown >> p.boxOpened >> p.firstBreathes;
    return p;
  }
};

TEST(KeyAndBoxRoad, AKeyLevelEarnsItsKeyAtTheSettleAndTheHomeEntryOpensTheBoxes) {
  const fs::path dir = e2e::FreshDir("key-and-box");
  e2e::PlayOptions o;
  o.dataDir = (dir / "data").string();
  o.levels = 4;
  o.errorFile = (dir / "errors.txt").string();
  Probe start;
  start.shotDir = dir.string();
  const e2e::ChildProbe<Probe> probe(dir / "probe.txt", start);
  o.onFrame = probe.OnFrame();
  e2e::ChildPlay play = e2e::PlayInChild(o, dir.string());
  E2E_ASSERT_PLAYED_TO_THE_END(play);

  const Probe seen = probe.Read();
  EXPECT_TRUE(seen.started) << "the cycle was offered on the home and accepted";
  EXPECT_GE(seen.keysAtSettle, 1) << "the settle of a level passed during the cycle counts its key";
  EXPECT_TRUE(seen.boxesShown) << "the home's box entry opens the boxes";
  EXPECT_TRUE(seen.firstBreathes) << "the first closed box is the one picked and breathing";
  EXPECT_TRUE(seen.boxOpened) << "the key opens the first box";
  e2e::ExpectSavesSound(dir / "data", play.result);
}

}  // namespace

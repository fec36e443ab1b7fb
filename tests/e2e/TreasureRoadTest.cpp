// The timed treasure box on the running game, on the flow that plays it in
// place of the key and box: the home announces the box when the highest level
// reaches it, the player accepts, the home shows the box's countdown, the
// key level is played, the key is found in time and the box pays; the next
// box and key levels are placed further on.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>

#include "engine/ui/Text.h"
#include "game/level/LevelControl.h"
#include "game/meta/activities/windows/ActivityLevelFactory.h"
#include "game/meta/activities/windows/TreasureScreens.h"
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
  bool placed = false;
  bool announced = false;  // the box pop-up opened
  bool counted = false;    // the countdown ran
  int homeTimes = 0;       // distinct countdown texts the open home showed
  bool moved = false;      // the next window lies past the key level
  bool opened = false;     // the box was opened after the key was found
  bool wasRunning = false;
  std::string faces;  // the tip's faces in the order they opened: B box found, K key found, L key lost
  bool wasTip = false;
  std::set<std::string> texts;
  void Look() {
    if (!ActivityLevelFactory::HasInstance() || !Tolvane::LevelControl::HasInstance()) return;
    auto& box = *ActivityLevelFactory::Instance().treasureLevelCtrl;
    auto* ui = Tolvane::UtilityHelper::UIModule();
    if (!box.isOpenAcitivityFunc || !ui) return;
    // The box sits on level 2 and its key on level 3 here, not far along the line.
    if (!placed && Tolvane::LevelControl::I()->CurMaxLevelIndex() <= 1) {
      box.SetStartLevelIndex(2);
      box.SetEndLevelIndex(3);
      placed = true;
    }
    auto tip = std::dynamic_pointer_cast<Tolvane::UI::MainMenu::TreasureTipUI>(ui->GetUI("TreasureTipUI"));
    announced = announced || tip != nullptr;
    if (tip) {
      // The face is read from the opening arguments a little after the screen appears.
      const char f = tip->face == Tolvane::BoxTip::BoxFind ? 'B' : tip->face == Tolvane::BoxTip::FindKey ? 'K' : 'L';
      if (!wasTip) faces += f;
      faces.back() = f;
    }
    wasTip = tip != nullptr;
    const bool running = box.IsInActivity();
    counted = counted || (running && box.CurTimeCount() > 0 && box.CurTimeCount() < box.initTimeCount);
    if (running)
      if (auto home = ui->GetUI("HomeMenuUI"))
        if (auto* t = home->Get<engine::Text>("texTreasureTime"); t && home->Get("btnTreasureBox")->activeInHierarchy())
          if (!t->text().empty() && texts.insert(t->text()).second) ++homeTimes;
    moved = moved || (placed && box.startLevelIndex() > 3);
    if (wasRunning && !running && moved) opened = true;
    wasRunning = running;
  }
  void Write(const fs::path& file) const {
    std::ofstream(file) << announced << " " << counted << " " << homeTimes << " " << moved << " " << opened << " "
                        << (faces.empty() ? "-" : faces) << "\n";
  }
  static Probe Read(const fs::path& file) {
    Probe p;
    std::ifstream(file) >> p.announced >> p.counted >> p.homeTimes >> p.moved >> p.opened >> p.faces;
    return p;
  }
};

TEST(TreasureRoad, TheTimedBoxIsAnnouncedCountedDownFoundAndOpened) {
  const fs::path dir = e2e::FreshDir("timed-treasure");
  e2e::PlayOptions o;
  o.dataDir = (dir / "data").string();
  o.levels = 5;
  o.flow = 1005;  // the flow with the timed treasure in place of the key and box
  o.errorFile = (dir / "errors.txt").string();
  const e2e::ChildProbe<Probe> probe(dir / "probe.txt");
  o.onFrame = probe.OnFrame();
  e2e::ChildPlay play = e2e::PlayInChild(o, dir.string());
  E2E_ASSERT_PLAYED_TO_THE_END(play);

  const Probe seen = probe.Read();
  EXPECT_TRUE(seen.announced) << "the home announced the box at its level";
  EXPECT_TRUE(seen.counted) << "the accepted box counted down";
  EXPECT_GE(seen.homeTimes, 1) << "the home showed the box's countdown";
  EXPECT_TRUE(seen.moved) << "the next box and key were placed past the key level";
  EXPECT_TRUE(seen.opened) << "the found key opened the box";
  EXPECT_EQ(seen.faces, "BK") << "the tip showed the box found, then the key found";
  e2e::ExpectSavesSound(dir / "data", play.result);
}

}  // namespace

// The home's left label page and its map slider on the running game: once
// the map is built the process switches hold the map slider's parameters and
// hand edited ones back to the map; the rank tab opens the achievement screen
// where a flow has achievements and the rank list where it has none; and
// entering a level from the home closes that screen with the home.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "game/screens/home/HomeMenuUI.h"
#include "game/screens/home/HomeMenuUICtrl.h"
#include "game/startup/process/ProcessControl.h"
#include "tests/e2e/PlayDirs.h"
#include "tests/e2e/ScreenLooks.h"
#include "tests/e2e/driver/GameInProcess.h"
#include "ui/core/UIModule.h"
#include "ui/core/UtilityHelper.h"
#include "ui/widgets/UScrollRect.h"

namespace {

namespace fs = std::filesystem;
using Tolvane::HomeMenuUICtrl;
using Tolvane::ProcessControl;

using e2e::TapOn;
const auto Open = e2e::OpenScreen;

// The game runs in a child process, driven by a callback that works as a small state machine: step
// says what is awaited, and returning true lets the game go on. The findings come back as lines in
// notes.txt, so each check made inside the game is written down as words and compared at the end.
TEST(HomeLeftLabelRoad, TheRankTabOpensTheFlowsLabelScreenWhichClosesWithTheHomeAndTheSliderGoesBothWays) {
  struct Case {
    int flow;
    const char* screen;
  } cases[] = {{1001, "AchievementUI"}, {1004, "RankList_insertUI"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flow);
    const fs::path dir = e2e::FreshDir("home-left-label/" + std::to_string(c.flow));
    const fs::path notes = dir / "notes.txt";
    const std::string screen = c.screen;
    const int status = e2e::RunInChild([&] {
      int step = 0, next = 0;
      // Opens, appends and closes for each line, so what was noted is on file even if the game
      // ends abruptly afterwards.
      auto note = [&](const std::string& line) { std::ofstream(notes, std::ios::app) << line << "\n"; };
      return e2e::RunGameInProcess((dir / "data").string(), notes.string(), [&](int frame) {
        // The comma operator writes the note and then yields false. The extra line makes the final
        // comparison fail and tells which step never got what it waited for.
        if (frame > 4000) return note("stop too many frames at step " + std::to_string(step)), false;
        if (frame < next) return true;
        // Acts at most once in ten frames, so a tap has time to take effect before the screens are
        // looked at again.
        next = frame + 10;
        auto& ctrl = HomeMenuUICtrl::Instance();
        auto home = std::dynamic_pointer_cast<Tolvane::UI::MainMenu::HomeMenuUI>(Open("HomeMenuUI"));
        auto* pc = ProcessControl::I();
        switch (step) {
          case 0:
            // The number needed must be above zero: while it is still zero, an empty list would
            // match it and the map would pass as built.
            if (home && ctrl.needLoadHomeItemNum > 0 &&
                static_cast<int>(ctrl.homeLevelItems.size()) == ctrl.needLoadHomeItemNum) {
              step = 1;
            } else if (auto title = Open("HomeUI")) {
              TapOn(title->Get("btnStart"));
            }
            return true;
          case 1: {
            note(pc->sliderMoveDisParam == ctrl.sliderMoveDisRatio && pc->sliderInertiaSen == ctrl.inertiaSliderSensitivity &&
                         pc->sliderInertiaMDis == ctrl.scrollSlideInMoveP
                     ? "slider copied"
                     : "slider not copied");
            // All three values have exact binary forms, so comparing them with == after the copy
            // is exact.
            pc->sliderMoveDisParam = 2.5f;
            pc->sliderInertiaSen = 3.5f;
            pc->sliderInertiaMDis = 0.75f;
            pc->UpdateSliderParam();
            auto* scroll = ctrl.homeLevelItemScroll.Get();
            note(scroll && scroll->moveDisRatio == 2.5f && scroll->inertiaSliderSensitivity == 3.5f &&
                         scroll->scrollSlideInMoveP == 0.75f && ctrl.sliderMoveDisRatio == 2.5f
                     ? "slider written back"
                     : "slider not written back");
            if (TapOn(home->Get("btnRank"))) step = 2;
            return true;
          }
          case 2: {
            auto label = Open(screen);
            if (!label) return true;
            note(screen + " open");
            if (TapOn(home->Get("btnHome"))) step = 3;
            // Replaces the ten frame wait set above: the tap on home gets sixty frames before the
            // start button is tried.
            next = frame + 60;
            return true;
          }
          case 3:
            if (home && TapOn(home->Get("btnStart"))) step = 4;
            return true;
          case 4: {
            if (!Open("MainFunUI")) return true;
            auto* ui = Tolvane::UtilityHelper::UIModule();
            // Looks for both label screens, whichever flow is running, once the level's screen is
            // up.
            note(ui->GetUI("AchievementUI") || ui->GetUI("RankList_insertUI") ? "label left open" : "label closed");
            return false;
          }
        }
        return false;
      }, c.flow);
    });
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    // The whole list is compared, so a missing, repeated or additional line fails as well.
    const std::vector<std::string> want = {"slider copied", "slider written back", screen + " open", "label closed"};
    EXPECT_EQ(e2e::FileLines(notes), want);
  }
}

}  // namespace

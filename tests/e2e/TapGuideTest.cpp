// The tap booster's first two button uses open its guide screen, whose use
// button then spends one; the third button use spends one at once. A player
// made of code first plays a fresh folder to level 32 (the booster unlocks at
// 6 and nothing on the way may use up its guide), then a second start walks
// into that level and presses the booster's button.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/host/RenderLoop.h"
#include "engine/input/Input.h"
#include "game/level/boosters/MainFunProps.h"
#include "game/screens/level/MainFunPropItem.h"
#include "tests/e2e/PlayDirs.h"
#include "tests/e2e/ScreenLooks.h"
#include "tests/e2e/driver/PlaySummary.h"
#include "tests/e2e/driver/GameInProcess.h"
#include "tests/e2e/driver/Playthrough.h"
#include "ui/core/BaseUI.h"
#include "ui/core/UIModule.h"
#include "ui/core/UtilityHelper.h"

namespace {

namespace fs = std::filesystem;

constexpr int kLevelsBefore = 31;

using e2e::Centre;

const auto Open = e2e::OpenScreen;

Tolvane::TapItemControl* Tap() {
  return Tolvane::MainFunProps::Instance().tap.get();
}

// The tap booster's use button on the in-level screen, when it shows.
engine::GameObject* TapUseButton() {
  auto* tap = Tap();
  auto* item = tap ? dynamic_cast<Tolvane::UI::MainMenu::MainFunPropItem*>(tap->mainFunPropItem) : nullptr;
  return item ? item->Get("btnDirecUseItem") : nullptr;
}

// The second start: into the level, then three presses of the booster's
// button, each written as one line of what followed.
class TapPresses {
 public:
  TapPresses(std::string out, std::string shot) : out_(std::move(out)), shot_(std::move(shot)) {}

  // One frame's look; false ends the run.
  bool Look(int frame) {
    if (frame < next_) return true;
    if (frame > 20000) {
      auto* t = Tap();
      engine::Vector2 at;
      return Note("stop too many frames at step " + std::to_string(step_) + " (button " +
                  (t && t->mainFunPropItem ? "linked" : "unlinked") + ", shown " +
                  (Centre(TapUseButton(), at) ? "yes" : "no") + ", look " +
                  std::to_string(t ? static_cast<int>(t->curItemState) : -1) + ", clickable " +
                  (Clickable() ? "yes" : "no") + ")");
    }
    auto* tap = Tap();
    switch (step_) {
      case 0: {  // to the level
        if (Open("MainFunUI") && tap && tap->IsUnlock() && Clickable()) {
          Note("start guide " + std::to_string(tap->ShowGuideTime()) + " held " + std::to_string(tap->curHaveNum()));
          // Three in hand, so the third press still finds the use button.
          tap->SetCurHaveNum(3);
          step_ = 1;
          return true;
        }
        // A gift won on the way waits on the home: opened and taken first.
        if (auto gift = Open("GiftGetUI")) {
          for (const char* b : {"btnGet", "btnNoAgin", "btnOpen"}) {
            engine::Vector2 at;
            if (!Centre(gift->Get(b), at)) continue;
            Press(gift->Get(b), frame);
            break;
          }
          return true;
        }
        // The online chapters' start pop-up may wait on the home too: closed first.
        if (auto online = Open("OnlineLevelUI")) {
          Press(online->Get("btnExit"), frame);
          return true;
        }
        for (const char* home : {"HomeMenuUI", "HomeUI"})
          if (auto s = Open(home)) Press(s->Get("btnStart"), frame);
        return true;
      }
      case 1: case 3: case 5: {  // a press of the booster's button
        if (!Clickable()) return true;
        engine::Vector2 at;
        if (!Centre(TapUseButton(), at)) return true;
        engine::Input::Synthetic().Tap(at.x, at.y);
        heldBefore_ = tap->curHaveNum();
        waitFrom_ = frame;
        ++step_;
        next_ = frame + 90;
        return true;
      }
      case 2: case 4: case 6: {  // what the press did
        auto guide = Open("ItemUseGuideUI");
        if (guide) {
          if (!shotTaken_) {
            engine::RenderLoop::RequestScreenshot(shot_);
            shotTaken_ = true;
            next_ = frame + 5;
            return true;
          }
          shotTaken_ = false;
          Note("press guide-open held " + std::to_string(tap->curHaveNum()) + " of " + std::to_string(heldBefore_) +
               " guide " + std::to_string(tap->ShowGuideTime()));
          engine::Vector2 at;
          if (!Centre(guide->Get("btnUseItem"), at)) return Note("stop the guide has no use button");
          engine::Input::Synthetic().Tap(at.x, at.y);
          confirmAt_ = frame;
          step_ += 10;  // wait for the confirm
          next_ = frame + 60;
          return true;
        }
        if (tap->curHaveNum() != heldBefore_ || tap->isUsing) {
          Note("press direct held " + std::to_string(tap->curHaveNum()) + " of " + std::to_string(heldBefore_) +
               " guide " + std::to_string(tap->ShowGuideTime()));
          return Note("stop done");
        }
        if (frame - waitFrom_ > 600) return Note("stop the press did nothing");
        return true;
      }
      case 12: case 14: {  // after the guide's use button
        if (Open("ItemUseGuideUI")) {
          if (frame - confirmAt_ > 600) return Note("stop the guide stays open");
          return true;
        }
        Note("confirm held " + std::to_string(tap->curHaveNum()) + " using " + (tap->isUsing ? "1" : "0") +
             " guide " + std::to_string(tap->ShowGuideTime()));
        // The pour the booster allows is not made: its use ends as a restart would end it.
        tap->UseOver();
        step_ = step_ - 10 + 1;
        next_ = frame + 30;
        return true;
      }
      default: return Note("stop unknown step");
    }
  }

 private:
  static bool Clickable() {
    auto* tap = Tap();
    return tap && tap->IsUnlock() && !tap->isUsing && !tap->isStartUse && tap->IsCanClickItem();
  }
  void Press(engine::GameObject* button, int frame) {
    engine::Vector2 at;
    if (!Centre(button, at)) return;
    engine::Input::Synthetic().Tap(at.x, at.y);
    next_ = frame + 30;
  }
  bool Note(const std::string& line) {
    std::ofstream(out_, std::ios::app) << line << "\n";
    return line.rfind("stop", 0) != 0;
  }

  std::string out_, shot_;
  int step_ = 0;
  int next_ = 0;
  int heldBefore_ = 0;
  int waitFrom_ = 0;
  int confirmAt_ = 0;
  bool shotTaken_ = false;
};

int PressTapBooster(const std::string& dataDir, const std::string& out, const std::string& shot) {
  TapPresses presses(out, shot);
  return e2e::RunGameInProcess(dataDir, out, [&](int frame) { return presses.Look(frame); });
}

const auto Lines = e2e::FileLines;

TEST(TapGuide, TheFirstTwoPressesOfTheTapBoosterOpenItsGuideAndTheThirdSpendsAtOnce) {
  const fs::path dir = e2e::FreshDir("tapguide");
  e2e::PlayOptions o;
  o.dataDir = (dir / "data").string();
  o.levels = kLevelsBefore;
  o.errorFile = (dir / "errors.txt").string();
  e2e::ChildPlay first = e2e::PlayInChild(o, dir.string());
  E2E_ASSERT_PLAYED_TO_THE_END(first);

  const fs::path notes = dir / "presses.txt";
  const fs::path shot = dir / "tap-guide.png";
  const int status = e2e::RunInChild([&] { return PressTapBooster(o.dataDir, notes.string(), shot.string()); });
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  const auto lines = Lines(notes);
  std::string all;
  for (const auto& l : lines) all += "\n  " + l;
  // Two uses of the fresh booster's count, then one more without the guide.
  const std::vector<std::string> want = {
      "start guide 2 held 2",
      "press guide-open held 3 of 3 guide 2",
      "confirm held 2 using 1 guide 1",
      "press guide-open held 2 of 2 guide 1",
      "confirm held 1 using 1 guide 0",
      "press direct held 0 of 1 guide 0",
      "stop done",
  };
  ASSERT_GE(lines.size(), want.size()) << all;
  // Gifts opened on the way may have added taps to the fresh booster's two.
  const std::string start = "start guide 2 held ";
  ASSERT_EQ(lines[0].rfind(start, 0), 0u) << all;
  EXPECT_GE(std::stoi(lines[0].substr(start.size())), 2) << all;
  for (size_t i = 1; i < want.size(); ++i) EXPECT_EQ(lines[i], want[i]) << all;
#if TOLVANE_E2E_SDL
  EXPECT_TRUE(fs::exists(shot)) << "no picture of the guide screen";
#endif
}

}  // namespace

// The settings page: the overlay's layout restored from the stored values,
// clamped by the page's controls, reset, and stored again as it changes.

#include <gtest/gtest.h>

#include "debug/core/DebuggerSystem.h"
#include "engine/core/PlayerPrefs.h"
#include "tests/debug/DebugFixture.h"

namespace {

using engine::PlayerPrefs;

class Settings : public debugtest::DebugFixture {
 protected:
  // The settings page selected in the full window, one pass drawn.
  void DrawPage() {
    Overlay().SetShowFullWindow(true);
    Overlay().SelectDebuggerWindow("Other/Settings");
    Pass();
  }
};

TEST_F(Settings, AFirstRunPutsTheIconAQuarterDownAndTheWindowOverTheScreen) {
  auto& d = Overlay();
  EXPECT_EQ(d.IconRect, (GameFramework::GuiRect{10, 320, 100, 100}));
  EXPECT_EQ(d.WindowRect, (GameFramework::GuiRect{0, 0, 720, 1280}));
  EXPECT_EQ(d.WindowScale(), 1);
}

TEST_F(Settings, TheFirstDrawClampsTheWindowAndTheNextUpdateStoresIt) {
  DrawPage();
  auto& d = Overlay();
  EXPECT_EQ(d.WindowRect.width, 700);
  EXPECT_EQ(d.WindowRect.height, 1260);
  engine::Engine::Step();
  EXPECT_EQ(PlayerPrefs::GetFloat("Debugger.Window.Width"), 700);
  EXPECT_EQ(PlayerPrefs::GetFloat("Debugger.Window.Height"), 1260);
  // Held "+" at the largest width leaves it there.
  gui.Hold("+");
  Pass();
  EXPECT_EQ(d.WindowRect.width, 700);
}

TEST_F(Settings, StoredValuesAreRestoredAndASmallWidthIsRaisedToAHundred) {
  PlayerPrefs::SetFloat("Debugger.Icon.X", 50);
  PlayerPrefs::SetFloat("Debugger.Window.Width", 40);
  PlayerPrefs::SetFloat("Debugger.Window.Scale", 2);
  auto& d = Overlay();
  EXPECT_EQ(d.IconRect.x, 50);
  EXPECT_EQ(d.WindowScale(), 2);
  DrawPage();
  EXPECT_EQ(d.WindowRect.width, 100);
}

TEST_F(Settings, APresetAndResetLayoutAreStoredAtTheNextUpdate) {
  DrawPage();
  Overlay().IconRect.y = 5;  // dragged
  gui.Press("2.5x");
  Pass();
  engine::Engine::Step();
  EXPECT_EQ(PlayerPrefs::GetFloat("Debugger.Window.Scale"), 2.5f);
  gui.Press("Reset Layout");
  Pass();
  engine::Engine::Step();
  EXPECT_EQ(PlayerPrefs::GetFloat("Debugger.Window.Scale"), 1.0f);
  EXPECT_EQ(PlayerPrefs::GetFloat("Debugger.Window.Width"), 720.0f);
  EXPECT_EQ(PlayerPrefs::GetFloat("Debugger.Icon.Y"), 320.0f);
}

}  // namespace

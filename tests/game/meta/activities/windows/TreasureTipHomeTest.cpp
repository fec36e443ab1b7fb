// The treasure tips over the open home: their buttons redraw the home's box
// entry at once, with the key waiting on it only when the timed box was just
// accepted; the key and box never carries a key there.

#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/meta/activities/windows/TreasureScreens.h"
#include "game/startup/process/ProcessControl.h"
#include "tests/game/screens/home/HomeStage.h"

namespace hometest {
namespace {

// Opens the treasure tip over the home, taps its buttons and steps frames to check that the home's
// box entry and key mark are redrawn and that each face shows its own panel and icon.
// BoxActivities answers the home's questions about whether a box runs and what time to print, so a
// test flips running instead of playing a cycle, and then triggers the redraw. Which treasure
// variant applies comes from isOpenNTreasure in ProcessControl, set per case where it matters.
struct BoxActivities final : StageActivities {
  bool running = false;
  bool TreasureBoxShow() override { return running; }
  std::string TreasureTimeCount() override { return "04:59"; }
};

class TreasureTipHome : public HomeStage {
 protected:
  void SetUp() override {
    HomeStage::SetUp();
    UI::MainMenu::RegisterTreasureScreens();
    auto a = std::make_unique<BoxActivities>();
    // The raw pointer is taken before the move, since ownership then passes to the service holder.
    // It stays usable as long as this object remains installed.
    box = a.get();
    ActivityServices().Install(std::move(a));
  }
  BoxActivities* box = nullptr;
};

TEST_F(TreasureTipHome, TheTipsButtonsRedrawTheHomesBoxEntryWithTheKeyOnlyForAnAcceptedTimedBox) {
  struct Case {
    bool keyAndBox;
    BoxTip face;
    const char* button;
    bool keyShown;
  } cases[] = {
      {false, BoxTip::BoxFind, "btnFindKey", true},
      {false, BoxTip::LoseKey, "btnLoseKey", false},
      {true, BoxTip::LoseKey, "btnLoseKey", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button + std::string(c.keyAndBox ? " (key and box)" : " (timed box)"));
    ProcessControl::I()->curProcessData.isOpenNTreasure = c.keyAndBox;
    // The home must open with no box running, so that its entry starts hidden and its later
    // appearance can be put down to the tap.
    box->running = false;
    auto home = OpenHub();
    ASSERT_NE(home, nullptr);
    ASSERT_FALSE(home->Get("btnTreasureBox")->activeSelf());
    auto tip = ui->Open("Tolvane.UI.MainMenu", "TreasureTipUI", {static_cast<int>(c.face)});
    ASSERT_NE(tip, nullptr);
    Frames(3);
    box->running = true;  // what the button starts or keeps
    TapOutlet(*tip, c.button);
    Frames(2);
    EXPECT_TRUE(home->Get("btnTreasureBox")->activeSelf()) << "the entry shows without waiting for the next visit";
    EXPECT_EQ(TextOf(*home, "texTreasureTime"), "04:59");
    EXPECT_EQ(home->Get("imgBoxKey")->activeSelf(), c.keyShown);
    EXPECT_EQ(ui->GetUI("TreasureTipUI"), nullptr) << "the tip closed";
    // Closes the home as well, so the next case opens a new one under its own variant.
    ui->CloseAllNow();
    Frames(2);
  }
}

// With isOpenIOS_CSK off the icon sits at x 32 on the found box and 46 on the lost key; with it on
// both are at 0. The found key is at 0 with the flag off.
TEST_F(TreasureTipHome, EachFaceFillsAfterOpeningAndItsIconShowsInTheStoryLayerAFrameLater) {
  struct Case {
    bool ios;
    BoxTip face;
    const char* shown;
    float iconX;
  } cases[] = {
      {false, BoxTip::BoxFind, "objBoxTip", 32},  {true, BoxTip::BoxFind, "objBoxTip", 0},
      {false, BoxTip::LoseKey, "objLoseKey", 46}, {true, BoxTip::LoseKey, "objLoseKey", 0},
      {false, BoxTip::FindKey, "objFindKey", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.shown) + (c.ios ? " ios" : ""));
    ProcessControl::I()->isOpenIOS_CSK = c.ios;
    auto tip = ui->Open("Tolvane.UI.MainMenu", "TreasureTipUI", {static_cast<int>(c.face)});
    ASSERT_NE(tip, nullptr);
    engine::Image* icon = nullptr;
    // The icon can be null for some frames after opening. Stepping one frame at a time, up to 30,
    // stops at the first frame it exists; a larger step could run past the moment when it is still
    // disabled.
    for (int i = 0; i < 30 && !(icon = tip->Get<engine::Image>("imgIcon")); ++i) Frames(1);
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->enabled()) << "the icon waits a frame after the face is filled";
    Frames(3);
    EXPECT_TRUE(icon->enabled());
    EXPECT_FLOAT_EQ(icon->color().a, 1.0f);
    auto* canvas = icon->gameObject().GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->overrideSorting());
    EXPECT_EQ(canvas->sortingLayerName(), "UIStory");
    EXPECT_FLOAT_EQ(dynamic_cast<engine::RectTransform&>(icon->transform()).anchoredPosition().x, c.iconX);
    // Just one of the three panels may be active, so the two other faces are checked as hidden
    // too.
    for (const char* face : {"objBoxTip", "objLoseKey", "objFindKey"})
      EXPECT_EQ(tip->Get(face)->activeSelf(), std::string(face) == c.shown) << face;
    ui->CloseAllNow();
    Frames(2);
  }
  ProcessControl::I()->isOpenIOS_CSK = false;
  // The key-and-box start draws its body in the story layer too.
  auto start = ui->Open("Tolvane.UI.MainMenu", "NTreasureBoxFindUI", {});
  ASSERT_NE(start, nullptr);
  Frames(3);
  auto* body = start->Get("imgBoxTip");
  ASSERT_NE(body, nullptr);
  auto* canvas = body->GetComponent<engine::Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->sortingLayerName(), "UIStory");
}

// The entry follows running alone. The key mark needs three things together: a running box, the
// key argument, and the timed variant. So {true, true, true} shows the entry without a key, and
// {false, false, true} shows neither.
TEST_F(TreasureTipHome, TheKeyMarkFollowsTheRunningBox) {
  auto home = OpenHub();
  ASSERT_NE(home, nullptr);
  struct Case {
    bool keyAndBox, running, key;
    bool entryShown, keyShown;
  } cases[] = {
      {false, true, true, true, true},   {false, true, false, true, false}, {true, true, true, true, false},
      {false, false, true, false, false}, {true, false, false, false, false},
  };
  for (const Case& c : cases) {
    ProcessControl::I()->curProcessData.isOpenNTreasure = c.keyAndBox;
    box->running = c.running;
    // The same home serves all five rows, so the calls must also switch marks off: the first row
    // shows the key, and the second has to hide it again while the entry stays.
    home->RefreshTreasureModel(c.key);
    EXPECT_EQ(home->Get("btnTreasureBox")->activeSelf(), c.entryShown) << c.keyAndBox << c.running << c.key;
    EXPECT_EQ(home->Get("imgBoxKey")->activeSelf(), c.keyShown) << c.keyAndBox << c.running << c.key;
  }
}

}  // namespace
}  // namespace hometest

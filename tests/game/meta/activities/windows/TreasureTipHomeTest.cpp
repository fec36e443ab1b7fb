// The treasure tips over the open home: their buttons redraw the home's box
// entry at once, with the key waiting on it only when the timed box was just
// accepted; the key and box never carries a key there.

#include <gtest/gtest.h>

#include "game/meta/activities/windows/TreasureScreens.h"
#include "game/startup/process/ProcessControl.h"
#include "tests/game/screens/home/HomeStage.h"

namespace hometest {
namespace {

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
    ui->CloseAllNow();
    Frames(2);
  }
}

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
    home->RefreshTreasureModel(c.key);
    EXPECT_EQ(home->Get("btnTreasureBox")->activeSelf(), c.entryShown) << c.keyAndBox << c.running << c.key;
    EXPECT_EQ(home->Get("imgBoxKey")->activeSelf(), c.keyShown) << c.keyAndBox << c.running << c.key;
  }
}

}  // namespace
}  // namespace hometest

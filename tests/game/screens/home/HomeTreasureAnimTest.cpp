// The home's key-and-box entry shakes while the keys pay for a box and comes
// to rest, upright and at its own size, once the box they paid for is opened.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Animation.h"
#include "tests/game/screens/home/HomeStage.h"

namespace hometest {
namespace {

struct BoxActivities final : StageActivities {
  bool canOpen = true;
  bool TreasureBoxShow() override { return true; }
  bool NewTreasureIsCanOpenBox() override { return canOpen; }
};

class HomeTreasureAnim : public HomeStage {
 protected:
  void SetUp() override {
    HomeStage::SetUp();
    auto a = std::make_unique<BoxActivities>();
    box = a.get();
    ActivityServices().Install(std::move(a));
  }
  BoxActivities* box = nullptr;
};

TEST_F(HomeTreasureAnim, TheBoxEntryShakesWhileABoxCanOpenAndRestsOnceItIsOpened) {
  auto home = OpenHub();
  ASSERT_NE(home, nullptr);
  Frames(30);
  auto* entry = home->Get("btnTreasureBox");
  ASSERT_NE(entry, nullptr);
  auto* anim = entry->GetComponent<engine::Animation>();
  ASSERT_NE(anim, nullptr) << "the entry carries its shake";
  home->RefreshTreasureAnim();
  ASSERT_TRUE(anim->isPlaying());
  Frames(6);
  EXPECT_GT(std::abs(entry->transform().localEulerAngles().z), 1.0f) << "mid-shake the entry is turned";
  // The box the keys paid for is opened: no box is due any more.
  box->canOpen = false;
  home->RefreshTreasureAnim();
  EXPECT_FALSE(anim->isPlaying());
  EXPECT_FLOAT_EQ(entry->transform().localEulerAngles().z, 0.0f);
  EXPECT_FLOAT_EQ(entry->transform().localScale().x, 1.0f);
  EXPECT_FLOAT_EQ(entry->transform().localScale().y, 1.0f);
}

}  // namespace
}  // namespace hometest

/*
 * Tests when the H5 game entry announces itself, when it guides the player, and which pictures it
 * accepts. Each won level is settled through the control, which compares the hub's index with the
 * configured limits and queues a pop-up on the home menu. The fixture supplies those limits
 * through a callback, so a test can change them while the control runs.
 */
#include <gtest/gtest.h>

#include "engine/assets/Texture2D.h"
#include "game/foundation/util/SingleClass.h"
#include "tests/game/meta/puzzles/PuzzleTestSupport.h"

namespace puzzles_test {
namespace {

class H5EntryTest : public PuzzleTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    // The callback returns the current `p`, so a change made after OnInit, such as closing the
    // switch, still takes effect.
    h5().params = [this] { return p; };
    h5().OnInit();
  }
  H5GaneEntryControl& h5() { return *H5GaneEntryControl::I(); }
  // The settlement of a won level, after which the index is `next`.
  void Settle(int next) {
    hub().SetCurLevelIndex(next);
    h5().CheckIsNeedPopUI();
  }
  // The 10 is the unlock level, so index 11 is the first that is past it. The 3 is how many
  // settlements after opening the game make the tip due.
  H5GaneEntryControl::Params p{true, 10, true, 3, "Sorting", "https://game.example/", "https://centre.example/"};
};

TEST_F(H5EntryTest, ThePopUpIsQueuedOncePastTheUnlockLevelAndNotAfterItWasShown) {
  Settle(10);
  EXPECT_EQ(Queued(HomePopUI::EnterH5UnlockPopUI), 0);
  Settle(11);
  Settle(12);
  EXPECT_EQ(Queued(HomePopUI::EnterH5UnlockPopUI), 1);
  HomeMenuUICtrl::Instance().popUITypes.clear();
  h5().SetHavePopH5UnlockPopUI(true);
  Settle(13);
  EXPECT_EQ(Queued(HomePopUI::EnterH5UnlockPopUI), 0);
  bool unlockGuide = false;
  EXPECT_TRUE(h5().CheckH5GameGuide(unlockGuide));
  EXPECT_TRUE(unlockGuide);
  EXPECT_TRUE(h5().isGuiding);
}

TEST_F(H5EntryTest, OpeningTheGameUnlocksItAndTheTipGuideCountsLevels) {
  h5().EnterH5GameEntry();
  EXPECT_TRUE(h5().IsUnlockH5Enter());
  EXPECT_FALSE(h5().isGuiding);
  // These two settlements bring the tip count to 2, one below the limit; the third queues the
  // pop-up.
  for (int i = 0; i < 2; ++i) Settle(20 + i);
  EXPECT_EQ(Queued(HomePopUI::EnterH5UnlockPopUI), 0);
  Settle(22);
  EXPECT_EQ(Queued(HomePopUI::EnterH5UnlockPopUI), 1);
  // Set to the opposite of the expected answer, so the check fails unless the call writes it.
  bool unlockGuide = true;
  EXPECT_TRUE(h5().CheckH5GameGuide(unlockGuide));
  EXPECT_FALSE(unlockGuide);
  EXPECT_EQ(h5().CurCulTipGuideLv(), 0);
}

TEST_F(H5EntryTest, WithTheSwitchOffNothingIsDueOrSaved) {
  p.isOpen = false;
  Settle(50);
  EXPECT_EQ(Queued(HomePopUI::EnterH5UnlockPopUI), 0);
  h5().isGuiding = true;
  bool unlockGuide = true;
  EXPECT_FALSE(h5().CheckH5GameGuide(unlockGuide));
  EXPECT_TRUE(h5().isGuiding) << "left as it was";
  h5().EnterH5GameEntry();
  EXPECT_FALSE(h5().IsUnlockH5Enter());
}

TEST_F(H5EntryTest, DisposalRunsTheGameWideResetAtExit) {
  int resets = 0;
  // The exit list is shared by the whole program and this entry refers to a local, so it must be
  // run and removed before the test ends.
  SingleClassExit::Add([&] { ++resets; });
  h5().OnDispose();
  EXPECT_EQ(resets, 1) << "the registered exit resets ran";
  EXPECT_EQ(SingleClassExit::Count(), 0u);
  EXPECT_FALSE(H5GaneEntryControl::HasInstance());
}

TEST(H5Picture, PicturesOverTheSideLimitOrNotPngAreRefused) {
  auto png = [](std::uint32_t w, std::uint32_t h) {
    // Builds the start of a PNG: signature, header chunk length 13, then width and height with the
    // highest byte first. The rest is zero padding, as the stated size is what matters here.
    std::vector<std::uint8_t> b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (std::uint32_t v : {w, h})
      for (int s = 24; s >= 0; s -= 8) b.push_back(static_cast<std::uint8_t>(v >> s));
    b.resize(64, 0);
    return b;
  };
  EXPECT_EQ(H5GaneEntryControl::DecodePicture("big", png(4097, 10)), nullptr);
  EXPECT_EQ(H5GaneEntryControl::DecodePicture("tall", png(10, 5000)), nullptr);
  const std::vector<std::uint8_t> text = {'<', 'h', 't', 'm', 'l', '>'};
  EXPECT_EQ(H5GaneEntryControl::DecodePicture("page", text), nullptr);
}

}  // namespace
}  // namespace puzzles_test

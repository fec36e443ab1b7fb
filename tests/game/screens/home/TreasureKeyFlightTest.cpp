// The treasure key's moves on the home maps: where each flight lands and what
// shows after it.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/host/Engine.h"
#include "engine/tween/Tweens.h"
#include "game/screens/home/TreasureKeyFlight.h"

namespace {

using namespace engine;
namespace Flight = Tolvane::TreasureKeyFlight;

// Builds a small home map and steps the engine by hand to follow a key image through its flights
// and its shake. Each flight test checks three moments: the parent and position right after the
// call, a frame in which the key must still be under way, and the state after landing. The
// callbacks count landings, so a flight that reports twice fails as well as one that never does.
class TreasureKeyFlightTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetForTests();
    Debug::SetConsoleEnabled(false);
    // A map: viewport > content > level node (with its key images), and the home's own key.
    home = GameObject::CreateWith<RectTransform>("objHome");
    viewport = GameObject::CreateWith<RectTransform>("objLevelItems", &home->transform());
    content = GameObject::CreateWith<RectTransform>("levelItemContent", &viewport->transform());
    content->transform().SetLocalPosition({0, -300, 0});
    node = GameObject::CreateWith<RectTransform>("homelevelItem", &content->transform());
    node->transform().SetLocalPosition({40, 500, 0});
    markers = GameObject::CreateWith<RectTransform>("BoxAndGift", &node->transform());
    markers->transform().SetLocalPosition({-100, 0, 0});
    levelKey = GameObject::CreateWith<RectTransform>("Img_Key", &markers->transform());
    // With the home and the viewport at the origin, the offsets add up to a node at (40, 200),
    // markers at (-60, 200) and this key at (-50, 220).
    levelKey->transform().SetLocalPosition({10, 20, 0});
    levelKey->SetActive(false);
    flyer = GameObject::CreateWith<RectTransform>("imgBoxKey", &home->transform());
    flyer->transform().SetPosition({-250, 400, 0});
    nodeKey = GameObject::CreateWith<RectTransform>("imgNTreasureKey", &node->transform());
    nodeKey->SetActive(false);
  }
  void TearDown() override { ResetForTests(); }
  static void Frames(int n) {
    // A frame is a quarter of a second. A 0.7 flight is thus still in the air after one frame
    // (0.25) and over after four (1.0).
    for (int i = 0; i < n; ++i) Engine::Step(0.25);
  }
  static RectTransform* R(GameObject* go) { return dynamic_cast<RectTransform*>(&go->transform()); }
  // Compares x and y only; a difference in z goes unnoticed.
  static void ExpectAt(const Vector3& got, const Vector3& want) {
    EXPECT_NEAR(got.x, want.x, 0.01f);
    EXPECT_NEAR(got.y, want.y, 0.01f);
  }

  GameObject *home, *viewport, *content, *node, *markers, *levelKey, *flyer, *nodeKey;
};

TEST_F(TreasureKeyFlightTest, TheHomesKeyLandsOnTheLevelsKeyWhichShowsAndTheFlyerGoesHomeHidden) {
  int landed = 0;
  Flight::FlyOnto(R(flyer), R(levelKey), 0.7f, [&] {
    ++landed;
    // The key was hidden in SetUp, and it is this callback that shows it.
    levelKey->SetActive(true);
  });
  EXPECT_EQ(&flyer->transform().parent()->gameObject(), markers) << "the flyer travels beside the level's key";
  // Changing the parent must not move the flyer on screen: its world position stays, while its
  // local one under the markers becomes (-190, 200).
  ExpectAt(flyer->transform().position(), {-250, 400, 0});
  Frames(1);
  EXPECT_EQ(landed, 0);
  Frames(3);
  EXPECT_EQ(landed, 1);
  EXPECT_TRUE(levelKey->activeSelf());
  EXPECT_FALSE(flyer->activeSelf());
  EXPECT_EQ(&flyer->transform().parent()->gameObject(), home) << "the flyer is back under the home, not in a pooled node";
}

TEST_F(TreasureKeyFlightTest, WithoutAKeyImageTheFlightLandsAtOnce) {
  int landed = 0;
  Flight::FlyOnto(R(flyer), nullptr, 0.7f, [&] { ++landed; });
  // No frame has run yet, so the callback must have fired inside the call.
  EXPECT_EQ(landed, 1);
  EXPECT_EQ(&flyer->transform().parent()->gameObject(), home);
}

TEST_F(TreasureKeyFlightTest, ALevelsKeyFliesToTheTreasureEntryAndHidesThereBackInItsNodeEachTime) {
  const Vector3 box{-280, 350, 0};
  // The second round starts from what the first left behind, so a key not put back properly would
  // show up here.
  for (int round = 0; round < 2; ++round) {
    int arrived = 0;
    Vector3 landed{};
    Flight::FlyTo(R(nodeKey), &node->transform(), box, [&] {
      ++arrived;
      // Read inside the callback, because afterwards the key is back under its node and its
      // position no longer tells where it landed.
      landed = nodeKey->transform().position();
    });
    EXPECT_TRUE(nodeKey->activeSelf()) << round;
    EXPECT_EQ(&nodeKey->transform().parent()->gameObject(), viewport) << "above the scrolling content: " << round;
    ExpectAt(nodeKey->transform().position(), node->transform().position());
    Frames(1);
    EXPECT_EQ(arrived, 0) << round;
    Frames(2);
    EXPECT_EQ(arrived, 1) << round;
    ExpectAt(landed, box);
    EXPECT_FALSE(nodeKey->activeSelf()) << round;
    EXPECT_EQ(&nodeKey->transform().parent()->gameObject(), node) << "back in its pooled node: " << round;
  }
}

TEST_F(TreasureKeyFlightTest, AShakeSwingsTheKeyAndLeavesItStraight) {
  Flight::Shake(&levelKey->transform(), 15, 0.5f, 10);
  // A short step catches the key in mid-swing; the four frames after it bring the time to 1.03,
  // well past the 0.5 of the shake.
  Engine::Step(0.03);
  EXPECT_GT(std::abs(levelKey->transform().localEulerAngles().z), 0.01f);
  Frames(4);
  const float z = levelKey->transform().localEulerAngles().z;
  EXPECT_NEAR(std::fmod(z + 360.0f, 360.0f), 0.0f, 0.05f);
  // No tween may be left running, so the straight angle is the final one and not a swing passing
  // through zero.
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

}  // namespace

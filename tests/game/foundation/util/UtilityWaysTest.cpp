/*
 * Checks two helpers on live game objects: placing an object under a parent, and the pop-up
 * entrance, whose animation the test drives itself by stepping the engine.
 */
#include "engine/host/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/foundation/util/ExtesionMethod.h"
#include "game/foundation/util/UtilityWays.h"
#include "tests/game/foundation/FoundationTestSupport.h"

namespace foundation_test {
namespace {

using namespace engine;

class UtilityWaysTest : public FoundationTest {};

TEST_F(UtilityWaysTest, PlacingUnderAParentResetsTheLocalFrame) {
  GameObject* parent = GameObject::Create("parent");
  GameObject* child = GameObject::Create("child");
  parent->transform().SetPosition({5, 5, 0});
  child->transform().SetPosition({1, 2, 3});
  child->transform().SetLocalScale({3, 3, 3});
  // The world position is not kept: the local frame is reset, so the child moves from 1, 2, 3 to
  // the parent's place at 5, 5, 0.
  Tolvane::ExtesionMethod::ObjectInitSetV(&child->transform(), &parent->transform());
  EXPECT_EQ(child->transform().parent(), &parent->transform());
  EXPECT_EQ(child->transform().localPosition(), Vector3::zero());
  EXPECT_EQ(child->transform().localScale(), Vector3::one());
  EXPECT_EQ(child->transform().position(), (Vector3{5, 5, 0}));
}

TEST_F(UtilityWaysTest, PopUpEntranceActivatesScalesAndACallCutsTheLastOne) {
  GameObject* first = GameObject::Create("first");
  GameObject* second = GameObject::Create("second");
  first->SetActive(false);
  int firstDone = 0, secondDone = 0;
  auto& u = Tolvane::UtilityWays::Instance();
  u.UI_scaleShow(&first->transform(), [&] { ++firstDone; }, false);
  // Half size is set inside the call, before any engine step.
  EXPECT_EQ(first->transform().localScale(), (Vector3{0.5f, 0.5f, 0.5f}));
  Engine::Step(0.05);
  EXPECT_TRUE(first->activeSelf());
  // A new entrance ends the one still running, even on another object, and the callback of the cut
  // one is dropped.
  u.UI_scaleShow(&second->transform(), [&] { ++secondDone; }, false);
  // Ten steps make half a second, enough for the second entrance to finish.
  for (int i = 0; i < 10; ++i) Engine::Step(0.05);
  EXPECT_EQ(firstDone, 0);  // cut off
  EXPECT_EQ(secondDone, 1);
  EXPECT_EQ(second->transform().localScale(), Vector3::one());
}

}  // namespace
}  // namespace foundation_test

/*
 * Checks the scene helpers for visibility, parenting, lookup, layers and transform components
 * against real game objects. The fixture brings up an engine for each test and resets it
 * afterwards, so one test does not depend on another. The parenting test is one chain of steps:
 * later expectations rely on the position, layer and children left by earlier ones.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/host/Engine.h"
#include "framework/scene/EngineExtension.h"

using namespace GameFramework;
using engine::Vector3;

namespace {
class EngineExtensionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::ResetForTests();
    engine::Debug::SetConsoleEnabled(false);
    engine::Engine::Init(engine::EngineSettings{});
  }
  void TearDown() override { engine::ResetForTests(); }
};
}  // namespace

TEST_F(EngineExtensionTest, VisibilityByScale) {
  auto* go = engine::GameObject::Create("Panel");
  // Starts inactive to show that hiding activates the object; it is hidden by its scale, not by
  // the active flag.
  go->SetActive(false);
  ExtensionMethods::SetVisible(go, false);
  EXPECT_TRUE(go->activeSelf());
  EXPECT_FALSE(ExtensionMethods::IsVisible(go));
  ExtensionMethods::SetVisible(go, true);
  EXPECT_TRUE(ExtensionMethods::IsVisible(go));
}

TEST_F(EngineExtensionTest, ParentingAndLookups) {
  auto* parent = engine::GameObject::Create("Root");
  parent->SetLayer(5);
  auto* child = engine::GameObject::Create("Item");
  child->transform().SetLocalPosition({3, 4, 5});
  child->transform().SetLocalScale({2, 2, 2});
  ObjectUtils::SetParent(parent, child, true);
  EXPECT_EQ(child->transform().parent(), &parent->transform());
  EXPECT_EQ(child->transform().localPosition(), Vector3::zero());
  EXPECT_EQ(child->transform().localScale(), Vector3::one());
  EXPECT_EQ(child->layer(), 5);
  ObjectUtils::SetParent(nullptr, child, true);  // nothing happens
  EXPECT_EQ(child->transform().parent(), &parent->transform());
  auto* named = ObjectUtils::NewGameObject(parent, "Other");
  EXPECT_EQ(ObjectUtils::Child(&parent->transform(), "Other"), named);
  EXPECT_EQ(ObjectUtils::Peer(&child->transform(), "Other"), named);
  EXPECT_EQ(ObjectUtils::Child(&parent->transform(), "None"), nullptr);
  // Peer searches under the parent of the given transform, and Root has none.
  EXPECT_THROW(ObjectUtils::Peer(&parent->transform(), "x"), std::invalid_argument);
  EngineExtension::SetLayerRecursively(parent->transform(), 3);
  EXPECT_EQ(named->layer(), 3);
  EngineExtension::SetLocalPositionY(child->transform(), 7);
  EngineExtension::AddLocalPositionY(child->transform(), 1);
  EXPECT_EQ(child->transform().localPosition(), Vector3(0, 8, 0));
  auto* mover = engine::GameObject::Create("Mover");
  // The 2D direction lies in the x-z plane, so (1, 0) points along x, a yaw of 90 degrees;
  // ToVector3 likewise puts the second component into z.
  EngineExtension::LookAt2D(mover->transform(), {1, 0});
  EXPECT_NEAR(mover->transform().eulerAngles().y, 90.0f, 1e-3);
  EXPECT_EQ(EngineExtension::ToVector3(engine::Vector2{1, 2}, 9), Vector3(1, 9, 2));
  UnSerialization<int> u;
  EXPECT_FALSE(u.Datas);
  u.Add(4);
  EXPECT_EQ(*u.Datas, std::vector<int>{4});
}

// Each axis helper touches its own vector and component only.
TEST_F(EngineExtensionTest, AxisSettersAndAddersChangeOneComponent) {
  using T = engine::Transform;
  struct Case {
    void (*edit)(T&, float);
    Vector3 (T::*read)() const;
    Vector3 expected;
  };
  // Each case starts from (1, 2, 3) and passes 9: a setter leaves 9, an adder leaves the sum, such
  // as 2 + 9 = 11 for y.
  const Case cases[] = {
      {EngineExtension::SetPositionX, &T::position, {9, 2, 3}},
      {EngineExtension::AddPositionY, &T::position, {1, 11, 3}},
      {EngineExtension::SetPositionZ, &T::position, {1, 2, 9}},
      {EngineExtension::AddLocalPositionX, &T::localPosition, {10, 2, 3}},
      {EngineExtension::SetLocalPositionZ, &T::localPosition, {1, 2, 9}},
      {EngineExtension::SetLocalScaleX, &T::localScale, {9, 2, 3}},
      {EngineExtension::AddLocalScaleZ, &T::localScale, {1, 2, 12}},
  };
  for (const Case& c : cases) {
    // Has no parent, so its world position equals the local one and both kinds of case can start
    // from the same values.
    auto* go = engine::GameObject::Create("Axis");
    go->transform().SetLocalPosition({1, 2, 3});
    go->transform().SetLocalScale({1, 2, 3});
    c.edit(go->transform(), 9);
    EXPECT_EQ((go->transform().*c.read)(), c.expected);
  }
}

/*
 * Checks how transforms place objects in a hierarchy and what happens when that hierarchy changes.
 * The tests build small trees of game objects, move or reparent them, and compare world and local
 * values through ExpectNear. The later ones cover the notices behaviours get on a change of
 * parent, and a Transform subclass taking over from the plain transform.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "tests/engine/core/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class TransformTest : public enginetest::EngineTest {};

TEST_F(TransformTest, WorldPlacementComposesParentTranslationRotationAndScale) {
  auto* p = GameObject::Create("p");
  p->transform().SetLocalPosition({10, 0, 0});
  p->transform().SetLocalRotation(Quaternion::Euler(0, 0, 90));
  p->transform().SetLocalScale({2, 2, 2});
  auto* c = GameObject::Create("c", &p->transform());
  c->transform().SetLocalPosition({1, 0, 0});
  // Scale comes first, then rotation, then translation: {1, 0, 0} grows to {2, 0, 0}, turns to {0,
  // 2, 0} and moves to {10, 2, 0}.
  ExpectNear(c->transform().position(), {10, 2, 0});
  ExpectNear(c->transform().lossyScale(), {2, 2, 2});
  c->transform().SetPosition({10, 0, 4});
  // The world offset from the parent is {0, 0, 4}. The turn about z leaves it alone, and the scale
  // of 2 halves it.
  ExpectNear(c->transform().localPosition(), {0, 0, 2});
  ExpectNear(c->transform().InverseTransformPoint(c->transform().TransformPoint({3, 4, 5})), {3, 4, 5});
}

TEST_F(TransformTest, SetParentKeepsWorldPlacementOrLocalValuesOnRequest) {
  auto* p = GameObject::Create("p");
  p->transform().SetLocalPosition({5, 5, 0});
  p->transform().SetLocalScale({2, 1, 1});
  auto* a = GameObject::Create("a");
  a->transform().SetLocalPosition({1, 1, 0});
  auto* b = GameObject::Create("b");
  b->transform().SetLocalPosition({1, 1, 0});
  // With true the world position stays and the local one is worked out anew: (1 - 5) / 2 is -2 and
  // 1 - 5 is -4. With false the local values stay, so b moves to 5 + 2 * 1 and 5 + 1.
  a->transform().SetParent(&p->transform(), true);
  b->transform().SetParent(&p->transform(), false);
  ExpectNear(a->transform().position(), {1, 1, 0});
  ExpectNear(a->transform().localPosition(), {-2, -4, 0});
  ExpectNear(b->transform().position(), {7, 6, 0});
  EXPECT_EQ(p->transform().childCount(), 2);
  EXPECT_EQ(a->scene(), p->scene());
}

TEST_F(TransformTest, SiblingOrderAndPathFind) {
  auto* root = GameObject::Create("root");
  for (const char* n : {"a", "b", "c"}) GameObject::Create(n, &root->transform());
  auto& rt = root->transform();
  rt.GetChild(2)->SetAsFirstSibling();
  // The first move gives c, a, b, so child 1 is now a. An index past the end is brought back to
  // the last place, which gives c, b, a.
  rt.GetChild(1)->SetSiblingIndex(99);
  std::string order;
  for (int i = 0; i < rt.childCount(); ++i) order += rt.GetChild(i)->gameObject().Name();
  EXPECT_EQ(order, "cba");
  EXPECT_EQ(rt.GetChild(2)->GetSiblingIndex(), 2);
  // Made inactive to show that a path lookup finds inactive objects too.
  GameObject::Create("deep", rt.Find("b"))->SetActive(false);
  ASSERT_NE(rt.Find("b/deep"), nullptr);
  EXPECT_EQ(rt.Find("b/missing"), nullptr);
  EXPECT_EQ(rt.Find(""), nullptr);
}

TEST_F(TransformTest, ParentingUnderOwnDescendantIsRefused) {
  auto* a = GameObject::Create("a");
  auto* b = GameObject::Create("b", &a->transform());
  a->transform().SetParent(&b->transform());
  // The refused call leaves both parents as they were. Going through with it would close the tree
  // into a loop.
  EXPECT_EQ(a->transform().parent(), nullptr);
  EXPECT_EQ(b->transform().parent(), &a->transform());
  EXPECT_TRUE(Logged("child of itself"));
}

TEST_F(TransformTest, ReparentingUnderInactiveParentDisablesBehaviours) {
  struct Counter : engine::Behaviour {
    int enables = 0, disables = 0, parentChanges = 0;
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
    void OnTransformParentChanged() override { ++parentChanges; }
  };
  auto* off = GameObject::Create("off");
  off->SetActive(false);
  auto* c = GameObject::Create("c")->AddComponent<Counter>();
  c->transform().SetParent(&off->transform());
  EXPECT_FALSE(c->gameObject().activeInHierarchy());
  // The move under an inactive parent disables the behaviour at once, with no frame in between.
  EXPECT_EQ(c->disables, 1);
  c->transform().SetParent(nullptr);
  // One enable from AddComponent and one from the move back out. Both moves count as parent
  // changes, also the one that ended inactive.
  EXPECT_EQ(c->enables, 2);
  EXPECT_EQ(c->parentChanges, 2);
}

// A transform subclass that counts change notices, as a UI transform would.
struct Boxed : Transform {
  float width = 0;
  int changes = 0;
  void CopyFrom(const Transform& other) override {
    Transform::CopyFrom(other);
    // Copying from a plain Transform leaves width as it is, since there is none to take.
    if (auto* b = dynamic_cast<const Boxed*>(&other)) width = b->width;
  }

 protected:
  void OnTransformChanged() override { ++changes; }
};

TEST_F(TransformTest, SubclassTakesThePlaceOfThePlainTransform) {
  auto* parent = GameObject::Create("parent");
  auto* g = GameObject::Create("g", &parent->transform());
  g->transform().SetLocalPosition({3, 4, 0});
  auto* kid = GameObject::Create("kid", &g->transform());
  // Adding a Transform subclass replaces the object's transform, so pointers to the old one go
  // stale. This handle shows that the old one is gone, while the parent, the child and the local
  // position carry over to the new one.
  engine::Ref<Transform> oldRef(&g->transform());
  auto* boxed = g->AddComponent<Boxed>();
  EXPECT_EQ(&g->transform(), boxed);
  EXPECT_FALSE(oldRef);
  EXPECT_EQ(boxed->parent(), &parent->transform());
  ASSERT_EQ(boxed->childCount(), 1);
  EXPECT_EQ(kid->transform().parent(), boxed);
  ExpectNear(boxed->localPosition(), {3, 4, 0});
  EXPECT_EQ(g->GetComponent<Transform>(), boxed);
  // The swap may already have raised the count, so only the difference is checked. One move of the
  // parent must give exactly one notice.
  int before = boxed->changes;
  parent->transform().SetLocalPosition({1, 0, 0});
  EXPECT_EQ(boxed->changes, before + 1);

  auto* made = GameObject::CreateWith<Boxed>("made");
  EXPECT_NE(dynamic_cast<Boxed*>(&made->transform()), nullptr);
}

}  // namespace

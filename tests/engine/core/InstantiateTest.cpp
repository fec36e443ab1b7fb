/*
 * Checks the field registry and what is built on it: cloning object trees, and reading and writing
 * components as JSON. Mover registers its fields by name, and both cloning and JSON work on those
 * names. References are the hard part: a clone redirects those that point inside the copied tree,
 * while JSON leaves their form to callbacks supplied by the caller.
 */
#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "tests/engine/core/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Ref;

struct Mover : engine::Behaviour {
  float speed = 1;
  std::string label;
  Ref<engine::Transform> target;
  Ref<GameObject> outside;
  std::vector<Ref<engine::Transform>> path;
  // Not registered as a field; Awake records the speed it finds, which shows whether values arrive
  // before it or after.
  float speedAtAwake = -1;
  void Awake() override { speedAtAwake = speed; }
};

class InstantiateTest : public enginetest::EngineTest {
 protected:
  void SetUp() override {
    // The engine reset comes first, then the registration that the tests need.
    EngineTest::SetUp();
    engine::TypeRegistry::Instance()
        .Register<Mover, engine::Behaviour>("Mover")
        .Field("speed", &Mover::speed)
        .Field("label", &Mover::label)
        .Field("target", &Mover::target)
        .Field("outside", &Mover::outside)
        .Field("path", &Mover::path);
  }
};

TEST_F(InstantiateTest, DeepCopyRemapsReferencesInsideTheTree) {
  auto* world = GameObject::Create("world");
  auto* src = GameObject::Create("src");
  src->transform().SetLocalPosition({1, 2, 3});
  auto* arm = GameObject::Create("arm", &src->transform());
  arm->SetActive(false);
  auto* m = src->AddComponent<Mover>();
  m->speed = 4;
  m->label = "fast";
  m->target = &arm->transform();
  m->outside = world;
  // One entry inside the copied tree, one outside it and one null: the copy must redirect the
  // first, keep the second and leave the third empty.
  m->path = {&arm->transform(), &world->transform(), nullptr};
  m->SetEnabled(false);

  auto* copy = engine::Instantiate(*src, &world->transform());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Name(), "src");
  EXPECT_EQ(copy->transform().parent(), &world->transform());
  // The local position is carried over as it is, under the new parent.
  EXPECT_EQ(copy->transform().localPosition(), (engine::Vector3{1, 2, 3}));
  auto* cm = copy->GetComponent<Mover>();
  ASSERT_NE(cm, nullptr);
  EXPECT_EQ(cm->speed, 4);
  EXPECT_EQ(cm->label, "fast");
  EXPECT_FALSE(cm->enabled());
  EXPECT_EQ(cm->speedAtAwake, 4);  // fields are in place before Awake
  ASSERT_EQ(copy->transform().childCount(), 1);
  EXPECT_EQ(cm->target.Get(), copy->transform().GetChild(0));
  EXPECT_FALSE(copy->transform().GetChild(0)->gameObject().activeSelf());
  EXPECT_EQ(cm->outside.Get(), world);
  ASSERT_EQ(cm->path.size(), 3u);
  EXPECT_EQ(cm->path[0].Get(), copy->transform().GetChild(0));
  EXPECT_EQ(cm->path[1].Get(), &world->transform());
  EXPECT_FALSE(cm->path[2]);

  // Cloning by component returns the matching component of the new copy, not the original.
  auto* viaComponent = engine::Instantiate(*m);
  ASSERT_NE(viaComponent, nullptr);
  EXPECT_NE(viaComponent, m);
  EXPECT_EQ(viaComponent->label, "fast");
}

TEST_F(InstantiateTest, FieldsRoundTripThroughJsonAndBadValuesWarn) {
  auto* g = GameObject::Create("g");
  auto* m = g->AddComponent<Mover>();
  m->speed = 2.5f;
  m->label = "x";
  auto& reg = engine::TypeRegistry::Instance();
  auto json = reg.WriteFields(*m);
  // 2.5 has an exact float form, so it can be compared without a tolerance.
  EXPECT_EQ(json["speed"], 2.5);
  EXPECT_EQ(json["label"], "x");
  // Mover does not register this one; it comes from its base type.
  EXPECT_EQ(json["enabled"], true);
  EXPECT_TRUE(json["target"].is_null());

  auto* n = GameObject::Create("h")->AddComponent<Mover>();
  // The integer 9 is accepted for a float. A number for the label is refused with a warning and
  // leaves the old empty text, without keeping speed from being read.
  reg.ReadFields(*n, {{"speed", 9}, {"label", 3}, {"unknown", 1}});
  EXPECT_EQ(n->speed, 9);
  EXPECT_EQ(n->label, "");
  EXPECT_TRUE(Logged("Field 'label' of Mover: bad value"));

  // References travel through the context (here: by object name).
  engine::FieldContext byName;
  byName.writeRef = [](const engine::Object* o) { return nlohmann::json(o->Name()); };
  byName.readRef = [](const nlohmann::json& j) -> engine::Object* {
    // Looks up by name, so the named object must exist and be active when the fields are read.
    auto* g = j.is_string() ? GameObject::Find(j.get<std::string>()) : nullptr;
    return g ? &g->transform() : nullptr;
  };
  m->path = {&GameObject::Create("p1")->transform()};
  auto withRefs = reg.WriteFields(*m, byName);
  EXPECT_EQ(withRefs["path"], nlohmann::json::array({"p1"}));
  n->path.clear();
  reg.ReadFields(*n, {{"path", {"p1", "missing"}}}, byName);
  // An unresolved reference keeps its place as a null entry, so later entries don't shift.
  ASSERT_EQ(n->path.size(), 2u);
  EXPECT_EQ(n->path[0].Get(), m->path[0].Get());
  EXPECT_FALSE(n->path[1]);

  auto* t = &GameObject::Create("t")->transform();
  // Vectors are accepted as an object or as an array; the z left out here ends up 0.
  reg.ReadFields(*t, {{"localPosition", {{"x", 1}, {"y", 2}}}, {"localScale", {3, 3, 3}}});
  EXPECT_EQ(t->localPosition(), (engine::Vector3{1, 2, 0}));
  EXPECT_EQ(t->localScale(), (engine::Vector3{3, 3, 3}));
}

TEST_F(InstantiateTest, RegistryKnowsTheTypeTree) {
  auto& reg = engine::TypeRegistry::Instance();
  EXPECT_TRUE(reg.IsA("Mover", "Behaviour"));
  // Holds through more than one level: Behaviour is itself a Component.
  EXPECT_TRUE(reg.IsA("Mover", "Component"));
  EXPECT_FALSE(reg.IsA("Transform", "Behaviour"));
  auto derived = reg.DerivedFrom("Behaviour");
  EXPECT_NE(std::find(derived.begin(), derived.end(), "Mover"), derived.end());
  EXPECT_EQ(reg.Of<Mover>()->name, "Mover");
  // Behaviour is known as a type but has no factory, so it can't be built by name.
  EXPECT_EQ(reg.Find("Behaviour")->create, nullptr);
  EXPECT_EQ(GameObject::Create("g")->AddComponent<Mover>()->TypeName(), "Mover");
}

}  // namespace

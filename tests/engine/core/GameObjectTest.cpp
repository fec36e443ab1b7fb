/*
 * Checks how game objects find components and each other, and how messages travel between them.
 * Small behaviour types form an inheritance chain, and one has a second base, to show that lookups
 * follow real C++ types. Activity matters throughout: inactive objects are left out of searches
 * unless the caller asks for them. The message tests register handlers in Awake and compare the
 * text each receiver collected.
 */
#include <thread>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"
#include "tests/engine/core/EngineFixture.h"

namespace {

using engine::Behaviour;
using engine::GameObject;

struct Marker : Behaviour {};
struct Special : Marker {};

class GameObjectTest : public enginetest::EngineTest {};

TEST_F(GameObjectTest, ComponentLookupsHonourActivityAndOrder) {
  auto* root = GameObject::Create("root");
  auto* a = GameObject::Create("a", &root->transform());
  auto* b = GameObject::Create("b", &root->transform());
  auto* mA = a->AddComponent<Marker>();
  auto* sB = b->AddComponent<Special>();
  a->SetActive(false);
  EXPECT_EQ(root->GetComponent<Marker>(), nullptr);
  // The inactive child a is skipped, and Special counts as a Marker, so b's component answers.
  // With true, a is included and comes first in child order.
  EXPECT_EQ(root->GetComponentInChildren<Marker>(), sB);
  EXPECT_EQ(root->GetComponentInChildren<Marker>(true), mA);
  EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).size(), 2u);
  EXPECT_EQ(root->GetComponentsInChildren<Special>().size(), 1u);
  EXPECT_EQ(b->GetComponentInParent<Special>(), sB);
  EXPECT_EQ(GameObject::FindObjectOfType<Marker>(), sB);
  EXPECT_EQ(GameObject::FindObjectsOfType<Marker>(true).size(), 2u);
}

struct Face {
  virtual ~Face() = default;
  int mark = 7;
};
// Its behaviour lies past its first base: a lookup must adjust the address.
struct Faced : Face, Behaviour {};
struct Other : Behaviour {};

// The type answers are kept per dynamic type: asked again, from another
// thread, for a base, a derived or an absent type, each lookup gives what a
// cast of that very object gives.
TEST_F(GameObjectTest, ComponentTypeLookupsAnswerAsACastOfEachObject) {
  auto* g = GameObject::Create("g");
  auto* special = g->AddComponent<Special>();
  auto* faced = g->AddComponent<Faced>();
  auto* second = g->AddComponent<Faced>();
  // Run twice on this thread and once on another, so first and repeated lookups are held to the
  // same answers.
  auto check = [&] {
    EXPECT_EQ(g->GetComponent<Marker>(), special);
    EXPECT_EQ(g->GetComponent<Special>(), special);
    ASSERT_EQ(g->GetComponent<Faced>(), faced);
    // Reads through the returned pointer: an address not adjusted for the first base would not
    // give 7.
    EXPECT_EQ(g->GetComponent<Faced>()->mark, 7);
    EXPECT_EQ(g->GetComponents<Faced>(), (std::vector<Faced*>{faced, second}));
    EXPECT_EQ(g->GetComponent<Other>(), nullptr);
    // The base type matches all three added components.
    EXPECT_EQ(g->GetComponents<Behaviour>().size(), 3u);
  };
  for (int i = 0; i < 2; ++i) check();
  // Joined at once, so no lookup is running when a component is destroyed below.
  std::thread([&] { check(); }).join();
  // A destroyed component of a known type is passed over.
  engine::Object::DestroyImmediate(faced);
  EXPECT_EQ(g->GetComponent<Faced>(), second);
}

TEST_F(GameObjectTest, FindByNameAndPathSeesOnlyActiveObjects) {
  auto* ui = GameObject::Create("UI");
  auto* panel = GameObject::Create("Panel", &ui->transform());
  auto* button = GameObject::Create("Button", &panel->transform());
  auto* hidden = GameObject::Create("Hidden", &panel->transform());
  hidden->SetActive(false);
  button->SetTag("Player");
  // A bare name or partial path may match at any depth, so "Panel/Button" finds the button. A
  // leading slash ties the path to a root object, so "/Panel" finds nothing because Panel sits
  // under UI. Inactive objects, unknown parts and the empty query give null.
  struct Case {
    const char* query;
    GameObject* expected;
  } cases[] = {
      {"UI", ui},          {"Panel", panel},           {"UI/Panel/Button", button}, {"Panel/Button", button},
      {"/UI/Panel", panel}, {"/Panel", nullptr},        {"Hidden", nullptr},         {"UI/Panel/Hidden", nullptr},
      {"UI/Nope", nullptr}, {"", nullptr},
  };
  for (auto& c : cases) EXPECT_EQ(GameObject::Find(c.query), c.expected) << c.query;
  EXPECT_EQ(GameObject::FindWithTag("Player"), button);
  engine::Object::DontDestroyOnLoad(ui);
  // Objects moved out of scene unloading can still be found by path.
  EXPECT_EQ(GameObject::Find("UI/Panel/Button"), button);
}

struct Listener : Behaviour {
  std::vector<std::string> got;
  void Awake() override {
    RegisterMessage("OnStartGame", [this](const std::string& s) { got.push_back(s); });
    // The cast throws for anything but an int, so senders of this message must pass exactly that
    // type.
    RegisterMessageAny("OnAny", [this](const std::any& a) { got.push_back(std::to_string(std::any_cast<int>(a))); });
    // Destroys its own object while the message is still being delivered, which the last part of
    // the test below relies on.
    RegisterMessage("Kill", [this] { engine::Object::DestroyImmediate(&gameObject()); });
  }
};

TEST_F(GameObjectTest, SendMessageReachesEveryReceiverAndToleratesMissingOnes) {
  auto* g = GameObject::Create("SDK");
  auto* a = g->AddComponent<Listener>();
  auto* b = g->AddComponent<Listener>();
  g->SendMessage("OnStartGame", std::string("{\"gameName\":\"x\"}"));
  g->SendMessage("OnAny", 7);
  // A string literal reaches the handler that takes a std::string.
  g->SendMessage("OnStartGame", "literal");
  EXPECT_EQ(a->got, (std::vector<std::string>{"{\"gameName\":\"x\"}", "7", "literal"}));
  EXPECT_EQ(b->got, a->got);
  g->SendMessage("NoSuchMethod", std::string("x"));
  EXPECT_TRUE(Logged("W: SendMessage NoSuchMethod has no receiver!"));
  // Clears the earlier warning, so the check below sees only what the next call logs.
  lines.clear();
  g->SendMessage("NoSuchMethod", {}, engine::SendMessageOptions::DontRequireReceiver);
  EXPECT_TRUE(lines.empty());
  // The first receiver destroys the object; the second is skipped, nothing dangles.
  engine::Ref<GameObject> ref(g);
  g->SendMessage("Kill");
  // The reference reads as empty once its object is destroyed; the raw pointers a, b and g must
  // not be used from here on.
  EXPECT_FALSE(ref);
}

// Sending includes the starting object in both directions and passes through mid, which has no
// receiver. Each listener hears each message once.
TEST_F(GameObjectTest, BroadcastGoesDownAndUpwardsGoesUp) {
  auto* root = GameObject::Create("root");
  auto* mid = GameObject::Create("mid", &root->transform());
  auto* leaf = GameObject::Create("leaf", &mid->transform());
  auto* lr = root->AddComponent<Listener>();
  auto* ll = leaf->AddComponent<Listener>();
  root->BroadcastMessage("OnStartGame", std::string("down"));
  leaf->SendMessageUpwards("OnStartGame", std::string("up"));
  EXPECT_EQ(lr->got, (std::vector<std::string>{"down", "up"}));
  EXPECT_EQ(ll->got, (std::vector<std::string>{"down", "up"}));
}

TEST_F(GameObjectTest, AddComponentByRegisteredName) {
  engine::TypeRegistry::Instance().Register<Marker, Behaviour>("Marker");
  auto* g = GameObject::Create("g");
  EXPECT_NE(dynamic_cast<Marker*>(g->AddComponent(std::string("Marker"))), nullptr);
  // An unknown name gives null and a log line instead of failing hard.
  EXPECT_EQ(g->AddComponent(std::string("Nope")), nullptr);
  EXPECT_TRUE(Logged("unknown component type 'Nope'"));
}

}  // namespace

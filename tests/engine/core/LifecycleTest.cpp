/*
 * Puts game objects through creation, frames, activation and destruction, and compares the exact
 * order of their callbacks. Tracer appends each callback to the vector behind g_trace, which the
 * Lifecycle fixture points at its own trace for the length of a test. Hooks on Tracer let a test
 * act from inside Awake, Update or OnDestroy, where creating, destroying or throwing is hardest on
 * the engine's walk over behaviours.
 */
#include <algorithm>
#include <functional>
#include <stdexcept>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/engine/core/EngineFixture.h"

namespace {

using engine::Behaviour;
using engine::GameObject;
using engine::Object;
using engine::Ref;

// Null outside a Lifecycle test, and T then drops the event.
std::vector<std::string>* g_trace = nullptr;

// Writes every callback as "<name>.<callback>".
struct Tracer : Behaviour {
  // Each hook runs after its callback is recorded, so the trace has the entry even when the hook
  // throws or destroys the object.
  std::function<void(Tracer&)> onUpdate, onDestroy, onAwake;
  void T(const char* what) {
    if (g_trace) g_trace->push_back(Name() + "." + what);
  }
  void Awake() override {
    T("Awake");
    if (onAwake) onAwake(*this);
  }
  void OnEnable() override { T("OnEnable"); }
  void Start() override { T("Start"); }
  void Update() override {
    T("Update");
    if (onUpdate) onUpdate(*this);
  }
  void LateUpdate() override { T("LateUpdate"); }
  void OnDisable() override { T("OnDisable"); }
  void OnDestroy() override {
    T("OnDestroy");
    if (onDestroy) onDestroy(*this);
  }
};

class Lifecycle : public enginetest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    g_trace = &trace;
  }
  void TearDown() override {
    // The base teardown goes first, so callbacks it may set off still find the vector.
    EngineTest::TearDown();
    g_trace = nullptr;
  }
  std::vector<std::string> trace;
};

using Trace = std::vector<std::string>;

TEST_F(Lifecycle, CallbacksRunInOrderAcrossFramesAndActivation) {
  auto* a = GameObject::Create("a")->AddComponent<Tracer>();
  auto* b = GameObject::Create("b")->AddComponent<Tracer>();
  // Awake and OnEnable run inside AddComponent, with no frame needed. Start waits for the first
  // frame.
  EXPECT_EQ(trace, (Trace{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
  trace.clear();
  Frames(2);
  // Each phase visits both behaviours before the next phase begins, and Start does not come back
  // in the second frame.
  EXPECT_EQ(trace, (Trace{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate", "a.Update",
                          "b.Update", "a.LateUpdate", "b.LateUpdate"}));
  trace.clear();
  a->gameObject().SetActive(false);
  b->SetEnabled(false);
  Frames();
  a->gameObject().SetActive(true);
  // The frame with both switched off adds nothing. Reactivating a brings OnEnable without a second
  // Awake, while b stays off through its own flag.
  EXPECT_EQ(trace, (Trace{"a.OnDisable", "b.OnDisable", "a.OnEnable"}));
}

TEST_F(Lifecycle, InactiveObjectAwakesOnlyWhenActivatedAndDisabledBehaviourNeverStarts) {
  auto* parent = GameObject::Create("p");
  parent->SetActive(false);
  auto* child = GameObject::Create("c", &parent->transform());
  auto* t = child->AddComponent<Tracer>();
  Frames();
  EXPECT_TRUE(trace.empty());
  // Being disabled does not hold back Awake once the parent is active, but it does hold back
  // OnEnable and Start. As the behaviour was never enabled, its destruction later gives OnDestroy
  // with no OnDisable.
  t->SetEnabled(false);
  parent->SetActive(true);
  Frames();
  EXPECT_EQ(trace, (Trace{"c.Awake"}));
  Object::Destroy(child);
  Frames();
  EXPECT_EQ(trace, (Trace{"c.Awake", "c.OnDestroy"}));
}

TEST_F(Lifecycle, DestroyFromOwnUpdateTakesEffectAtEndOfFrame) {
  auto* t = GameObject::Create("self")->AddComponent<Tracer>();
  auto* other = GameObject::Create("other")->AddComponent<Tracer>();
  // After the frame the raw pointer t is dead, so the outcome is read through these handles.
  Ref<GameObject> go(&t->gameObject());
  Ref<Tracer> comp(t);
  bool aliveDuringLate = false;
  t->onUpdate = [&](Tracer& me) { Object::Destroy(&me.gameObject()); };
  // other was created second, so its Update runs after self has asked to be destroyed, in the same
  // frame.
  other->onUpdate = [&](Tracer&) { aliveDuringLate = static_cast<bool>(go); };
  Frames();
  EXPECT_TRUE(aliveDuringLate);
  EXPECT_FALSE(go);
  EXPECT_FALSE(comp);
  // self still gets its LateUpdate. OnDisable and OnDestroy come after the last LateUpdate of the
  // frame.
  EXPECT_EQ(trace, (Trace{"self.Awake", "self.OnEnable", "other.Awake", "other.OnEnable", "self.Start", "other.Start",
                          "self.Update", "other.Update", "self.LateUpdate", "other.LateUpdate", "self.OnDisable",
                          "self.OnDestroy"}));
}

TEST_F(Lifecycle, DestroyImmediateOfParentFromChildUpdateIsSafe) {
  auto* root = GameObject::Create("root");
  auto* child = GameObject::Create("child", &root->transform())->AddComponent<Tracer>();
  auto* after = GameObject::Create("after")->AddComponent<Tracer>();
  Ref<GameObject> rootRef(root);
  // This removes the behaviour whose Update is still on the stack, along with its parent, while
  // the engine is walking its behaviours.
  child->onUpdate = [root](Tracer&) { Object::DestroyImmediate(root); };
  Frames();
  EXPECT_FALSE(rootRef);
  // The walk went on with the next behaviour after the caller was deleted.
  EXPECT_NE(std::find(trace.begin(), trace.end(), "after.LateUpdate"), trace.end());
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "child.OnDestroy"), 1);
  (void)after;
}

TEST_F(Lifecycle, DestroyInsideOnDestroyIsCarriedOutAfterTheRunningOne) {
  auto* a = GameObject::Create("a")->AddComponent<Tracer>();
  auto* b = GameObject::Create("b")->AddComponent<Tracer>();
  Ref<GameObject> bRef(&b->gameObject());
  a->onDestroy = [b](Tracer& me) {
    Object::DestroyImmediate(&b->gameObject());
    Object::DestroyImmediate(&me.gameObject());  // itself again: ignored
  };
  // a is gone by now; a destroy through its handle is a no-op.
  b->onDestroy = [aRef = Ref<GameObject>(&a->gameObject())](Tracer&) { Object::DestroyImmediate(aRef.Get()); };
  trace.clear();
  Object::DestroyImmediate(&a->gameObject());
  // b is gone too by the time the outer call returns, so a destroy asked for inside OnDestroy
  // needs no further frame.
  EXPECT_FALSE(bRef);
  EXPECT_EQ(trace, (Trace{"a.OnDisable", "a.OnDestroy", "b.OnDisable", "b.OnDestroy"}));
}

TEST_F(Lifecycle, ObjectsMadeDuringUpdateStartNextFrame) {
  auto* maker = GameObject::Create("maker")->AddComponent<Tracer>();
  int made = 0;
  maker->onUpdate = [&](Tracer&) {
    // The counter limits this to one object, as the hook runs again in the second frame.
    if (made++ == 0) GameObject::Create("late")->AddComponent<Tracer>();
  };
  Frames();
  trace.clear();
  Frames();
  // The new object joins the frame after its creation, and its Start comes ahead of every Update
  // in that frame.
  EXPECT_EQ(trace, (Trace{"late.Start", "maker.Update", "late.Update", "maker.LateUpdate", "late.LateUpdate"}));
}

TEST_F(Lifecycle, ConstructionScopeHoldsAwakeUntilFieldsAreSet) {
  int seen = -1;
  {
    // While the scope lives, Awake is held back, so the hook and the layer set after AddComponent
    // are in place when it runs. Without the scope Awake would find no hook and seen would stay
    // -1.
    engine::ConstructionScope scope;
    auto* t = GameObject::Create("x")->AddComponent<Tracer>();
    t->onAwake = [&seen](Tracer& me) { seen = me.gameObject().layer(); };
    t->gameObject().SetLayer(5);
    EXPECT_TRUE(trace.empty());
  }
  EXPECT_EQ(seen, 5);
  EXPECT_EQ(trace, (Trace{"x.Awake", "x.OnEnable"}));
}

TEST_F(Lifecycle, ExceptionInUpdateIsLoggedAndTheFrameGoesOn) {
  auto* bad = GameObject::Create("bad")->AddComponent<Tracer>();
  // Created second, so its Update shows that the walk went on past the exception.
  GameObject::Create("good")->AddComponent<Tracer>();
  bad->onUpdate = [](Tracer&) { throw std::runtime_error("boom"); };
  Frames();
  EXPECT_TRUE(Logged("boom"));
  EXPECT_NE(std::find(trace.begin(), trace.end(), "good.Update"), trace.end());
}

TEST_F(Lifecycle, RemovingOneComponentLeavesTheObject) {
  auto* g = GameObject::Create("g");
  auto* t = g->AddComponent<Tracer>();
  Ref<Tracer> ref(t);
  Object::DestroyImmediate(t);
  EXPECT_FALSE(ref);
  EXPECT_EQ(g->GetComponent<Tracer>(), nullptr);
  // The one left is the Transform, which counts as a component and cannot be removed on its own.
  EXPECT_EQ(g->ComponentCount(), 1);
  Object::DestroyImmediate(&g->transform());
  EXPECT_TRUE(Logged("Can't destroy Transform component"));
  EXPECT_TRUE(g->IsAlive());
}

struct Fixed : Behaviour {
  int steps = 0;
  void FixedUpdate() override { ++steps; }
};

TEST_F(Lifecycle, FixedUpdateFollowsTheFixedStep) {
  auto* f = GameObject::Create("f")->AddComponent<Fixed>();
  engine::Time::SetFixedDeltaTime(0.02f);
  Frames(60);  // one second
  // One second at 0.02 per step is 50 steps. The margin of one allows for rounding in the summed
  // time.
  EXPECT_NEAR(f->steps, 50, 1);
}

TEST_F(Lifecycle, DelayedDestroyWaitsForGameTime) {
  auto* g = GameObject::Create("g");
  Ref<GameObject> ref(g);
  // At 60 frames a second, 20 frames are about 0.33 seconds and 40 about 0.67, on either side of
  // the delay.
  Object::Destroy(g, 0.5f);
  Frames(20);
  EXPECT_TRUE(ref);
  Frames(20);
  EXPECT_FALSE(ref);
}

}  // namespace

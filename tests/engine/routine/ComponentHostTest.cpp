#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/routine/RoutineScheduler.h"
#include "tests/engine/core/EngineFixture.h"

namespace {

using enginetest::EngineTest;

struct Counter : engine::Behaviour {};

engine::Routine Tick(int* ticks) {
  for (;;) {
    ++*ticks;
    co_await engine::NextFrame();
  }
}

class ComponentHostTest : public EngineTest {};

// A component is the usual host: the deferred destroy of its object ends the routine.
TEST_F(ComponentHostTest, ARoutineOnAComponentEndsWhenItsObjectIsDestroyed) {
  auto* go = engine::GameObject::Create("host");
  auto* c = go->AddComponent<Counter>();
  int ticks = 0;
  auto handle = engine::RoutineScheduler::Start(engine::Ref<engine::Object>(c), Tick(&ticks));
  Frames(3);
  EXPECT_EQ(ticks, 4);  // runs at once up to its first wait, then once a frame
  engine::Object::Destroy(go);
  Frames(1);
  const int atDestroy = ticks;
  Frames(3);
  EXPECT_EQ(ticks, atDestroy);
  EXPECT_FALSE(handle.IsRunning());
}

}  // namespace

/*
 * Covers two helpers used by behaviours: coroutines bound to a behaviour's life, and JSON
 * conversion of plain structs. The coroutine tests count steps through a pointer, so a routine
 * that should have ended shows itself by a number that keeps growing.
 */
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonUtility.h"
#include "engine/routine/Wait.h"
#include "tests/engine/core/EngineFixture.h"

namespace {

using enginetest::EngineTest;

struct Counter : engine::Behaviour {
  int ticks = 0;
};

// Never ends by itself; the counter must outlive the routine.
engine::Routine Tick(int* ticks) {
  for (;;) {
    ++*ticks;
    co_await engine::NextFrame();
  }
}

class BehaviourRoutineTest : public EngineTest {};

TEST_F(BehaviourRoutineTest, RoutinesOfABehaviourEndWithItAndOnStop) {
  auto* go = engine::GameObject::Create("host");
  auto* c = go->AddComponent<Counter>();
  auto handle = c->StartCoroutine(Tick(&c->ticks));
  Frames(3);
  EXPECT_EQ(c->ticks, 4);  // runs at once up to its first wait, then once a frame
  c->StopCoroutine(handle);
  Frames(2);
  EXPECT_EQ(c->ticks, 4);

  int other = 0;
  c->StartCoroutine(Tick(&other));
  c->StartCoroutine(Tick(&other));
  c->StopAllCoroutines();
  Frames(1);
  // Each routine took its first step inside StartCoroutine; the frame after the stop adds nothing.
  EXPECT_EQ(other, 2);

  int orphan = 0;
  c->StartCoroutine(Tick(&orphan));
  engine::Object::Destroy(go);
  Frames(1);
  // Sampled after the frame that carries out the deferred Destroy, so a last step within that
  // frame is tolerated but none later.
  const int atDestroy = orphan;
  Frames(3);
  EXPECT_EQ(orphan, atDestroy);
}

struct Record {
  int level = 0;
  std::string name;
};
void to_json(nlohmann::json& j, const Record& r) { j = {{"level", r.level}, {"name", r.name}}; }
// Missing keys fall back to defaults, so partial text would blank the name. The overwrite below
// must therefore supply the current values itself to keep "keep".
void from_json(const nlohmann::json& j, Record& r) {
  r.level = j.value("level", 0);
  r.name = j.value("name", std::string());
}

TEST_F(BehaviourRoutineTest, JsonUtilityRoundTripsAndRefusesGarbage) {
  auto text = engine::JsonUtility::ToJson(Record{7, "七"});
  auto back = engine::JsonUtility::FromJson<Record>(text);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->level, 7);
  EXPECT_EQ(back->name, "七");
  EXPECT_FALSE(engine::JsonUtility::FromJson<Record>("{not json"));
  EXPECT_TRUE(Logged("JsonUtility"));

  Record r{3, "keep"};
  EXPECT_TRUE(engine::JsonUtility::FromJsonOverwrite(R"({"level":9})", r));
  EXPECT_EQ(r.level, 9);
  EXPECT_EQ(r.name, "keep");
}

}  // namespace

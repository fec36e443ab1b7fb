/*
 * Checks a pool of game objects against a provider whose instance loads wait until the test
 * finishes them. The fixture starts a fresh engine and gives each test a manager, which holds the
 * underlying object pools, and a provider, which counts loads. A spawn either takes an idle
 * instance or asks the provider; Finish then runs the queued loads, and the result reaches the
 * caller through a callback or, for the awaited form, a routine that is given an engine step to
 * resume in. Giving an instance back makes it idle for the next spawn of that name.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/host/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/routine/RoutineScheduler.h"
#include "framework/pools/NormalPool.h"

using namespace GameFramework;

namespace {

struct Provider : IPoolTemplateProvider {
  void LoadInstance(const std::string& name, std::function<void(engine::GameObject*)> done) override {
    ++loads;
    // Name and callback are copied because the closure runs after this call has returned.
    // LoadInstanceGives is read when the closure runs, so its value at Finish decides the outcome,
    // not its value at the request.
    pending.push_back([this, name, done] { done(LoadInstanceGives ? engine::GameObject::Create(name) : nullptr); });
  }
  void LoadTemplate(const std::string& name, std::function<void(const engine::GameObject*)> done) override {
    ++loads;
    // Answers inside the call, unlike LoadInstance, so a spawn through a template needs no Finish.
    done(engine::GameObject::Create(name + "Template"));
  }
  void Finish() {
    // The queue is emptied before the callbacks run: one that asks for another load appends to the
    // emptied member, not to the vector being walked, and that load waits for the next Finish.
    auto p = std::move(pending);
    for (auto& f : p) f();
  }
  int loads = 0;
  bool LoadInstanceGives = true;  // false: the bundle load yields nothing
  std::vector<std::function<void()>> pending;
};

class NormalPoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::ResetForTests();
    engine::Debug::SetConsoleEnabled(false);
    engine::Engine::Init(engine::EngineSettings{});
    root = engine::GameObject::Create("UIRoot");
    parent = engine::GameObject::Create("Board");
  }
  void TearDown() override {
    manager.Shutdown();
    engine::ResetForTests();
  }
  ObjectPoolManager manager;
  Provider provider;
  engine::GameObject* root = nullptr;
  engine::GameObject* parent = nullptr;
};

}  // namespace

TEST_F(NormalPoolTest, SpawnLoadsOnceThenReusesIdleInstances) {
  NormalPool pool(&provider, &manager);
  pool.CreateObjectPool("NormalPool", 50, 10, &root->transform(), false);
  ASSERT_TRUE(manager.HasObjectPool<UIFormObject>("NormalPool"));
  engine::GameObject* got = nullptr;
  pool.Spawn("Cup", [&](engine::GameObject* g) { got = g; });
  EXPECT_EQ(got, nullptr);  // the load has not finished
  provider.Finish();
  ASSERT_NE(got, nullptr);
  // Moved out of the pool's root so the later checks mean something: giving it back must put it
  // under root, and the next spawn must return it to this parent.
  got->transform().SetParent(&parent->transform(), false);
  pool.UnSpawn(got);
  EXPECT_FALSE(got->activeSelf());
  EXPECT_EQ(got->transform().parent(), &root->transform());
  pool.UnSpawn(got);  // a second give-back is only a warning
  engine::GameObject* again = nullptr;
  pool.Spawn("Cup", [&](engine::GameObject* g) { again = g; });
  EXPECT_EQ(again, got);
  EXPECT_TRUE(again->activeSelf());
  EXPECT_EQ(again->transform().parent(), &parent->transform());
  EXPECT_EQ(provider.loads, 1);
  engine::GameObject* second = nullptr;
  pool.Spawn("Cup", [&](engine::GameObject* g) { second = g; });  // the only one is in use
  provider.Finish();
  EXPECT_NE(second, nullptr);
  EXPECT_NE(second, got);
  EXPECT_EQ(provider.loads, 2);
  pool.DestroyObjectPool();
  EXPECT_FALSE(manager.HasObjectPool<UIFormObject>("NormalPool"));
}

TEST_F(NormalPoolTest, TemplatePathCachesTheTemplate) {
  NormalPool pool(&provider, &manager);
  pool.CreateObjectPool("P2", 50, 10, &root->transform(), true);
  std::vector<engine::GameObject*> got;
  pool.Spawn("Ball", [&](engine::GameObject* g) { got.push_back(g); });
  pool.Spawn("Ball", [&](engine::GameObject* g) { got.push_back(g); });
  ASSERT_EQ(got.size(), 2u);
  EXPECT_NE(got[0], got[1]);
  EXPECT_EQ(provider.loads, 1);
}

// A name the pool has released every instance of gives its template back
// once; a name with an instance left, idle or in use, keeps it; a later spawn
// loads the template again.
TEST_F(NormalPoolTest, TemplatesOfNamesWithNoInstanceLeftAreGivenBack) {
  struct Counting : Provider {
    void Unload(const std::string& name) override { unloaded.push_back(name); }
    std::vector<std::string> unloaded;
  } counting;
  NormalPool pool(&counting, &manager);
  pool.CreateObjectPool("NormalPool", 50, 10, &root->transform(), false);
  engine::GameObject *ball = nullptr, *cup = nullptr;
  pool.Spawn("Ball", [&](engine::GameObject* g) { ball = g; });
  pool.Spawn("Cup", [&](engine::GameObject* g) { cup = g; });
  counting.Finish();
  ASSERT_TRUE(ball && cup);
  pool.UnSpawn(ball);
  pool.UnSpawn(cup);
  // Reuses the idle cup, so no load is added; the final count of 3 is Ball, Cup and Ball once
  // more.
  pool.Spawn("Cup", [&](engine::GameObject* g) { cup = g; });  // in use again
  NormalPool::ReleaseUnusedTemplatesOfAll();
  EXPECT_TRUE(counting.unloaded.empty()) << "a template was given back while its instances were pooled";

  pool.Pool()->ReleaseAllUnused();  // the idle ball goes
  NormalPool::ReleaseUnusedTemplatesOfAll();
  NormalPool::ReleaseUnusedTemplatesOfAll();
  EXPECT_EQ(counting.unloaded, std::vector<std::string>{"Ball"});
  pool.Spawn("Ball", [&](engine::GameObject* g) { ball = g; });
  counting.Finish();
  EXPECT_NE(ball, nullptr);
  EXPECT_EQ(counting.loads, 3);
}

// The awaited spawn: an idle instance at once, else the load's instance
// registered in use; nothing when the load gives none or the pool goes first.
TEST_F(NormalPoolTest, TheAwaitedSpawnReusesOrWaitsForTheLoad) {
  auto pool = std::make_unique<NormalPool>(&provider, &manager);
  pool->CreateObjectPool("NormalPool", 50, 10, &root->transform(), false);
  struct Result {
    bool done = false;
    engine::GameObject* object = nullptr;
  };
  auto start = [&](const std::string& name) {
    // Shared with the callback, which may write to it after start has returned.
    auto r = std::make_shared<Result>();
    engine::RoutineScheduler::Start(pool->Spawn(name), std::function<void(engine::GameObject*)>([r](engine::GameObject* g) {
                                      r->done = true;
                                      r->object = g;
                                    }));
    return r;
  };
  auto loaded = start("Cup");
  engine::Engine::Step();
  EXPECT_FALSE(loaded->done) << "waits for the load";
  provider.Finish();
  engine::Engine::Step();
  ASSERT_TRUE(loaded->done);
  ASSERT_NE(loaded->object, nullptr);
  EXPECT_EQ(pool->Pool()->Count(), 1);
  EXPECT_FALSE(pool->Pool()->CanSpawn("Cup")) << "registered in use";

  pool->UnSpawn(loaded->object);
  auto reused = start("Cup");
  engine::Engine::Step();
  EXPECT_TRUE(reused->done);
  EXPECT_EQ(reused->object, loaded->object);
  EXPECT_EQ(provider.loads, 1);

  provider.LoadInstanceGives = false;
  auto none = start("Bubble");
  // No step separates start from Finish, so the load must already be queued when start returns;
  // otherwise Finish would have nothing to complete.
  provider.Finish();
  engine::Engine::Step();
  EXPECT_TRUE(none->done);
  EXPECT_EQ(none->object, nullptr);

  // Wave's load does produce an object, so the null result below comes from the pool having gone,
  // not from the load.
  provider.LoadInstanceGives = true;
  auto orphan = start("Wave");
  engine::Engine::Step();
  pool->DestroyObjectPool();
  pool.reset();
  provider.Finish();  // the load lands after the pool went
  engine::Engine::Step();
  EXPECT_TRUE(orphan->done);
  EXPECT_EQ(orphan->object, nullptr);
}

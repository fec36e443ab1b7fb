/*
 * Steps the update manager by hand and compares which handlers ran and in what order. Handlers
 * made by H append their name to one shared list, so a test registers some, calls FrameStep or
 * FixedStep on the host and reads the list back. Additions and removals are queued and take hold
 * at a frame step, so the order of registering, stepping and checking matters. The last test
 * leaves the stepping to the engine's frame loop.
 */
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "framework/UpdateManager.h"
#include "tests/framework/core/CoreFixture.h"

using namespace GameFramework;

namespace {

class UpdateManagerTest : public fwtest::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    host = UpdateManager::Instance();
  }
  UpdateManager* host = nullptr;
  std::vector<std::string> calls;
  // The name is copied into the handle, but this is captured as a pointer, so a handle must not be
  // called once the fixture is gone.
  UpdateManager::UpdateHandle H(const std::string& name) {
    return [this, name] { calls.push_back(name); };
  }
};

TEST_F(UpdateManagerTest, ForceFirstAndAdditionsWaitForTheNextFrame) {
  auto late = H("late");
  UpdateManager::AddHandle(H("n1"));
  UpdateManager::AddHandle([&] {
    calls.push_back("adder");
    // This runs while the step is walking its handlers, so late is missing from the first step and
    // comes last in the second. The second step queues late once more, which would only show in a
    // third.
    UpdateManager::AddHandle(late);
  });
  // Registered last yet expected first: forced handlers run ahead of the normal ones, whatever the
  // order of registration.
  UpdateManager::AddForceHandle(H("f1"));
  host->FrameStep();
  EXPECT_EQ(calls, (std::vector<std::string>{"f1", "n1", "adder"}));
  calls.clear();
  host->FrameStep();
  EXPECT_EQ(calls, (std::vector<std::string>{"f1", "n1", "adder", "late"}));
}

TEST_F(UpdateManagerTest, RemovalsTakeEffectInTheNextFrame) {
  auto self = UpdateManager::UpdateHandle();
  // Kept in a variable because RemoveHandle finds a registration by comparing handles, and stored
  // copies compare equal to it.
  auto b = H("b");
  UpdateManager::AddHandle([&] {
    calls.push_back("a");
    UpdateManager::RemoveHandle(b);
  });
  UpdateManager::AddHandle(b);
  host->FrameStep();
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));  // still called in the rest of this walk
  calls.clear();
  host->FrameStep();
  EXPECT_EQ(calls, (std::vector<std::string>{"a"}));

  UpdateManager::RemoveHandleById(987654);  // never handed out: nothing happens
  host->FrameStep();
  EXPECT_EQ(host->HandleCount(), 1);
}

TEST_F(UpdateManagerTest, DuplicateRegistrations) {
  auto d = H("d");
  int id1 = UpdateManager::AddHandle(d);
  int id2 = UpdateManager::AddHandle(d);
  EXPECT_NE(id1, id2);
  host->FrameStep();
  EXPECT_EQ(calls.size(), 2u);
  UpdateManager::RemoveHandle(d);
  UpdateManager::RemoveHandle(d);  // queued once: the second registration survives
  host->FrameStep();
  EXPECT_EQ(host->HandleCount(), 1);
  EXPECT_EQ(host->IndexCount(), 1);
  EXPECT_FALSE(host->IndexDict().count(id1));  // the earliest registration lost its id
  EXPECT_TRUE(host->IndexDict().count(id2));

  auto both = H("both");
  UpdateManager::AddHandle(both);
  UpdateManager::AddForceHandle(both);
  // The d left over from above is still listed, so the normal count of 1 below is d and not both.
  UpdateManager::RemoveHandle(both);
  host->FrameStep();
  EXPECT_EQ(host->ForceHandleCount(), 1);  // only the normal entry went
  EXPECT_EQ(host->HandleCount(), 1);
  EXPECT_EQ(*host->ForceHandleList().front(), both);
  EXPECT_EQ(*host->HandleList().front(), d);
  EXPECT_TRUE(host->FixedUpdateHandle().empty());
}

TEST_F(UpdateManagerTest, IdsFixedStepPauseAndDebugRecords) {
  int a = UpdateManager::AddHandle(H("a"));
  int b = UpdateManager::AddHandle(H("b"));
  // b is removed before any step has run it, yet its id is not given out again.
  UpdateManager::RemoveHandleById(b);
  host->FrameStep();
  EXPECT_GT(UpdateManager::AddHandle(H("c")), b);  // ids continue from the last one handed out
  (void)a;

  int fixedRuns = 0;
  auto fixed = UpdateManager::UpdateHandle([&] { ++fixedRuns; });
  UpdateManager::AddFixedHandle(fixed);
  UpdateManager::RemoveHandle(fixed);
  host->FixedStep();  // a queued removal waits for the next frame step
  EXPECT_EQ(fixedRuns, 1);
  host->FrameStep();
  host->FixedStep();
  EXPECT_EQ(fixedRuns, 1);

  calls.clear();
  host->isPause = true;
  host->FrameStep();
  EXPECT_TRUE(calls.empty());
  host->isPause = false;

  UpdateManager::AddUpdateData(a, "act", "h");
  // A second record for the same id is refused with a log line, and the first action name stays.
  UpdateManager::AddUpdateData(a, "other", "h2");
  EXPECT_EQ(host->DebugData().at(a).actionName, "act");
  EXPECT_EQ(CountContaining("]重复添加：" + std::to_string(a)), 1);
}

TEST_F(UpdateManagerTest, DestroyedHostIsReplacedByAFreshOne) {
  UpdateManager::AddHandle(H("x"));
  EXPECT_EQ(host->gameObject().Name(), "UpdateManager");
  // The reference turns false when its object is destroyed, while the raw host pointer dangles
  // from then on and must not be used.
  engine::Ref<UpdateManager> ref(host);
  engine::Object::DestroyImmediate(&host->gameObject());
  EXPECT_FALSE(ref);
  auto* fresh = UpdateManager::Instance();
  EXPECT_EQ(fresh->HandleCount(), 0);
  EXPECT_EQ(fresh->gameObject().Name(), "UpdateManager");
}

TEST_F(UpdateManagerTest, TheEngineDrivesTheFrameStep) {
  engine::Engine::EnsureSystems();
  UpdateManager::AddHandle(H("tick"));
  engine::FrameLoop::Instance().RunFrame(1.0 / 60.0);
  engine::FrameLoop::Instance().RunFrame(1.0 / 60.0);
  EXPECT_EQ(calls, (std::vector<std::string>{"tick", "tick"}));
}

}  // namespace

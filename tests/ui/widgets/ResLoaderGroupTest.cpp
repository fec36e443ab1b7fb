/*
 * Checks a group of asset loads with a fake loader that the test completes or fails by hand. The
 * group asks the fake for each distinct name, and the fake keeps the loader and the callback under
 * that name. A finished load reaches the group through the callback, a silent error only through
 * the loader's state. A coroutine waits on the group and sets a flag when it ends, so most tests
 * run a few frames before they read the flag.
 */
#include <gtest/gtest.h>

#include "engine/routine/RoutineScheduler.h"
#include "tests/ui/widgets/WidgetFixture.h"
#include "ui/widgets/ResLoaderGroup.h"

using namespace uitest;
using GameFramework::LoadState;
using ResourcesLoadExtension::ResLoaderGroup;

namespace {

// Loads that the test finishes by hand: by calling back, or by a silent error.
struct FakeLoads {
  std::map<std::string, std::shared_ptr<GameFramework::ResLoader>> loaders;
  std::map<std::string, GameFramework::LoadAssetCompleteHandler> handlers;
  std::vector<std::string> started;
  ResLoaderGroup::LoadFn Fn() {
    // The function keeps a pointer to this object, so each test declares the fake before the group
    // that calls it.
    return [this](const std::string& n, GameFramework::LoadAssetCompleteHandler h) {
      started.push_back(n);
      auto l = std::make_shared<GameFramework::ResLoader>();
      l->state = LoadState::State_Loading;
      loaders[n] = l;
      handlers[n] = std::move(h);
      return l;
    };
  }
  void Complete(const std::string& n) {
    // The state changes before the callback runs, so a group that looks at its loader from inside
    // the callback finds it complete.
    loaders[n]->state = LoadState::State_Complete;
    auto r = std::make_shared<GameFramework::ResourcesInfo>();
    r->bundleName = n;
    handlers[n](r);
  }
};

class ResLoaderGroupTest : public WidgetTest {
 protected:
  bool ended = false;
  void Wait(ResLoaderGroup& g) {
    // The lambda captures nothing and takes pointers as parameters. Parameters are copied into the
    // coroutine's frame, whereas captures would live in the temporary lambda and be gone once this
    // statement ends.
    engine::RoutineScheduler::Start([](ResLoaderGroup* g, bool* e) -> engine::Task<void> {
      co_await g->SetUpWaitComplete();
      *e = true;
    }(&g, &ended));
  }
};

TEST_F(ResLoaderGroupTest, ProgressAfterEachLoadAndWaitEndsWhenAllDone) {
  FakeLoads fake;
  ResLoaderGroup g(fake.Fn());
  std::vector<float> progress;
  g.onCompleteProgress = [&](float p) { progress.push_back(p); };
  g.Add("UI/Icon");
  g.Add("ui/icon");
  g.Add("ui/bg");
  EXPECT_EQ(fake.started, (std::vector<std::string>{"ui/icon", "ui/bg"})) << "one load per name, lower case";
  Wait(g);
  Frames(3);
  EXPECT_FALSE(ended);
  // Until a load completes, asking for its result gives null and logs the name.
  EXPECT_EQ(g.GetResourcesInfo("ui/icon"), nullptr);
  EXPECT_TRUE(Logged("assetName not Exist:ui/icon"));
  fake.Complete("ui/icon");
  fake.Complete("ui/bg");
  // Progress is the finished share of distinct names: 1 of 2, then 2 of 2. The repeated icon does
  // not count as a third.
  EXPECT_EQ(progress, (std::vector<float>{0.5f, 1.0f}));
  Frames(2);
  EXPECT_TRUE(ended);
  ASSERT_NE(g.GetResourcesInfo("UI/BG"), nullptr);
  EXPECT_EQ(g.GetResourcesInfo("UI/BG")->bundleName, "ui/bg");
  EXPECT_EQ(g.DicResources().size(), 2u);
}

TEST_F(ResLoaderGroupTest, EmptyGroupEndsAtOnceWithoutProgress) {
  FakeLoads fake;
  ResLoaderGroup g(fake.Fn());
  bool reported = false;
  g.onCompleteProgress = [&](float) { reported = true; };
  Wait(g);
  // No frame has run, so waiting on an empty group must finish inside the call that starts it.
  EXPECT_TRUE(ended);
  EXPECT_FALSE(reported);
}

// A loader that fails without calling back must not leave the wait hanging.
TEST_F(ResLoaderGroupTest, SilentErrorCountsAsDoneButAddsNoResources) {
  FakeLoads fake;
  ResLoaderGroup g(fake.Fn());
  g.Add("a");
  g.Add("b");
  Wait(g);
  fake.Complete("a");
  // No callback is made for this one; the frames that follow give the wait a chance to notice the
  // state.
  fake.loaders["b"]->state = LoadState::State_Error;
  Frames(2);
  EXPECT_TRUE(ended);
  EXPECT_EQ(g.DicResources().count("b"), 0u);
}

TEST_F(ResLoaderGroupTest, GroupDroppedWhileWaitingAndLateCallbackAreSafe) {
  FakeLoads fake;
  auto g = std::make_unique<ResLoaderGroup>(fake.Fn());
  g->Add("a");
  Wait(*g);
  // The group goes while a coroutine is waiting on it and its callback is still held by the fake.
  // Calling that callback afterwards must not touch the freed group.
  g.reset();
  fake.Complete("a");
  Frames(2);
  EXPECT_TRUE(ended) << "the wait ends with its group, not on freed memory";
}

}  // namespace

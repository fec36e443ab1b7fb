// The queue of asynchronous loads: many loads in flight spread over frames,
// each frame runs at most its budget, and every load runs once, in order.

#include <gtest/gtest.h>

#include <vector>

#include "AssetTestUtil.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleWriter.h"
#include "engine/assets/AssetStore.h"

using engine::AssetStore;

namespace {

// The queue and its budget are shared by the whole process, so they are reset on both sides of
// each test to keep a changed budget or leftover jobs from reaching the next one.
class AssetsStore : public ::testing::Test {
 protected:
  void SetUp() override { assettest::Reset(); }
  void TearDown() override { assettest::Reset(); }
};

// One row of the budget test. A budget of 0 means no limit: the row with 100 jobs expects all of
// them in the first frame.
struct BudgetCase {
  int budget;
  int jobs;
  std::vector<int> perFrame;  // jobs run in each frame after the one that queued them
};

class AssetsStoreBudget : public AssetsStore, public ::testing::WithParamInterface<BudgetCase> {};

TEST_P(AssetsStoreBudget, QueuedJobsRunInOrderAtMostTheBudgetPerFrame) {
  const BudgetCase& c = GetParam();
  AssetStore::SetJobsPerFrame(c.budget);
  std::vector<int> order;
  for (int i = 0; i < c.jobs; ++i) AssetStore::Schedule([&order, i] { order.push_back(i); });
  std::vector<int> perFrame;
  // Runs frames until all jobs have run, noting how far order grew in each. The limit of 20 frames
  // turns a stuck queue into a failed comparison instead of an endless loop.
  for (std::size_t before = 0; order.size() < static_cast<std::size_t>(c.jobs) && perFrame.size() < 20;
       before = order.size()) {
    assettest::Frame();
    perFrame.push_back(static_cast<int>(order.size() - before));
  }
  EXPECT_EQ(perFrame, c.perFrame);
  // Stops here if jobs are missing, since the loop below indexes order up to c.jobs.
  ASSERT_EQ(order.size(), static_cast<std::size_t>(c.jobs));
  for (int i = 0; i < c.jobs; ++i) EXPECT_EQ(order[static_cast<std::size_t>(i)], i);
  EXPECT_EQ(AssetStore::Pending(), 0u);
}

// With 24 per frame, 100 jobs take four full frames (96) and a fifth with the remaining 4; 24 jobs
// fit exactly and need no extra frame. The names are made of letters and digits because gtest
// accepts no other punctuation such as spaces or dashes in them.
INSTANTIATE_TEST_SUITE_P(Budgets, AssetsStoreBudget,
                         ::testing::Values(BudgetCase{24, 100, {24, 24, 24, 24, 4}},
                                           BudgetCase{24, 24, {24}}, BudgetCase{0, 100, {100}},
                                           BudgetCase{1, 3, {1, 1, 1}}),
                         [](const auto& info) {
                           return "Budget" + std::to_string(info.param.budget) + "Jobs" +
                                  std::to_string(info.param.jobs);
                         });

TEST_F(AssetsStore, AJobQueuedByAJobWaitsBehindTheOlderOnesForALaterFrame) {
  AssetStore::SetJobsPerFrame(2);
  std::vector<char> order;
  AssetStore::Schedule([&] {
    order.push_back('a');
    // This runs in the first frame, when b and c are already queued, so n goes to the back: a and
    // b use up the budget of 2, then c and n share the second frame.
    AssetStore::Schedule([&] { order.push_back('n'); });
  });
  AssetStore::Schedule([&] { order.push_back('b'); });
  AssetStore::Schedule([&] { order.push_back('c'); });
  assettest::Frame();
  EXPECT_EQ(order, (std::vector<char>{'a', 'b'}));
  assettest::Frame();
  EXPECT_EQ(order, (std::vector<char>{'a', 'b', 'c', 'n'}));
}

TEST_F(AssetsStore, AResetFromInsideAJobDropsTheRestAndRestoresTheBudget) {
  // A budget of 5 would cover both jobs in one frame, so the second job can only be absent because
  // the reset dropped it.
  AssetStore::SetJobsPerFrame(5);
  int ran = 0;
  AssetStore::Schedule([&] {
    ++ran;
    engine::ResetForTests();
  });
  AssetStore::Schedule([&] { ++ran; });
  assettest::Frame();
  assettest::Frame();
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(AssetStore::Pending(), 0u);
  EXPECT_EQ(AssetStore::JobsPerFrame(), AssetStore::kJobsPerFrame);
}

TEST_F(AssetsStore, EveryBundleOfManyAsyncLoadsArrivesOverLaterFrames) {
  std::vector<engine::AssetBundleCreateRequestPtr> requests;
  for (int i = 0; i < 60; ++i) {
    // Each bundle gets its own name because a second bundle of a loaded name is refused.
    engine::AssetBundleWriter w("b" + std::to_string(i) + ".pak3d");
    w.AddAsset("A" + std::to_string(i) + ".txt", "TextAsset", std::string("x"));
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(w.Build(bytes));
    requests.push_back(engine::AssetBundle::LoadFromMemoryAsync(std::move(bytes)));
  }
  int frames = 0;
  while (!requests.back()->IsDone() && frames < 10) {
    assettest::Frame();
    ++frames;
  }
  // One job per bundle, rounded up to whole frames: if 24 ran per frame, (60 + 23) / 24 gives 3.
  // Jobs run in order, so waiting for the last request covers the ones before it.
  EXPECT_EQ(frames, (60 + AssetStore::kJobsPerFrame - 1) / AssetStore::kJobsPerFrame);
  for (std::size_t i = 0; i < requests.size(); ++i) {
    ASSERT_TRUE(requests[i]->IsDone()) << i;
    ASSERT_NE(requests[i]->assetBundle(), nullptr) << i;
    EXPECT_EQ(requests[i]->assetBundle()->bundleName(), "b" + std::to_string(i) + ".pak3d");
  }
}

}  // namespace

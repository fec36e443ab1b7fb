// Work on the worker threads: its completions run on the main thread in a
// frame; a reset drops those not yet run; a forked child still gets its
// queued work done.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/BackgroundJobs.h"
#include "engine/host/Engine.h"

namespace {

using engine::BackgroundJobs;

class BackgroundJobsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::EngineSettings s;
    s.headless = true;
    engine::Engine::Init(s);
  }
  void TearDown() override { engine::ResetForTests(); }
  static BackgroundJobs& Jobs() { return BackgroundJobs::Instance(); }
  // Frames until nothing is pending, with a bound.
  static bool RunFrames() {
    for (int i = 0; i < 2000 && Jobs().Pending() > 0; ++i) {
      Jobs().WaitFinished(5);
      engine::Engine::Step(1.0 / 60.0);
    }
    return Jobs().Pending() == 0;
  }
};

TEST_F(BackgroundJobsTest, WorkRunsOffTheMainThreadAndItsCompletionInAFrame) {
  const auto main = std::this_thread::get_id();
  std::vector<std::string> heard;
  std::thread::id workedOn[3];
  for (int i = 0; i < 3; ++i)
    Jobs().Run<std::string>(
        [i, &workedOn] {
          workedOn[i] = std::this_thread::get_id();
          return "job " + std::to_string(i);
        },
        [&heard, main](std::string r) {
          EXPECT_EQ(std::this_thread::get_id(), main);
          heard.push_back(r);
        });
  Jobs().WaitIdle();
  EXPECT_TRUE(heard.empty()) << "completions wait for the frame";
  for (const auto& id : workedOn) EXPECT_NE(id, main);
  ASSERT_TRUE(RunFrames());
  std::sort(heard.begin(), heard.end());
  EXPECT_EQ(heard, (std::vector<std::string>{"job 0", "job 1", "job 2"}));
}

TEST_F(BackgroundJobsTest, AResetDropsCompletionsNotYetRunAlsoFromInsideOne) {
  int ran = 0;
  Jobs().Run<int>([] { return 1; }, [&ran](int) { ++ran; });
  Jobs().WaitIdle();
  engine::ResetForTests();
  EXPECT_EQ(Jobs().Pending(), 0u);
  engine::Engine::Step(1.0 / 60.0);
  EXPECT_EQ(ran, 0);

  // A completion that resets: the ones finished with it do not run.
  engine::EngineSettings s;
  s.headless = true;
  engine::Engine::Init(s);
  Jobs().Run<int>([] { return 1; }, [&ran](int) {
    ++ran;
    BackgroundJobs::Instance().WaitIdle();
    engine::ResetForTests();
  });
  Jobs().WaitIdle();  // finished first, so its completion runs first
  Jobs().Run<int>([] { return 2; }, [&ran](int) { ran += 10; });
  Jobs().WaitIdle();
  Jobs().Drain();
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(Jobs().Pending(), 0u);
}

TEST_F(BackgroundJobsTest, AForkedChildRunsItsOwnWork) {
  // The parent's worker exists before the fork.
  Jobs().Run<int>([] { return 0; }, [](int) {});
  ASSERT_TRUE(RunFrames());
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    int got = 0;
    BackgroundJobs::Instance().Run<int>([] { return 42; }, [&got](int v) { got = v; });
    for (int i = 0; i < 400 && got == 0; ++i) {
      BackgroundJobs::Instance().WaitFinished(5);
      BackgroundJobs::Instance().Drain();
    }
    _exit(got == 42 ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

}  // namespace

/*
 * Checks how log lines cross threads: threaded listeners hear a line at once on the thread that
 * logged it, while main listeners get it on the main thread in the next frame.
 */
#include <atomic>
#include <thread>

#include "tests/engine/core/EngineFixture.h"

namespace {

using engine::Debug;
using engine::LogType;

class DebugTest : public enginetest::EngineTest {};

TEST_F(DebugTest, LinesFromOtherThreadsReachMainListenersOnTheMainThreadNextFrame) {
  const auto mainId = std::this_thread::get_id();
  // Atomic because the worker thread increments it.
  std::atomic<int> threadedCalls{0};
  bool mainListenerOffThread = false;
  Debug::AddThreadedListener([&](const std::string&, const std::string&, LogType) { ++threadedCalls; });
  Debug::AddListener([&](const std::string&, const std::string&, LogType) {
    if (std::this_thread::get_id() != mainId) mainListenerOffThread = true;
  });
  std::thread worker([] {
    Debug::Log("from worker");
    Debug::LogWarning("second from worker");
  });
  worker.join();
  EXPECT_EQ(threadedCalls.load(), 2);
  // The worker is done, but no frame has run, so the fixture's main listener has heard nothing
  // yet.
  EXPECT_FALSE(Logged("from worker"));
  Frames();
  EXPECT_FALSE(mainListenerOffThread);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "from worker");
  EXPECT_EQ(lines[1], "W: second from worker");
}

TEST_F(DebugTest, ThreadedListenerMayLogWithoutDeadlock) {
  int depth = 0;
  Debug::AddThreadedListener([&](const std::string& m, const std::string&, LogType) {
    // Only the first call logs again; without the depth check each echo would cause another.
    if (depth++ == 0) Debug::Log("echo " + m);
  });
  Debug::Log("hello");
  EXPECT_TRUE(Logged("echo hello"));
  EXPECT_TRUE(Logged("hello"));
}

}  // namespace

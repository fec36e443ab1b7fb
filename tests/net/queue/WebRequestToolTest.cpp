/*
 * Runs the download queue frame by frame against the fixture's server and checks how requests
 * start, finish, fail, time out and get dropped. SetUp calls OnInit, then Step moves the transfers
 * and calls Updata, which starts waiting requests and hands over results. Keep turns a delivered
 * result into a string the tests can compare. Failures are checked by counting log lines, since a
 * failed download makes no callback.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "net/base/NetSettings.h"
#include "net/queue/WebRequestTool.h"
#include "tests/net/NetFixture.h"

namespace {

using nettest::NetFixture;
using Tolvane::WebRequestTool;

class WebRequestToolTest : public NetFixture {
 protected:
  void SetUp() override {
    NetFixture::SetUp();
    T().OnInit();
  }
  void TearDown() override {
    // I() makes an instance on demand, so without this check teardown could create a tool just to
    // dispose it.
    if (WebRequestTool::HasInstance()) T().OnDispose();
    NetFixture::TearDown();
  }
  static WebRequestTool& T() { return *WebRequestTool::I(); }
  // One frame: the transfers, then the tool's step as the logic module makes it.
  void Step() {
    Frame();
    T().Updata(1.0f / 60, 1.0f / 60);
  }
  Tolvane::WebCompleteCallBack Keep(std::vector<std::string>& got) {
    // The list is held by reference and must outlive the request. Bytes "p" with data 3 give
    // "p#3", and empty data gives "p#-"; data of a type other than int would make any_cast throw.
    return [&got](const Tolvane::WebDownloadHandler& bytes, const std::any& data) {
      got.push_back(std::string(bytes.begin(), bytes.end()) + "#" +
                    (data.has_value() ? std::to_string(std::any_cast<int>(data)) : "-"));
    };
  }
};

TEST_F(WebRequestToolTest, TenRequestsStartOnePerFrameWithAtMostThreeInFlight) {
  // The delay keeps early downloads in flight, so the running count can climb instead of falling
  // as they finish.
  Server().SetFaults(R"({"faults": [{"path": "/pic/*", "kind": "delay", "ms": 400}]})");
  std::vector<std::string> got;
  for (int i = 0; i < 10; ++i) T().EequeueWebRequestData(Serve("pic/" + std::to_string(i) + ".png", "p"), Keep(got), i);
  std::vector<std::size_t> running;
  for (int frame = 0; frame < 3; ++frame) {
    Step();
    running.push_back(T().RunningCount());
  }
  EXPECT_EQ(running, (std::vector<std::size_t>{1, 2, 3}));
  EXPECT_EQ(T().WaitingCount(), 7u);
  std::size_t most = 0;
  // The frame cap makes a stuck queue fail at the size check below instead of looping forever.
  for (int frame = 0; frame < 1200 && got.size() < 10; ++frame) {
    const std::size_t waitingBefore = T().WaitingCount();
    Step();
    most = std::max(most, T().RunningCount());
    // The counts are unsigned, so a growing queue would wrap to a huge number and fail here too.
    EXPECT_LE(waitingBefore - T().WaitingCount(), 1u);
  }
  EXPECT_EQ(most, 3u);
  ASSERT_EQ(got.size(), 10u);
  // Completion order is not relied on; single-digit suffixes sort as text in number order.
  std::sort(got.begin(), got.end());
  EXPECT_EQ(got.front(), "p#0");
  EXPECT_EQ(got.back(), "p#9");
}

TEST_F(WebRequestToolTest, AnHttpErrorWarnsOnceAndCallsNothing) {
  std::vector<std::string> got;
  const std::string url = Url("/pic/none.png");
  T().EequeueWebRequestData(url, Keep(got), {});
  ASSERT_TRUE(RunUntil([&] {
    T().Updata(0, 1.0f / 60);
    return CountLines("Web请求失败") > 0;
  }));
  EXPECT_EQ(CountLines("Web请求失败：" + url + ":isHttpError-True:isNetworkError-False"), 1);
  EXPECT_TRUE(got.empty());
  EXPECT_EQ(T().RunningCount(), 0u);  // its slot is free in the same frame
}

TEST_F(WebRequestToolTest, StalledRequestsTimeOutSoLaterPicturesStillArrive) {
  GameFramework::NetSettings::Instance().pictureTimeoutSeconds = 0.5f;
  Server().SetFaults(R"({"faults": [{"path": "/stall/*", "kind": "hang", "ms": 5000}]})");
  std::vector<std::string> got;
  // Three hanging requests take all three slots, so the fourth has to wait until a timeout frees
  // one.
  for (int i = 0; i < 3; ++i) T().EequeueWebRequestData(Url("/stall/" + std::to_string(i)), Keep(got), i);
  T().EequeueWebRequestData(Serve("pic/after.png", "after"), Keep(got), 9);
  // When a result ends the loop, the short circuit skips the increment, so this equals the steps
  // taken.
  int frames = 0;
  while (got.empty() && frames++ < 200) Step();
  EXPECT_EQ(got, std::vector<std::string>{"after#9"});
  EXPECT_EQ(CountLines("isNetworkError-True"), 3);
  // The 0.5 s timeout spans 30 frames of 1/60 s, so an earlier arrival would mean a slot was freed
  // too soon.
  EXPECT_GE(frames, 30);
}

TEST_F(WebRequestToolTest, AFailingCallbackIsLoggedWithItsUrlAndDropped) {
  const std::string bad = Serve("pic/bad.png", "b");
  std::vector<std::string> got;
  T().EequeueWebRequestData(
      bad, [](const Tolvane::WebDownloadHandler&, const std::any&) { throw std::runtime_error("decode failed"); }, {});
  T().EequeueWebRequestData(Serve("pic/good.png", "g"), Keep(got), 1);
  // Waiting for the running count as well keeps the final zero check from being made too early.
  for (int i = 0; i < 600 && (got.empty() || T().RunningCount() > 0); ++i) Step();
  EXPECT_EQ(got, std::vector<std::string>{"g#1"});
  EXPECT_EQ(CountLines(bad), 2);  // its start line and the failure, nothing repeated
  EXPECT_EQ(CountLines("decode failed"), 1);
  EXPECT_EQ(T().RunningCount(), 0u);
}

TEST_F(WebRequestToolTest, APictureAboveTheLimitFailsLikeANetworkError) {
  GameFramework::NetSettings::Instance().pictureLimitBytes = 100;
  std::vector<std::string> got;
  // 101 bytes is one over the limit of 100.
  T().EequeueWebRequestData(Serve("pic/huge.png", std::string(101, 'h')), Keep(got), {});
  for (int i = 0; i < 600 && CountLines("Web请求失败") == 0; ++i) Step();
  EXPECT_EQ(CountLines("isHttpError-False:isNetworkError-True"), 1);
  EXPECT_TRUE(got.empty());
}

TEST_F(WebRequestToolTest, DisposingDropsEverythingWithoutCallbacks) {
  Server().SetFaults(R"({"faults": [{"path": "/pic/*", "kind": "delay", "ms": 300}]})");
  std::vector<std::string> got;
  for (int i = 0; i < 5; ++i) T().EequeueWebRequestData(Serve("pic/d.png", "d"), Keep(got), i);
  // Two steps start two of the five requests, so disposal meets both running and waiting ones.
  Step();
  Step();
  T().OnDispose();
  EXPECT_FALSE(WebRequestTool::HasInstance());
  // Calls Frame and not Step, because Step would create a new tool through T().
  for (int i = 0; i < 40; ++i) Frame();
  EXPECT_TRUE(got.empty());
  // A fresh tool before its OnInit does nothing.
  T().Updata(0, 1);
  // The Updata call above already created this instance, so TearDown will dispose a tool that
  // never had OnInit.
  EXPECT_EQ(T().RunningCount(), 0u);
}

}  // namespace

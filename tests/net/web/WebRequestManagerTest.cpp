/*
 * Runs WebRequestManager against the fixture's test server and checks what its callbacks hear, how
 * its agents are used and what it logs. A test puts a page or a fault on the server, adds requests
 * and then runs frames, by Frame or RunUntil, for them to start and finish. Listen writes each
 * event into a Heard, whose Done ends the waiting. The callbacks hold references to test locals,
 * so those must outlive the requests they listen to.
 */
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "framework/CLog.h"
#include "framework/base/GameFrameworkException.h"
#include "net/base/NetSettings.h"
#include "net/web/WebRequestManager.h"
#include "tests/net/NetFixture.h"

namespace {

using namespace GameFramework;
using nettest::NetFixture;

// What one request's callback heard.
struct Heard {
  // Codes in the order they arrived: a request that went well leaves {kStart, kSuccess}, a failed
  // one {kStart, kFailure}.
  std::vector<int> codes;
  std::string body;
  std::string error;
  // True once the last code is an end and not a start: an empty list and {kStart} are both
  // unfinished, {kStart, kFailure} is done.
  bool Done() const { return !codes.empty() && codes.back() != WebRequestManager::kStart; }
};

// The callback keeps h by reference, so h must neither move nor die while the request can still
// call back.
WebRequestManager::CallBack Listen(Heard& h) {
  return [&h](int code, GameFrameworkEventArgs* args) {
    h.codes.push_back(code);
    // The type of the arguments, not the code, decides which field is filled; a start event
    // matches neither cast and leaves both texts empty.
    if (auto* s = dynamic_cast<WebRequestSuccessEventArgs*>(args)) {
      const auto& b = s->GetWebResponseBytes();
      h.body.assign(b.begin(), b.end());
    }
    if (auto* f = dynamic_cast<WebRequestFailureEventArgs*>(args)) h.error = f->ErrorMessage;
  };
}

class WebRequestManagerTest : public NetFixture {
 protected:
  WebRequestManager& M() { return *WebRequestManager::Instance(); }
};

TEST_F(WebRequestManagerTest, TheTwentyFirstRequestWaitsForAFreeAgent) {
  // The delay keeps the first requests busy while the loop adds the rest, so no agent comes free
  // before the 21st is added.
  Server().SetFaults(R"({"faults": [{"path": "/slow/*", "kind": "delay", "ms": 1500}]})");
  const std::string url = Serve("slow/a.txt", "slow");
  // Sized before the loop, as each callback refers to its element; a vector growing by push_back
  // would move them.
  std::vector<Heard> heard(21);
  std::vector<int> ids;
  // Agents are made only while none is free: one request per frame takes a new one each time.
  for (auto& h : heard) {
    ids.push_back(M().AddWebRequest(url, Listen(h)));
    Frame();
  }
  EXPECT_EQ(ids.front(), 1);  // the first request of a run
  // The line saying that the limit of 20 agents is reached comes once, for the 21st request alone.
  EXPECT_EQ(CountLines("当前任务池最大任务代理数量为[20],已达到最大上线"), 1);
  EXPECT_EQ(M().TotalAgentCount(), 20);
  EXPECT_EQ(M().WorkingAgentCount(), 20);
  EXPECT_EQ(M().WaitingTaskCount(), 1);
  EXPECT_TRUE(heard[20].codes.empty());
  // It starts only once one of the others has finished.
  ASSERT_TRUE(RunUntil([&] { return !heard[20].codes.empty(); }));
  int finished = 0;
  // Done adds 1 or 0, so this counts the finished ones among the first twenty.
  for (int i = 0; i < 20; ++i) finished += heard[i].Done();
  EXPECT_GE(finished, 1);
  ASSERT_TRUE(RunUntil([&] { return heard[20].Done(); }));
  EXPECT_EQ(heard[20].codes, (std::vector<int>{WebRequestManager::kStart, WebRequestManager::kSuccess}));
  EXPECT_EQ(heard[20].body, "slow");
  // The waiting request took over a freed agent: the pool still holds 20, not 21.
  EXPECT_EQ(M().TotalAgentCount(), 20);
}

TEST_F(WebRequestManagerTest, WaitingRequestsStartByPriorityThenInTheOrderAdded) {
  // With one agent the requests must run one after another, which makes the order of the start
  // codes the order of the queue.
  M().SetWorkingTaskCapacity(1);
  const std::string url = Serve("order.txt", "x");
  std::vector<std::string> started;
  auto note = [&](std::string name) {
    // The name is copied because it is a parameter of note, gone by the time the request starts;
    // the list is shared by reference.
    return [&started, name](int code, GameFrameworkEventArgs*) {
      if (code == WebRequestManager::kStart) started.push_back(name);
    };
  };
  // All five are added before a frame runs, so a0 has no head start: the two of priority 5 go
  // first, c5 before e5, then a0, b0 and d0 as added.
  M().AddWebRequest(url, 0, note("a0"));
  M().AddWebRequest(url, 0, note("b0"));
  M().AddWebRequest(url, 5, note("c5"));
  M().AddWebRequest(url, 0, note("d0"));
  M().AddWebRequest(url, 5, note("e5"));
  EXPECT_EQ(M().TotalAgentCount(), 1);
  ASSERT_TRUE(RunUntil([&] { return started.size() == 5; }));
  EXPECT_EQ(started, (std::vector<std::string>{"c5", "e5", "a0", "b0", "d0"}));
}

TEST_F(WebRequestManagerTest, ARequestPastItsTimeOutFailsWithTimeoutEvenWhileDataFlows) {
  Server().SetFaults(R"({"faults": [{"path": "/trickle.bin", "kind": "trickle", "rate": 200}]})");
  const std::string url = Serve("trickle.bin", std::string(4000, 't'));
  Heard early, late;
  M().AddWebRequest(url, Listen(early));  // keeps the 30 s of its time
  Frame();
  // Set after early was added and before late is, so the two requests run under different limits
  // at the same time.
  M().SetTimeout(0.5f);
  M().AddWebRequest(url, Listen(late));
  int frames = 0;
  // The comma expression counts the checks made and then yields late.Done().
  ASSERT_TRUE(RunUntil([&] { return ++frames, late.Done(); }, 120));
  EXPECT_EQ(late.codes.back(), WebRequestManager::kFailure);
  EXPECT_EQ(late.error, "Timeout");
  EXPECT_GE(frames, 30);  // 0.5 s of real time at 60 frames a second
  // The same slow reply is still running under the longer limit, so it was the time-out and not
  // the server that ended late.
  EXPECT_FALSE(early.Done());
  // The sum is checked, as it stays 2 whether or not late's agent is already back among the free
  // ones.
  EXPECT_EQ(M().WorkingAgentCount() + M().FreeAgentCount(), 2);
}

TEST_F(WebRequestManagerTest, AnHttpErrorFailsAndItsBodyIsDropped) {
  Heard h;
  M().AddWebRequest(Url("/missing.txt"), Listen(h));
  ASSERT_TRUE(RunUntil([&] { return h.Done(); }));
  EXPECT_EQ(h.codes, (std::vector<int>{WebRequestManager::kStart, WebRequestManager::kFailure}));
  // The error text is the status line of the reply, not a text made up by the manager.
  EXPECT_EQ(h.error, "HTTP/1.1 404 Not Found");
  EXPECT_TRUE(h.body.empty());
}

TEST_F(WebRequestManagerTest, BodiesAboveTenKilobytesAreFlaggedButStillSent) {
  CLog::SetIsShowLog(true);
  const std::string url = Url("/sys/nowTime");
  struct Case {
    std::size_t bytes;
    int flagged;
  };
  // The two sides of the bound: 10 * 1024 = 10240 bytes pass without a remark, one byte more is
  // flagged.
  for (Case c : {Case{10240, 0}, Case{10241, 1}}) {
    // Emptied for each case, so that the counts below don't include the lines of the case before.
    lines_.clear();
    // A JSON text of exactly c.bytes bytes: the quotes and the letters.
    Heard h;
    M().AddWebRequest(url, nlohmann::json(std::string(c.bytes - 2, 'a')), Listen(h), {});
    // Read before any frame has run: the size is judged while the request is being added, not when
    // it is sent.
    EXPECT_EQ(CountLines("传输的数据大于10KB，请优化数据存储:"), c.flagged) << c.bytes;
    EXPECT_EQ(CountLines("AddWebRequest:\""), 1) << c.bytes;
    ASSERT_TRUE(RunUntil([&] { return h.Done(); }));
    // The flag is a remark in the log and nothing more; the large body gets its reply too.
    EXPECT_EQ(h.codes.back(), WebRequestManager::kSuccess);
  }
}

TEST_F(WebRequestManagerTest, TheCommonHeadersGoWithLaterRequestsAndTheTokenIsNeverLogged) {
  Heard login;
  M().AddWebRequest(Url("/auth/login"), nlohmann::json{{"userId", "header-user"}, {"deviceID", "d1"}}, Listen(login),
                    {});
  ASSERT_TRUE(RunUntil([&] { return login.Done(); }));
  const std::string token = nlohmann::json::parse(login.body)["data"]["token"];
  // An empty token would make the search of the log at the end meaningless, so the test stops
  // here.
  ASSERT_FALSE(token.empty());

  Heard before;
  M().AddWebRequest(Url("/data/private/get"), nlohmann::json{{"keys", {"a"}}}, Listen(before), {});
  // No frame runs between the two requests, so both are still queued here; the headers must be
  // taken when a request is added, not when it starts.
  M().SetRequestHeader("token", token);
  Heard after;
  M().AddWebRequest(Url("/data/private/get"), nlohmann::json{{"keys", {"a"}}}, Listen(after), {});
  ASSERT_TRUE(RunUntil([&] { return before.Done() && after.Done(); }));
  EXPECT_EQ(nlohmann::json::parse(before.body)["code"], 1004);  // queued before the header was set
  EXPECT_EQ(nlohmann::json::parse(after.body)["code"], 0);
  EXPECT_EQ(CountLines("设置Header[token]：***"), 1);
  EXPECT_EQ(CountLines(token), 0);
}

TEST_F(WebRequestManagerTest, TheTextFormSendsAGetWhenEmptyAndAPostOtherwise) {
  Heard get, post;
  // The same address is used twice, so the differing replies come from the method and body alone.
  M().AddWebRequest(Url("/auth/login"), std::string(), Listen(get), {});
  M().AddWebRequest(Url("/auth/login"), std::string(R"({"userId":"text-user"})"), Listen(post), {});
  ASSERT_TRUE(RunUntil([&] { return get.Done() && post.Done(); }));
  EXPECT_EQ(nlohmann::json::parse(get.body)["code"], 1001);  // no userId without a body
  EXPECT_EQ(nlohmann::json::parse(post.body)["data"]["userId"], "text-user");
}

TEST_F(WebRequestManagerTest, AFailingCallbackIsLoggedAndItsAgentIsFreed) {
  // One agent serves both requests, so next can finish only if the throw did not keep that agent
  // busy.
  M().SetWorkingTaskCapacity(1);
  const std::string url = Serve("throw.txt", "x");
  M().AddWebRequest(url, [](int code, GameFrameworkEventArgs*) {
    if (code == WebRequestManager::kSuccess) throw std::runtime_error("caller bug");
  });
  Heard next;
  M().AddWebRequest(url, Listen(next));
  ASSERT_TRUE(RunUntil([&] { return next.Done(); }));
  EXPECT_EQ(next.codes.back(), WebRequestManager::kSuccess);
  EXPECT_EQ(CountLines("caller bug"), 1);
}

TEST_F(WebRequestManagerTest, AReplyAboveTheLimitFailsLikeANetworkError) {
  // The limit itself is still allowed: 1000 bytes succeed, 1001 fail.
  NetSettings::Instance().webReplyLimitBytes = 1000;
  Heard small, big;
  M().AddWebRequest(Serve("small.bin", std::string(1000, 's')), Listen(small));
  M().AddWebRequest(Serve("big.bin", std::string(1001, 'b')), Listen(big));
  ASSERT_TRUE(RunUntil([&] { return small.Done() && big.Done(); }));
  EXPECT_EQ(small.codes.back(), WebRequestManager::kSuccess);
  EXPECT_EQ(big.codes.back(), WebRequestManager::kFailure);
  EXPECT_EQ(big.error, "Reply larger than 1000 bytes");
}

TEST_F(WebRequestManagerTest, ARemovedRequestRaisesNothingAndAnEmptyUriIsRefused) {
  Server().SetFaults(R"({"faults": [{"path": "/hang.txt", "kind": "hang", "ms": 2000}]})");
  Heard h;
  const int id = M().AddWebRequest(Serve("hang.txt", "x"), Listen(h));
  // One frame is enough to start the request, and the hanging reply keeps it from ending before it
  // is removed.
  Frame();
  EXPECT_EQ(h.codes, (std::vector<int>{WebRequestManager::kStart}));
  EXPECT_TRUE(M().RemoveWebRequest(id));
  // The id is forgotten with the first removal, so a second one finds nothing and says so.
  EXPECT_FALSE(M().RemoveWebRequest(id));
  // Frames in which a late callback could still arrive; the count of codes must stay at the one
  // start.
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_EQ(h.codes.size(), 1u);
  EXPECT_EQ(M().FreeAgentCount(), 1);
  // An empty address throws in the call itself instead of reporting a failure to the callback.
  EXPECT_THROW(M().AddWebRequest("", Listen(h)), GameFrameworkException);
}

}  // namespace

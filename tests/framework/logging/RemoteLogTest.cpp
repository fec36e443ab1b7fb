#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "MiniCollector.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/host/Engine.h"
#include "framework/CLog.h"
#include "framework/settings/FrameworkSettings.h"
#include "framework/logging/RemoteLogManager.h"
#include "tests/support/ProcessReset.h"
#include "tests/support/QuietCoreServices.h"

using namespace GameFramework;

namespace {

class RemoteLogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::ResetProcess();
    engine::Engine::Init(engine::EngineSettings{});
    app = &testsupport::InstallFake<testsupport::QuietSdkApp>(SdkAppServices());
    app->versionName = "1.2.3";
    app->packageName = "com.test.sort";
    app->zanthId = "z9";
  }
  void TearDown() override {
    testsupport::ResetProcess();
  }
  RemoteLogManager* Start(const std::string& host) {
    FrameworkSettings::Instance().logCollectorHost = host;
    return RemoteLogManager::Instance();
  }
  // Frames until the condition holds (in-flight posts need a moment of real time).
  bool RunUntil(const std::function<bool()>& done, int maxFrames = 3000) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      engine::Engine::Step(1.0 / 60.0);
      if (RemoteLogManager::Instance()->InFlightCount() > 0) std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    return done();
  }
  testsupport::QuietSdkApp* app = nullptr;
};

}  // namespace

TEST_F(RemoteLogTest, CollectsUntilActiveThenPostsBatches) {
  MiniCollector c;
  auto* m = Start(c.Host());
  for (int i = 0; i < 60; ++i) engine::Debug::Log("line " + std::to_string(i));
  EXPECT_EQ(m->PendingCount(), 51);  // refused while more than 50 wait
  engine::Engine::Step(1.0 / 60.0);
  EXPECT_FALSE(m->IsActive);
  app->deviceId = "dev-1";
  ASSERT_TRUE(RunUntil([&] { return c.Bodies().size() >= 1 && m->InFlightCount() == 0; }));
  EXPECT_TRUE(m->IsActive);
  EXPECT_NE(c.Heads()[0].find("Content-Type: application/json"), std::string::npos);
  auto batch = nlohmann::ordered_json::parse(c.Bodies()[0]);
  EXPECT_EQ(batch.begin().key(), "uuid");
  std::string uuid = batch["uuid"];
  EXPECT_GT(uuid.size(), 32u);
  EXPECT_EQ(uuid.find_first_not_of("0123456789abcdef"), std::string::npos);
  auto& first = batch["data"][0];
  std::vector<std::string> keys;
  for (auto it = first.begin(); it != first.end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"time", "appver", "pkg", "dev_id", "message", "zanth_id", "seq"}));
  EXPECT_EQ(first["seq"], 1);
  EXPECT_EQ(first["appver"], "1.2.3");
  EXPECT_EQ(first["message"], "Engine:Logline 0\n\n");
  EXPECT_EQ(batch["data"].size(), 51u);
  // Numbers go on after the batch; the next batch waits a second of game time.
  engine::Debug::Log("after");
  ASSERT_TRUE(RunUntil([&] { return c.Bodies().size() >= 2 && m->InFlightCount() == 0; }));
  auto second = nlohmann::json::parse(c.Bodies()[1]);
  bool sawAfter = false;
  for (auto& d : second["data"])
    if (d["message"] == "Engine:Logafter\n\n") {
      sawAfter = true;
      EXPECT_EQ(d["seq"], 52);
    }
  EXPECT_TRUE(sawAfter);
}

TEST_F(RemoteLogTest, NonJsonReplyAndTransportErrorAreResentFirst) {
  MiniCollector c;
  c.Reply("<html>busy</html>");
  app->deviceId = "dev-1";
  auto* m = Start(c.Host());
  engine::Debug::Log("first");
  ASSERT_TRUE(RunUntil([&] { return c.Bodies().size() >= 1 && m->InFlightCount() == 0; }));
  EXPECT_EQ(m->FailedCount(), 1);
  c.Reply("{\"code\":\"0\"}");
  ASSERT_TRUE(RunUntil([&] { return c.Bodies().size() >= 2 && m->InFlightCount() == 0; }));
  EXPECT_EQ(c.Bodies()[1], c.Bodies()[0]);  // the failed batch goes again before a new one
  EXPECT_EQ(m->FailedCount(), 0);

  // Nothing listens here: the post fails in transport and is kept.
  FrameworkSettings::Instance().logCollectorHost = "http://127.0.0.1:1";
  engine::Debug::Log("lost?");
  ASSERT_TRUE(RunUntil([&] { return m->FailedCount() == 1 && m->InFlightCount() == 0; }));
  FrameworkSettings::Instance().logCollectorHost = c.Host();
  size_t before = c.Bodies().size();
  ASSERT_TRUE(RunUntil([&] { return c.Bodies().size() > before && m->InFlightCount() == 0; }));
  bool found = false;
  for (auto& b : c.Bodies())
    if (b.find("Engine:Loglost?") != std::string::npos) found = true;
  EXPECT_TRUE(found);
}

TEST_F(RemoteLogTest, FailureStoreOverflowStopsUploaderAfterWindow) {
  MiniCollector c;
  c.Reply("{\"code\":\"1\",\"msg\":\"no\"}");
  app->deviceId = "dev-1";
  auto* m = Start(c.Host());
  ASSERT_TRUE(RunUntil([&] { return m->IsActive; }));
  // A slow collector: 21 batches wait unanswered (sending pauses above 20),
  // then all fail; the store fills (20), the 21st opens the stop window, and
  // 30 s of game time later the uploader stops for good.
  c.HoldUntil(21);
  for (int i = 0; i < 21; ++i) {
    engine::Debug::Log("x" + std::to_string(i));
    ASSERT_TRUE(RunUntil([&] { return static_cast<int>(c.Bodies().size()) > i; }));
  }
  c.HoldUntil(1);
  ASSERT_TRUE(RunUntil([&] { return m->InFlightCount() == 0; }));
  EXPECT_GE(m->FailedCount(), RemoteLogManager::kMaxFailed - 1);
  ASSERT_TRUE(RunUntil([&] { return !m->IsActive; }, 2400));
  EXPECT_GE(m->FailedCount(), RemoteLogManager::kMaxFailed - 1);
}

TEST_F(RemoteLogTest, SwitchedOffLogCollectsNothing) {
  MiniCollector c;
  app->deviceId = "dev-1";
  auto* m = Start(c.Host());
  CLog::SetIsShowLog(false);  // its own notice still goes out before the switch
  int before = m->PendingCount();
  for (int i = 0; i < 5; ++i) engine::Debug::Log("quiet");
  EXPECT_EQ(m->PendingCount(), before);
  RunUntil([] { return false; }, 120);
  EXPECT_TRUE(c.Bodies().empty());
}

TEST(LogCollectReplyTest, ParsesTheCollectorsAnswer) {
  struct Case {
    const char* body;
    bool ok;
    const char* code;
    const char* msg;
  } cases[] = {
      {R"({"code":"0","msg":"ok"})", true, "0", "ok"},
      {R"({"code":0})", true, "0", ""},  // a numeric code reads as its digits
      {R"({"msg":"no code"})", true, "", "no code"},
      {R"(["0"])", false, "", ""},
      {"<html>busy</html>", false, "", ""},
      {"", false, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    LogCollectReply r;
    EXPECT_EQ(LogCollectReply::TryParse(c.body, r), c.ok);
    if (c.ok) {
      EXPECT_EQ(r.code, c.code);
      EXPECT_EQ(r.msg, c.msg);
    }
  }
}

// A line another thread is delivering while the uploader goes (the stream had
// handed it the listener before its removal) finds it gone: nothing touches
// the destroyed uploader (a sanitizer build sees any touch) and the line is dropped.
TEST_F(RemoteLogTest, ALineDeliveredWhileTheUploaderGoesIsDropped) {
  std::mutex m;
  std::condition_variable cv;
  bool inBlocker = false, release = false;
  // Registered before the uploader's, so it runs first in each delivery.
  const int blocker = engine::Debug::AddThreadedListener([&](const std::string& text, const std::string&, engine::LogType) {
    if (text != "from the other thread") return;
    std::unique_lock<std::mutex> g(m);
    inBlocker = true;
    cv.notify_all();
    cv.wait(g, [&] { return release; });
  });
  RemoteLogManager* uploader = Start("http://127.0.0.1:9");
  std::thread other([] { engine::Debug::Log("from the other thread"); });
  {
    std::unique_lock<std::mutex> g(m);
    cv.wait(g, [&] { return inBlocker; });
  }
  engine::Object::DestroyImmediate(&uploader->gameObject());
  // A new uploader often takes the freed one's memory: a stale delivery would
  // then land in it. It joined the stream after the line was handed out.
  RemoteLogManager* fresh = RemoteLogManager::Instance();
  const int before = fresh->PendingCount();
  {
    std::lock_guard<std::mutex> g(m);
    release = true;
  }
  cv.notify_all();
  other.join();
  engine::Debug::RemoveThreadedListener(blocker);
  EXPECT_EQ(fresh->PendingCount(), before);
}

/*
 * Runs the download manager against a test HTTP server and checks the files, events and
 * bookkeeping it leaves behind. Serve publishes a body and returns its address, AddDownload
 * returns an id, and RunUntil keeps frames going until Ended finds that id among the recorded
 * successes or failures. SetFaults makes the server misbehave on a chosen path, and has to be
 * called before the download that should meet the fault. The last test needs no server: it feeds
 * DownloadCounter bytes and times by hand and checks the resulting speed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "framework/base/GameFrameworkException.h"
#include "net/download/DownloadManager.h"
#include "tests/net/NetFixture.h"

namespace {

using namespace GameFramework;
using nettest::NetFixture;
namespace fs = std::filesystem;

// A missing file reads as an empty string, so comparing the result with a non-empty text also
// proves that the file exists.
std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The folder is created here because SetUp removes it. The temporary stream closes at the end of
// its statement, so the text is in the file before the caller goes on.
void Write(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary | std::ios::trunc) << text;
}

class DownloadManagerTest : public NetFixture {
 protected:
  void SetUp() override {
    NetFixture::SetUp();
    // Each test gets a folder named after itself, emptied first, so that neither another test nor
    // an earlier run can supply a file it looks for.
    dir_ = nettest::Scratch() / "downloads" / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(dir_);
    D().DownloadSuccess.Add(DownloadManager::Handler<DownloadSuccessEventArgs>(
        [this](DownloadManager&, const DownloadSuccessEventArgs& e) { succeeded_.push_back(e.SerialId); }));
    // failed_ and errors_ grow together: the message at an index belongs to the id at the same
    // index.
    D().DownloadFailure.Add(
        DownloadManager::Handler<DownloadFailureEventArgs>([this](DownloadManager&, const DownloadFailureEventArgs& e) {
          failed_.push_back(e.SerialId);
          errors_.push_back(e.ErrorMessage);
        }));
  }
  DownloadManager& D() { return *DownloadManager::Instance(); }
  // True after a success or a failure alike, so a test that waits on it must still check which of
  // the two happened.
  bool Ended(int id) const {
    return std::count(succeeded_.begin(), succeeded_.end(), id) + std::count(failed_.begin(), failed_.end(), id) > 0;
  }

  fs::path dir_;
  std::vector<int> succeeded_, failed_;
  std::vector<std::string> errors_;
};

TEST_F(DownloadManagerTest, TheUriMapHoldsTheIdOnlyWhileTheDownloadIsQueuedOrRunning) {
  const std::string body(300000, 'd');
  const std::string ok = Serve("dl/ok.bin", body);
  const std::string missing = Url("/dl/missing.bin");
  EXPECT_EQ(D().HaveDownTask(ok), -1);
  const int a = D().AddDownload((dir_ / "ok.bin").string(), ok);
  const int b = D().AddDownload((dir_ / "missing.bin").string(), missing);
  // The lookup by address gives the id, or -1 when there is none, while the lookup by id gives a
  // bool. Both must work straight after AddDownload, before any frame has run.
  EXPECT_EQ(D().HaveDownTask(ok), a);
  EXPECT_EQ(D().HaveDownTask(missing), b);
  EXPECT_TRUE(D().HaveDownTask(a));
  ASSERT_TRUE(RunUntil([&] { return Ended(a) && Ended(b); }));
  EXPECT_EQ(D().HaveDownTask(ok), -1);
  EXPECT_EQ(D().HaveDownTask(missing), -1);
  EXPECT_EQ(Read(dir_ / "ok.bin"), body);
  EXPECT_FALSE(fs::exists(dir_ / "ok.bin.download"));
  EXPECT_EQ(failed_, std::vector<int>{b});
  EXPECT_EQ(errors_, std::vector<std::string>{"HTTP/1.1 404 Not Found"});
}

TEST_F(DownloadManagerTest, ACutOffDownloadKeepsTheOldFileAndTheNextStartBeginsAfresh) {
  const fs::path target = dir_ / "bundle.pak3d";
  Write(target, "old bundle");
  const std::string body(200000, 'n');
  const std::string url = Serve("dl/bundle.pak3d", body);
  Server().SetFaults(R"({"faults": [{"path": "/dl/bundle.pak3d", "kind": "truncate", "fraction": 0.5, "times": 1}]})");
  const int cut = D().AddDownload(target.string(), url);
  ASSERT_TRUE(RunUntil([&] { return Ended(cut); }));
  EXPECT_EQ(failed_, std::vector<int>{cut});
  // The partial data never touched the target: it is replaced only when a download has completed.
  EXPECT_EQ(Read(target), "old bundle");
  // The second attempt discards what the first left and starts from byte 0.
  const int again = D().AddDownload(target.string(), url);
  Frame();
  ASSERT_TRUE(RunUntil([&] { return Ended(again); }));
  EXPECT_EQ(succeeded_, std::vector<int>{again});
  EXPECT_EQ(Read(target), body);
  EXPECT_FALSE(fs::exists(target.string() + ".download"));
}

TEST_F(DownloadManagerTest, AFileBeyondItsByteLimitFailsAtOnceAndLeavesNoTemporaryFile) {
  const fs::path target = dir_ / "limited.bin";
  Write(target, "kept");
  Server().SetFaults(R"({"faults": [{"path": "/dl/limited.bin", "kind": "oversize", "bytes": 50000}]})");
  // The served file is exactly as long as the limit of 10000 bytes, so it is the surplus added by
  // the fault that makes the download too large.
  const std::string url = Serve("dl/limited.bin", std::string(10000, 'l'));
  const int id = D().AddDownload(target.string(), url, 0, {}, 10000);
  ASSERT_TRUE(RunUntil([&] { return Ended(id); }));
  EXPECT_EQ(errors_, std::vector<std::string>{"Download larger than 10000 bytes"});
  EXPECT_EQ(Read(target), "kept");
  EXPECT_FALSE(fs::exists(target.string() + ".download"));
}

TEST_F(DownloadManagerTest, RemovingADownloadForgetsItsUriSoItCanBeAddedAgain) {
  // The slow rate keeps the first transfer running long enough to be removed midway; with times at
  // 1 the second request is served normally.
  Server().SetFaults(R"({"faults": [{"path": "/dl/held.bin", "kind": "trickle", "rate": 100, "times": 1}]})");
  const std::string url = Serve("dl/held.bin", std::string(1000, 'h'));
  const int first = D().AddDownload((dir_ / "held.bin").string(), url);
  bool flowing = false;
  D().DownloadUpdate.Add(DownloadManager::Handler<DownloadUpdateEventArgs>(
      [&](DownloadManager&, const DownloadUpdateEventArgs&) { flowing = true; }));
  // Waiting for an update event makes sure the removal hits a transfer that is already receiving,
  // not one still in the queue.
  ASSERT_TRUE(RunUntil([&] { return flowing; }));
  EXPECT_TRUE(D().RemoveDownload(first));
  EXPECT_EQ(D().HaveDownTask(url), -1);
  EXPECT_FALSE(D().HaveDownTask(first));
  const int second = D().AddDownload((dir_ / "held.bin").string(), url);
  EXPECT_EQ(D().HaveDownTask(url), second);
  ASSERT_TRUE(RunUntil([&] { return Ended(second); }));
  EXPECT_EQ(Read(dir_ / "held.bin"), std::string(1000, 'h'));
  EXPECT_FALSE(Ended(first));  // a removed download raises nothing

  // No frame runs between adding and removing here, so this covers a download that has received
  // nothing yet.
  const int third = D().AddDownload((dir_ / "x.bin").string(), url);
  D().RemoveAllDownloads();
  EXPECT_EQ(D().HaveDownTask(url), -1);
  EXPECT_FALSE(D().HaveDownTask(third));
}

TEST_F(DownloadManagerTest, ADownloadStillReceivingAtItsTimeOutFailsWithTimeout) {
  D().SetTimeout(0.5f);
  // Bytes keep trickling in until the limit is reached, so the failure shows that progress does
  // not extend the timeout.
  Server().SetFaults(R"({"faults": [{"path": "/dl/slow.bin", "kind": "trickle", "rate": 400}]})");
  const int id = D().AddDownload((dir_ / "slow.bin").string(), Serve("dl/slow.bin", std::string(8000, 's')));
  int frames = 0;
  // The comma expression counts the frame first and then tests for the end. The count lets the
  // test see that the timeout did not strike too early.
  ASSERT_TRUE(RunUntil([&] { return ++frames, Ended(id); }, 200));
  EXPECT_EQ(errors_, std::vector<std::string>{"Timeout"});
  EXPECT_GE(frames, 30);
  EXPECT_EQ(CountLines("任务超时了="), 1);
}

TEST_F(DownloadManagerTest, AFailingHandlerIsLoggedAndTheAgentIsFreed) {
  D().SetWorkingTaskCapacity(0);  // a single agent (capacity + 1)
  // This handler joins the recording one from SetUp, which still has to note both downloads for
  // Ended to become true.
  D().DownloadSuccess.Add(DownloadManager::Handler<DownloadSuccessEventArgs>(
      [](DownloadManager&, const DownloadSuccessEventArgs&) { throw std::runtime_error("handler bug"); }));
  const std::string url = Serve("dl/one.bin", "one");
  D().AddDownload((dir_ / "one.bin").string(), url);
  const int next = D().AddDownload((dir_ / "two.bin").string(), url);
  // With a single agent, the second download can end only if the exception from the first did not
  // leave that agent occupied. Both succeed, hence two log lines.
  ASSERT_TRUE(RunUntil([&] { return Ended(next); }));
  EXPECT_EQ(CountLines("handler bug"), 2);
  EXPECT_EQ(D().TotalAgentCount(), 1);
}

TEST_F(DownloadManagerTest, AgentsAreAddedUpToCapacityPlusOne) {
  D().SetWorkingTaskCapacity(2);
  Server().SetFaults(R"({"faults": [{"path": "/dl/many.bin", "kind": "delay", "ms": 300}]})");
  const std::string url = Serve("dl/many.bin", "m");
  std::vector<int> ids;
  for (int i = 0; i < 5; ++i) ids.push_back(D().AddDownload((dir_ / ("m" + std::to_string(i))).string(), url));
  EXPECT_EQ(D().TotalAgentCount(), 3);
  // One frame hands out the work: of 5 tasks, 2 + 1 = 3 get an agent and 2 wait. The delayed
  // replies keep the three busy while the counts are read.
  Frame();
  EXPECT_EQ(D().WorkingAgentCount(), 3);
  EXPECT_EQ(D().WaitingTaskCount(), 2);
  // The second wave's two run side by side: either may end last.
  ASSERT_TRUE(RunUntil([&] { return std::all_of(ids.begin(), ids.end(), [&](int id) { return Ended(id); }); }));
  EXPECT_EQ(succeeded_.size(), 5u);
}

TEST_F(DownloadManagerTest, InvalidArgumentsAreRefused) {
  EXPECT_THROW(D().AddDownload("", "http://x/"), GameFrameworkException);
  EXPECT_THROW(D().AddDownload("a", ""), GameFrameworkException);
  // Both calls must throw before anything is queued.
  EXPECT_EQ(D().WaitingTaskCount(), 0);
}

TEST(DownloadCounterTest, SpeedIsTheRecordedBytesOverTheRecordedTime) {
  DownloadCounter c(1.0f, 10.0f);
  c.Update(0, 1.0f);  // nothing recorded: nothing changes
  EXPECT_EQ(c.CurrentSpeed(), 0);
  c.RecordDownloadedLength(1000);
  c.RecordDownloadedLength(0);
  c.Update(0, 0.5f);
  EXPECT_FLOAT_EQ(c.CurrentSpeed(), 2000);  // 1000 bytes over 0.5 s
  c.RecordDownloadedLength(3000);           // same node: younger than the update interval
  c.Update(0, 0.5f);
  EXPECT_FLOAT_EQ(c.CurrentSpeed(), 4000);  // 4000 bytes over 1 s
  // 0.6 s since the last computation is below the interval of 1 s, so the old value stays. The
  // next 0.5 s makes 1.1 s and triggers a new one over 0.5 + 0.5 + 0.6 + 0.5 = 2.1 s; the first
  // update does not count, as nothing was recorded then.
  c.Update(0, 0.6f);
  EXPECT_FLOAT_EQ(c.CurrentSpeed(), 4000);  // recomputed once a second only
  c.Update(0, 0.5f);
  EXPECT_FLOAT_EQ(c.CurrentSpeed(), 4000 / 2.1f);
  c.Update(0, 10.0f);  // every node aged out
  EXPECT_EQ(c.CurrentSpeed(), 0);
  EXPECT_THROW(c.SetUpdateInterval(0), GameFrameworkException);
  EXPECT_THROW(DownloadCounter(1.0f, -1.0f), GameFrameworkException);
}

}  // namespace

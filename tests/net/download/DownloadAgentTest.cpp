/*
 * Runs one download agent against a helper driven by hand, so no network takes part. The fixture
 * gives the agent its helper and a task; Start makes the agent ask the helper for the address, and
 * the test then plays the transfer with Chunk and Complete, which invoke the handlers the agent
 * registered. Outcomes come back through the agent's callbacks into failure_ and success_. File
 * work happens off the frame, so a test waits for the writer to be idle before it looks at a
 * growing file or expects Update to report a result.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/BackgroundJobs.h"
#include "engine/core/GameObject.h"
#include "engine/host/Engine.h"
#include "net/download/DownloadAgent.h"
#include "tests/net/NetFixture.h"
#include "tests/support/ProcessReset.h"

namespace {

using namespace GameFramework;
namespace fs = std::filesystem;

// A helper the test drives by hand: it records what it was asked and raises
// the events the test names.
class HandHelper final : public DownloadAgentHelperBase {
 public:
  void AddDownloadAgentHelperUpdateBytes(DownloadUpdateBytesHandler h) override { bytes.Add(std::move(h)); }
  void RemoveDownloadAgentHelperUpdateBytes(const DownloadUpdateBytesHandler& h) override { bytes.RemoveLast(h); }
  void AddDownloadAgentHelperUpdateLength(DownloadUpdateLengthHandler h) override { length.Add(std::move(h)); }
  void RemoveDownloadAgentHelperUpdateLength(const DownloadUpdateLengthHandler& h) override { length.RemoveLast(h); }
  void AddDownloadAgentHelperComplete(DownloadCompleteHandler h) override { complete.Add(std::move(h)); }
  void RemoveDownloadAgentHelperComplete(const DownloadCompleteHandler& h) override { complete.RemoveLast(h); }
  void AddDownloadAgentHelperError(DownloadErrorHandler h) override { error.Add(std::move(h)); }
  void RemoveDownloadAgentHelperError(const DownloadErrorHandler& h) override { error.RemoveLast(h); }
  void Download(const std::string& uri, const std::any&) override { asked = uri; }
  // The two forms with offsets leave asked untouched, so a filled asked also shows that the agent
  // requested the file from its start.
  void Download(const std::string&, std::int64_t, const std::any&) override {}
  void Download(const std::string&, std::int64_t, std::int64_t, const std::any&) override {}
  void Reset() override { ++resets; }
  void Shutdown() override {}

  void Chunk(const std::string& data) {
    auto b = DownloadAgentHelperUpdateBytesEventArgs::Create(reinterpret_cast<const std::uint8_t*>(data.data()),
                                                             data.size(), 0, static_cast<std::int64_t>(data.size()));
    bytes.Invoke(*b);
    auto l = DownloadAgentHelperUpdateLengthEventArgs::Create(static_cast<std::int64_t>(data.size()));
    length.Invoke(*l);
  }
  // The length n is the transfer's own claim and is not compared here with the chunks sent, which
  // lets a test finish with a wrong total.
  void Complete(std::int64_t n) {
    auto e = DownloadAgentHelperCompleteEventArgs::Create(n);
    complete.Invoke(*e);
  }

  MulticastDelegate<void(DownloadAgentHelperUpdateBytesEventArgs&)> bytes;
  MulticastDelegate<void(DownloadAgentHelperUpdateLengthEventArgs&)> length;
  MulticastDelegate<void(DownloadAgentHelperCompleteEventArgs&)> complete;
  MulticastDelegate<void(DownloadAgentHelperErrorEventArgs&)> error;
  std::string asked;
  int resets = 0;
};

class DownloadAgentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::ResetProcess();
    engine::Engine::Init(engine::EngineSettings{});
    helper_ = engine::GameObject::Create("hand")->AddComponent<HandHelper>();
    agent_ = std::make_unique<DownloadAgent>(helper_);
    agent_->Initialize();
    agent_->DownloadAgentFailure = [this](DownloadAgent&, const std::string& e) { failure_ = e; };
    agent_->DownloadAgentSuccess = [this](DownloadAgent&, std::int64_t n) { success_ = n; };
    target_ = nettest::Scratch() / "agent" / "file.bin";
    // The tests of this fixture share one folder; leftovers, such as the in-the-way file of the
    // last test, would otherwise reach the next run.
    fs::remove_all(target_.parent_path());
    task_ = DownloadTask::Create(target_.string(), "http://host/file.bin", 0, 4, 300, {}, std::nullopt);
  }
  void TearDown() override {
    // The agent goes first because it was given raw pointers to the helper and the task; neither
    // may disappear while it still exists.
    agent_.reset();
    testsupport::ResetProcess();
  }

  HandHelper* helper_ = nullptr;
  std::unique_ptr<DownloadAgent> agent_;
  std::unique_ptr<DownloadTask> task_;
  fs::path target_;
  std::string failure_;
  // -1 stands for no success yet, since 0 could be a real length.
  std::int64_t success_ = -1;
};

TEST_F(DownloadAgentTest, ASizeMismatchFailsAtOnceAndDeletesTheTemporaryFile) {
  ASSERT_EQ(agent_->Start(task_.get()), StartTaskStatus::CanResume);
  EXPECT_EQ(helper_->asked, "http://host/file.bin");
  helper_->Chunk("0123456789");
  helper_->Complete(12);  // the transfer claims two bytes more than arrived
  // No wait and no Update come before this check: the agent has to notice 10 bytes received
  // against 12 claimed within the Complete call itself.
  EXPECT_EQ(failure_, "Internal download error.");
  EXPECT_TRUE(task_->Done());
  EXPECT_EQ(task_->Status, DownloadTaskStatus::Error);
  EXPECT_FALSE(fs::exists(target_.string() + ".download"));
  EXPECT_FALSE(fs::exists(target_));
}

TEST_F(DownloadAgentTest, TheWholeFileMovesOntoTheTargetAndFlushesEveryFlushSize) {
  ASSERT_EQ(agent_->Start(task_.get()), StartTaskStatus::CanResume);
  helper_->Chunk("abc");
  DownloadFile::WaitIdle();  // the chunks are written off the frame
  EXPECT_EQ(fs::file_size(target_.string() + ".download"), 0u);  // below the flush size: still buffered
  // The buffer now holds 3 + 2 = 5 bytes, which passes the flush size of 4, and all five are
  // written, not just the first four.
  helper_->Chunk("de");
  DownloadFile::WaitIdle();
  EXPECT_EQ(fs::file_size(target_.string() + ".download"), 5u);
  helper_->Complete(5);
  // The file goes to the disk off the frame; a later update moves it into place.
  EXPECT_EQ(success_, -1);
  // Waiting and draining come before the single Update, so the result does not depend on how fast
  // the background work runs.
  engine::BackgroundJobs::Instance().WaitIdle();
  engine::BackgroundJobs::Instance().Drain();
  agent_->Update(0, 0);
  EXPECT_EQ(success_, 5);
  std::ifstream in(target_, std::ios::binary);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), "abcde");
  EXPECT_FALSE(fs::exists(target_.string() + ".download"));
}

TEST_F(DownloadAgentTest, AFileThatCannotBeOpenedFailsTheTaskOnTheNextUpdate) {
  // A file stands where the download's folder must go: the writer cannot
  // open the temporary file, and the agent hears of it off the frame.
  fs::create_directories(target_.parent_path());
  std::ofstream(target_.parent_path() / "in-the-way") << "x";
  auto blocked = DownloadTask::Create((target_.parent_path() / "in-the-way" / "file.bin").string(), "http://host/b", 0,
                                      4, 300, {}, std::nullopt);
  // Start still reports CanResume: the open fails later, on the writer's side, and reaches the
  // task through Update.
  ASSERT_EQ(agent_->Start(blocked.get()), StartTaskStatus::CanResume);
  helper_->Chunk("abc");
  DownloadFile::WaitIdle();
  agent_->Update(0, 0);
  // Searching with rfind from position 0 is a prefix test; whatever follows the path in the
  // message is left open.
  EXPECT_EQ(failure_.rfind("cannot open " + (target_.parent_path() / "in-the-way" / "file.bin.download").string(), 0), 0u)
      << failure_;
  EXPECT_TRUE(blocked->Done());
  EXPECT_EQ(blocked->Status, DownloadTaskStatus::Error);
  EXPECT_EQ(success_, -1);
}

}  // namespace

/*
 * Runs PatchManager against a scripted package, so that an update finishes inside StartPatch
 * unless the test holds the download back. FakePackage logs the steps it is asked for and the
 * version it is switched to, and the tests check that log together with the number of times the
 * callback came. A run requests the remote version, pre-downloads that version's content,
 * downloads the files and, depending on the PatchProcess, switches the package. The tests call the
 * held download callbacks themselves to play a late or repeated answer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/routine/RoutineScheduler.h"
#include "net/patch/FrameworkHotUpdate.h"

namespace {

using namespace GameFramework;

// A package that answers at once and writes down what it was asked.
struct FakePackage : IPackageUpdater {
  std::string remote = "2", local = "1", switchedTo;
  // Setting one of these to false makes the matching step report failure; the later steps are then
  // expected not to switch the package.
  bool versionOk = true, preOk = true, downloadOk = true;
  int files = 3;
  bool holdDownload = false;
  // Filled only while holdDownload is set, and overwritten by each further BeginDownload. A test
  // with two runs has to copy it before the second start.
  std::function<void(bool, const std::string&)> heldDone;
  std::vector<std::string> asked;

  struct Downloader : IPackageDownloader {
    // Not owned: the package must outlive its downloader, which holds because the tests keep the
    // package in a shared_ptr.
    FakePackage* p;
    explicit Downloader(FakePackage* pk) : p(pk) {}
    int TotalDownloadCount() const override { return p->files; }
    void SetCallbacks(Progress, FileStart) override {}
    // The text "download failed" is passed even when downloadOk is true, so the code under test
    // has to go by the flag and not by the text.
    void BeginDownload(std::function<void(bool, const std::string&)> done) override {
      p->asked.push_back("download");
      if (p->holdDownload) p->heldDone = done;
      else done(p->downloadOk, "download failed");
    }
  };

  // Answers before it returns, which makes the whole run synchronous. The expectations also pin
  // the arguments PatchManager passes.
  void RequestPackageVersion(bool ticks, int timeout, std::function<void(bool, const std::string&)> done) override {
    EXPECT_FALSE(ticks);
    EXPECT_EQ(timeout, 60);
    asked.push_back("version");
    done(versionOk, versionOk ? remote : "no server");
  }
  std::string GetPackageVersion() const override { return local; }
  void PreDownloadContent(const std::string& v, int, std::function<void(bool, const std::string&)> done) override {
    asked.push_back("pre " + v);
    done(preOk, "pre failed");
  }
  std::unique_ptr<IPackageDownloader> CreateDownloader(int maxNum, int retry, int timeout) override {
    EXPECT_EQ(maxNum, 10);
    EXPECT_EQ(retry, 3);
    EXPECT_EQ(timeout, 60);
    return std::make_unique<Downloader>(this);
  }
  // switchedTo stays empty unless this is called, so "" in an expectation means that no switch
  // took place.
  void UpdatePackageVersion(const std::string& v, bool save, int, std::function<void()> done) override {
    EXPECT_TRUE(save);
    switchedTo = v;
    done();
  }
};

struct Case {
  const char* what;
  PatchProcess process;
  std::string remote, local;
  int files;
  bool downloadOk;
  bool downloads;
  std::string switchedTo;
};

// A finished run is dropped a frame later by a routine; these tests end before
// that frame, so each stops what is still pending.
class FrameworkHotUpdateTest : public ::testing::Test {
 protected:
  void TearDown() override { engine::RoutineScheduler::Reset(); }
};

TEST_F(FrameworkHotUpdateTest, VersionsCompareAsNumbersAndTheProcessDecidesTheSwitch) {
  // The pair "10" and "9" tells a numeric comparison from a textual one, since as text "10" sorts
  // before "9". "2.1" against "1" must not count as newer although it starts with a larger digit,
  // and an empty local version stops the update as well.
  const std::vector<Case> cases = {
      {"equal versions", PatchProcess::V2, "5", "5", 3, true, false, ""},
      {"local ahead", PatchProcess::V2, "4", "5", 3, true, false, ""},
      {"10 is newer than 9", PatchProcess::V2, "10", "9", 3, true, true, "10"},
      {"V1 leaves the download running", PatchProcess::V1, "2", "1", 3, true, true, ""},
      {"nothing to download switches (V1)", PatchProcess::V1, "2", "1", 0, true, false, "2"},
      {"nothing to download switches (V2)", PatchProcess::V2, "2", "1", 0, true, false, "2"},
      {"a failed download keeps the version", PatchProcess::V2, "2", "1", 3, false, true, ""},
      {"a version that is no number", PatchProcess::V2, "2.1", "1", 3, true, false, ""},
      {"a local version that is no number", PatchProcess::V2, "2", "", 3, true, false, ""},
  };
  for (const auto& c : cases) {
    auto pkg = std::make_shared<FakePackage>();
    pkg->remote = c.remote;
    pkg->local = c.local;
    pkg->files = c.files;
    pkg->downloadOk = c.downloadOk;
    PatchManager m(c.process, EPlayMode::HostPlayMode, pkg);
    int called = 0;
    m.StartPatch([&] { ++called; });
    EXPECT_EQ(called, 1) << c.what;
    // Where a case expects a download, exactly one must have been asked for; two would fail it
    // too.
    EXPECT_EQ(std::count(pkg->asked.begin(), pkg->asked.end(), "download") == 1, c.downloads) << c.what;
    EXPECT_EQ(pkg->switchedTo, c.switchedTo) << c.what;
  }
}

TEST_F(FrameworkHotUpdateTest, V1EndsBeforeAnyFileArrivesAndV2WaitsForTheDownload) {
  for (auto process : {PatchProcess::V1, PatchProcess::V2}) {
    auto pkg = std::make_shared<FakePackage>();
    pkg->holdDownload = true;
    PatchManager m(process, EPlayMode::HostPlayMode, pkg);
    int called = 0;
    m.StartPatch([&] { ++called; });
    EXPECT_EQ(called, process == PatchProcess::V1 ? 1 : 0);
    ASSERT_TRUE(pkg->heldDone);
    // For V1 the callback has already come by now, so this late success must neither call it again
    // nor switch the package.
    pkg->heldDone(true, "");
    EXPECT_EQ(called, 1);
    EXPECT_EQ(pkg->switchedTo, process == PatchProcess::V2 ? "2" : "");
  }
}

TEST_F(FrameworkHotUpdateTest, OutsideHostModeOrOnAFailedStepTheCallbackComesOnceAndNothingSwitches) {
  for (auto mode : {EPlayMode::None, EPlayMode::OfflinePlayMode, EPlayMode::WebPlayMode}) {
    auto pkg = std::make_shared<FakePackage>();
    PatchManager m(PatchProcess::V2, mode, pkg);
    int called = 0;
    m.StartPatch([&] { ++called; });
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(pkg->asked.empty());
  }
  // Round 0 fails the version request and round 1 the pre-download.
  for (int failing = 0; failing < 2; ++failing) {
    auto pkg = std::make_shared<FakePackage>();
    (failing == 0 ? pkg->versionOk : pkg->preOk) = false;
    PatchManager m(PatchProcess::V2, EPlayMode::HostPlayMode, pkg);
    int called = 0;
    m.StartPatch([&] { ++called; });
    EXPECT_EQ(called, 1);
    EXPECT_EQ(pkg->switchedTo, "");
  }
  // With no callback given the run still goes through to its end, so the end has to cope with an
  // empty function.
  PatchManager noCallback(PatchProcess::V2, EPlayMode::HostPlayMode, std::make_shared<FakePackage>());
  noCallback.StartPatch(nullptr);
}

TEST_F(FrameworkHotUpdateTest, ASecondStartLeavesTheFirstRunToEndWithItsOwnCallback) {
  auto pkg = std::make_shared<FakePackage>();
  pkg->holdDownload = true;
  PatchManager m(PatchProcess::V2, EPlayMode::HostPlayMode, pkg);
  int first = 0, second = 0;
  m.StartPatch([&] { ++first; });
  // Copied because the second start replaces heldDone.
  auto firstDone = pkg->heldDone;
  m.StartPatch([&] { ++second; });
  auto secondDone = pkg->heldDone;
  ASSERT_TRUE(firstDone && secondDone);
  firstDone(true, "");
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  secondDone(true, "");
  firstDone(true, "");  // a package that reports twice
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
}

}  // namespace

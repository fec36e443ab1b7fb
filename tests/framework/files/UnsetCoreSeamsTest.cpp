// The framework's files, settings and logs ask the layers above through their
// seams: with nobody installed, each call fails a strict test and otherwise
// logs once and is recorded.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "TestDir.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/host/Engine.h"
#include "framework/files/FileManager.h"
#include "framework/files/GamePath.h"
#include "framework/services/Seam.h"
#include "framework/settings/ReleaseVerSwitch.h"
#include "framework/settings/ResourceCollection.h"
#include "tests/support/ProcessReset.h"
#include "tests/support/QuietCoreServices.h"

using namespace GameFramework;
namespace fs = std::filesystem;

namespace {

struct UnsetCase {
  const char* what;
  const char* seam;
  std::function<void(const std::string& dir)> call;
};

// Makes writing "<path>.temp" fail: a non-empty folder stands there.
std::string Blocked(const std::string& dir) {
  std::string path = dir + "/save.dat";
  fs::create_directories(path + ".temp/x");
  return path;
}

class UnsetCoreSeamsTest : public ::testing::TestWithParam<UnsetCase> {
 protected:
  void SetUp() override {
    testsupport::ResetProcess();
    listener_ = engine::Debug::AddListener(
        [this](const std::string& m, const std::string&, engine::LogType) { lines_.push_back(m); });
    dir_ = FreshTestDir("unset");
    engine::EngineSettings s;
    s.application.persistentDataPath = dir_ + "/persist";
    engine::Engine::Init(s);
  }
  void TearDown() override {
    SeamRegistry::SetStrict(true);
    engine::Debug::RemoveListener(listener_);
    testsupport::ResetProcess();
  }
  bool Missed(const std::string& seam) const {
    auto m = SeamRegistry::Missed();
    return std::find(m.begin(), m.end(), seam) != m.end();
  }
  int Logged(const std::string& text) const {
    return static_cast<int>(std::count(lines_.begin(), lines_.end(), text));
  }
  std::string dir_;
  std::vector<std::string> lines_;
  int listener_ = 0;
};

TEST_P(UnsetCoreSeamsTest, StrictCallFailsNamingTheSeam) {
  const auto& c = GetParam();
  try {
    c.call(dir_);
    ADD_FAILURE() << c.what << ": no SeamNotInstalled";
  } catch (const SeamNotInstalled& e) {
    EXPECT_EQ(std::string(e.what()), std::string("seam ") + c.seam + " is not installed");
  }
  EXPECT_TRUE(Missed(c.seam));
}

TEST_P(UnsetCoreSeamsTest, RunningGameLogsOnceAndRecords) {
  const auto& c = GetParam();
  SeamRegistry::SetStrict(false);
  c.call(dir_);
  c.call(dir_);
  EXPECT_EQ(Logged(std::string("seam ") + c.seam + " is not installed; its stand-in answers"), 1);
  EXPECT_TRUE(Missed(c.seam));
}

INSTANTIATE_TEST_SUITE_P(
    CoreCalls, UnsetCoreSeamsTest,
    ::testing::Values(
        UnsetCase{"login id of the game folder", "FoundationServices",
                  [](const std::string&) { GamePath::Instance().ReshMineGameDataPath(); }},
        UnsetCase{"release build switch", "FoundationServices",
                  [](const std::string&) {
                    engine::GameObject::Create("switch")->AddComponent<ReleaseVerSwitch>()->Start();
                  }},
        UnsetCase{"game net group", "SdkAppServices",
                  [](const std::string&) { ResourceCollection{}.CheckDomainGroup(); }},
        UnsetCase{"save error toast", "SdkServices",
                  [](const std::string& dir) { Tools::FileManager::Instance().SaveFile(Blocked(dir), "x"); }},
        UnsetCase{"save error text", "UiServices",
                  [](const std::string& dir) {
                    if (!SdkServices().IsInstalled()) SdkServices().Install(std::make_unique<testsupport::QuietSdk>());
                    Tools::FileManager::Instance().SaveFile(Blocked(dir), "x");
                  }},
        UnsetCase{"safe save client error", "SdkAppServices",
                  [](const std::string& dir) {
                    Tools::FileManager::Instance().SaveFileBytesSafe(Blocked(dir), {1});
                  }}),
    [](const auto& info) {
      std::string n = info.param.what;
      std::replace(n.begin(), n.end(), ' ', '_');
      return n;
    });

}  // namespace

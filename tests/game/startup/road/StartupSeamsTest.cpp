// The start-up road installs every seam: after the game has started from the
// packed content, no seam is still unset and none was used while unset.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/host/Engine.h"
#include "engine/core/SceneManager.h"
#include "framework/services/Seam.h"
#include "game/startup/StartupRoad.h"
#include "platform/JavaMessageQueue.h"
#include "tests/support/ProcessReset.h"

namespace {

namespace fs = std::filesystem;
using GameFramework::SeamRegistry;

std::string Join(const std::vector<std::string>& names) {
  std::string s;
  for (const auto& n : names) s += n + " ";
  return s;
}

class StartupSeams : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::ResetProcess();
    const char* tmp = std::getenv("TOLVANE_TEST_TMP");
    fs::path dir = fs::path(tmp ? tmp : "/tmp/tolvane-startup-seams") /
                   ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(dir);
    engine::EngineSettings s;
    s.headless = true;
    s.application.persistentDataPath = (dir / "data").string();
    s.application.streamingAssetsPath = std::string(TOLVANE_BINARY_DIR) + "/content";
    engine::Engine::Init(s);
    listener_ = engine::Debug::AddListener(
        [this](const std::string& m, const std::string&, engine::LogType) { lines_.push_back(m); });
  }
  void TearDown() override {
    engine::Debug::RemoveListener(listener_);
    testsupport::ResetProcess();
  }
  bool Logged(const std::string& fragment) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const std::string& l) { return l.find(fragment) != std::string::npos; });
  }

  std::vector<std::string> lines_;
  int listener_ = 0;
};

TEST_F(StartupSeams, TheRoadLeavesNoSeamUnsetAndUsesNoneBeforeItsInstall) {
  ASSERT_FALSE(SeamRegistry::All().empty());
  const std::string boot = Tolvane::StartupRoad::Install();
  engine::SceneManager::LoadScene(boot);
  platform::JavaMessageQueue::Instance().Post("ZanthSDKManager", "showEngineGame", R"({"gameName":"Tolvane"})");
  for (int i = 0; i < 150 && !Logged("Enter 'Tolvane.ProcedureStarGame' procedure."); ++i) engine::Engine::Step();
  ASSERT_TRUE(Logged("Enter 'Tolvane.ProcedureStarGame' procedure.")) << "the road reaches the game";

  std::vector<std::string> names;
  for (auto* s : SeamRegistry::All()) names.push_back(s->Name());
  for (const char* owner : {"FoundationServices", "UiServices", "SdkServices", "ResourceServices", "SdkCoreServices",
                            "SdkToolServices", "LevelHubServices", "HomeServices", "SkinServices", "RewardServices",
                            "DebugServices", "EffectServices"})
    EXPECT_NE(std::find(names.begin(), names.end(), owner), names.end()) << owner << " is not listed";
  EXPECT_TRUE(SeamRegistry::Unset().empty()) << "still unset: " << Join(SeamRegistry::Unset());
  EXPECT_TRUE(SeamRegistry::Missed().empty()) << "used while unset: " << Join(SeamRegistry::Missed());
}

}  // namespace

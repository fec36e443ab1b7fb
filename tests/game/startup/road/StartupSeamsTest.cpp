// The start-up road installs every seam: after the game has started from the
// packed content, no seam is still unset and none was used while unset.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/host/Engine.h"
#include "engine/core/SceneManager.h"
#include "framework/services/Seam.h"
#include "game/foundation/audio/AudioCtrl.h"
#include "game/startup/StartupRoad.h"
#include "platform/JavaMessageQueue.h"
#include "ui/core/UtilityHelper.h"
#include "ui/lang/LangComponents.h"
#include "tests/support/ProcessReset.h"

namespace {

namespace fs = std::filesystem;
using GameFramework::SeamRegistry;

// Puts a space after every name, the last one included, and gives an empty string for an empty
// list. It only builds the text of failure messages.
std::string Join(const std::vector<std::string>& names) {
  std::string s;
  for (const auto& n : names) s += n + " ";
  return s;
}

// Each test starts the whole game in a freshly reset process, with a data folder named after the
// test, so neither test reads what the other saved.
class StartupSeams : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::ResetProcess();
    const char* tmp = std::getenv("TOLVANE_TEST_TMP");
    fs::path dir = fs::path(tmp ? tmp : "/tmp/tolvane-startup-seams") /
                   ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // Clears what an earlier run left under the same test name; a folder that does not exist is no
    // error here.
    fs::remove_all(dir);
    engine::EngineSettings s;
    s.headless = true;
    s.application.persistentDataPath = (dir / "data").string();
    s.application.streamingAssetsPath = std::string(TOLVANE_BINARY_DIR) + "/content";
    engine::Engine::Init(s);
    // Added before StartGame runs, so the start-up's own lines are captured too. The lambda holds
    // this fixture's address, so TearDown has to remove it before the fixture is destroyed.
    listener_ = engine::Debug::AddListener(
        [this](const std::string& m, const std::string&, engine::LogType) { lines_.push_back(m); });
  }
  void TearDown() override {
    engine::Debug::RemoveListener(listener_);
    testsupport::ResetProcess();
  }
  // Loads the scene that Install names, queues the SDK message, then steps until the in-game line
  // is logged or 150 frames have passed. It reports no failure itself, so each test asserts
  // Logged(kInGame) afterwards.
  void StartGame() {
    const std::string boot = Tolvane::StartupRoad::Install();
    engine::SceneManager::LoadScene(boot);
    platform::JavaMessageQueue::Instance().Post("ZanthSDKManager", "showEngineGame", R"({"gameName":"Tolvane"})");
    for (int i = 0; i < 150 && !Logged(kInGame); ++i) engine::Engine::Step();
  }
  static constexpr const char* kInGame = "Enter 'Tolvane.ProcedureStarGame' procedure.";
  // Searches every line since SetUp for the fragment. Lines are not cleared during a test, so once
  // this is true it stays true.
  bool Logged(const std::string& fragment) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const std::string& l) { return l.find(fragment) != std::string::npos; });
  }

  std::vector<std::string> lines_;
  int listener_ = 0;
};

TEST_F(StartupSeams, TheRoadLeavesNoSeamUnsetAndUsesNoneBeforeItsInstall) {
  ASSERT_FALSE(SeamRegistry::All().empty());
  StartGame();
  ASSERT_TRUE(Logged(kInGame)) << "the road reaches the game";

  std::vector<std::string> names;
  for (auto* s : SeamRegistry::All()) names.push_back(s->Name());
  // Unset can only speak of seams that are in the registry. If HomeServices dropped out of the
  // list, the Unset check could still pass, so the expected names are checked one by one.
  for (const char* owner : {"FoundationServices", "UiServices", "SdkServices", "SdkAppServices", "ResourceServices",
                            "SdkCoreServices", "SdkToolServices", "LevelHubServices", "HomeServices", "SkinServices",
                            "RewardServices", "DebugServices", "EffectPlayer", "OnlineParamServices",
                            "ConfigSwitchServices", "LangAppInfoServices", "LangTableServices",
                            "ConfigHelperServices", "LangConfigHelperServices", "SaveLoginServices",
                            "CloudSaveServices"})
    EXPECT_NE(std::find(names.begin(), names.end(), owner), names.end()) << owner << " is not listed";
  EXPECT_TRUE(SeamRegistry::Unset().empty()) << "still unset: " << Join(SeamRegistry::Unset());
  // The UI layer's two hooks answer from their owners too.
  EXPECT_TRUE(GameFramework::ApplicationLang::isUseApplicationGame);
  EXPECT_TRUE(Tolvane::UtilityHelper::defaultFont);
  // Differs from the Unset check: a seam used early and installed later is set by now, yet its
  // early use still shows here.
  EXPECT_TRUE(SeamRegistry::Missed().empty()) << "used while unset: " << Join(SeamRegistry::Missed());
}

// Every sound of the shipped audio table plays with the clip packed for it.
TEST_F(StartupSeams, EverySoundOfTheTablePlaysWithItsClip) {
  StartGame();
  ASSERT_TRUE(Logged(kInGame));
  // The ids and paths come from the source tree's table, while the running game reads the build
  // folder's content. If the file cannot be opened, parse throws and the test fails.
  std::ifstream in(std::string(TOLVANE_SOURCE_DIR) + "/content/Tolvane/data/config/AudioConfig.json");
  auto table = nlohmann::json::parse(in);
  ASSERT_FALSE(table.at("Datas").empty());
  for (const auto& row : table.at("Datas")) {
    Tolvane::AudioCtrl::Instance().PlayAudio(row.at("id").get<int>());
    const std::string loaded = "Audio:音频已加载 " + row.at("ResPath").get<std::string>();
    // Allows up to 10 frames per sound; a miss is recorded with its row and the loop goes on to
    // the next one.
    for (int i = 0; i < 10 && !Logged(loaded); ++i) engine::Engine::Step();
    EXPECT_TRUE(Logged(loaded)) << row.dump();
  }
  EXPECT_FALSE(Logged("Audio:音频加载失败"));
}

}  // namespace

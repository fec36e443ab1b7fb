// From process start to a level through the home: the title screen opens,
// a tap on start opens the home hub, a tap on its level button enters the
// current level of the normal line. Without the taps nothing leaves the title.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include "HostProcess.h"
#include "tests/e2e/PlayDirs.h"

namespace {

namespace fs = std::filesystem;
using e2e::ExpectInOrder;
using e2e::Slurp;

class HomeRoad : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = e2e::FreshDir("home-road/" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
  }
  std::string Run(int frames, const std::string& input) { return e2e::RunHeadless(dir, frames, input); }
  fs::path dir;
};

TEST_F(HomeRoad, TitleThenHubThenTheLevelButtonEntersTheCurrentLevel) {
  const std::string log = Run(260, "home-start-level.txt");
  ExpectInOrder(log, {"UIModule.Open: Tolvane.UI.MainMenu.HomeUI", "ui/mainmenu/homeui.prefab.pak3d",
                      "UIModule.Open: Tolvane.UI.MainMenu.HomeMenuUI", "ui/mainmenu/homemenuui.prefab.pak3d",
                      "NormalLevelControl.EnterModel", "levelLoadCom"});
  EXPECT_EQ(log.find("未找到UI类型"), std::string::npos) << log;
}

TEST_F(HomeRoad, WithoutATapTheTitleStays) {
  const std::string log = Run(200, "");
  EXPECT_NE(log.find("UIModule.Open: Tolvane.UI.MainMenu.HomeUI"), std::string::npos) << log;
  EXPECT_EQ(log.find("HomeMenuUI"), std::string::npos) << log;
  EXPECT_EQ(log.find("EnterModel"), std::string::npos) << log;
}

// The stored settings of the data folder, by key.
std::map<std::string, nlohmann::json> StoredSettings(const fs::path& data) {
  std::map<std::string, nlohmann::json> out;
  auto j = nlohmann::json::parse(Slurp(data / "LocalFile/UserData/UserData.txt"), nullptr, false);
  if (j.is_discarded()) return out;
  for (const auto& row : j["UserDataList"]) out[row["Key"].get<std::string>()] = row;
  return out;
}

TEST_F(HomeRoad, SettingsChangedFromTheHubSurviveARestart) {
  const std::string log = Run(380, "home-settings.txt");
  ExpectInOrder(log, {"UIModule.Open: Tolvane.UI.MainMenu.HomeMenuUI", "UIModule.Open: Tolvane.UI.MainMenu.NewSettingUI",
                      "GlobalData.SoundGameVolume:0"});
  auto stored = StoredSettings(dir / "data");
  EXPECT_EQ(stored["SoundGameVolume"]["FloatVar"].get<float>(), 0.0f);
  EXPECT_EQ(stored["GF_Vibration"]["IntVar"].get<int>(), 1);
  // A second start keeps them: the player is no longer new.
  Run(120, "");
  stored = StoredSettings(dir / "data");
  EXPECT_EQ(stored["SoundGameVolume"]["FloatVar"].get<float>(), 0.0f);
  EXPECT_EQ(stored["GF_Vibration"]["IntVar"].get<int>(), 1);
}

}  // namespace

// The home's mini-game entry against the loopback server. Only an Android
// release reads its switch, and only while the platform layer has stored the
// app's name and the entry switch; the online parameters then name the game.
// Run as that release, the entry shows the server's icon and a tap opens the
// game's address through the desktop's URL opener. The desktop's own release
// sees no entry and opens nothing.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/e2e/HostProcess.h"
#include "tests/e2e/PictureServer.h"
#include "tests/e2e/PlayDirs.h"
#include "tests/e2e/SavedRecords.h"
#include "tests/support/ServerProcess.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kGameUrl = "https://minigames.example/tolvane/play";

class MiniGameEntryRoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = e2e::FreshDir("mini-game-entry");
    fs::create_directories(dir / "content");
    // The pictures come from the build's content/Cdn, as ./play.sh --online serves them.
    server = e2e::StartPictureServer(dir);
    // The phone's answers: the picture host and the four online parameters of the entry.
    const fs::path answers = dir / "java-answers.json";
    std::ofstream(answers) << R"({"answers": {"*.getGameCDNDomainStatic": ")" << server->Url("")
                           << R"(", "*.getOnlineConfigParams": {"byArgument": {)"
                           << R"("QyxEnterH5SwiftControl": "1_10_1_5", "QyxEnterH5GameURL": ")" << kGameUrl << R"(",)"
                           << R"("QyxEnterH5GameName": "Mini games",)"
                           << R"("QyxEnterH5GameCenterURL": "https://minigames.example/center"}, "default": ""}}})";
    setenv("TOLVANE_JAVA_ANSWERS", answers.string().c_str(), 1);
  }
  void TearDown() override { unsetenv("TOLVANE_JAVA_ANSWERS"); }

  // A player past the entry's unlock level (the online player, level 25) who
  // has already opened it once, on a phone whose platform layer switched the
  // entry on for this app.
  void WritePlayer() {
    e2e::WriteRecord(dir / "data", "H5GaneEntryManager",
                     R"({"isUnlockH5Enter":true,"havePopH5UnlockPopUI":true,"curCulTipGuideLv":0})");
    fs::create_directories(dir / "data/LocalFile/UserData");
    std::ofstream(dir / "data/LocalFile/UserData/UserData.txt")
        << R"({"UserDataList":[{"Key":"MainGamName_qv","StrVar":"Tolvane","IntVar":0,"FloatVar":0},)"
        << R"({"Key":"IsOpenH5Ctrl","IntVar":1,"FloatVar":0}]})";
  }

  fs::path dir;
  std::unique_ptr<testsupport::ServerProcess> server;
};

TEST_F(MiniGameEntryRoadTest, OnAnAndroidReleaseTheEntryShowsItsIconAndATapOpensTheGame) {
  const std::string online = "--online --server " + e2e::Quote(server->Url("/mini-data"));
  const std::string opened = std::string("desktop-java: openUrl ") + kGameUrl;
  struct Case {
    const char* release;
    bool entry;
  };
  for (const Case c : {Case{"android", true}, Case{"", false}}) {
    SCOPED_TRACE(*c.release ? c.release : "the desktop's own release");
    fs::remove_all(dir / "data");
    WritePlayer();
    const std::string release = *c.release ? std::string(" --release-platform ") + c.release : "";
    const std::string player = std::string(TOLVANE_SOURCE_DIR) + "/tests/screens/players/online.json";
    const std::string log =
        e2e::RunHeadless(dir, 700, "mini-game-entry.txt", online + release + " --player " + e2e::Quote(player));
    if (c.entry) {
      e2e::ExpectInOrder(log, {"QyxEnterH5SwiftControl——是否开启h5游戏入口引导：True",
                               "sp_h5GameIcon成功加载完成！！!", "sp__h5GameUnlockImg成功加载完成！！!",
                               std::string("进入H5游戏url：") + kGameUrl, opened});
      EXPECT_NE(log.find("H5活动上报——上报主动进入h5"), std::string::npos) << log;
    } else {
      EXPECT_EQ(log.find("h5GameIcon.png"), std::string::npos) << "no picture is fetched\n" << log;
      EXPECT_EQ(log.find("desktop-java: openUrl"), std::string::npos) << "nothing is opened\n" << log;
    }
  }
}

}  // namespace

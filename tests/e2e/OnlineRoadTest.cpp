// The game online against the loopback server: a tourist logs in and syncs,
// a second start is the same account, a server that is not there leaves the
// saves on the device, and an offline start says once that it is offline.

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "tests/e2e/HostProcess.h"
#include "tests/e2e/PlayDirs.h"
#include "tests/support/ServerProcess.h"

namespace {

namespace fs = std::filesystem;

class OnlineRoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = e2e::FreshDir(std::string("online-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir / "content");
    server = std::make_unique<testsupport::ServerProcess>(
        testsupport::ServerProcess::Program(TOLVANE_BINARY_DIR),
        testsupport::ServerProcess::Options{(dir / "content").string(), (dir / "game.db").string(), {}});
    server->Start();
  }
  std::string Online(const std::string& url) { return "--online --server " + e2e::Quote(url); }
  int Count(const std::string& log, const std::string& part) {
    int n = 0;
    for (auto at = log.find(part); at != std::string::npos; at = log.find(part, at + 1)) ++n;
    return n;
  }
  fs::path dir;
  std::unique_ptr<testsupport::ServerProcess> server;
};

TEST_F(OnlineRoadTest, ATouristLogsInSyncsAndComesBackAsTheSameAccount) {
  const std::string first = e2e::RunHeadless(dir, 600, "", Online(server->Url("/mini-data")));
  e2e::ExpectInOrder(first, {R"("channel":"0")", "GameData:强制上传数据", "Login:同步数据完成", "登录成功！！！",
                             "HomeMenuUI page:2"});
  // The token shows in no line: every "token" member is masked.
  EXPECT_FALSE(std::regex_search(first, std::regex(R"("token":"[^*])"))) << first;
  EXPECT_TRUE(fs::exists(dir / "data"));
  const std::string second = e2e::RunHeadless(dir, 600, "", Online(server->Url("/mini-data")));
  e2e::ExpectInOrder(second, {"GameData:和上次登陆ID一样 不用刷新内存数据", "Login:同步数据完成", "登录成功！！！"});
  EXPECT_EQ(Count(second, "GameData:强制上传数据"), 0);
}

TEST_F(OnlineRoadTest, NoServerLeavesTheSavesOnTheDevice) {
  server->Stop();
  const std::string log = e2e::RunHeadless(dir, 900, "", Online("http://127.0.0.1:1/mini-data"));
  e2e::ExpectInOrder(log, {"Login:登陆流程失败：ServerConnection", "登录完成:False"});
  EXPECT_EQ(Count(log, "登录成功！！！"), 0);
  EXPECT_NE(log.find("HomeMenuUI page:2"), std::string::npos);
  bool saved = false;
  for (const auto& e : fs::recursive_directory_iterator(dir / "data"))
    saved = saved || e.path().filename() == "LevelManager.txt";
  EXPECT_TRUE(saved);
}

TEST_F(OnlineRoadTest, AnOfflineStartSaysSoOnceAndSendsNothing) {
  const std::string log = e2e::RunHeadless(dir, 300, "");
  EXPECT_EQ(Count(log, "Login:offline run (NoLoginSaveServices, NoCloudSaveServices)"), 1);
  EXPECT_EQ(Count(log, "Login:发送登陆请求"), 0);
}

}  // namespace

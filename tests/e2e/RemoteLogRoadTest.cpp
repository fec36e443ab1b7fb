// A tester reads the game's log from afar: `--log-collector` posts the log
// lines in batches to the loopback server's collector, which keeps them; a
// collector that is gone costs the game nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "HostProcess.h"
#include "tests/e2e/PlayDirs.h"
#include "tests/support/ServerProcess.h"
#include "tools/server/GameStore.h"

namespace {

namespace fs = std::filesystem;
using e2e::Quote;

// Each test gets its own scratch folder and its own loopback server. A headless run of the game
// may post log lines to that server, and the checks then read what it stored in game.db. Reading
// goes through Collected(), which ends the server, so a test takes the server's address and does
// its live posting before that call.
class RemoteLogRoad : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name in the path keeps the two tests from sharing a game.db, and FreshDir empties
    // the folder, so lines of an earlier run cannot count.
    dir = e2e::FreshDir(std::string("remote-log/") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // FreshDir creates only data, so the served folder is made here.
    fs::create_directories(dir / "content");
    server = std::make_unique<testsupport::ServerProcess>(
        testsupport::ServerProcess::Program(TOLVANE_BINARY_DIR),
        testsupport::ServerProcess::Options{(dir / "content").string(), (dir / "game.db").string(), {}});
    server->Start();
  }
  std::vector<std::string> Collected() {
    // Stopped first, so the database is opened only after its writer has ended.
    server->Stop();
    return tolvane_server::GameStore((dir / "game.db").string()).LogLines();
  }
  static bool Has(const std::vector<std::string>& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
  }
  fs::path dir;
  std::unique_ptr<testsupport::ServerProcess> server;
};

TEST_F(RemoteLogRoad, TheGamesLogLinesReachTheCollectorOnceTheDeviceIsKnown) {
  const std::string log = e2e::RunHeadless(dir, 600, "", "--log-collector " + Quote(server->Url("/")));
  EXPECT_NE(log.find("获取到设备ID，激活远端日志"), std::string::npos) << log;
  const auto lines = Collected();
  ASSERT_FALSE(lines.empty()) << "no batch arrived";
  EXPECT_TRUE(Has(lines, "远端日志工具初始化信息appVer=")) << "the uploader's own first line goes too";
  EXPECT_TRUE(Has(lines, "Engine:Log")) << lines.front();
}

TEST_F(RemoteLogRoad, WithoutTheOptionNothingIsSentAndAGoneCollectorStopsNothing) {
  e2e::RunHeadless(dir, 300, "");
  // Taken while the server still runs, because the next line stops it.
  const std::string url = server->Url("");
  EXPECT_TRUE(Collected().empty()) << "the log stays on the machine unless asked";
  const std::string log = e2e::RunHeadless(dir, 300, "", "--log-collector " + Quote(url));  // nobody listens now
  EXPECT_NE(log.find("获取到设备ID，激活远端日志"), std::string::npos);
}

}  // namespace

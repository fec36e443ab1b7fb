// A patched content version made by the packers and served by the loopback
// patch host: a first start downloads it in the background, the next start
// adopts it and reads its tables (a fresh player gets the patched coins).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "tests/e2e/HostProcess.h"
#include "tests/e2e/PatchMaking.h"
#include "tests/e2e/PlayDirs.h"
#include "tests/e2e/SavedRecords.h"
#include "tests/support/ServerProcess.h"

namespace {

namespace fs = std::filesystem;

int SavedCoins(const fs::path& data) {
  const std::string record = e2e::ReadRecord(data, "LevelManager");
  std::smatch m;
  if (!std::regex_search(record, m, std::regex("\"coinNum\"\\s*:\\s*(-?\\d+)"))) return -1;
  return std::stoi(m[1].str());
}

TEST(PatchRoadTest, TheStartAfterTheDownloadReadsThePatchedTables) {
  const fs::path dir = e2e::FreshDir("patch-road");
  // The next content version: the same content with one setting changed.
  const fs::path served = e2e::MakePatch(dir, "Tolvane/data/config/SettingConfig.json", "\"initCoinNum\": 200",
                                         "\"initCoinNum\": 777");
  EXPECT_NE(e2e::Slurp(dir / "patchpack.txt").find("patched data/config.pak3d"), std::string::npos);

  testsupport::ServerProcess server(testsupport::ServerProcess::Program(TOLVANE_BINARY_DIR),
                                    testsupport::ServerProcess::Options{served.string(),
                                                                        (dir / "game.db").string(), {}});
  server.Start();
  const std::string patch = "--patch " + e2e::Quote(server.Url("/patch"));

  // The old version plays while the patch comes; a run that ends first leaves the rest to the next.
  std::string log;
  for (int run = 0; run < 5 && log.find("PatchSystem:DownPatch下载成完成") == std::string::npos; ++run)
    log = e2e::RunHeadless(dir, 600, "", patch);
  ASSERT_NE(log.find("PatchSystem:DownPatch下载成完成"), std::string::npos) << log;
  EXPECT_EQ(SavedCoins(dir / "data"), 200);

  // A new player on the same device: the next start runs on the patch.
  fs::remove_all(dir / "data/LocalFile/Tolvane");
  log = e2e::RunHeadless(dir, 600, "", patch);
  e2e::ExpectInOrder(log, {"patch flow ended: code 1", "ConfigLoadOver", "开始游戏"});
  EXPECT_EQ(SavedCoins(dir / "data"), 777) << log;
}

}  // namespace

// A patched content version made by the packers and served by the loopback
// patch host: a first start downloads it in the background, the next start
// adopts it and reads its tables (a fresh player gets the patched coins); a
// forced start downloads it first and starts on it; a bundle that only the
// patch host has (the common patch) is fetched when the game first needs it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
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

// The next content version, the same content with the starting coins changed
// (200 to 777), served by the loopback server.
std::unique_ptr<testsupport::ServerProcess> ServeCoinPatch(const fs::path& dir) {
  const fs::path served = e2e::MakePatch(dir, "Tolvane/data/config/SettingConfig.json", "\"initCoinNum\": 200",
                                         "\"initCoinNum\": 777");
  auto server = std::make_unique<testsupport::ServerProcess>(
      testsupport::ServerProcess::Program(TOLVANE_BINARY_DIR),
      testsupport::ServerProcess::Options{served.string(), (dir / "game.db").string(), {}});
  server->Start();
  return server;
}

TEST(PatchRoadTest, TheStartAfterTheDownloadReadsThePatchedTables) {
  const fs::path dir = e2e::FreshDir("patch-road");
  const auto server = ServeCoinPatch(dir);
  EXPECT_NE(e2e::Slurp(dir / "patchpack.txt").find("patched data/config.pak3d"), std::string::npos);
  const std::string patch = "--patch " + e2e::Quote(server->Url("/patch"));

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

// A game closed while its patch downloads leaves its flows to the exit: each
// such run ends cleanly (the machines go with the program, untouched).
TEST(PatchRoadTest, AGameClosedWhileThePatchDownloadsExitsCleanly) {
  const fs::path dir = e2e::FreshDir("patch-closed");
  const auto server = ServeCoinPatch(dir);
  const std::string patch = "--patch " + e2e::Quote(server->Url("/patch"));
  for (int frames : {30, 45, 60, 75, 90, 120}) {
    fs::remove_all(dir / "data");
    e2e::RunHeadless(dir, frames, "", patch);  // fails on any exit but a clean one
  }
}

TEST(PatchRoadTest, AForcedStartOnAFreshDataFolderDownloadsThePatchAndStartsOnIt) {
  const fs::path dir = e2e::FreshDir("patch-now");
  const auto server = ServeCoinPatch(dir);
  // Headless frames run fast: enough of them for the transfers to end in real time.
  const std::string log = e2e::RunHeadless(dir, 6000, "", "--patch " + e2e::Quote(server->Url("/patch")) + " --patch-now");
  e2e::ExpectInOrder(log, {"PatchSystem:DownPatch下载成完成", "PatchSystem：资源流程采取V2，强制更新资源",
                           "patch flow ended: code 1", "ConfigLoadOver", "开始游戏"});
  EXPECT_EQ(SavedCoins(dir / "data"), 777) << log;
  // The next forced start finds the patch in force and downloads nothing.
  const std::string again = e2e::RunHeadless(dir, 6000, "", "--patch " + e2e::Quote(server->Url("/patch")) + " --patch-now");
  e2e::ExpectInOrder(again, {"patch flow ended: code 1", "开始游戏"});
  EXPECT_EQ(again.find("PatchSystem:DownPatch下载开始"), std::string::npos) << again;
}

TEST(PatchRoadTest, ABundleOnlyThePatchHostHasIsDownloadedCheckedAndPlayed) {
  const fs::path dir = e2e::FreshDir("patch-common");
  const std::string bin = TOLVANE_BINARY_DIR;
  const std::string bundle = "textures/skinimgs/bg_01.jpg.pak3d";
  // An app that ships without the first background; the next version, the
  // build's own content, has it in the common patch.
  fs::copy(fs::path(TOLVANE_SOURCE_DIR) / "content", dir / "app-src", fs::copy_options::recursive);
  ASSERT_TRUE(fs::remove(dir / "app-src/Tolvane/Art/Textures/SkinImgs/bg_01.jpg.svg"));
  e2e::Shell(e2e::Quote(bin + "/tools/packer/tolvane_packer") + " --content " + e2e::Quote((dir / "app-src").string()) +
             " --out " + e2e::Quote((dir / "app").string()) + (TOLVANE_RELEASE_AB ? " --release" : "") + " --cache " +
             e2e::Quote(bin + "/content-cache") + " >" + e2e::Quote((dir / "pack.txt").string()) + " 2>&1");
  e2e::Shell(e2e::Quote(bin + "/tools/packer/tolvane_patchpack") + " --shipped " +
             e2e::Quote((dir / "app/Android/tolvane").string()) + " --next " + e2e::Quote(bin + "/content/Android/tolvane") +
             " --out " + e2e::Quote((dir / "served").string()) +
             " --package com.tolvane.desktop --version-name 1.0.0 --common " + bundle + " >" +
             e2e::Quote((dir / "patchpack.txt").string()) + " 2>&1");
  ASSERT_NE(e2e::Slurp(dir / "patchpack.txt").find("common " + bundle), std::string::npos)
      << e2e::Slurp(dir / "patchpack.txt");
  testsupport::ServerProcess server(testsupport::ServerProcess::Program(TOLVANE_BINARY_DIR),
                                    testsupport::ServerProcess::Options{(dir / "served").string(),
                                                                        (dir / "game.db").string(), {}});
  server.Start();
  const std::string args = "--content " + e2e::Quote((dir / "app").string()) + " --patch " +
                           e2e::Quote(server.Url("/patch"));
  // A forced start reads the version file and the lists first, then the background it wants comes from the host.
  std::string log = e2e::RunHeadless(dir, 6000, "", args + " --patch-now");
  e2e::ExpectInOrder(log, {"PatchSystem:使用Temp目录的补丁清单", "patch flow ended: code 1", "开始游戏"});
  e2e::ExpectInOrder(log, {"remote", "FileName:[", "PatchSystem：CommonPatch Cache download file : " + bundle,
                           "PatchCacheBundleName:" + bundle});
  EXPECT_EQ(log.find("is not a valid asset bundle"), std::string::npos) << log;
  // Once checked it is kept: the next start, in the background road, reads it from the device.
  log = e2e::RunHeadless(dir, 3000, "", args);
  EXPECT_NE(log.find("PatchCacheBundleName:" + bundle), std::string::npos) << log;
  EXPECT_EQ(log.find("FileName:["), std::string::npos) << "nothing is downloaded again\n" << log;
}

}  // namespace

// The playthrough online against the loopback server: a fresh device logs in
// as a tourist and plays a stretch of the line while the next content version
// downloads in the background; its next start adopts that patch and plays on;
// a second fresh folder (the same device's account) gets the saves back from
// the cloud and continues where the first left. After it the server's records
// are the saves the devices keep.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "game/board/services/BoardLevelServices.h"
#include "ui/core/UIModule.h"
#include "ui/core/UtilityHelper.h"
#include "tests/e2e/HostProcess.h"
#include "tests/e2e/PatchMaking.h"
#include "tests/e2e/PlayDirs.h"
#include "tests/e2e/SavedRecords.h"
#include "tests/e2e/driver/PlaySummary.h"
#include "tests/support/ServerProcess.h"
#include "tools/server/GameStore.h"
#include "ui/core/UIModule.h"
#include "ui/core/UtilityHelper.h"

namespace {

namespace fs = std::filesystem;

constexpr int kStretch = 5;  // levels each start plays

// A field of a record's JSON text, or null.
nlohmann::json Field(const std::string& record, const std::string& key) {
  const auto j = nlohmann::json::parse(record, nullptr, false);
  return j.is_object() && j.contains(key) ? j[key] : nlohmann::json();
}

class OnlinePlaythrough : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = e2e::FreshDir("online-playthrough");
    // The next version's settings change a number no start of this road reads
    // back, so the run shows the adoption itself, not a changed game.
    const fs::path served = e2e::MakePatch(dir, "Tolvane/data/config/SettingConfig.json", "\"initCoinNum\": 200",
                                           "\"initCoinNum\": 777");
    server = std::make_unique<testsupport::ServerProcess>(
        testsupport::ServerProcess::Program(TOLVANE_BINARY_DIR),
        testsupport::ServerProcess::Options{served.string(), (dir / "game.db").string(), {}});
    server->Start();
  }
  // What the server's held reply waits for (the file Sign(device) appears then).
  enum class Hold { None, HomeOpen, HalfASecondOnBoard };
  // A start of the game on device folder `device`, playing `levels` levels of the line.
  e2e::ChildPlay Play(const std::string& device, int levels, bool startBeforeLogin = false, Hold hold = Hold::None) {
    fs::create_directories(dir / device / "data");
    e2e::PlayOptions o;
    o.startBeforeLogin = startBeforeLogin;
    // Half a second of play on the first board: the player is in the level when the records come.
    if (hold == Hold::HalfASecondOnBoard)
      o.onFrame = [sign = Sign(device)](int) {
        static int onBoard = 0;
        if (onBoard > 30 || !Tolvane::BoardLevelServices().IsInstalled() || !Tolvane::BoardLevelServices()->LevelLoadCom())
          return;
        if (++onBoard > 30) std::ofstream(sign) << "";
      };
    // The home on the screen: it is open when the records come.
    if (hold == Hold::HomeOpen)
      o.onFrame = [sign = Sign(device)](int) {
        static bool told = false;
        if (told) return;
        auto* ui = Tolvane::UtilityHelper::UIModule();
        auto home = ui ? ui->GetUI("HomeMenuUI") : nullptr;
        if (home && home->gameObject() && home->gameObject()->activeInHierarchy()) {
          told = true;
          std::ofstream(sign) << "";
        }
      };
    o.dataDir = (dir / device / "data").string();
    o.levels = levels;
    o.server = server->Url("/mini-data");
    o.patch = server->Url("/patch");
    o.errorFile = (dir / device / "errors.txt").string();
    o.logFile = (dir / device / "log.txt").string();
    o.framesAfterDone = 300;  // the last level's saves reach the server
    return e2e::PlayInChild(o, (dir / device).string());
  }
  fs::path Sign(const std::string& device) { return dir / device / "held-reply-goes"; }
  // The cloud's records wait on the server (a minute at most) until Sign(device) appears.
  void HoldTheRecordsFor(const std::string& device) {
    server->SetFaults(R"({"faults": [{"path": "*/data/private/get", "kind": "delay", "ms": 60000, "until": ")" +
                      Sign(device).string() + R"(", "times": 1}]})");
  }
  // Each install draws its own device id; a new folder of the same device carries it over.
  fs::path DeviceIdFile(const std::string& device) { return dir / device / "data" / "desktop-java-device-id.txt"; }
  std::string DeviceId(const std::string& device) {
    std::string id = e2e::Slurp(DeviceIdFile(device));
    if (!id.empty() && id.back() == '\n') id.pop_back();
    return id;
  }
  void SameDevice(const std::string& from, const std::string& to) {
    fs::create_directories(DeviceIdFile(to).parent_path());
    fs::copy_file(DeviceIdFile(from), DeviceIdFile(to), fs::copy_options::overwrite_existing);
  }
  std::string Log(const std::string& device) { return e2e::Slurp(dir / device / "log.txt"); }
  fs::path dir;
  std::unique_ptr<testsupport::ServerProcess> server;
};

TEST_F(OnlinePlaythrough, LoginCloudSaveAndAPatchOnTheWayLeaveTheServerWithTheDevicesSaves) {
  // The first start: a new player, its saves uploaded, the patch downloaded meanwhile.
  e2e::ChildPlay first = Play("device", kStretch);
  E2E_ASSERT_PLAYED_TO_THE_END(first);
  EXPECT_EQ(first.result.firstLevel, 1);
  e2e::ExpectInOrder(Log("device"), {"GameData:强制上传数据", "Login:同步数据完成", "登录成功！！！"});
  ASSERT_NE(Log("device").find("PatchSystem:DownPatch下载成完成"), std::string::npos)
      << "the patch did not arrive during the first start";
  e2e::ExpectSavesSound(dir / "device/data", first.result);

  // The next start adopts the patch and plays on from the saves.
  fs::remove(dir / "device/log.txt");
  e2e::ChildPlay second = Play("device", kStretch);
  E2E_ASSERT_PLAYED_TO_THE_END(second);
  e2e::ExpectInOrder(Log("device"), {"patch flow ended: code 1", "登录成功！！！"});
  EXPECT_EQ(second.result.firstLevel, kStretch + 1) << "the patch kept the saves";
  e2e::ExpectSavesSound(dir / "device/data", second.result);

  // A fresh folder of the same device: the cloud copy comes back and the line goes on.
  SameDevice("device", "fresh");
  e2e::ChildPlay restored = Play("fresh", 1);
  E2E_ASSERT_PLAYED_TO_THE_END(restored);
  EXPECT_EQ(restored.result.firstLevel, 2 * kStretch + 1) << "the fresh folder did not get the cloud saves";
  e2e::ExpectSavesSound(dir / "fresh/data", restored.result);
  for (const auto* play : {&first, &second, &restored})
    for (const auto& e : play->result.errors) ADD_FAILURE() << "error line: " << e;

  // The server holds the line as the last device left it.
  server->Stop();
  tolvane_server::GameStore store((dir / "game.db").string());
  const auto account = store.FindAccount(DeviceId("device"));
  ASSERT_TRUE(account.has_value()) << "no account for the tourist";
  EXPECT_TRUE(account->isDataUploaded);
  const auto records = store.GetPrivate(account->uid, nullptr);
  ASSERT_TRUE(records.count("LevelManager"));
  // Online, a device keeps the account's records in a folder named by its uid.
  auto device = [&](const std::string& key) {
    return e2e::ReadRecord(dir / "fresh/data", std::to_string(account->uid) + "/" + key);
  };
  const std::string local = device("LevelManager");
  EXPECT_EQ(Field(records.at("LevelManager").json, "curleveIndex"), 2 * kStretch + 2);
  for (const char* key : {"curleveIndex", "curMaxLevelIndex", "coinNum"})
    EXPECT_EQ(Field(records.at("LevelManager").json, key), Field(local, key)) << key;
  // Each record the server holds the device holds, at that version or a later
  // one of its own (saved since the last upload): the cloud is never ahead.
  std::map<std::string, int> versions;
  const auto list = nlohmann::json::parse(device("GameDataVer"), nullptr, false);
  ASSERT_TRUE(list.is_array()) << "the device's version list";
  for (const auto& e : list) versions[e.value("dataKey", "")] = e.value("versionNumber", -1);
  for (const auto& [key, record] : records) {
    EXPECT_TRUE(fs::exists(e2e::SavedRecordPath(dir / "fresh/data", std::to_string(account->uid) + "/" + key)))
        << "the device lacks the server's " << key;
    EXPECT_GE(versions.count(key) ? versions[key] : -1, record.version) << "the server's " << key << " is ahead";
  }
}

// The player leaves the title at once, before the login: the home is open when
// the cloud's copy comes back and must show it, and its start play it.
TEST_F(OnlinePlaythrough, AHomeOpenedBeforeTheLoginShowsAndPlaysTheRestoredLevel) {
  constexpr int kWon = 2;
  e2e::ChildPlay first = Play("device", kWon);
  E2E_ASSERT_PLAYED_TO_THE_END(first);

  // The cloud's records wait on the server until the home is on the screen.
  HoldTheRecordsFor("fresh");
  SameDevice("device", "fresh");
  e2e::ChildPlay restored = Play("fresh", 1, false, Hold::HomeOpen);
  E2E_ASSERT_PLAYED_TO_THE_END(restored);
  e2e::ExpectInOrder(Log("fresh"), {"UIModule.Open: Tolvane.UI.MainMenu.HomeMenuUI", "Login:同步数据完成",
                                    "HomeMenuUI: the records were read again"});
  EXPECT_NE(restored.result.firstStartShown.find(std::to_string(kWon + 1)), std::string::npos)
      << "the home's start named \"" << restored.result.firstStartShown << "\"";
  EXPECT_EQ(restored.result.firstLevel, kWon + 1) << "the home's start played the level it was opened with";
  e2e::ExpectSavesSound(dir / "fresh/data", restored.result);
  for (const auto& e : restored.result.errors) ADD_FAILURE() << "error line: " << e;
}

// A quick player on a new device taps start before the login ends: the
// device's own first level is on the board when the cloud's newer records
// come back. The cloud's progress must survive that level.
TEST_F(OnlinePlaythrough, AStartTappedBeforeTheLoginNeverLosesTheCloudsProgress) {
  constexpr int kWon = 3;
  e2e::ChildPlay first = Play("device", kWon);
  E2E_ASSERT_PLAYED_TO_THE_END(first);

  // The cloud's records wait on the server until the device's first board is up.
  HoldTheRecordsFor("fresh");
  SameDevice("device", "fresh");
  e2e::ChildPlay restored = Play("fresh", 2, true, Hold::HalfASecondOnBoard);
  E2E_ASSERT_PLAYED_TO_THE_END(restored);
  ASSERT_EQ(restored.result.firstLevel, 1) << "the cloud's records came before the first board";
  EXPECT_EQ(restored.result.lines.front().result, "left for the home") << e2e::Describe(restored.result);
  const std::string log = Log("fresh");
  EXPECT_EQ(log.find("LevelComplete:1:"), std::string::npos) << "the device's stale level counted";
  // The level of the old records is left for the home, and the cloud's next level played from it.
  e2e::ExpectInOrder(log, {"UIModule.Open: Tolvane.UI.MainMenu.MainFunUI", "Login:同步数据完成",
                           "UIModule.Open: Tolvane.UI.MainMenu.HomeMenuUI", "UIModule.Open: Tolvane.UI.MainMenu.MainFunUI",
                           "LevelComplete:" + std::to_string(kWon + 1) + ":new"});
  e2e::ExpectSavesSound(dir / "fresh/data", restored.result);
  for (const auto& e : restored.result.errors) ADD_FAILURE() << "error line: " << e;

  server->Stop();
  tolvane_server::GameStore store((dir / "game.db").string());
  const auto account = store.FindAccount(DeviceId("device"));
  ASSERT_TRUE(account.has_value());
  const auto records = store.GetPrivate(account->uid, nullptr);
  ASSERT_TRUE(records.count("LevelManager"));
  const std::string local = e2e::ReadRecord(dir / "fresh/data", std::to_string(account->uid) + "/LevelManager");
  EXPECT_GE(Field(records.at("LevelManager").json, "curleveIndex"), kWon + 2) << "the cloud lost its progress";
  for (const char* key : {"curleveIndex", "curMaxLevelIndex"})
    EXPECT_EQ(Field(records.at("LevelManager").json, key), Field(local, key)) << key;
}

}  // namespace

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "framework/GlobalEventType.h"
#include "framework/MsgDispatcher.h"
#include "game/foundation/data/EncryptedFileHelper.h"
#include "game/foundation/data/GlobalData.h"
#include "net/gamedata/GameDataVersionMgr.h"
#include "tests/net/AccountFixture.h"

namespace {

using GameFramework::GameDataRecord;
using GameFramework::GameDataVersionMgr;
using Keys = std::vector<std::string>;

// Without a game server: replies are handed in by hand.
class GameDataVersionMgrTest : public nettest::AccountFixture {
 protected:
  void SetUp() override {
    AccountFixture::SetUp();
    LoadRecords();
    over = GameFramework::MsgDispatcher::EventHandler([this](const GameFramework::ArgList&) { ++syncsOver; });
    GameFramework::MsgDispatcher::AddEventListener(GameFramework::GlobalEventType::LoginSynDataOver, over);
  }
  GameDataVersionMgr& M() { return GameDataVersionMgr::Instance(); }
  // Saves each key the given number of times.
  void Save(const std::map<std::string, int>& times) {
    for (const auto& [key, n] : times)
      for (int i = 0; i < n; ++i) M().AddGameVer(key);
  }
  int Local(const std::string& key) { return M().LocalVersions().at(key).versionNumber; }
  GameFramework::MsgDispatcher::EventHandler over;
  int syncsOver = 0;
};

TEST_F(GameDataVersionMgrTest, VersionsDecideWhatIsDownloadedAndUploaded) {
  M().UserLogin(7, false, false);
  Save({{"A", 4}, {"B", 2}, {"C", 1}});  // A:3 B:1 C:0, D never saved
  M().OnReceiveServerVersions({{"A", 3}, {"B", 2}, {"D", 0}});
  EXPECT_EQ(M().DownloadKeys(), (Keys{"B", "D"}));
  EXPECT_EQ(M().UploadKeys(), (Keys{"C"}));
  EXPECT_TRUE(M().IsSynData());
  // The records arrive, the upload is acknowledged: the sync is over once.
  M().OnReceivePlayerData({{"B", "b-from-server", 2}, {"D", "d-from-server", 0}});
  EXPECT_EQ(Record<1>()->text, "b-from-server");
  EXPECT_EQ(Local("B"), 2);
  EXPECT_EQ(syncsOver, 0);
  M().OnDataUploaded({{"C", 1}});
  EXPECT_EQ(Local("C"), 1);
  EXPECT_EQ(syncsOver, 1);
  // The version file holds every key, in order.
  const auto file = nlohmann::json::parse(GameFramework::EncryptedFileHelper::ReadDataFile("GameDataVer", true));
  EXPECT_EQ(file.dump(),
            R"([{"dataKey":"A","versionNumber":3},{"dataKey":"B","versionNumber":2},)"
            R"({"dataKey":"C","versionNumber":1},{"dataKey":"D","versionNumber":0}])");
}

TEST_F(GameDataVersionMgrTest, EqualVersionsEndTheSyncAtOnce) {
  M().UserLogin(7, false, false);
  M().OnReceiveServerVersions({{"A", -1}, {"B", -1}, {"C", -1}, {"D", -1}});
  EXPECT_TRUE(M().DownloadKeys().empty());
  EXPECT_TRUE(M().UploadKeys().empty());
  EXPECT_EQ(syncsOver, 1);
}

TEST_F(GameDataVersionMgrTest, ANewDeviceDownloadsAllButKeepsItsNewerRecords) {
  M().UserLogin(7, false, false);
  Save({{"A", 5}, {"B", 1}});  // A:4 B:0
  M().UserLogin(7, true, false);
  M().OnReceiveServerVersions({{"A", 2}, {"B", 0}, {"C", 3}});
  // A is newer here: only uploaded, never replaced by the server's older copy.
  EXPECT_EQ(M().DownloadKeys(), (Keys{"B", "C"}));
  EXPECT_EQ(M().UploadKeys(), (Keys{"A", "D"}));
}

TEST_F(GameDataVersionMgrTest, RepliesActOnlyOnAskedKeysOfThisGame) {
  M().UserLogin(7, false, false);
  Record<1>()->text = "mine";
  M().OnReceiveServerVersions({{"B", 2}, {"../evil", 9}, {"Unknown", 4}});
  EXPECT_EQ(M().DownloadKeys(), (Keys{"B"}));
  EXPECT_FALSE(M().ServerVersions().count("../evil"));
  // A record nobody asked for changes nothing, neither does an unsafe key.
  M().OnReceivePlayerData({{"A", "not-asked", 5}, {"../../x", "evil", 1}});
  EXPECT_NE(Record<0>()->text, "not-asked");
  EXPECT_EQ(M().DownloadKeys(), (Keys{"B"}));
  M().OnReceivePlayerData({{"B", "theirs", -1}});
  EXPECT_EQ(Record<1>()->text, "theirs");
  // No server version: the local one stays, so the key comes again next time.
  EXPECT_EQ(Local("B"), -1);
}

// Saves while the login's sync runs, before the server's list came or of a
// record still to come from the cloud, neither raise the device's version nor
// go up (they would replace the cloud's newer record); at the sync's end those
// the cloud did not replace count and go up.
// An unreadable cloud record never replaces the local one: the sync ends, and
// the local record outranks the cloud's so the next sync uploads it.
TEST_F(GameDataVersionMgrTest, AnUnreadableCloudRecordIsUploadedOverAtTheNextSync) {
  M().UserLogin(7, false, false);
  Record<1>()->text = "mine";
  Record<1>()->OnSave();
  Save({{"A", 1}, {"C", 1}, {"D", 1}});
  M().OnReceiveServerVersions({{"A", 0}, {"B", 5}, {"C", 0}, {"D", 0}});
  ASSERT_EQ(M().DownloadKeys(), (Keys{"B"}));
  M().OnReceivePlayerData({{"B", std::string(5000, '{'), 5}});
  EXPECT_EQ(Record<1>()->text, "mine");
  EXPECT_EQ(syncsOver, 1);
  EXPECT_GT(Local("B"), 5);
  M().UserLogin(7, false, false);
  M().OnReceiveServerVersions({{"A", 0}, {"B", 5}, {"C", 0}, {"D", 0}});
  EXPECT_TRUE(M().DownloadKeys().empty());
  EXPECT_EQ(M().UploadKeys(), (Keys{"B"}));
}

TEST_F(GameDataVersionMgrTest, SavesDuringTheSyncWaitForItsEnd) {
  ZanthSDK::ILoginProcedure::accountType = ZanthSDK::AccountType::Tourist;
  M().UserLogin(7, false, false);
  auto save = [](auto* record, const std::string& text) {
    record->text = text;
    record->OnSave();
  };
  save(Record<1>(), "stale b");
  save(Record<2>(), "new c");
  EXPECT_EQ(Local("B"), -1);
  EXPECT_EQ(Local("C"), -1);
  M().OnReceiveServerVersions({{"A", -1}, {"B", 4}, {"C", -1}, {"D", -1}});
  ASSERT_EQ(M().DownloadKeys(), (Keys{"B"}));
  save(Record<1>(), "staler b");
  save(Record<0>(), "a");  // not awaited: counts at once
  EXPECT_EQ(Local("B"), -1);
  EXPECT_EQ(Local("A"), 0);
  M().OnReceivePlayerData({{"B", "cloud b", 4}});
  EXPECT_EQ(syncsOver, 1);
  EXPECT_EQ(Record<1>()->text, "cloud b");
  EXPECT_EQ(Local("B"), 4);
  EXPECT_EQ(Local("C"), 0);
  EXPECT_EQ(CountLogged("Login:需要上传数据[C]"), 1);
  EXPECT_EQ(CountLogged("Login:需要上传数据[B]"), 0);
  // After the sync a save counts at once.
  save(Record<1>(), "b again");
  EXPECT_EQ(Local("B"), 5);
}

TEST_F(GameDataVersionMgrTest, AClosedSyncRefusesLateReplies) {
  M().UserLogin(7, false, false);
  M().CloseSynData();
  M().OnReceiveServerVersions({{"B", 2}});
  EXPECT_TRUE(M().DownloadKeys().empty());
  EXPECT_FALSE(M().IsSynData());
  EXPECT_TRUE(Logged("数据同步模块被关闭"));
  EXPECT_EQ(syncsOver, 0);
}

TEST_F(GameDataVersionMgrTest, AnEmptyKeyRaisesNoVersion) {
  M().UserLogin(7, false, false);
  const std::string before = M().VersionsJson();
  M().AddGameVer("");
  EXPECT_EQ(M().VersionsJson(), before);
  EXPECT_TRUE(Logged("GameData:AddGameVer时，DataKey为空"));
}

TEST_F(GameDataVersionMgrTest, ANewPlayerBindsTheDeviceRecordsOnce) {
  Record<0>()->text = "offline progress";
  Record<0>()->OnSave();  // written in the shared folder: no login yet
  M().UserLogin(7, false, true);
  EXPECT_TRUE(M().IsForceUpload());
  M().OnReceiveServerVersions({});
  EXPECT_EQ(M().UploadKeys(), (Keys{"A", "B", "C", "D"}));
  EXPECT_EQ(Record<0>()->text, "offline progress");  // not reloaded from the empty account folder
  M().OnDataUploaded({{"A", 1}, {"B", 1}, {"C", 1}, {"D", 1}});
  EXPECT_EQ(syncsOver, 1);
  EXPECT_EQ(GameFramework::GlobalData::IsSynLocalData(), 1);
  EXPECT_EQ(GameFramework::EncryptedFileHelper::ReadDataFile("A", true), "offline progress");
  // Later new players on this installation are ordinary account changes.
  M().UserLogin(8, false, true);
  EXPECT_FALSE(M().IsForceUpload());
}

}  // namespace

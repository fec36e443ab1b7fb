/*
 * Runs the login sync as a chain of replies around two lists of keys still awaited. UserLogin
 * loads the device's version table and asks for the server's; that reply fills downloadKeys and
 * uploadKeys, and later replies strike keys off. When both lists are empty, the held saves are
 * sent and LoginSynDataOver is broadcast. A key that is never struck off keeps the sync open, so
 * the steps below drop keys that can't be answered.
 */
#include "net/gamedata/GameDataVersionMgr.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/JsonDepth.h"
#include "framework/CLog.h"
#include "framework/GlobalEventType.h"
#include "framework/MsgDispatcher.h"
#include "framework/files/FileManager.h"
#include "framework/files/GamePath.h"
#include "framework/files/SafeName.h"
#include "framework/services/TestResets.h"
#include "game/foundation/data/DataManagerPool.h"
#include "game/foundation/data/EncryptedFileHelper.h"
#include "game/foundation/data/GlobalData.h"
#include "net/base/LoginReportSend.h"
#include "net/base/NetLogMask.h"
#include "net/http/HttpManager.h"

namespace GameFramework {

namespace {
constexpr const char* kVersionFile = "GameDataVer";

// The synchronisation's analytics, each carrying the account uid of the last start.
struct SynDataReport {
  static std::string& Uid() {
    static std::string uid;
    return uid;
  }
  // Puts a star after each key, the last one included: a and b give "a*b*", and an empty list
  // gives an empty string.
  static std::string Keys(const std::vector<std::string>& keys) {
    std::string s;
    for (const auto& k : keys) s += k + "*";
    return s;
  }
};

// The static bool registers the reset once, at the first call. After a reset the holder is empty
// and Instance builds a new manager, so a reference kept from before would dangle.
std::unique_ptr<GameDataVersionMgr>& Holder() {
  static std::unique_ptr<GameDataVersionMgr> h;
  [[maybe_unused]] static const bool reset =
      TestResets::Add("GameDataVersionMgr", [] {
        h.reset();
        GameDataVersionMgr::IsUseOldDataUpload = true;
        SynDataReport::Uid().clear();
      });
  return h;
}


// The managers flagged autoSyn, which are the ones a login reloads and keeps in the version table.
std::vector<DataManagerBase*> UserManagers() {
  std::vector<DataManagerBase*> out;
  for (DataManagerBase* m : DataManagerPool::Instance().Managers())
    if (m->autoSyn) out.push_back(m);
  return out;
}

const char* Flag(bool b) { return b ? "True" : "False"; }
}  // namespace

GameDataVersionMgr& GameDataVersionMgr::Instance() {
  if (!Holder()) Holder() = std::make_unique<GameDataVersionMgr>();
  return *Holder();
}

void GameDataVersionMgr::ReloadUserManagers() {
  for (DataManagerBase* m : UserManagers()) m->UpdataData(false);
}

// Starts a sync from a clean state, whatever the last one left behind. The flags are set before
// any record is reloaded, so HoldSave already holds back each save made from here on, until the
// server's versions are known.
void GameDataVersionMgr::UserLogin(std::int64_t uid, bool forceDownload, bool isNewPlayer) {
  isSynClosed = false;
  syncUnderWay = true;
  versionsKnown = false;
  recordsReplaced = false;
  heldSaves.clear();
  SynDataReport::Uid() = std::to_string(uid);
  LoginReportSend::Send<LoginJP::login_startsyndata>([&](auto& r) {
    r.login_uid = SynDataReport::Uid();
    r.login_isfocusupdate = forceDownload ? 1 : 0;
    r.login_isnewplayer = isNewPlayer ? 1 : 0;
  });
  engine::Debug::Log("GameData:开始数据同步：Uid=" + NetLogMask::MaskValue(std::to_string(uid)) + " IsNewPlayer=" + Flag(isNewPlayer) +
                     " IsFocusUpdate=" + Flag(forceDownload));
  isForceDownload = forceDownload;
  const std::string uidText = std::to_string(uid);
  // Read before SetLoginUserID overwrites it below; afterwards the ids would always match and a
  // change of account would go unnoticed.
  const std::string last = GlobalData::LoginUserID();
  bool refresh = false;
  if (uidText == last) {
    engine::Debug::Log("GameData:和上次登陆ID一样 不用刷新内存数据");
  } else {
    LoginReportSend::Send<LoginJP::login_SynDatachangeuser>([&](auto& r) {
      r.login_uid = SynDataReport::Uid();
      r.login_lastuid = last;
    });
    engine::Debug::Log("GameData:上次登陆的UserID:" + last);
    refresh = true;
  }
  GlobalData::SetLoginUserID(uidText);
  if (forceDownload) {
    LoginReportSend::Send<LoginJP::login_focusupdate>([&](auto& r) { r.login_uid = SynDataReport::Uid(); });
    engine::Debug::LogWarning("GameData:强制下载数据");
    refresh = true;
  }
  GamePath::Instance().ReshMineGameDataPath();
  isForceUpload = false;
  engine::Debug::Log("GameData:IsSynLocalData：" + std::to_string(GlobalData::IsSynLocalData()));
  // A new player on a device whose local data was not yet bound (flag 0) uploads everything.
  // Memory is then not reloaded, even if the account changed, because this branch comes before the
  // refresh. With the flag at 1, the same login takes the refresh path if the id differs or a
  // download is forced.
  if (GlobalData::IsSynLocalData() == 0 && isNewPlayer) {
    LoginReportSend::Send<LoginJP::login_focusupload>([&](auto& r) { r.login_uid = SynDataReport::Uid(); });
    isForceUpload = true;
    engine::Debug::LogWarning("GameData:强制上传数据");
  } else if (refresh) {
    engine::Debug::Log("GameData:刷新一下内存数据");
    ReloadUserManagers();
    recordsReplaced = true;
  }
  LoadLocalVersions(uidText);
  // OnReceiveServerVersions only adds to this map, so entries of the previous account would
  // otherwise take part in the comparison.
  serverVersions.clear();
  if (auto* http = HttpManager::Instance()) http->RequestAllDataVersions();
}

// Abandons the sync: the held saves are dropped unsent, and isSynClosed makes late replies return
// at once until the next UserLogin lowers it.
void GameDataVersionMgr::CloseSynData() {
  isSynClosed = true;
  syncUnderWay = false;
  heldSaves.clear();
  isSynData = false;
  downloadKeys.clear();
  uploadKeys.clear();
  isForceDownload = false;
  isForceUpload = false;
}

// Reads the account's version file into localVersions. An entry without a text dataKey is skipped,
// one without an integer versionNumber counts as -1, and of two entries with the same key the
// later one wins.
void GameDataVersionMgr::LoadLocalVersions(const std::string& uid) {
  GamePath::Instance().CreateUserFolder(uid);
  const std::string text = EncryptedFileHelper::ReadDataFile(kVersionFile, true);
  localVersions.clear();
  if (!text.empty()) {
    nlohmann::json j = engine::JsonDepth::Parse(text, "GameData: version file");
    if (j.is_array()) {
      for (const auto& e : j) {
        if (!e.is_object() || !e.contains("dataKey") || !e["dataKey"].is_string()) continue;
        GameDataVersion v{e["dataKey"].get<std::string>(), -1};
        if (e.contains("versionNumber") && e["versionNumber"].is_number_integer())
          v.versionNumber = e["versionNumber"].get<int>();
        localVersions[v.dataKey] = v;
      }
    } else {
      // Counted as empty: every record is then compared as never saved.
      CLog::Error("GameData:版本文件无法解析，按空表处理");
    }
  } else {
    CLog::Log(LogTAG::Login, "Login:用户[" + NetLogMask::MaskValue(uid) + "] 本地为拥有版本文件");
  }
  FillMissingVersions();
}

// Rebuilds the table so that it has exactly one entry for each flagged manager's key. With
// managers A and B and a file that lists A at 4 and C at 2, the result is A at 4 and B at -1; C is
// dropped. The result is written back at once.
void GameDataVersionMgr::FillMissingVersions() {
  std::map<std::string, GameDataVersion> kept;
  for (DataManagerBase* m : UserManagers()) {
    auto it = localVersions.find(m->DataKey());
    kept[m->DataKey()] = it != localVersions.end() ? it->second : GameDataVersion{m->DataKey(), -1};
  }
  localVersions = std::move(kept);
  SaveVersions();
}

void GameDataVersionMgr::AddGameVer(const std::string& key) {
  if (key.empty()) {
    CLog::Error("GameData:AddGameVer时，DataKey为空");
    return;
  }
  // An unknown key starts at -1, so its first save gives version 0 and the next gives 1.
  auto [it, added] = localVersions.try_emplace(key, GameDataVersion{key, -1});
  it->second.versionNumber += 1;
  SaveVersions();
}

// Tells whether a save must wait, and notes its key if so. Until the server's list is in, any key
// waits; after that, only those still in downloadKeys do. A key is noted once however often it is
// saved, so a caller may ask again for the same save.
bool GameDataVersionMgr::HoldSave(const std::string& key) {
  if (!syncUnderWay || uploadingForSync || isSynClosed) return false;
  if (versionsKnown && std::find(downloadKeys.begin(), downloadKeys.end(), key) == downloadKeys.end()) return false;
  if (std::find(heldSaves.begin(), heldSaves.end(), key) == heldSaves.end()) {
    CLog::Log("GameData:同步中的存储暂缓上传[" + key + "]");
    heldSaves.push_back(key);
  }
  return true;
}

void GameDataVersionMgr::SendHeldSaves() {
  // Works on a moved-out list, so the member is empty and free for new entries while the loop
  // runs. The version goes up only when a file was really queued, and only by one for any number
  // of held saves of that key.
  const auto held = std::move(heldSaves);
  heldSaves.clear();
  for (const auto& key : held) {
    if (IsUserKey(key) && QueueFromFile(key)) AddGameVer(key);
  }
}

void GameDataVersionMgr::RequestPlayerData(const std::vector<std::string>& keys) {
  if (auto* http = HttpManager::Instance()) http->RequestPlayerData(keys);
}

// Keys from replies pass through here before they are used. The name test comes first, so an
// unsafe name is refused without a lookup; true also guarantees that FindByKey gives a manager.
bool GameDataVersionMgr::IsUserKey(const std::string& key) {
  if (!SafeName::IsSafe(key)) return false;
  DataManagerBase* m = DataManagerPool::Instance().FindByKey(key);
  return m && m->autoSyn;
}

// Removes the first match and tells whether there was one. The lists must therefore hold no
// duplicates: a second copy would remain and keep the sync from ending.
bool GameDataVersionMgr::Take(std::vector<std::string>& list, const std::string& key) {
  auto it = std::find(list.begin(), list.end(), key);
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}

void GameDataVersionMgr::OnReceiveServerVersions(const std::map<std::string, int>& versions) {
  if (isSynClosed) {
    CLog::GameModelLog("数据同步模块被关闭");
    return;
  }
  for (const auto& [key, version] : versions) {
    // A foreign key let in here would land in downloadKeys, and OnReceivePlayerData would then
    // ignore its record, so the sync would wait for it forever.
    if (!IsUserKey(key)) {
      CLog::Warning("GameData:服务器版本表中的键不属于本游戏，忽略：" + key);
      continue;
    }
    serverVersions[key] = GameDataVersion{key, version};
  }
  CompareVersions();
}

// Sorts the keys into downloads and uploads. Local 3 against server 5 is downloaded, local 5
// against server 3 is uploaded, and 4 against 4 is left alone unless a download is forced. A key
// found on one side only goes to the other side.
void GameDataVersionMgr::CompareVersions() {
  versionsKnown = true;
  downloadKeys.clear();
  uploadKeys.clear();
  // The forced passes and the normal ones can pick the same key, so each list takes it only once.
  auto add = [](std::vector<std::string>& list, const std::string& key) {
    if (std::find(list.begin(), list.end(), key) == list.end()) list.push_back(key);
  };
  auto localOf = [this](const std::string& key) {
    auto it = localVersions.find(key);
    return it == localVersions.end() ? std::optional<int>() : std::optional<int>(it->second.versionNumber);
  };
  if (isForceDownload)
    for (const auto& [key, v] : serverVersions) {
      // A newer record on the device is uploaded, never replaced by the older one.
      const auto local = localOf(key);
      if (!local || *local <= v.versionNumber) add(downloadKeys, key);
    }
  if (isForceUpload)
    for (const auto& [key, v] : localVersions) {
      engine::Debug::LogWarning("GameData:触发老用户数据绑定,强制上传本地数据");
      add(uploadKeys, key);
    }
  for (const auto& [key, v] : serverVersions) {
    const auto local = localOf(key);
    if (!local || *local < v.versionNumber) add(downloadKeys, key);
  }
  for (const auto& [key, v] : localVersions) {
    auto it = serverVersions.find(key);
    if (it == serverVersions.end() || it->second.versionNumber < v.versionNumber) add(uploadKeys, key);
  }
  StartSync();
}

void GameDataVersionMgr::StartSync() {
  isSynData = true;
  // With nothing to transfer no reply will come, so the sync has to be completed here. isSynData
  // is raised first because completion lowers it again.
  CheckSyncFinished();
  if (!downloadKeys.empty()) {
    for (const auto& k : downloadKeys) CLog::Log("需要下载的数据：" + k);
    LoginReportSend::Send<LoginJP::login_synData_needUpdateData>([&](auto& r) {
      r.login_uid = SynDataReport::Uid();
      r.login_keys = SynDataReport::Keys(downloadKeys);
    });
    RequestPlayerData(downloadKeys);
  }
  if (!uploadKeys.empty()) {
    LoginReportSend::Send<LoginJP::login_syndata_needuploaddata>([&](auto& r) {
      r.login_uid = SynDataReport::Uid();
      r.login_keys = SynDataReport::Keys(uploadKeys);
    });
    UploadKeys(uploadKeys);
  }
}

// Reads the saved record and queues its text under the given key. An empty or absent record queues
// nothing and returns false, which SendHeldSaves uses to leave the version as it is.
bool GameDataVersionMgr::QueueFromFile(const std::string& key) {
  auto* http = HttpManager::Instance();
  DataManagerBase* m = DataManagerPool::Instance().FindByKey(key);
  if (!m || !http) return false;
  CLog::GameModelLog("Login:需要上传数据[" + key + "]");
  const std::string text = EncryptedFileHelper::ReadDataFile(m->DataKey(), m->autoSyn);
  if (!text.empty()) http->QueueUploadPlayerData(key, text);
  return !text.empty();
}

void GameDataVersionMgr::UploadKeys(const std::vector<std::string>& keys) {
  auto* http = HttpManager::Instance();
  auto* queue = http ? http->GetLoginTransmitter() : nullptr;
  auto fromFile = [this](const std::string& key) { QueueFromFile(key); };
  // While this is up HoldSave lets saves pass; those made by UploadData are the sync's own and
  // must not be held back.
  uploadingForSync = true;
  if (IsUseOldDataUpload)
    DataManagerPool::Instance().UploadData(keys);
  else
    for (const auto& key : keys) fromFile(key);
  uploadingForSync = false;
  if (!queue) return;
  // A manager that saves nothing now (its feature is off) is sent from its
  // file; with no record at all there is nothing to wait for.
  const std::vector<std::string> listed = keys;
  for (const auto& key : listed) {
    if (!queue->IsQueued(key) && IsUseOldDataUpload) fromFile(key);
    if (queue->IsQueued(key)) continue;
    CLog::Warning("GameData:数据[" + key + "]没有可上传的记录，不再等待");
    Take(uploadKeys, key);
  }
  // Dropping the last key may have emptied both lists, with no reply left to notice it. The test
  // on isSynData prevents a second completion when the sync is already over.
  if (isSynData) CheckSyncFinished();
}

void GameDataVersionMgr::OnReceivePlayerData(const std::vector<GameDataRecord>& records) {
  if (isSynClosed) {
    CLog::GameModelLog("数据同步模块被关闭");
    return;
  }
  for (const auto& rec : records) {
    // Only records the game asked for: during a sync, the keys still to come.
    if (!IsUserKey(rec.dataKey) || (isSynData && !Take(downloadKeys, rec.dataKey))) {
      CLog::Warning("GameData:收到未请求的数据，忽略：" + rec.dataKey);
      continue;
    }
    if (!DataManagerPool::Instance().ReceiveServerData(rec.dataKey, rec.JsonData)) {
      // The local record goes up at the next sync, over the unreadable one.
      auto& local = localVersions.try_emplace(rec.dataKey, GameDataVersion{rec.dataKey, -1}).first->second;
      // Goes above both sides: with local 3 and cloud 7 it becomes 8, so the next comparison finds
      // 8 > 7 and uploads the local record.
      local.versionNumber = std::max(local.versionNumber, rec.versionNumber) + 1;
      SaveVersions();
      continue;
    }
    recordsReplaced = true;
    if (!isSynData) continue;
    // The cloud's copy replaced what was saved meanwhile.
    Take(heldSaves, rec.dataKey);
    CLog::Log("收到游戏数据：,还剩" + std::to_string(downloadKeys.size()));
    // The record's data has already been taken over by now; only the number is refused, and the
    // table keeps its old one.
    if (rec.versionNumber == -1) {
      CLog::Warning("GameData:数据[" + rec.dataKey + "]版本号异常[-1]");
      continue;
    }
    if (auto it = localVersions.find(rec.dataKey); it != localVersions.end())
      it->second.versionNumber = rec.versionNumber;
  }
  if (isSynData) CheckSyncFinished();
}

// Strikes uploaded keys off and takes over the version the server reports for each. Keys that
// weren't awaited are skipped, so a repeated reply changes nothing.
void GameDataVersionMgr::OnDataUploaded(const std::map<std::string, int>& versions) {
  if (isSynClosed) {
    CLog::GameModelLog("数据同步模块被关闭");
    return;
  }
  if (!isSynData) return;
  for (const auto& [key, version] : versions) {
    if (!IsUserKey(key) || !Take(uploadKeys, key)) continue;
    CLog::GameModelLog("GameData:数据上传成功" + key);
    CLog::GameModelLog("GameData:剩余同步数据个数" + std::to_string(uploadKeys.size()));
    if (auto it = localVersions.find(key); it != localVersions.end()) it->second.versionNumber = version;
    // In a forced upload the shared file is also copied over the account's own. A failed copy is
    // logged and the sync goes on.
    if (isForceUpload) {
      // The file name comes from the manager's own key, never from the reply.
      const std::string own = DataManagerPool::Instance().FindByKey(key)->DataKey();
      auto shared = EncryptedFileHelper::DataFilePath(own, false);
      auto account = EncryptedFileHelper::DataFilePath(own, true);
      try {
        if (shared && account) Tools::FileManager::Instance().CopyFile(*shared, *account);
      } catch (const std::exception& e) {
        CLog::Error(std::string("离线数据覆盖账号数据发生错误：") + e.what());
      }
    }
  }
  CheckSyncFinished();
}

void GameDataVersionMgr::CheckSyncFinished() {
  if (!downloadKeys.empty() || !uploadKeys.empty()) return;
  if (isForceUpload) {
    engine::Debug::Log("Login:账号数据同步 强制上传数据完成，把本地数据标识成无法再次绑定");
    // UserLogin forces an upload only while this value is 0, so the binding happens once.
    GlobalData::SetIsSynLocalData(1);
  }
  SynDataComplete();
}

// The flags go down before the message is sent, so listeners find the sync finished and their
// saves are no longer held. SaveVersions also writes the numbers that the replies changed in
// memory only.
void GameDataVersionMgr::SynDataComplete() {
  LoginReportSend::Send<LoginJP::login_syndata_actionsuccess>([&](auto& r) { r.login_uid = SynDataReport::Uid(); });
  isSynData = false;
  syncUnderWay = false;
  SendHeldSaves();
  SaveVersions();
  engine::Debug::Log("Login:同步数据完成");
  MsgDispatcher::SendMessage(GlobalEventType::LoginSynDataOver);
}

// Entries come out in key order, as the map sorts them, and the ordered JSON type keeps dataKey
// ahead of versionNumber.
std::string GameDataVersionMgr::VersionsJson() const {
  nlohmann::ordered_json a = nlohmann::ordered_json::array();
  for (const auto& [key, v] : localVersions) {
    nlohmann::ordered_json e;
    e["dataKey"] = v.dataKey;
    e["versionNumber"] = v.versionNumber;
    a.push_back(e);
  }
  return a.dump();
}

void GameDataVersionMgr::SaveVersions() { EncryptedFileHelper::SaveDataFile(kVersionFile, VersionsJson(), true); }

}  // namespace GameFramework

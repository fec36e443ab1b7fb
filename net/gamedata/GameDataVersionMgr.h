#pragma once
// Cloud saves by per-record versions: the device's version of each key of
// the logged-in account, compared at login with the server's to decide what
// to download and what to upload; a forced upload binds a device's offline
// progress to a new account once, a forced download pulls a new device's.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace GameFramework {

struct GameDataVersion {
  std::string dataKey;
  int versionNumber = -1;
};

struct GameDataRecord {
  std::string dataKey;
  std::string JsonData;
  int versionNumber = -1;
};

class GameDataVersionMgr {
 public:
  static GameDataVersionMgr& Instance();
  static inline bool IsUseOldDataUpload = true;

  void UserLogin(std::int64_t uid, bool forceDownload, bool isNewPlayer);
  void CloseSynData();
  void AddGameVer(const std::string& key);
  void RequestPlayerData(const std::vector<std::string>& keys);
  void OnReceiveServerVersions(const std::map<std::string, int>& versions);
  void OnReceivePlayerData(const std::vector<GameDataRecord>& records);
  void OnDataUploaded(const std::map<std::string, int>& versions);
  // Every flagged manager reads its record again from the current folder.
  static void ReloadUserManagers();
  // A save while the login's sync has yet to say what it downloads, or of a
  // record it is still downloading, would raise the device's version over the
  // cloud's newer one and upload the stale record over it: it is held back,
  // and sent at the sync's end unless the cloud's copy replaced it.
  bool HoldSave(const std::string& key);
  // Records in memory were read again or replaced by the cloud's since the
  // last login began: what was opened over the old ones is stale.
  bool RecordsReplaced() const { return recordsReplaced; }

  const std::map<std::string, GameDataVersion>& LocalVersions() const { return localVersions; }
  const std::map<std::string, GameDataVersion>& ServerVersions() const { return serverVersions; }
  const std::vector<std::string>& DownloadKeys() const { return downloadKeys; }
  const std::vector<std::string>& UploadKeys() const { return uploadKeys; }
  bool IsSynData() const { return isSynData; }
  bool IsSynClosed() const { return isSynClosed; }
  bool IsForceUpload() const { return isForceUpload; }
  // The local table as "GameDataVer" holds it.
  std::string VersionsJson() const;

 private:
  void LoadLocalVersions(const std::string& uid);
  void FillMissingVersions();
  void CompareVersions();
  void StartSync();
  void UploadKeys(const std::vector<std::string>& keys);
  // False when the record has no file to send.
  bool QueueFromFile(const std::string& key);
  void SendHeldSaves();
  void CheckSyncFinished();
  void SynDataComplete();
  void SaveVersions();
  // A reply's key: a plain name of a registered flagged manager.
  static bool IsUserKey(const std::string& key);
  static bool Take(std::vector<std::string>& list, const std::string& key);

  std::map<std::string, GameDataVersion> localVersions;
  std::map<std::string, GameDataVersion> serverVersions;
  bool isSynData = false;
  bool isForceDownload = false;
  std::vector<std::string> downloadKeys;
  std::vector<std::string> uploadKeys;
  bool isForceUpload = false;
  bool isSynClosed = false;
  // From the login's start to the end of its sync; versionsKnown once the
  // server's list came; uploadingForSync while the sync sends its own.
  bool syncUnderWay = false;
  bool versionsKnown = false;
  bool uploadingForSync = false;
  bool recordsReplaced = false;
  std::vector<std::string> heldSaves;
};

}  // namespace GameFramework

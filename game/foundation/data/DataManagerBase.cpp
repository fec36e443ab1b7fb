#include "game/foundation/data/DataManagerBase.h"

#include "framework/CLog.h"
#include "framework/ciphers/MD5Utils.h"
#include "game/foundation/data/DataManagerPool.h"
#include "game/foundation/data/EncryptedFileHelper.h"

namespace GameFramework {

namespace {
bool Call(const std::function<bool()>& f, bool otherwise) { return f ? f() : otherwise; }
}  // namespace

bool DataManagerBase::SaveLocalData(const std::string& text) {
  auto& services = DataManagerPool::Services();
  std::string md5;
  const bool checkDigest = Call(services.hasLoginFlow, false);
  if (checkDigest) {
    md5 = MD5Utils::MD5(text);
    if (md5 == lastSavedMd5) {
      CLog::Log("[" + DataKey() + "]数据没有发生变化，不存储");
      return true;
    }
  }
  const bool useServer = Call(services.isUseServer, false);
  bool stored = true;
  if (saveToLocal) {
    stored = WriteLocalFile(text);
    if (stored && useServer && autoSyn && services.addGameVer) services.addGameVer(DataKey());
  }
  if (useServer && autoSyn && services.queueUploadPlayerData) services.queueUploadPlayerData(DataKey(), text);
  // Kept only after the text is stored, so a failed write is tried again.
  if (checkDigest && stored) lastSavedMd5 = md5;
  return stored;
}

bool DataManagerBase::WriteLocalFile(const std::string& text) {
  auto& services = DataManagerPool::Services();
  int accountType = services.accountType ? services.accountType() : 10;
  if (accountType < 10) return true;  // a trial or login-only session keeps nothing locally
  return EncryptedFileHelper::SaveDataFile(DataKey(), text, autoSyn);
}

std::string DataManagerBase::ReadLocalData() { return EncryptedFileHelper::ReadDataFile(DataKey(), autoSyn); }

void DataManagerBase::UpdataData(bool fromServer) {
  auto& services = DataManagerPool::Services();
  if (fromServer && autoSyn && Call(services.isUseServer, false) && services.requestPlayerData) {
    services.requestPlayerData(DataKey());
    return;
  }
  UpdateDataCallBack(ReadLocalData());
}

void DataManagerBase::MarkLocalDataDamaged() { EncryptedFileHelper::MarkDamaged(DataKey(), autoSyn); }

}  // namespace GameFramework

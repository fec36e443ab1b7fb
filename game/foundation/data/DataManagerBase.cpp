/*
 * Moves a record's text between its manager and its stores. A save goes through SaveLocalData,
 * which may hand the text to the pool, skip it as unchanged, write the file or queue an upload. A
 * load goes through UpdataData, which asks the server or reads the file, brings numbers into range
 * and passes the text to UpdateDataCallBack. The pool sets the private flags that change how saves
 * and damage marks behave.
 */
#include "game/foundation/data/DataManagerBase.h"

#include "engine/core/DamagedCopy.h"
#include "framework/CLog.h"
#include "framework/ciphers/MD5Utils.h"
#include "game/foundation/services/AccountServices.h"
#include "game/foundation/data/EncryptedFileHelper.h"
#include "game/foundation/data/SaveRanges.h"

namespace GameFramework {

bool DataManagerBase::SaveLocalData(const std::string& text) {
  // This comes before every other check, so asking for a fresh record leaves the digest, the file
  // and the upload queue untouched.
  if (captured_) {
    *captured_ = text;
    return true;
  }
  if (readingCloud_) return true;  // the cloud's record is written once it reads
  auto& login = SaveLoginServices().Get();
  std::string md5;
  const bool checkDigest = login.HasLoginFlow();
  if (checkDigest) {
    md5 = MD5Utils::MD5(text);
    // An empty lastSavedMd5 matches no digest, so clearing it forces the next save through.
    if (md5 == lastSavedMd5) {
      CLog::Log("[" + DataKey() + "]数据没有发生变化，不存储");
      return true;
    }
  }
  const bool useServer = login.IsUseServer();
  bool stored = true;
  if (saveToLocal) {
    stored = WriteLocalFile(text);
    if (stored && useServer && autoSyn) CloudSaveServices()->AddGameVer(DataKey());
  }
  if (useServer && autoSyn) CloudSaveServices()->QueueUploadPlayerData(DataKey(), text);
  // Kept only after the text is stored, so a failed write is tried again.
  if (checkDigest && stored) lastSavedMd5 = md5;
  return stored;
}

bool DataManagerBase::WriteLocalFile(const std::string& text) {
  const int accountType = SaveLoginServices()->AccountType();
  if (accountType < 10) return true;  // a trial or login-only session keeps nothing locally
  return EncryptedFileHelper::SaveDataFile(DataKey(), text, autoSyn);
}

std::string DataManagerBase::ReadLocalData() { return EncryptedFileHelper::ReadDataFile(DataKey(), autoSyn); }

void DataManagerBase::UpdataData(bool fromServer) {
  // When a request went out, the record arrives later through DataManagerPool::ReceiveServerData,
  // so the file is not read here.
  if (fromServer && autoSyn && SaveLoginServices()->IsUseServer() && CloudSaveServices()->RequestPlayerData(DataKey()))
    return;
  std::string text = BringIntoRange(ReadLocalData(), true);
  // A file that is there but gives no text lost its record (only the old
  // version's managers store empty text).
  if (text.empty() && !emptyTextIsRecord && EncryptedFileHelper::DataFileExists(DataKey(), autoSyn))
    MarkLocalDataDamaged("it holds no record");
  UpdateDataCallBack(text);
}

std::string DataManagerBase::BringIntoRange(const std::string& text, bool fromFile) {
  auto ranges = SaveRanges::Table().find(DataKey());
  if (text.empty() || ranges == SaveRanges::Table().end()) return text;
  std::vector<std::string> fixed;
  std::string in = SaveRanges::Bring(ranges->second, text, &fixed);
  // With nothing to correct, the caller gets the original text and no copy of the file is made.
  if (fixed.empty()) return text;
  const auto path = EncryptedFileHelper::DataFilePath(DataKey(), autoSyn);
  const std::string origin = fromFile ? "save " + path.value_or(DataKey()) : "cloud record [" + DataKey() + "]";
  for (const auto& f : fixed) CLog::Warning(origin + ": " + f + ", out of its range and brought into it");
  // The copy is taken now because a later save will overwrite the file with the corrected numbers.
  if (fromFile && path) engine::DamagedCopy::Keep(*path);
  return in;
}

void DataManagerBase::MarkLocalDataDamaged(const std::string& why) {
  // The text being read is the cloud's, so the local file is not marked; the pool sees the flag
  // and refuses the record.
  if (readingCloud_) {
    cloudRefused_ = true;
    return;
  }
  EncryptedFileHelper::MarkDamaged(DataKey(), autoSyn, why);
}

}  // namespace GameFramework

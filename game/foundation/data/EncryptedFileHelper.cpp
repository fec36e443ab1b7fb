/*
 * Keeps the game's enciphered files: text or bytes go through XXTEA and FileManager on the way out
 * and back through the same key on the way in. Data records use a path built from their key and
 * the login id, while the other calls take a ready path. A record that cannot be deciphered, or
 * that its manager marks, puts its path in one process-wide set. The next SaveDataFile for that
 * path first has a copy kept, and only then overwrites the file. Reads answer failure with empty
 * data and a log line, not with an exception.
 */
#include "game/foundation/data/EncryptedFileHelper.h"

#include <filesystem>
#include <set>
#include <typeinfo>

#include "engine/core/DamagedCopy.h"
#include "framework/CLog.h"
#include "framework/settings/AppSetting.h"
#include "framework/files/FileManager.h"
#include "framework/services/SdkServices.h"
#include "framework/settings/FrameworkSettings.h"
#include "framework/files/GamePath.h"
#include "framework/ciphers/XXTEAHelper.h"
#include "game/foundation/data/DataManagerPool.h"
#include "game/foundation/data/GlobalData.h"
#include "framework/services/TestResets.h"

namespace GameFramework {
namespace fs = std::filesystem;
using Tools::FileManager;
using Tools::XXTEAHelper;

namespace {
// Paths, not keys, are held, so the same record under two accounts is tracked separately. The
// reset for tests is registered on the first call, together with the set itself.
std::set<std::string>& Damaged() {
  static std::set<std::string> s;
  [[maybe_unused]] static const bool reset = GameFramework::TestResets::Add("EncryptedFileHelper", [] { Damaged().clear(); });
  return s;
}
}  // namespace

// Without a stored login the id is empty, so autoSyn on and off then give the same folder.
std::optional<std::string> EncryptedFileHelper::DataFolder(bool autoSyn) {
  return GamePath::Instance().GameDataFolder(autoSyn ? GlobalData::LoginUserID() : std::string());
}

std::optional<std::string> EncryptedFileHelper::DataFilePath(const std::string& key, bool autoSyn) {
  auto folder = DataFolder(autoSyn);
  // The key becomes part of a path, so it must pass the same name check as an account id. A key
  // "Player" ends up as the folder followed by "Player.txt".
  if (!folder || !GlobalData::IsSafePathName(key)) return std::nullopt;
  return *folder + key + ".txt";
}

EncryptedFileHelper::Bytes EncryptedFileHelper::EncryptText(const std::string& text) {
  // Empty text is stored as an empty file without enciphering. DecryptText mirrors this, so an
  // empty file reads back as an empty record and is not marked as damaged.
  if (text.empty()) return {};
  return XXTEAHelper::Encrypt(Bytes(text.begin(), text.end()), FrameworkSettings::Instance().cipherKey6);
}

// Exceptions from the cipher are not caught here: ReadDataFile needs them to tell a damaged file
// from an empty one.
std::string EncryptedFileHelper::DecryptText(const Bytes& bytes) {
  if (bytes.empty()) return {};
  Bytes plain = XXTEAHelper::Decrypt(bytes, FrameworkSettings::Instance().cipherKey6);
  return std::string(plain.begin(), plain.end());
}

// True means the path may be overwritten: either it was never marked, or its copy has just been
// dealt with.
bool EncryptedFileHelper::KeepDamagedCopy(const std::string& path) {
  if (!Damaged().count(path)) return true;
  // Without its copy the damaged file stays as it is; the next save tries again.
  if (engine::DamagedCopy::Keep(path) == engine::DamagedCopy::Result::Failed) return false;
  // Clearing the mark makes this a one-time step: the second save after a damaged read writes
  // straight away, unless the file is marked again.
  Damaged().erase(path);
  return true;
}

// Only a path that is new to the set logs a warning, so reading the same damaged file five times
// before a save warns once.
void EncryptedFileHelper::MarkDamagedPath(const std::string& path, const std::string& why) {
  if (Damaged().insert(path).second)
    CLog::Warning("damaged save " + path + " (" + why + "): the record starts fresh, and a copy is kept before it is written");
}

bool EncryptedFileHelper::SaveDataFile(const std::string& key, const std::string& text, bool autoSyn) {
  auto path = DataFilePath(key, autoSyn);
  if (!path) {
    CLog::Error("存储本地文件发生异常：存档路径无效[" + key + "]");
    return false;
  }
  try {
    // The filter is asked first because the message contains the whole record, which would be
    // costly to build only to be dropped.
    if (CLog::Passes(LogTAG::GameTAG1)) CLog::Log("Login:存储本地数据文件=savePath:[" + *path + "]  str[" + text + "]");
    // This must come before the write, since the write replaces the only bytes the damaged record
    // still has.
    if (!KeepDamagedCopy(*path)) return false;
    return FileManager::Instance().SaveFileBytesSafe(*path, EncryptText(text));
  } catch (const std::exception& e) {
    CLog::Error(std::string("存储本地文件发生异常：") + e.what());
    return false;
  }
}

// Empty text can mean no valid path, no file, an empty file or an undecipherable one. Only the
// last marks the path; a caller that must know whether a file is there can ask DataFileExists.
std::string EncryptedFileHelper::ReadDataFile(const std::string& key, bool autoSyn) {
  auto path = DataFilePath(key, autoSyn);
  if (!path) return {};
  try {
    auto bytes = FileManager::Instance().ReadFileBytes(*path);
    if (!bytes) return {};
    std::string text = DecryptText(*bytes);
    if (CLog::Passes(LogTAG::GameTAG1)) CLog::Log("Login:读取本地数据文件=savePath:[" + *path + "]  str[" + text + "]");
    return text;
  } catch (const std::exception& e) {
    MarkDamagedPath(*path, "it cannot be deciphered");
    // The report carries the record key and the exception's type name, not the full path or any
    // content.
    SdkAppServices()->Reportclient_error(1006, "path=" + key + " exceptionName=" + typeid(e).name());
    CLog::Error("读取[" + key + "]本地文件发生异常:" + e.what());
    return {};
  }
}

void EncryptedFileHelper::MarkDamaged(const std::string& key, bool autoSyn, const std::string& why) {
  if (auto path = DataFilePath(key, autoSyn)) MarkDamagedPath(*path, why);
}

bool EncryptedFileHelper::DataFileExists(const std::string& key, bool autoSyn) {
  auto path = DataFilePath(key, autoSyn);
  std::error_code ec;
  // The error_code overload turns a file system error into false instead of an exception, and the
  // path is tested first because it may be unset.
  return path && fs::exists(*path, ec);
}

namespace {
const std::string& Key6() { return FrameworkSettings::Instance().cipherKey6; }
const std::string& Key8() { return FrameworkSettings::Instance().cipherKey8; }
const std::string& Key10() { return FrameworkSettings::Instance().cipherKey10; }

// Works on a ready path and does not consult the damaged set, so unlike SaveDataFile it keeps no
// copy before writing.
bool WriteEnciphered(const std::string& path, const std::string& text, const std::string& key) {
  try {
    auto bytes = text.empty() ? EncryptedFileHelper::Bytes{}
                              : XXTEAHelper::Encrypt(EncryptedFileHelper::Bytes(text.begin(), text.end()), key);
    return FileManager::Instance().SaveFileBytesSafe(path, bytes);
  } catch (const std::exception& e) {
    CLog::Error(std::string("存储本地文件发生异常：") + e.what());
    return false;
  }
}

// Missing, empty and undecipherable files all give empty text; only the last is logged, and none
// is marked as damaged.
std::string ReadEnciphered(const std::string& path, const std::string& key) {
  try {
    auto bytes = FileManager::Instance().ReadFileBytes(path);
    if (!bytes || bytes->empty()) return {};
    auto plain = XXTEAHelper::Decrypt(*bytes, key);
    return std::string(plain.begin(), plain.end());
  } catch (const std::exception& e) {
    CLog::Error("读取本地文件[" + path + "]发生异常" + e.what());
    return {};
  }
}
}  // namespace

// Each save has one matching read: this pair shares the key of the data records, the FileText pair
// below uses the other one. Text written by one pair cannot be read by the other.
bool EncryptedFileHelper::SaveEncryptedText(const std::string& path, const std::string& text) {
  return WriteEnciphered(path, text, Key6());
}
std::string EncryptedFileHelper::ReadEncryptedText(const std::string& path) { return ReadEnciphered(path, Key6()); }
bool EncryptedFileHelper::SaveEncryptedFileText(const std::string& path, const std::string& text) {
  return WriteEnciphered(path, text, Key8());
}
std::string EncryptedFileHelper::ReadEncryptedFileText(const std::string& path) { return ReadEnciphered(path, Key8()); }

EncryptedFileHelper::Bytes EncryptedFileHelper::EncryptFileBytes(const std::string& path) {
  auto bytes = FileManager::Instance().ReadFileBytes(path);
  if (!bytes || bytes->empty()) return {};
  return XXTEAHelper::Encrypt(*bytes, Key8());
}

EncryptedFileHelper::Bytes EncryptedFileHelper::DecryptFileBytes(const std::string& path) {
  auto bytes = FileManager::Instance().ReadFileBytes(path);
  if (!bytes || bytes->empty()) return {};
  try {
    return XXTEAHelper::Decrypt(*bytes, Key8());
  } catch (const std::exception& e) {
    CLog::Error("解密文件[" + path + "]失败：" + e.what());
    return {};
  }
}

// Takes bytes already in memory, enciphered with the same key as EncryptFileBytes uses, for
// instance when the content did not come from a local file.
std::string EncryptedFileHelper::DecryptToString(const Bytes& bytes) {
  if (bytes.empty()) return {};
  try {
    auto plain = XXTEAHelper::Decrypt(bytes, Key8());
    return std::string(plain.begin(), plain.end());
  } catch (const std::exception& e) {
    CLog::Error(std::string("解密数据失败：") + e.what());
    return {};
  }
}

bool EncryptedFileHelper::EncryptFileInPlace(const std::string& path) {
  auto bytes = EncryptFileBytes(path);
  // The empty check keeps a missing or empty source from being replaced by an empty file. Nothing
  // records that a file is already enciphered, so calling this twice enciphers twice and one
  // decipher no longer gives the plain content.
  return !bytes.empty() && FileManager::Instance().SaveFileBytesSafe(path, bytes);
}

bool EncryptedFileHelper::EncryptFileWithKey(const std::string& path, const std::string& key) {
  auto bytes = FileManager::Instance().ReadFileBytes(path);
  if (!bytes || bytes->empty()) return false;
  // An empty key selects the default, and DecryptBytes makes the same choice, so both sides must
  // pass the same key or both leave it empty.
  return FileManager::Instance().SaveFileBytesSafe(path, XXTEAHelper::Encrypt(*bytes, key.empty() ? Key10() : key));
}

EncryptedFileHelper::Bytes EncryptedFileHelper::DecryptBytes(const Bytes& bytes, const std::string& key) {
  if (bytes.empty()) return {};
  try {
    return XXTEAHelper::Decrypt(bytes, key.empty() ? Key10() : key);
  } catch (const std::exception& e) {
    CLog::Error(std::string("解密配置数据失败：") + e.what());
    return {};
  }
}

void EncryptedFileHelper::DeleteAllLocalData() {
  const std::string root = GamePath::Instance().RootPath();
  std::vector<std::string> folders = {root + "UserData"};
  if (auto game = GamePath::Instance().GameDataFolder("")) folders.push_back(*game);
  for (const auto& folder : folders) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) continue;
    // Entries are removed but the folder itself stays. Account folders lie directly in the game
    // folder, so they go too.
    for (const auto& entry : fs::directory_iterator(folder, ec)) fs::remove_all(entry.path(), ec);
  }
  // Managers already loaded still hold their records in memory, and a later save would bring the
  // deleted files back.
  DataManagerPool::SetSaveDisabled(true);
  CLog::Log("清空本地数据文件夹");
}

}  // namespace GameFramework

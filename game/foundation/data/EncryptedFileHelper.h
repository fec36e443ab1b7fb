#pragma once
// Enciphered save files: one XXTEA-enciphered UTF-8 text per data manager,
// "<DataKey>.txt" in the game's folder (the per-user folder with autoSyn and
// a stored login id). Keys come from FrameworkSettings and are never logged.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace GameFramework {

class EncryptedFileHelper {
 public:
  using Bytes = std::vector<uint8_t>;

  // The folder of a manager's file, ending in "/"; nullopt while no safe app
  // name is set (nothing may be read or written then).
  static std::optional<std::string> DataFolder(bool autoSyn);
  static std::optional<std::string> DataFilePath(const std::string& key, bool autoSyn);

  // True once the file holds the text. A file that could not be read earlier
  // is first kept beside it (engine::DamagedCopy); when that copy cannot be
  // made the file is left as it is and false returned.
  static bool SaveDataFile(const std::string& key, const std::string& text, bool autoSyn);
  // Empty text when missing or unreadable (an unreadable file is remembered
  // as damaged).
  static std::string ReadDataFile(const std::string& key, bool autoSyn);
  // A manager that could not use the text it read marks its file here (one
  // warning naming the file and why, without its bytes).
  static void MarkDamaged(const std::string& key, bool autoSyn, const std::string& why);
  static bool DataFileExists(const std::string& key, bool autoSyn);

  static Bytes EncryptText(const std::string& text);
  static std::string DecryptText(const Bytes& bytes);

  // Other enciphered files: game data with the 6-letter key, shipped and
  // downloaded files with the 8-letter key, configuration bundles with the
  // 10-letter key (or the given one). Reads of a missing file give nothing.
  static bool SaveEncryptedText(const std::string& path, const std::string& text);
  static std::string ReadEncryptedText(const std::string& path);
  static bool SaveEncryptedFileText(const std::string& path, const std::string& text);
  static std::string ReadEncryptedFileText(const std::string& path);
  static bool EncryptFileInPlace(const std::string& path);
  static Bytes EncryptFileBytes(const std::string& path);
  static Bytes DecryptFileBytes(const std::string& path);
  static std::string DecryptToString(const Bytes& bytes);
  static bool EncryptFileWithKey(const std::string& path, const std::string& key);
  static Bytes DecryptBytes(const Bytes& bytes, const std::string& key);

  // Empties "LocalFile/<app>" and "LocalFile/UserData" and disables saving.
  static void DeleteAllLocalData();

 private:
  static bool KeepDamagedCopy(const std::string& path);
  static void MarkDamagedPath(const std::string& path, const std::string& why);
};

}  // namespace GameFramework

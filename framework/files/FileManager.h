#pragma once
// The framework's one helper for the local file system. Every write that
// replaces a file goes through the save writer: the call returns once the new
// bytes are safe from a kill, and a thread flushes and renames them in place,
// so a crash or power cut leaves either the old or the new file, never a cut
// one. Reads here see the newest save at once; code that hands a saved file
// to another reader calls Flush(path) first.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/files/EncryptedFiles.h"
#include "framework/files/SaveWriter.h"

namespace GameFramework::Tools {

class FileManager {
 public:
  using Bytes = std::vector<uint8_t>;
  static FileManager& Instance();
  // Fresh state, default encrypted-file routines and clock (tests).
  static void Reset();
  ~FileManager();

  // Waits until the file (or every file saved) is flushed and in place.
  void Flush(const std::string& path);
  void Flush();

  // Game clock for the toast throttle (engine game time by default).
  void SetGameClock(std::function<float()> clock);
  void SetEncryptedFiles(std::unique_ptr<IEncryptedFiles> files);

  bool IsFileExists(const std::string& path) const;
  bool IsDirectoryExists(const std::string& path) const;
  std::optional<Bytes> ReadFileBytes(const std::string& path) const;
  std::string ReadFileText(const std::string& path, bool utf8 = true) const;
  std::optional<std::vector<std::string>> ReadAllLines(const std::string& path) const;
  int64_t GetFileSize(const std::string& path) const;

  void SaveFile(const std::string& path, const std::string& text, bool utf8 = true);
  void SaveFileByCode(const std::string& path, const std::string& text);
  void SaveLine(const std::string& path, const std::string& text);
  void SaveAllLines(const std::string& path, const std::vector<std::string>& lines);
  void SaveFileBytes(const std::string& path, const Bytes& bytes);
  // Never throws for the write itself; false when the old file was kept.
  bool SaveFileBytesSafe(const std::string& path, const Bytes& bytes);
  // A file written elsewhere (a download) is flushed to disk and renamed over
  // path, so a power cut leaves the old file or the new one; false, with a
  // log line, when it could not be.
  bool MoveIntoPlace(const std::string& written, const std::string& path);
  void CheckFileSavePath(const std::string& path, bool removeFileInTheWay);
  void CheckDirection(const std::string& folder);

  void CopyFile(const std::string& source, const std::string& target);
  void MoveFile(const std::string& source, const std::string& target);
  void MoveFolder(const std::string& source, const std::string& target);
  void DelFile(const std::string& path);
  void DeleteFile(const std::string& path) { DelFile(path); }
  void DelFolder(const std::string& folder);
  void DelDir(const std::string& folder);
  void DeletDir(const std::string& folder);
  bool RemoveEmptyDirectory(const std::string& folder);

  std::vector<std::string> GetSubFiles(const std::string& folder, const std::string& ext) const;
  std::vector<std::string> GetSubFilesExcept(const std::string& folder, const std::string& ext) const;
  std::optional<std::vector<std::string>> GetSubFolders(const std::string& folder) const;
  std::optional<std::vector<std::string>> GetAllFiles(const std::string& folder, const std::string& ext) const;
  std::optional<std::vector<std::string>> GetAllFilesExcept(const std::string& folder, const std::string& ext) const;
  std::vector<std::string> GetAllFilesExceptList(const std::string& folder, std::vector<std::string>& exts) const;
  std::vector<std::string> GetAllFilesIncludeList(const std::string& folder, std::vector<std::string>& exts) const;

  void SaveFileByEncrypt(const std::string& path, const std::string& text, bool flag);
  std::string ReadFilByEncrypt(const std::string& path);
  void SaveGameData(const std::string& path, const std::string& text);
  std::string ReadGameData(const std::string& path);
  void EncryptFile(const std::string& path);
  std::string DecryptString(const Bytes& data);
  void EncryptAssetBundle(const std::string& name, const std::string& path, const std::string& key);

  // The mini-game platform's key-value storage: without an alternative
  // platform SDK nothing is stored and every read is empty.
  void SaveWebGLFile(const std::string& key, const std::string& value);
  std::string ReadWebGLFile(const std::string& key);

 private:
  FileManager();
  // Temp file + rename; throws std::filesystem::filesystem_error on failure.
  // Bytes this process already wrote there, still there as written, are not
  // written again (records are saved again unchanged, several at start).
  void ReplaceFile(const std::string& path, const void* data, size_t size);
  void ShowSaveErrorToast();
  // The writer of this process (a forked child starts its own).
  SaveWriter& Writer() const;
  // Logs what the writer thread failed to put in place.
  void ReportWriterFailures();

  float nextToastTime_ = 0;
  bool toastShown_ = false;
  std::function<float()> clock_;
  std::unique_ptr<IEncryptedFiles> encrypted_;
  mutable std::unique_ptr<SaveWriter> writer_;
  std::mutex writtenMutex_;
  std::unordered_map<std::string, std::size_t> written_;  // path -> hash of the bytes written and flushed there
};

}  // namespace GameFramework::Tools

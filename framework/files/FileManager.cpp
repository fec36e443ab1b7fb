#include "framework/files/FileManager.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <system_error>

#include "engine/core/DamagedCopy.h"
#include "engine/core/StoredFile.h"
#include "engine/core/Time.h"
#include "engine/host/Engine.h"
#include "framework/base/GameFrameworkException.h"
#include "framework/files/FilePathHelper.h"
#include "framework/services/SdkServices.h"
#include "framework/services/UiServices.h"
#include "framework/logging/UtilLog.h"
#include "framework/services/TestResets.h"
#include "framework/text/TextHelpers.h"

namespace fs = std::filesystem;

namespace GameFramework::Tools {
namespace {

std::unique_ptr<FileManager>& Holder() {
  static std::unique_ptr<FileManager> instance;
  [[maybe_unused]] static const bool reset = GameFramework::TestResets::Add("FileManager", [] { FileManager::Reset(); });
  // The game's end waits for its last saves.
  [[maybe_unused]] static const int drain = engine::Engine::shutDown().Add([] {
    if (instance) instance->Flush();
  });
  return instance;
}

[[noreturn]] void ThrowErrno(const std::string& what, const std::string& path) {
  throw fs::filesystem_error(what, fs::path(path), std::error_code(errno, std::generic_category()));
}

std::string ExceptionName(const std::error_code& ec) {
  switch (ec.value()) {
    case EACCES:
    case EPERM:
    case EROFS:
      return "UnauthorizedAccessException";
    case ENOENT:
    case ENOTDIR:
      return "DirectoryNotFoundException";
    default:
      return "IOException";
  }
}

using GameFramework::Text::Lower;

std::string Slashes(std::string s) {
  std::replace(s.begin(), s.end(), '\\', '/');
  return s;
}

std::string ExtOf(const std::string& file) { return FilePathHelper::GetExName(file).value_or(""); }

void WalkFiles(const fs::path& dir, const std::function<bool(const std::string&)>& keep,
               std::vector<std::string>& out) {
  std::vector<fs::path> files, dirs;
  for (const auto& e : fs::directory_iterator(dir)) {
    if (e.is_directory()) dirs.push_back(e.path());
    else files.push_back(e.path());
  }
  std::sort(files.begin(), files.end());
  std::sort(dirs.begin(), dirs.end());
  for (auto& f : files)
    if (keep(f.string())) out.push_back(f.string());
  for (auto& d : dirs) WalkFiles(d, keep, out);
}

}  // namespace

FileManager& FileManager::Instance() {
  if (!Holder()) Holder().reset(new FileManager());
  return *Holder();
}

void FileManager::Reset() { Holder().reset(); }

FileManager::FileManager()
    : clock_([] { return engine::Time::GameTime(); }), encrypted_(std::make_unique<DefaultEncryptedFiles>()) {
  // The engine's own stored files (preferences, the first-run date, the install
  // id) are saved here too. Their readers go around this class, so each of these
  // rare writes is on the file itself before the call returns.
  // A damaged file's kept copy is taken from what the writer last put there.
  engine::DamagedCopy::SetBeforeCopy([](const std::string& path) { Instance().Flush(path); });
  engine::StoredFile::SetWriter([](const std::string& path, std::string_view bytes) {
    try {
      if (!Instance().SaveFileBytesSafe(path, Bytes(bytes.begin(), bytes.end()))) return false;
      Instance().Flush(path);
      return true;
    } catch (const std::exception& e) {
      UtilLog::Error(std::string("存储数据发生异常：") + e.what());
      return false;
    }
  });
}

FileManager::~FileManager() = default;

SaveWriter& FileManager::Writer() const {
  if (!writer_) writer_ = std::make_unique<SaveWriter>();
  return *writer_;
}

void FileManager::Flush(const std::string& path) {
  if (writer_) Writer().Flush(path);
  ReportWriterFailures();
}

void FileManager::Flush() {
  if (writer_) Writer().Flush();
  ReportWriterFailures();
}

void FileManager::ReportWriterFailures() {
  if (!writer_) return;
  auto failures = Writer().TakeFailures();
  for (const auto& f : failures) UtilLog::Error("存储数据发生异常：" + f);
  if (!failures.empty()) ShowSaveErrorToast();
}

void FileManager::SetGameClock(std::function<float()> clock) { clock_ = std::move(clock); }
void FileManager::SetEncryptedFiles(std::unique_ptr<IEncryptedFiles> files) {
  encrypted_ = files ? std::move(files) : std::make_unique<DefaultEncryptedFiles>();
}

bool FileManager::IsFileExists(const std::string& path) const {
  Writer().Settle(path);
  if (Writer().Queued(path)) return true;
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

bool FileManager::IsDirectoryExists(const std::string& path) const {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

std::optional<FileManager::Bytes> FileManager::ReadFileBytes(const std::string& path) const {
  Writer().Settle(path);
  if (auto queued = Writer().Queued(path)) return **queued;
  // Opened straight away: a missing file is the open's ENOENT, not a check
  // before it. Non-blocking, so a pipe in the file's place cannot stall it.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    const int err = errno;
    if (err == ENOENT || err == ENOTDIR) return std::nullopt;
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;  // nothing there that reads as a file
    errno = err;
    ThrowErrno("cannot open", path);
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  // Read to the end, whatever the size said: the file may be growing.
  Bytes out(static_cast<size_t>(st.st_size) + 1);
  size_t got = 0;
  for (;;) {
    if (got == out.size()) out.resize(out.size() * 2);
    const ssize_t n = ::read(fd, out.data() + got, out.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  ::close(fd);
  out.resize(got);
  return out;
}

namespace {
std::string WithoutByteOrderMark(const FileManager::Bytes& bytes) {
  const size_t skip = (bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) ? 3 : 0;
  return std::string(bytes.begin() + static_cast<long>(skip), bytes.end());
}
}  // namespace

std::string FileManager::ReadFileText(const std::string& path, bool) const {
  auto bytes = ReadFileBytes(path);
  return bytes ? WithoutByteOrderMark(*bytes) : "";
}

std::optional<std::vector<std::string>> FileManager::ReadAllLines(const std::string& path) const {
  auto bytes = ReadFileBytes(path);
  if (!bytes) return std::nullopt;
  const std::string text = WithoutByteOrderMark(*bytes);
  std::vector<std::string> lines;
  std::string cur;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(cur);
      cur.clear();
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      cur.push_back(c);
    }
  }
  if (!cur.empty()) lines.push_back(cur);
  return lines;
}

int64_t FileManager::GetFileSize(const std::string& path) const {
  Writer().Settle(path);
  if (auto queued = Writer().Queued(path)) return static_cast<int64_t>((*queued)->size());
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return 0;
  auto n = fs::file_size(path, ec);
  return ec ? 0 : static_cast<int64_t>(n);
}

void FileManager::CheckDirection(const std::string& folder) {
  if (folder.empty() || IsDirectoryExists(folder)) return;
  fs::create_directories(folder);
}

void FileManager::CheckFileSavePath(const std::string& path, bool removeFileInTheWay) {
  size_t cut = path.rfind('/');
  if (cut == std::string::npos) cut = path.rfind('\\');
  // A bare file name lies in the current folder: nothing to prepare.
  if (cut == std::string::npos) return;
  std::string folder = path.substr(0, cut);
  if (folder.empty()) return;
  if (removeFileInTheWay && IsFileExists(folder)) {
    Flush(folder);
    fs::remove(folder);
  }
  CheckDirection(folder);
}

namespace {

std::size_t HashOf(const void* data, size_t size) {
  return std::hash<std::string_view>{}(std::string_view(static_cast<const char*>(data), size));
}

// The file holds exactly these bytes.
bool FileHolds(const std::string& path, const void* data, size_t size) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  bool same = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<size_t>(st.st_size) == size;
  std::vector<char> held(same ? size : 0);
  for (size_t got = 0; same && got < size;) {
    ssize_t n = ::read(fd, held.data() + got, size - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) same = false;
    else got += static_cast<size_t>(n);
  }
  ::close(fd);
  return same && (size == 0 || std::memcmp(held.data(), data, size) == 0);
}

}  // namespace

void FileManager::ReplaceFile(const std::string& path, const void* data, size_t size) {
  ReportWriterFailures();
  SaveWriter& writer = Writer();
  const std::size_t hash = HashOf(data, size);
  {
    std::lock_guard<std::mutex> lock(writtenMutex_);
    auto it = written_.find(path);
    if (it != written_.end() && it->second == hash) {
      if (auto queued = writer.Queued(path)) {
        const Bytes& q = **queued;
        if (q.size() == size && (size == 0 || std::memcmp(q.data(), data, size) == 0)) return;
      } else if (FileHolds(path, data, size)) {
        return;
      }
    }
    written_.erase(path);
  }
  writer.Put(path, data, size);
  std::lock_guard<std::mutex> lock(writtenMutex_);
  written_[path] = hash;
}

void FileManager::ShowSaveErrorToast() {
  float now = clock_ ? clock_() : 0.f;
  if (toastShown_ && !(now > nextToastTime_)) return;
  toastShown_ = true;
  nextToastTime_ = now + 3.f;
  SdkServices()->ShowToast(UiServices()->LangText("GF.SaveDataError"));
}

void FileManager::SaveFile(const std::string& path, const std::string& text, bool) {
  CheckFileSavePath(path, false);
  try {
    ReplaceFile(path, text.data(), text.size());
  } catch (const fs::filesystem_error&) {
    std::error_code ec;
    fs::remove(path + ".temp", ec);
    ShowSaveErrorToast();
  }
}

void FileManager::SaveFileByCode(const std::string& path, const std::string& text) {
  CheckFileSavePath(path, true);
  ReplaceFile(path, text.data(), text.size());
}

void FileManager::SaveLine(const std::string& path, const std::string& text) {
  CheckFileSavePath(path, true);
  Flush(path);
  std::ofstream out(path, std::ios::binary | std::ios::app);
  if (!out) ThrowErrno("cannot append", path);
  out << text << '\n';
  if (!out) ThrowErrno("append failed", path);
}

void FileManager::SaveAllLines(const std::string& path, const std::vector<std::string>& lines) {
  CheckFileSavePath(path, true);
  std::string text;
  for (const auto& l : lines) {
    text += l;
    text += '\n';
  }
  ReplaceFile(path, text.data(), text.size());
}

void FileManager::SaveFileBytes(const std::string& path, const Bytes& bytes) {
  CheckFileSavePath(path, false);
  try {
    ReplaceFile(path, bytes.data(), bytes.size());
  } catch (const fs::filesystem_error&) {
    std::error_code ec;
    fs::remove(path + ".temp", ec);
    ShowSaveErrorToast();
  }
}

bool FileManager::SaveFileBytesSafe(const std::string& path, const Bytes& bytes) {
  CheckFileSavePath(path, false);
  std::string temp = path + ".temp";
  try {
    ReplaceFile(path, bytes.data(), bytes.size());
    return true;
  } catch (const fs::filesystem_error& e) {
    UtilLog::Error(std::string("存储数据发生异常：") + e.what());
    SdkAppServices()->Reportclient_error(
        1005, "path=" + path + "  tempFilePath=" + temp + " exceptionName=" + ExceptionName(e.code()));
    std::error_code ec;
    if (fs::is_regular_file(temp, ec)) fs::remove(temp, ec);
    return false;
  }
}

bool FileManager::MoveIntoPlace(const std::string& written, const std::string& path) {
  const int fd = ::open(written.c_str(), O_RDONLY | O_CLOEXEC);
  bool ok = fd >= 0 && ::fsync(fd) == 0;
  if (fd >= 0 && ::close(fd) != 0) ok = false;
  if (ok) ok = ::rename(written.c_str(), path.c_str()) == 0;
  if (!ok) {
    UtilLog::Error("cannot move " + written + " to " + path + ": " + std::strerror(errno));
    return false;
  }
  std::lock_guard<std::mutex> lock(writtenMutex_);
  written_.erase(path);
  return true;
}

void FileManager::CopyFile(const std::string& source, const std::string& target) {
  if (!IsFileExists(source)) return;
  Flush(source);
  Flush(target);
  CheckFileSavePath(target, true);
  fs::copy_file(source, target, fs::copy_options::overwrite_existing);
}

void FileManager::MoveFile(const std::string& source, const std::string& target) {
  if (!IsFileExists(source)) return;
  Flush(source);
  Flush(target);
  if (IsFileExists(target)) fs::remove(target);
  fs::rename(source, target);
}

void FileManager::MoveFolder(const std::string& source, const std::string& target) {
  if (!IsDirectoryExists(source)) return;
  Flush();
  CheckDirection(target);
  fs::remove(target);
  fs::rename(source, target);
}

void FileManager::DelFile(const std::string& path) {
  Flush(path);
  if (IsFileExists(path)) fs::remove(path);
  // A pending copy a failed save kept would bring it back.
  ::unlink(SaveWriter::PendingName(path).c_str());
  ::unlink((path + ".pending.temp").c_str());
}

void FileManager::DelFolder(const std::string& folder) {
  Flush();
  if (IsDirectoryExists(folder)) fs::remove_all(folder);
}

void FileManager::DelDir(const std::string& folder) {
  Flush();
  if (!IsDirectoryExists(folder)) return;
  for (const auto& e : fs::directory_iterator(folder)) {
    if (e.is_directory()) {
      DelDir(e.path().string());
    } else {
      fs::permissions(e.path(), fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add);
      fs::remove(e.path());
    }
  }
  fs::remove(folder);
}

void FileManager::DeletDir(const std::string& folder) {
  Flush();
  if (!IsDirectoryExists(folder)) return;
  try {
    for (const auto& e : fs::directory_iterator(folder)) fs::remove_all(e.path());
  } catch (const std::exception& e) {
    UtilLog::Log(std::string("删除文件夹发生异常=") + e.what());
  }
}

bool FileManager::RemoveEmptyDirectory(const std::string& folder) {
  if (folder.empty()) throw GameFrameworkException("Directory name is invalid.");
  Flush();
  try {
    if (!IsDirectoryExists(folder)) return false;
    std::vector<fs::path> subs;
    for (const auto& e : fs::directory_iterator(folder))
      if (e.is_directory()) subs.push_back(e.path());
    for (auto& s : subs) RemoveEmptyDirectory(s.string());
    if (!fs::is_empty(folder)) return false;
    fs::remove(folder);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

std::vector<std::string> FileManager::GetSubFiles(const std::string& folder, const std::string& ext) const {
  if (writer_) Writer().Flush();  // files still in the writer are listed too
  std::vector<std::string> out;
  if (!IsDirectoryExists(folder)) return out;
  for (const auto& e : fs::directory_iterator(folder))
    if (!e.is_directory() && ExtOf(e.path().string()) == ext) out.push_back(Slashes(e.path().string()));
  std::sort(out.begin(), out.end());
  return out;
}

std::vector<std::string> FileManager::GetSubFilesExcept(const std::string& folder, const std::string& ext) const {
  if (writer_) Writer().Flush();  // files still in the writer are listed too
  std::vector<std::string> out;
  if (!IsDirectoryExists(folder)) return out;
  for (const auto& e : fs::directory_iterator(folder))
    if (!e.is_directory() && ExtOf(e.path().string()) != ext) out.push_back(Slashes(e.path().string()));
  std::sort(out.begin(), out.end());
  return out;
}

std::optional<std::vector<std::string>> FileManager::GetSubFolders(const std::string& folder) const {
  if (writer_) Writer().Flush();  // files still in the writer are listed too
  if (!IsDirectoryExists(folder)) return std::nullopt;
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(folder))
    if (e.is_directory()) out.push_back(Slashes(e.path().string()));
  std::sort(out.begin(), out.end());
  return out;
}

std::optional<std::vector<std::string>> FileManager::GetAllFiles(const std::string& folder,
                                                                const std::string& ext) const {
  if (writer_) Writer().Flush();  // files still in the writer are listed too
  if (!IsDirectoryExists(folder)) return std::nullopt;
  std::vector<std::string> out;
  std::string want = Lower(ext);
  WalkFiles(folder, [&](const std::string& f) { return want.empty() || Lower(ExtOf(f)) == want; }, out);
  return out;
}

std::optional<std::vector<std::string>> FileManager::GetAllFilesExcept(const std::string& folder,
                                                                      const std::string& ext) const {
  if (writer_) Writer().Flush();  // files still in the writer are listed too
  if (!IsDirectoryExists(folder)) return std::nullopt;
  std::vector<std::string> out;
  WalkFiles(folder, [&](const std::string& f) { return ExtOf(f) != ext; }, out);
  return out;
}

std::vector<std::string> FileManager::GetAllFilesExceptList(const std::string& folder,
                                                           std::vector<std::string>& exts) const {
  if (writer_) Writer().Flush();  // files still in the writer are listed too
  for (auto& e : exts) e = Lower(e);
  std::vector<std::string> out;
  WalkFiles(folder, [&](const std::string& f) {
    return std::find(exts.begin(), exts.end(), Lower(ExtOf(f))) == exts.end();
  }, out);
  return out;
}

std::vector<std::string> FileManager::GetAllFilesIncludeList(const std::string& folder,
                                                            std::vector<std::string>& exts) const {
  if (writer_) Writer().Flush();  // files still in the writer are listed too
  for (auto& e : exts) e = Lower(e);
  std::vector<std::string> out;
  WalkFiles(folder, [&](const std::string& f) {
    return std::find(exts.begin(), exts.end(), Lower(ExtOf(f))) != exts.end();
  }, out);
  return out;
}

void FileManager::SaveFileByEncrypt(const std::string& path, const std::string& text, bool flag) {
  encrypted_->SaveEncryptedFileText(path, text, flag);
}
std::string FileManager::ReadFilByEncrypt(const std::string& path) { return encrypted_->ReadEncryptedFileText(path); }
void FileManager::SaveGameData(const std::string& path, const std::string& text) {
  encrypted_->SaveEncryptedText(path, text);
}
std::string FileManager::ReadGameData(const std::string& path) { return encrypted_->ReadEncryptedText(path); }
void FileManager::EncryptFile(const std::string& path) { encrypted_->EncryptFileInPlace(path); }
std::string FileManager::DecryptString(const Bytes& data) { return encrypted_->DecryptToString(data); }
void FileManager::EncryptAssetBundle(const std::string& name, const std::string& path, const std::string& key) {
  encrypted_->EncryptAssetBundleFile(name, path, key);
}

void FileManager::SaveWebGLFile(const std::string& key, const std::string& value) {
  UtilLog::Log("调用小游戏存储数据：key[" + key + "] value[" + value + "]");
  SdkAppServices()->WebGlSetStringSync(key, value);
}

std::string FileManager::ReadWebGLFile(const std::string& key) {
  std::string value = SdkAppServices()->WebGlGetStringSync(key, "");
  UtilLog::Log("调用小游戏读取数据：key[" + key + "] value[" + value + "]");
  return value;
}

}  // namespace GameFramework::Tools

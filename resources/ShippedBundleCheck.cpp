#include "resources/ShippedBundleCheck.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <ctime>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/DamagedCopy.h"
#include "framework/CLog.h"
#include "framework/ciphers/MD5Utils.h"
#include "framework/files/FileManager.h"

namespace GameFramework {

namespace {

// What a file looked like when its digest last matched the list.
struct Stamp {
  std::uintmax_t size = 0;
  long long mtimeNs = 0, ctimeNs = 0;
  unsigned long long inode = 0;
  std::string md5;
  bool operator==(const Stamp&) const = default;
};

Stamp StampOf(const struct stat& st, std::string md5) {
  return {static_cast<std::uintmax_t>(st.st_size),
          static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec,
          static_cast<long long>(st.st_ctim.tv_sec) * 1000000000LL + st.st_ctim.tv_nsec,
          static_cast<unsigned long long>(st.st_ino), std::move(md5)};
}

// {"<file>": [size, mtime ns, ctime ns, inode, "md5"], ...}. Anything
// unreadable is simply not trusted: that file is read again.
std::map<std::string, Stamp> ReadRecord(const std::string& recordFile, bool& damaged) {
  std::map<std::string, Stamp> out;
  damaged = false;
  auto& files = Tools::FileManager::Instance();
  if (recordFile.empty() || !files.IsFileExists(recordFile)) return out;
  const auto j = nlohmann::json::parse(files.ReadFileText(recordFile), nullptr, false);
  damaged = !j.is_object();
  if (j.is_object())
    for (const auto& [file, v] : j.items()) {
      if (!v.is_array() || v.size() != 5 || !v[0].is_number_unsigned() || !v[1].is_number_integer() ||
          !v[2].is_number_integer() || !v[3].is_number_unsigned() || !v[4].is_string()) {
        damaged = true;
        continue;
      }
      out[file] = {v[0].get<std::uintmax_t>(), v[1].get<long long>(), v[2].get<long long>(),
                   v[3].get<unsigned long long>(), v[4].get<std::string>()};
    }
  if (damaged) CLog::Warning("the bundle digest record " + recordFile + " is damaged: its bundles are checked in full");
  return out;
}

// A JSON string of text, or none when text is not UTF-8 (that entry is left
// out: its bundle is simply checked in full again).
bool AppendJsonString(std::string& out, const std::string& text) {
  if (std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c != '"' && c != '\\'; })) {
    out += '"';
    out += text;
    out += '"';
    return true;
  }
  try {
    out += nlohmann::json(text).dump();
    return true;
  } catch (const nlohmann::json::exception&) {
    return false;
  }
}

void WriteRecord(const std::string& recordFile, const std::map<std::string, Stamp>& stamps, bool damaged) {
  // A damaged record is kept beside the new one, as every damaged file is.
  if (damaged && engine::DamagedCopy::Keep(recordFile) == engine::DamagedCopy::Result::Failed) return;
  // Written as the JSON library would write it, without building its tree
  // of hundreds of entries on the start's frame.
  std::string text = "{";
  text.reserve(stamps.size() * 160 + 2);
  for (const auto& [file, s] : stamps) {
    const std::size_t start = text.size();
    if (start > 1) text += ',';
    if (!AppendJsonString(text, file)) {
      text.resize(start);
      continue;
    }
    text += ":[" + std::to_string(s.size) + ',' + std::to_string(s.mtimeNs) + ',' + std::to_string(s.ctimeNs) + ',' +
            std::to_string(s.inode) + ',';
    if (!AppendJsonString(text, s.md5)) {
      text.resize(start);
      continue;
    }
    text += ']';
  }
  text += '}';
  Tools::FileManager::Instance().SaveFile(recordFile, text);
}

// Digests this run took, with the stamps of their files. A forked child
// forgets them (and never touches the parent's lock).
struct Taken {
  std::mutex mutex;
  std::map<std::string, Stamp> stamps;
  pid_t pid = ::getpid();
};

Taken& TakenDigests() {
  static Taken* taken = new Taken();
  if (taken->pid != ::getpid()) taken = new Taken();
  return *taken;
}

// The digest of file, with its stamp when the file stayed as it was while it
// was read; none when it cannot be read.
struct Digested {
  std::string digest;
  std::optional<Stamp> stamp;
};

std::optional<Digested> Digest(const std::string& file) {
  struct stat before {}, after {};
  if (::stat(file.c_str(), &before) != 0 || !S_ISREG(before.st_mode)) return std::nullopt;
  Digested d;
  try {
    std::int64_t read = 0;
    d.digest = MD5Utils::MD5File(file, read);
  } catch (const std::exception&) {
    return std::nullopt;
  }
  if (::stat(file.c_str(), &after) == 0 && StampOf(before, d.digest) == StampOf(after, d.digest))
    d.stamp = StampOf(before, d.digest);
  return d;
}

void Remember(std::vector<std::pair<std::string, Stamp>> taken) {
  Taken& t = TakenDigests();
  std::lock_guard lock(t.mutex);
  for (auto& [file, stamp] : taken) t.stamps.insert_or_assign(std::move(file), std::move(stamp));
}

// The digests taken ahead of the check, while they are being taken: the
// files in turn, largest first, so that those still being read when the
// check comes are small ones; the check takes the next ones too. The folder
// is listed by the first thread that gets to it. A forked child has none of its
// parent's threads: it forgets them.
struct AheadRun {
  std::string folder;
  std::once_flag listed;
  // Valid once listed: the files, and for each the stamp its digest was
  // taken with (none when it changed while read), once ready.
  std::vector<std::string> files;
  std::unique_ptr<std::optional<Stamp>[]> stamps;
  std::unique_ptr<std::atomic<bool>[]> ready;
  std::atomic<std::size_t> next{0};

  void List() {
    std::call_once(listed, [this] {
      std::vector<std::pair<std::uintmax_t, std::string>> found;
      ListFolder(AT_FDCWD, folder.empty() ? "." : folder, folder.empty() || folder.back() == '/' ? folder : folder + '/',
                 found);
      std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
      });
      files.reserve(found.size());
      for (auto& f : found) files.push_back(std::move(f.second));
      stamps = std::make_unique<std::optional<Stamp>[]>(files.size());
      ready = std::make_unique<std::atomic<bool>[]>(files.size());
    });
  }
  // The regular files under a folder with their sizes; each is looked up
  // from its own folder, not along its whole path.
  static void ListFolder(int parent, const std::string& name, const std::string& path,
                         std::vector<std::pair<std::uintmax_t, std::string>>& found) {
    const int fd = ::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
      ::close(fd);
      return;
    }
    while (const dirent* entry = ::readdir(dir)) {
      const std::string child = entry->d_name;
      if (child == "." || child == "..") continue;
      // A link to a file counts as the file; a link to a folder is not
      // followed (it could lead back up).
      struct stat st {};
      if (::fstatat(fd, entry->d_name, &st, 0) != 0) continue;
      if (S_ISREG(st.st_mode)) {
        found.emplace_back(static_cast<std::uintmax_t>(st.st_size), path + child);
      } else if (S_ISDIR(st.st_mode)) {
        struct stat link {};
        const bool isLink = entry->d_type == DT_LNK || (entry->d_type == DT_UNKNOWN &&
                                                        ::fstatat(fd, entry->d_name, &link, AT_SYMLINK_NOFOLLOW) == 0 &&
                                                        S_ISLNK(link.st_mode));
        if (!isLink) ListFolder(fd, child, path + child + '/', found);
      }
    }
    ::closedir(dir);
  }
  // Each file's stamp is written by the one thread that took it, then marked
  // ready; no lock is shared while the files are read.
  void TakeInTurn() {
    List();
    for (std::size_t i; (i = next.fetch_add(1)) < files.size();) {
      if (auto d = Digest(files[i]); d && d->stamp) stamps[i] = std::move(d->stamp);
      ready[i].store(true, std::memory_order_release);
    }
  }
  // The caller, once no file is left to start, reads again itself any file a
  // thread is still reading instead of waiting for it: on a busy machine
  // that thread may not run again for a time slice. Every stamp is then
  // remembered at once.
  void Finish() {
    TakeInTurn();
    std::vector<std::pair<std::string, Stamp>> kept;
    kept.reserve(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
      if (ready[i].load(std::memory_order_acquire)) {
        if (stamps[i]) kept.emplace_back(files[i], *stamps[i]);
      } else if (auto d = Digest(files[i]); d && d->stamp) {
        kept.emplace_back(files[i], std::move(*d->stamp));
      }
    }
    Remember(std::move(kept));
  }
  // Nothing more is started (the index stays past the end once listed too).
  void Stop() { next.store(std::numeric_limits<std::size_t>::max() / 2); }
};

struct Ahead {
  std::mutex mutex;
  std::vector<std::thread> threads;
  std::shared_ptr<AheadRun> run;
  pid_t pid = ::getpid();

  void Join() {
    for (auto& t : threads)
      if (t.joinable()) t.join();
    threads.clear();
  }
};

Ahead& DigestsAhead() {
  static Ahead* ahead = new Ahead();
  if (ahead->pid != ::getpid()) {
    for (auto& t : ahead->threads) t.detach();
    ahead = new Ahead();
  }
  return *ahead;
}

struct Shipped {
  std::string file;
  const std::string* name;  // the bundle's, in the list
  std::uintmax_t size = 0;
  std::string digest, error;  // taken later
  Stamp stamp;
};

// Files still unread are hashed by a few threads at once, each taking the
// next file in turn; the call returns when all are done, so the start stays
// on its frame. A few files (those changed since the digests were taken
// ahead) are not worth a thread's start: the caller reads them itself.
constexpr unsigned kHashThreads = 4;
constexpr std::uintmax_t kBytesPerHashThread = 2u << 20;

void TakeDigests(std::vector<Shipped>& files) {
  std::vector<Shipped*> unread;
  std::uintmax_t bytes = 0;
  for (auto& f : files)
    if (f.digest.empty()) {  // not taken lately of this very file
      unread.push_back(&f);
      bytes += f.size;
    }
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t i; (i = next.fetch_add(1)) < unread.size();) {
      try {
        int64_t read = 0;
        unread[i]->digest = MD5Utils::MD5File(unread[i]->file, read);
      } catch (const std::exception& ex) {
        unread[i]->error = ex.what();
      }
    }
  };
  std::vector<std::thread> helpers;
  const auto threads = std::min<std::uintmax_t>({kHashThreads, unread.size(), bytes / kBytesPerHashThread + 1});
  for (unsigned t = 1; t < threads; ++t) {
    try {
      helpers.emplace_back(work);
    } catch (const std::system_error&) {
      break;  // no thread to spare: this one hashes the rest
    }
  }
  work();
  for (auto& h : helpers) h.join();
}

}  // namespace

std::optional<std::string> ShippedBundleCheck::TakeDigest(const std::string& file) {
  auto d = Digest(file);
  if (!d) return std::nullopt;
  if (d->stamp) Remember({{file, *d->stamp}});
  return d->digest;
}

void ShippedBundleCheck::TakeDigestsAhead(const std::string& folder, const std::string& recordFile) {
  // With a record, the check reads only what changed since: nothing to take ahead.
  if (std::error_code e; recordFile.empty() || std::filesystem::exists(recordFile, e) || e) return;
  Ahead& a = DigestsAhead();
  std::lock_guard lock(a.mutex);
  if (a.run) a.run->Stop();
  a.Join();
  auto run = std::make_shared<AheadRun>();
  run->folder = folder;
  a.run = run;
  // Ahead of the check the cores are mostly idle: up to twice the check's own threads.
  const std::size_t threads = std::min<std::size_t>(2 * kHashThreads, std::max(1u, std::thread::hardware_concurrency()));
  for (std::size_t t = 0; t < threads; ++t) {
    try {
      a.threads.emplace_back([run] { run->TakeInTurn(); });
    } catch (const std::system_error&) {
      break;  // no thread to spare: the check reads the rest itself
    }
  }
}

void ShippedBundleCheck::WaitForDigestsAhead(bool help) {
  Ahead& a = DigestsAhead();
  std::lock_guard lock(a.mutex);
  if (a.run && help) {
    // The caller takes files in turn with the threads and waits for none of
    // them; they are joined when the run ends. On a busy machine each
    // blocking wait or new thread can cost a time slice.
    a.run->Finish();
    a.run.reset();
    return;
  }
  if (a.run) a.run->Stop();  // the run ends: nothing more is started
  a.Join();
  a.run.reset();
}

std::optional<ShippedBundleCheck::Problem> ShippedBundleCheck::CheckFiles(const PatchManifest& list,
                                                                          const std::string& folder,
                                                                          const std::string& recordFile) {
  bool damaged = false;
  const auto recorded = ReadRecord(recordFile, damaged);
  std::map<std::string, Stamp> stamps;  // of this list's files that pass
  std::vector<Shipped> files;
  files.reserve(list.DicPatchInfo().size());
  // Each file is looked up from the folder, not along its whole path again.
  const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  struct DirClose {
    int fd;
    ~DirClose() {
      if (fd >= 0) ::close(fd);
    }
  } dirClose{dir};
  for (const auto& [name, e] : list.DicPatchInfo()) {
    std::string file = folder + e.ObfuscatorName;
    const auto what = [&name = name] { return "the bundle " + name; };
    if (!PatchManifest::IsSafeStoredName(e.ObfuscatorName)) return Problem{file, what() + " has no safe file name"};
    // One look at the file gives both its kind and its size (hundreds of bundles).
    struct stat st {};
    const bool found = dir >= 0 ? ::fstatat(dir, e.ObfuscatorName.c_str(), &st, 0) == 0 : ::stat(file.c_str(), &st) == 0;
    if (!found || !S_ISREG(st.st_mode)) return Problem{file, what() + " is missing"};
    const auto size = static_cast<std::uintmax_t>(st.st_size);
    if (size != e.Size)
      return Problem{file, what() + " is damaged (" + std::to_string(size) + " bytes, the bundle list records " +
                               std::to_string(e.Size) + ")"};
    Stamp stamp = StampOf(st, e.MD5);
    auto known = recorded.find(file);
    if (known != recorded.end() && known->second == stamp) {
      stamps.emplace(file, std::move(stamp));
      continue;
    }
    files.push_back({std::move(file), &name, size, {}, {}, std::move(stamp)});
  }
  // The digests taken ahead are waited for only now: the files were looked
  // at meanwhile, and one taken while its file looked as it does now holds.
  WaitForDigestsAhead(true);
  {
    Taken& t = TakenDigests();
    std::lock_guard lock(t.mutex);
    for (auto& f : files)
      if (auto taken = t.stamps.find(f.file); taken != t.stamps.end() && taken->second == f.stamp)
        f.digest = f.stamp.md5;
  }
  TakeDigests(files);
  // A file changed within the file system's time step of its check could be
  // changed again with the same stamp: only files at rest a while are trusted.
  timespec now {};
  ::clock_gettime(CLOCK_REALTIME, &now);
  const long long settled = (static_cast<long long>(now.tv_sec) - 2) * 1000000000LL + now.tv_nsec;
  std::optional<Problem> problem;
  for (const auto& f : files) {
    if (!f.error.empty()) {
      if (!problem) problem = Problem{f.file, "the bundle " + *f.name + " cannot be read (" + f.error + ")"};
    } else if (f.digest != f.stamp.md5) {
      if (!problem) problem = Problem{f.file, "the bundle " + *f.name + " is damaged (its digest is not the one the bundle list records)"};
    } else if (f.stamp.ctimeNs < settled && f.stamp.mtimeNs < settled) {
      stamps[f.file] = f.stamp;
    }
  }
  if (!recordFile.empty() && (stamps != recorded || damaged)) WriteRecord(recordFile, stamps, damaged);
  return problem;
}

std::optional<ShippedBundleCheck::Problem> ShippedBundleCheck::CheckManifest(const std::set<std::string>& manifestBundles,
                                                                             const PatchManifest& list,
                                                                             const std::string& folder) {
  for (const auto& name : manifestBundles)
    if (!list.ContainsByBundleName(name))
      return Problem{folder + name, "the bundle " + name + " of the bundle manifest is not on the bundle list"};
  return std::nullopt;
}

}  // namespace GameFramework

#include "resources/ShippedBundleCheck.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <ctime>
#include <filesystem>
#include <map>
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

void WriteRecord(const std::string& recordFile, const std::map<std::string, Stamp>& stamps, bool damaged) {
  // A damaged record is kept beside the new one, as every damaged file is.
  if (damaged && engine::DamagedCopy::Keep(recordFile) == engine::DamagedCopy::Result::Failed) return;
  auto j = nlohmann::json::object();
  for (const auto& [file, s] : stamps) j[file] = {s.size, s.mtimeNs, s.ctimeNs, s.inode, s.md5};
  Tools::FileManager::Instance().SaveFile(recordFile, j.dump());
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

std::optional<Stamp> TakenStamp(const std::string& file) {
  Taken& t = TakenDigests();
  std::lock_guard lock(t.mutex);
  auto it = t.stamps.find(file);
  if (it == t.stamps.end()) return std::nullopt;
  return it->second;
}

// The digests taken ahead of the check, while they are being taken. A forked
// child has none of its parent's threads: it forgets them.
struct Ahead {
  std::mutex mutex;
  std::vector<std::thread> threads;
  // The files in turn: whoever waits for the threads takes the next ones too.
  std::shared_ptr<const std::vector<std::string>> files;
  std::shared_ptr<std::atomic<std::size_t>> next;
  pid_t pid = ::getpid();
};

void TakeDigestsInTurn(const std::vector<std::string>& files, std::atomic<std::size_t>& next) {
  for (std::size_t i; (i = next.fetch_add(1)) < files.size();) ShippedBundleCheck::TakeDigest(files[i]);
}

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
  std::string what;  // "the bundle <name>"
  std::string md5;   // as the list records it
  std::uintmax_t size = 0;
  std::string digest, error;  // taken later
  Stamp stamp;
};

// Files are hashed by a few threads at once, each taking the next file in
// turn; the call returns when all are done, so the start stays on its frame.
constexpr unsigned kHashThreads = 4;

void TakeDigests(std::vector<Shipped>& files) {
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t i; (i = next.fetch_add(1)) < files.size();) {
      if (!files[i].digest.empty()) continue;  // taken lately of this very file
      try {
        int64_t read = 0;
        files[i].digest = MD5Utils::MD5File(files[i].file, read);
      } catch (const std::exception& ex) {
        files[i].error = ex.what();
      }
    }
  };
  std::vector<std::thread> helpers;
  const unsigned extra = std::min<std::size_t>(kHashThreads, files.size()) > 1
                             ? static_cast<unsigned>(std::min<std::size_t>(kHashThreads, files.size())) - 1
                             : 0;
  for (unsigned t = 0; t < extra; ++t) {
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
  struct stat before {}, after {};
  if (::stat(file.c_str(), &before) != 0 || !S_ISREG(before.st_mode)) return std::nullopt;
  std::string digest;
  try {
    std::int64_t read = 0;
    digest = MD5Utils::MD5File(file, read);
  } catch (const std::exception&) {
    return std::nullopt;
  }
  // Remembered only when the file stayed as it was while it was read.
  if (::stat(file.c_str(), &after) == 0 && StampOf(before, digest) == StampOf(after, digest)) {
    Taken& t = TakenDigests();
    std::lock_guard lock(t.mutex);
    t.stamps[file] = StampOf(before, digest);
  }
  return digest;
}

void ShippedBundleCheck::TakeDigestsAhead(const std::string& folder, const std::string& recordFile) {
  // With a record, the check reads only what changed since: nothing to take ahead.
  if (std::error_code e; recordFile.empty() || std::filesystem::exists(recordFile, e) || e) return;
  std::vector<std::string> files;
  std::error_code ec;
  for (std::filesystem::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec)) files.push_back(it->path().string());
  if (files.empty()) return;
  auto shared = std::make_shared<const std::vector<std::string>>(std::move(files));
  auto next = std::make_shared<std::atomic<std::size_t>>(0);
  Ahead& a = DigestsAhead();
  std::lock_guard lock(a.mutex);
  a.files = shared;
  a.next = next;
  // Ahead of the check the cores are mostly idle: up to twice the check's own threads.
  const std::size_t threads =
      std::min<std::size_t>({2 * kHashThreads, std::max(1u, std::thread::hardware_concurrency()), shared->size()});
  for (std::size_t t = 0; t < threads; ++t) {
    try {
      a.threads.emplace_back([shared, next] { TakeDigestsInTurn(*shared, *next); });
    } catch (const std::system_error&) {
      break;  // no thread to spare: the check reads the rest itself
    }
  }
}

void ShippedBundleCheck::WaitForDigestsAhead(bool help) {
  Ahead& a = DigestsAhead();
  std::lock_guard lock(a.mutex);
  if (a.files && a.next) {
    if (help) {
      // On a busy machine the waiting thread and the check's own hashers are
      // more shares of the cores for the files still unread.
      const auto& files = *a.files;
      auto& next = *a.next;
      std::vector<std::thread> helpers;
      for (unsigned t = 1; t < kHashThreads && next.load() < files.size(); ++t) {
        try {
          helpers.emplace_back([&] { TakeDigestsInTurn(files, next); });
        } catch (const std::system_error&) {
          break;
        }
      }
      TakeDigestsInTurn(files, next);
      for (auto& h : helpers) h.join();
    } else {
      a.next->store(a.files->size());  // the run ends: nothing more is started
    }
  }
  for (auto& t : a.threads)
    if (t.joinable()) t.join();
  a.threads.clear();
  a.files.reset();
  a.next.reset();
}

std::optional<ShippedBundleCheck::Problem> ShippedBundleCheck::CheckFiles(const PatchManifest& list,
                                                                          const std::string& folder,
                                                                          const std::string& recordFile) {
  WaitForDigestsAhead(true);
  bool damaged = false;
  const auto recorded = ReadRecord(recordFile, damaged);
  std::map<std::string, Stamp> stamps;  // of this list's files that pass
  std::vector<Shipped> files;
  for (const auto& [name, e] : list.DicPatchInfo()) {
    const std::string file = folder + e.ObfuscatorName;
    const std::string what = "the bundle " + name;
    if (!PatchManifest::IsSafeStoredName(e.ObfuscatorName)) return Problem{file, what + " has no safe file name"};
    // One look at the file gives both its kind and its size (hundreds of bundles).
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return Problem{file, what + " is missing"};
    const auto size = static_cast<std::uintmax_t>(st.st_size);
    if (size != e.Size)
      return Problem{file, what + " is damaged (" + std::to_string(size) + " bytes, the bundle list records " +
                               std::to_string(e.Size) + ")"};
    Stamp stamp = StampOf(st, e.MD5);
    auto known = recorded.find(file);
    if (known != recorded.end() && known->second == stamp) {
      stamps.emplace(file, std::move(stamp));
      continue;
    }
    std::string digest;
    if (auto taken = TakenStamp(file); taken && taken->md5 == e.MD5 && *taken == stamp) digest = e.MD5;
    files.push_back({file, what, e.MD5, size, std::move(digest), {}, std::move(stamp)});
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
      if (!problem) problem = Problem{f.file, f.what + " cannot be read (" + f.error + ")"};
    } else if (f.digest != f.md5) {
      if (!problem) problem = Problem{f.file, f.what + " is damaged (its digest is not the one the bundle list records)"};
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

/*
 * Reads bundles on a background job and holds the bytes until a load asks for them. Start marks
 * the key as underway, ReadAhead does the file work, and the completion callback hands the parsed
 * documents to ParsedJsonCache and files the bytes under path and offset. Take gives them out
 * after comparing the file's stamp again. The shared State has no lock, so ReadAhead must stay
 * away from it and the functions that use it must run on one thread.
 */
#include "engine/assets/BundleWarm.h"

#include <sys/stat.h>
#include <time.h>

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <utility>

#include "engine/assets/AssetStore.h"
#include "engine/assets/BundleFile.h"
#include "engine/assets/ParsedJsonCache.h"
#include "engine/core/BackgroundJobs.h"

namespace engine {

namespace {

// Identifies one version of a file: device and inode change when another file is put in its place,
// size and times when it is rewritten.
struct Stamp {
  dev_t dev = 0;
  ino_t ino = 0;
  off_t size = 0;
  std::int64_t mtime = 0, ctime = 0;
  friend bool operator==(const Stamp&, const Stamp&) = default;
};

Stamp StampFrom(const struct stat& st) {
  return Stamp{st.st_dev, st.st_ino, st.st_size,
               static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
               static_cast<std::int64_t>(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec};
}

std::optional<Stamp> StampOf(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  return StampFrom(st);
}

using Key = std::pair<std::string, std::uint64_t>;

struct Read {
  Stamp stamp;
  BundleBytes bytes;
  std::vector<std::pair<std::string, ParsedJsonCache::Document>> docs;
};

// bytes is the sum of the sizes in kept, and order holds each kept key once; whatever adds or
// removes a read must update all three.
struct State {
  std::map<Key, Read> kept;
  std::deque<Key> order;  // oldest first
  std::size_t bytes = 0;
  std::set<Key> underway;
  bool resetHooked = false;
};

State& S() {
  static State s;
  if (!s.resetHooked) {
    // Set before the hook is registered, since the hook calls S() itself and must not register
    // another.
    s.resetHooked = true;
    AssetStore::OnReset([] {
      State& r = S();
      r.kept.clear();
      r.order.clear();
      r.bytes = 0;
      r.underway.clear();
    });
    AssetStore::EnsureStarted();
  }
  return s;
}

constexpr std::int64_t kAtRestNs = 2'000'000'000;

bool IsJsonEntry(const std::string& type) { return type == "GameObject" || type == "SpriteAtlas"; }

// Worker side: only the file, no engine state.
std::optional<Read> ReadAhead(const std::string& path, std::uint64_t offset) {
  Read r;
  std::string error;
  struct stat st {};
  if (!BundleBytes::ReadFile(path, offset, r.bytes, error, &st)) return std::nullopt;
  // A file rewritten while it was read is left to its real load.
  const Stamp before = StampFrom(st);
  // A file that has vanished gives nullopt, which also compares unequal and ends the read.
  if (StampOf(path) != before) return std::nullopt;
  r.stamp = before;
  auto file = BundleFile::Parse(r.bytes, &error);
  if (!file) return std::nullopt;
  // Within the file system's time step a rewrite in place could keep the
  // stamp: the bytes of a file changed lately are not kept (its layouts are,
  // being kept by their text).
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  // With an mtime 1.5 s ago the difference is 1,500,000,000, not above the limit, so the file is
  // not at rest; an mtime in the future gives a negative difference and the same answer.
  const bool atRest = static_cast<std::int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec - r.stamp.mtime > kAtRestNs;
  auto add = [&](const BundleEntry& e) {
    auto p = file->Payload(r.bytes, e);
    // Copied, because the documents outlive r.bytes, which may be emptied below.
    std::string text(p.begin(), p.end());
    if (auto doc = ParsedJsonCache::ParseText(text)) r.docs.emplace_back(std::move(text), std::move(doc));
  };
  for (const auto& e : file->assets)
    if (IsJsonEntry(e.type)) add(e);
  for (const auto& e : file->scenes) add(e);
  if (!atRest) r.bytes = BundleBytes();
  return r;
}

// key must not refer to an element of s.order, which is erased by comparing with it; the trimming
// loop therefore passes a copy.
void Drop(State& s, const Key& key) {
  auto it = s.kept.find(key);
  if (it == s.kept.end()) return;
  s.bytes -= it->second.bytes.size();
  s.kept.erase(it);
  std::erase(s.order, key);
}

}  // namespace

void BundleWarm::Start(const std::string& path, std::uint64_t offset) {
  State& s = S();
  Key key{path, offset};
  // The insert is both test and mark: a second Start for a key underway stops here.
  if (s.kept.count(key) || !s.underway.insert(key).second) return;
  using Result = std::shared_ptr<std::optional<Read>>;
  BackgroundJobs::Instance().Run<Result>(
      [path, offset] { return std::make_shared<std::optional<Read>>(ReadAhead(path, offset)); },
      [key](Result r) {
        State& st = S();
        // Cleared before the result is looked at, so a failed read can be started again.
        st.underway.erase(key);
        if (!r || !*r) return;
        Read& read = **r;
        for (auto& [text, doc] : read.docs) ParsedJsonCache::Keep(std::move(text), std::move(doc));
        read.docs.clear();
        // emplace would leave an existing entry in place while its size was counted twice, so the
        // old one goes first.
        Drop(st, key);
        if (read.bytes.empty()) return;
        st.bytes += read.bytes.size();
        st.kept.emplace(key, std::move(read));
        // Newest at the back, so trimming begins with the oldest. A single read of 9 MiB exceeds
        // the 8 MiB budget alone and is dropped too.
        st.order.push_back(key);
        while (st.bytes > kBudgetBytes && !st.order.empty()) Drop(st, Key(st.order.front()));
      });
}

std::optional<BundleBytes> BundleWarm::Take(const std::string& path, std::uint64_t offset) {
  State& s = S();
  if (s.kept.empty()) return std::nullopt;
  const Key key{path, offset};
  auto it = s.kept.find(key);
  if (it == s.kept.end()) return std::nullopt;
  s.bytes -= it->second.bytes.size();
  Read read = std::move(it->second);
  // Removed before the stamp is compared, so a stale read is discarded as well.
  s.kept.erase(it);
  std::erase(s.order, key);
  if (StampOf(path) != read.stamp) return std::nullopt;
  return std::move(read.bytes);
}

std::size_t BundleWarm::KeptCount() { return S().kept.size(); }

}  // namespace engine

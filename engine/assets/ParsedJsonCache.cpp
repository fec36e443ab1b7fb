/*
 * Maps JSON texts to their parsed documents, with a recency list beside the map and one mutex over
 * both. Parse looks a text up under the lock, parses a miss with the lock released, then takes it
 * again to store the result. Map, list and byte count must change together, since eviction reads
 * the text to drop through the list.
 */
#include "engine/assets/ParsedJsonCache.h"

#include <list>
#include <mutex>
#include <unordered_map>
#include <utility>

#include "engine/assets/AssetStore.h"

namespace engine {

namespace {

// With is_transparent here and std::equal_to<> in the map, find takes a string_view without
// copying the text into a std::string.
struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

struct State {
  std::mutex mutex;
  // Most recently used first; the map's keys are the texts themselves, so a
  // hit is exact.
  std::list<const std::string*> order;
  struct Kept {
    ParsedJsonCache::Document doc;
    // This text's place in order, so a hit can move it to the front without a search.
    std::list<const std::string*>::iterator at;
  };
  std::unordered_map<std::string, Kept, TextHash, std::equal_to<>> kept;
  // Sum of the key lengths; the memory of the parsed documents is not counted.
  std::size_t bytes = 0;
  bool resetHooked = false;
};

State& S() {
  static State s;
  return s;
}

// Runs with the mutex held, and Clear locks that same mutex, so the callback must not be run from
// inside this function.
void HookReset(State& s) {
  if (s.resetHooked) return;
  s.resetHooked = true;
  AssetStore::OnReset([] { ParsedJsonCache::Clear(); });
  AssetStore::EnsureStarted();
}

// Called with the lock held.
void KeepLocked(State& s, std::string text, ParsedJsonCache::Document doc) {
  // A text larger than the whole budget would push out all others and then itself.
  if (text.size() > ParsedJsonCache::kBudgetBytes) return;
  auto [it, added] = s.kept.try_emplace(std::move(text), State::Kept{std::move(doc), {}});
  // Another thread may have stored the same text meanwhile; the first document stays.
  if (!added) return;
  // Map nodes keep their address when the table grows, so the list can point at the key.
  s.order.push_front(&it->first);
  it->second.at = s.order.begin();
  s.bytes += it->first.size();
  // With 1.5 MiB kept, adding 1 MiB drops texts from the back until at most 2 MiB remain. The new
  // text sits in front and fits alone, so it survives.
  while (s.bytes > ParsedJsonCache::kBudgetBytes && !s.order.empty()) {
    auto oldest = s.kept.find(std::string_view(*s.order.back()));
    s.bytes -= oldest->first.size();
    s.order.pop_back();
    // Comes last, as it frees the string that the size and the list entry refer to.
    s.kept.erase(oldest);
  }
}

}  // namespace

ParsedJsonCache::Document ParsedJsonCache::ParseText(std::string_view text) {
  // The final false turns exceptions off; bad text gives a discarded value instead.
  auto j = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
  if (j.is_discarded()) return nullptr;
  return std::make_shared<const nlohmann::json>(std::move(j));
}

ParsedJsonCache::Document ParsedJsonCache::Parse(std::span<const std::uint8_t> text) {
  return Parse(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()));
}

ParsedJsonCache::Document ParsedJsonCache::Parse(std::string_view text) {
  State& s = S();
  {
    std::lock_guard lock(s.mutex);
    HookReset(s);
    if (auto it = s.kept.find(text); it != s.kept.end()) {
      s.order.splice(s.order.begin(), s.order, it->second.at);
      return it->second.doc;
    }
  }
  // Parsed unlocked so a long text does not hold up other threads; two of them may parse the same
  // text at once.
  Document doc = ParseText(text);
  if (doc) {
    std::lock_guard lock(s.mutex);
    KeepLocked(s, std::string(text), doc);
  }
  return doc;
}

void ParsedJsonCache::Keep(std::string text, Document doc) {
  if (!doc) return;
  State& s = S();
  std::lock_guard lock(s.mutex);
  HookReset(s);
  KeepLocked(s, std::move(text), std::move(doc));
}

std::size_t ParsedJsonCache::KeptBytes() {
  std::lock_guard lock(S().mutex);
  return S().bytes;
}

std::size_t ParsedJsonCache::KeptCount() {
  std::lock_guard lock(S().mutex);
  return S().kept.size();
}

void ParsedJsonCache::Clear() {
  State& s = S();
  std::lock_guard lock(s.mutex);
  // Documents that callers still hold live on through their shared_ptr.
  s.kept.clear();
  s.order.clear();
  s.bytes = 0;
}

}  // namespace engine

/*
 * Keeps preferences as one JSON object in memory, filled from disk on first use and written back
 * by Save. Accessors call Load first, and changes only mark the shared State dirty. Damage found
 * while loading or reading sets a second flag, which makes Save keep a copy of the old file before
 * replacing it.
 */
#include "engine/core/PlayerPrefs.h"

#include <cstdint>
#include <filesystem>
#include <limits>
#include <type_traits>
#include <fstream>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/DamagedCopy.h"
#include "engine/core/Debug.h"
#include "engine/core/StoredFile.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
struct State {
  bool loaded = false;
  // True when memory holds changes the file lacks; Save does nothing without it.
  bool dirty = false;
  bool unreadable = false;  // the file on disk could not be read
  std::string path;
  nlohmann::json values = nlohmann::json::object();
};
State& S() {
  static State s;
  return s;
}

void Load() {
  auto& s = S();
  if (s.loaded) return;
  // Set before reading, so a missing or damaged file is not read again on each access.
  s.loaded = true;
  s.dirty = false;
  s.unreadable = false;
  s.values = nlohmann::json::object();
  s.path = (fs::path(Application::persistentDataPath()) / "PlayerPrefs.json").string();
  std::error_code ec;
  if (!fs::exists(s.path, ec)) return;
  std::ifstream in(s.path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  // With exceptions switched off, bad text comes back as a discarded value, which the next test
  // catches.
  auto parsed = nlohmann::json::parse(text.str(), nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) {
    Debug::LogError("PlayerPrefs: " + s.path + " is damaged; starting with empty preferences");
    s.unreadable = true;
    return;
  }
  for (auto it = parsed.begin(); it != parsed.end(); ++it) {
    // Booleans, nulls, arrays and objects are left out of memory, so the next written file lacks
    // them. Loading alone does not set dirty, so the file stays untouched until something changes.
    if (it->is_number() || it->is_string()) {
      s.values[it.key()] = *it;
    } else {
      // Nothing this class writes: the file is damaged, and kept as a copy before it is written.
      Debug::LogWarning("PlayerPrefs: " + s.path + " is damaged: ignoring key '" + it.key() +
                        "' with an unsupported value");
      s.unreadable = true;
    }
  }
}

void Set(const std::string& key, nlohmann::json v) {
  // Must come first: a later first Load would replace the values and lose this one.
  Load();
  S().values[key] = std::move(v);
  S().dirty = true;
}

// A stored value of another kind than the one read is damage: named in a
// line, the file kept as a copy at the next save, and the default stored.
template <class T>
T Read(const std::string& key, const T& defaultValue, bool (nlohmann::json::*fits)() const noexcept,
       const char* kind) {
  Load();
  auto& s = S();
  auto it = s.values.find(key);
  if (it == s.values.end()) return defaultValue;
  // fits points to the json type test for the wanted kind, so a text stored under a key read with
  // GetInt fails here and falls through to the damage handling.
  if (((*it).*fits)()) {
    if constexpr (std::is_same_v<T, int>) {
      constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<int>::max());
      // Large unsigned values are compared as unsigned, because converted to a signed type
      // 18446744073709551615 would become -1 and pass as an int. The signed branch checks both
      // ends of the range.
      const bool fitsInt = it->is_number_unsigned() ? it->template get<std::uint64_t>() <= kMax
                                                    : it->template get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                                          it->template get<std::int64_t>() <= std::numeric_limits<int>::max();
      if (fitsInt) return static_cast<int>(it->template get<std::int64_t>());
    } else {
      return it->template get<T>();
    }
  }
  Debug::LogWarning("PlayerPrefs: " + s.path + " is damaged: key '" + key + "' holds " + it->dump() + ", not " +
                    kind + "; its default is stored");
  // Storing the default means the warning appears once per damaged key, not on each read. The flag
  // has the old file copied before that default reaches disk.
  s.unreadable = true;
  *it = defaultValue;
  s.dirty = true;
  return defaultValue;
}
}  // namespace

void PlayerPrefs::SetInt(const std::string& key, int value) { Set(key, value); }
// Widened to double, the type json stores, which holds each finite float exactly.
void PlayerPrefs::SetFloat(const std::string& key, float value) { Set(key, static_cast<double>(value)); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Set(key, value); }

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
  return Read<int>(key, defaultValue, &nlohmann::json::is_number_integer, "a whole number");
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
  // Accepts whole numbers too, so a value stored with SetInt can be read as a float.
  return Read<float>(key, defaultValue, &nlohmann::json::is_number, "a number");
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  return Read<std::string>(key, defaultValue, &nlohmann::json::is_string, "a text");
}

bool PlayerPrefs::HasKey(const std::string& key) {
  Load();
  return S().values.contains(key);
}

void PlayerPrefs::DeleteKey(const std::string& key) {
  Load();
  // Deleting an absent key leaves dirty alone and causes no needless write.
  if (S().values.erase(key)) S().dirty = true;
}

void PlayerPrefs::DeleteAll() {
  Load();
  // Leaves unreadable as it was, so a damaged file is still copied before the empty set replaces
  // it.
  S().values = nlohmann::json::object();
  S().dirty = true;
}

bool PlayerPrefs::Save() {
  auto& s = S();
  // Nothing to write counts as success.
  if (!s.loaded || !s.dirty) return true;
  std::error_code ec;
  fs::create_directories(fs::path(s.path).parent_path(), ec);
  if (s.unreadable) {
    // Without its copy the damaged file stays as it is; the next save tries again.
    if (DamagedCopy::Keep(s.path) == DamagedCopy::Result::Failed) return false;
    // Cleared only after the copy step has not failed, and before the write, so a retry after a
    // failed write does not copy again.
    s.unreadable = false;
  }
  // The replace handler substitutes invalid UTF-8 in stored strings, where the default one would
  // throw.
  if (!StoredFile::Replace(s.path, s.values.dump(2, ' ', false, nlohmann::json::error_handler_t::replace))) {
    Debug::LogError("PlayerPrefs: could not replace " + s.path);
    // dirty stays set, so the next Save tries again.
    return false;
  }
  s.dirty = false;
  return true;
}

std::string PlayerPrefs::FilePath() {
  // The path is worked out during Load, so it is empty before that.
  Load();
  return S().path;
}

// Unsaved changes are lost, since nothing is written first.
void PlayerPrefs::Reset() { S() = State{}; }

}  // namespace engine

/*
 * Reads a JSON file of saved records, checks it against the records the game keeps and writes each
 * one encrypted into the data folder. Reading comes first and fills the list that the other steps
 * share. The two checks get the known keys and the fresh records from their caller, and writing
 * repeats neither of them, so they belong before it. Each step reports trouble as a message, empty
 * on success.
 */
#include "app/PlayerRecords.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/foundation/data/EncryptedFileHelper.h"

namespace tolvane_app {

namespace {
namespace fs = std::filesystem;

// A key names a file of the saves folder: letters, digits and '_' only, so
// that no key reaches outside it.
bool PlainKey(const std::string& key) {
  // The limit of 64 keeps the file name, with ".txt" added, at 68 characters or fewer.
  if (key.empty() || key.size() > 64) return false;
  for (char c : key)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
  return true;
}

using Json = nlohmann::json;

const char* KindName(const Json& v) {
  if (v.is_number()) return "a number";
  if (v.is_boolean()) return "true or false";
  if (v.is_string()) return "a text";
  if (v.is_array()) return "a list";
  if (v.is_object()) return "an object";
  return "null";
}

bool SameKind(const Json& given, const Json& fresh) {
  if (fresh.is_null()) return true;  // a field a fresh record leaves empty takes any value
  // The JSON library stores 5, -5 and 0.5 as three different types, so comparing type() would
  // refuse a negative number where the fresh record holds 0.
  if (fresh.is_number()) return given.is_number();
  return given.type() == fresh.type();
}

// The first field of given that fresh lacks or holds as another kind, as a
// dotted path with its reason. Objects are followed where fresh names fields;
// list items are checked against a fresh record's first item.
std::string Mismatch(const Json& given, const Json& fresh, const std::string& path) {
  if (!SameKind(given, fresh))
    return "'" + path + "' is " + KindName(given) + ", the game keeps " + KindName(fresh) + " there";
  // A fresh object without fields gives no names to compare with, so it takes any keys, unchecked.
  // A null fresh value counts as empty too.
  if (given.is_object() && !fresh.empty()) {
    for (const auto& [name, value] : given.items()) {
      const std::string at = path.empty() ? name : path + "." + name;
      // This test must come before fresh[name]: on a const object, reading a key that is absent is
      // undefined.
      if (!fresh.contains(name)) return "'" + at + "' is not a field of it";
      if (std::string why = Mismatch(value, fresh[name], at); !why.empty()) return why;
    }
  }
  // An empty fresh list has no item to serve as a model, so it takes any items. Otherwise a fault
  // in the third item is reported with a path such as "name[2].field".
  if (given.is_array() && !fresh.empty())
    for (size_t i = 0; i < given.size(); ++i)
      if (std::string why = Mismatch(given[i], fresh[0], path + "[" + std::to_string(i) + "]"); !why.empty())
        return why;
  return {};
}
}  // namespace

PlayerRecords ReadPlayerRecords(const std::string& file) {
  PlayerRecords r;
  r.file = file;
  std::error_code ec;
  if (!fs::exists(file, ec)) {
    r.error = "--player: cannot read " + file + ": no such file";
    return r;
  }
  if (!fs::is_regular_file(file, ec)) {
    r.error = "--player: cannot read " + file + ": it is not a file";
    return r;
  }
  std::ifstream in(file, std::ios::binary);
  std::string text;
  try {
    // These iterators read the stream's buffer directly, so reaching the end sets no flag on in.
    // An exception while reading becomes badbit, and the one test below then covers a failed open
    // and a failed read.
    if (in) text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  } catch (const std::exception&) {
    in.setstate(std::ios::badbit);
  }
  if (!in) {
    r.error = "--player: cannot read " + file;
    return r;
  }
  // With exceptions turned off, broken JSON gives a discarded value, which is not an object
  // either, so one test catches both cases.
  const auto all = nlohmann::json::parse(text, nullptr, false);
  if (!all.is_object()) {
    r.error = "--player: " + file + " is not a JSON object of record key -> record";
    return r;
  }
  for (const auto& [key, record] : all.items()) {
    if (!PlainKey(key)) {
      r.error = "--player: the record key '" + key + "' is not a plain name (letters, digits, _)";
      break;
    }
    if (!record.is_object()) {
      r.error = "--player: the record '" + key + "' is not a JSON object";
      break;
    }
    r.records.emplace_back(key, record.dump());
  }
  // All or nothing: records gathered before the bad one are dropped.
  if (!r.error.empty()) r.records.clear();
  return r;
}

std::string CheckPlayerRecordKeys(const PlayerRecords& player, const std::vector<std::string>& gameKeys) {
  for (const auto& [key, json] : player.records)
    if (std::find(gameKeys.begin(), gameKeys.end(), key) == gameKeys.end())
      return "--player: '" + key + "' is not a record the game keeps";
  return {};
}

std::string CheckPlayerRecordFields(const PlayerRecords& player,
                                    const std::function<std::string(const std::string& key)>& freshRecord) {
  for (const auto& [key, text] : player.records) {
    const auto fresh = Json::parse(freshRecord(key), nullptr, false);
    // Without a usable fresh record there is nothing to compare with, so this record passes and
    // the next one is checked.
    if (!fresh.is_object() || fresh.empty()) continue;
    const std::string why = Mismatch(Json::parse(text), fresh, "");
    if (!why.empty()) return "--player: " + player.file + ": in the record '" + key + "', " + why;
  }
  return {};
}

std::string WritePlayerRecords(const PlayerRecords& player, const std::string& dataDir) {
  const fs::path folder = fs::path(dataDir) / "LocalFile" / "Tolvane";
  std::error_code ec;
  fs::create_directories(folder, ec);
  // A folder that already exists sets no error.
  if (ec) return "--player: cannot make " + folder.string() + ": " + ec.message();
  for (const auto& [key, json] : player.records) {
    const auto bytes = GameFramework::EncryptedFileHelper::EncryptText(json);
    // Replaces an earlier save of the same record. A failure stops the loop, and records written
    // before it stay.
    std::ofstream out(folder / (key + ".txt"), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) return "--player: cannot write the record '" + key + "' into " + folder.string();
  }
  return {};
}

}  // namespace tolvane_app

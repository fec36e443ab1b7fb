#include "app/PlayerRecords.h"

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
  if (key.empty() || key.size() > 64) return false;
  for (char c : key)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
  return true;
}
}  // namespace

std::string WritePlayerRecords(const std::string& file, const std::string& dataDir) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return "--player: cannot read " + file;
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto all = nlohmann::json::parse(text, nullptr, false);
  if (!all.is_object()) return "--player: " + file + " is not a JSON object of record key -> record";
  std::vector<std::pair<std::string, std::string>> records;
  for (const auto& [key, record] : all.items()) {
    if (!PlainKey(key)) return "--player: the record key '" + key + "' is not a plain name (letters, digits, _)";
    if (!record.is_object()) return "--player: the record '" + key + "' is not a JSON object";
    records.emplace_back(key, record.dump());
  }
  const fs::path folder = fs::path(dataDir) / "LocalFile" / "Tolvane";
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) return "--player: cannot make " + folder.string() + ": " + ec.message();
  for (const auto& [key, json] : records) {
    const auto bytes = GameFramework::EncryptedFileHelper::EncryptText(json);
    std::ofstream out(folder / (key + ".txt"), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) return "--player: cannot write the record '" + key + "' into " + folder.string();
  }
  return {};
}

}  // namespace tolvane_app

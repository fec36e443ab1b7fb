#pragma once
// A player's saved records as the game keeps them (enciphered, one file per
// record key), written before a run and read after it.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "game/foundation/data/EncryptedFileHelper.h"
#include "game/level/LevelData.h"

namespace e2e {

inline std::filesystem::path SavedRecordPath(const std::filesystem::path& data, const std::string& key) {
  return data / "LocalFile/Tolvane" / (key + ".txt");
}

inline void WriteRecord(const std::filesystem::path& data, const std::string& key, const std::string& text) {
  std::filesystem::create_directories(data / "LocalFile/Tolvane");
  const auto bytes = GameFramework::EncryptedFileHelper::EncryptText(text);
  std::ofstream(SavedRecordPath(data, key), std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadRecord(const std::filesystem::path& data, const std::string& key) {
  std::ifstream in(SavedRecordPath(data, key), std::ios::binary);
  const std::string raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  using Helper = GameFramework::EncryptedFileHelper;
  return Helper::DecryptText(Helper::Bytes(raw.begin(), raw.end()));
}

// A player on the normal line at the level, past the first-time guides and
// with the triple speed unlocked, so a run goes straight to what it tests.
inline void WritePlayerAtLevel(const std::filesystem::path& data, int levelIndex) {
  Tolvane::LevelData level = Tolvane::LevelData::Fresh(100);
  level.curleveIndex = level.curMaxLevelIndex = levelIndex;
  level.isFirstEnterGame = false;
  level.isAlreadyUnlockPassLv = true;
  level.isFirstUnlockQucikPass = false;
  level.isComQucikPassGuide = true;
  WriteRecord(data, "LevelManager", level.ToJson());
  WriteRecord(data, "ThreeRatioUIManager", R"({"curTimeCount":0,"lastTimeSpan":0,"isUnlock":true,"curRatio":1})");
}

}  // namespace e2e

namespace e2e {

// A player as tolvane --player reads one: a JSON object of record key -> record.
inline void WritePlayer(const std::filesystem::path& data, const std::filesystem::path& playerFile) {
  std::ifstream in(playerFile);
  const auto records = nlohmann::json::parse(in, nullptr, false);
  for (const auto& [key, record] : records.items()) WriteRecord(data, key, record.dump());
}

}  // namespace e2e

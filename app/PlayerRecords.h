#pragma once
// --player: a player's saved records written into the data folder before the
// game starts, so a later part of the game (a mode unlocked, a level far along
// the line) can be tried or pictured from a fresh folder.

#include <string>
#include <utility>
#include <vector>

namespace tolvane_app {

struct PlayerRecords {
  std::vector<std::pair<std::string, std::string>> records;  // key -> record's JSON text
  std::string error;  // why the file cannot be used; empty when it can
};

// Reads a JSON object of record key -> record (a JSON object) from file.
PlayerRecords ReadPlayerRecords(const std::string& file);
// Why a record's key is none of the game's record keys, or an empty text.
std::string CheckPlayerRecordKeys(const PlayerRecords& player, const std::vector<std::string>& gameKeys);
// Writes each record enciphered, as the game keeps it, under dataDir. Returns
// why it could not, or an empty text.
std::string WritePlayerRecords(const PlayerRecords& player, const std::string& dataDir);

}  // namespace tolvane_app

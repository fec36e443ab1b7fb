#pragma once
// --player: a player's saved records written into the data folder before the
// game starts, so a later part of the game (a mode unlocked, a level far along
// the line) can be tried or pictured from a fresh folder.

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tolvane_app {

struct PlayerRecords {
  std::vector<std::pair<std::string, std::string>> records;  // key -> record's JSON text
  std::string error;  // why the file cannot be used; empty when it can
  std::string file;
};

// Reads a JSON object of record key -> record (a JSON object) from file.
PlayerRecords ReadPlayerRecords(const std::string& file);
// Why a record's key is none of the game's record keys, or an empty text.
std::string CheckPlayerRecordKeys(const PlayerRecords& player, const std::vector<std::string>& gameKeys);
// Why a record does not match the game's fresh record of its key (a field it
// lacks, or a value of another JSON kind; any number goes where a number
// does), or an empty text. A key whose fresh record is empty is not checked.
std::string CheckPlayerRecordFields(const PlayerRecords& player,
                                    const std::function<std::string(const std::string& key)>& freshRecord);
// Writes each record enciphered, as the game keeps it, under dataDir. Returns
// why it could not, or an empty text.
std::string WritePlayerRecords(const PlayerRecords& player, const std::string& dataDir);

}  // namespace tolvane_app

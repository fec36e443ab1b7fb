#pragma once
// --player: a player's saved records written into the data folder before the
// game starts, so a later part of the game (a mode unlocked, a level far along
// the line) can be tried or pictured from a fresh folder.

#include <string>

namespace tolvane_app {

// Reads a JSON object of record key -> record (a JSON object) from file and
// writes each record enciphered, as the game keeps it, under dataDir. Returns
// why it could not (nothing is written then), or an empty text.
std::string WritePlayerRecords(const std::string& file, const std::string& dataDir);

}  // namespace tolvane_app

#pragma once
// The level table as the game reads it, written the same way by every tool.

#include <string>
#include <vector>

#include "tools/levelgen/LevelLine.h"

namespace levelgen {

// The table text, one row a line so that it stays readable and its changes
// reviewable.
std::string LevelTableText(const std::vector<LevelRow>& rows);

// Writes the text whole; false when the file could not be written.
bool WriteTextFile(const std::string& path, const std::string& text);

}  // namespace levelgen

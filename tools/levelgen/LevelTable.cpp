/*
 * Turns level rows into the JSON text of the level table and writes text to disk.
 */
#include "tools/levelgen/LevelTable.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace levelgen {

std::string LevelTableText(const std::vector<LevelRow>& rows) {
  std::ostringstream file;
  file << "{\"Datas\":[\n";
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& r = rows[i];
    // The ordered type keeps keys in the order they are assigned, so moving a line below changes
    // the written table.
    nlohmann::ordered_json j;
    j["id"] = r.id;
    j["isLevelUpUp"] = 0;
    j["unlockLvCon"] = r.unlockLvCon;
    j["cpuLine"] = r.cpuLine;
    j["cups"] = r.cups;
    j["cupWaterNum"] = r.cupWaterNum;
    j["waters"] = r.waters;
    // An unset optional leaves the key out, while a set but empty list is written as an empty
    // array.
    if (r.watersEndgame) j["waters_endgame"] = *r.watersEndgame;
    j["initStartStep"] = 0;
    j["Difficult"] = r.Difficult;
    j["limitTime"] = 0;
    j["levelDiffId"] = r.levelDiffId;
    j["unlockCoinNum"] = 0;
    j["passCoinNum"] = r.passCoinNum;
    j["addCoinRat"] = 0;
    j["savePortCoin"] = r.savePortCoin;
    j["greatStepNum"] = r.greatStepNum;
    j["diffType"] = r.diffType;
    j["comStepNum"] = r.comStepNum;
    j["calCirNum"] = 0;
    file << j.dump() << (i + 1 < rows.size() ? ",\n" : "\n");
  }
  file << "]}\n";
  return file.str();
}

bool WriteTextFile(const std::string& path, const std::string& text) {
  std::ofstream stream(path, std::ios::binary | std::ios::trunc);
  // Flushing before the result is tested lets a failure to write buffered bytes return false too.
  return stream && stream.write(text.data(), static_cast<std::streamsize>(text.size())).flush();
}

}  // namespace levelgen

// Writes the level table of the normal line from a fixed seed.
//   levelgen [--line normal|stick] [--count N] [--seed S] OUT_FILE...
// Every output gets the same table (the default level table and the normal
// line's own level-table asset hold the same line).
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/levelgen/LevelLine.h"

int main(int argc, char** argv) {
  int count = 1200;
  std::uint64_t seed = 20260101;
  bool stick = false;
  bool countSet = false;
  bool seedSet = false;
  std::vector<std::string> outs;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--count" && i + 1 < argc) {
      count = std::atoi(argv[++i]);
      countSet = true;
    } else if (arg == "--seed" && i + 1 < argc) {
      seed = std::strtoull(argv[++i], nullptr, 10);
      seedSet = true;
    } else if (arg == "--line" && i + 1 < argc) {
      stick = std::string(argv[++i]) == "stick";
    } else {
      outs.push_back(arg);
    }
  }
  if (outs.empty() || count < 2) {
    std::fprintf(stderr, "usage: levelgen [--line normal|stick] [--count N>=2] [--seed S] OUT_FILE...\n");
    return 2;
  }
  std::string report;
  // The stick line has its own length and seed unless they are given.
  if (stick && !countSet) count = 120;
  if (stick && !seedSet) seed = 20261230;
  const auto rows = stick ? levelgen::BuildStickLine(count, seed, report) : levelgen::BuildLevelLine(count, seed, report);
  // One row per line keeps the table readable and its changes reviewable.
  std::ostringstream file;
  file << "{\"Datas\":[\n";
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& r = rows[i];
    nlohmann::ordered_json j;
    j["id"] = r.id;
    j["isLevelUpUp"] = 0;
    j["unlockLvCon"] = 0;
    j["cpuLine"] = r.cpuLine;
    j["cups"] = r.cups;
    j["cupWaterNum"] = r.cupWaterNum;
    j["waters"] = r.waters;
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
  const std::string table = file.str();
  for (const auto& out : outs) {
    std::ofstream stream(out, std::ios::binary | std::ios::trunc);
    if (!stream || !stream.write(table.data(), static_cast<std::streamsize>(table.size())).flush()) {
      std::fprintf(stderr, "levelgen: cannot write %s\n", out.c_str());
      return 1;
    }
    std::printf("levelgen: %s -> %s\n", report.c_str(), out.c_str());
  }
  return 0;
}

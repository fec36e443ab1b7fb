// Writes the level table of the normal line from a fixed seed.
//   levelgen [--line normal|stick] [--count N] [--seed S] OUT_FILE...
// Every output gets the same table (the default level table and the normal
// line's own level-table asset hold the same line).
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tools/levelgen/LevelLine.h"
#include "tools/levelgen/LevelTable.h"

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
  const std::string table = levelgen::LevelTableText(rows);
  for (const auto& out : outs) {
    if (!levelgen::WriteTextFile(out, table)) {
      std::fprintf(stderr, "levelgen: cannot write %s\n", out.c_str());
      return 1;
    }
    std::printf("levelgen: %s -> %s\n", report.c_str(), out.c_str());
  }
  return 0;
}

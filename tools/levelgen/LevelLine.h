#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace levelgen {

// One row of the level table, in the fields the game reads.
struct LevelRow {
  int id = 0;
  int unlockLvCon = 0;
  int cpuLine = 1;
  std::vector<int> cups;
  int cupWaterNum = 4;
  std::vector<std::string> waters;
  // The endgame layout, written only by the tables that have one.
  std::optional<std::vector<std::string>> watersEndgame;
  // The level's DiffType: 0 ordinary, 1 hard, 2 very hard, 3 hidden layers, 5 taller tubes
  // (the endless pools' special levels), 8 against the clock; the home shows it as a badge.
  int Difficult = 0;
  int levelDiffId = 1;
  int passCoinNum = 10;
  int savePortCoin = 5;
  int greatStepNum = 0;
  int comStepNum = 0;
  int diffType = 1;
};

// A small deterministic generator (the same numbers on every platform).
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed * 2862933555777941757ULL + 3037000493ULL) {}
  std::uint32_t Next();
  int Below(int n) { return n <= 0 ? 0 : static_cast<int>(Next() % static_cast<std::uint32_t>(n)); }
  template <class T>
  void Shuffle(std::vector<T>& v) {
    for (std::size_t i = v.size(); i > 1; --i) std::swap(v[i - 1], v[static_cast<std::size_t>(Below(static_cast<int>(i)))]);
  }

 private:
  std::uint64_t state_;
};

// The highest colour id the line uses; the water colour table must hold at least this many rows.
constexpr int kMaxColours = 12;

// `colours` full tubes of `capacity` layers each, the layers shuffled.
std::vector<std::vector<int>> ShuffledBoard(Rng& rng, int colours, int capacity);
// Solves a board with the game's solver; false when it finds no way within the step limit.
bool SolveLevel(const std::vector<std::vector<int>>& board, int capacity, int& depth);
// A tube or stick as the level table writes it ("#" when empty).
std::string TubeString(const std::vector<int>& tube);
// Rows of a board of this many tubes or sticks.
std::vector<int> BoardRows(int tubes);

// Builds levels 1..count of the normal line.
std::vector<LevelRow> BuildLevelLine(int count, std::uint64_t seed, std::string& report);

// The highest colour id the stick line uses (the stick resource table holds a row for each).
constexpr int kMaxStickColours = 10;
// Builds levels 1..count of the stick (ball) line.
std::vector<LevelRow> BuildStickLine(int count, std::uint64_t seed, std::string& report);

}  // namespace levelgen

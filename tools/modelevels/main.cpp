// Writes the level tables of the lipstick runs, the two endless modes, the
// endgame puzzles, the every-day challenge, the trophy calendar and the
// festival challenges from fixed seeds, every board checked solvable by the
// game's solver.
//   modelevels OUT_DIR
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "tools/levelgen/LevelLine.h"
#include "tools/levelgen/LevelTable.h"

namespace {

using levelgen::LevelRow;

// A solvable deal of `colours` colours in tubes of `capacity`, with `empties` empty tubes.
std::vector<std::string> Deal(levelgen::Rng& rng, int colours, int capacity, int empties, int& depth) {
  for (;;) {
    auto board = levelgen::ShuffledBoard(rng, colours, capacity);
    bool sorted = false;
    for (const auto& t : board) {
      bool same = true;
      for (int c : t) same = same && c == t[0];
      sorted = sorted || same;
    }
    if (sorted) continue;
    for (int e = 0; e < empties; ++e) board.emplace_back();
    if (!levelgen::SolveLevel(board, capacity, depth) || depth < colours) continue;
    std::vector<std::string> out;
    for (const auto& t : board) out.push_back(levelgen::TubeString(t));
    return out;
  }
}

// Fills the fields that follow from the board, then writes the table.
bool Write(const std::string& path, std::vector<LevelRow> rows) {
  for (auto& r : rows) {
    // An endgame board is its endgame layout.
    const auto& layout = r.watersEndgame && !r.watersEndgame->empty() ? *r.watersEndgame : r.waters;
    r.cups = levelgen::BoardRows(static_cast<int>(layout.size()));
    r.cpuLine = static_cast<int>(r.cups.size());
    // Every mode table has the endgame field, empty but in the endgame's.
    if (!r.watersEndgame) r.watersEndgame.emplace();
    r.levelDiffId = r.diffType;
    r.comStepNum = r.greatStepNum / 2 + 5;
  }
  if (levelgen::WriteTextFile(path, levelgen::LevelTableText(rows))) return true;
  std::fprintf(stderr, "modelevels: cannot write %s\n", path.c_str());
  return false;
}

// A table of `count` rows whose shape the function gives by id.
std::vector<LevelRow> Table(std::uint64_t seed, int count, const std::function<void(int, LevelRow&, int&, int&)>& shape) {
  levelgen::Rng rng(seed);
  std::vector<LevelRow> rows;
  for (int id = 1; id <= count; ++id) {
    LevelRow r;
    r.id = id;
    int colours = 3, empties = 2;
    shape(id, r, colours, empties);
    int depth = 0;
    r.waters = Deal(rng, colours, r.cupWaterNum, empties, depth);
    r.greatStepNum = depth;
    r.diffType = colours <= 6 ? 1 : colours <= 9 ? 2 : 3;
    rows.push_back(std::move(r));
  }
  return rows;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: modelevels OUT_DIR\n");
    return 2;
  }
  const std::string dir = argv[1];
  bool ok = Write(dir + "/LipstickLevelConfig.bytes", Table(20261002, 12, [](int id, LevelRow& r, int& c, int&) {
                    c = 4 + id % 3;
                    r.passCoinNum = 20;
                  }));
  // Endless tables: start boards of 12 colours and 2 empty tubes (the settings' 14 x 4),
  // plain levels, and special levels of taller tubes (Difficult 5).
  auto endless = [](int id, LevelRow& r, int& c, int& e) {
    if (id <= 4) {
      c = 12;
      e = 2;
    } else if (id % 6 == 0) {
      r.Difficult = 5;
      r.cupWaterNum = 5;
      c = 5;
    } else {
      c = 4 + id % 5;
    }
    r.savePortCoin = 2;
  };
  ok = Write(dir + "/EndLessLevelConfig.bytes", Table(20261003, 48, endless)) && ok;
  ok = Write(dir + "/EndLessLevelBConfig.bytes", Table(20261004, 48, endless)) && ok;
  {
    levelgen::Rng rng(20261005);
    std::vector<LevelRow> rows;
    for (int id = 1; id <= 12; ++id) {
      LevelRow r;
      r.id = id;
      r.unlockLvCon = 35 + 5 * id;
      int depth = 0;
      const int colours = 5 + id / 3;
      r.waters = Deal(rng, colours, 4, 2, depth);
      // The endgame layout: a harder deal with one colour more.
      r.watersEndgame = Deal(rng, colours + 1, 4, 2, depth);
      r.greatStepNum = depth;
      r.Difficult = 2;
      r.diffType = 2;
      r.passCoinNum = 30;
      rows.push_back(std::move(r));
    }
    ok = Write(dir + "/EndgameLevelConfig.bytes", rows) && ok;
  }
  // Every-day challenge: each difficulty group (1: up to 6 colours, 2: up to 9, 3: more) has levels to draw from.
  ok = Write(dir + "/LevelChallConfig.bytes", Table(20261006, 36, [](int id, LevelRow& r, int& c, int&) {
                static const int kColours[] = {4, 5, 6, 7, 8, 9, 10, 11};
                c = kColours[id % 8];
                r.passCoinNum = 20;
              })) && ok;
  // Trophy calendar: three pools (plain, many tubes, five layers), each with all three difficulty groups.
  ok = Write(dir + "/TrophyLevelChallConfig.bytes", Table(20261007, 54, [](int id, LevelRow& r, int& c, int& e) {
                const int group = (id / 3) % 3;
                if (id % 3 == 0) {
                  static const int kFive[] = {4, 7, 10};
                  r.cupWaterNum = 5;
                  c = kFive[group];
                } else if (id % 3 == 1) {
                  static const int kMany[] = {6, 9, 12};
                  r.Difficult = 4;
                  c = kMany[group];
                  e = 3;
                } else {
                  static const int kPlain[] = {5, 8, 10};
                  c = kPlain[group];
                }
                r.passCoinNum = 20;
              })) && ok;
  // Festival challenges: ids 1 and 2 are New Year's cup and background levels, 3 and 4 Valentine's.
  ok = Write(dir + "/FestivalLevelConfig.bytes", Table(20261008, 4, [](int id, LevelRow& r, int& c, int&) {
                c = 6 + id;
                r.passCoinNum = 50;
              })) && ok;
  // Online chapters: mostly plain boards of the three difficulty groups, every sixth five layers, every
  // seventh many tubes, so each chapter type has a pool.
  ok = Write(dir + "/OnlineLevelChallConfig.bytes", Table(20261009, 42, [](int id, LevelRow& r, int& c, int& e) {
                static const int kColours[] = {4, 5, 6, 7, 8, 9, 10};
                c = kColours[id % 7];
                if (id % 6 == 0) r.cupWaterNum = 5;
                if (id % 7 == 0) {
                  r.Difficult = 4;
                  e = 3;
                }
                r.passCoinNum = 30;
              })) && ok;
  return ok ? 0 : 1;
}

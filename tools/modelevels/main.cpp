// Writes the level tables of the lipstick runs, the two endless modes and
// the endgame puzzles from fixed seeds, every board checked solvable by the
// game's solver.
//   modelevels OUT_DIR
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/board/core/SortArithmetic.h"
#include "tools/levelgen/LevelLine.h"

namespace {

using Board = std::vector<std::vector<int>>;

struct Row {
  int id = 0;
  int unlockLvCon = 0;
  std::vector<std::string> waters, watersEndgame;
  int cupWaterNum = 4;
  int Difficult = 1;
  int passCoinNum = 10;
  int savePortCoin = 5;
  int greatStepNum = 0;
  int diffType = 1;
};

int SolveDepth(Board board, int capacity) {
  auto& solver = Tolvane::SortArithmetic::Instance();
  int depth = -1;
  solver.GetSolution(board, capacity, [&](Tolvane::IStep*, bool solved, int d) { depth = solved ? d : -1; }, false);
  solver.ResumeUntilDone(400);
  return depth;
}

std::string TubeText(const std::vector<int>& tube) {
  if (tube.empty()) return "#";
  std::string text;
  for (std::size_t i = 0; i < tube.size(); ++i) text += (i ? "/" : "") + std::to_string(tube[i]);
  return text;
}

// A solvable deal of `colours` colours in tubes of `capacity`, with `empties` empty tubes.
std::vector<std::string> Deal(levelgen::Rng& rng, int colours, int capacity, int empties, int& depth) {
  for (;;) {
    std::vector<int> layers;
    for (int c = 1; c <= colours; ++c)
      for (int k = 0; k < capacity; ++k) layers.push_back(c);
    rng.Shuffle(layers);
    Board board(static_cast<std::size_t>(colours));
    for (std::size_t i = 0; i < layers.size(); ++i) board[i / static_cast<std::size_t>(capacity)].push_back(layers[i]);
    bool sorted = false;
    for (const auto& t : board) {
      bool same = true;
      for (int c : t) same = same && c == t[0];
      sorted = sorted || same;
    }
    if (sorted) continue;
    for (int e = 0; e < empties; ++e) board.emplace_back();
    depth = SolveDepth(board, capacity);
    if (depth < colours) continue;
    std::vector<std::string> out;
    for (const auto& t : board) out.push_back(TubeText(t));
    return out;
  }
}

std::vector<int> RowsFor(int tubes) {
  if (tubes <= 6) return {tubes};
  return {(tubes + 1) / 2, tubes / 2};
}

void Write(const std::string& path, const std::vector<Row>& rows) {
  std::ostringstream file;
  file << "{\"Datas\":[\n";
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& r = rows[i];
    nlohmann::ordered_json j;
    j["id"] = r.id;
    j["isLevelUpUp"] = 0;
    j["unlockLvCon"] = r.unlockLvCon;
    // An endgame board is its endgame layout.
    const auto cups = RowsFor(static_cast<int>((r.watersEndgame.empty() ? r.waters : r.watersEndgame).size()));
    j["cpuLine"] = cups.size();
    j["cups"] = cups;
    j["cupWaterNum"] = r.cupWaterNum;
    j["waters"] = r.waters;
    j["waters_endgame"] = r.watersEndgame;
    j["initStartStep"] = 0;
    j["Difficult"] = r.Difficult;
    j["limitTime"] = 0;
    j["levelDiffId"] = r.diffType;
    j["unlockCoinNum"] = 0;
    j["passCoinNum"] = r.passCoinNum;
    j["addCoinRat"] = 0;
    j["savePortCoin"] = r.savePortCoin;
    j["greatStepNum"] = r.greatStepNum;
    j["diffType"] = r.diffType;
    j["comStepNum"] = r.greatStepNum / 2 + 5;
    j["calCirNum"] = 0;
    file << j.dump() << (i + 1 < rows.size() ? ",\n" : "\n");
  }
  file << "]}\n";
  std::ofstream(path) << file.str();
}

// A table of `count` rows whose shape the function gives by id.
std::vector<Row> Table(std::uint64_t seed, int count, const std::function<void(int, Row&, int&, int&)>& shape) {
  levelgen::Rng rng(seed);
  std::vector<Row> rows;
  for (int id = 1; id <= count; ++id) {
    Row r;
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
  Write(dir + "/LipstickLevelConfig.bytes", Table(20261002, 12, [](int id, Row& r, int& c, int&) {
          c = 4 + id % 3;
          r.passCoinNum = 20;
        }));
  // Endless tables: start boards of 12 colours and 2 empty tubes (the settings' 14 x 4),
  // plain levels, and special levels of taller tubes (Difficult 5).
  auto endless = [](int id, Row& r, int& c, int& e) {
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
  Write(dir + "/EndLessLevelConfig.bytes", Table(20261003, 48, endless));
  Write(dir + "/EndLessLevelBConfig.bytes", Table(20261004, 48, endless));
  {
    levelgen::Rng rng(20261005);
    std::vector<Row> rows;
    for (int id = 1; id <= 12; ++id) {
      Row r;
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
    Write(dir + "/EndgameLevelConfig.bytes", rows);
  }
  return 0;
}

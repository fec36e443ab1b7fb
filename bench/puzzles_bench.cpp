// deps: game_meta
// Picture puzzles: laying out the 49 pieces of a 7 x 7 page (size, place and
// picture window of each), and reading and writing the saved chapter lines
// of a full collection (49-piece chapters) and of the diamond puzzle.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "game/meta/puzzles/collection/SpuzzleCodecs.h"
#include "game/meta/puzzles/diamond/DiamondSpuzzleData.h"
#include "game/meta/puzzles/views/PieceGeometry.h"

namespace {

using namespace Tolvane;

// Shapes of the shape table by number: a plain cell or one with tabs.
void LayOutPage(benchmark::State& state) {
  const int side = 7;
  const auto types = PieceGeometry::BlockTypes(side);
  for (auto _ : state) {
    float sum = 0;
    for (int n = 0; n < side * side; ++n) {
      const int i = n / side, j = n % side, shape = types[static_cast<size_t>(n)];
      const int out = shape % 4;
      const float tw = out == 0 || out == 2 ? 155.f : 120.f, th = out == 1 || out == 2 ? 155.f : 120.f;
      const PieceRect r = PieceGeometry::SetBlockRect(side, i, j, out, tw, th);
      sum += PieceGeometry::BlockWindow(side, i, j, out, r).endU;
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(LayOutPage);

std::vector<std::string> CollectionLines(int chapters) {
  UnlockSpuzzleRecord out({});
  for (int c = 0; c < chapters; ++c) {
    ChapterData_S ch;
    ch.spuzzleIndex = c + 1;
    ch.acticityNameKey = "SpuzzleAct_1";
    ch.tolvaneNameKey = "SpuzzleChapter_" + std::to_string(c + 1);
    ch.showTexName = "spuzzle_0" + std::to_string(c + 1);
    for (int p = 0; p < 49; ++p) {
      ch.spuzzleLevelDataRecords.push_back({100 + p, p % 3, p % 2 == 0});
      ch.reportLevelIndex.push_back(c * 49 + p + 1);
    }
    out.Chapters().push_back(ch);
  }
  out.SaveDataInfos();
  return out.Strings();
}

void ReadAndWriteCollection(benchmark::State& state) {
  const auto lines = CollectionLines(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    UnlockSpuzzleRecord r(lines);
    r.ReadDataInfos();
    r.SaveDataInfos();
    benchmark::DoNotOptimize(r.Strings().size());
  }
}
BENCHMARK(ReadAndWriteCollection)->Arg(6)->Arg(60);

void ReadAndWriteDiamondChapters(benchmark::State& state) {
  std::vector<std::string> lines;
  for (int c = 0; c < state.range(0); ++c)
    lines.push_back("1+" + std::to_string(c) + "+WorldSp_1+WorldSpD_1+world_icon_1+world_1+49+15+1/5/9/20/33/48");
  for (auto _ : state) {
    DiamondSpuzzleParser p(lines);
    p.ReadDataInfos();
    p.SaveDataInfos();
    benchmark::DoNotOptimize(p.Strings().size());
  }
}
BENCHMARK(ReadAndWriteDiamondChapters)->Arg(3)->Arg(30);

}  // namespace

BENCHMARK_MAIN();

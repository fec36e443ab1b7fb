// deps: game_board_core
// Level texts come from tables, saved boards and undo records: none may crash
// the parsers, and a parsed board must not crash the solver.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/board/core/CupItemData.h"
#include "game/board/core/CupStepRecord.h"
#include "game/board/core/LevelDataRecoder.h"
#include "game/board/core/SavedBoardString.h"
#include "game/board/core/SortArithmetic.h"

namespace {

struct StepsHost : Tolvane::BoardRecordHost {
  std::vector<std::string> steps;
  bool IsNormalResumed() const override { return true; }
  const std::vector<std::string>* CupStepRecords() const override { return &steps; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const int capacity = 1 + data[0] % 6;
  const std::uint8_t flags = data[1];
  const std::string text(reinterpret_cast<const char*>(data + 2), size - 2);

  // Lines: tube strings; the same lines as a saved board and as step records.
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == '\n') {
      lines.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  if (lines.size() > 12) lines.resize(12);

  StepsHost host;
  Tolvane::LevelDataRecoder record(&host);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    Tolvane::CupItemData tube;
    tube.index = static_cast<int>(i);
    tube.waterNum = capacity;
    tube.waterDates = lines[i];
    Tolvane::TubeReadOptions options;
    options.extended = flags & 1;
    options.endless = flags & 2;
    tube.InitWaterInfo(record, options);
    record.RefreshCupState(tube);
  }
  record.RecordOriginLevelDatas(true);

  std::vector<Tolvane::SavedBoardString::Tube> saved;
  Tolvane::SavedBoardString::TryParse(lines, capacity, saved);
  for (const auto& line : lines) {
    Tolvane::CupStepRecord step;
    Tolvane::CupStepRecord::Error error;
    if (Tolvane::CupStepRecord::TryParse(line, static_cast<int>(lines.size()), step, &error, true)) {
      Tolvane::CupStepRecord again;
      if (!Tolvane::CupStepRecord::TryParse(step.ToString(), static_cast<int>(lines.size()), again, nullptr, true)) {
        __builtin_trap();
      }
    }
  }
  host.steps = lines;
  record.Restart();
  record.RefreshCupData(0, text);

  // Small boards only: the search is exponential on large boards without a way.
  Tolvane::CupDatas board;
  record.CopyLevelDatas(board);
  std::size_t layers = 0;
  for (auto& tube : board) {
    if (tube.size() > 8) tube.resize(8);
    layers += tube.size();
  }
  if (board.size() <= 8 && layers <= 24) {
    auto& solver = Tolvane::SortArithmetic::Instance();  // reused, as in the game
    solver.GetSolution(board, capacity, [](Tolvane::IStep*, bool, int) {}, flags & 4);
    solver.ResumeUntilDone(5);
  }
  return 0;
}

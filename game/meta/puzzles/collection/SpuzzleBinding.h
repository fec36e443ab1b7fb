#pragma once
// Binds every piece of a new collection chapter to a level drawn by weight
// from the difficulty classes the chapter names, with its circulation count
// (0 for a level's first use) and its report number.

#include <map>
#include <string>
#include <vector>

#include "game/meta/puzzles/collection/ChapterData_S.h"

namespace Tolvane {

struct SpuzzleCandidateLevel {
  int id = 0;
  int levelDiffId = 0;
};

class SpuzzleBinding {
 public:
  // "diff/weight_diff/weight" into the chapter's weights; false (with a log
  // line) for an entry that is not two integers or repeats a difficulty.
  static bool ParseLevelWeight(const std::string& text, std::map<int, int>& out);
  // False, with a configuration error and nothing changed, when the weights
  // match no level (the chapter then stays locked).
  static bool InitLevelWeightConfig(ChapterData_S& chapter, const std::vector<SpuzzleCandidateLevel>& levels,
                                    std::map<int, int>& cirCounts, int& curReportMaxLevelInex);
};

}  // namespace Tolvane

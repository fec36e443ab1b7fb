/*
 * Turns a chapter's weight text into a difficulty map, then uses that map to draw one level for
 * each piece. ParseLevelWeight has to run first, because InitLevelWeightConfig reads the weights
 * it filled. The use counts and the report counter belong to the caller and carry on from chapter
 * to chapter.
 */
#include "game/meta/puzzles/collection/SpuzzleBinding.h"

#include <charconv>

#include "framework/CLog.h"
#include "framework/random/RandomHelper.h"
#include "framework/text/TextHelpers.h"
#include "game/foundation/util/RandomData.h"

namespace Tolvane {

using GameFramework::CLog;

namespace {

bool ToInt(const std::string& s, int& v) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The whole string must be a number: "12a" stops before the end and is refused.
  return ec == std::errc() && p == s.data() + s.size() && !s.empty();
}

}  // namespace

bool SpuzzleBinding::ParseLevelWeight(const std::string& text, std::map<int, int>& out) {
  bool ok = true;
  for (const auto& entry : GameFramework::Text::Split(text, '_')) {
    // Doubled or trailing underscores leave empty entries, which do not count as errors.
    if (entry.empty()) continue;
    const auto pair = GameFramework::Text::Split(entry, '/');
    int diff = 0, weight = 0;
    if (pair.size() != 2 || !ToInt(pair[0], diff) || !ToInt(pair[1], weight)) {
      CLog::Error("TolvaneChapterConfig: levelWeight entry \"" + entry + "\" is not diff/weight; skipped");
      ok = false;
      continue;
    }
    // For "1/30_2/70_1/5" the map ends as 1 to 30 and 2 to 70, and the result is false.
    if (!out.emplace(diff, weight).second) {
      CLog::Error("TolvaneChapterConfig: levelWeight repeats difficulty " + pair[0] + "; the first holds");
      ok = false;
    }
  }
  return ok;
}

bool SpuzzleBinding::InitLevelWeightConfig(ChapterData_S& chapter, const std::vector<SpuzzleCandidateLevel>& levels,
                                           std::map<int, int>& cirCounts, int& curReportMaxLevelInex) {
  std::vector<RandomData> candidates;
  for (const auto& l : levels) {
    auto w = chapter.levelWeight.find(l.levelDiffId);
    if (w != chapter.levelWeight.end() && w->second > 0) candidates.emplace_back(l.id, w->second);
  }
  // This check comes before the first write to the chapter or the counts, and the draw below needs
  // at least one candidate.
  if (candidates.empty() || chapter.LevelNum <= 0) {
    CLog::Error("TolvaneChapterConfig: chapter \"" + chapter.tolvaneNameKey +
                "\" has weights that match no level; not unlocked");
    return false;
  }
  const auto n = static_cast<size_t>(chapter.LevelNum);
  chapter.spuzzleLevelDataRecords.assign(n, {});
  chapter.reportLevelIndex.assign(n, 0);
  for (size_t i = 0; i < n; ++i) {
    const int id = GameFramework::RandomHelper::GetRandomWeight(candidates)->Value();
    auto it = cirCounts.find(id);
    int cir = 0;
    // A level's first draw stores 0, its second gives 1 and its third 2, also within one chapter.
    if (it != cirCounts.end()) {
      cir = ++it->second;
    } else {
      cirCounts.emplace(id, 0);
    }
    chapter.spuzzleLevelDataRecords[i] = {id, cir, false};
    // With the counter at 5, three pieces get 5, 6 and 7 and the counter is left at 8.
    chapter.reportLevelIndex[i] = curReportMaxLevelInex++;
  }
  chapter.comLevelNum = 0;
  return true;
}

}  // namespace Tolvane

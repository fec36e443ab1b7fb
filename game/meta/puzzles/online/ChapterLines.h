#pragma once
// The online chapters' plain rules, free of the engine: the configured dates,
// the chapter weights, the text lines the saved record keeps (drawn levels,
// circulation counts, collected pictures) and the candidate fill of a draw.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/LocalClock.h"
#include "framework/random/RandomObject.h"
#include "game/screens/home/HomeLevelItem.h"

namespace Tolvane {

// DiffType is the home's level badge enum: a chapter's type uses the same numbers.
const char* DiffTypeName(DiffType t);
// The circulation group of a chapter type: five layers, many tubes, or normal.
DiffType CirGroupOf(DiffType t);

struct LevelCirData {
  int levelIndex = 0;
  int cirParam = 0;
  friend bool operator==(const LevelCirData&, const LevelCirData&) = default;
};

struct LevelDiffData {
  int levelDiff = 0;
  int cirParam = 0;
};

class LevelRandomData : public GameFramework::RandomObject {
 public:
  LevelRandomData(int levelIndexInConfig, int weight) : levelIndexInConfig(levelIndexInConfig) { SetWeight(weight); }
  int levelIndexInConfig;
};

// A pool level as the draw sees it.
struct PoolLevel {
  int id = 0;
  int levelDiffId = 0;
};

namespace ChapterLines {

// "y/m/d/h/mi/s" as a local date-time; a text of another length, or one that
// names no calendar date, is logged and counts as now.
GameFramework::LocalDateTime ParseConfigDateTime(const std::string& text, GameFramework::LocalDateTime now);
// "3/10_4/20" as difficulty id to weight; none (logged) on a repeated id or a part that is no integer.
std::optional<std::map<int, int>> ParseLevelWeight(const std::string& text);
// A name key that would break the collected-picture line ("-" or "/").
bool IsUsableNameKey(const std::string& key);

// "37/0" lines of the drawn and the completed lists.
std::vector<LevelCirData> ReadCirLines(const std::vector<std::string>& lines);
std::vector<std::string> WriteCirLines(const std::vector<LevelCirData>& list);
bool Contains(const std::vector<LevelCirData>& list, const LevelCirData& d);

// The circulation counts per group: "6-1/0-2/3".
using CirGroups = std::map<DiffType, std::vector<LevelDiffData>>;
CirGroups ReadCirGroups(const std::vector<std::string>& lines);
std::vector<std::string> WriteCirGroups(const CirGroups& groups);
// Adds (levelDiff, 0) to the group unless it holds that id already.
void AddCirEntry(CirGroups& groups, DiffType group, int levelDiff);
// Raises the count of levelDiff in group and returns it; a missing entry is added first.
int AddLevelDiffCirParam(CirGroups& groups, DiffType group, int levelDiff);

// One collected picture: "A-12-B-2024/3/5".
struct CollectedLine {
  std::string tolvaneNameKey;
  int showTexNameIndex = 0;
  std::string acticityNameKey;
  int year = 0, month = 0, day = 0;
};
std::string WriteCollected(const CollectedLine& c);
// None (logged) for a line with too few parts or no valid date.
std::optional<CollectedLine> ReadCollected(const std::string& line);

// Whole passes over the pool while fewer than levelNum candidates are held;
// a pass that adds nothing ends the fill (the caller sees too few).
std::vector<LevelRandomData> FillChapterCandidates(const std::vector<PoolLevel>& pool,
                                                   const std::map<int, int>& weights, int levelNum);

// The 1-based chapter holding 1-based position p given each chapter's level count; -1 beyond them all.
int ChapterOfPosition(const std::vector<int>& levelNums, int p);

}  // namespace ChapterLines
}  // namespace Tolvane

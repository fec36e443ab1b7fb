/*
 * Turns configuration texts and saved record lines into plain values and back, and holds the
 * arithmetic of the chapter draw. Split and the two integer readers carry the parsing, and each
 * Write function emits the separators that its Read partner splits on, so the two change together.
 * Configuration that cannot be read is logged and replaced or refused, while a bad number in a
 * circulation line quietly becomes 0. Nothing here keeps state between calls; callers own the
 * lists and maps passed in.
 */
#include "game/meta/puzzles/online/ChapterLines.h"

#include <algorithm>
#include <charconv>
#include <chrono>

#include "framework/CLog.h"

namespace Tolvane {

using GameFramework::CLog;
using GameFramework::LocalDateTime;

const char* DiffTypeName(DiffType t) {
  static const char* const names[] = {"None", "Diff", "SuperDiff", "Mask", "MutliCups",
                                      "FifWater", "Normal", "Stick", "TimeLimt"};
  const int i = static_cast<int>(t);
  // Saved and configured numbers are cast to DiffType unchecked, so a value outside the table has
  // to be caught before it indexes names.
  return i >= 0 && i <= 8 ? names[i] : "None";
}

DiffType CirGroupOf(DiffType t) {
  return t == DiffType::FifWater || t == DiffType::MutliCups ? t : DiffType::Normal;
}

namespace ChapterLines {

namespace {

// Returns at least one part, even for an empty text, which is why callers may read parts[0]
// unchecked. Empty parts are kept: "a//b" gives "a", "" and "b".
std::vector<std::string> Split(const std::string& text, char sep) {
  std::vector<std::string> out;
  std::string::size_type start = 0;
  for (;;) {
    auto at = text.find(sep, start);
    out.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return out;
    start = at + 1;
  }
}

std::optional<int> ToInt(const std::string& s) {
  int v = 0;
  const char* end = s.data() + s.size();
  auto r = std::from_chars(s.data(), end, v);
  // The whole text must be the number: "12x", " 12", "+12" and a value too big for int all give
  // none.
  if (r.ec != std::errc{} || r.ptr != end || s.empty()) return std::nullopt;
  return v;
}

int IntOr0(const std::string& s) { return ToInt(s).value_or(0); }

bool IsDate(int y, int m, int d) {
  using namespace std::chrono;
  // The month and day ranges are tested before the casts, so a negative number cannot turn into a
  // large unsigned one. The calendar check then refuses days such as 2023/2/29.
  return m >= 1 && m <= 12 && d >= 1 && d <= 31 &&
         year_month_day{year{y}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(d)}}.ok();
}

}  // namespace

LocalDateTime ParseConfigDateTime(const std::string& text, LocalDateTime now) {
  const auto parts = Split(text, '/');
  if (parts.size() != 6) {
    CLog::Error("Error：时间配置错误:" + text);
    return now;
  }
  int v[6];
  for (size_t i = 0; i < 6; ++i) {
    auto n = ToInt(parts[i]);
    if (!n) CLog::Error("Error：时间配置错误：" + parts[i]);
    // A part that is no integer becomes 0. In the month or day that fails the date check below and
    // yields now; in the hour, minute or second it passes as 0, so "2024/3/5/x/0/0" is midnight.
    v[i] = n.value_or(0);
  }
  // A text that names no calendar moment counts as now, like a text of the wrong length.
  if (!IsDate(v[0], v[1], v[2]) || v[3] < 0 || v[3] > 23 || v[4] < 0 || v[4] > 59 || v[5] < 0 || v[5] > 59) {
    CLog::Error("Error：时间配置错误:" + text);
    return now;
  }
  return LocalDateTime::FromCivil(v[0], v[1], v[2], v[3], v[4], v[5]);
}

std::optional<std::map<int, int>> ParseLevelWeight(const std::string& text) {
  std::map<int, int> out;
  // An empty text is a valid list without weights, unlike the none returned for a malformed one.
  if (text.empty()) return out;
  for (const auto& pair : Split(text, '_')) {
    const auto kv = Split(pair, '/');
    auto id = kv.size() == 2 ? ToInt(kv[0]) : std::nullopt;
    auto w = kv.size() == 2 ? ToInt(kv[1]) : std::nullopt;
    if (!id || !w || out.count(*id)) {
      CLog::Error("OnlineLvChapterConfig levelWeight is no weight list: " + text);
      return std::nullopt;
    }
    out[*id] = *w;
  }
  return out;
}

bool IsUsableNameKey(const std::string& key) { return key.find_first_of("-/") == std::string::npos; }

std::vector<LevelCirData> ReadCirLines(const std::vector<std::string>& lines) {
  std::vector<LevelCirData> out;
  for (const auto& line : lines) {
    const auto parts = Split(line, '/');
    // Each line yields one entry, even an unreadable one, because the place in the list is the
    // level's position. "37" without a count reads as (37, 0).
    out.push_back({IntOr0(parts[0]), parts.size() > 1 ? IntOr0(parts[1]) : 0});
  }
  return out;
}

std::vector<std::string> WriteCirLines(const std::vector<LevelCirData>& list) {
  std::vector<std::string> out;
  for (const auto& d : list) out.push_back(std::to_string(d.levelIndex) + "/" + std::to_string(d.cirParam));
  return out;
}

bool Contains(const std::vector<LevelCirData>& list, const LevelCirData& d) {
  return std::find(list.begin(), list.end(), d) != list.end();
}

namespace {
LevelDiffData* Find(std::vector<LevelDiffData>& list, int levelDiff) {
  for (auto& e : list)
    if (e.levelDiff == levelDiff) return &e;
  return nullptr;
}
}  // namespace

CirGroups ReadCirGroups(const std::vector<std::string>& lines) {
  CirGroups out;
  for (const auto& line : lines) {
    const auto parts = Split(line, '-');
    auto& list = out[static_cast<DiffType>(IntOr0(parts[0]))];
    for (size_t i = 1; i < parts.size(); ++i) {
      const auto kv = Split(parts[i], '/');
      const int diff = IntOr0(kv[0]);
      // The first entry of a repeated difficulty wins. For "6-1/0-2/3" the group is 6, with
      // difficulty 1 at count 0 and difficulty 2 at count 3.
      if (!Find(list, diff)) list.push_back({diff, kv.size() > 1 ? IntOr0(kv[1]) : 0});
    }
  }
  return out;
}

std::vector<std::string> WriteCirGroups(const CirGroups& groups) {
  std::vector<std::string> out;
  for (const auto& [group, list] : groups) {
    std::string line = std::to_string(static_cast<int>(group));
    // "-" separates the entries, so ids and counts must not be negative for the line to read back.
    for (const auto& e : list) line += "-" + std::to_string(e.levelDiff) + "/" + std::to_string(e.cirParam);
    out.push_back(std::move(line));
  }
  return out;
}

void AddCirEntry(CirGroups& groups, DiffType group, int levelDiff) {
  auto& list = groups[group];
  if (!Find(list, levelDiff)) list.push_back({levelDiff, 0});
}

int AddLevelDiffCirParam(CirGroups& groups, DiffType group, int levelDiff) {
  // Without the entry a repeated level would get 0 and equal its first drawing.
  AddCirEntry(groups, group, levelDiff);
  // The raised count is returned, so a new entry gives 1 and never the 0 that marks a first
  // drawing.
  return ++Find(groups[group], levelDiff)->cirParam;
}

std::string WriteCollected(const CollectedLine& c) {
  return c.tolvaneNameKey + "-" + std::to_string(c.showTexNameIndex) + "-" + c.acticityNameKey + "-" +
         std::to_string(c.year) + "/" + std::to_string(c.month) + "/" + std::to_string(c.day);
}

std::optional<CollectedLine> ReadCollected(const std::string& line) {
  const auto parts = Split(line, '-');
  if (parts.size() < 4) {
    CLog::Error("OnlineALevelData getSpuzzleRecord line has too few parts, skipped: " + line);
    return std::nullopt;
  }
  const auto date = Split(parts[3], '/');
  CollectedLine c{parts[0], IntOr0(parts[1]), parts[2]};
  if (date.size() >= 3) {
    c.year = IntOr0(date[0]);
    c.month = IntOr0(date[1]);
    c.day = IntOr0(date[2]);
  }
  // A date with fewer than three parts leaves year, month and day at 0 and is refused here too.
  if (!IsDate(c.year, c.month, c.day)) {
    CLog::Error("OnlineALevelData getSpuzzleRecord line has no valid date, skipped: " + line);
    return std::nullopt;
  }
  return c;
}

std::vector<LevelRandomData> FillChapterCandidates(const std::vector<PoolLevel>& pool,
                                                   const std::map<int, int>& weights, int levelNum) {
  std::vector<LevelRandomData> out;
  // Whole passes keep the pool evenly represented: with 3 fitting levels and levelNum 7, three
  // passes give 9 candidates. A levelNum of 0 makes no pass.
  while (static_cast<int>(out.size()) < levelNum) {
    const size_t before = out.size();
    for (const auto& l : pool) {
      auto w = weights.find(l.levelDiffId);
      if (w != weights.end()) out.emplace_back(l.id, w->second);
    }
    if (out.size() == before) break;  // no pool level fits: more passes would never end
  }
  return out;
}

int ChapterOfPosition(const std::vector<int>& levelNums, int p) {
  if (p < 1) return -1;
  int total = 0;
  for (size_t c = 0; c < levelNums.size(); ++c) {
    total += levelNums[c];
    // With counts 3, 4 and 2, position 4 passes the total 3, fits within 7 and gives chapter 2;
    // position 10 gives -1. A chapter without levels is never returned, since its total equals the
    // one before.
    if (p <= total) return static_cast<int>(c) + 1;
  }
  return -1;
}

}  // namespace ChapterLines
}  // namespace Tolvane

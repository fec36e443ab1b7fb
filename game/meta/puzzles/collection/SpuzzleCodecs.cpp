/*
 * Converts the three saved line lists to live data and back. Each reader clears its result and
 * rebuilds it from dataStr, and each writer does the reverse, so either can run again without
 * doubling entries. The two chapter formats share their first six fields through ReadHead and
 * WriteHead and differ in the seventh.
 */
#include "game/meta/puzzles/collection/SpuzzleCodecs.h"

#include <charconv>
#include <cstring>

#include "engine/core/Debug.h"
#include "framework/CLog.h"
#include "framework/TimeHelper.h"
#include "framework/text/TextHelpers.h"

namespace Tolvane {

using GameFramework::CLog;
using GameFramework::Text::Split;

namespace {

template <class N>
N Num(const std::vector<std::string>& f, size_t i) {
  N v = 0;
  if (i >= f.size()) return 0;
  const auto& s = f[i];
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // Leading digits are enough here, so "12a" reads as 12; text without a number or out of range
  // gives 0.
  return ec == std::errc() ? v : 0;
}
std::string Str(const std::vector<std::string>& f, size_t i) { return SpuzzleText(f, i); }

// Fields 1 to 6 of both chapter lines.
ChapterData_S ReadHead(const std::vector<std::string>& f) {
  // The field order must match WriteHead, or saved chapters read back with their names and
  // pictures swapped.
  ChapterData_S c;
  c.spuzzleIndex = Num<int>(f, 0);
  c.acticityNameKey = Str(f, 1);
  c.showActivityTexName = Str(f, 2);
  c.showActivityNum = Num<int>(f, 3);
  c.tolvaneNameKey = Str(f, 4);
  c.showTexName = Str(f, 5);
  return c;
}
std::string WriteHead(const ChapterData_S& c) {
  // The line ends in a separator because the caller appends the seventh field directly.
  return std::to_string(c.spuzzleIndex) + "+" + c.acticityNameKey + "+" + c.showActivityTexName + "+" +
         std::to_string(c.showActivityNum) + "+" + c.tolvaneNameKey + "+" + c.showTexName + "+";
}

}  // namespace

int SpuzzleInt(const std::vector<std::string>& f, size_t i) { return Num<int>(f, i); }
std::int64_t SpuzzleLong(const std::vector<std::string>& f, size_t i) { return Num<std::int64_t>(f, i); }
std::string SpuzzleText(const std::vector<std::string>& f, size_t i) { return i < f.size() ? f[i] : std::string(); }

bool SpuzzleTextIsSafe(const std::string& text, const char* separators, const std::string& what) {
  if (text.find_first_of(separators) == std::string::npos) return true;
  CLog::Error(what + " \"" + text + "\" holds a separator of the saved lines (" + separators + "); row refused");
  return false;
}

void SpuzzleCirParamRecords::ReadDataInfos() {
  dataDir.clear();
  for (const auto& s : dataStr) {
    // An empty line would otherwise be read as a count for id 0.
    if (s.empty()) continue;
    const auto f = Split(s, '_');
    dataDir[Num<int>(f, 0)] = Num<int>(f, 1);  // a repeated id: the later line holds
  }
}

void SpuzzleCirParamRecords::SaveDataInfos() {
  dataStr.clear();
  for (const auto& [id, n] : dataDir) dataStr.push_back(std::to_string(id) + "_" + std::to_string(n));
}

void UnlockSpuzzleRecord::ReadDataInfos() {
  dataList.clear();
  for (size_t i = 0; i < dataStr.size(); ++i) {
    const auto& s = dataStr[i];
    if (s.empty()) continue;
    engine::Debug::Log("dataStr[i]:" + s);
    const auto f = Split(s, '+');
    ChapterData_S c = ReadHead(f);
    // A line without pieces still gives a chapter, with LevelNum 0.
    if (f.size() > 6 && !f[6].empty()) {
      for (const auto& piece : Split(f[6], '#')) {
        const auto p = Split(piece, ':');
        // The stored order differs from the record's: "12:5:1:1" is level 12, report number 5,
        // circulation count 1, uncovered.
        c.spuzzleLevelDataRecords.push_back({Num<int>(p, 0), Num<int>(p, 2), Str(p, 3) == "1"});
        c.reportLevelIndex.push_back(Num<int>(p, 1));
      }
    }
    // Neither total is in the line; both are counted again from the pieces, so they cannot
    // disagree with them.
    c.LevelNum = static_cast<int>(c.spuzzleLevelDataRecords.size());
    int com = 0;
    for (const auto& r : c.spuzzleLevelDataRecords) com += r.isCom ? 1 : 0;
    c.comLevelNum = com;
    dataList.push_back(std::move(c));
  }
}

void UnlockSpuzzleRecord::SaveDataInfos() {
  dataStr.clear();
  for (const auto& c : dataList) {
    std::string line = WriteHead(c);
    for (size_t i = 0; i < c.spuzzleLevelDataRecords.size(); ++i) {
      const auto& r = c.spuzzleLevelDataRecords[i];
      if (i) line += "#";
      // A piece without a report number is written with 0, which keeps the four parts of the piece
      // in place.
      const int report = i < c.reportLevelIndex.size() ? c.reportLevelIndex[i] : 0;
      line += std::to_string(r.realIndex) + ":" + std::to_string(report) + ":" + std::to_string(r.cirParam) + ":" +
              (r.isCom ? "1" : "0");
    }
    engine::Debug::Log("dataStr[i]:" + line);
    dataStr.push_back(std::move(line));
  }
}

void GetSpuzzleLevelRecord::ReadDataInfos() {
  dataList.clear();
  for (const auto& s : dataStr) {
    if (s.empty()) continue;
    const auto f = Split(s, '+');
    // The collected line holds no pieces, so a chapter read from it has no records and
    // CheckAllLevelIsCom gives -1 for it.
    ChapterData_S c = ReadHead(f);
    c.getTimeDateTime = GameFramework::TimeHelper::ToDateTime(Num<std::int64_t>(f, 6));
    dataList.push_back(std::move(c));
  }
}

void GetSpuzzleLevelRecord::SaveDataInfos() {
  // The lines are rebuilt in list order, which keeps the order of collection over a restart.
  dataStr.clear();
  for (const auto& c : dataList)
    dataStr.push_back(WriteHead(c) + std::to_string(GameFramework::TimeHelper::ToTimestampLong(c.getTimeDateTime)));
}

}  // namespace Tolvane

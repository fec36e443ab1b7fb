#pragma once
// The collection's three saved line lists: circulation counts ("id_count"),
// unlocked chapters and collected chapters (seven "+" fields each; the
// unlocked line's pieces "real:report:cir:com" joined by "#", the collected
// line's date in milliseconds).

#include <cstdint>
#include <string>
#include <vector>

#include "game/foundation/util/StrDataParser.h"
#include "game/meta/puzzles/collection/ChapterData_S.h"

namespace Tolvane {

// The separators of these lines; a configured key or name holding one would break its line.
inline constexpr const char* kSpuzzleSeparators = "+_:#/";
// Field i of a split saved line: 0 or empty when missing or unreadable.
int SpuzzleInt(const std::vector<std::string>& fields, size_t i);
std::int64_t SpuzzleLong(const std::vector<std::string>& fields, size_t i);
std::string SpuzzleText(const std::vector<std::string>& fields, size_t i);
// True when the text holds none of `separators`; else logs what was refused.
bool SpuzzleTextIsSafe(const std::string& text, const char* separators, const std::string& what);

class SpuzzleCirParamRecords : public StrDataParser<int, int> {
 public:
  explicit SpuzzleCirParamRecords(std::vector<std::string> s) : StrDataParser(std::move(s)) {}
  void ReadDataInfos() override;
  void SaveDataInfos() override;
  const std::vector<std::string>& Strings() const { return dataStr; }
  std::map<int, int>& Counts() { return dataDir; }
};

class UnlockSpuzzleRecord : public StrDataParser<int, ChapterData_S> {
 public:
  explicit UnlockSpuzzleRecord(std::vector<std::string> s) : StrDataParser(std::move(s)) {}
  void ReadDataInfos() override;
  void SaveDataInfos() override;
  const std::vector<std::string>& Strings() const { return dataStr; }
  std::vector<ChapterData_S>& Chapters() { return dataList; }
};

class GetSpuzzleLevelRecord : public StrDataParser<int, ChapterData_S> {
 public:
  explicit GetSpuzzleLevelRecord(std::vector<std::string> s) : StrDataParser(std::move(s)) {}
  void ReadDataInfos() override;
  void SaveDataInfos() override;
  const std::vector<std::string>& Strings() const { return dataStr; }
  std::vector<ChapterData_S>& Chapters() { return dataList; }
};

}  // namespace Tolvane

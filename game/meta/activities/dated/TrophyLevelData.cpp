/*
 * Converts the calendar's two day lists between saved strings and parsed days, and keeps the
 * record itself valid. The parsers rebuild their container on reading and their strings on saving,
 * so entries dropped while reading disappear at the next write-back. The manager stamps the record
 * with today's date, and a changed stamp on load is what discards old draws.
 */
#include "game/meta/activities/dated/TrophyLevelData.h"

#include <algorithm>

#include "framework/CLog.h"
#include "framework/text/TextHelpers.h"
#include "game/meta/activities/dated/DatedDays.h"
#include "game/meta/activities/dated/DatedText.h"
#include "game/startup/process/ProcessControl.h"

namespace Tolvane {

using GameFramework::CLog;

namespace {

// "y/m/d" with missing or unreadable parts as 0.
DataInfo ReadDay(const std::string& text) {
  const auto parts = GameFramework::Text::Split(text, '/');
  // "2024/5" gives {2024, 5, 0}; nothing is rejected here, so callers must test the result with
  // IsRealDay.
  auto at = [&](size_t i) { return i < parts.size() ? DatedText::ToInt(parts[i]).value_or(0) : 0; };
  return {at(0), at(1), at(2)};
}

}  // namespace

void AlreadyComDataInfo::ReadDataInfos() {
  dataList.clear();
  for (const auto& s : dataStr) {
    const DataInfo d = ReadDay(s);
    if (!DatedDays::IsRealDay(d)) {
      CLog::Error("TropyLevelData: completed day \"" + s + "\" is no day, dropped");
      continue;
    }
    if (Has(d)) {
      CLog::Error("TropyLevelData: completed day \"" + s + "\" repeats, dropped");
      continue;
    }
    dataList.push_back(d);
  }
}

void AlreadyComDataInfo::SaveDataInfos() {
  dataStr.clear();
  for (const auto& d : dataList) dataStr.push_back(DatedDays::Text(d));
}

bool AlreadyComDataInfo::Has(const DataInfo& d) const {
  return std::find(dataList.begin(), dataList.end(), d) != dataList.end();
}

void AlreadyComDataInfo::Add(const DataInfo& d) {
  if (!Has(d)) dataList.push_back(d);
}

// Subtracts the won days from the month's length: May starts at 31 and is complete when 31 entries
// bring it to 0. This relies on dataList holding no day twice, which ReadDataInfos and Add both
// ensure.
bool AlreadyComDataInfo::CheckeMonthCom(int year, int month) const {
  int left = DatedDays::DaysInMonth(year, month);
  for (const auto& d : dataList)
    if (d.year == year && d.month == month) --left;
  return left == 0;
}

void AlreadyUnlockDataInfo::ReadDataInfos() {
  dataDir.clear();
  for (const auto& s : dataStr) {
    const auto parts = GameFramework::Text::Split(s, '_');
    const DataInfo d = ReadDay(parts[0]);
    // For "2024/5/17_312_0", part 1 is level 312 and part 2 is shift 0. A missing part reads as 0.
    auto at = [&](size_t i) { return i < parts.size() ? DatedText::ToInt(parts[i]).value_or(0) : 0; };
    const LevelRData r{at(1), at(2)};
    if (!DatedDays::IsRealDay(d)) {
      CLog::Error("TropyLevelData: drawn day \"" + s + "\" is no day, dropped");
      continue;
    }
    if (exists_ && !exists_(r.curRLevelIndex)) {
      CLog::Error("TropyLevelData: drawn day \"" + s + "\" names a missing level, drawn anew");
      continue;
    }
    // If two strings name the same day, the later one wins.
    dataDir[d] = r;
  }
}

void AlreadyUnlockDataInfo::SaveDataInfos() {
  dataStr.clear();
  // The map is sorted by day, so the strings come out in date order, not in the order of drawing.
  for (const auto& [d, r] : dataDir)
    dataStr.push_back(DatedDays::Text(d) + "_" + std::to_string(r.curRLevelIndex) + "_" + std::to_string(r.cirParam));
}

bool TrophyLevelManager::UpdateTimeRecord(std::vector<int>& date) {
  const auto today = DatedDays::ToArray(DatedDays::Today());
  if (date == today) return false;
  date = today;
  return true;
}

TropyLevelData TrophyLevelManager::Fresh() const {
  TropyLevelData d;
  // A new record already carries today's date, so it does not look like one left over from an
  // earlier day.
  UpdateTimeRecord(d.curLevelDate);
  return d;
}

void TrophyLevelManager::Repair(TropyLevelData& d) const {
  // An empty list never equals today, so clearing the date makes the next UpdateTimeRecord return
  // true. An already empty date passes without a log line.
  if (!DatedDays::IsRealDay(d.curLevelDate)) {
    if (!d.curLevelDate.empty())
      CLog::Error("TropyLevelData: curLevelDate " + DatedDays::Text(DatedDays::FromArray(d.curLevelDate)) +
                  " is no day, today is used");
    // An unknown last date: what was drawn on it is drawn anew.
    d.curLevelDate.clear();
  }
  if (d.startDate.size() != 3) d.startDate = {0, 0, 0};
  // GetModelLevelConfig adds one and wraps only at the upper end, so a value such as -5 would
  // become -4 and be used as an index.
  if (d.lastSpecialLevelT < 0) d.lastSpecialLevelT = 0;
}

void TrophyLevelManager::UpdateDataCallBack(const std::string& text) {
  ModeRecordManager::UpdateDataCallBack(text);
  // A drawn but unfinished day of an earlier date is drawn anew.
  if (data && UpdateTimeRecord(data->curLevelDate)) data->alreadyUnlockDataInfos.clear();
}

bool TrophyLevelManager::SaveAllowed() const {
  const auto& p = ProcessControl::I()->curProcessData;
  return p.isOpenTrophyChall || p.isOpenTrophyChall_N;
}

}  // namespace Tolvane

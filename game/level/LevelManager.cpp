/*
 * Loads the saved text into levelData and writes it back with the current restart counts. Each
 * load ends with a usable record: the upgraded older one, the parsed one or a fresh one, in that
 * order of preference. The restart counts live outside the record and are folded in as
 * "level_count" strings only when saving.
 */
#include "game/level/LevelManager.h"

#include <algorithm>

#include "framework/CLog.h"
#include "game/foundation/config/ConfigMgr.h"

namespace Tolvane {

using GameFramework::CLog;

namespace {
int InitCoinNum() {
  auto& cfg = ConfigMgr::Instance();
  return cfg.settingConfig ? cfg.settingConfig->initCoinNum : 0;
}

int ParseIntOrZero(const std::string& s) {
  try {
    size_t used = 0;
    int v = std::stoi(s, &used);
    // stoi stops at the first non-digit, so "3_4" would read as 3; comparing the used length makes
    // it 0 instead.
    return used == s.size() ? v : 0;
  } catch (...) {
    return 0;
  }
}
}  // namespace

void LevelManager::OnInit() { UpdataData(true); }

void LevelManager::UpdateDataCallBack(const std::string& text) {
  DataManagerBase::UpdateDataCallBack(text);
  levelData.reset();
  levelSaveData.reset();
  if (!text.empty()) {
    try {
      levelData = LevelData::FromJson(text);
    } catch (const std::exception&) {
      levelData.reset();
    }
    try {
      levelSaveData = nlohmann::json::parse(text).get<LevelSaveData>();
    } catch (const std::exception&) {
      levelSaveData.reset();
    }
  }
  // A damaged file is kept aside at the next save; the fresh record is saved from then on.
  if (!text.empty() && !levelData) {
    CLog::Error("LevelData数据解析出错：" + text);
    MarkLocalDataDamaged();
  }
  // The same text is tried in both formats. Missing keys do not fail the LevelData parse, so older
  // text can pass as a mostly zero record; the older format therefore wins whenever its
  // CurLevelIndex is above 0.
  if (levelSaveData && levelSaveData->CurLevelIndex > 0) {
    levelData = LevelData::FromOlder(*levelSaveData);
  } else if (!levelData) {
    levelData = LevelData::Fresh(InitCoinNum());
  }
  if (levelData->coinNum == 0) levelData->coinNum = InitCoinNum();
  // Keeps the highest level from falling below the current one: 12 and 0 load as 12 and 12.
  levelData->curMaxLevelIndex = std::max(levelData->curleveIndex, levelData->curMaxLevelIndex);
}

void LevelManager::OnSave() {
  if (!canSave || !levelData) return;
  // Cleared first, so a null or empty source saves an empty list rather than the counts loaded
  // earlier.
  levelData->restartNumRecod.clear();
  if (restartSource && !restartSource->empty()) levelData->restartNumRecod = FormatRestartCounts(*restartSource);
  SaveLocalData(levelData->ToJson());
}

RestartTable LevelManager::ParseRestartCounts(const std::vector<std::string>& texts) {
  RestartTable table;
  for (const auto& s : texts) {
    // Cuts at the first underscore: "12_3" gives level 12 with count 3, and "12" gives level 12
    // with count 0.
    const auto cut = s.find('_');
    const int level = ParseIntOrZero(s.substr(0, cut));
    const int count = cut == std::string::npos ? 0 : ParseIntOrZero(s.substr(cut + 1));
    auto it = std::find_if(table.begin(), table.end(), [&](const auto& p) { return p.first == level; });
    if (it == table.end()) table.emplace_back(level, count);  // the first string of a level wins
  }
  return table;
}

std::vector<std::string> LevelManager::FormatRestartCounts(const RestartTable& table) {
  std::vector<std::string> out;
  out.reserve(table.size());
  for (const auto& [level, count] : table) out.push_back(std::to_string(level) + "_" + std::to_string(count));
  return out;
}

}  // namespace Tolvane

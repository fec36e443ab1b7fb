/*
 * Loads, repairs and saves the rank record. UpdateDataCallBack turns the saved text into rankData
 * and the live score, putting a fresh record in place when the text is empty or unreadable. OnSave
 * goes the other way and does nothing until a record exists.
 */
#include "game/meta/ranks/RankManager.h"

#include "framework/CLog.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/data/DataManagerPool.h"
#include "game/foundation/data/GameConsts.h"
#include "game/level/modes/ModeTime.h"
#include "game/startup/process/ProcessControl.h"

namespace Tolvane {

using GameFramework::CLog;

namespace {
// Accepts 1 to 40 plain digits and gives 0 for anything else, so "-5" or "1.2K" never reaches the
// number constructor.
GameFramework::BigInteger ParseDigits(const std::string& text) {
  if (text.empty() || text.size() > 40) return 0;
  for (char c : text)
    if (c < '0' || c > '9') return 0;
  return GameFramework::BigInteger(text);
}
}  // namespace

void RankManager::UpdateLimTimeSpan() {
  if (!rankData) return;
  // One reading of the clock serves both limits, so they belong to the same day even around
  // midnight.
  const auto now = ModeTime::NowDate();
  rankData->getDayLimitTimeSpam_Min = ModeTime::DayStart(now);
  rankData->getDayLimitTimeSpam_Max = ModeTime::DayEnd(now);
}

void RankManager::UpdateDataCallBack(const std::string& text) {
  std::optional<RankData> read;
  if (!text.empty()) read = RankData::FromJson(text);
  // A damaged file is kept aside at the next save; the fresh record is saved from then on.
  if (!text.empty() && !read) {
    CLog::Error("RankData数据解析出错：" + text);
    MarkLocalDataDamaged();
  }
  const int initRank = ConfigMgr::Instance().PlayerInitRank();
  if (!read) {
    read = RankData{};
    read->playerCurRank = initRank;
  }
  rankData = std::move(read);
  // A record that was read but holds rank 0 also gets the configured starting rank.
  if (rankData->playerCurRank == 0) rankData->playerCurRank = initRank;
  score = ParseDigits(rankData->curPlayerScore);
  if (rankData->getDayLimitTimeSpam_Min == 0 || rankData->getDayLimitTimeSpam_Max == 0) UpdateLimTimeSpan();
}

void RankManager::OnSave() {
  if (!rankData) return;
  // The name lists must be written into the record before ToJson runs, or the saved text would
  // carry the previous ones.
  if (levelNames) levelNames->SaveDataInfos();
  if (archiNames && ProcessControl::I()->curProcessData.isOpenArchRank) archiNames->SaveDataInfos();
  CLog::Log("存档的玩家分数转换前：" + GameFramework::BigNumExtension::BigToString(score));
  // The exact digits: the display text would drop every gain below its step.
  rankData->curPlayerScore = score.str();
  CLog::Log("存档的玩家分数：" + rankData->curPlayerScore);
  SaveLocalData(rankData->ToJson());
}

void RegisterRankDataManager() {
  const GameFramework::ModelRegister game(GameIdentity::Name, true);
  GameFramework::DataManagerPool::RegisterType<RankManager>("RankManager", game);
}

}  // namespace Tolvane

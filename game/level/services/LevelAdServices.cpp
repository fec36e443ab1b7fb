#include "game/level/services/LevelAdServices.h"

#include "framework/CLog.h"

namespace Tolvane {

using GameFramework::CLog;

void LoggedReports::ReportStartLeve(int level) {
  events.push_back("game_start:" + std::to_string(level));
  CLog::ReportLog("game_start " + std::to_string(level));
}
void LoggedReports::ReportLevelFail(int level) {
  events.push_back("game_fail:" + std::to_string(level));
  CLog::ReportLog("game_fail " + std::to_string(level));
}
void LoggedReports::ReportItemGet(int itemType, int amount, int balance, int level) {
  events.push_back("item_get:" + std::to_string(itemType) + ":" + std::to_string(amount) + ":" + std::to_string(balance));
}
void LoggedReports::ReportItemCost(int itemType, int amount, int balance, int level) {
  events.push_back("item_cost:" + std::to_string(itemType) + ":" + std::to_string(amount) + ":" + std::to_string(balance));
}
void LoggedReports::NewReport(const ItemReport& report) {
  items.push_back(report);
  CLog::ReportLog(report.eventName + " " + std::to_string(report.itemId) + "_" + std::to_string(report.num));
}
void LoggedReports::StartGameModel(int model) { events.push_back("model:" + std::to_string(model)); }

GameFramework::Seam<ILevelAdServices>& LevelAdServices() {
  static GameFramework::Seam<ILevelAdServices> s("LevelAdServices", [] { return std::make_unique<LoggedReports>(); });
  return s;
}

}  // namespace Tolvane

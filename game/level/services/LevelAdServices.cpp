/*
 * Stands in for the advertising and reporting back end by turning each call into a short text
 * event kept in memory. Item records are also kept whole in a second list, and some calls write a
 * log line as well. Both lists only grow here, in call order, so they can be read back as a
 * history.
 */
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
  // Coin events carry type, amount and balance in that order; the level is not part of the text
  // and no log line is written.
  events.push_back("item_get:" + std::to_string(itemType) + ":" + std::to_string(amount) + ":" + std::to_string(balance));
}
void LoggedReports::ReportItemCost(int itemType, int amount, int balance, int level) {
  events.push_back("item_cost:" + std::to_string(itemType) + ":" + std::to_string(amount) + ":" + std::to_string(balance));
}
void LoggedReports::NewReport(const ItemReport& report) {
  // The whole record is kept, while the log line shows only the event name, item id and num.
  items.push_back(report);
  CLog::ReportLog(report.eventName + " " + std::to_string(report.itemId) + "_" + std::to_string(report.num));
}
void LoggedReports::StartGameModel(int model) { events.push_back("model:" + std::to_string(model)); }
void LoggedReports::StartGameModelByName(const std::string& name) {
  // An empty name is logged and adds no event, so the last model event stays the current one.
  if (name.empty()) {
    CLog::Log("切换模式失败，模式名称为空字符串");
    return;
  }
  events.push_back("model:" + name);
}
void LoggedReports::ShowInsertAD(bool restart, bool skip) {
  // The two digits are restart, then skip: a restart without skip gives insert_ad:10.
  events.push_back(std::string("insert_ad:") + (restart ? "1" : "0") + (skip ? "1" : "0"));
}
void LoggedReports::ShowQyxEndlessInsertInsertAD() { events.push_back("endless_tube"); }
void LoggedReports::ReportActivityStart(int kind, int a, int b) {
  events.push_back("activity_start:" + std::to_string(kind) + ":" + std::to_string(a) + ":" + std::to_string(b));
}
void LoggedReports::ReportActivityCom(int kind) { events.push_back("activity_complete:" + std::to_string(kind)); }
void LoggedReports::ReportActivityReward(int kind, int value) {
  events.push_back("activity_reward:" + std::to_string(kind) + ":" + std::to_string(value));
}

GameFramework::Seam<ILevelAdServices>& LevelAdServices() {
  // A function-local static is built on the first call, so other code can use it during start-up
  // regardless of initialisation order. The lambda supplies LoggedReports as the implementation.
  static GameFramework::Seam<ILevelAdServices> s("LevelAdServices", [] { return std::make_unique<LoggedReports>(); });
  return s;
}

}  // namespace Tolvane

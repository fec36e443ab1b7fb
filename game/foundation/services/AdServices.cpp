/*
 * Keeps a local trace of ad and report calls in place of a real ad layer. Most reports become
 * colon-separated strings appended to events in call order, while item records go to items and
 * level wins to a counter. Pausing, continuing and quitting a level act on the engine's time scale
 * instead. AdServices() hands out the one seam, whose factory makes a NoAds.
 */
#include "game/foundation/services/AdServices.h"

#include <memory>

#include "engine/core/Time.h"
#include "framework/CLog.h"

namespace Tolvane {

using GameFramework::CLog;

// Both flags end the record as digits, restart first: restart without skip gives "insert_ad:10".
void NoAds::ShowInsertAD(bool restart, bool skip) {
  events.push_back(std::string("insert_ad:") + (restart ? "1" : "0") + (skip ? "1" : "0"));
}
void NoAds::ShowQyxEndlessInsertInsertAD() { events.push_back("endless_tube"); }
// The answer comes before this call returns, so a caller must have its state ready beforehand. A
// null label is logged as empty text, since a std::string can't be built from null.
void NoAds::PlayVideo(const char* label, std::function<void(bool)> onResult) {
  CLog::Log("desktop video watched: ", std::string(label ? label : ""));
  if (onResult) onResult(true);
}
// Only the int overload records a start; a bool argument picks the empty overload in the header.
void NoAds::ReportStartLeve(int level) {
  events.push_back("game_start:" + std::to_string(level));
  CLog::ReportLog("game_start " + std::to_string(level));
}
void NoAds::ReportLevelFail(int level) {
  events.push_back("game_fail:" + std::to_string(level));
  CLog::ReportLog("game_fail " + std::to_string(level));
}
void NoAds::ReportLevelSucceed() {
  ++succeeds;
  CLog::Log("level succeed report");
}
void NoAds::ReportLevelPause() { engine::Time::SetTimeScale(0.0f); }
// With resume false the scale stays as it was, so a paused level remains at 0.
void NoAds::ReportLevelContinue(bool resume) {
  if (resume) engine::Time::SetTimeScale(1.0f);
}
// The quit report of a paused level resumes the game.
void NoAds::ReportGameQuit() { engine::Time::SetTimeScale(1.0f); }
// The level argument is left out of the record: type 2, amount 5, balance 30 gives
// "item_get:2:5:30".
void NoAds::ReportItemGet(int itemType, int amount, int balance, int) {
  events.push_back("item_get:" + std::to_string(itemType) + ":" + std::to_string(amount) + ":" + std::to_string(balance));
}
void NoAds::ReportItemCost(int itemType, int amount, int balance, int) {
  events.push_back("item_cost:" + std::to_string(itemType) + ":" + std::to_string(amount) + ":" + std::to_string(balance));
}
// The whole record is kept, but the log line carries just the event name, item id and num, as in
// "item_get 3_2".
void NoAds::NewReport(const ItemReport& report) {
  items.push_back(report);
  CLog::ReportLog(report.eventName + " " + std::to_string(report.itemId) + "_" + std::to_string(report.num));
}
void NoAds::StartGameModel(int model) { events.push_back("model:" + std::to_string(model)); }
// Shares the "model:" prefix with StartGameModel, so the name "3" and the number 3 leave the same
// record.
void NoAds::StartGameModelByName(const std::string& name) {
  if (name.empty()) {
    CLog::Log("切换模式失败，模式名称为空字符串");
    return;
  }
  events.push_back("model:" + name);
}
void NoAds::ReportActivityStart(int kind, int a, int b) {
  events.push_back("activity_start:" + std::to_string(kind) + ":" + std::to_string(a) + ":" + std::to_string(b));
}
void NoAds::ReportActivityCom(int kind) { events.push_back("activity_complete:" + std::to_string(kind)); }
void NoAds::ReportActivityReward(int kind, int value) {
  events.push_back("activity_reward:" + std::to_string(kind) + ":" + std::to_string(value));
}

void NoAds::ReportActivityFail(int kind) { events.push_back("activity_fail:" + std::to_string(kind)); }
void NoAds::ReportActivityReset(int kind, int a, int b) {
  events.push_back("activity_reset:" + std::to_string(kind) + ":" + std::to_string(a) + ":" + std::to_string(b));
}
void NoAds::ReportActivitySuc(int kind) { events.push_back("activity_success:" + std::to_string(kind)); }
void NoAds::ReportActivityUnlock(int kind) { events.push_back("activity_unlock:" + std::to_string(kind)); }
void NoAds::ReportActivityWarmUp(int kind) { events.push_back("activity_warmup:" + std::to_string(kind)); }
void NoAds::ReportAcitivityEnter(int kind) { events.push_back("activity_enter:" + std::to_string(kind)); }

// The function-local static is built on the first call, so other files' static initialisers can
// use the seam whatever their order.
GameFramework::Seam<IAdServices>& AdServices() {
  static GameFramework::Seam<IAdServices> s("AdServices", [] { return std::make_unique<NoAds>(); });
  return s;
}

namespace {
// Listed from the program's start, so the start-up check sees every seam.
[[maybe_unused]] const bool kListed = (AdServices(), true);
}  // namespace

}  // namespace Tolvane

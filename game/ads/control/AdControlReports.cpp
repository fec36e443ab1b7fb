// The report operations of the ad control: each fills the shared record of
// its event class with what the game knows and hands it to the report manager.

#include <optional>

#include "framework/CLog.h"
#include "game/ads/control/AdControl.h"
#include "game/ads/services/AdGame.h"
#include "game/ads/services/AdSdk.h"

namespace Tolvane {

using GameFramework::CLog;

namespace {
std::string Num(int n) { return ExtesionMethod::IntToString(n, false); }
// The record starts with nothing but its event key. Each report adds the fields its event needs,
// so a field that is skipped is missing from the record, not zero.
AdReport Record(const char* key) {
  AdReport r;
  r.eventKey = key;
  return r;
}
// Read anew on each call. Level reports that use the number more than once keep it in a local, so
// the record and the log line agree.
int ModeLevel() { return AdGame().CurModelLevelIndex(); }
}  // namespace

// These numbers go out in the reports, so they are written out here and do not follow the order or
// values of the enum. A new kind gets -1 until it has a case of its own. The two treasure box
// kinds stay apart as 1 and 7, although ActivityName gives them the same name.
int AdControl::ActivityReportNumber(ActivityLevelType type) {
  switch (type) {
    case ActivityLevelType::RaceLevel: return 0;
    case ActivityLevelType::TreasureBoxLevel: return 1;
    case ActivityLevelType::GiftLevel: return 2;
    case ActivityLevelType::NewYearActivity: return 3;
    case ActivityLevelType::ValentineActivity: return 4;
    case ActivityLevelType::ArchiActivity: return 5;
    case ActivityLevelType::ChampionshipLevel: return 6;
    case ActivityLevelType::NTreasureBoxLevel: return 7;
    case ActivityLevelType::SpecialGift: return 8;
    case ActivityLevelType::DeadReplay: return 9;
    case ActivityLevelType::H5GameGuidance: return 10;
    case ActivityLevelType::EnterH5GameByGuide: return 11;
    case ActivityLevelType::EnterH5Game: return 12;
    case ActivityLevelType::OnlineTimeActivity: return 13;
    default: return -1;
  }
}

// Returns the name currently held in the matching field, so a report carries whatever was set
// there before it is built. GiftLevel has a report number but no case here, so like any other
// unlisted kind it gives an empty text.
std::string AdControl::ActivityName(ActivityLevelType type) const {
  switch (type) {
    case ActivityLevelType::RaceLevel: return raceLvActivityName;
    case ActivityLevelType::TreasureBoxLevel:
    case ActivityLevelType::NTreasureBoxLevel: return treasureLvActivityName;
    case ActivityLevelType::NewYearActivity: return newYearActivityName;
    case ActivityLevelType::ValentineActivity: return valentineActivityName;
    case ActivityLevelType::ArchiActivity: return achiActivityName;
    case ActivityLevelType::ChampionshipLevel: return championshipName;
    case ActivityLevelType::SpecialGift: return specialGiftName;
    case ActivityLevelType::DeadReplay: return DeadReplayName;
    case ActivityLevelType::H5GameGuidance: return h5GameGuidanceName;
    case ActivityLevelType::EnterH5GameByGuide: return h5EnterGameByGuideName;
    case ActivityLevelType::EnterH5Game: return h5EnterGameName;
    case ActivityLevelType::OnlineTimeActivity: return OnlineActivityName;
    default: return "";
  }
}

void AdControl::ReportStartLeve(bool) {
  // Cleared at each level start, so the flag only speaks of the level being played.
  isShowQyxGamingInsertControlInsertAD = false;
  const int level = ModeLevel();
  // The level goes out twice, as text in the record and as the last argument. Start and complete
  // pass it there; the other reports in these operations pass 0.
  AdSdk().Report("NewReportGameStart", Record("game_start").Set("mode_level", Num(level)), level);
  CLog::ReportLog("上报关卡开始：" + Num(level));
}

void AdControl::ReportLevelSucceed() {
  // Taken from the passed level, not from the current index that the start, fail and revive
  // reports use.
  const int level = AdGame().PassedModelLevelIndex();
  AdSdk().Report("NewReportGameComplete", Record("game_complete").Set("mode_level", Num(level)), level);
  CLog::ReportLog("上报关卡结束：" + Num(level));
}

void AdControl::ReportLevelFail() {
  const int level = ModeLevel();
  AdSdk().Report("NewReportGameFail", Record("game_fail").Set("mode_level", Num(level)), 0);
  CLog::ReportLog("上报关卡失败：" + Num(level));
}

void AdControl::ReportLevelRelive() {
  AdSdk().Report("NewReportGameRevive", Record("game_revive").Set("mode_level", Num(ModeLevel())), 0);
}

// The framework pause reaches the report manager, whose level report sends
// the shared pause and continue records itself: they are only filled here.
void AdControl::ReportLevelPause() {
  const int level = ModeLevel();
  // The record must be handed over before PauseGame, because the pause is what sends it. In the
  // other order the report would go out with whatever record was there before.
  AdSdk().TakeRecord(Record("game_pause").Set("mode_level", Num(level)));
  AdGame().PauseGame(true);
  CLog::ReportLog("上报关卡暂停：" + Num(level));
  AdGame().PauseAllWaterAudio(false);
}

// Does nothing unless the game is paused, so a second call in a row adds no continue record and
// does not restart sounds.
void AdControl::ReportLevelContinue(bool resumeSounds) {
  if (!AdGame().IsPauseGame()) return;
  const int level = ModeLevel();
  // As with the pause, the record has to be in place before PauseGame(false) sends it.
  AdSdk().TakeRecord(Record("game_continue").Set("mode_level", Num(level)));
  AdGame().PauseGame(false);
  CLog::ReportLog("上报关卡继续：" + Num(level));
  if (resumeSounds) AdGame().ContinueAllWaterAudio();
}

// Quitting counts only from the paused state. The quit report goes first, while the pause still
// holds; ReportLevelContinue then passes its own pause check, leaves a continue record and lifts
// the pause. Passing false keeps the water sounds from being resumed on the way out.
void AdControl::ReportGameQuit() {
  if (!AdGame().IsPauseGame()) return;
  AdSdk().Report("NewReportGameQuit", AdReport{}, 0);
  ReportLevelContinue(false);
}

namespace {
// The setting-table item id of a reported item type; nullopt for the rest.
std::optional<int> ItemId(int itemType) {
  // The ids come from the settings on each call, so only the item types are fixed here. Returning
  // nullopt for other types, not a marker number, means that any id found in the settings can be
  // reported.
  const AdSettings s = AdGame().Settings();
  switch (itemType) {
    case 0: return s.CoinItem;
    case 6: return s.RemoveAD;
    case 1000: return s.Diamond;
    case 1001: return s.GoldCoin;
    default: return std::nullopt;
  }
}

void ItemReport(const char* key, const char* op, const char* line, int type, int amount, int balance) {
  const auto id = ItemId(type);
  // An unlisted type stops here, before anything is logged or sent. For a listed one, type 6 with
  // amount 1 and balance 3 logs the id followed by _6_1_3.
  if (!id) return;
  AdReport r = Record(key);
  r.Set("item_id", Num(*id)).Set("mode_level", Num(ModeLevel())).Set("item_type1", Num(type));
  r.Set("item_number", Num(amount)).Set("item_count", Num(balance));
  CLog::ReportLog(std::string(line) + Num(*id) + "_" + Num(type) + "_" + Num(amount) + "_" + Num(balance));
  AdSdk().Report(op, r, 0);
}
}  // namespace

void AdControl::ReportItemCost(int type, int amount, int balance) {
  // The amount is passed on as given; the event key, not a sign, tells spending from gaining.
  ItemReport("item_cost", "NewReport_item_cost", "上报消耗道具：", type, amount, balance);
}
void AdControl::ReportItemGet(int type, int amount, int balance) {
  ItemReport("item_get", "NewReport_item_get", "上报获得道具：", type, amount, balance);
}

void AdControl::ReportActivityStart(ActivityLevelType type, int first, int second) {
  AdReport r = Record("activity_start");
  // Activity reports take the level from CurLevelIndex, not from ModeLevel as the level reports
  // do.
  r.Set("mode_level", Num(AdGame().CurLevelIndex())).Set("activity_mode1", Num(ActivityReportNumber(type)));
  r.Set("activity_name", ActivityName(type)).Set("activity_param1", Num(first)).Set("activity_param2", Num(second));
  AdSdk().Report("NewReport_activity_start", r, 0);
}
void AdControl::ReportActivityReset(ActivityLevelType type, int first, int second) {
  AdReport r = Record("activity_reset");
  r.Set("mode_level", Num(AdGame().CurLevelIndex())).Set("activity_mode", Num(ActivityReportNumber(type)));
  r.Set("activity_name", ActivityName(type)).Set("activity_param1", Num(first)).Set("activity_param2", Num(second));
  AdSdk().Report("NewReport_activity_reset", r, 0);
}
void AdControl::ReportAcitivityEnter(ActivityLevelType type) {
  AdSdk().Report("NewReport_activity_enter", Record("activity_enter").Set("activity_name", ActivityName(type)), 0);
}
void AdControl::ReportActivityWarmUp(ActivityLevelType type) {
  AdSdk().Report("NewReport_activity_warmup", Record("activity_warmup").Set("activity_name", ActivityName(type)), 0);
}
void AdControl::ReportActivityUnlock(ActivityLevelType type) {
  AdReport r = Record("activity_unlock");
  r.Set("activity_mode1", Num(ActivityReportNumber(type))).Set("activity_name", ActivityName(type));
  AdSdk().Report("NewReport_activity_unlock", r, 0);
}
void AdControl::ReportActivityCom(ActivityLevelType type) {
  AdSdk().Report("NewReport_activity_complete", Record("activity_complete").Set("activity_name", ActivityName(type)), 0);
}

namespace {
// Only these two kinds have their level index added to fail and success reports, and only they are
// checked for completion.
bool IsFestival(ActivityLevelType t) {
  return t == ActivityLevelType::NewYearActivity || t == ActivityLevelType::ValentineActivity;
}
}  // namespace

void AdControl::ReportActivityFail(ActivityLevelType type) {
  AdReport r = Record("activity_fail");
  r.Set("activity_name", ActivityName(type));
  // The cast hands over the enum's own value, not the number from ActivityReportNumber. The two
  // numberings are separate and must not be swapped.
  if (IsFestival(type)) r.Set("activity_param1", Num(AdGame().ActivityLevelReportIndex(static_cast<int>(type))));
  AdSdk().Report("NewReport_activity_fail", r, 0);
}

void AdControl::ReportActivitySuc(ActivityLevelType type) {
  AdReport r = Record("activity_success");
  r.Set("activity_name", ActivityName(type));
  if (IsFestival(type)) {
    r.Set("activity_param1", Num(AdGame().ActivityLevelReportIndex(static_cast<int>(type))));
    // When the festival is finished, the complete report goes out before the success report. The
    // nested call builds its own record, so r keeps its fields.
    if (AdGame().ActivityIsCom(static_cast<int>(type))) ReportActivityCom(type);
  }
  AdSdk().Report("NewReport_activity_success", r, 0);
}

// The meaning of activity_param depends on the kind. With a highest level index of 12 and reward
// 3, the online time activity sends activity_param 3, while any other kind sends activity_param 11
// and activity_param1 3. A reward below 1 adds no reward field.
void AdControl::ReportActivityReward(ActivityLevelType type, int reward) {
  AdReport r = Record("activity_reward");
  r.Set("activity_mode1", Num(ActivityReportNumber(type))).Set("activity_name", ActivityName(type));
  if (type == ActivityLevelType::OnlineTimeActivity) {
    if (reward >= 1) r.Set("activity_param", Num(reward));
  } else {
    r.Set("activity_param", Num(AdGame().CurMaxLevelIndex() - 1));
    if (reward >= 1) r.Set("activity_param1", Num(reward));
  }
  AdSdk().Report("NewReport_activity_reward", r, 0);
}

}  // namespace Tolvane

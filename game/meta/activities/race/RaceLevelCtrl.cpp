/*
 * Runs the level race: it loads or draws the opponents, keeps the window of start and end levels,
 * and ranks the player against opponents who advance with real time. The constructor converts old
 * records, fills one entry per configured speed plus the player, and listens for pauses.
 * StartActivity gives the entries their machines, which call back through IRaceHost. The pause
 * stamp in lastTimeSpan carries time away into the opponents' run time, and must be cleared once
 * it has been used. Ranking moves values between entries, so playerData is set again after each
 * one.
 */
#include "game/meta/activities/race/RaceLevelCtrl.h"

#include <algorithm>

#include "framework/CLog.h"
#include "game/foundation/config/ConfigHelper.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/data/DataManagerPool.h"
#include "game/foundation/data/LegacyDataManagers.h"
#include "game/foundation/events/GlobalEventType.h"
#include "game/foundation/services/AdServices.h"
#include "game/meta/activities/windows/ActivityLevelFactory.h"
#include "game/meta/activities/windows/WindowSupport.h"
#include "game/screens/home/HomeMenuUICtrl.h"
#include "game/screens/home/NHomeMenuUICtrl.h"
#include "game/screens/home/RaceProShowUICtrl.h"
#include "game/screens/widgets/ranks/RankInfoData_Name.h"
#include "game/startup/process/ProcessControl.h"

namespace Tolvane {

using GameFramework::CLog;
using GameFramework::MsgDispatcher;

namespace {
const SettingConfig* Settings() { return ConfigMgr::Instance().settingConfig.get(); }
// Stamps are in milliseconds. If the clock was set back the difference is negative and counts as
// 0, so run time never shrinks.
int SecondsSince(std::int64_t stamp) {
  return static_cast<int>(std::max<std::int64_t>(0, Windows::LocalNow() - stamp) / 1000);
}
}  // namespace

RaceLevelCtrl::RaceLevelCtrl(ActivityLevelFactory& owner) : owner_(owner), sortTemp_(this) {
  // The race and the championship exclude each other. When the race is off, the constructor stops
  // before loading a record or creating entries, which is why the other methods test this flag
  // first.
  isOpenAcitivityFunc = !ProcessControl::I()->curProcessData.isOpenChampionship;
  activityLevelType = ActivityLevelType::RaceLevel;
  if (!isOpenAcitivityFunc) return;
  manager = GameFramework::DataManagerPool::Instance().GetModel<RaceLevelManager>();
  // The hook outlives nothing: a save after this control is gone does nothing.
  if (auto* m = Manager())
    m->beforeSave = [this, alive = std::weak_ptr<int>(alive_)] {
      if (alive.lock()) RaceDataToStr();
    };
  if (auto* s = Settings()) reportLevelName = s->RaceLvActivityName;
  // Must come before the entries are filled: it can write the raceAiInfos lines that decide
  // between reading and drawing anew.
  ConvertOldRaceData();
  // One entry for each configured speed and one for the player; the code below indexes speeds and
  // entries on that basis.
  const std::size_t n = Speeds().size() + 1;
  for (std::size_t i = 0; i < n; ++i) raceJointDatas.push_back(std::make_unique<RaceJointData>(this));
  if (Manager() && !Manager()->data->raceAiInfos.empty()) {
    ReadRaceData();
  } else {
    UpdateRaceInfo();
  }
  pauseHandler_ = MsgDispatcher::EventHandler::Bind(this, &RaceLevelCtrl::OnGamePause);
  MsgDispatcher::AddEventListener(GlobalEventType::GamePause, pauseHandler_);
}

// The record's manager may be gone already at exit: it is not touched here.
RaceLevelCtrl::~RaceLevelCtrl() {
  Disable();
}

// Gives null also when the manager has no data, so one test covers both for callers.
RaceLevelManager* RaceLevelCtrl::Manager() {
  auto* m = static_cast<RaceLevelManager*>(manager);
  return m && m->data ? m : nullptr;
}

std::vector<int> RaceLevelCtrl::Speeds() const { return Settings() ? Settings()->PlayerRaceProSp : std::vector<int>{}; }

std::int64_t RaceLevelCtrl::LastTimeSpan() { return Manager() ? Manager()->data->lastTimeSpan : 0; }

// An unchanged stamp causes no save.
void RaceLevelCtrl::SetLastTimeSpan(std::int64_t v) {
  auto* m = Manager();
  if (!m || m->data->lastTimeSpan == v) return;
  m->data->lastTimeSpan = v;
  m->OnSave();
}

int RaceLevelCtrl::GetInitTime() {
  // A stamp of 0 means that no time away is pending.
  if (!isOpenAcitivityFunc || LastTimeSpan() == 0) return 0;
  return SecondsSince(LastTimeSpan());
}

// Sets up a new race by overwriting the values in place, so machines already made stay valid. The
// player goes into the last entry but holds rank 1. With three opponents there are four entries,
// and the opponents get ranks 4, 3 and 2.
void RaceLevelCtrl::UpdateRaceInfo() {
  if (!isOpenAcitivityFunc || raceJointDatas.empty()) return;
  if (auto* m = Manager()) m->data->raceAiInfos.clear();
  SetLastTimeSpan(0);
  const auto speeds = Speeds();
  const int n = static_cast<int>(speeds.size());
  const auto names = RankInfoData_Name().RandAIInfo(n, false);
  const int len = static_cast<int>(raceJointDatas.size());
  for (int i = 0; i < n; ++i) {
    auto& e = *raceJointDatas[static_cast<std::size_t>(i)];
    e.infoName = i < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(i)] : ";";
    e.racePro = 0;
    e.raceRank = len - i;
    e.raceSp = speeds[static_cast<std::size_t>(i)];
    e.raceRunTime = 0;
    // A ranking may have left the player in this entry; without the reset two entries could be
    // marked as the player.
    e.isPlayer = false;
    e.imgFramName = ConfigMgr::Instance().GetAIRandomHeadFrameName();
  }
  auto& me = *raceJointDatas.back();
  me.infoName = ConfigHelper::GetPlayerInfo();
  me.isPlayer = true;
  me.racePro = me.raceSp = me.raceRunTime = 0;
  me.raceRank = 1;
  playerData = &me;
}

// Needs a manager with data, which the constructor checks. The player takes entry 0 and opponents
// fill the entries from 1 on; k moves only when a line is used, so skipped lines leave no gap.
void RaceLevelCtrl::ReadRaceData() {
  const auto lines = Manager()->data->raceAiInfos;
  const auto speeds = Speeds();
  CLog::Log("读取竞赛数据：" + std::to_string(lines.size()));
  const std::size_t slots = raceJointDatas.size();
  std::vector<bool> filled(slots, false);
  // An older list still holds the player's own line.
  const bool withPlayer = lines.size() == slots;
  std::size_t k = 1;
  for (const auto& line : lines) {
    CLog::Log("读取竞赛数据：" + line);
    // Lines beyond the configured opponents are dropped.
    if (k >= slots) break;
    RaceLine r = ReadRaceLine(line);
    const std::string name = r.infoName.substr(r.infoName.find(';') + 1);
    if (withPlayer && (name.empty() || ConfigHelper::Instance().IsPlayerName(r.infoName))) continue;
    auto& e = *raceJointDatas[k];
    e.infoName = r.infoName;
    e.racePro = r.racePro;
    // The speed of the slot it fills: the line index passes the array when a line was skipped.
    e.raceSp = r.spRead ? r.raceSp : speeds[k - 1];
    e.raceRunTime = r.raceRunTime;
    e.imgFramName = r.imgFramName.empty() ? ConfigMgr::Instance().GetAIRandomHeadFrameName() : r.imgFramName;
    e.isPlayer = false;
    filled[k++] = true;
  }
  FillEmptySlots(filled);
  auto& me = *raceJointDatas[0];
  me.infoName = ConfigHelper::GetPlayerInfo();
  // The player's progress comes from the levels reached and not from the save: with start level 20
  // and highest level 23 it is 3, and below the start it is 0.
  me.racePro = std::max(0, LevelControl::I()->CurMaxLevelIndex() - startLevelIndex());
  me.raceSp = 0;
  me.raceRunTime = 0;
  me.isPlayer = true;
  playerData = &me;
  // The entries were filled in saved order, so they are ranked here, without refreshing views or
  // saving.
  UpdateRaceRank(false, false);
}

void RaceLevelCtrl::FillEmptySlots(const std::vector<bool>& filled) {
  const auto speeds = Speeds();
  int missing = 0;
  // Entry 0 is the player's and is not counted. That offset is also why entry k takes speeds[k -
  // 1].
  for (std::size_t k = 1; k < filled.size(); ++k) missing += filled[k] ? 0 : 1;
  if (missing == 0) return;
  // A list shorter than the opponents (the tables grew): fresh opponents, so the ranking never meets an empty slot.
  CLog::Warning("RaceLevelManager: " + std::to_string(missing) + " opponents missing from the save, drawn anew");
  const auto names = RankInfoData_Name().RandAIInfo(missing, false);
  std::size_t next = 0;
  for (std::size_t k = 1; k < filled.size(); ++k) {
    if (filled[k]) continue;
    auto& e = *raceJointDatas[k];
    e.infoName = next < names.size() ? names[next] : ";";
    ++next;
    e.racePro = 0;
    e.raceRunTime = 0;
    e.raceSp = speeds[k - 1];
    e.isPlayer = false;
    e.imgFramName = ConfigMgr::Instance().GetAIRandomHeadFrameName();
  }
}

void RaceLevelCtrl::ConvertOldRaceData() {
  auto& pool = GameFramework::DataManagerPool::Instance();
  auto* home = pool.GetModel<HomeLevelDataManager>();
  const HomeLevelData* h = home ? home->data() : nullptr;
  auto* m = Manager();
  if (!m) return;
  if (h) {
    m->data->startLevelIndex = h->CompeteStartLevel;
    m->data->endLevelIndex = h->CompeteEndLevel;
  }
  auto* oldMgr = pool.GetModel<RaceManager>();
  const RaceData* old = oldMgr ? oldMgr->raceData() : nullptr;
  const auto speeds = Speeds();
  // The old lists are used only when names and progress pair up and there is one line per
  // configured speed plus the player's.
  if (!old || old->racePlayerNameKey.size() != old->racePlayerComPros.size() ||
      old->racePlayerNameKey.size() != speeds.size() + 1)
    return;
  bool popQueued = false;
  if (h)
    for (int p : h->waitPopUINames) popQueued = popQueued || p == 9 || p == 10;
  m->data->isInActivity = popQueued || old->isStartRace;
  try {
    // stoll throws on empty or unreadable text; the stamp then keeps the value it had.
    m->data->lastTimeSpan = std::stoll(old->lastTimestampStr);
  } catch (const std::exception&) {
  }
  auto& lines = m->data->raceAiInfos;
  lines.clear();
  std::size_t i = 0;
  for (std::size_t idx = 0; idx < old->racePlayerNameKey.size(); ++idx) {
    const std::string& name = old->racePlayerNameKey[idx];
    if (ConfigHelper::Instance().IsPlayerName(name)) continue;
    if (i >= speeds.size()) {
      lines.clear();
      break;
    }
    // No run time or frame is written here; ReadRaceLine then leaves the run time at 0 and
    // ReadRaceData draws a frame.
    lines.push_back(name + ";" + std::to_string(old->racePlayerComPros[idx]) + ";" + std::to_string(speeds[i++]));
  }
  // With the player's line the list is as long as the entries, which is how ReadRaceData
  // recognises the older form.
  lines.push_back(ConfigHelper::GetPlayerInfo() + ";" +
                  std::to_string(LevelControl::I()->CurMaxLevelIndex() - m->data->startLevelIndex) + ";0");
}

// Runs from the manager's beforeSave hook, so the lines follow the live entries. The player is
// left out, because ReadRaceData rebuilds that entry from the current level.
void RaceLevelCtrl::RaceDataToStr() {
  auto* m = Manager();
  if (!isOpenAcitivityFunc || !m) return;
  auto& lines = m->data->raceAiInfos;
  lines.clear();
  for (const auto& e : raceJointDatas) {
    if (!e || e->isPlayer) continue;
    std::string s = e->DataToStr();
    if (!s.empty()) lines.push_back(std::move(s));
  }
}

// Moves the level window on when the player has passed the start without a running race. The
// windows repeat every CompeteCount + NextCompete levels.
void RaceLevelCtrl::NormalRaceShowPro() {
  if (!isOpenAcitivityFunc || IsInActivity() || !Settings()) return;
  const int m = LevelControl::I()->CurMaxLevelIndex();
  if (m <= startLevelIndex() && m < endLevelIndex()) return;
  const auto& s = *Settings();
  const int p = s.CompeteCount + s.NextCompete;
  if (p <= 0) return;
  const int d = m - s.CompeteStart;
  const int q = d / p;
  // With CompeteStart 10, CompeteCount 5 and NextCompete 3 the period is 8. Level 18 lies on a
  // start, so the window is 18 to 23. Level 20 is past it, so the next start is 10 + 8 * 2 = 26
  // and the end 31.
  const int start = d % p == 0 ? m : s.CompeteStart + p * (q + 1);
  SetStartLevelIndex(start);
  SetEndLevelIndex(start + s.CompeteCount);
}

void RaceLevelCtrl::CheckStartActivityLevel() {
  // The window is brought up to date before the base check, which would otherwise work with a
  // start already missed.
  NormalRaceShowPro();
  ActivityLevelCtrl::CheckStartActivityLevel();
}

void RaceLevelCtrl::PreStartActivity() {
  if (isOpenAcitivityFunc) Windows::Queue(HomePopUI::RaceStartUI);
}

void RaceLevelCtrl::StartActivity() {
  if (!isOpenAcitivityFunc) return;
  ActivityLevelCtrl::StartActivity();
  // Once for every machine, and the stamp goes: a kept one would add the same time away again after a crash.
  const int init = GetInitTime();
  // Entries that still have a machine from an earlier race keep it; its start state moves on once
  // the race is running.
  for (auto& e : raceJointDatas) e->CreateFsm(init);
  SetLastTimeSpan(0);
}

void RaceLevelCtrl::OnStartActivityLevel() {
  if (!isOpenAcitivityFunc) return;
  AdServices()->StartGameModelByName(reportLevelName);
  AdServices()->ReportActivityStart(static_cast<int>(activityLevelType), startLevelIndex(), endLevelIndex());
}

void RaceLevelCtrl::RefreshActivityPro() {
  if (!isOpenAcitivityFunc || !playerData) return;
  auto* hub = LevelControl::I();
  // Progress changes only while the highest level is still below the current one, so replaying an
  // old level gains nothing. The + 1 counts the current level: start 20, highest 22 and current 23
  // give 3. The result stays between 0 and the race length.
  if (hub->CurMaxLevelIndex() < hub->CurLevelIndex())
    playerData->racePro = std::clamp(hub->CurMaxLevelIndex() - startLevelIndex() + 1, 0, curRaceLen());
  CLog::Log("当前玩家进度：" + std::to_string(playerData->racePro) + "：" + playerData->DataToStr());
  UpdateRaceRank(true, false);
}

void RaceLevelCtrl::UpdateRaceRank(bool refreshViews, bool noSave) {
  // Refreshing views or saving below could lead back here; the flag makes such a nested call
  // return at once.
  if (!isOpenAcitivityFunc || raceJointDatas.empty() || isInRanking_) return;
  isInRanking_ = true;
  RankJoints(raceJointDatas, sortTemp_, curRaceLen());
  // The player's values may now be in another entry, and the old pointer would show an opponent.
  playerData = FindPlayerEntry(raceJointDatas);
  if (refreshViews) {
    RaceProShowUICtrl::Instance().RefreshRankInfo();
    HomeMenuUICtrl::Instance().RefreshRaceItem();
    NHomeMenuUICtrl::Instance().RefreshRaceItem();
    if (onRankViews) onRankViews();
    // A save happens only together with a view refresh, and only if noSave is false.
    if (!noSave && manager) manager->OnSave();
  }
  isInRanking_ = false;
}

void RaceLevelCtrl::EndActivity(bool completed) {
  if (!isOpenAcitivityFunc) return;
  // Without a player entry the last rank is assumed.
  const int rank = playerData ? playerData->raceRank : static_cast<int>(raceJointDatas.size());
  Windows::Queue(rank <= 3 ? HomePopUI::RaceSucUI : HomePopUI::RaceFailUI);
  if (completed) UpdateActivityLevelIndex();
}

// Plans the next race after a completed one. It collects the levels used by the treasure, the gift
// and the puzzles, and passes first the start and then the end through SkipOccupyLevels.
void RaceLevelCtrl::UpdateActivityLevelIndex() {
  if (!isOpenAcitivityFunc || !Settings()) return;
  const auto& s = *Settings();
  const bool puzzles = ProcessControl::I()->curProcessData.isOpenWorldTraActivity;
  auto* box = owner_.OpenTreasure();
  auto& gift = *owner_.giftLevelCtrl;
  int start = endLevelIndex() + s.NextCompete;
  tempList.clear();
  if (box) {
    AddOccupyLevel(box->startLevelIndex());
    AddOccupyLevel(box->endLevelIndex() + 1);
  }
  // Start and end avoid different levels around the same activity: for a gift at level 30 the race
  // start avoids 31, while the end avoids 30.
  if (gift.isOpenAcitivityFunc) AddOccupyLevel(gift.startLevelIndex() + 1);
  if (puzzles)
    for (const auto& [level, row] : ConfigMgr::Instance().diamondSpuzzleUnlockDic) AddOccupyLevel(level + 1);
  SkipOccupyLevels(start);
  SetStartLevelIndex(start);
  // Counted from the start after skipping. With CompeteCount 5, a start moved from 28 to 29 makes
  // the end begin at 34.
  int end = start + s.CompeteCount;
  if (box) {
    AddOccupyLevel(box->startLevelIndex() - 1);
    AddOccupyLevel(box->endLevelIndex());
  }
  if (gift.isOpenAcitivityFunc) AddOccupyLevel(gift.startLevelIndex());
  if (puzzles)
    for (const auto& [level, row] : ConfigMgr::Instance().diamondSpuzzleUnlockDic) AddOccupyLevel(level);
  SkipOccupyLevels(end);
  SetEndLevelIndex(end);
  AdServices()->ReportActivityReward(static_cast<int>(activityLevelType), playerData ? playerData->raceRank : 0);
}

void RaceLevelCtrl::OnGamePause(const GameFramework::ArgList& args) {
  if (!isOpenAcitivityFunc) return;
  if (Windows::PausedArg(args)) {
    // Outside a race the stamp is cleared, so idle time is not credited to opponents later.
    SetLastTimeSpan(IsInActivity() ? Windows::LocalNow() : 0);
    return;
  }
  if (!IsInActivity() || LastTimeSpan() == 0 || raceJointDatas.empty()) return;
  // The seconds are read before the stamp is cleared, and clearing it keeps the same pause from
  // counting again at the next resume or start.
  const int s = SecondsSince(LastTimeSpan());
  SetLastTimeSpan(0);
  // Only the run time is raised here; the run state turns it into steps on its next update. A
  // pause of 600 seconds is worth two steps to an opponent with raceSp 5.
  for (auto& e : raceJointDatas)
    if (!e->isPlayer) e->raceRunTime += s;
}

// Can be called more than once, as the destructor calls it again: the handler is emptied after
// removal and DestoryFsm returns when there is no machine. The handler is bound to this object, so
// it must be removed before the object goes.
void RaceLevelCtrl::Disable() {
  if (pauseHandler_) {
    MsgDispatcher::RemoveEventListener(GlobalEventType::GamePause, pauseHandler_);
    pauseHandler_ = {};
  }
  for (auto& e : raceJointDatas) e->DestoryFsm();
}

}  // namespace Tolvane

/*
 * Runs a timed race between the player and simulated opponents, who score when the player finishes
 * a level. The constructor loads settings and record, then restores the saved opponents or sets up
 * new ones; StartActivity gives the entries their state machines. A one-second tick counts the
 * contest down, ends it, and grants new time once the cool-down is over. Pausing stores time
 * stamps, and resuming turns them into time passed. Progress lives in the record, while the
 * opponents are turned into strings just before a save.
 */
#include "game/meta/activities/race/ChanpionshipTCtrl.h"

#include <algorithm>

#include "framework/CLog.h"
#include "framework/random/RandomHelper.h"
#include "game/board/control/CupCtrl.h"
#include "game/board/control/LevelLoader.h"
#include "game/foundation/config/ConfigHelper.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/data/DataManagerPool.h"
#include "game/foundation/events/GlobalEventType.h"
#include "game/meta/activities/windows/WindowSupport.h"
#include "game/screens/home/HomeMenuUI.h"
#include "game/screens/home/HomeMenuUICtrl.h"
#include "game/screens/home/RaceProShowUICtrl.h"
#include "game/screens/widgets/ranks/RankInfoData_Name.h"
#include "game/startup/process/ProcessControl.h"

namespace Tolvane {

using GameFramework::CLog;
using GameFramework::MsgDispatcher;
using GameFramework::RandomHelper;

namespace {
// The stamps are in milliseconds and part seconds are cut off: 2500 ms gives 2. A clock set back
// gives 0, never a negative time.
std::int64_t WholeSecondsSince(std::int64_t stamp) {
  return std::max<std::int64_t>(0, Windows::LocalNow() - stamp) / 1000;
}
// Without a board or a level loader the count is 0, so the player gains nothing.
int BoardTubes() {
  return CupCtrl::HasInstance() && CupCtrl::Instance().levelLoader ? CupCtrl::Instance().levelLoader->curNeedComCups : 0;
}
// A settings list that is too short reads as 0 instead of running past its end.
int At(const std::vector<int>& v, std::size_t i) { return i < v.size() ? v[i] : 0; }
}  // namespace

ChanpionshipTCtrl::ChanpionshipTCtrl() : sortTemp_(this), tickTimer_(TimeType::EverySec_Engine, 1, false) {
  isOpenAcitivityFunc = ProcessControl::I()->curProcessData.isOpenChampionship;
  activityLevelType = ActivityLevelType::ChampionshipLevel;
  // With the switch off the control stays empty: no manager, no entries, no pause listener. The
  // methods below test the same flag because of this.
  if (!isOpenAcitivityFunc) return;
  manager = GameFramework::DataManagerPool::Instance().GetModel<ChampionshipManger>();
  // The hook outlives nothing: a save after this control is gone does nothing.
  if (auto* m = Manager())
    m->beforeSave = [this, alive = std::weak_ptr<int>(alive_)] {
      if (alive.lock()) RaceDataToStr();
    };
  if (auto* s = ConfigMgr::Instance().settingConfig.get()) {
    reportLevelName = s->ChampionshipName;
    unlockLevel = s->ChampionshipStart;
    // The settings give hours, the countdown runs in seconds: 2 becomes 7200.
    activityTime = s->ChampionshipShowT * 3600;
    activityGapTime = s->ChampionshipTcd * 3600;
    levelCd_ = s->ChampionshipLcd;
    aiT_ = s->ChampionshipAI_T;
    aiTv_ = s->ChampionshipAI_TV;
    aiP_ = s->ChampionshipAI_P;
    aiPv_ = s->ChampionshipAI_PV;
  }
  levelTubes = BoardTubes;
  pauseHandler_ = MsgDispatcher::EventHandler::Bind(this, &ChanpionshipTCtrl::OnGamePause);
  MsgDispatcher::AddEventListener(GlobalEventType::GamePause, pauseHandler_);
  // The unlock state comes first, because ResumeFromPause tests it before it takes time off. That
  // call also starts the one-second tick.
  CheckIsUnlock();
  // No participants yet: only the count-down takes the time away; the opponents' stamp waits for their start.
  ResumeFromPause();
  // Value 1 means the opponent scores and 0 that it does not; RollAIScoreChance sets the weights
  // anew for each roll.
  chanceEntries_ = {RandomData(0, 0), RandomData(1, 0)};
  // One opponent for each entry of aiT_, plus the player.
  jointPlayerNum = static_cast<int>(aiT_.size()) + 1;
  for (int i = 0; i < jointPlayerNum; ++i) raceJointDatas.push_back(std::make_unique<RaceJointData>(this));
  if (Record() && !Record()->raceAiInfos.empty()) {
    ReadRaceData();
  } else {
    UpdateRaceInfo();
  }
}

// The record's manager may be gone already at exit: it is not touched here.
ChanpionshipTCtrl::~ChanpionshipTCtrl() {
  // The time module may be gone at exit: the ticks stop through alive_.
  if (pauseHandler_) MsgDispatcher::RemoveEventListener(GlobalEventType::GamePause, pauseHandler_);
  for (auto& e : raceJointDatas) e->DestoryFsm();
}

// Null as long as the record is not loaded, so a non-null result means that data can be read.
ChampionshipManger* ChanpionshipTCtrl::Manager() {
  auto* m = static_cast<ChampionshipManger*>(manager);
  return m && m->data ? m : nullptr;
}
ChampionshipData* ChanpionshipTCtrl::Record() { return Manager() ? &*Manager()->data : nullptr; }

// Saves only when the value really changes, so setting the same value again costs nothing. Without
// a record the value is dropped silently.
template <class V, class B>
void ChanpionshipTCtrl::Put(V B::*field, const V& v) {
  auto* r = Record();
  if (!r || r->*field == v) return;
  r->*field = v;
  manager->OnSave();
}

bool ChanpionshipTCtrl::IsAlreadyUnlock() { return isOpenAcitivityFunc && Record() && Record()->isAlreadyUnlock; }
void ChanpionshipTCtrl::SetIsAlreadyUnlock(bool v) { Put(&ChampionshipData::isAlreadyUnlock, v); }
int ChanpionshipTCtrl::CurShowTimeCount() { return Record() ? Record()->curShowTimeCount : 0; }
// Does not go through Put: the tick changes this value every second, and each change would be a
// save. It is stored with the next save that something else causes.
void ChanpionshipTCtrl::SetCurShowTimeCount(int v) {
  if (auto* r = Record()) r->curShowTimeCount = v;
}
std::int64_t ChanpionshipTCtrl::LastEndTimeStamp() { return Record() ? Record()->lastEndTimeStamp : 0; }
void ChanpionshipTCtrl::SetLastEndTimeStamp(std::int64_t v) { Put(&ChampionshipData::lastEndTimeStamp, v); }
std::int64_t ChanpionshipTCtrl::LastTimeStampShow() { return Record() ? Record()->lastTimeStampShow : 0; }
void ChanpionshipTCtrl::SetLastTimeStampShow(std::int64_t v) { Put(&ChampionshipData::lastTimeStampShow, v); }
std::int64_t ChanpionshipTCtrl::LastTimeSpan() { return Record() ? Record()->lastTimeSpan : 0; }
void ChanpionshipTCtrl::SetLastTimeSpan(std::int64_t v) { Put(&ChampionshipData::lastTimeSpan, v); }
int ChanpionshipTCtrl::PlayerGetNum() { return Record() ? Record()->playerGetNum : 0; }
void ChanpionshipTCtrl::SetPlayerGetNum(int v) { Put(&ChampionshipData::playerGetNum, v); }
int ChanpionshipTCtrl::CulComLevelAfterCD() { return Record() ? Record()->culComLevelAfterCD : 0; }
void ChanpionshipTCtrl::SetCulComLevelAfterCD(int v) { Put(&ChampionshipData::culComLevelAfterCD, v); }

void ChanpionshipTCtrl::CheckIsUnlock() {
  if (!isOpenAcitivityFunc || IsAlreadyUnlock()) return;
  SetIsAlreadyUnlock(unlockLevel < LevelControl::I()->CurLevelIndex());
  // A zero end stamp means that no contest has ended yet, so the first one gets its full time at
  // once, without a cool-down.
  if (IsAlreadyUnlock() && LastEndTimeStamp() == 0) SetCurShowTimeCount(activityTime);
}

void ChanpionshipTCtrl::StartSecondTimer() {
  if (!isOpenAcitivityFunc) return;
  tickTimer_.AddTimeCount(nullptr, nullptr, [this, alive = std::weak_ptr<int>(alive_)] {
    if (!alive.expired()) OnSecondTick();
  });
}

void ChanpionshipTCtrl::AddCulComLevelNum() {
  if (IsAlreadyUnlock() && !IsInActivity()) SetCulComLevelAfterCD(CulComLevelAfterCD() + 1);
}

// Acts on two facts, whether the contest runs and whether time is left. Time without a contest
// offers one, both together resume it, and a contest without time is ended. With neither, the
// cool-down is under way and nothing happens.
void ChanpionshipTCtrl::CheckStartActivityLevel() {
  if (!isOpenAcitivityFunc) return;
  const bool running = IsInActivity();
  const bool timeLeft = CurShowTimeCount() >= 1;
  if (!running && timeLeft) {
    // Gift and treasure windows go first. The offer is not queued behind them; it waits for the
    // next call of this method.
    for (HomePopUI held : {HomePopUI::GetGiftUI, HomePopUI::GetTreaseBoxUI, HomePopUI::GetTreaseKeyUI,
                           HomePopUI::LoseKeyUI, HomePopUI::NTreasureOpenBoxUI, HomePopUI::NTreasureFindBoxUI})
      if (Windows::Queued(held)) return;
    if (Windows::ScreenOpen("GiftGetUI")) return;
    PreStartActivity();
  } else if (running && timeLeft) {
    StartActivity();
  } else if (running) {
    EndActivity(false);
  }
}

void ChanpionshipTCtrl::PreStartActivity() {
  if (isOpenAcitivityFunc) Windows::Queue(HomePopUI::ChampionshipStartUI);
}

void ChanpionshipTCtrl::StartActivity() {
  if (!isOpenAcitivityFunc) return;
  ActivityLevelCtrl::StartActivity();
  // Once for every machine, and the stamp goes: a kept one would add the same time away again after a crash.
  const int init = GetInitTime();
  for (auto& e : raceJointDatas) e->CreateFsm(init);
  SetLastTimeSpan(0);
}

// Queues the result window, success for places 1 to 3 and failure from 4 on, and shows it at once
// if the home is open. It depends on playerData, so the ranking must have found the player's
// entry.
void ChanpionshipTCtrl::EndActivity(bool) {
  if (!isOpenAcitivityFunc || !playerData) return;
  Windows::Queue(playerData->raceRank <= 3 ? HomePopUI::ChampionshipSucUI : HomePopUI::ChampionshipFailUI);
  if (auto home = Windows::OpenHome()) home->CheckShowPopUI(false);
}

// During a contest a finished level scores and keeps the cool-down count at 0. Outside one it
// counts towards the cool-down, but not while an offered contest still has time left.
void ChanpionshipTCtrl::CheckEndActivityLevel() {
  if (!isOpenAcitivityFunc) return;
  if (IsInActivity()) {
    RefreshActivityPro();
    SetCulComLevelAfterCD(0);
  } else if (CurShowTimeCount() < 1) {
    AddCulComLevelNum();
  }
}

void ChanpionshipTCtrl::RefreshActivityPro() {
  if (!isOpenAcitivityFunc) return;
  if (!playerData) playerData = FindPlayerEntry(raceJointDatas);
  if (!playerData) return;
  const int n = levelTubes ? levelTubes() : 0;
  // The saved total is the source and racePro its copy, so the score survives a restart. The
  // opponents move next and the ranking comes last, so that it sees everyone's new points.
  SetPlayerGetNum(PlayerGetNum() + n);
  playerData->racePro = PlayerGetNum();
  RefreshAIScore(std::max(0, n));
  UpdateRaceRank();
}

void ChanpionshipTCtrl::RefreshAIScore(int n) {
  if (!isOpenAcitivityFunc) return;
  std::size_t i = 0;
  // The i-th chance belongs to the i-th opponent in the current order of place.
  for (auto& e : raceJointDatas) {
    if (e->isPlayer) continue;
    if (RollAIScoreChance(At(aiP_, i)))
      e->racePro += RandomHelper::Random(std::max(0, n - At(aiPv_, 0)), std::max(0, n + At(aiPv_, 1)));
    ++i;
  }
}

// p is a percentage: 30 sets the weights to 70 for a miss and 30 for a hit. The list is empty
// while the contest is switched off, hence the size test.
bool ChanpionshipTCtrl::RollAIScoreChance(int p) {
  if (chanceEntries_.size() < 2) return false;
  chanceEntries_[0].SetWeight(100 - p);
  chanceEntries_[1].SetWeight(p);
  const RandomData* pick = RandomHelper::GetRandomWeight(chanceEntries_);
  return pick && pick->Value() == 1;
}

int ChanpionshipTCtrl::AIRandomAdd() {
  if (!isOpenAcitivityFunc) return 0;
  return RandomHelper::Random(At(aiTv_, 0), At(aiTv_, 1));
}

// A negative index turns into a huge unsigned one and therefore also reads as 0.
int ChanpionshipTCtrl::GetAISpeed(int index) const { return At(aiT_, static_cast<std::size_t>(index)); }

// Whole seconds since the stamp of the last pause, handed to the state machines as their starting
// time. A zero stamp means there is no absence to make up.
int ChanpionshipTCtrl::GetInitTime() {
  if (!isOpenAcitivityFunc || LastTimeSpan() == 0) return 0;
  return static_cast<int>(WholeSecondsSince(LastTimeSpan()));
}

// Sets up a new race: scores and stamps go to zero and each entry is filled in again. The player
// takes the last slot here but the first one in ReadRaceData, so the player is found by isPlayer
// or playerData and not by position.
void ChanpionshipTCtrl::UpdateRaceInfo() {
  if (!isOpenAcitivityFunc || raceJointDatas.empty()) return;
  if (auto* r = Record()) r->raceAiInfos.clear();
  SetPlayerGetNum(0);
  SetLastTimeSpan(0);
  SetLastTimeStampShow(0);
  const int n = jointPlayerNum - 1;
  const auto names = RankInfoData_Name().RandAIInfo(n, false);
  for (int i = 0; i < n; ++i) {
    auto& e = *raceJointDatas[static_cast<std::size_t>(i)];
    e.infoName = i < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(i)] : ";";
    e.racePro = 0;
    // With five entries the four opponents get ranks 5, 4, 3 and 2, which leaves 1 for the player.
    e.raceRank = jointPlayerNum - i;
    e.raceSp = GetAISpeed(i);
    e.raceRunTime = 0;
    e.isPlayer = false;
    e.imgFramName = ConfigMgr::Instance().GetAIRandomHeadFrameName();
  }
  auto& me = *raceJointDatas.back();
  me.infoName = ConfigHelper::GetPlayerInfo();
  me.racePro = PlayerGetNum();
  me.raceRank = 1;
  me.raceSp = me.raceRunTime = 0;
  me.isPlayer = true;
  playerData = &me;
}

// Slot 0 is kept for the player and the saved opponents fill the slots from 1 on. Record() must
// not be null, which the constructor tests before calling.
void ChanpionshipTCtrl::ReadRaceData() {
  const auto lines = Record()->raceAiInfos;
  CLog::Log("读取竞赛数据：" + std::to_string(lines.size()));
  const std::size_t slots = raceJointDatas.size();
  // As many lines as slots means that the player has a line too. It is recognised below by an
  // empty name or the player's own, and skipped because slot 0 is built from current data.
  const bool withPlayer = lines.size() == slots;
  std::vector<bool> filled(slots, false);
  std::size_t k = 1;
  for (const auto& line : lines) {
    if (k >= slots) break;
    RaceLine r = ReadRaceLine(line);
    // Takes what follows the first semicolon. Without one, find returns npos, adding 1 wraps to 0,
    // and the whole text is kept.
    const std::string name = r.infoName.substr(r.infoName.find(';') + 1);
    if (withPlayer && (name.empty() || ConfigHelper::Instance().IsPlayerName(r.infoName))) continue;
    auto& e = *raceJointDatas[k];
    e.infoName = r.infoName;
    e.racePro = r.racePro;
    // Slot k belongs to opponent k - 1 in the settings, as slot 0 is the player's. A line whose
    // speed could not be read takes it from there.
    e.raceSp = r.spRead ? r.raceSp : GetAISpeed(static_cast<int>(k) - 1);
    e.raceRunTime = r.raceRunTime;
    e.isPlayer = false;
    filled[k++] = true;
  }
  std::vector<std::size_t> empty;
  for (std::size_t s = 1; s < slots; ++s)
    if (!filled[s]) empty.push_back(s);
  if (!empty.empty()) {
    // So the ranking never meets an empty slot.
    CLog::Warning("ChampionshipManger: " + std::to_string(empty.size()) + " opponents missing from the save, drawn anew");
    const auto names = RankInfoData_Name().RandAIInfo(static_cast<int>(empty.size()), false);
    for (std::size_t i = 0; i < empty.size(); ++i) {
      auto& e = *raceJointDatas[empty[i]];
      e.infoName = i < names.size() ? names[i] : ";";
      e.racePro = e.raceRunTime = 0;
      e.raceSp = GetAISpeed(static_cast<int>(empty[i]) - 1);
      e.isPlayer = false;
    }
  }
  // Frames are not read from the save, so the opponents get random ones on every load.
  for (std::size_t s = 1; s < slots; ++s) raceJointDatas[s]->imgFramName = ConfigMgr::Instance().GetAIRandomHeadFrameName();
  auto& me = *raceJointDatas[0];
  me.infoName = ConfigHelper::GetPlayerInfo();
  me.raceSp = 0;
  me.racePro = PlayerGetNum();
  me.isPlayer = true;
  playerData = &me;
  UpdateRaceRank();
}

void ChanpionshipTCtrl::UpdateRaceRank() {
  // isInRanking_ stops a view refreshed below from starting another sort while this one is still
  // being shown.
  if (!isOpenAcitivityFunc || raceJointDatas.empty() || isInRanking_) return;
  isInRanking_ = true;
  RankJoints(raceJointDatas, sortTemp_);
  // Sorting moves the entries about, so the player's is looked up again.
  playerData = FindPlayerEntry(raceJointDatas);
  RaceProShowUICtrl::Instance().RefreshRankInfo();
  if (onRankViews) onRankViews();
  isInRanking_ = false;
}

// Runs as the manager's beforeSave hook and writes to the record directly, since Put would ask for
// another save in the middle of one. The player is left out, which gives one line fewer than there
// are slots, the count ReadRaceData tells the two layouts apart by.
void ChanpionshipTCtrl::RaceDataToStr() {
  auto* r = Record();
  if (!isOpenAcitivityFunc || !r) return;
  r->raceAiInfos.clear();
  for (const auto& e : raceJointDatas) {
    if (!e || e->isPlayer) continue;
    std::string s = e->DataToStr();
    if (!s.empty()) r->raceAiInfos.push_back(std::move(s));
  }
}

// Both conditions must hold: the gap since the last end has passed and enough levels were finished
// in it. Time alone does not open a new contest.
bool ChanpionshipTCtrl::IsCoolDownOver() {
  if (!isOpenAcitivityFunc) return false;
  const double since = std::max(0.0, static_cast<double>(Windows::LocalNow() - LastEndTimeStamp()) / 1000.0);
  return since >= activityGapTime && CulComLevelAfterCD() >= levelCd_;
}

void ChanpionshipTCtrl::OnSecondTick() {
  if (!isOpenAcitivityFunc) return;
  if (CurShowTimeCount() > 0 && IsInActivity()) {
    SetCurShowTimeCount(CurShowTimeCount() - 1);
    if (CurShowTimeCount() < 1) {
      // The end is recorded before EndActivity queues the window, so the cool-down starts from
      // this moment and from zero levels.
      SetCulComLevelAfterCD(0);
      SetCurShowTimeCount(0);
      SetLastEndTimeStamp(Windows::LocalNow());
      EndActivity(false);
    }
    MsgDispatcher::SendMessage("RefreshChampionTShow", {});
  } else if (CurShowTimeCount() <= 0 && IsAlreadyUnlock() && IsCoolDownOver() && !IsInActivity()) {
    SetCurShowTimeCount(activityTime);
    MsgDispatcher::SendMessage("RefreshChampionTShow", {});
    // A player waiting on the home is offered the new contest at once.
    if (auto home = Windows::OpenHome()) {
      home->RefreshEntries();
      home->CheckShowPopUI(false);
    }
  }
}

// Two stamps for two uses: lastTimeStampShow shortens the countdown on return, lastTimeSpan
// lengthens the opponents' running time. Zero in either means there is nothing to make up.
void ChanpionshipTCtrl::SavePauseStamp() {
  const bool running = IsInActivity();
  SetLastTimeStampShow(IsAlreadyUnlock() && CurShowTimeCount() > 0 && running ? Windows::LocalNow() : 0);
  SetLastTimeSpan(running ? Windows::LocalNow() : 0);
}

void ChanpionshipTCtrl::ResumeFromPause() {
  if (!isOpenAcitivityFunc) return;
  if (IsInActivity()) {
    // While the constructor runs there are no entries yet, so the stamp is kept and StartActivity
    // uses it through GetInitTime.
    if (LastTimeSpan() != 0 && !raceJointDatas.empty()) {
      const int s = static_cast<int>(WholeSecondsSince(LastTimeSpan()));
      for (auto& e : raceJointDatas)
        if (!e->isPlayer) e->raceRunTime += s;
      SetLastTimeSpan(0);
    }
  } else {
    SetLastTimeSpan(0);
  }
  if (IsAlreadyUnlock() && IsInActivity() && CurShowTimeCount() > 0 && LastTimeStampShow() > 0) {
    const std::int64_t away = WholeSecondsSince(LastTimeStampShow());
    // Cleared as soon as it is read, so a second resume does not take the same absence off again.
    SetLastTimeStampShow(0);
    // With 100 seconds left, 40 away leave 60, while 300 away would give -200 and are held at 0.
    // That case is then set to 1, because OnSecondTick ends a contest only when it counts down
    // from above zero.
    const int left = static_cast<int>(std::max<std::int64_t>(0, CurShowTimeCount() - away));
    SetCurShowTimeCount(left);
    if (left == 0) {
      // The next tick ends the contest.
      SetLastEndTimeStamp(Windows::LocalNow());
      SetCurShowTimeCount(1);
    }
  }
  StartSecondTimer();
}

void ChanpionshipTCtrl::OnGamePause(const GameFramework::ArgList& args) {
  if (!isOpenAcitivityFunc) return;
  if (Windows::PausedArg(args)) {
    SavePauseStamp();
  } else {
    ResumeFromPause();
  }
}

void ChanpionshipTCtrl::Disable() {
  if (!isOpenAcitivityFunc) return;
  tickTimer_.RemoveTimeCount();
  if (pauseHandler_) {
    MsgDispatcher::RemoveEventListener(GlobalEventType::GamePause, pauseHandler_);
    // Emptied so that the destructor does not remove the listener a second time.
    pauseHandler_ = {};
  }
  for (auto& e : raceJointDatas) e->DestoryFsm();
}

}  // namespace Tolvane

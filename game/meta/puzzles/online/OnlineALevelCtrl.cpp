/*
 * Runs the dated online picture activity: it picks the current activity from the configuration,
 * builds its chapters, draws their levels, records wins and fetches the pictures. All chapters
 * share one flat list, levelIndexsInfo, laid out in chapter order, and CurLevelIndex is a 1-based
 * position in it. A drawn level is identified by its id together with its circulation count, and
 * completion is looked up by that pair. Start-up reads the configuration, then the saved lists,
 * and redraws if the activity has changed. The working lists reach the saved record through
 * SaveDataInfos. Picture replies come back later through the queue and are matched to their
 * chapters there.
 */
#include "game/meta/puzzles/online/OnlineALevelCtrl.h"

#include <algorithm>
#include <cstdlib>

#include "framework/CLog.h"
#include "framework/random/RandomHelper.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/data/DataManagerPool.h"
#include "game/foundation/services/AdServices.h"
#include "game/level/LevelControl.h"
#include "game/level/modes/ModeSupport.h"
#include "game/level/services/LevelHomeServices.h"
#include "game/level/services/LevelUiServices.h"
#include "game/meta/puzzles/online/OnlineLevelPuzzleUICtrl.h"
#include "game/screens/home/HomeMenuUI.h"
#include "game/startup/process/ProcessControl.h"
#include "sdk/core/appinfo/AppInfoManager.h"
#include "sdk/core/tools/SDKToolManager.h"

namespace Tolvane {

using GameFramework::CLog;
using GameFramework::LocalClock;
using GameFramework::LocalDateTime;

namespace {
constexpr int kActivityKind = 13;  // OnlineTimeActivity
constexpr int kStartPopUI = 34;    // OnlineLevelStartUI
constexpr int kPuzzlePopUI = 35;   // OnlineLevelPuzzleUI
constexpr int kDefaultActivityId = 1001;

// The distance has no sign and drops part seconds, so 1999 ms counts as 1. Which side of the
// moment now lies on must be tested separately, as PreTime does with Between.
int64_t SecondsApart(LocalDateTime a, LocalDateTime b) { return std::llabs(a.ms - b.ms) / 1000; }
// Both ends are included, so the start moment belongs to the announcement and to the run.
bool Between(LocalDateTime t, LocalDateTime lo, LocalDateTime hi) { return t >= lo && t <= hi; }
std::string Format(const char* pattern, const std::string& value) {
  std::string s = pattern;
  // The pattern must contain "{0}"; without it replace gets npos and throws std::out_of_range.
  s.replace(s.find("{0}"), 3, value);
  return s;
}
DiffType PoolOf(const LevelConfig& l) {
  // Five layers are tested first, so a level with five layers and difficulty 4 goes to FifWater.
  return l.cupWaterNum == 5 ? DiffType::FifWater : l.Difficult == 4 ? DiffType::MutliCups : DiffType::Normal;
}
}  // namespace

OnlineALevelData& OnlineALevelCtrl::Data() {
  // Stands in for a record that is not loaded; what is written to it stays in this object.
  return onlineALevelManager && onlineALevelManager->data ? *onlineALevelManager->data : fallback_;
}

// --- record properties

int OnlineALevelCtrl::CurLevelIndex() { return Data().curLevelIndex; }
void OnlineALevelCtrl::SetCurLevelIndex(int v) { Data().curLevelIndex = v; }
bool OnlineALevelCtrl::IsAlreadyUnlock() { return Data().isAlreadyUnlock; }
void OnlineALevelCtrl::SetIsAlreadyUnlock(bool v) { Data().isAlreadyUnlock = v; }
int OnlineALevelCtrl::CurTimeDown() { return Data().curTimeDown; }
void OnlineALevelCtrl::SetCurTimeDown(int v) { Data().curTimeDown = v; }
bool OnlineALevelCtrl::IsFirstPre() { return Data().isFirstPre; }
void OnlineALevelCtrl::SetIsFirstPre(bool v) { Data().isFirstPre = v; }
DairlyState OnlineALevelCtrl::curDairlyState() { return static_cast<DairlyState>(Data().curDairlyState); }
void OnlineALevelCtrl::SetCurDairlyState(DairlyState v) { Data().curDairlyState = static_cast<int>(v); }
int64_t OnlineALevelCtrl::ExitTimeSpan() { return Data().exitTimeSpan; }
void OnlineALevelCtrl::SetExitTimeSpan(int64_t v) { Data().exitTimeSpan = v; }
bool OnlineALevelCtrl::HaveFirstPopStartUI() { return Data().haveFirstPopStartUI; }
void OnlineALevelCtrl::SetHaveFirstPopStartUI(bool v) { Data().haveFirstPopStartUI = v; }
bool OnlineALevelCtrl::HaveShowGuide() { return Data().haveShowGuide; }
void OnlineALevelCtrl::SetHaveShowGuide(bool v) { Data().haveShowGuide = v; }
std::string OnlineALevelCtrl::CurActivityNameKey() { return Data().curActivityNameKey; }
const IntList& OnlineALevelCtrl::CurComLevelConfigIndexs() { return Data().curComLevelConfigIndexs; }

// --- start-up

void OnlineALevelCtrl::OnInit() {
  isHavePopActivityUI = false;
  onlineALevelManager = GameFramework::DataManagerPool::Instance().GetModel<OnlineALevelManager>();
  LevelControl::I()->RegisterMode(LevelModelType::OnlineTimeLevel, this);
  if (IsOpenModel()) {
    CopyDefaultLevelConfigs();
    // The callback looks the instance up again instead of capturing this, so a load that ends
    // after the control is gone does nothing.
    LevelControl::I()->ReadLevelConfig(&dicLevel, LevelControl::GetLevelConfigABPath(19), [] {
      if (HasInstance()) I()->BuildLevelPools();
    });
    // InitConfig has to come first: the steps below need its chapters, its current activity and
    // the picture address. ReadDataInfos must come before the reset, because the draw raises the
    // circulation counts read there.
    InitConfig();
    ReadDataInfos();
    // The stored name key tells whether the saved levels belong to this activity. A different key
    // starts a new draw; the same key keeps levels and progress.
    if (curActivityConfig && curActivityConfig->nameLangKey != CurActivityNameKey()) {
      Data().curActivityNameKey = curActivityConfig->nameLangKey;
      ResetAcitivity();
    }
    ReadGetSpuzzleRecord();
    // Counts from the lists as they stand after a possible reset, so it has to follow it.
    InitChapterComLevelData();
  }
  isComLevelBackUI = false;
  LevelModelName = ModeSupport::Settings().OnlineTimeModelName;
  levelModelType = LevelModelType::OnlineTimeLevel;
  isInModelState = false;
  LimTimeALevelCtrlBase<OnlineALevelCtrl>::OnInit();
}

bool OnlineALevelCtrl::IsOpenModel() { return ProcessControl::I()->curProcessData.isOpenOnTimelevel; }

void OnlineALevelCtrl::InitConfig() {
  BuildImgUrlBase();
  const LocalDateTime now = LocalClock::Now();
  curActivityConfig = nullptr;
  bool found = false;
  ConfigMgr::Instance().dicOnlineLvActivity.ForEach([&](const OnlineLvActivityConfig& row) {
    // ForEach goes on through the remaining rows, so this flag keeps them from overwriting the
    // three dates of the chosen activity.
    if (found) return;
    if (!ChapterLines::IsUsableNameKey(row.nameLangKey)) {
      CLog::Error("OnlineLvActivityConfig " + std::to_string(row.id) + " nameLangKey holds - or /, refused");
      return;
    }
    preDateTime = ChapterLines::ParseConfigDateTime(row.ActivityPreData, now);
    startDateTime = ChapterLines::ParseConfigDateTime(row.ActivityStartData, now);
    endDateTime = ChapterLines::ParseConfigDateTime(row.ActivityEndData, now);
    // The end date alone decides, so an activity that has not started yet is chosen too. With
    // several open rows, the first one visited wins.
    if (now <= endDateTime) {
      // Keeps a pointer to the configuration row itself, not a copy.
      curActivityConfig = &row;
      found = true;
    }
  });
  // Old chapters are dropped even when no activity is open, so no earlier activity's levels can be
  // reached through them.
  chapterDatas.clear();
  curChapterData.reset();
  if (!curActivityConfig) return;
  for (int id : curActivityConfig->chapterIDs)
    if (const auto* row = ConfigMgr::Instance().dicOnlineLvChapter.Find(id)) AddChapter(*row);
  if (chapterDatas.empty()) CLog::Error("OnlineLvActivityConfig " + std::to_string(curActivityConfig->id) + " names no chapter");
  if (!chapterDatas.empty()) curChapterData = chapterDatas.front();
  LoadActivityRes();
}

void OnlineALevelCtrl::AddChapter(const OnlineLvChapterConfig& row) {
  if (!curActivityConfig) curActivityConfig = ConfigMgr::Instance().dicOnlineLvActivity.Find(kDefaultActivityId);
  // The picture index identifies a chapter within the activity; a second row with the same index
  // is ignored.
  for (const auto& c : chapterDatas)
    if (c->showTexNameIndex == row.showTexNameIndex) return;
  // The key becomes part of the collected-picture line, where "-" or "/" would shift the fields
  // when it is read back.
  if (!ChapterLines::IsUsableNameKey(row.nameLangKey)) {
    CLog::Error("OnlineLvChapterConfig " + std::to_string(row.ID) + " nameLangKey holds - or /, refused");
    return;
  }
  auto weights = ChapterLines::ParseLevelWeight(row.levelWeight);
  // An unreadable weight list drops the whole chapter, and the next accepted one takes its index.
  if (!weights) return;
  auto c = std::make_shared<ChapterData>(row.showTexNameIndex);
  c->index = static_cast<int>(chapterDatas.size()) + 1;
  c->tolvaneNameKey = row.nameLangKey;
  c->acticityNameKey = curActivityConfig ? curActivityConfig->nameLangKey : std::string();
  c->diffType = static_cast<DiffType>(row.DiffType);
  // A negative count would make the running totals fall and break the mapping from positions to
  // chapters.
  c->LevelNum = std::max(0, row.levelNum);
  c->levelWeight = std::move(*weights);
  chapterDatas.push_back(std::move(c));
}

void OnlineALevelCtrl::ReadDataInfos() {
  auto& d = Data();
  // With no counts saved yet, each difficulty found in the level table gets a 0 entry under the
  // group of its levels.
  if (d.cirParamRecord.empty()) {
    cirParamRecordInfo.clear();
    dicLevel.ForEach([&](const LevelConfig& l) { ChapterLines::AddCirEntry(cirParamRecordInfo, PoolOf(l), l.levelDiffId); });
  } else {
    cirParamRecordInfo = ChapterLines::ReadCirGroups(d.cirParamRecord);
  }
  // These lists are working copies: later changes stay in memory until SaveDataInfos writes them
  // back.
  levelIndexsInfo = ChapterLines::ReadCirLines(d.curlevelIndexs);
  curComLevelIndexInfo = ChapterLines::ReadCirLines(d.curComLevelIndexs);
}

void OnlineALevelCtrl::SaveDataInfos() {
  auto& d = Data();
  d.curlevelIndexs = ChapterLines::WriteCirLines(levelIndexsInfo);
  d.curComLevelIndexs = ChapterLines::WriteCirLines(curComLevelIndexInfo);
  d.cirParamRecord = ChapterLines::WriteCirGroups(cirParamRecordInfo);
  SaveGetSpuzzleRecord();
}

void OnlineALevelCtrl::SaveGetSpuzzleRecord() {
  auto& lines = Data().getSpuzzleRecord;
  // The lines are rebuilt from the year groups, so their order follows the groups and not the
  // order in which they were saved.
  lines.clear();
  for (const auto& g : GetSpuzzleRecordList)
    for (const auto& c : g.chapterDatas) lines.push_back(c->RecordGetInfo());
}

ChapterGetYearData& OnlineALevelCtrl::YearGroup(int year, const std::shared_ptr<ChapterData>& first) {
  for (auto& g : GetSpuzzleRecordList)
    if (g.year == year) {
      // Add skips a chapter the group already holds, so passing the same object twice changes
      // nothing.
      g.Add(first);
      return g;
    }
  // The constructor of the new group adds the chapter itself, so no separate Add is needed.
  return GetSpuzzleRecordList.emplace_back(year, first);
}

void OnlineALevelCtrl::ReadGetSpuzzleRecord() {
  GetSpuzzleRecordList.clear();
  for (const auto& line : Data().getSpuzzleRecord) {
    auto rec = ChapterLines::ReadCollected(line);
    if (!rec) continue;
    // Each record gets its own ChapterData, separate from the running activity's chapters, so its
    // picture is asked for separately.
    auto c = std::make_shared<ChapterData>(rec->showTexNameIndex);
    c->tolvaneNameKey = rec->tolvaneNameKey;
    c->acticityNameKey = rec->acticityNameKey;
    c->getTimeDateTime = LocalDateTime::FromCivil(rec->year, rec->month, rec->day);
    if (!c->showTex && pictureHost_)
      PictureQueueServices()->EequeueWebRequestData(
          imgUrlbase + Format(SPUZZLEIMG, std::to_string(c->showTexNameIndex)),
          [](const PictureBytes& dl, const std::any& data) {
            if (HasInstance()) I()->OnRecordTexLoaded(dl, data);
          },
          std::weak_ptr<ChapterData>(c));
    // The chapter is filed even without a picture host; it then simply has no picture yet.
    YearGroup(rec->year, c);
  }
}

std::vector<int> OnlineALevelCtrl::LevelNums() const {
  std::vector<int> out;
  for (const auto& c : chapterDatas) out.push_back(c->LevelNum);
  return out;
}

// Returns the 0-based place of a chapter's first level in the flat list. With counts 3, 4 and 2,
// chapter 3 starts at 3 + 4 = 7 and chapter 1 at 0.
int OnlineALevelCtrl::ChapterStart(int chapter) const {
  int start = 0;
  for (int i = 0; i + 1 < chapter && i < static_cast<int>(chapterDatas.size()); ++i) start += chapterDatas[i]->LevelNum;
  return start;
}

std::shared_ptr<ChapterData> OnlineALevelCtrl::ChapterAt(int chapter) const {
  return chapter >= 1 && chapter <= static_cast<int>(chapterDatas.size()) ? chapterDatas[chapter - 1] : nullptr;
}

void OnlineALevelCtrl::InitChapterComLevelData() {
  if (chapterDatas.empty() || levelIndexsInfo.empty()) return;
  int offset = 0;
  // The running offset cuts the flat list into chapters: with counts 3 and 4, the second chapter
  // covers indexes 3 to 6.
  for (size_t i = 0; i < chapterDatas.size(); ++i) {
    auto& c = *chapterDatas[i];
    c.comLevelNum = 0;
    // Positions beyond the stored list count as not completed.
    for (int p = offset; p < offset + c.LevelNum && p < static_cast<int>(levelIndexsInfo.size()); ++p)
      if (ChapterLines::Contains(curComLevelIndexInfo, levelIndexsInfo[p])) ++c.comLevelNum;
    CLog::Log("InitChapterComLevelData:" + std::to_string(c.comLevelNum) + ":" + std::to_string(i));
    offset += c.LevelNum;
  }
}

// --- calendar

int OnlineALevelCtrl::PreTime() {
  const LocalDateTime now = LocalClock::Now();
  // Outside the announcement window the result is 0, not a distance to a start that has passed.
  return Between(now, preDateTime, startDateTime) ? static_cast<int>(SecondsApart(now, startDateTime)) : 0;
}

int OnlineALevelCtrl::RunTime() { return static_cast<int>(SecondsApart(LocalClock::Now(), endDateTime)); }

// Completion here depends on the calendar and not on won levels: the activity is over when now
// lies outside the span from announcement to end.
bool OnlineALevelCtrl::LevelIsCom() { return !Between(LocalClock::Now(), preDateTime, endDateTime); }

void OnlineALevelCtrl::UnlockDairlyModel() {
  const LocalDateTime now = LocalClock::Now();
  // The announcement is tested first, so at exactly the start moment the state is Pre with 0
  // seconds left, not Run.
  if (Between(now, preDateTime, startDateTime)) {
    SetCurTimeDown(static_cast<int>(SecondsApart(now, startDateTime)));
    SetCurDairlyState(DairlyState::Pre);
  } else if (Between(now, startDateTime, endDateTime)) {
    const int left = static_cast<int>(SecondsApart(now, endDateTime));
    CLog::Log(std::to_string(left));
    SetCurTimeDown(left);
    SetCurDairlyState(DairlyState::Run);
  } else {
    SetCurDairlyState(DairlyState::WaitPre);
  }
  // The base step comes last, after the state and count-down have been set from the calendar.
  LimTimeModeBase::UnlockDairlyModel();
}

// The circulation counts and the list of level ids won so far are left alone. The draw at the end
// uses both to give levels from earlier activities a new count.
void OnlineALevelCtrl::ResetAcitivity() {
  levelIndexsInfo.clear();
  curComLevelIndexInfo.clear();
  SetIsFirstPre(false);
  SetHaveFirstPopStartUI(false);
  SetHaveShowGuide(false);
  isHavePopActivityUI = false;
  SetCurLevelIndex(1);
  for (auto& c : chapterDatas) c->comLevelNum = 0;
  DrawChapterLevels();
}

void OnlineALevelCtrl::StartActivity() {
  if (!pictureHost_) return;
  // Away from the home the entry shows the run when the home opens.
  auto home = OnlineLevelPuzzleUICtrl::OpenHome();
  // Without an open home nothing is queued.
  if (!home) return;
  // A home held under another screen only has its entry refreshed; its pop-ups wait.
  if (home->gameObject() && !home->gameObject()->activeInHierarchy()) return home->RefreshOnlineLevelShow(true);
  LevelHomeServices()->AddInPopUI(static_cast<PopUIType>(kStartPopUI));
  LevelHomeServices()->CheckShowPopUI();
}

void OnlineALevelCtrl::ActivityComplete() {
  AdServices()->ReportActivityCom(kActivityKind);
  if (auto home = OnlineLevelPuzzleUICtrl::OpenHome()) home->HideRefreshOnlineLevelShow();
  OnlineLevelPuzzleUICtrl::Instance().CloseAllActivityUI();
}

void OnlineALevelCtrl::PreHoting() { OnlineLevelPuzzleUICtrl::Instance().RefreshTimeShow(); }
void OnlineALevelCtrl::InActiviting() { OnlineLevelPuzzleUICtrl::Instance().RefreshTimeShow(); }

// --- levels

void OnlineALevelCtrl::BuildLevelPools() {
  // Clearing first lets this run repeatedly, as it does from the load callback and before each
  // draw.
  fifWaterRandomDatas.clear();
  mutliCupsRandomDatas.clear();
  normalRandomDatas.clear();
  dicLevel.ForEach([&](const LevelConfig& l) {
    auto& pool = PoolOf(l) == DiffType::FifWater    ? fifWaterRandomDatas
                 : PoolOf(l) == DiffType::MutliCups ? mutliCupsRandomDatas
                                                    : normalRandomDatas;
    // The weight 0 is only a placeholder; the draw takes the real weight from each chapter's own
    // list by difficulty.
    pool.emplace_back(l.id, 0);
  });
}

void OnlineALevelCtrl::DrawChapterLevels() {
  BuildLevelPools();
  levelIndexsInfo.clear();
  // Chapters are drawn in list order and appended, which is what makes ChapterStart and
  // ChapterOfPosition fit the flat list.
  for (const auto& cp : chapterDatas) {
    const ChapterData& c = *cp;
    for (const auto& [diff, w] : c.levelWeight)
      CLog::Log("ReadLevelWeightConfig:" + std::to_string(diff) + ":" + std::to_string(w));
    // Types other than FifWater and MutliCups, Mask among them, draw from the normal pool.
    // CirGroupOf makes the same split for the counts, so both must change together.
    const auto& poolData = c.diffType == DiffType::FifWater    ? fifWaterRandomDatas
                           : c.diffType == DiffType::MutliCups ? mutliCupsRandomDatas
                                                               : normalRandomDatas;
    std::vector<PoolLevel> pool;
    for (const auto& r : poolData)
      if (const auto* l = dicLevel.Find(r.levelIndexInConfig)) pool.push_back({l->id, l->levelDiffId});
    auto candidates = ChapterLines::FillChapterCandidates(pool, c.levelWeight, c.LevelNum);
    // The fill adds whole passes until there are enough, so too few candidates means that not one
    // pool level has a listed difficulty.
    if (static_cast<int>(candidates.size()) < c.LevelNum) {
      // No pool level fits the weights: level 1 everywhere, each drawing recoloured.
      CLog::Error("OnlineLvChapterConfig " + std::to_string(c.showTexNameIndex) +
                  ": no level of the pool fits the chapter's weights");
      for (int k = 0; k < c.LevelNum; ++k) levelIndexsInfo.push_back({1, k});
      continue;
    }
    auto picked = GameFramework::RandomHelper::GetRandomWeight(candidates, c.LevelNum);
    if (!picked) continue;
    const DiffType group = CirGroupOf(c.diffType);
    for (const auto& p : *picked) {
      const int id = p.levelIndexInConfig;
      int cir = 0;
      // Looks through the levels drawn so far in all chapters, not just this one.
      const bool drawn = std::any_of(levelIndexsInfo.begin(), levelIndexsInfo.end(),
                                     [id](const LevelCirData& d) { return d.levelIndex == id; });
      const auto& done = CurComLevelConfigIndexs();
      // A level met for the first time keeps count 0. One already drawn in this activity, or won
      // at any time on record, needs a new count to be a different pair.
      if (drawn || std::find(done.begin(), done.end(), id) != done.end()) {
        const auto* l = dicLevel.Find(id);
        const int diff = l ? l->levelDiffId : 0;
        // The count belongs to the difficulty, not to the level. If level 37 has difficulty 2 and
        // that count stands at 3, drawing 37 again stores (37, 4), and the next repeat at
        // difficulty 2 in this group gets 5.
        cir = ChapterLines::AddLevelDiffCirParam(cirParamRecordInfo, group, diff);
        CLog::Log("cirParam:" + std::to_string(cir) + ":" + std::to_string(id) + ":" + std::to_string(diff) + ":" +
                  DiffTypeName(c.diffType));
      }
      levelIndexsInfo.push_back({id, cir});
      CLog::Log(std::string("ReadLevelWeightConfig:") + DiffTypeName(c.diffType) + ":" + std::to_string(id) + ":" +
                std::to_string(cir));
    }
  }
}

void OnlineALevelCtrl::RefreshCirMixParam() {
  const int p = CurLevelIndex();
  // Takes the count drawn with the current position, so the level is shown in the variant that was
  // recorded. A position outside the list gives 0.
  curCirMixParam = p >= 1 && p <= static_cast<int>(levelIndexsInfo.size()) ? levelIndexsInfo[p - 1].cirParam : 0;
}

const LevelConfig* OnlineALevelCtrl::GetModelLevelConfig() {
  const int p = CurLevelIndex();
  const LevelConfig* l = nullptr;
  if (p >= 1 && p <= static_cast<int>(levelIndexsInfo.size())) l = dicLevel.Find(levelIndexsInfo[p - 1].levelIndex);
  // A missing level falls back to level 1 without a redraw, which would replace the pairs that
  // completed levels are looked up by.
  return l ? l : dicLevel.Find(1);
}

bool OnlineALevelCtrl::CheckIsMaskLevel() {
  auto c = ChapterAt(ChapterLines::ChapterOfPosition(LevelNums(), CurLevelIndex()));
  // Masking follows from the chapter's type, so it holds for each level of a Mask chapter.
  return c && c->diffType == DiffType::Mask;
}

// Gives -1 when the position lies outside all chapters; callers must check before using it as an
// index.
int OnlineALevelCtrl::GetCurLevelChapter() {
  const int c = ChapterLines::ChapterOfPosition(LevelNums(), CurLevelIndex());
  if (c > 0) CLog::Log("GetCurLevelChapter:" + std::to_string(c));
  return c;
}

bool OnlineALevelCtrl::CheckLevelIsCom(int levelIndex) {
  // levelIndex is a 1-based position in the flat list, not a level id; a position outside it
  // counts as not completed.
  return levelIndex >= 1 && levelIndex <= static_cast<int>(levelIndexsInfo.size()) &&
         ChapterLines::Contains(curComLevelIndexInfo, levelIndexsInfo[levelIndex - 1]);
}

void OnlineALevelCtrl::ExitModel(bool backHome, bool arg) {
  // The puzzle window is queued only during the run, so leaving after the end does not bring it
  // up.
  if (curDairlyState() == DairlyState::Run) LevelHomeServices()->AddInPopUI(static_cast<PopUIType>(kPuzzlePopUI));
  LimTimeALevelCtrlBase<OnlineALevelCtrl>::ExitModel(backHome, arg);
}

void OnlineALevelCtrl::ComOneLevel() {
  AdServices()->ReportActivityCom(kActivityKind);
  const int p = CurLevelIndex();
  const int chapter = ChapterLines::ChapterOfPosition(LevelNums(), p);
  // A chapter of at least 1 also proves that p is at least 1, so p - 1 is a valid index after this
  // test.
  if (chapter < 1 || p > static_cast<int>(levelIndexsInfo.size())) {
    CLog::Error("OnlineALevelCtrl.ComOneLevel: position " + std::to_string(p) + " holds no drawn level");
    return;
  }
  curChapterData = ChapterAt(chapter);
  ChapterData& c = *curChapterData;
  const LevelCirData entry = levelIndexsInfo[p - 1];
  // A replay of a won position counts nothing again.
  const bool fresh = !ChapterLines::Contains(curComLevelIndexInfo, entry);
  if (fresh) {
    ++c.comLevelNum;
    auto& ids = Data().curComLevelConfigIndexs;
    // This list holds plain level ids without repeats and outlives the activity, while the pair
    // list below is cleared by each reset.
    if (std::find(ids.begin(), ids.end(), entry.levelIndex) == ids.end()) ids.push_back(entry.levelIndex);
    curComLevelIndexInfo.push_back(entry);
  }
  isComLevelBackUI = true;
  // While the chapter has open levels, the next position is its first uncompleted one, searched
  // from the chapter's start. In a chapter at positions 4 to 7 with 4 and 6 won, winning 7 leads
  // back to 5.
  if (c.comLevelNum < c.LevelNum) {
    const int start = ChapterStart(chapter);
    for (int q = start; q < static_cast<int>(levelIndexsInfo.size()); ++q)
      if (!ChapterLines::Contains(curComLevelIndexInfo, levelIndexsInfo[q])) {
        SetCurLevelIndex(q + 1);
        break;
      }
    // Reached after a replay as well, which also moves the player on to the first open level.
    CLog::Log("限时模式更新关卡：" + std::to_string(CurLevelIndex()));
  } else if (fresh) {
    AdServices()->ReportActivityReward(kActivityKind, c.showTexNameIndex);
    c.getTimeDateTime = LocalClock::Now();
    // The record shares the activity's own chapter object, so a picture that arrives later shows
    // in both places.
    YearGroup(c.getTimeDateTime.Year(), curChapterData);
  }
}

// --- pictures

void OnlineALevelCtrl::BuildImgUrlBase() {
  using ZanthSDK::AppInfoManager;
  using ZanthSDK::SDKToolManager;
  cdnDomain = SDKToolManager::Instance ? SDKToolManager::Instance->GetGameNewCDNDomainByTeam(ZanthSDK::TeamType::Team3)
                                       : std::string();
  const bool hadHost = pictureHost_;
  // The team folder stands after the domain: an unset domain leaves the path starting with "/".
  pictureHost_ = !cdnDomain.empty() && cdnDomain.front() != '/';
  // Logged the first time no host is found, and again only when a host that was there has gone, so
  // repeated calls do not fill the log.
  if (!pictureHost_ && (hadHost || !noHostTold_)) {
    noHostTold_ = true;
    CLog::Log("OnlineLevel: no picture host is set; the online chapter activity's entry stays closed");
  }
  const std::string package = AppInfoManager::Instance ? AppInfoManager::Instance->GetPackageName() : std::string();
  const std::string version = AppInfoManager::Instance ? AppInfoManager::Instance->GetVersionName() : std::string();
  // The address ends in "/" because the picture names are appended to it directly.
  imgUrlbase = cdnDomain + "/" + package + "/" + version + "/";
  CLog::Log("包名：" + package);
  CLog::Log("版本号：" + version);
  CLog::Log("云存储链接：" + imgUrlbase);
}

// A host answered since the start is taken up here.
void OnlineALevelCtrl::LoadImgRes() {
  // The address is rebuilt first because LoadActivityRes tests pictureHost_ and builds its
  // requests from imgUrlbase.
  BuildImgUrlBase();
  LoadActivityRes();
}

void OnlineALevelCtrl::LoadActivityRes() {
  // Without a host every address is a bare path: nothing can come, so nothing is asked.
  if (!pictureHost_) return;
  auto& queue = PictureQueueServices().Get();
  if (!activityIconTex && curActivityConfig)
    queue.EequeueWebRequestData(imgUrlbase + Format(ACTIVITYICONIMG, std::to_string(curActivityConfig->iconIndex)),
                                 [](const PictureBytes& dl, const std::any& data) {
                                   if (HasInstance()) I()->OnActivityIconLoaded(dl, data);
                                 },
                                 {});
  for (size_t i = 0; i < chapterDatas.size(); ++i) {
    // Pictures already here are skipped, so this can be called again to ask only for those still
    // absent.
    if (chapterDatas[i]->showTex) continue;
    queue.EequeueWebRequestData(imgUrlbase + Format(SPUZZLEIMG, std::to_string(chapterDatas[i]->showTexNameIndex)),
                                 [](const PictureBytes& dl, const std::any& data) {
                                   if (HasInstance()) I()->OnChapterTexLoaded(dl, data);
                                 },
                                 static_cast<int>(i));
  }
}

void OnlineALevelCtrl::LoadCurActivityIcon(TexCallBack callback) {
  // With no current activity the callback is neither run nor kept.
  if (!curActivityConfig) return;
  if (activityIconTex) {
    if (callback) callback(activityIconTex.get());
    return;
  }
  // The callback stays in the list after it has run, so whatever it captures must remain valid as
  // long as this control may receive an icon.
  loadActivityIconCallBack.push_back(std::move(callback));
}

std::shared_ptr<engine::Texture2D> OnlineALevelCtrl::DecodePicture(const PictureBytes& bytes, int w, int h) {
  auto tex = std::make_shared<engine::Texture2D>(w, h);
  if (!tex->LoadImage(bytes)) return nullptr;
  // The size is read after decoding, since the one passed to the constructor says nothing about
  // the downloaded picture. Null covers both an undecodable and an oversized one.
  if (tex->width() > kMaxPictureSide || tex->height() > kMaxPictureSide) {
    CLog::Error("下载的图片过大：" + std::to_string(tex->width()) + "x" + std::to_string(tex->height()));
    return nullptr;
  }
  return tex;
}

void OnlineALevelCtrl::OnActivityIconLoaded(const PictureBytes& download, const std::any&) {
  auto tex = DecodePicture(download, 240, 240);
  // A failed picture leaves the waiting callbacks in place, so a later successful load can still
  // serve them.
  if (!tex) return;
  // Set before the callbacks run, so one that calls LoadCurActivityIcon again is answered at once.
  // The copy below keeps the loop independent of changes to the list.
  activityIconTex = std::move(tex);
  auto waiting = loadActivityIconCallBack;
  for (auto& cb : waiting)
    if (cb) cb(activityIconTex.get());
}

void OnlineALevelCtrl::OnChapterTexLoaded(const PictureBytes& download, const std::any& data) {
  auto tex = DecodePicture(download, 600, 600);
  // The cast matches only a stored int, which is why LoadActivityRes converts its size_t counter
  // before handing it over. Any other type gives null and the reply is ignored.
  const int* pos = std::any_cast<int>(&data);
  if (!tex || !pos || *pos < 0 || *pos >= static_cast<int>(chapterDatas.size())) return;
  CLog::Log("OnChapterTexLoaded:" + std::to_string(chapterDatas[*pos]->showTexNameIndex) + ":" +
            std::to_string(tex->width()) + "x" + std::to_string(tex->height()));
  chapterDatas[*pos]->SetShowTex(std::move(tex));
}

void OnlineALevelCtrl::OnRecordTexLoaded(const PictureBytes& download, const std::any& data) {
  auto tex = DecodePicture(download, 600, 600);
  const auto* weak = std::any_cast<std::weak_ptr<ChapterData>>(&data);
  // The request holds only a weak pointer, so a record dropped while its picture was on the way
  // gives null here and the reply is ignored.
  auto chapter = weak ? weak->lock() : nullptr;
  if (!tex || !chapter) return;
  try {
    // SetShowTex stores the picture before it runs the callbacks. If one throws, the picture
    // stays, the callbacks after it are not run, and the error ends here.
    chapter->SetShowTex(std::move(tex));
  } catch (const std::exception& e) {
    CLog::Error(std::string("下载章节图片完成回调出错") + ":" + e.what());
  }
}

}  // namespace Tolvane

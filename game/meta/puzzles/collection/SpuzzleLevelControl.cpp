/*
 * Runs the collection from saved lines to play and back. OnInit parses the lines into shared live
 * chapters, and the manager's writeLines hook turns them into lines again. In between,
 * CheckTolvaneUnlock adds chapters with drawn levels, and ComOneLevel uncovers pieces and moves a
 * finished chapter from unlockChapters to getChapters. Pictures are loaded by name into one map,
 * with a list of waiting callbacks for views that ask too early.
 */
#include "game/meta/puzzles/collection/SpuzzleLevelControl.h"

#include <algorithm>

#include "engine/assets/Texture2D.h"
#include "framework/CLog.h"
#include "framework/GameFrameEntry.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/data/DataManagerPool.h"
#include "game/foundation/pictures/LoadSpriteCtrl.h"
#include "game/foundation/util/UtilityWays.h"
#include "game/level/LevelControl.h"
#include "game/level/services/LevelHomeServices.h"
#include "game/meta/puzzles/collection/SpuzzleBinding.h"
#include "game/meta/puzzles/views/BlockTexture.h"
#include "game/meta/puzzles/views/LevelPuzzleUICtrl.h"
#include "game/screens/home/HomeMenu_StickModelUI.h"
#include "game/screens/home/NHomeMenuUICtrl.h"
#include "game/startup/LogicControlList.h"
#include "ui/core/UIModule.h"
#include "ui/core/UtilityHelper.h"

namespace Tolvane {

using GameFramework::CLog;

namespace {
// Null when there is no UI module or the ball home is not found, so callers test the result.
std::shared_ptr<UI::MainMenu::HomeMenu_StickModelUI> BallHome() {
  auto* ui = UtilityHelper::UIModule();
  return ui ? std::dynamic_pointer_cast<UI::MainMenu::HomeMenu_StickModelUI>(ui->GetUI("HomeMenu_StickModelUI"))
            : nullptr;
}
}  // namespace

// Constructor and destructor are defined here because the header only declares LoadSpriteCtrl, and
// the unique_ptr needs the full type to delete it.
SpuzzleLevelControl::SpuzzleLevelControl() = default;
SpuzzleLevelControl::~SpuzzleLevelControl() = default;

// Without a manager or its data, reads and writes go to fallback_, which lives only as long as
// this control.
SpuzzleLevelData& SpuzzleLevelControl::Data() {
  return levelManager && levelManager->data ? *levelManager->data : fallback_;
}
const SpuzzleLevelData& SpuzzleLevelControl::Data() const {
  return levelManager && levelManager->data ? *levelManager->data : fallback_;
}
bool SpuzzleLevelControl::NewHomeOn() const { return NHomeMenuUICtrl::isOpen(); }

std::vector<std::string>& SpuzzleLevelControl::CirParamRecordStrs() { return Data().cirParamRecords; }
std::vector<std::string>& SpuzzleLevelControl::CurUnlockRecordStrs() { return Data().curUnlockSpuzzleRecord; }
std::vector<std::string>& SpuzzleLevelControl::GetSpuzzleRecordStrs() { return Data().getSpuzzleRecord; }

int SpuzzleLevelControl::CurGetSpuzzleNum() const {
  // A filled getSpuzzleLevelRecord marks the set-up as done; from then on the live list counts,
  // including chapters collected since the last save.
  if (getSpuzzleLevelRecord) return static_cast<int>(getChapters.size());
  // Before the set-up, the saved lines tell.
  const auto* m = levelManager ? levelManager : GameFramework::DataManagerPool::Instance().GetModel<SpuzzleLevelManager>();
  return m && m->data ? static_cast<int>(m->data->getSpuzzleRecord.size()) : 0;
}
bool SpuzzleLevelControl::HaveComGuide() const { return Data().haveComGuide; }
void SpuzzleLevelControl::SetHaveComGuide(bool on) { Data().haveComGuide = on; }
int SpuzzleLevelControl::CurReportMaxLevelInex() const { return Data().curReportMaxLevelInex; }
void SpuzzleLevelControl::SetCurReportMaxLevelInex(int v) { Data().curReportMaxLevelInex = v; }

void SpuzzleLevelControl::OnInit() {
  levelManager = GameFramework::DataManagerPool::Instance().GetModel<SpuzzleLevelManager>();
  LevelControl::I()->RegisterMode(LevelModelType::SpuzzleLevel, this);
  CopyDefaultLevelConfigs();
  if (NewHomeOn()) {
    LevelControl::I()->ReadLevelConfig(&dicLevel, LevelControl::GetLevelConfigABPath(24), {});
    BlockTexture::Shared();  // the piece shapes are made at start, not in the first page's frame
  }
  // The parsers take copies of the saved lines, so the record itself stays unchanged until
  // WriteLines assigns it.
  spuzzleCirParamRecords.emplace(CirParamRecordStrs());
  spuzzleCirParamRecords->ReadDataInfos();
  unlockSpuzzleRecord.emplace(CurUnlockRecordStrs());
  unlockSpuzzleRecord->ReadDataInfos();
  getSpuzzleLevelRecord.emplace(GetSpuzzleRecordStrs());
  getSpuzzleLevelRecord->ReadDataInfos();
  unlockChapters.clear();
  getChapters.clear();
  // Each chapter is copied into its own shared object. Later changes are made there, and the
  // parser's list is stale until WriteLines refills it.
  for (auto& c : unlockSpuzzleRecord->Chapters()) unlockChapters.push_back(std::make_shared<ChapterData_S>(c));
  for (auto& c : getSpuzzleLevelRecord->Chapters()) getChapters.push_back(std::make_shared<ChapterData_S>(c));
  // The hook captures the manager and not this control, and looks the control up when it runs, so
  // a save after the control is gone writes nothing.
  if (levelManager)
    levelManager->writeLines = [manager = levelManager](SpuzzleLevelData& d) {
      // Only the control that reads this manager's record writes into it.
      if (!HasInstance() || I()->levelManager != manager) return;
      I()->WriteLines(d);
    };
  // Chapters that share a picture name cause one load, since the loader skips names that are
  // loaded or on their way.
  for (const auto& c : unlockChapters) LoadChapterSpuzzleImgTex(c);
  for (const auto& c : getChapters) LoadChapterSpuzzleImgTex(c);
  levelModelType = LevelModelType::SpuzzleLevel;
  if (const auto* s = ConfigMgr::Instance().settingConfig.get()) LevelModelName = s->BarbecuePuzzleLevelModelName;
  isInModelState = false;
  LevelPuzzleUICtrl::Instance().InitCurNeedShowChapterDatas();
}

void SpuzzleLevelControl::WriteLines(SpuzzleLevelData& d) {
  // Before OnInit has built all three parsers there is nothing to write, and leaving early keeps
  // the saved lines as they are.
  if (!spuzzleCirParamRecords || !unlockSpuzzleRecord || !getSpuzzleLevelRecord) return;
  // The lists are emptied first, or every save would append the same chapters again. The
  // circulation counts need no such step, because draws change the parser's map directly.
  getSpuzzleLevelRecord->Chapters().clear();
  for (const auto& c : getChapters) getSpuzzleLevelRecord->Chapters().push_back(*c);
  unlockSpuzzleRecord->Chapters().clear();
  for (const auto& c : unlockChapters) unlockSpuzzleRecord->Chapters().push_back(*c);
  // Strings() returns what the last SaveDataInfos built, so all three must run before the lines
  // are copied out.
  getSpuzzleLevelRecord->SaveDataInfos();
  spuzzleCirParamRecords->SaveDataInfos();
  unlockSpuzzleRecord->SaveDataInfos();
  d.getSpuzzleRecord = getSpuzzleLevelRecord->Strings();
  d.cirParamRecords = spuzzleCirParamRecords->Strings();
  d.curUnlockSpuzzleRecord = unlockSpuzzleRecord->Strings();
}

// ---------------------------------------------------------------- unlocking

// The chapter lines split their fields at "+" before anything else, so only a
// "+" in a key or name would shift the fields after it; "_" is in every
// shipped key and reads back whole.
bool SpuzzleLevelControl::RowIsSafe(const TolvaneChapterConfig& c, const SpuzzleLvActivityConfig& a) const {
  // The labels carry the row ids, so the log names the configuration row that was refused.
  const std::string what = "TolvaneChapterConfig " + std::to_string(c.ID);
  const std::string whatA = "SpuzzleLvActivityConfig " + std::to_string(a.id);
  return SpuzzleTextIsSafe(c.nameLangKey, "+", what) && SpuzzleTextIsSafe(c.imgName, "+", what) &&
         SpuzzleTextIsSafe(a.nameLangKey, "+", whatA) && SpuzzleTextIsSafe(a.iconImgName, "+", whatA);
}

void SpuzzleLevelControl::CheckTolvaneUnlock() {
  if (!NewHomeOn()) return;
  auto& cfg = ConfigMgr::Instance();
  // The table is keyed by the level just passed, one below the current one: at current level 11
  // the row for 10 is looked up.
  auto it = cfg.unlockSpuzzleDic.find(LevelControl::I()->CurLevelIndex() - 1);
  if (it == cfg.unlockSpuzzleDic.end() || !it->second) return;
  const SpuzzleLvActivityConfig& row = *it->second;
  // The main line passes a level once; a replayed pass finds its chapters unlocked already.
  auto already = [&](int showIndex) {
    // The picture index is compared because both chapter lines save it, so the match still works
    // after a restart.
    auto same = [&](const SpuzzleChapterPtr& c) { return c->spuzzleIndex == showIndex; };
    return std::any_of(unlockChapters.begin(), unlockChapters.end(), same) ||
           std::any_of(getChapters.begin(), getChapters.end(), same);
  };
  bool any = false;
  for (int id : row.chapterIDs) {
    const TolvaneChapterConfig* c = cfg.dicTolvaneChapter.Find(id);
    // An id without a configuration is skipped. An id repeated in the row is skipped too, since
    // its first pass is already in unlockChapters.
    if (!c || already(c->showTexNameIndex)) continue;
    // The call stands on the left so that it runs for each chapter; with any first, the row would
    // stop after one success.
    any = UnlockChapter(*c, row) || any;
  }
  if (!any) return;
  // This keeps a pointer to the configuration row, not a copy; LoadCurActivityIcon reads the icon
  // name from it later.
  curUnlockConfig = &row;
  // The ball home's own queue: it holds a pop-up once.
  LevelHomeServices()->AddInPopUI_NHome(static_cast<PopUIType>(kStartPopUI));
  if (auto ui = BallHome()) ui->CheckShowPopUI(false);
}

bool SpuzzleLevelControl::UnlockChapter(const TolvaneChapterConfig& c, const SpuzzleLvActivityConfig& a) {
  // The steps that can refuse come before the chapter enters any list, so a refused chapter leaves
  // nothing half added.
  if (!RowIsSafe(c, a)) return false;
  auto chapter = std::make_shared<ChapterData_S>();
  chapter->tolvaneNameKey = c.nameLangKey;
  chapter->acticityNameKey = a.nameLangKey;
  chapter->showActivityTexName = a.iconImgName;
  // Counts the ids the group lists, not the chapters unlocked now: a row of three gives 3 even
  // when one is refused.
  chapter->showActivityNum = static_cast<int>(a.chapterIDs.size());
  chapter->showTexName = c.imgName;
  chapter->spuzzleIndex = c.showTexNameIndex;
  chapter->LevelNum = c.levelNum;
  // A bad weight entry is logged and left out while the others still apply; if no level matches in
  // the end, the next step refuses the chapter.
  SpuzzleBinding::ParseLevelWeight(c.levelWeight, chapter->levelWeight);
  if (!InitLevelWeightConfig(*chapter)) return false;
  LoadChapterSpuzzleImgTex(chapter);
  unlockChapters.push_back(chapter);
  // The puzzle screen is handed the same shared object as the list.
  LevelPuzzleUICtrl::Instance().AddCurNeedShowChapterData(chapter);
  return true;
}

bool SpuzzleLevelControl::InitLevelWeightConfig(ChapterData_S& chapter) {
  std::vector<SpuzzleCandidateLevel> levels;
  dicLevel.ForEach([&](const LevelConfig& l) { levels.push_back({l.id, l.levelDiffId}); });
  // Makes an empty count table when the set-up has not run, so the draw has one to write into.
  if (!spuzzleCirParamRecords) spuzzleCirParamRecords.emplace(std::vector<std::string>{});
  // The draw advances a local copy, and the saved counter moves only on success, so a refused
  // chapter uses up no report numbers.
  int next = CurReportMaxLevelInex();
  if (!SpuzzleBinding::InitLevelWeightConfig(chapter, levels, spuzzleCirParamRecords->Counts(), next)) return false;
  SetCurReportMaxLevelInex(next);
  return true;
}

// ---------------------------------------------------------------- playing

const SpuzzleLevelDataRecord* SpuzzleLevelControl::CurPiece() const {
  // Null without a chapter or with an index outside its pieces. The pointer leads into the
  // chapter's vector, so it should not be kept while the records may change.
  if (!curChapterData || curSPBlockItemIndex < 0) return nullptr;
  const auto& recs = curChapterData->spuzzleLevelDataRecords;
  return static_cast<size_t>(curSPBlockItemIndex) < recs.size() ? &recs[static_cast<size_t>(curSPBlockItemIndex)]
                                                                  : nullptr;
}

const LevelConfig* SpuzzleLevelControl::GetModelLevelConfig() {
  if (const auto* piece = CurPiece())
    if (const LevelConfig* l = dicLevel.Find(piece->realIndex)) return l;
  // Level 1 stands in when no piece is chosen or the piece's level is no longer in the table.
  return dicLevel.Find(1);
}

int SpuzzleLevelControl::GetLevelReportIndex() {
  int report = 0;
  if (curChapterData && curSPBlockItemIndex >= 0 &&
      static_cast<size_t>(curSPBlockItemIndex) < curChapterData->reportLevelIndex.size())
    report = curChapterData->reportLevelIndex[static_cast<size_t>(curSPBlockItemIndex)];
  // The base sets this mode's numbers apart: report number 5 becomes 720005, and without a valid
  // piece the result is 720000.
  return report + kReportBase;
}

void SpuzzleLevelControl::RefreshCirMixParam() {
  // The base version runs first because its value is then replaced by the count stored with the
  // piece.
  LevelModelControl::RefreshCirMixParam();
  const auto* piece = CurPiece();
  curCirMixParam = piece ? piece->cirParam : 0;
}

void SpuzzleLevelControl::EnterModel() {
  LevelModelControl::EnterModel();
  if (auto ui = BallHome()) ui->CloseSelf();
}

void SpuzzleLevelControl::ComOneLevel() {
  if (!curChapterData) return;
  auto& recs = curChapterData->spuzzleLevelDataRecords;
  // The index is checked before anything changes, so a bad one leaves the chapter and the screen
  // untouched.
  if (curSPBlockItemIndex < 0 || static_cast<size_t>(curSPBlockItemIndex) >= recs.size()) {
    CLog::Error("SpuzzleLevelControl.ComOneLevel: piece " + std::to_string(curSPBlockItemIndex) +
                " is not in the chapter; nothing uncovered");
    return;
  }
  recs[static_cast<size_t>(curSPBlockItemIndex)].isCom = true;
  auto& screen = LevelPuzzleUICtrl::Instance();
  // The screen gets the index of the piece just won before the current index moves on.
  screen.curComLevelBlockIndex = curSPBlockItemIndex;
  const int next = curChapterData->CheckAllLevelIsCom();
  // The next piece is the first one still covered, which may lie before the one just played:
  // winning piece 2 while piece 1 is covered goes back to 1. After the last piece the index
  // returns to 0.
  curSPBlockItemIndex = next < 0 ? 0 : next;
  if (next >= 0) return;
  // Reached once no piece is covered; this date is the seventh field of the collected line.
  curChapterData->getTimeDateTime = UtilityWays::Instance().GetCurDataTime();
  // The search compares pointers, so curChapterData must be the object from the list. A copy, or a
  // chapter collected before, is not moved.
  auto it = std::find(unlockChapters.begin(), unlockChapters.end(), curChapterData);
  if (it != unlockChapters.end()) {
    // Erasing drops only the list's reference; curChapterData still holds the chapter for the push
    // that follows.
    unlockChapters.erase(it);
    getChapters.push_back(curChapterData);
  }
  screen.isChapterComBack = true;
}

// ---------------------------------------------------------------- pictures

std::string SpuzzleLevelControl::GetActivityIconPath(const std::string& iconName) {
  return "BlockShaps/Spuzzle/Icon/" + iconName + ".png";
}
std::string SpuzzleLevelControl::GetSpuzzleImagePath(const std::string& picture) {
  return "BlockShaps/Spuzzle/Image/" + picture + ".png";
}

LoadSpriteCtrl& SpuzzleLevelControl::Pictures() {
  // The loader is made on first use, so a picture source can be set through Pictures() at any time
  // before the first load.
  if (!loader_) loader_ = std::make_unique<LoadSpriteCtrl>();
  return *loader_;
}

bool SpuzzleLevelControl::HavePictureSource() {
  using RoadLoader = void (*)(const std::string&, std::function<void(engine::Object*)>);
  // target() gives a pointer only when the stored callable is a plain function of exactly this
  // type; a lambda gives null and counts as a loader of its own.
  auto* road = Pictures().loadTexture.target<RoadLoader>();
  if (!road || *road != &LoadSpriteCtrl::LoadTexture) return static_cast<bool>(Pictures().loadTexture);
  // The standard loader needs the resources module, so its presence decides here.
  return GameFramework::GameFrameEntry::HaveModule("ResourcesModule") != nullptr;
}

void SpuzzleLevelControl::PreloadChapter(const ChapterData_S& chapter, bool withIcon) {
  if (!HavePictureSource()) return;
  // The temporary copy only carries the picture name into the load; the load keeps the name and
  // not the chapter, so the copy may go right away.
  if (!chapter.showTexName.empty()) LoadChapterSpuzzleImgTex(std::make_shared<ChapterData_S>(chapter));
  if (withIcon && !chapter.showActivityTexName.empty()) LoadIcon(chapter.showActivityTexName, nullptr);
}

// This only looks the picture up; it gives null until the load is done and never starts one.
engine::Texture2D* SpuzzleLevelControl::ShowTex(const ChapterData_S& chapter) const {
  auto it = textures_.find(chapter.showTexName);
  return it == textures_.end() ? nullptr : it->second.Get();
}

void SpuzzleLevelControl::LoadChapterSpuzzleImgTex(const SpuzzleChapterPtr& chapter) {
  if (!chapter || ShowTex(*chapter)) return;
  // The name is copied because the answer may come after the chapter is gone.
  const std::string name = chapter->showTexName;
  if (std::find(loading_.begin(), loading_.end(), name) != loading_.end()) return;
  // The name is listed before the request, so a loader that answers at once finds it and removes
  // it again. In the other order it would stay listed and block later loads.
  loading_.push_back(name);
  Pictures().SetTexture(GetSpuzzleImagePath(name), [name](engine::Texture2D* tex) {
    // The control may be gone by the time the picture arrives, so the instance is looked up again
    // instead of captured.
    if (!HasInstance()) return;
    auto* self = I();
    // The name is removed on failure too, so a later request can try again. The waiters then stay
    // queued and are served if that try succeeds.
    std::erase(self->loading_, name);
    if (!tex) {
      CLog::Warning("SpuzzleLevelControl: picture " + name + " did not load");
      return;
    }
    self->textures_[name] = engine::Ref<engine::Texture2D>(tex);
    // Callbacks may add or remove waiters; run a copy.
    auto waiting = self->waiting_;
    // Waiters for this picture leave the list before their callbacks run, along with those whose
    // chapter no longer exists; waiters for other pictures stay.
    std::erase_if(self->waiting_, [&](const Waiting& w) {
      auto c = w.chapter.lock();
      return !c || c->showTexName == name;
    });
    for (auto& w : waiting) {
      auto c = w.chapter.lock();
      if (c && c->showTexName == name && w.callback) w.callback(tex);
    }
  });
}

int SpuzzleLevelControl::LoadTex(const SpuzzleChapterPtr& chapter, TexCallBack callback) {
  if (!chapter) return 0;
  // A loaded picture is handed over before the function returns, and the result 0 means there is
  // nothing to cancel.
  if (auto* tex = ShowTex(*chapter)) {
    if (callback) callback(tex);
    return 0;
  }
  const int key = nextKey_++;
  // The waiter is queued before the load starts, or a loader that answers at once would miss it.
  // It holds the chapter weakly, so waiting does not keep a dropped chapter alive.
  waiting_.push_back({key, chapter, std::move(callback)});
  LoadChapterSpuzzleImgTex(chapter);
  return key;
}

void SpuzzleLevelControl::RemoveTexCallBack(int key) {
  // Keys start at 1, so 0 from LoadTex matches no waiter and can be passed here without a check.
  if (key != 0) std::erase_if(waiting_, [key](const Waiting& w) { return w.key == key; });
}

void SpuzzleLevelControl::LoadCurActivityIcon(TexCallBack onLoaded) {
  // Until a group has been set, nothing loads and the callback is not called.
  if (curUnlockConfig) LoadIcon(curUnlockConfig->iconImgName, std::move(onLoaded));
}

void SpuzzleLevelControl::LoadIcon(const std::string& iconName, TexCallBack onLoaded) {
  // Icons do not go through textures_ or loading_, so each call asks the loader again, and the
  // callback gets whatever texture it returns.
  Pictures().SetTexture(GetActivityIconPath(iconName), [onLoaded](engine::Texture2D* tex) {
    if (onLoaded) onLoaded(tex);
  });
}

void RegisterSpuzzleLevelControl() {
  // The data manager is registered first, since the control asks the pool for it in OnInit.
  RegisterSpuzzleLevelManager();
  LogicControlList::SetControl("SpuzzleLevelControl",
                               [] { return static_cast<GameFramework::IControl*>(SpuzzleLevelControl::I()); });
}

}  // namespace Tolvane

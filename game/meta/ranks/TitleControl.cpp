/*
 * Builds the title list from config, re-checks it as counters change and keeps track of which
 * earned titles still need a red point. OnInit fetches the saved record and parses the earn dates
 * before building the list, because each title copies its date from the parser. Later, a counter
 * setter writes to the record and CheckHaveComTitle marks what has just been reached. Pending red
 * points live in memory, while cleared ones live in the record, so the pending list can be rebuilt
 * at the next start.
 */
#include "game/meta/ranks/TitleControl.h"

#include <algorithm>
#include <any>

#include "framework/MsgDispatcher.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/data/DataManagerPool.h"
#include "game/foundation/util/UtilityWays.h"
#include "game/level/LevelControl.h"
#include "game/meta/ranks/PlayerTitleUI.h"
#include "game/meta/ranks/TitleManager.h"
#include "game/meta/rewards/TaskControl.h"
#include "game/startup/process/ProcessControl.h"

namespace Tolvane {

namespace {
bool PlayerInfoOn() { return ProcessControl::I()->curProcessData.isOpenPlayerInfo; }
bool Has(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }
// The list getters return references, so they need an empty vector that outlives the call when
// there is no record.
const std::vector<int>& None() {
  static const std::vector<int> none;
  return none;
}
}  // namespace

TitleControl::TitleControl() = default;
TitleControl::~TitleControl() = default;

// Null until the manager is fetched and holds a record; getters then answer 0 or empty, and
// setters do nothing.
TitleData* TitleControl::Data() const { return manager_ && manager_->titleData ? &*manager_->titleData : nullptr; }

void TitleControl::OnInit() {
  manager_ = GameFramework::DataManagerPool::Instance().GetModel<TitleManager>();
  if (!Data()) return;
  const int coins = LevelControl::I()->CurCoinNum();
  // Raises the stored count to the coins now held but does not lower it: 50 stored with 80 held
  // becomes 80, while 200 stored stays 200.
  if (GetCoinNum() < coins) SetGetCoinNum(coins);
  // The parser points into the record's own string list, and the manager calls it through the
  // pointer set below when it saves. The dates are read before that pointer is handed over, since
  // a save rewrites the strings from the parser's map.
  getTitleDataParser = std::make_unique<GetTitleDataParser>(&Data()->getTitleDateRecord);
  getTitleDataParser->ReadDataInfos();
  manager_->dates = getTitleDataParser.get();
  needShowRedPointIDs.clear();
  InitTitleList();
}

void TitleControl::InitTitleList() {
  titleList.clear();
  ConfigMgr::Instance().dicPlayerTitle.ForEach([this](const PlayerTitleConfig& row) {
    // The kind is the titleID without its last three digits: 101003 / 1000 gives 101, ComLevel. A
    // row of an unknown kind is skipped.
    auto title = CreateTitle(row.titleID / 1000, row.titleTarget);
    if (!title) return;
    // Titles whose red point was already cleared are filtered out inside AddNeedShowRedPoint.
    if (title->CheckTitleGet()) AddNeedShowRedPoint(title->TitleID);
    if (getTitleDataParser) {
      auto it = getTitleDataParser->dataDir.find(title->TitleID);
      if (it != getTitleDataParser->dataDir.end()) title->getDataInfo = it->second;
    }
    titleList.push_back(std::move(title));
  });
  listBuilt = true;
  SortTitleList();
}

// Splits the list into earned titles, the unearned title with the lowest target of each kind, and
// the others, each group ordered by TitleID. With a counter at 20 and targets 10, 50 and 100, 10
// is earned, 50 is next and 100 goes to the rest.
void TitleControl::SortTitleList() {
  std::vector<std::unique_ptr<TitleBase>> earned, next, rest;
  for (auto& t : titleList) {
    if (t->isComGet) {
      earned.push_back(std::move(t));
      continue;
    }
    auto same = std::find_if(next.begin(), next.end(), [&t](const auto& n) { return n->titleType == t->titleType; });
    if (same == next.end()) {
      next.push_back(std::move(t));
    } else if ((*same)->targetV > t->targetV) {
      // A lower target of the same kind turned up, so the former candidate moves to the rest and
      // this one takes its place; the result does not depend on the order of the rows.
      rest.push_back(std::move(*same));
      *same = std::move(t);
    } else {
      rest.push_back(std::move(t));
    }
  }
  auto byId = [](const auto& a, const auto& b) { return a->TitleID < b->TitleID; };
  std::stable_sort(earned.begin(), earned.end(), byId);
  std::stable_sort(next.begin(), next.end(), byId);
  std::stable_sort(rest.begin(), rest.end(), byId);
  // By now the list holds only moved-from null pointers, so it is emptied before the groups go
  // back in.
  titleList.clear();
  for (auto* g : {&earned, &next, &rest})
    for (auto& t : *g) titleList.push_back(std::move(t));
}

void TitleControl::CheckHaveComTitle(TitleType type) {
  // Before the list is built there is nothing to check; this also covers the coin update OnInit
  // makes on a first start.
  if (!PlayerInfoOn() || !listBuilt) return;
  for (auto& t : titleList) {
    if (t->titleType != type || !t->CheckTitleGet()) continue;
    // An id in either list was earned before, so its date is kept. The test must come before
    // AddNeedShowRedPoint, which puts the id in the pending list.
    if (!Has(needShowRedPointIDs, t->TitleID) && !Has(NoNeedShowRedPointTitleIDs(), t->TitleID)) RecordGetDate(*t);
    AddNeedShowRedPoint(t->TitleID);
  }
}

int TitleControl::CurUseTitleID() const { return Data() ? Data()->curUseTitleID : 0; }
void TitleControl::SetCurUseTitleID(int id) {
  if (auto* d = Data()) d->curUseTitleID = id;
}

// The value is stored before the check, because kinds that read this record compare the new number
// at once. The setter takes a total, not an increment.
#define TOLVANE_TITLE_COUNTER(Get, Set, field, kind)                      \
  int TitleControl::Get() const { return Data() ? Data()->field : 0; }    \
  void TitleControl::Set(int v) {                                          \
    auto* d = Data();                                                      \
    if (!d) return;                                                        \
    d->field = v;                                                          \
    CheckHaveComTitle(TitleType::kind);                                    \
  }
TOLVANE_TITLE_COUNTER(GetCoinNum, SetGetCoinNum, getCoinNum, GetCoin)
TOLVANE_TITLE_COUNTER(VideoPlayNum, SetVideoPlayNum, videoPlayNum, VideoPlay)
TOLVANE_TITLE_COUNTER(SignDayNum, SetSignDayNum, signDayNum, SignDay)
TOLVANE_TITLE_COUNTER(ChangeNameCount, SetChangeNameCount, changeNameCount, ChangeName)
#undef TOLVANE_TITLE_COUNTER

const std::vector<int>& TitleControl::ComLevelNoItem() const { return Data() ? Data()->comLevelNoItem : None(); }
const std::vector<int>& TitleControl::NoNeedShowRedPointTitleIDs() const {
  return Data() ? Data()->noNeedShowRedPointTitleIDs : None();
}

// Each level counts once, so replaying it does not advance the title.
void TitleControl::AddComLevelNoItem(int level) {
  auto* d = Data();
  if (!d || Has(d->comLevelNoItem, level)) return;
  d->comLevelNoItem.push_back(level);
  CheckHaveComTitle(TitleType::ComLevelNoItem);
}

// The pointer belongs to titleList: it survives a sort, which moves only the owners, but not a
// rebuild by InitTitleList.
TitleBase* TitleControl::GetCurUseTitle() const {
  for (const auto& t : titleList)
    if (t->TitleID == CurUseTitleID()) return t.get();
  return nullptr;
}

// Records the id as cleared, so that neither a later check nor the next start raises its red point
// again, then takes it off the pending list.
void TitleControl::AddNoNeedShowRedPoint(int id) {
  if (auto* d = Data(); d && !Has(d->noNeedShowRedPointTitleIDs, id)) d->noNeedShowRedPointTitleIDs.push_back(id);
  RemoveNeedShowRedPoint(id);
  RefreshRedPointShow();
}

// Does nothing for an id that is pending or already cleared, so callers may repeat it for the same
// title.
void TitleControl::AddNeedShowRedPoint(int id) {
  if (Has(needShowRedPointIDs, id) || Has(NoNeedShowRedPointTitleIDs(), id)) return;
  needShowRedPointIDs.push_back(id);
  RefreshRedPointShow();
}

void TitleControl::RemoveNeedShowRedPoint(int id) {
  auto it = std::find(needShowRedPointIDs.begin(), needShowRedPointIDs.end(), id);
  if (it == needShowRedPointIDs.end()) return;
  needShowRedPointIDs.erase(it);
  RefreshRedPointShow();
}

void TitleControl::RefreshRedPointShow() { PlayerTitleUIControl::I()->RefreshRedPointShow(); }

std::unique_ptr<TitleBase> TitleControl::CreateTitle(int type, int target) {
  switch (static_cast<TitleType>(type)) {
    case TitleType::ComLevel: return std::make_unique<ComLevelTitle>(target);
    case TitleType::ComLevelNoItem: return std::make_unique<ComLevelNoItemTitle>(target);
    case TitleType::ChangeName: return std::make_unique<ChangeNameTitle>(target);
    case TitleType::SignDay: return std::make_unique<SignDayTitle>(target);
    case TitleType::VideoPlay: return std::make_unique<VideoPlayTitle>(target);
    case TitleType::GetHeadAndHeadFrame: return std::make_unique<GetHeadAndHeadFrameTitle>(target);
    case TitleType::GetSkin: return std::make_unique<GetSkinTitle>(target);
    case TitleType::GetCoin: return std::make_unique<GetCoinTitle>(target);
  }
  // Reached for a number outside the enum; InitTitleList relies on null to skip the row.
  return nullptr;
}

// Sets the date on the title for display and in the parser's map for saving; the record's strings
// change only when SaveDataInfos runs.
void TitleControl::RecordGetDate(TitleBase& title) {
  const auto now = UtilityWays::Instance().GetCurDataTime();
  title.getDataInfo = DataInfo{now.Year(), now.Month(), now.Day()};
  if (getTitleDataParser) getTitleDataParser->dataDir[title.TitleID] = title.getDataInfo;
}

}  // namespace Tolvane

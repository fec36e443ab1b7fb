/*
 * Builds the two embedded rank lists as text rows, asks the object pool for one row object per
 * frame and fills each object as it arrives. An Init call turns the generator's output into a
 * stack plus a queue of static names, then starts Loader; a pool answer then runs through
 * OnRowSpawned, PlaceRow and FillRow. The lists share shownNames, which the level path clears and
 * the point path extends, so the level list has to be set up first for both sets of names to be
 * kept. Name refreshes are skipped while the list concerned is loading.
 */
#include "game/meta/ranks/RankList_insrtUICtrl.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/routine/Wait.h"
#include "framework/CLog.h"
#include "framework/MsgDispatcher.h"
#include "framework/UpdateManager.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/config/LangConfigHelper.h"
#include "game/foundation/data/GlobalData.h"
#include "game/foundation/util/LangSource.h"
#include "game/level/LevelControl.h"
#include "game/level/services/LevelHomeServices.h"
#include "game/meta/ranks/RankControl.h"
#include "game/meta/ranks/RankList_insertUI.h"
#include "game/meta/ranks/TitleControl.h"
#include "game/meta/rewards/TaskControl.h"
#include "game/screens/widgets/ranks/RankItem.h"
#include "game/screens/level/TipUI.h"
#include "game/startup/process/ProcessControl.h"
#include "ui/core/UIModule.h"
#include "ui/core/UtilityHelper.h"
#include "ui/widgets/AutoLayouts.h"

namespace Tolvane {

using GameFramework::BigInteger;
using GameFramework::CLog;

namespace {
RankControl& Ranks() { return *RankControl::I(); }
std::string DisplayName() { return LangConfigHelper::Instance().PlayerName(); }
// Cuts at the first semicolon only: "US;Ann" gives "Ann", and text without a semicolon comes back
// whole.
std::string NamePart(const std::string& drawn) {
  const size_t semi = drawn.find(';');
  return semi == std::string::npos ? drawn : drawn.substr(semi + 1);
}
// Empty fields are kept, so "7;US;;300" still gives four parts and an empty row gives one empty
// part; FillRow relies on that count.
std::vector<std::string> Fields(const std::string& row) {
  std::vector<std::string> out(1);
  for (char c : row) {
    if (c == ';') out.emplace_back();
    else out.back() += c;
  }
  return out;
}
bool ReleaseBuild() { return GameFramework::GlobalData::IsReleaseVersion(); }
// Scaled to hundredths like the level score, so 7 achievement points go to the generator as 700.
BigInteger Points() { return BigInteger(TaskControl::I()->ArchPointV()) * 100; }
std::pair<int, int> PointOdds() {
  int ratio = 1, scale = 1;
  TaskControl::I()->GetRandomRankDownNum(ratio, scale);
  return {ratio, scale};
}
}  // namespace

RankList_insrtUICtrl::RankList_insrtUICtrl() {
  const auto& cfg = ConfigMgr::Instance();
  const auto* s = cfg.settingConfig.get();
  const auto* r = cfg.newRankSettingConfig.get();
  // The first source that applies decides both counts; if none does, the header's 3 and 2 stay.
  // With the new home's 3 and 6, a list asks for 3 + 6 + 1 = 10 rows, the extra one being the
  // player.
  if (ProcessControl::I()->curProcessData.isOpenPlayerInfo && s) {
    upCount = s->aiUpNum;
    downCount = s->aiDownNum;
  } else if (LevelHomeServices()->IsNewHomeOpen()) {
    upCount = 3;
    downCount = 6;
  } else if (r) {
    upCount = r->HM_UpPlayerNum;
    downCount = r->HM_LowPlayerNum;
  }
  // Negative settings count as zero, so at least one row, the player's, is requested.
  upCount = std::max(upCount, 0);
  downCount = std::max(downCount, 0);
  changeNameCoin = s ? s->playerChangeNameCoin : 0;
  // The configured gap is used only when both of its ends are present; a shorter list falls back
  // to 5 and 20.
  const int lo = r && r->HM_RankGapRag.size() >= 2 ? r->HM_RankGapRag[0] : 5;
  const int hi = r && r->HM_RankGapRag.size() >= 2 ? r->HM_RankGapRag[1] : 20;
  generator = std::make_unique<DymicRankInfo>(lo, hi, 100);
}

// Moving the queue into a stack reverses it: A, B, C is later popped as C, B, A. The static names
// keep their order, so the first competitor row popped takes the first name. Leftovers of an
// earlier load are dropped and the answer count restarts.
void RankList_insrtUICtrl::StackRows(List& list, std::queue<HeDataType> queue,
                                     const std::vector<StaticRankData>& statics) {
  list.statics.assign(statics.begin(), statics.end());
  list.stack = {};
  rowsToLoad = static_cast<int>(queue.size());
  for (; !queue.empty(); queue.pop()) list.stack.push(std::move(queue.front()));
  list.answered = 0;
}

void RankList_insrtUICtrl::InitRankList(engine::RectTransform* layout) {
  level_.layout = layout;
  // Raised before the routine starts, because OnRowSpawned lowers it on the last answer; raising
  // it afterwards could undo that and block name refreshes.
  isInLoadItem = true;
  auto& rank = Ranks();
  const std::string player = DisplayName();
  HeDataType me(rank.GetCurPlayerRankInfo(rank.CurPlayerRank(), rank.CurPlayerScore()));
  auto queue = generator->InitRandomRankInfo(upCount + downCount + 1, rank.CurPlayerRank(), rank.CurPlayerScore(), me,
                                             upCount + 1, {player});
  const auto& statics = rank.staticRankInfoParser ? rank.staticRankInfoParser->dataList : std::vector<StaticRankData>{};
  shownNames.clear();
  for (const auto& s : statics) shownNames.push_back(s.name);
  StackRows(level_, std::move(queue), statics);
  level_.loader = GameFramework::UpdateManager::StartRoutine(Loader(false));
}

// Prepares data only and starts no loader, which lets UpdateStaticRank_Archi reuse it for rows
// already on screen. It adds to shownNames without clearing, since the level names are in there
// too.
void RankList_insrtUICtrl::BuildPointList(int ratio, int scale) {
  CLog::Log("成就排行榜分数相差的间隔概率:" + std::to_string(ratio) + ":" + std::to_string(scale));
  auto& rank = Ranks();
  auto* tasks = TaskControl::I();
  const int pointRank = tasks->CurArchievePlayerRank();
  const BigInteger points = Points();
  HeDataType me(rank.GetCurPlayerRankInfo(pointRank, points));
  auto queue = generator->InitRandomRankInfo(upCount + downCount + 1, pointRank, points, me, upCount + 1,
                                             {DisplayName()}, 10, ratio, scale);
  const auto& statics =
      rank.staticArchiRankInfoParser ? rank.staticArchiRankInfoParser->dataList : std::vector<StaticRankData>{};
  for (const auto& s : statics) shownNames.push_back(s.name);
  StackRows(point_, std::move(queue), statics);
}

void RankList_insrtUICtrl::InitRankList_Archieve(engine::RectTransform* layout) {
  point_.layout = layout;
  isInLoadItem_Archi = true;
  const auto [ratio, scale] = PointOdds();
  BuildPointList(ratio, scale);
  point_.loader = GameFramework::UpdateManager::StartRoutine(Loader(true));
}

// Refills the existing rows in place, one popped text per row, and spawns nothing. It is skipped
// during loading because arriving rows are still popping the same stack.
void RankList_insrtUICtrl::UpdateStaticRank_Archi(int ratio, int scale) {
  if (isInLoadItem_Archi) return;
  BuildPointList(ratio, scale);
  if (pointRows.empty() || point_.statics.empty()) return;
  for (auto& row : pointRows) {
    if (point_.stack.empty()) break;
    const std::string text = point_.stack.top().data_str;
    point_.stack.pop();
    FillRow(*row, text, true);
  }
}

// The count is copied up front, so a later change of rowsToLoad does not alter a loop already
// running. The spawn callback captures just the list flag and reaches the controller through
// Instance(), so it does not depend on the routine still being alive.
engine::Routine RankList_insrtUICtrl::Loader(bool point) {
  RowsOf(point).clear();
  const int count = rowsToLoad;
  for (int i = 0; i < count; ++i) {
    SpawnPooled(RankItem::kPath, [point](engine::GameObject* go) {
      Instance().OnRowSpawned(go, point);
    });
    co_await engine::EndOfFrame();
  }
}

// Expects rank;country;name;score, such as "12;US;Bob;3400". Any other field count is refused
// before a static name is used up, so the next row still gets that name.
bool RankList_insrtUICtrl::FillRow(RankItem_Ins& row, const std::string& text, bool point) {
  const auto f = Fields(text);
  if (f.size() != 4) {
    if (!ReleaseBuild()) CLog::Error("ai信息随机有误:" + text);
    return false;
  }
  RankItemData data;
  // A rank that does not parse is logged outside release builds, but the row is still shown with
  // the default rankIndex.
  try {
    data.rankIndex = std::stoi(f[0]);
  } catch (const std::exception&) {
    if (!ReleaseBuild()) CLog::Error("ai排名信息随机有误:" + text + ":" + (text.empty() ? std::string() : text.substr(0, 1)));
  }
  data.countryN = f[1];
  data.name = f[2];
  // The player's row is recognised by its name alone; it keeps that name and takes nothing from
  // the static queue.
  const bool isPlayer = f[2] == DisplayName();
  std::string head, frame;
  auto& statics = Of(point).statics;
  // A row without a stored static name keeps the generated name and picture.
  if (!isPlayer && !statics.empty()) {
    data.name = statics.front().name;
    head = statics.front().headImgName;
    frame = statics.front().headFrameImgName;
    statics.pop_front();
  }
  data.score = f[3];
  if (isPlayer && point) row.playerPoints = Points();
  row.SetData(data, isPlayer, !point);
  // The stored pictures are applied as a pair; if either name is empty, neither is used.
  if (!isPlayer && !head.empty() && !frame.empty()) row.RefreshHead(head, frame);
  return true;
}

void RankList_insrtUICtrl::OnRowSpawned(engine::GameObject* go, bool point) {
  List& list = Of(point);
  ++list.answered;
  PlaceRow(go, point);
  // Loading ends with the last answer, so a dropped row (no object, a bad
  // text) cannot keep the list loading and its names unrefreshed for good.
  if (list.answered >= rowsToLoad) (point ? isInLoadItem_Archi : isInLoadItem) = false;
}

void RankList_insrtUICtrl::PlaceRow(engine::GameObject* go, bool point) {
  if (!go) return;
  List& list = Of(point);
  // An object can arrive after the screen has closed or when no text is left; it then goes
  // straight back to the pool.
  if (list.stack.empty() || !list.layout) {
    UnSpawnPooled(go);
    return;
  }
  const std::string text = list.stack.top().data_str;
  list.stack.pop();
  auto row = std::make_unique<RankItem_Ins>();
  row->InstantiateNoNewItem(go);
  if (!FillRow(*row, text, point)) {
    UnSpawnPooled(go);
    return;
  }
  go->transform().SetParent(list.layout.Get(), false);
  go->transform().SetLocalPosition({0, 0, 0});
  go->transform().SetLocalScale({1, 1, 1});
  auto* rect = dynamic_cast<engine::RectTransform*>(&go->transform());
  if (auto* layout = list.layout->gameObject().GetComponent<GameFramework::VerticalLayout_M>(); layout && rect)
    layout->RefreshOneChildLayout(rect);
  // Rows are kept in arrival order and only after filling succeeded, which is the order the name
  // refreshes walk.
  RowsOf(point).push_back(std::move(row));
}

// Draws one name for each competitor place. With keepShown false the shared shownNames starts
// over; with true the new names join those already there.
std::vector<StaticRankData> RankList_insrtUICtrl::DrawStaticNames(bool keepShown) {
  RankInfoData_Name picker;
  const auto drawn = picker.RandAIInfo(upCount + downCount, {DisplayName()}, false);
  if (!keepShown) shownNames.clear();
  std::vector<StaticRankData> out;
  auto& cfg = ConfigMgr::Instance();
  for (const auto& d : drawn) {
    StaticRankData s{NamePart(d), cfg.GetAIRandomHeadName(), cfg.GetAIRandomHeadFrameName()};
    shownNames.push_back(s.name);
    out.push_back(std::move(s));
  }
  return out;
}

// Replaces the stored records and renames the open rows in order. The player's row is skipped
// without using up a name: with the player third, rows 1, 2 and 4 take names 0, 1 and 2. New
// pictures are stored as well, but only the name is passed to an open row.
void RankList_insrtUICtrl::UpdateStaticRankAIName() {
  if (isInLoadItem) return;
  auto* parser = Ranks().staticRankInfoParser.get();
  if (!parser) return;
  parser->dataList = DrawStaticNames(false);
  size_t next = 0;
  for (auto& row : levelRows) {
    if (next >= parser->dataList.size()) break;
    if (row->isPlayer) continue;
    row->RefreshName(parser->dataList[next++].name);
  }
}

void RankList_insrtUICtrl::UpdateStaticRankAIName_Archi() {
  if (isInLoadItem_Archi) return;
  auto* parser = Ranks().staticArchiRankInfoParser.get();
  if (!parser) return;
  parser->dataList = DrawStaticNames(true);
  size_t next = 0;
  for (auto& row : pointRows) {
    if (next >= parser->dataList.size()) break;
    if (row->isPlayer) continue;
    row->RefreshName(parser->dataList[next++].name);
  }
}

void RankList_insrtUICtrl::CheckUpdateStaticRankAIName() {
  Ranks().CheckUpdateStaticRankAIName();
  Ranks().CheckUpdateStaticRankAIName_Archi();
}

bool RankList_insrtUICtrl::RandomPlayerName() {
  auto& rank = Ranks();
  // While no change has been made, the left side is false and UseCoin is not called, so the first
  // change is free. A failed payment returns before anything is altered.
  if (rank.IsHaveChangeName() && !LevelControl::I()->UseCoin(changeNameCoin)) {
    UtilityHelper::ShowTips<UI::MainMenu::TipUI>(LangConfigHelper::Instance().SkinUI_LackCoinTip());
    return false;
  }
  GameFramework::MsgDispatcher::SendMessage("RefreshCoinShow", {});
  // Read before the new name is set, because the old one must be removed from shownNames below.
  const std::string old = rank.PlayerName();
  rank.SetIsHaveChangeName(true);
  RankInfoData_Name picker;
  const auto drawn = picker.RandAIInfo(1, shownNames, false);
  const std::string name = drawn.empty() ? std::string() : NamePart(drawn.front());
  // An empty draw leaves the current name in place and saves the record directly.
  if (!name.empty()) rank.SetPlayerName(name);
  else rank.OnSave();
  shownNames.push_back(name);
  shownNames.erase(std::remove(shownNames.begin(), shownNames.end(), old), shownNames.end());
  auto* titles = TitleControl::I();
  titles->SetChangeNameCount(titles->ChangeNameCount() + 1);
  for (auto& row : levelRows)
    if (row->isPlayer) row->RefreshName(DisplayName());
  return true;
}

void RankList_insrtUICtrl::RecycleRankItems() {
  for (auto* rows : {&levelRows, &pointRows}) {
    for (auto& r : *rows) r->Recycle();
    rows->clear();
  }
}

// The layouts are cleared first, so PlaceRow returns late objects to the pool. With the loaders
// stopped their last answer may not come, so the loading flags are lowered by hand before the rows
// are recycled.
void RankList_insrtUICtrl::CloseUIBefore() {
  level_.layout = nullptr;
  point_.layout = nullptr;
  for (List* l : {&level_, &point_})
    if (l->loader.IsRunning()) GameFramework::UpdateManager::StopRoutine(l->loader);
  isInLoadItem = isInLoadItem_Archi = false;
  RecycleRankItems();
}

}  // namespace Tolvane

/*
 * Holds the tube controllers and runs the operations that span all of them: reset, re-deal, refit,
 * recycling, status questions and sound. The list owns the controllers, while the selected and
 * entered tubes are plain pointers into it that must be cleared when the tubes go. Tube colours
 * live both in the water views and in the board record, so code that changes them has to update
 * both. Endless play adds tubes through a queue: a request is stored, an object is spawned, and
 * its callback takes the oldest request and inserts the tube.
 */
#include "game/board/control/CupItemControl.h"

#include <algorithm>
#include <random>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "framework/CLog.h"
#include "framework/random/RandomHelper.h"
#include "game/board/core/ReDeal.h"
#include "game/board/control/CupCtrl.h"
#include "game/board/control/LevelLoader.h"
#include "game/board/pour/PushWaterStrategyBase.h"
#include "game/board/services/BoardLevelServices.h"
#include "game/board/services/BoardScreenServices.h"
#include "game/board/stick/CupStickControl.h"
#include "game/board/stick/StickItemControl.h"
#include "game/board/tube/CupItemCtrl.h"
#include "game/board/tube/CupStateCtrl.h"
#include "game/board/views/CupItem.h"
#include "game/board/water/WaterItemCtrl.h"
#include "game/foundation/data/GlobalData.h"

namespace Tolvane {

namespace {
// The stick board while the stick mode is on: the whole-board questions are its to answer.
const StickItemControl* Sticks() {
  // The mode is tested first, so outside stick mode the stick board is not touched and callers get
  // null, which sends them on to the tube list.
  return LevelLoader::StickMode() ? CupStickControl::Instance().itemControl.get() : nullptr;
}
}  // namespace

// Defined here and not in the header, because destroying the list needs the full tube type.
CupItemControl::CupItemControl() = default;
CupItemControl::~CupItemControl() { RecycleCups(); }

// An endless restart deals first, copies the result out of the record, then restarts the record
// and the tubes, and finally writes the copy back over both. With no tubes nothing happens, not
// even to the record.
void CupItemControl::ResetAllCups() {
  if (!cupItemCtrls.empty()) {
    auto& board = CupCtrl::Instance();
    // An endless run's restart deals its board again: the tubes keep the
    // dealt colours through the reset (their views would go back to the
    // colours they were made with, layers the board no longer holds among them).
    const bool endless = BoardLevelServices()->CurModel() == LevelModelType::EndlessTimeLevel;
    std::vector<std::vector<int>> dealt;
    if (endless) {
      ResetAllCups_Endless();
      for (auto& c : cupItemCtrls) {
        // A missing tube or record still adds an empty list, so dealt[i] goes on matching tube i.
        const auto* list = c ? board.levelDataRecoder->GetCupData(c->index()) : nullptr;
        dealt.push_back(list ? *list : std::vector<int>{});
      }
    }
    board.levelDataRecoder->Restart();
    BoardLevelServices()->ClearCupStepRecords();
    for (auto& c : cupItemCtrls)
      if (c) c->ResetCup(false, true);
    if (endless) ShowAndRecord(dealt);
    CurSelectCupItem = nullptr;
  }
}

// Colours are matched to tubes by list position, and the shorter of the two lists sets the end.
// The water and the record are written before the accessor is asked, so that it works on the new
// colours.
void CupItemControl::ShowAndRecord(const std::vector<std::vector<int>>& colours) {
  auto& record = *CupCtrl::Instance().levelDataRecoder;
  for (std::size_t i = 0; i < cupItemCtrls.size() && i < colours.size(); ++i) {
    auto& c = cupItemCtrls[i];
    if (!c || !c->waterItemCtrl) continue;
    c->waterItemCtrl->ResetWater(colours[i]);
    record.SyncCupDataToList(c->cupItemData, colours[i]);
    if (c->waterItemCtrl->waterOpAccessor) c->waterItemCtrl->waterOpAccessor->GetPareOperateColorID(true);
  }
}

// Collects the colours from the record, deals them anew, shows them, and checks for a possible
// pour when the deal had no empty tube. If none is found the deal is altered and shown again. The
// record is written last, from the final deal.
void CupItemControl::ResetAllCups_Endless() {
  if (cupItemCtrls.empty()) return;
  // The timed run clock stands still and the rearrange waits until the play
  // screen's re-rank effect is over.
  BoardLevelServices()->EndlessSetReRanking(true);
  auto& record = *CupCtrl::Instance().levelDataRecoder;
  std::vector<ReDealTube> tubes;
  tubes.reserve(cupItemCtrls.size());
  for (auto& c : cupItemCtrls) {
    // Each place gets an entry even when its tube is null, so tubes[i] and cupItemCtrls[i] stay in
    // step.
    ReDealTube t;
    if (c) {
      if (auto* list = record.GetCupData(c->index())) t.colours = *list;
      t.capacity = c->cupItemData.waterNum;
    }
    tubes.push_back(std::move(t));
  }
  // Shuffles from the back: with four colours, places 3, 2 and 1 are each swapped with a place
  // drawn by Random(0, i). The draws come from the game's own source, so a seeded run deals the
  // same board.
  const ReDealResult dealt = ReDeal::Deal(tubes, [](std::vector<int>& pool) {
    for (int i = static_cast<int>(pool.size()) - 1; i > 0; --i)
      std::swap(pool[static_cast<std::size_t>(i)], pool[static_cast<std::size_t>(GameFramework::RandomHelper::Random(0, i))]);
  });
  GameFramework::CLog::Log(std::string("是否存在空管子：") + (dealt.hadEmpty ? "True" : "False"));
  // Captures tubes by reference, so the second call shows what the tubes hold after the dead-deal
  // handling.
  auto apply = [&] {
    for (std::size_t i = 0; i < cupItemCtrls.size(); ++i)
      if (auto& c = cupItemCtrls[i]; c && c->waterItemCtrl) c->waterItemCtrl->SetColumn(tubes[i].colours);
  };
  apply();
  bool found = false;
  if (!dealt.hadEmpty) {
    // The pour check reads the record: let it see the dealt board.
    std::vector<std::vector<int>> before;
    for (std::size_t i = 0; i < cupItemCtrls.size(); ++i)
      if (auto* list = record.GetCupData(static_cast<int>(i))) {
        before.push_back(*list);
        *list = tubes[i].colours;
      }
    // Only the found flag matters here; the step itself is dropped.
    GetNextStep(found);
    for (std::size_t i = 0; i < before.size(); ++i)
      if (auto* list = record.GetCupData(static_cast<int>(i))) *list = before[i];
    if (!found) {
      GameFramework::CLog::Log("开始死局处理");
      // Works on the same tubes array that is shown and recorded below, so its changes reach both.
      const int stood = ReDeal::FixDeadDeal(tubes, dealt);
      if (stood >= 0) GameFramework::CLog::Log(std::to_string(stood));
      apply();
    }
  }
  // The record takes the dealt board in every mode: an endless run saves its
  // board from the record, and a record left behind would bring back, after
  // a kill, a board with layers of a colour the tubes no longer hold.
  for (std::size_t i = 0; i < cupItemCtrls.size(); ++i) {
    auto& c = cupItemCtrls[i];
    if (!c) continue;
    record.SyncCupDataToList(c->cupItemData, tubes[i].colours);
    if (c->waterItemCtrl->waterOpAccessor) c->waterItemCtrl->waterOpAccessor->GetPareOperateColorID(true);
  }
}

// The request is queued before the spawn, so it is there even if the callback runs at once. The
// callback captures nothing: objects are matched to requests by order, which works because all of
// them come from the same prefab. If the board is gone by then, the object is given back.
void CupItemControl::LoadCupItemInEndless(engine::Transform* parent, engine::Vector2 pos, int index, int siblingIndex,
                                          const std::string& tubeText) {
  arriving_.push_back({parent, pos, index, siblingIndex, tubeText});
  BoardLevelServices()->Spawn("ui/MainMenu/items/cupitem", [](engine::GameObject* go) {
    if (CupCtrl::HasInstance()) CupCtrl::Instance().itemControl->OnEndlessCupLoaded(go);
    else if (go) BoardLevelServices()->UnSpawn(go);
  });
}

void CupItemControl::OnEndlessCupLoaded(engine::GameObject* go) {
  if (!go) return;
  // The parent row may have gone while the object was loading; the request is then dropped with
  // its object, so that the next object meets the next request.
  if (arriving_.empty() || !arriving_.front().parent) {
    if (!arriving_.empty()) arriving_.erase(arriving_.begin());
    BoardLevelServices()->UnSpawn(go);
    return;
  }
  // Taken off the queue before the tube is set up, so the queue already stands at the following
  // request.
  Arriving a = std::move(arriving_.front());
  arriving_.erase(arriving_.begin());
  go->transform().SetParent(a.parent.Get(), false);
  go->transform().SetSiblingIndex(a.siblingIndex);
  go->transform().SetLocalPosition({0, 0, 0});
  go->transform().SetLocalRotation(engine::Quaternion::identity());
  go->transform().SetLocalScale({1, 1, 1});
  go->SetActive(true);
  CupItemData data;
  data.isNeedInitShowEff = true;
  data.index = a.index;
  data.waterDates = a.text;
  data.initPosX = a.pos.x;
  data.initPosY = a.pos.y;
  data.lineIndex = a.parent->GetSiblingIndex();
  data.waterNum = BoardLevelServices()->EndlessCupWaterNum();
  // Ownership turns round here: the view creates the controller, then the controller adopts the
  // view, and the list below owns the controller.
  auto view = std::make_unique<CupItem>(go);
  auto ctrl = view->SetData(data);
  ctrl->AdoptView(std::move(view));
  // An index past the end appends: index 9 on a board of 6 tubes lands at 6.
  const int at = std::clamp(a.index, 0, static_cast<int>(cupItemCtrls.size()));
  cupItemCtrls.insert(cupItemCtrls.begin() + at, std::move(ctrl));
  // Tubes from the insertion point on are renumbered to their list positions. Inserting at 2 into
  // five tubes turns the old 2, 3 and 4 into 3, 4 and 5. The pour accessor keeps its own copy of
  // the index, which has to follow.
  for (int i = at; i < static_cast<int>(cupItemCtrls.size()); ++i)
    if (auto& c = cupItemCtrls[static_cast<std::size_t>(i)]) {
      c->cupItemData.index = i;
      if (c->waterItemCtrl->waterOpAccessor) c->waterItemCtrl->waterOpAccessor->cupIndex = i;
    }
  // Released under the index that was asked for, not the clamped one.
  CupCtrl::Instance().RemoveCoimingCups(a.index);
  // The steps from the pour that completed the tube before the new one name
  // the tubes behind it one place further on.
  if (at > 0)
    if (auto& prev = cupItemCtrls[static_cast<std::size_t>(at - 1)])
      BoardLevelServices()->StepCorrect(prev->recodeIndex, prev->index());
  GameFramework::CLog::Log("无尽模式新试管到达：" + std::to_string(a.index));
}

// Walks the rows and hands out their places to the tubes in list order. The counts in rows include
// the free place: with rows {3, 2} and place 1 free in the first row, four tubes get the indices
// 0, 2, 3 and 4, and index 1 waits for the arriving tube.
engine::Vector2 CupItemControl::ResetCurCupSizeAndPos(engine::RectTransform* area, engine::RectTransform* row,
                                                      int freeIndex, const std::vector<int>& rows) {
  engine::Vector2 result;
  if (!area) return result;
  auto& size = *CupCtrl::Instance().cupSizeAdpatSystem;
  for (auto& c : cupItemCtrls)
    if (c) c->SetCupSize();
  std::size_t next = 0;
  int position = 0;
  bool freed = false;
  for (int r = 0; r < area->childCount(); ++r) {
    auto* line = dynamic_cast<engine::RectTransform*>(area->GetChild(r));
    if (!line) continue;
    // A row without a count gets no tubes.
    const int count = r < static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(r)] : 0;
    GameFramework::CLog::Log("刷新第" + std::to_string(r + 1) + "行管子数：" + std::to_string(count));
    const auto positions = GetTargetPosMidDif(count, line->rect().width, 2, size);
    // Counts tubes and not places, so sibling indices stay without a gap where the free place is.
    int placed = 0;
    for (int k = 0; k < static_cast<int>(positions.size()); ++k) {
      const auto& p = positions[static_cast<std::size_t>(k)];
      // A freeIndex of -1 means that no place is kept free. The place still uses up a position
      // number, but no tube is taken from the list for it.
      if (freeIndex != -1 && line == row && k == freeIndex) {
        result = {p.x, p.y};
        freed = true;
        ++position;
        continue;
      }
      if (next >= cupItemCtrls.size()) break;
      auto& c = cupItemCtrls[next++];
      if (!c) continue;
      if (auto* view = c->itemRect()) {
        if (view->parent() != line) view->SetParent(line, false);
        view->SetSiblingIndex(placed);
      }
      ++placed;
      // Read before the rest position changes, as afterwards the tube would be compared with its
      // new place. Only a tube that stood at rest gets the second SetInitPos call, with true; one
      // that is lifted or pouring gets just the first.
      const bool atRest = c->cupStateCtrl && c->cupStateCtrl->CurCupIsInitPos();
      c->SetInitPos({p.x, p.y}, false);
      c->cupItemData.index = position;
      if (c->waterItemCtrl->waterOpAccessor) c->waterItemCtrl->waterOpAccessor->cupIndex = position;
      c->cupItemData.lineIndex = r;
      if (atRest) c->SetInitPos({p.x, p.y}, true);
      ++position;
    }
  }
  (void)freed;
  return result;
}

// The list is moved out and the pointers are cleared before any tube is recycled, so a call back
// into this object sees an empty board and a nested RecycleCups() returns at once. The controllers
// are destroyed when the local list goes out of scope, after the loop has recycled them.
void CupItemControl::RecycleCups() {
  if (cupItemCtrls.empty()) return;
  GameFramework::CLog::Log("回收所有试管");
  auto list = std::move(cupItemCtrls);
  cupItemCtrls.clear();
  CurSelectCupItem = nullptr;
  CurEnterCupItem = nullptr;
  for (auto& c : list)
    if (c) c->Recycle();
}

int CupItemControl::GetCurComFillCup() const {
  if (auto* sticks = Sticks()) return sticks->GetCurComFillStick();
  int n = 0;
  for (auto& c : cupItemCtrls)
    if (c && c->cupItemData.isFillCom) ++n;
  return n;
}

// An empty board counts as not finished, unlike in CheckAllCupIsIdel(), where an empty list gives
// true. A missing tube or state also gives false.
bool CupItemControl::CheckWaterOperateIsOver() const {
  if (auto* sticks = Sticks()) return sticks->CheckWaterOperateIsOver();
  if (cupItemCtrls.empty()) return false;
  for (auto& c : cupItemCtrls)
    if (!c || !c->cupStateCtrl || !c->cupStateCtrl->CheckWaterOperateIsOver()) return false;
  return true;
}

// A guide animation answers true ahead of everything else, the stick board included.
bool CupItemControl::CheckAllCupIsIdel() const {
  if (BoardScreenServices()->GuideIsAniming()) return true;
  if (auto* sticks = Sticks()) return sticks->CheckAllCupIsIdel();
  for (auto& c : cupItemCtrls)
    if (!c || !c->cupStateCtrl || !c->cupStateCtrl->CurCupIsIdelState()) return false;
  return true;
}

// A board without tubes counts as having an empty one.
bool CupItemControl::CheckHaveEmptyCup() const {
  if (auto* sticks = Sticks()) return sticks->CheckHaveEmptyStick();
  if (cupItemCtrls.empty()) return true;
  for (auto& c : cupItemCtrls)
    if (c && c->IsEmptyCup()) return true;
  return false;
}

bool CupItemControl::CheckAllCupIsInInitPos() const {
  for (auto& c : cupItemCtrls)
    if (!c || !c->cupStateCtrl || !c->cupStateCtrl->CurCupIsInitPos()) return false;
  return true;
}

// Compares the stored index, not the list position: while a place is kept free for an arriving
// tube, the tube at position 1 may carry index 2.
CupItemCtrl* CupItemControl::GetCupItemCtrlByIndex(int index) const {
  for (auto& c : cupItemCtrls)
    if (c && c->cupItemData.index == index) return c.get();
  return nullptr;
}

std::vector<std::string> CupItemControl::GetCurCupStrA() const {
  if (auto* sticks = Sticks()) return sticks->GetCurCupStrA();
  std::vector<std::string> out;
  out.reserve(cupItemCtrls.size());
  // A missing tube gives an empty string, so the entries keep their list positions.
  for (auto& c : cupItemCtrls) out.push_back(c && c->waterItemCtrl ? c->waterItemCtrl->GetWaterInfoStr(true) : "");
  return out;
}

// Appends to dest without clearing it, so the caller passes an empty list to get only this board.
void CupItemControl::GetCurCupDatas(std::vector<std::vector<int>>& dest) const {
  if (auto* sticks = Sticks()) {
    sticks->GetCurCupDatas(dest);
    return;
  }
  for (auto& c : cupItemCtrls) {
    std::vector<int> list;
    if (c && c->waterItemCtrl) c->waterItemCtrl->GetWaterInfoList(list);
    dest.push_back(std::move(list));
  }
}

// Tries each source against each target in list order and stops at the first pour allowed, so it
// finds a legal move, not necessarily a good one. The step holds list positions; with no move the
// result is null and found is false.
std::unique_ptr<StepTempClass> CupItemControl::GetNextStep(bool& found) const {
  found = false;
  for (std::size_t i = 0; i < cupItemCtrls.size(); ++i) {
    auto* s = cupItemCtrls[i].get();
    if (!s || !s->pushWaterStrategy) continue;
    for (std::size_t j = 0; j < cupItemCtrls.size(); ++j) {
      if (i == j || !cupItemCtrls[j]) continue;
      if (s->pushWaterStrategy->CheckIsCanPushTo(cupItemCtrls[j].get())) {
        found = true;
        return std::make_unique<StepTempClass>(static_cast<int>(i), static_cast<int>(j));
      }
    }
  }
  return nullptr;
}

// Tubes that are not idle are passed over, so a running pour or move is not disturbed.
void CupItemControl::RefreshCupState() {
  for (auto& c : cupItemCtrls) {
    if (!c || !c->cupStateCtrl || !c->cupStateCtrl->CurCupIsIdelState()) continue;
    if (!c->haveComAnimOver) c->CheckCupIsCom(false);
    if (c->waterItemCtrl && c->waterItemCtrl->waterOpAccessor) c->waterItemCtrl->waterOpAccessor->GetPareOperateColorID(true);
  }
}

// Does nothing outside reward levels. With checkGot set and the reward already taken, open is
// false and the loop at the end removes the mark from every tube.
void CupItemControl::RandomDiamondCup(bool checkGot) {
  auto& hub = BoardLevelServices().Get();
  if (!hub.CurIsDiamondLevel() && !hub.CurIsGoldCoinLevel()) return;
  bool open = !(checkGot && hub.RewardAlreadyGot(hub.CurModelLevelIndex()));
  auto& board = CupCtrl::Instance();
  waitGetCupReward = open;
  if (cupItemCtrls.empty()) return;
  const int need = board.levelLoader->curNeedComCups;
  // No reward tube when no tube can be completed.
  if (need <= 0) {
    for (auto& c : cupItemCtrls)
      if (c) c->SetDiamond(false);
    return;
  }
  // The game's seeded source, so a seeded run picks the same reward tube.
  const int k = GameFramework::RandomHelper::Random(0, need - 1);
  for (std::size_t i = 0; i < cupItemCtrls.size(); ++i)
    if (cupItemCtrls[i]) cupItemCtrls[i]->SetDiamond(open && static_cast<int>(i) == k);
}

void CupItemControl::SetAudioSpRatio(float ratio) {
  for (auto& c : cupItemCtrls)
    if (c) c->SetAudioSpRatio(ratio);
}

// The flag is turned round on the way: keep true reaches the tubes as false.
void CupItemControl::PauseAllWaterAudio(bool keep) {
  for (auto& c : cupItemCtrls)
    if (c) c->CloseReceiveWaterAudio(!keep);
}

void CupItemControl::SetAllWaterAudioVol() {
  // Read once before the loop, so all tubes get the same volume.
  const float v = GameFramework::GlobalData::SoundGameVolume();
  for (auto& c : cupItemCtrls)
    if (c && c->m_cupItem) c->m_cupItem->SetWaterAudioVol(v);
}

void CupItemControl::ContinueAllWaterAudio() {
  for (auto& c : cupItemCtrls) {
    if (!c) continue;
    c->ContinuePlayPauseWaterAudio();
    GameFramework::CLog::Log("继续播放倒水音效!!!");
  }
}

void CupItemControl::StopAnim() {
  for (auto& c : cupItemCtrls)
    if (c) c->StopAnim();
}

void CupItemControl::RefreshBlindlessModel() {
  for (auto& c : cupItemCtrls)
    if (c) c->RefreshBlindlessModel();
}

}  // namespace Tolvane

/*
 * Runs a scripted pour on tubes of its own while using the level's loader, size system and
 * completion list. Load saves the level's values, then starts the loader's routine, which hands
 * each spawned object to OnTubeLoaded. ShowStep stores the step that PourColour and layers()
 * report, PourOver signals its end, and PutBack or ResetIncomplete restores the water for another
 * round. Clear must follow, since it alone gives the borrowed values back.
 */
#include "game/board/control/GuideBoard.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "framework/CLog.h"
#include "framework/UpdateManager.h"
#include "framework/services/TestResets.h"
#include "game/board/control/CupCtrl.h"
#include "game/board/control/CupItemControl.h"
#include "game/board/control/LevelLoader.h"
#include "game/board/lipstick/LipStickCupItem.h"
#include "game/board/services/BoardLevelServices.h"
#include "game/board/tube/CupItemCtrl.h"
#include "game/board/views/CupItem.h"
#include "game/board/water/WaterItem.h"
#include "game/board/water/WaterItemCtrl.h"

namespace Tolvane {

GuideBoard& GuideBoard::Instance() {
  static std::unique_ptr<GuideBoard> slot;
  if (!slot) {
    slot = std::make_unique<GuideBoard>();
    // The registered reset replaces the object in the slot, so a reference to the old board must
    // not be kept across it.
    GameFramework::TestResets::Add("GuideBoard", [] { slot = std::make_unique<GuideBoard>(); });
  }
  return *slot;
}

void GuideBoard::Load(engine::RectTransform* root, std::vector<std::string> waters, std::vector<int> rows,
                      int capacity, const std::string& tubePath, bool lipstick, PlaceAt placeAt,
                      std::function<void()> onLoaded) {
  auto& board = CupCtrl::Instance();
  // The old routine has to end first, or its remaining tubes would arrive in the new demo. Tubes
  // already loaded are not removed here and still count towards expected_, so Clear comes before
  // another Load.
  StopLoad();
  // Must precede the loader call below, which overwrites rows, targetInitPos and tubeTotal and
  // reads the template path.
  Borrow(capacity, tubePath);
  root_ = root;
  waters_ = std::move(waters);
  expected_ = static_cast<int>(waters_.size());
  lipstick_ = lipstick;
  placeAt_ = std::move(placeAt);
  onLoaded_ = std::move(onLoaded);
  loadRoutine_ = GameFramework::UpdateManager::StartRoutine(board.levelLoader->LoadCupByDatas(
      root, std::move(rows), [this](engine::GameObject* go) { OnTubeLoaded(go); }));
}

void GuideBoard::Borrow(int capacity, const std::string& tubePath) {
  auto& board = CupCtrl::Instance();
  // Saves only on the first call after a Clear; a second save would store the demo's values as if
  // they were the level's.
  if (!saved_) {
    Saved s{*board.cupSizeAdpatSystem, board.levelLoader->rows, board.levelLoader->targetInitPos,
            board.levelLoader->tubeTotal, board.levelComCheck->curInComingCups(), board.cupItem_ABPath};
    saved_ = std::move(s);
  }
  capacity_ = capacity;
  board.cupItem_ABPath = tubePath;
}

void GuideBoard::StopLoad() {
  if (loadRoutine_.IsRunning()) GameFramework::UpdateManager::StopRoutine(loadRoutine_);
  loadRoutine_ = {};
}

CupItemData GuideBoard::SeatDemoItem(engine::GameObject& go, engine::RectTransform& root, const PlaceAt& placeAt,
                                     int index, const std::string& waters, int capacity) {
  // Without a placeAt all tubes stand in row 0, with the index as column.
  const auto [row, column] = placeAt ? placeAt(index) : std::make_pair(0, index);
  engine::Transform* line = root.childCount() > row ? root.GetChild(row) : &root.transform();
  go.transform().SetParent(line, false);
  go.transform().SetLocalPosition({0, 0, 0});
  go.transform().SetLocalRotation(engine::Quaternion::identity());
  go.transform().SetLocalScale({1, 1, 1});
  CupItemData data;
  data.index = index;
  data.lineIndex = 0;
  data.waterDates = waters;
  data.waterNum = capacity;
  const auto& pos = CupCtrl::Instance().levelLoader->targetInitPos;
  // A place outside the loader's grid leaves the start position at the defaults of CupItemData.
  if (row >= 0 && row < static_cast<int>(pos.size()) && column >= 0 &&
      column < static_cast<int>(pos[static_cast<std::size_t>(row)].size())) {
    const auto& p = pos[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    data.initPosX = p.x;
    data.initPosY = p.y;
  }
  return data;
}

void GuideBoard::OnTubeLoaded(engine::GameObject* go) {
  if (!go) return;
  auto& hub = BoardLevelServices().Get();
  auto* root = root_.Get();
  // The pop-up closed meanwhile, or the board has all its tubes.
  if (!root || static_cast<int>(tubes_.size()) >= expected_) {
    hub.UnSpawn(go);
    return;
  }
  if (auto* uiRoot = hub.UIRootRect()) go->transform().SetParent(uiRoot, false);
  const int i = static_cast<int>(tubes_.size());
  CupItemData data = SeatDemoItem(*go, *root, placeAt_, i, waters_[static_cast<std::size_t>(i)], capacity_);
  std::unique_ptr<CupItem> view;
  if (lipstick_)
    view = std::make_unique<LipStickCupItem>(go);
  else
    view = std::make_unique<CupItem>(go);
  auto ctrl = view->SetData(data, "UITip");
  ctrl->isGuidItemFlg = true;
  ctrl->AdoptView(std::move(view));
  // Grows together with tubes_, so one index fits both lists; ResetIncomplete relies on that.
  completeAtLoad_.push_back(ctrl->cupItemData.isFillCom);
  tubes_.push_back(std::move(ctrl));
  if (static_cast<int>(tubes_.size()) == expected_ && onLoaded_) {
    // The callback is taken out of the member before it runs, so it can start another Load or call
    // Clear without destroying itself. A moved-from std::function has no defined content, hence
    // the explicit nullptr.
    auto done = std::move(onLoaded_);
    onLoaded_ = nullptr;
    done();
  }
}

void GuideBoard::ShowStep(const Step& step, bool tapRule) {
  // The step is stored even when a tube is missing, so PourColour and layers() report it although
  // nothing lifts.
  step_ = step;
  tapRule_ = tapRule;
  CupItemCtrl* source = Tube(step.source);
  CupItemCtrl* receiver = Tube(step.receiver);
  if (!source || !receiver) return;
  // The receiver is moved after the source, so it ends up last if both share a row.
  for (CupItemCtrl* c : {source, receiver})
    if (auto* r = c->itemRect()) r->SetAsLastSibling();
  source->isOpenTipStep_push = true;
  receiver->isOpenTipStep_recei = true;
}

void GuideBoard::PutBack(const Step& step, bool underExisting) {
  CupItemCtrl* source = Tube(step.source);
  CupItemCtrl* receiver = Tube(step.receiver);
  auto& check = *CupCtrl::Instance().levelComCheck;
  // Works on a copy that is written back before the completion checks, so those checks start from
  // a list without these two tubes.
  std::vector<int> incoming = check.curInComingCups();
  for (CupItemCtrl* c : {source, receiver}) {
    if (!c || !c->waterItemCtrl->waterOpAccessor) continue;
    auto* a = c->waterItemCtrl->waterOpAccessor.get();
    if (c == source)
      a->AddWater(step.layers, step.colorId, !underExisting);
    else
      a->SubWater(step.layers);
    // The demo's completions are its own; the next one shows its cap again.
    incoming.erase(std::remove(incoming.begin(), incoming.end(), c->index()), incoming.end());
  }
  check.SetInComingCups(std::move(incoming));
  for (CupItemCtrl* c : {source, receiver})
    if (c) c->CheckCupIsCom(false);
}

void GuideBoard::ResetIncomplete() {
  // A tube that was complete at load is skipped and keeps whatever it holds now.
  for (std::size_t i = 0; i < tubes_.size(); ++i)
    if (tubes_[i] && !completeAtLoad_[i]) tubes_[i]->ResetCup(false, true);
}

void GuideBoard::SetTapState(bool on) {
  tapGuide_ = on;
  for (auto& t : tubes_)
    if (t) t->SetTapState(on, true);
}

int GuideBoard::PourColour(const CupItemCtrl& tube, bool fromTop) const {
  if (!tube.isGuidItemFlg) return 0;
  // With colorId 3 and tapRule the source reports 4 from the top and 3 from the bottom, while the
  // receiver reports 3, so only the bottom colour matches.
  if (tube.index() == step_.source) return step_.colorId + (fromTop && tapRule_ ? 1 : 0);
  if (tube.index() == step_.receiver) return step_.colorId;
  return 0;
}

void GuideBoard::PourOver(bool fromCap) {
  // Exactly one of the two signals counts per demo: the landed cap in an effect preview, the plain
  // end of the pour otherwise.
  if (fromCap != isEffectPreview || !onPourOver) return;
  // Calls a copy, because the callback may run Clear, which empties onPourOver while the function
  // is still executing.
  auto call = onPourOver;
  call();
}

// The default step's index of -1 gives nullptr here, so callers need no range check of their own.
CupItemCtrl* GuideBoard::Tube(int index) const {
  if (index < 0 || index >= static_cast<int>(tubes_.size())) return nullptr;
  return tubes_[static_cast<std::size_t>(index)].get();
}

std::vector<std::string> GuideBoard::TubeStrings() const {
  std::vector<std::string> out;
  for (auto& t : tubes_) {
    std::string s;
    if (t && t->waterItemCtrl) {
      for (int i = 0; i < t->waterItemCtrl->Count(); ++i) {
        WaterItem* w = t->waterItemCtrl->At(i);
        if (!w || !w->IsFill()) continue;
        if (!s.empty()) s += "/";
        s += std::to_string(w->ColorId());
      }
    }
    // A missing tube also gets an entry, so the positions match the tube indexes.
    out.push_back(s);
  }
  return out;
}

void GuideBoard::Clear() {
  StopLoad();
  // An object that arrives after this finds no root and goes back through UnSpawn.
  root_ = nullptr;
  onLoaded_ = nullptr;
  onPourOver = nullptr;
  isEffectPreview = false;
  step_ = {};
  tapRule_ = false;
  tapGuide_ = false;
  auto& board = CupCtrl::Instance();
  auto& items = *board.itemControl;
  for (auto& t : tubes_) {
    if (!t) continue;
    // The board must drop its raw pointers to a demo tube before the tube is recycled and retired.
    if (items.CurSelectCupItem == t.get()) items.CurSelectCupItem = nullptr;
    if (items.CurEnterCupItem == t.get()) items.CurEnterCupItem = nullptr;
    t->Recycle();
    // A state machine may still be on the call stack: free it next frame.
    board.Retire(std::shared_ptr<CupItemCtrl>(t.release()));
  }
  tubes_.clear();
  completeAtLoad_.clear();
  expected_ = 0;
  // Comes after the recycling, so changes made to the completion list on the way are overwritten
  // by the saved one. Without a Borrow there is nothing to restore.
  if (saved_) {
    *board.cupSizeAdpatSystem = saved_->size;
    board.levelLoader->rows = saved_->rows;
    board.levelLoader->targetInitPos = saved_->targetInitPos;
    board.levelLoader->tubeTotal = saved_->tubeTotal;
    board.levelComCheck->SetInComingCups(saved_->incoming);
    board.cupItem_ABPath = saved_->tubePath;
    saved_.reset();
  }
}

}  // namespace Tolvane

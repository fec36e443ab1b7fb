/*
 * Drives one cell of the skin screen as a state machine with the states Lock, Unlock, Select and
 * Tryout. The constructor fills the view, builds the states and starts the one that fits the
 * player's record. From then on each state's update asks the kind's control and the festival
 * service again, so a skin unlocked or put on elsewhere shows up without a call to the cell. A tap
 * in Unlock or Tryout puts the skin on and enters Select at once.
 */
#include "game/meta/skins/SkinItemCtrl.h"

#include <cstdint>

#include "engine/core/RectTransform.h"
#include "framework/Fsm.h"
#include "game/foundation/services/ActivityServices.h"
#include "game/meta/skins/NewSkinUIControl.h"

namespace Tolvane {

namespace {

using State = NewSkinConst::SkinItemState;
using Fsm = GameFramework::IFsm<SkinItemCtrl>;

// The festival runs and wears this skin on trial.
bool BeingTriedOut(const SkinItemCtrl& cell) {
  // The id is tested first, so a negative id does not reach the festival's questions.
  auto& acts = ActivityServices().Get();
  return cell.skinID() >= 0 && acts.DragonIsInAct() && acts.DragonSkinIsTryoutId(cell.skinID());
}

class SkinItemLockState;
class SkinItemUnlockState;
class SkinItemSelectState;
class SkinItemTryoutState;

class SkinItemLockState final : public SkinItemStateBase {
 public:
  SkinItemLockState() : SkinItemStateBase(State::Lock) {}
  void OnEnter(Fsm* fsm) override;
  void OnUpdate(Fsm* fsm, float, float) override;
};
class SkinItemUnlockState final : public SkinItemStateBase {
 public:
  SkinItemUnlockState() : SkinItemStateBase(State::Unlock) {}
  void OnEnter(Fsm* fsm) override;
  void OnUpdate(Fsm* fsm, float, float) override;
};
class SkinItemSelectState final : public SkinItemStateBase {
 public:
  SkinItemSelectState() : SkinItemStateBase(State::Select) {}
  void OnEnter(Fsm* fsm) override;
  void OnUpdate(Fsm* fsm, float, float) override;
};
class SkinItemTryoutState final : public SkinItemStateBase {
 public:
  SkinItemTryoutState() : SkinItemStateBase(State::Tryout) {}
  void OnEnter(Fsm* fsm) override;
  void OnUpdate(Fsm* fsm, float, float) override;
};

// Tryout can fall back to Lock with its tap callback still set, so it is cleared here; otherwise a
// locked skin could be put on.
void SkinItemLockState::OnEnter(Fsm* fsm) {
  SkinItemStateBase::OnEnter(fsm);
  itemCtrl->skinItem()->onClick = nullptr;
}
void SkinItemLockState::OnUpdate(Fsm* fsm, float, float) {
  // Ownership is tested before the trial, so an owned skin goes to Unlock even while the festival
  // offers it.
  if (itemCtrl->CheckIsUnlock())
    ChangeState<SkinItemUnlockState>(fsm);
  else if (itemCtrl->unlockType() == NewSkinConst::UnlockType::DragonAct && BeingTriedOut(*itemCtrl))
    ChangeState<SkinItemTryoutState>(fsm);
}

void SkinItemUnlockState::OnEnter(Fsm* fsm) {
  SkinItemStateBase::OnEnter(fsm);
  // Entering this state records the skin as unlocked, so a new transition into it also gives the
  // skin to the player.
  itemCtrl->UnlockSkin();
  SetUseOnTap();
}
void SkinItemUnlockState::OnUpdate(Fsm* fsm, float, float) {
  if (itemCtrl->IsCurSelectSkinId()) ChangeState<SkinItemSelectState>(fsm);
}

// A worn skin that is not yet on record as unlocked is added to the record, except when it has the
// DragonAct unlock type or is on trial.
void SkinItemSelectState::OnEnter(Fsm* fsm) {
  SkinItemStateBase::OnEnter(fsm);
  // Worn on trial is not owned, whatever the skin's row says.
  if (!itemCtrl->CheckIsUnlock() && itemCtrl->unlockType() != NewSkinConst::UnlockType::DragonAct &&
      !BeingTriedOut(*itemCtrl))
    itemCtrl->UnlockSkin();
  itemCtrl->skinItem()->onClick = nullptr;
}
void SkinItemSelectState::OnUpdate(Fsm* fsm, float, float) {
  if (itemCtrl->IsCurSelectSkinId()) return;
  // The same split as in OnEnter decides where a skin goes once it is taken off. An unowned
  // DragonAct skin goes to Tryout even if the trial is over; the update there then moves it on to
  // Lock.
  if (itemCtrl->CheckIsUnlock() ||
      (itemCtrl->unlockType() != NewSkinConst::UnlockType::DragonAct && !BeingTriedOut(*itemCtrl)))
    ChangeState<SkinItemUnlockState>(fsm);
  else
    ChangeState<SkinItemTryoutState>(fsm);
}

void SkinItemTryoutState::OnEnter(Fsm* fsm) {
  SkinItemStateBase::OnEnter(fsm);
  SetUseOnTap();
}
void SkinItemTryoutState::OnUpdate(Fsm* fsm, float, float) {
  // An owned skin that is also worn goes to Unlock first and reaches Select from there on a later
  // update.
  if (!BeingTriedOut(*itemCtrl) && !itemCtrl->CheckIsUnlock())
    ChangeState<SkinItemLockState>(fsm);
  else if (itemCtrl->CheckIsUnlock())
    ChangeState<SkinItemUnlockState>(fsm);
  else if (itemCtrl->IsCurSelectSkinId())
    ChangeState<SkinItemSelectState>(fsm);
}

}  // namespace

void SkinItemStateBase::SetUseOnTap() {
  // Entering Select clears this very callback: nothing here is read after the change.
  itemCtrl->skinItem()->onClick = [this](int) {
    // Copied to a local because clearing onClick destroys the lambda and its captured this while
    // the call is still running.
    SkinItemStateBase* state = this;
    // The skin is put on before the change of state, because Select's update leaves again when
    // this skin is not the one in use.
    state->itemCtrl->UseSkin();
    state->ChangeState(state->ownFsm, typeid(SkinItemSelectState));
  };
}

void SkinItemStateBase::OnEnter(Fsm*) { itemCtrl->skinItem()->RefreshStateShow(itemState); }

SkinItemCtrl::SkinItemCtrl(std::unique_ptr<INewSkinItemView> view, NewSkinConst::SkinType type, int id)
    : skinType(type), view_(std::move(view)) {
  const auto size = NewSkinUIControl::I()->GetItemSize(type);
  view_->SetSize(size.first, size.second);
  if (auto* kind = Kind()) {
    auto it = kind->skinConfigs.find(id);
    if (it != kind->skinConfigs.end()) config_ = it->second;
  }
  // Without a config row the cell gets only its type and no state machine. The checks below then
  // answer false, and UnlockSkin and UseSkin do nothing.
  if (!config_) {
    view_->SetData(type);
    return;
  }
  const int res = config_->resIndex;
  auto* holder = NewSkinUIControl::I();
  auto icon = [v = view_.get()](engine::Sprite* s) {
    // A null sprite is ignored, and the view keeps the picture it has.
    if (s) v->SetIconSprite(s);
  };
  switch (type) {
    case NewSkinConst::SkinType::cupSkin: holder->cupSkinControl->LoadIconSprite(res, icon); break;
    case NewSkinConst::SkinType::bgSkin: holder->bgSkinControl->LoadIconSprite(res, icon); break;
    case NewSkinConst::SkinType::comEffectSkin: holder->comEffectSkinControl->LoadIconSprite(res, icon); break;
    case NewSkinConst::SkinType::headSkin: view_->SetIconSprite(HeadSkinControl::GetSkinName(res), "CountryFlag"); break;
    case NewSkinConst::SkinType::headFramSkin:
      view_->SetIconSprite(HeadFrameSkinControl::GetSkinName(res), "CountryFlag");
      break;
  }
  view_->SetData(config_->id, type);

  GameFramework::Fsm<SkinItemCtrl>::StateList states;
  auto add = [&](std::unique_ptr<SkinItemStateBase> s) {
    // Set before any state starts, because OnEnter already works through itemCtrl.
    s->itemCtrl = this;
    states.push_back(std::move(s));
  };
  add(std::make_unique<SkinItemLockState>());
  add(std::make_unique<SkinItemUnlockState>());
  add(std::make_unique<SkinItemSelectState>());
  add(std::make_unique<SkinItemTryoutState>());
  // The view's address makes the name differ between cells that exist at the same time, even when
  // they show the same skin.
  Regist("SkinItem_" + std::to_string(reinterpret_cast<std::uintptr_t>(view_.get())), std::move(states));
  // The order matters when several hold: a worn skin starts in Select even if it is owned, and an
  // owned one in Unlock even if it is on trial.
  if (IsCurSelectSkinId())
    StartState<SkinItemSelectState>();
  else if (CheckIsUnlock())
    StartState<SkinItemUnlockState>();
  else if (BeingTriedOut(*this))
    StartState<SkinItemTryoutState>();
  else
    StartState<SkinItemLockState>();
}

SkinItemCtrl::~SkinItemCtrl() { DestoryFsm(); }

// Null when the holder does not exist, which the calls below treat like a missing config row.
NewSkinControlBase* SkinItemCtrl::Kind() const {
  return NewSkinUIControl::HasInstance() ? NewSkinUIControl::I()->Kind(skinType) : nullptr;
}

NewSkinConst::UnlockType SkinItemCtrl::unlockType() const {
  return static_cast<NewSkinConst::UnlockType>(config_ ? config_->unlockType : 0);
}
bool SkinItemCtrl::IsCurSelectSkinId() const {
  const auto* kind = Kind();
  return kind && config_ && kind->CurUseSkinId() == config_->id;
}
bool SkinItemCtrl::CheckIsUnlock() const {
  const auto* kind = Kind();
  return kind && config_ && kind->CheckIsUnlock(config_->id);
}
void SkinItemCtrl::UnlockSkin() {
  if (auto* kind = Kind(); kind && config_) kind->AddUnlockSkinId(config_->id);
}
void SkinItemCtrl::UseSkin() {
  if (auto* kind = Kind(); kind && config_) kind->UseSkin(config_->id);
}

engine::RectTransform* SkinItemCtrl::RectTrans() const { return view_ ? view_->RectTrans() : nullptr; }

// Only the display is redrawn from the player's record; the state machine does not move, so
// CurState answers as before.
void SkinItemCtrl::RefreshState() {
  if (!view_) return;
  view_->RefreshStateShow(IsCurSelectSkinId() ? State::Select : CheckIsUnlock() ? State::Unlock : State::Lock);
}

NewSkinConst::SkinItemState SkinItemCtrl::CurState() {
  // The cast gives null when there is no current state, and the cell then counts as Lock.
  auto* s = dynamic_cast<SkinItemStateBase*>(GetCurState());
  return s ? s->itemState : State::Lock;
}

void SkinItemCtrl::Recycle() {
  // The state machine ends before the view is released, since its states draw on the view and set
  // its tap callback.
  DestoryFsm();
  if (view_) view_->Recycle();
  view_.reset();
}

}  // namespace Tolvane

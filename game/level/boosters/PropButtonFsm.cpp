/*
 * Picks the look of a booster button from the control's count and flags, and pushes it to the view
 * and back into the control. Start chooses the first look, then each Update sets the click mask,
 * asks Next for the following state and enters it when it differs. At most one transition happens
 * per frame, so some changes pass through a look in between.
 */
#include "game/level/boosters/PropButtonFsm.h"

#include "framework/CLog.h"
#include "game/level/boosters/PropControlBase.h"
#include "game/level/services/LevelHomeServices.h"

namespace Tolvane {

namespace {
const char* StateName(ItemState s) {
  switch (s) {
    case ItemState::NormalBtn: return "NormalBtnState";
    case ItemState::NormalBtnGray: return "NormalBtnGrayState";
    case ItemState::VideoBtn: return "VideoBtnState";
    case ItemState::VideoBtnGray: return "VideoBtnGrayState";
    case ItemState::ForceGuide: return "ForceGuideState";
    case ItemState::None: break;
  }
  return "None";
}
}  // namespace

PropButtonFsm::PropButtonFsm(PropControlBase& control, std::string name) : control_(control), name_(std::move(name)) {}

void PropButtonFsm::Start() {
  const int n = control_.curHaveNum();
  ItemState s;
  if (control_.isUsing) {
    s = n < 1 ? ItemState::VideoBtnGray : ItemState::NormalBtnGray;
  } else {
    s = n < 1 ? ItemState::VideoBtn : ItemState::NormalBtn;
  }
  // Clearing the state first keeps a restart during the forced guide from counting as leaving it,
  // so Enter does not report the guide as over.
  current_ = ItemState::None;
  Enter(s);
}

void PropButtonFsm::Enter(ItemState state) {
  // The flag has to fall here, or the next normal or video look would go straight back into the
  // guide.
  if (current_ == ItemState::ForceGuide && state != ItemState::ForceGuide) {
    LevelHomeServices()->GuideOver(1, true);
    control_.isStartForceGuide = false;
  }
  current_ = state;
  GameFramework::CLog::Log(name_ + "进入" + StateName(state) + "按钮状态");
  if (control_.mainFunPropItem) control_.mainFunPropItem->RefreshCurItemState(state);
  control_.curItemState = state;
}

// Spending the last piece shows the order of the tests: in NormalBtn with count 0 and a use
// started, the zero count wins and gives VideoBtnGray. When the use ends it moves to VideoBtn, and
// if pieces were added meanwhile, NormalBtn follows one frame later.
ItemState PropButtonFsm::Next() const {
  const int n = control_.curHaveNum();
  const bool start = control_.isStartUse;
  switch (current_) {
    case ItemState::NormalBtn:
      if (control_.isStartForceGuide) return ItemState::ForceGuide;
      if (n == 0) return ItemState::VideoBtnGray;
      if (start && n >= 1) return ItemState::NormalBtnGray;
      return ItemState::NormalBtn;
    case ItemState::NormalBtnGray:
      return start ? ItemState::NormalBtnGray : ItemState::NormalBtn;
    case ItemState::VideoBtn:
      if (control_.isStartForceGuide) return ItemState::ForceGuide;
      if (start) return ItemState::VideoBtnGray;
      if (n >= 1) return ItemState::NormalBtn;
      return ItemState::VideoBtn;
    case ItemState::VideoBtnGray:
      if (start) return n >= 1 ? ItemState::NormalBtnGray : ItemState::VideoBtnGray;
      return ItemState::VideoBtn;
    case ItemState::ForceGuide:
      if (start) return n != 0 ? ItemState::NormalBtnGray : ItemState::VideoBtnGray;
      return ItemState::ForceGuide;
    case ItemState::None: break;
  }
  return current_;
}

void PropButtonFsm::Update() {
  if (current_ == ItemState::None) return;
  if (onFrame) onFrame();
  auto* view = control_.mainFunPropItem;
  if (!control_.isStartUse && !control_.isUsing && view) view->RefreshTipGuideAima();
  if (view) {
    // With nothing held and a video that grants pieces, the button stays open even while
    // IsCanClickItem says no.
    if (control_.addNumByAD != 0 && control_.curHaveNum() == 0) {
      view->SetMask(false);
    } else {
      view->SetMask(!control_.IsCanClickItem());
    }
  }
  const ItemState next = Next();
  if (next != current_) {
    Enter(next);
  } else if (current_ == ItemState::NormalBtn && view) {
    view->RefreshCurItemState(current_);  // refreshes the count
  }
}

}  // namespace Tolvane

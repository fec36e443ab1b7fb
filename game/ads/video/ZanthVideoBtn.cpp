/*
 * Routes a click by state: to the normal listeners, to the second event, or nowhere.
 */
#include "game/ads/video/ZanthVideoBtn.h"

namespace Tolvane {

using ZanthSDK::BtnState;

void ZanthVideoBtn::Awake() {
  engine::Button::Awake();
  // Replaces the event, so listeners added before Awake are lost.
  TSonClick_ = std::make_unique<engine::UIEvent<>>();
}

void ZanthVideoBtn::OnDestroy() {
  engine::Button::OnDestroy();
  if (TSonClick_) TSonClick_->RemoveAllListeners();
  // A fresh event keeps TSonClick() from dereferencing null.
  TSonClick_ = std::make_unique<engine::UIEvent<>>();
}

void ZanthVideoBtn::OnPointerClick(engine::PointerEventData& e) {
  switch (btnState) {
    case BtnState::Active: engine::Button::OnPointerClick(e); break;
    case BtnState::ActiveNotClick: if (TSonClick_) TSonClick_->Invoke(); break;
    case BtnState::Hide: break;
  }
}

}  // namespace Tolvane

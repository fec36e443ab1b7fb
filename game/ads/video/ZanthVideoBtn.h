#pragma once
// A simpler video button with three states: when the video is not ready a
// click raises its second event instead of the normal click listeners.

#include <memory>

#include "engine/ui/Button.h"
#include "sdk/core/root/SDKOpenFunction.h"

namespace Tolvane {

class ZanthVideoBtn : public engine::Button {
 public:
  ZanthSDK::BtnState btnState = ZanthSDK::BtnState::Active;
  void SetButtonState(ZanthSDK::BtnState state) { btnState = state; }
  engine::UIEvent<>& TSonClick() { return *TSonClick_; }

  void Awake() override;
  void OnDestroy() override;
  void OnPointerClick(engine::PointerEventData& e) override;

 private:
  std::unique_ptr<engine::UIEvent<>> TSonClick_ = std::make_unique<engine::UIEvent<>>();
};

}  // namespace Tolvane

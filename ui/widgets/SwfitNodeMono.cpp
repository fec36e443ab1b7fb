#include "ui/widgets/SwfitNodeMono.h"

#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "ui/input/UIExtension.h"

namespace GameFramework {

void SwfitNodeMono::KillTween() {
  if (knobTween_.IsActive()) knobTween_.Kill(false);
  knobTween_ = engine::Tween();
}

void SwfitNodeMono::ShowOff() {
  if (imgOff) UIExtension::SetAlpha(imgOff.Get(), state_ ? 0.0f : 1.0f);
}

void SwfitNodeMono::RefreshSwift(bool on, bool tween) {
  state_ = on;
  KillTween();
  float endX = on ? openPosX : closePosX;
  float startX = on ? closePosX : openPosX;
  ShowOff();
  if (!imgOffNodeRect) return;
  if (!tween) {
    imgOffNodeRect->SetAnchoredPosition({endX, 0.0f});
    return;
  }
  imgOffNodeRect->SetAnchoredPosition({startX, 0.0f});
  engine::Ref<engine::RectTransform> knob = imgOffNodeRect;
  engine::Ref<SwfitNodeMono> self(this);
  knobTween_ = engine::Tweens::To<float>(
      engine::Ref<engine::Object>(knob.Get()), [knob] { return knob ? knob->anchoredPosition().x : 0.0f; },
      [knob](const float& x) {
        if (knob) knob->SetAnchoredPosition({x, knob->anchoredPosition().y});
      },
      endX, 0.1f);
  knobTween_.SetEase(engine::Ease::OutExpo).SetUpdate(true).SetAutoKill(true).OnComplete([self] {
    if (self) self->ShowOff();
  });
}

}  // namespace GameFramework

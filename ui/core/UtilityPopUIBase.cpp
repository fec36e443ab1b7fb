/*
 * Hides the popup's body on Awake and pops it from half to full scale in OpenLater, calling
 * OnShowAnimOver when the tween completes. Without a body neither the pop nor that call happens.
 */
#include "ui/core/UtilityPopUIBase.h"

#include "engine/tween/TransformTweens.h"
#include "ui/core/GenericMembers.h"
#include "ui/core/UtilityHelper.h"

namespace Tolvane {

void UtilityPopUIBase::Awake() {
  GameFramework::UIObject::Awake();
  UtilityHelper::ChangeFont(gameObject());
  if (obj) obj->SetActive(false);
}

void UtilityPopUIBase::OpenLater() {
  GameFramework::BaseUI::OpenLater();
  engine::GameObject* body = obj.Get();
  if (!body) return;
  // A pop still running from an earlier opening would fight the new one over the scale.
  GameFramework::KillTween(popIn_, false);
  body->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
  body->SetActive(true);
  // Held weakly so the tween does not keep a closed screen alive.
  std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
  auto tween = engine::TweenScale(&body->transform(), engine::Vector3{1, 1, 1}, 0.2f);
  tween.SetUpdate(true);
  tween.OnComplete([weak] {
    if (auto self = std::static_pointer_cast<UtilityPopUIBase>(weak.lock())) {
      self->popIn_ = engine::Tween();
      self->OnShowAnimOver();
    }
  });
  popIn_ = tween;
}

}  // namespace Tolvane

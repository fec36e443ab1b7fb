#include "ui/core/TransitionAnima.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/core/RectTransform.h"
#include "framework/services/TestResets.h"

namespace GameFramework {
namespace {
engine::Ref<TransitionAnima>& Slot() {
  static engine::Ref<TransitionAnima> instance;
  [[maybe_unused]] static const bool reset = GameFramework::TestResets::Add("TransitionAnima", [] {
    Slot() = nullptr;
    TransitionAnima::curType = TransitionAnimaType::None;
  });
  return instance;
}
}  // namespace

TransitionAnimaType TransitionAnima::curType = TransitionAnimaType::None;

TransitionAnima* TransitionAnima::I() {
  // The slot is empty before the first use and after a reset; the view is then built anew with
  // curType back at None, so the next Show or Hide really fades.
  if (auto* t = Slot().Get()) return t;
  auto* go = engine::GameObject::CreateWith<engine::RectTransform>("TransitionAnimaView");
  engine::Object::DontDestroyOnLoad(go);
  auto* self = go->AddComponent<TransitionAnima>();
  auto* canvas = go->AddComponent<engine::Canvas>();
  canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
  canvas->SetSortingOrder(9999);
  // The cover goes over every screen layer.
  canvas->SetSortingLayerName("Top");
  auto* img = engine::GameObject::CreateWith<engine::RectTransform>("imgObj", &go->transform());
  auto* rt = dynamic_cast<engine::RectTransform*>(&img->transform());
  rt->SetLocalScale({1, 1, 1});
  rt->SetAnchors({0, 0}, {0, 0});
  // Both anchors sit on one corner, so the size delta is the size itself: 4000 by 4000 units,
  // whatever the canvas measures.
  rt->SetSizeDelta({4000, 4000});
  self->raycaster_ = img->AddComponent<engine::GraphicRaycaster>();
  self->image_ = img->AddComponent<engine::Image>();
  self->image_->SetColor(engine::Color(0, 0, 0, 0));
  curType = TransitionAnimaType::None;
  Slot() = self;
  return self;
}

void TransitionAnima::Show(std::function<void()> onOver) {
  if (curType == TransitionAnimaType::Show) {
    if (onOver) onOver();
    return;
  }
  curType = TransitionAnimaType::Show;
  Fade(true, std::move(onOver));
}

void TransitionAnima::Hide(std::function<void()> onOver) {
  if (curType == TransitionAnimaType::Hide) {
    if (onOver) onOver();
    return;
  }
  curType = TransitionAnimaType::Hide;
  Fade(false, std::move(onOver));
}

void TransitionAnima::Fade(bool isShow, std::function<void()> onOver) {
  engine::Image* img = image_.Get();
  if (!img) {
    if (onOver) onOver();
    return;
  }
  if (auto* r = raycaster_.Get()) r->SetEnabled(true);
  img->SetEnabled(true);
  img->SetColor(engine::Color(0, 0, 0, isShow ? 1.0f : 0.0f));
  engine::Ref<TransitionAnima> self(this);
  engine::TweenColor(img, engine::Color(0, 0, 0, isShow ? 0.0f : 1.0f), 0.5f)
      .SetUpdate(true)
      .OnComplete([self, isShow, onOver = std::move(onOver)] {
        if (onOver) onOver();
        // onOver has run by now even if the view is gone; the self check guards only the members
        // used below.
        if (!isShow || !self) return;
        if (auto* r = self->raycaster_.Get()) r->SetEnabled(false);
        if (auto* i = self->image_.Get()) i->SetEnabled(false);
      });
}

}  // namespace GameFramework

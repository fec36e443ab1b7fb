/*
 * Shows one message passed in as an argument and takes it away by itself. Awake writes the text
 * and turns on one of two layouts, and OpenLater starts a tween sequence on the panel's position
 * and alpha whose last callback closes the screen. CloseBefore kills that sequence, because its
 * steps hold raw pointers to the panel's components.
 */
#include "game/screens/level/TipUI.h"
#include "game/screens/level/settle/SettleLook.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "ui/core/UtilityHelper.h"

namespace Tolvane::UI::MainMenu {

TipUI::TipUI() { UINode = GameFramework::EUINode::UIMessage; }

void TipUI::Awake() {
  SliceBorderedImages(gameObject());
  BaseUI::Awake();
  isStartShow = false;
  UtilityHelper::ChangeFont(gameObject());
  // Argument 0 is the text and argument 1 picks the layout: true shows texTipCom and
  // objLevelComTip, false shows the two texTipContent labels.
  tipText = GetArg<std::string>(0);
  levelComStyle = GetArg<bool>(1);
  for (const char* name : {"texTipContent01", "texTipContent02", "texTipCom"})
    if (auto* t = Get<engine::Text>(name)) t->SetText(tipText);
  for (const char* name : {"texTipContent01", "texTipContent02"})
    if (auto* g = Get(name)) g->SetActive(!levelComStyle);
  for (const char* name : {"texTipCom", "objLevelComTip"})
    if (auto* g = Get(name)) g->SetActive(levelComStyle);
}

void TipUI::OpenLater() {
  BaseUI::OpenLater();
  UI_FadeOutShow();
}

void TipUI::UI_FadeOutShow() {
  isStartShow = true;
  // Stops an earlier run first, so two sequences never move the same panel.
  fade_.Kill();
  auto* body = Get<engine::RectTransform>("obj");
  auto* group = Get<engine::CanvasGroup>("obj");
  if (!body || !group) return;
  engine::Ref<engine::Object> target(body);
  auto move = [body](engine::Vector2 end, float d) {
    return engine::Tweens::To(engine::Ref<engine::Object>(body), [body] { return body->anchoredPosition(); },
                              [body](engine::Vector2 v) { body->SetAnchoredPosition(v); }, end, d);
  };
  auto fade = [group](float end, float d) {
    return engine::Tweens::To(engine::Ref<engine::Object>(group), [group] { return group->alpha(); },
                              [group](float a) { group->SetAlpha(a); }, end, d);
  };
  std::weak_ptr<BaseUI> weak = weak_from_this();
  fade_ = engine::Tweens::NewSequence();
  // Append waits for the steps before it and Join runs beside the last one. That gives 0.5 s in,
  // 0.5 s still and 0.5 s out, so the close comes about 1.5 s after the start.
  fade_.Append(move({0, 0}, 0.5f))
      .Join(fade(1.0f, 0.5f))
      .AppendInterval(0.5f)
      .Append(move({0, 80}, 0.5f))
      .Join(fade(0.0f, 0.5f))
      .AppendCallback([weak] {
        if (auto s = weak.lock()) s->CloseSelf();
      });
  fade_.SetUpdate(true);
}

void TipUI::CloseBefore() {
  fade_.Kill();
  isStartShow = false;
  BaseUI::CloseBefore();
}

}  // namespace Tolvane::UI::MainMenu

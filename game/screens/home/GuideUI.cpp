/*
 * Lays out the current guide step: the mask first, then the hand at the target, then the text. It
 * reads the row and the target from GuideControl, so both must be set before Refresh runs. A
 * missing node just leaves out its part of the picture. The pulsing hand is the one thing that
 * keeps running between refreshes, and closing stops it.
 */
#include "game/screens/home/GuideUI.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameFrameEntry.h"
#include "game/foundation/config/FeatureTables.h"
#include "game/level/boosters/MainFunProps.h"
#include "game/screens/home/GuideControl.h"
#include "game/screens/home/HomeScreenSize.h"
#include "game/screens/level/MainFunUICtrl.h"
#include "ui/lang/LangModule.h"

namespace Tolvane::UI::MainMenu {

namespace {
// Null for a null object and for one whose transform is not a RectTransform.
engine::RectTransform* RectOf(engine::GameObject* go) {
  return go ? dynamic_cast<engine::RectTransform*>(&go->transform()) : nullptr;
}
}  // namespace

GuideUI::GuideUI() {
  UINode = GameFramework::EUINode::UITip;
  OpenAnim = CloseAnim = GameFramework::EUIAnim::None;
}

void GuideUI::Refresh() {
  BaseUI::Refresh();
  RefreshGuideShow();
}

void GuideUI::PulseHand(engine::RectTransform* hand) {
  // The old loop is stopped first, or two tweens would write the same handTween_ scale after a
  // second refresh.
  handTween_.Kill();
  // The lambdas hold a Ref and test it on each use, so a hand destroyed in mid-pulse is not
  // touched.
  engine::Ref<engine::RectTransform> h = hand;
  if (!h) return;
  // A killed tween can leave the hand anywhere between 0.8 and 1, and the new one starts from the
  // current scale.
  h->SetLocalScale({1, 1, 1});
  // The scale goes from 1 to 0.8 in half a second and back in the next, so one pulse takes a
  // second.
  handTween_ = engine::Tweens::To<float>([h] { return h ? h->localScale().x : 0.0f; },
                                         [h](const float& s) {
                                           if (h) h->SetLocalScale({s, s, 1});
                                         },
                                         0.8f, 0.5f)
                   .SetEase(engine::Ease::Linear)
                   .SetLoops(-1, engine::LoopType::Yoyo);
}

void GuideUI::RefreshGuideShow() {
  auto* guide = GuideControl::I();
  const GuideConfig* step = guide->curGuideConfig;
  if (!step) return;
  shownTargetType = step->GuideTargetType;
  auto* mask = RectOf(Get("imgMask"));
  auto* maskImage = Get<engine::Image>("imgMask");
  if (step->GuideTargetType == GuideConst::prop) {
    if (maskImage) maskImage->SetColor({0, 0, 0, 0.75f});
    // The width stays and the height gets 400 to spare: a screen height of 1920 gives 2320.
    if (mask) mask->SetSizeDelta({mask->sizeDelta().x, HomeScreenSize::UIScreenHeight() + 400});
    if (auto& add = MainFunProps::Instance().addCup) add->isStartForceGuide = true;
  } else if (auto* area = MainFunUICtrl::Instance().cupAreaRect; area && mask) {
    // Anchors and pivot come first because size and position are measured against them. The copy
    // covers the tubes only if both parents have matching rectangles.
    mask->SetAnchors(area->anchorMin(), area->anchorMax());
    mask->SetPivot(area->pivot());
    mask->SetSizeDelta(area->sizeDelta());
    mask->SetAnchoredPosition(area->anchoredPosition());
  }
  // The box and both hands are hidden first, so a step without text or with the other hand shows
  // nothing left from the step before.
  if (auto* box = Get("imgGuideTex")) box->SetActive(false);
  for (const char* name : {"imgCupHand", "imgPropHand"})
    if (auto* h = Get(name)) h->SetActive(false);
  engine::RectTransform* target = guide->guideTarget.Get();
  auto* parent = rectTransform();
  if (target && parent) {
    const engine::Vector3 w = target->position();
    engine::Vector2 local;
    // The world position is passed as a screen point, which relies on UI world units being screen
    // pixels.
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parent, {w.x, w.y}, local);
    const float th = target->rect().height;
    const bool prop = step->GuideTargetType == GuideConst::prop;
    if (auto* hand = RectOf(Get(prop ? "imgPropHand" : "imgCupHand"))) {
      // For a target 120 high the booster hand sits 40 below its position and the tube hand the
      // full 120.
      hand->SetAnchoredPosition(prop ? local - engine::Vector2{0, th / 3} : local - engine::Vector2{0, th});
      hand->gameObject().SetActive(true);
      PulseHand(hand);
    }
    if (prop)
      if (auto& add = MainFunProps::Instance().addCup) add->isStartForceGuide = true;
  }
  if (!step->GuideTex.empty()) {
    auto* lang = GameFramework::GameFrameEntry::HaveModule<GameFramework::LangModule>();
    // Without the language module the raw GuideTex is shown.
    if (auto* t = Get<engine::Text>("texGuideText")) t->SetText(lang ? lang->Get(step->GuideTex) : step->GuideTex);
    if (auto* box = Get("imgGuideTex")) {
      // Over the play screen's state tip, where the level's entry left it;
      // before any entry has ended the layout's own place stays.
      const engine::Vector2 tip = MainFunUICtrl::Instance().itemPosTopScreenPos;
      engine::Vector2 local;
      if (auto* rect = RectOf(box); rect && parent && (tip.x != 0 || tip.y != 0) &&
          engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parent, tip, local))
        rect->SetAnchoredPosition(local);
      box->SetActive(true);
    }
  }
}

void GuideUI::CloseBefore() {
  // The loop has no end of its own, so it is killed before the screen closes.
  handTween_.Kill();
  BaseUI::CloseBefore();
}

}  // namespace Tolvane::UI::MainMenu

/*
 * Shows the unlock panel and decides what follows when it closes. Awake hides the panel and asks
 * for the banner, Refresh lifts the panel clear of it, and OpenLater scales it in and plays the
 * effect. The buttons are bound only after the scaling ends, and CloseBefore undoes the banner and
 * the effect before it starts the guide or passes on to the next pop-up.
 */
#include "game/screens/home/StickModelUnlockPopUI.h"

#include "engine/render/SortingLayer.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/CLog.h"
#include "game/foundation/audio/AudioCtrl.h"
#include "game/foundation/effects/EffectCtrl.h"
#include "game/foundation/util/UtilityWays.h"
#include "game/level/LevelControl.h"
#include "game/screens/home/HomeScreenSize.h"
#include "game/screens/level/settle/SettleLook.h"
#include "game/screens/home/HomeMenuUI.h"
#include "game/screens/home/HomeMenuUICtrl.h"
#include "game/foundation/services/StickLineServices.h"
#include "game/foundation/services/AdServices.h"
#include "ui/input/UIExtension.h"

namespace Tolvane::UI::MainMenu {

using GameFramework::UIExtension;

namespace {
constexpr int kClickSound = 1101;
constexpr int kUnlockEffect = 1006;
}  // namespace

StickModelUnlockPopUI::StickModelUnlockPopUI() {
  UINode = GameFramework::EUINode::UITip;
  OpenAnim = CloseAnim = GameFramework::EUIAnim::None;
}

void StickModelUnlockPopUI::Awake() {
  SliceBorderedImages(gameObject());
  effectId = -1;
  bound_ = false;
  // Kept hidden until OpenLater scales it in, so it does not flash at full size.
  if (auto* obj = Get("obj")) obj->SetActive(false);
  AdServices()->ShowBanner();
}

float StickModelUnlockPopUI::PanelY(float b, float p, float y, float s) {
  // Compares the banner plus half the panel with half the screen. With panel 900, y 0 and screen
  // 1280, a banner of 150 gives 600, within 640, so y stays; a banner of 300 gives 750, so the
  // panel rises to 110.
  return b + p / 2 - y > s / 2 ? b + p / 2 - s / 2 : y;
}

void StickModelUnlockPopUI::Refresh() {
  auto* obj = Get("obj");
  auto* panel = obj ? dynamic_cast<engine::RectTransform*>(&obj->transform()) : nullptr;
  if (!panel) return;
  const float y = PanelY(LevelControl::I()->bannerH, panel->rect().height, panel->anchoredPosition().y,
                         HomeScreenSize::UIScreenHeight());
  panel->SetAnchoredPosition({panel->anchoredPosition().x, y});
}

void StickModelUnlockPopUI::OpenLater() {
  BaseUI::OpenLater();
  StickLineServices()->SetIsAreadyUnlock(true);
  std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
  // The animation may end after the screen is gone, so it holds only a weak pointer.
  auto over = [weak] {
    if (auto self = std::static_pointer_cast<StickModelUnlockPopUI>(weak.lock())) self->OnShowAnimOver();
  };
  if (auto* obj = Get("obj"))
    UtilityWays::Instance().UI_scaleShow(&obj->transform(), over, true);
  else
    over();
  if (effectId == -1 && gameObject())
    effectId = EffectCtrl::Instance().ShowEffect(kUnlockEffect, {0, 0, 0}, gameObject(), engine::SortingLayer::NameToID("UITip"), 15);
}

void StickModelUnlockPopUI::OnShowAnimOver() {
  // Guards against binding the buttons twice, which would run each click handler twice.
  if (bound_ || IsDisposed()) return;
  bound_ = true;
  std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
  auto close = [weak] {
    AudioCtrl::Instance().PlayAudio(kClickSound);
    if (auto self = weak.lock()) self->CloseSelf();
  };
  for (const char* name : {"btnExit", "btnOK"})
    if (auto* b = Get<engine::Button>(name)) UIExtension::AddClick(b, close);
  if (auto* mask = Get("imgMask"))
    UIExtension::AddClick(mask, [weak] {
      if (auto self = weak.lock()) self->CloseSelf();
    });
}

void StickModelUnlockPopUI::CloseBefore() {
  BaseUI::CloseBefore();
  // -1 means no effect is running, so OpenLater may start one and there is nothing to close here.
  if (effectId != -1) {
    EffectCtrl::Instance().CloseEffect(effectId);
    effectId = -1;
  }
  AdServices()->HideBanner();
  auto home = HomeMenuUICtrl::Instance().homeMenuUI();
  if (home) home->RefreshEntries();
  auto& line = StickLineServices().Get();
  const bool done = line.IsComGuide();
  GameFramework::CLog::Log(std::string("CloseBefore开始引导:") + (done ? "True" : "False"));
  if (done) {
    HomeMenuUICtrl::Instance().ShowPopUI();
    return;
  }
  GameFramework::CLog::Log("开始引导");
  // Marked as guiding before the hub starts the guide, so code run by that start already sees the
  // state.
  line.SetInGuiding(true);
  if (home) {
    home->StartStickLevelGuide();
    home->SetImgFillMask(false);
  }
}

}  // namespace Tolvane::UI::MainMenu

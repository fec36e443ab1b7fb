/*
 * Shows the every-day challenge popup and sends the player into the challenge from its start
 * button. Awake switches the shared stage controller to this challenge, Refresh requests the
 * markers and fills in date, buttons and bar, and OnShowAnimOver wires the clicks. Markers arrive
 * by callback and are borrowed from the home list pool, so Dispose has the controller recycle
 * them. The callbacks hold the screen weakly, because they can run after it is gone.
 */
#include "game/screens/home/EveryChallLevelUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/CLog.h"
#include "game/foundation/util/ExtesionMethod.h"
#include "game/foundation/util/UtilityWays.h"
#include "game/screens/level/settle/SettleLook.h"
#include "game/foundation/services/ActivityServices.h"
#include "game/screens/home/DairlyChallLevelUI.h"
#include "game/foundation/services/ActivityServices.h"
#include "game/screens/home/HomeListPool.h"
#include "game/screens/home/HomeMenuUICtrl.h"
#include "game/screens/level/LevelPopIn.h"
#include "game/foundation/services/AdServices.h"
#include "ui/input/UIExtension.h"

namespace Tolvane::UI::MainMenu {

using GameFramework::UIExtension;

namespace {
engine::RectTransform* RectOf(engine::GameObject* go) {
  return go ? dynamic_cast<engine::RectTransform*>(&go->transform()) : nullptr;
}
// The every-day control's reward stages; the marker list reads the same ones.
int MaxShowPro() {
  // The last stage stands for the full length of the bar, so the list must be in ascending order.
  // With no stages the result is 0, which ProgressFill and MarkerX both accept.
  const std::vector<int> stages = ActivityServices()->EveryChallRewardStage();
  return stages.empty() ? 0 : stages.back();
}
}  // namespace

EveryChallLevelUI::EveryChallLevelUI() {
  UINode = GameFramework::EUINode::UIPopup;
  OpenAnim = CloseAnim = GameFramework::EUIAnim::None;
}

std::string EveryChallLevelUI::DateText(int year, int month, int day) {
  return std::to_string(year) + "." + ExtesionMethod::IntToString(month, true) + "." +
         ExtesionMethod::IntToString(day, true);
}

float EveryChallLevelUI::ProgressFill(int p, int m, bool todayDone) {
  // With m = 20, p = 5 gives 0.25. Once p reaches m the bar shows just today's state, full or
  // empty. Zero progress with m = 0 also lands there, so nothing is divided by zero.
  if (p < m) return static_cast<float>(p) / static_cast<float>(m);
  return todayDone ? 1.0f : 0.0f;
}

float EveryChallLevelUI::MarkerX(float w, int stage, int m) {
  // On a bar 640 wide, stage 5 of 20 gives 160 - 32 = 128.
  return (m > 0 ? w * static_cast<float>(stage) / static_cast<float>(m) : 0.0f) - 32;
}

void EveryChallLevelUI::Awake() {
  SliceBorderedImages(gameObject());
  obj = Get("obj");
  UtilityPopUIBase::Awake();
  DarilyChallLevelUICtrl::Instance().isGameSettle = false;
  // The controller is shared, so its mode is set here, before Refresh asks it for markers.
  DarilyChallLevelUICtrl::Instance().isEveryChall = true;
  startClicked = false;
  if (auto* fill = Get<engine::Image>("imgProValue")) {
    fill->SetType(engine::Image::Type::Filled);
    fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
  }
  AdServices()->ShowBanner();
}

void EveryChallLevelUI::Refresh() {
  std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
  DarilyChallLevelUICtrl::Instance().LoadLevelItem([weak](engine::GameObject* go, int stage) {
    // A marker that arrives after the screen is gone returns to the pool, since no parent is left
    // to hold it.
    if (auto self = std::static_pointer_cast<EveryChallLevelUI>(weak.lock()))
      self->OnLevelItemLoaded(go, stage);
    else
      UnSpawnHomeListItem(go);
  });
  RefreshTimeShow();
}

void EveryChallLevelUI::RefreshTimeShow() {
  const auto now = UtilityWays::Instance().GetCurDataTime();
  if (auto* t = Get<engine::Text>("texTime")) t->SetText(DateText(now.Year(), now.Month(), now.Day()));
  const bool done = ActivityServices()->EveryChallCurLevelIsCom();
  if (auto* b = Get("btnStart")) b->SetActive(!done);
  if (auto* o = Get("objAlreadyCom")) o->SetActive(done);
  RefreshProgressShow();
}

void EveryChallLevelUI::RefreshProgressShow() {
  DarilyChallLevelUICtrl::Instance().RefreshProShow();
  auto& every = ActivityServices().Get();
  const int p = every.EveryChallCurShowLevelPro();
  GameFramework::CLog::LogByColor(engine::Color(0, 1, 0, 1), std::to_string(p));
  if (auto* fill = Get<engine::Image>("imgProValue"))
    fill->SetFillAmount(ProgressFill(p, MaxShowPro(), every.EveryChallCurLevelIsCom()));
}

void EveryChallLevelUI::OnLevelItemLoaded(engine::GameObject* go, int stage) {
  if (!go) return;
  auto* items = RectOf(Get("objItems"));
  if (!items) {
    UnSpawnHomeListItem(go);
    return;
  }
  go->transform().SetParent(items, false);
  go->transform().SetLocalScale({1, 1, 1});
  go->transform().SetLocalRotation(engine::Quaternion::identity());
  if (auto* rt = RectOf(go)) {
    // Anchored to the left middle, so MarkerX counts from the left edge of objItems.
    rt->SetAnchors({0, 0.5f}, {0, 0.5f});
    rt->SetAnchoredPosition({MarkerX(items->rect().width, stage, MaxShowPro()), 0});
  }
}

void EveryChallLevelUI::OnShowAnimOver() {
  UtilityPopUIBase::OnShowAnimOver();
  // The clicks are added once; adding them again would make one tap run a handler twice.
  if (bound_) return;
  bound_ = true;
  std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
  auto on = [weak](void (EveryChallLevelUI::*act)()) {
    return [weak, act] {
      if (auto self = std::static_pointer_cast<EveryChallLevelUI>(weak.lock())) (self.get()->*act)();
    };
  };
  UIExtension::AddClick(Get<engine::Button>("btnExit"), on(&EveryChallLevelUI::OnCloseClick));
  UIExtension::AddClick(Get<engine::Button>("btnStart"), on(&EveryChallLevelUI::OnStartClick));
  if (auto* mask = Get("imgMask")) UIExtension::AddClick(mask, on(&EveryChallLevelUI::OnMaskClick));
}

void EveryChallLevelUI::OnStartClick() {
  // A second tap before the screen has closed must not enter the challenge again. Awake clears the
  // flag.
  if (startClicked) return;
  startClicked = true;
  PlayClick();
  ActivityServices()->EveryChallEnterModel();
  CloseSelf();
}

void EveryChallLevelUI::OnCloseClick() {
  PlayClick();
  CloseSelf();
}

// No marker has position 0, so every marker's reward details hide.
void EveryChallLevelUI::OnMaskClick() { DarilyChallLevelUICtrl::Instance().RefreshOtherPreShow(0); }

void EveryChallLevelUI::CloseBefore() {
  AdServices()->HideBanner();
  HomeMenuUICtrl::Instance().ShowPopUI();
  AdServices()->HideBanner();
}

void EveryChallLevelUI::Dispose() {
  // The markers hang under objItems, so they are handed back before the base class disposes of the
  // screen.
  DarilyChallLevelUICtrl::Instance().RecycleItems();
  UtilityPopUIBase::Dispose();
}

}  // namespace Tolvane::UI::MainMenu

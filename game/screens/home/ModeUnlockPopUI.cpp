/*
 * Carries an unlock pop-up from its opening to the hand-over back to the home. Opening records the
 * announcement and scales the panel in, and the buttons are bound only when that animation reports
 * its end. Closing stops the guide hand, asks the home queue for its next pop-up if
 * OpensNextOnClose allows it, and then runs AfterClose. The derived pop-ups fill in these steps
 * for their mode, and two of them also extend the opening, the binding or the closing.
 */
#include "game/screens/home/ModeUnlockPopUI.h"

#include "engine/render/SortingLayer.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "framework/CLog.h"
#include "game/foundation/audio/AudioCtrl.h"
#include "game/foundation/effects/EffectCtrl.h"
#include "game/foundation/util/UtilityWays.h"
#include "game/screens/level/settle/DailyUnlockRecord.h"
#include "game/screens/level/settle/SettleLook.h"
#include "game/level/modes/EndgameLevelContrl.h"
#include "game/level/modes/EndlessLevelFactory.h"
#include "game/foundation/services/ActivityServices.h"
#include "game/foundation/services/AdServices.h"
#include "game/foundation/services/PuzzleServices.h"
#include "game/screens/home/HomeMenuUI.h"
#include "game/screens/home/HomeMenuUICtrl.h"
#include "ui/input/UIExtension.h"

namespace Tolvane::UI::MainMenu {

using GameFramework::UIExtension;

namespace {
constexpr int kClickSound = 1101;
constexpr int kEndlessUnlockEffect = 1006;
constexpr int kH5GameGuidance = 10;  // ActivityLevelType.H5GameGuidance
}  // namespace

ModeUnlockPopUI::ModeUnlockPopUI(bool maskCloses) : maskCloses_(maskCloses) {
  UINode = GameFramework::EUINode::UITip;
  OpenAnim = CloseAnim = GameFramework::EUIAnim::None;
}

void ModeUnlockPopUI::InitializeComponent() {
  SliceBorderedImages(gameObject());
  // The panel starts hidden so that it is not seen at full size before OpenLater scales it in.
  if (objectList_.count("obj"))
    if (auto* obj = Get("obj")) obj->SetActive(false);
}

void ModeUnlockPopUI::OpenLater() {
  BaseUI::OpenLater();
  // Recorded on opening and not on closing, so the mode counts as announced however the pop-up
  // ends.
  MarkAnnounced();
  auto* obj = objectList_.count("obj") ? Get("obj") : nullptr;
  std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
  auto over = [weak] {
    if (auto self = std::static_pointer_cast<ModeUnlockPopUI>(weak.lock())) self->OnShowAnimOver();
  };
  // A layout without the panel skips the animation but still runs its end step, since otherwise no
  // button would be bound.
  if (obj)
    UtilityWays::Instance().UI_scaleShow(&obj->transform(), over, true);
  else
    over();
}

void ModeUnlockPopUI::OnShowAnimOver() {
  // Binds once only; a second call would add the same click handlers again.
  if (bound_) return;
  bound_ = true;
  std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
  auto close = [weak] {
    if (auto self = std::static_pointer_cast<ModeUnlockPopUI>(weak.lock())) self->OnCloseClick();
  };
  for (const char* name : {"btnExit", "btnOK"})
    if (auto* b = objectList_.count(name) ? Get<engine::Button>(name) : nullptr) UIExtension::AddClick(b, close);
  // A tap on the mask closes without the click sound, and only for pop-ups built with maskCloses
  // true; EveryChallUnlockPopUI passes false.
  if (maskCloses_ && objectList_.count("imgMask"))
    UIExtension::AddClick(Get("imgMask"), [weak] {
      if (auto self = weak.lock()) self->CloseSelf();
    });
}

void ModeUnlockPopUI::OnCloseClick() {
  AudioCtrl::Instance().PlayAudio(kClickSound);
  CloseSelf();
}

void ModeUnlockPopUI::StartHandPulse() {
  auto* hand = objectList_.count("imgGuiHand") ? Get("imgGuiHand") : nullptr;
  if (!hand) return;
  // An earlier pulse is ended first, so that two tweens never work on the same scale.
  handTween.Kill(false);
  hand->SetActive(true);
  handTween = engine::TweenScale(&hand->transform(), 0.8f, 0.5f);
  // Half a second to 0.8 and half a second back, without end; the pulse stops only when it is
  // killed, as CloseBefore does.
  handTween.SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Yoyo);
}

void ModeUnlockPopUI::CloseBefore() {
  handTween.Kill(false);
  BaseUI::CloseBefore();
  // The queue is asked before AfterClose runs, so OpensNextOnClose must give its answer from the
  // state before AfterClose changes anything.
  if (OpensNextOnClose()) HomeMenuUICtrl::Instance().ShowPopUI();
  AfterClose();
}

void DairlyModelUnlockPopUI::MarkAnnounced() {
  DailyUnlockRecord::SetIsAlreadyUnlock(true);
  ActivityServices()->DairlySetIsAlreadyUnlock(true);
}
void DairlyModelUnlockPopUI::AfterClose() { ActivityServices()->DairlyUnlockDairlyModel(); }
void EveryChallUnlockPopUI::MarkAnnounced() { ActivityServices()->EveryChallSetIsAreadyUnlock(true); }
void EndLessUnlockPopUI::MarkAnnounced() { EndlessLevelFactory::Instance().SetIsAlreadyUnlock(true); }
void EnterH5UnlockPopUI::MarkAnnounced() {
  auto& puzzles = PuzzleServices().Get();
  puzzles.SetHavePopH5UnlockPopUI(true);
  GameFramework::CLog::LogByColor(engine::Color{0, 1, 0, 1}, "H5活动上报——上报引导活动开始");
  puzzles.SetH5Guiding(true);
  AdServices()->ReportActivityStart(kH5GameGuidance, 0, 0);
  // The downloaded picture, when it came; else the layout's own.
  if (auto* sprite = puzzles.H5UnlockSprite())
    if (auto* img = objectList_.count("imgH5UnlockImg") ? Get<engine::Image>("imgH5UnlockImg") : nullptr)
      img->SetSprite(sprite);
}

void EnterH5UnlockPopUI::OnShowAnimOver() {
  // Read before the base call, which sets the bound flag; read after it, this would always be
  // false and the centre's click would never be added.
  const bool first = !buttonsBound();
  ModeUnlockPopUI::OnShowAnimOver();
  if (!first) return;
  std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
  if (auto* ok = objectList_.count("btnOK") ? Get<engine::Button>("btnOK") : nullptr)
    UIExtension::AddClick(ok, [weak] {
      auto self = std::static_pointer_cast<EnterH5UnlockPopUI>(weak.lock());
      if (!self) return;
      PuzzleServices()->H5EnterCenter();
      self->OnCloseClick();
    });
}
void EndgameLevelUnlockPopUI::MarkAnnounced() { EndgameLevelContrl::I()->SetIsAreadyUnlock(true); }
bool EndgameLevelUnlockPopUI::OpensNextOnClose() const { return EndgameLevelContrl::I()->IsComGuide(); }

void EndLessUnlockPopUI::OpenLater() {
  ModeUnlockPopUI::OpenLater();
  // -1 means no effect is showing, so a repeated call does not start a second one.
  if (unlockEffectId == -1 && gameObject())
    unlockEffectId = EffectCtrl::Instance().ShowEffect(kEndlessUnlockEffect, {0, 0, 0}, gameObject(), engine::SortingLayer::NameToID("UITip"), 15);
}

void EndLessUnlockPopUI::CloseBefore() {
  // The effect is closed before the base step, which may bring up the next pop-up; resetting the
  // id lets a later opening show it again.
  if (unlockEffectId != -1) {
    EffectCtrl::Instance().CloseEffect(unlockEffectId);
    unlockEffectId = -1;
  }
  ModeUnlockPopUI::CloseBefore();
}

void EveryChallUnlockPopUI::AfterClose() {
  // With no home screen open there is no entry to refresh, and nothing happens.
  if (auto home = HomeMenuUICtrl::Instance().homeMenuUI()) {
    home->RefreshEntries();
    home->RefreshEveryChallModel(true);
  }
}

void EndgameLevelUnlockPopUI::AfterClose() {
  auto* endgame = EndgameLevelContrl::I();
  if (endgame->IsComGuide()) {
    HomeMenuUICtrl::Instance().ShowPopUI();
    return;
  }
  // The guide flag is set whether or not the home is open; the steps below need the home screen.
  endgame->isInGuiding = true;
  if (auto home = HomeMenuUICtrl::Instance().homeMenuUI()) {
    // The entry shows first: the guide points at it.
    home->RefreshEntries();
    home->StartEndgameGuide();
    home->SetImgFillMask(false);
  }
}

}  // namespace Tolvane::UI::MainMenu

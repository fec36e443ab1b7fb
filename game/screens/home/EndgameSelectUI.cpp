/*
 * Shows the endgame level picker and starts the chosen level, free or after a video. The grid's
 * cells belong to EndgameSelectUICtrl, while this window handles the buttons, the signs and the
 * guide hand. Setup is split: Awake prepares the grid and banner, and the first OnShowAnimOver
 * binds the buttons and starts loading cells. A click on a cell reaches the controller, which
 * stores the choice in the level mode and then calls RefreshSelect here to read it back. Both
 * start paths meet in EnterSelectedLevel.
 */
#include "game/screens/home/EndgameSelectUI.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/UpdateManager.h"
#include "game/foundation/services/RewardServices.h"
#include "game/foundation/services/SkinServices.h"
#include "game/level/modes/EndgameLevelContrl.h"
#include "game/screens/level/settle/SettleLook.h"
#include "game/screens/home/EndgameSelectUICtrl.h"
#include "game/screens/home/HomeMenuUICtrl.h"
#include "game/screens/level/LevelPopIn.h"
#include "game/screens/level/LevelVideoBtn.h"
#include "game/foundation/services/AdServices.h"
#include "ui/core/GenericMembers.h"
#include "ui/input/UIExtension.h"
#include "ui/widgets/AutoLayouts.h"

namespace Tolvane::UI::MainMenu {

using GameFramework::UIExtension;

namespace {
bool Has(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }

// The grid's cell geometry: four cells a row.
GameFramework::GridLayout_M* GridOf(engine::GameObject* go) {
  // A grid already on the object keeps its own values; the defaults apply only to one added here.
  // Awake makes sure it exists, and the later call gets the same component back.
  if (!go) return nullptr;
  auto* grid = go->GetComponent<GameFramework::GridLayout_M>();
  if (!grid) {
    grid = go->AddComponent<GameFramework::GridLayout_M>();
    grid->itemRowNum = 4;
    grid->perItemW = grid->perItemH = 120;
    grid->itemGapW = 24;
    grid->itemGapH = 24;
  }
  return grid;
}
}  // namespace

EndgameSelectUI::EndgameSelectUI() {
  UINode = GameFramework::EUINode::UITip;
  OpenAnim = CloseAnim = GameFramework::EUIAnim::None;
}

void EndgameSelectUI::Awake() {
  SliceBorderedImages(gameObject());
  // Set before the base Awake so that the base finds this inherited member filled.
  obj = Get("obj");
  UtilityPopUIBase::Awake();
  GridOf(Get("Content"));
  if (auto* hand = Get("imgGuideHand")) hand->SetActive(false);
  AdServices()->ShowBanner();
}

void EndgameSelectUI::OnShowAnimOver() {
  UtilityPopUIBase::OnShowAnimOver();
  // The body may run only once: a second pass would add the listeners again and start a second
  // loading routine over the same grid.
  if (bound_) return;
  bound_ = true;
  std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
  auto on = [weak](void (EndgameSelectUI::*act)()) {
    return [weak, act] {
      if (auto self = std::static_pointer_cast<EndgameSelectUI>(weak.lock())) (self.get()->*act)();
    };
  };
  UIExtension::AddClick(Get<engine::Button>("btnExit"), on(&EndgameSelectUI::OnCloseClick));
  // The first callback reacts to the press and the second to the video's outcome; both look the
  // window up again, since it may close while the video plays.
  ListenLevelVideoBtn(
      Get<engine::Button>("btnStartAD"), "EndgameLevelStart",
      [weak](bool active) {
        auto self = std::static_pointer_cast<EndgameSelectUI>(weak.lock());
        if (self && active) self->OnVideoClick();
      },
      [weak](bool success) {
        if (auto self = std::static_pointer_cast<EndgameSelectUI>(weak.lock())) self->OnVideoResult(success);
      });
  UIExtension::AddClick(Get<engine::Button>("btnStart"), on(&EndgameSelectUI::OnStartClick));
  loadRoutine = GameFramework::UpdateManager::StartRoutine(
      EndgameSelectUICtrl::Instance().LoadHomeLevelItems(GridOf(Get("Content"))));
  RefreshSelect();
  auto* mode = EndgameLevelContrl::I();
  // The flag is cleared and the guide recorded as done as soon as the hand starts, not when it
  // finishes, so closing early does not bring it back.
  if (mode->isInGuiding) {
    StartGuide();
    mode->isInGuiding = false;
    mode->SetIsComGuide(true);
  }
}

// Exactly one of the four signs shows, and done wins over unlocked. A level that is unlocked, not
// done and no longer in the not-started list shows the video start; while still in that list it
// shows the free start.
void EndgameSelectUI::RefreshSelect() {
  auto* mode = EndgameLevelContrl::I();
  const int s = mode->CurSelectLevelIndex();
  const bool done = Has(mode->AlreadyComLevelIndexs(), s);
  const bool unlocked = Has(mode->AlreadyUnlockLevelIndexs(), s);
  const bool fresh = Has(mode->UnlockButNotStartIndexs(), s);
  const bool open = unlocked && !done;
  if (auto* o = Get("objStartAD")) o->SetActive(open && !fresh);
  if (auto* o = Get("btnStart")) o->SetActive(open && fresh);
  if (auto* o = Get("texComTip")) o->SetActive(done);
  if (auto* o = Get("texLockTip")) o->SetActive(!done && !unlocked);
  if (auto* t = Get<engine::Text>("texUnlockTip")) {
    // A level without a config row shows 0 as its unlock condition.
    const LevelConfig* row = mode->dicLevel.Find(s);
    t->SetText(LangFormat("EndgameModelLevelS", std::to_string(row ? row->unlockLvCon : 0)));
    t->gameObject().SetActive(true);
  }
}

void EndgameSelectUI::EnterSelectedLevel() {
  EndgameLevelContrl::I()->EnterModel();
  CloseSelf();
}

void EndgameSelectUI::OnStartClick() {
  PlayClick();
  EnterSelectedLevel();
}

// The video start: one press until the video answers.
void EndgameSelectUI::OnVideoClick() {
  // Presses are ignored until OnVideoResult clears the flag, which it does on failure too, so a
  // failed video can be tried again.
  if (videoBusy_) return;
  videoBusy_ = true;
  PlayClick();
}

void EndgameSelectUI::OnVideoResult(bool success) {
  videoBusy_ = false;
  if (!success) return;
  // Both counts go up only after a successful video and before the level is entered.
  RewardServices()->AddVideoPlayTimes();
  SkinServices()->AddVideoPlayNum();
  EnterSelectedLevel();
}

void EndgameSelectUI::OnCloseClick() {
  PlayClick();
  CloseSelf();
}

void EndgameSelectUI::StartGuide() {
  auto* hand = Get("imgGuideHand");
  if (!hand) return;
  hand->SetActive(true);
  // Ends a hand tween still running from an earlier call, so that two never scale the hand at
  // once.
  GameFramework::KillTween(handTween, false);
  std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
  engine::Tween t = engine::TweenScale(&hand->transform(), 0.8f, 0.5f);
  // Three legs of half a second: to 0.8, back, and to 0.8 again, so the hand is hidden after 1.5
  // seconds.
  t.SetEase(engine::Ease::Linear).SetLoops(3, engine::LoopType::Yoyo).OnComplete([weak] {
    if (auto self = std::static_pointer_cast<EndgameSelectUI>(weak.lock())) self->HideGuideHand();
  });
  handTween = t;
}

void EndgameSelectUI::HideGuideHand() {
  // Lets go of the finished tween, so CloseBefore has no old handle to kill.
  handTween = engine::Tween();
  if (auto* hand = Get("imgGuideHand")) hand->SetActive(false);
}

void EndgameSelectUI::CloseBefore() {
  // Loading stops before the controller empties its list, so the routine asks for no more cells
  // after that.
  if (loadRoutine.IsRunning()) GameFramework::UpdateManager::StopRoutine(loadRoutine);
  loadRoutine = engine::RoutineHandle();
  // Killed without completing, so the guide does not run on against a closing window.
  GameFramework::KillTween(handTween, false);
  EndgameSelectUICtrl::Instance().CloseUIBefore();
  HomeMenuUICtrl::Instance().ShowPopUI();
  AdServices()->HideBanner();
}

}  // namespace Tolvane::UI::MainMenu

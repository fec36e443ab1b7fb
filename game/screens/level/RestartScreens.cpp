/*
 * Runs the prompts around a level restart. Cancelling the confirm prompt restarts the level clock
 * from its current count, while confirming hands MainFunUICtrl a callback that closes the prompt
 * and shows GameContinueUI, whose buttons start the clock with 0. Both pop-ups bind their buttons
 * in OnShowAnimOver, so nothing here reacts to a tap before then. The handlers hold weak
 * references, so a tap that outlives its screen does nothing.
 */
#include "game/screens/level/RestartScreens.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/screens/level/DeadEndScreens.h"
#include "game/screens/level/LevelPlayServices.h"
#include "game/screens/level/LevelPopIn.h"
#include "game/foundation/services/AdServices.h"
#include "game/screens/level/MainFunUICtrl.h"
#include "game/screens/level/settle/SettleLook.h"
#include "ui/core/UtilityHelper.h"
#include "ui/input/UIExtension.h"

namespace Tolvane::UI::MainMenu {

using GameFramework::UIExtension;

namespace {
// Does nothing without a UI module or an open GameEndPopUI. Cancel passes true, so the tip appears
// when the player returns to the same dead board; Restart passes false because that board is about
// to go.
void CloseDeadEndPop(bool showTip) {
  auto* m = UtilityHelper::UIModule();
  if (!m) return;
  if (auto pop = m->GetUI<GameEndPopUI>()) {
    if (showTip) ShowDeadEndTip();
    pop->CloseSelf();
  }
}
}  // namespace

GameRestartUI::GameRestartUI() { UINode = GameFramework::EUINode::UIAlert; }

void GameRestartUI::Awake() {
  SliceBorderedImages(gameObject());
  obj = Get("obj");
  UtilityPopUIBase::Awake();
  AdServices()->ReportLevelPause();
}

void GameRestartUI::OnShowAnimOver() {
  UtilityPopUIBase::OnShowAnimOver();
  std::weak_ptr<BaseUI> weak = weak_from_this();
  auto cancel = [weak] {
    if (auto s = std::static_pointer_cast<GameRestartUI>(weak.lock())) s->Cancel();
  };
  UIExtension::AddClick(Get<engine::Button>("btnExit"), cancel);
  UIExtension::AddClick(Get<engine::Button>("btnBack"), cancel);
  UIExtension::AddClick(Get<engine::Button>("btnRestart"), [weak] {
    if (auto s = std::static_pointer_cast<GameRestartUI>(weak.lock())) s->Restart();
  });
}

void GameRestartUI::Cancel() {
  // Once a restart is under way a cancel is dropped before the sound, the report and the clock, so
  // the two cannot overlap.
  if (MainFunUICtrl::Instance().isStartRestart) return;
  PlayClick();
  AdServices()->ReportLevelContinue(true);
  CloseDeadEndPop(true);
  auto& play = LevelPlayServices().Get();
  // Feeds the current count back in, so a level at 42 goes on from 42.
  play.StartTimeLevelCount(play.curTimeLevelCount());
  CloseSelf();
}

void GameRestartUI::Restart() {
  PlayClick();
  CloseDeadEndPop(false);
  std::weak_ptr<BaseUI> weak = weak_from_this();
  // The prompt stays open until the callback runs. Showing GameContinueUI sits outside the weak
  // check, so it appears even if this prompt has already gone.
  MainFunUICtrl::Instance().RestartLevel(
      [weak] {
        if (auto s = weak.lock()) s->CloseSelf();
        if (auto* m = UtilityHelper::UIModule()) m->Show<GameContinueUI>();
      },
      true);
}

GameContinueUI::GameContinueUI() { UINode = GameFramework::EUINode::UIAlert; }

void GameContinueUI::Awake() {
  SliceBorderedImages(gameObject());
  obj = Get("obj");
  UtilityPopUIBase::Awake();
}

void GameContinueUI::OnShowAnimOver() {
  std::weak_ptr<BaseUI> weak = weak_from_this();
  auto go = [weak] {
    if (auto s = std::static_pointer_cast<GameContinueUI>(weak.lock())) s->Continue();
  };
  UIExtension::AddClick(Get<engine::Button>("btnExit"), go);
  UIExtension::AddClick(Get<engine::Button>("btnContinue"), go);
}

void GameContinueUI::Continue() {
  PlayClick();
  CloseSelf();
  LevelPlayServices()->StartTimeLevelCount(0);
}

ContinueGameUI::ContinueGameUI() { UINode = GameFramework::EUINode::UITip; }

void ContinueGameUI::Awake() {
  SliceBorderedImages(gameObject());
  BaseUI::Awake();
  std::weak_ptr<BaseUI> weak = weak_from_this();
  UIExtension::AddClick(Get("imgMask"), [weak] {
    if (auto s = weak.lock()) s->CloseSelf();
  });
}

}  // namespace Tolvane::UI::MainMenu

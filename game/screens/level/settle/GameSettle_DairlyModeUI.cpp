/*
 * Shows the result of a challenge level by reusing the coin and multiplier steps of the level
 * settle screen around its own progress bar and stage cells. Awake counts the level and fills the
 * bar, Refresh asks for the stage cells, and these arrive through a callback that places them
 * along the row. Awake and CloseBefore go to BaseUI directly, so what the parent does there has to
 * be repeated here where it is needed, while OpenLater builds on the parent's.
 */
#include "game/screens/level/settle/GameSettle_DairlyModeUI.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "framework/CLog.h"
#include "game/foundation/services/ActivityServices.h"
#include "game/foundation/services/HomeServices.h"
#include "game/foundation/audio/AudioCtrl.h"
#include "game/level/LevelControl.h"
#include "game/screens/level/settle/GameSettleUICtrl.h"
#include "game/screens/level/settle/SettleHome.h"
#include "ui/input/UIExtension.h"

namespace Tolvane::UI::MainMenu {

GameSettle_DairlyModeUI::GameSettle_DairlyModeUI() { UINode = GameFramework::EUINode::UIPopup; }

// Replaces the level settle screen's creation: no settle step, no rank list,
// the level index and IsLevelUp stay as they are.
void GameSettle_DairlyModeUI::Awake() {
  BaseUI::Awake();
  CreateCommon();
  auto& hub = *LevelControl::I();
  // Positive ids are stopped; -1 then marks that no music is held, so the same id is not stopped
  // twice.
  if (hub.bgMusicAudioID > 0) AudioCtrl::Instance().StopAudio(hub.bgMusicAudioID);
  hub.bgMusicAudioID = -1;
  LevelControl::I()->CloseBgAudio();
  AudioCtrl::Instance().PlayAudio(AudioDefine::passLevelSound);
  if (auto* body = Get("obj")) body->SetActive(false);
  isLeaving = false;
  auto& acts = ActivityServices().Get();
  // The win is counted before the progress is read for the bar.
  acts.EveryChallLevelCom();
  const int p = acts.GetCurShowLevelPro(), m = acts.maxShowPro();
  if (auto* bar = Get<engine::Image>("imgProValue")) {
    bar->SetType(engine::Image::Type::Filled);
    bar->SetFillMethod(engine::Image::FillMethod::Horizontal);
    // A maximum of 0 shows a full bar and avoids dividing by zero; 3 of 5 fills 0.6. The cast
    // keeps the division from being done in integers.
    bar->SetFillAmount(m <= 0 || p >= m ? 1.0f : static_cast<float>(p) / m);
  }
}

void GameSettle_DairlyModeUI::Refresh() {
  BaseUI::Refresh();
  ActivityServices()->CheckCurBoxIsGet_GameSettle();
  // The challenge's own stage cells, one per reward stage; a cell that comes
  // after the screen is gone stays with the list, which recycles it.
  if (Get<engine::RectTransform>("objItems")) {
    auto weak = Weak();
    HomeServices()->LoadSettleStageItems([weak](engine::GameObject* cell, int progress) {
      if (auto s = std::static_pointer_cast<GameSettle_DairlyModeUI>(weak.lock())) s->OnStageItemLoaded(cell, progress);
    });
  } else {
    GameFramework::CLog::Warning("GameSettle_DairlyModeUI: no objItems row, the stage cells are not shown");
  }
  LevelHomeServices()->AddInPopUI(SettlePopUI::DairlyLevelUI);
}

// Places a cell by its share of the row. With progress 3 of 5 and a row 500 wide, x is 300 - 32 =
// 268, measured from the left edge where the anchors are set.
void GameSettle_DairlyModeUI::OnStageItemLoaded(engine::GameObject* marker, int progress) {
  if (!marker) return;
  auto* row = Get<engine::RectTransform>("objItems");
  if (!row) return;
  marker->transform().SetParent(row, false);
  marker->transform().SetLocalScale({1, 1, 1});
  marker->transform().SetLocalRotation(engine::Quaternion::identity());
  auto* rt = dynamic_cast<engine::RectTransform*>(&marker->transform());
  if (!rt) return;
  // At least 1, so that the division below is always defined.
  const int m = std::max(1, ActivityServices()->maxShowPro());
  rt->SetAnchors({0, 0.5f}, {0, 0.5f});
  rt->SetAnchoredPosition({static_cast<float>(progress) / m * row->rect().width - 32, 0});
}

// These two overrides call the shared steps directly and bypass whatever the parent's versions
// add.
void GameSettle_DairlyModeUI::ShowCoinReward() { PayLevelCoins(); }
void GameSettle_DairlyModeUI::ShowRatioOffer() { InitRatioOffer(); }

void GameSettle_DairlyModeUI::OpenLater() {
  GameSettleUI::OpenLater();
  auto weak = Weak();
  GameFramework::UIExtension::AddClick(Get("imgMask"), [weak] {
    if (auto s = std::static_pointer_cast<GameSettle_DairlyModeUI>(weak.lock())) s->OnMaskClick();
  });
}

// No cell has position 0, so every cell's reward preview hides.
void GameSettle_DairlyModeUI::OnMaskClick() { HomeServices()->RefreshOtherStagePreShow(0); }

// Leaves the challenge mode first and closes the screen afterwards.
void GameSettle_DairlyModeUI::LeaveSettle() {
  LevelControl::I()->ExitModel(true, false, false);
  CloseSelf();
}

// Since the parent's CloseBefore is not called, the unlock timer, the pop-in and the pointer are
// stopped here by hand.
void GameSettle_DairlyModeUI::CloseBefore() {
  BaseUI::CloseBefore();
  HomeServices()->RecycleStageItems();
  isLeaving = true;
  buttonUnlockTimer.RemoveTimeCount();
  popIn_.Kill();
  // The pointer stops with its screen.
  auto& ctrl = GameSettleUICtrl::Instance();
  ctrl.ratioAnimTw.Kill();
  ctrl.ratioAnimTw = {};
  // The controller outlives this screen, so it must not keep a callback that belongs to it.
  ctrl.onRatioChanged = nullptr;
}

}  // namespace Tolvane::UI::MainMenu

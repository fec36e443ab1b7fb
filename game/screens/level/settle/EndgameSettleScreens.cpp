/*
 * Runs the result screen of a won endgame level and the first-pass celebration. The result screen
 * records the win in Awake, pays the level's coins in Refresh and binds its buttons when the show
 * animation ends. The next button leaves straight away, while a successful video first pays the
 * same coins again; both end in LeaveSettle. The celebration shows a banner and an effect while it
 * is open and takes both down as it closes.
 */
#include "game/screens/level/settle/EndgameSettleScreens.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/foundation/audio/AudioCtrl.h"
#include "game/foundation/effects/EffectCtrl.h"
#include "game/foundation/services/RewardServices.h"
#include "game/foundation/services/SkinServices.h"
#include "game/level/LevelControl.h"
#include "game/level/services/LevelProcessSwitches.h"
#include "game/screens/level/LevelPopIn.h"
#include "game/foundation/services/AdServices.h"
#include "game/screens/level/settle/GameSettleUICtrl.h"
#include "game/screens/level/settle/SettleHome.h"
#include "game/screens/level/settle/SettleLook.h"
#include "game/screens/level/settle/SettleModes.h"
#include "game/screens/level/settle/SettleRatioVideo.h"
#include "ui/core/UtilityHelper.h"
#include "ui/input/UIExtension.h"

namespace Tolvane::UI::MainMenu {

using GameFramework::UIExtension;

Endgame_GameSettleUI::Endgame_GameSettleUI() { UINode = GameFramework::EUINode::UITip; }

void Endgame_GameSettleUI::Awake() {
  SliceBorderedImages(gameObject());
  // The level is recorded completed before the player chooses anything.
  SettleModeServices()->EndgameComLevel();
  isLeaving = false;
  obj = Get("obj");
  UtilityPopUIBase::Awake();
  UtilityHelper::ChangeFont(gameObject());
  AdServices()->ReportLevelSucceed();
  auto& hub = *LevelControl::I();
  // Only ids above 0 are stopped, and -1 then marks that no music is held.
  if (hub.bgMusicAudioID > 0) AudioCtrl::Instance().StopAudio(hub.bgMusicAudioID);
  hub.bgMusicAudioID = -1;
  LevelControl::I()->CloseBgAudio();
  AudioCtrl::Instance().PlayAudio(AudioDefine::passLevelSound);
}

void Endgame_GameSettleUI::Refresh() {
  BaseUI::Refresh();
  auto& hub = *LevelControl::I();
  // Read before AddCoin below, so initCoinNum keeps the balance from before the reward. An empty
  // balance is stored as -1: 0 gives -1, 250 gives 250.
  const int balance = hub.CurCoinNum();
  GameSettleUICtrl::Instance().initCoinNum = balance == 0 ? -1 : balance;
  // Kept in a field because a video pays it a second time: with 20, Refresh adds 20 and a
  // successful video adds 20 more, 40 in all.
  passCoin_ = hub.curPassLvCoin();
  if (auto* t = Get<engine::Text>("texCoinNum")) t->SetText("+" + std::to_string(passCoin_));
  hub.AddCoin(passCoin_);
}

void Endgame_GameSettleUI::OnShowAnimOver() {
  UtilityPopUIBase::OnShowAnimOver();
  std::weak_ptr<BaseUI> weak = weak_from_this();
  auto self = [weak] { return std::static_pointer_cast<Endgame_GameSettleUI>(weak.lock()); };
  for (const char* name : {"btnExit", "texBtnNext"})
    UIExtension::AddClick(Get<engine::Button>(name), [self] {
      if (auto s = self()) s->OnExitClick();
    });
  AddRatioVideoClick(*this, "endgame_double", &Endgame_GameSettleUI::videoPending_);
}

void Endgame_GameSettleUI::OnExitClick() {
  PlayClick();
  LeaveSettle();
}

void Endgame_GameSettleUI::OnRatioVideoClick(bool active) {
  if (active) PlayClick();
}

void Endgame_GameSettleUI::OnRatioVideoResult(bool ok) {
  // A failed video pays nothing and leaves the screen open, so the player can still go on with the
  // next button.
  if (!ok) return;
  RewardServices()->AddVideoPlayTimes();
  SkinServices()->AddVideoPlayNum();
  LevelControl::I()->AddCoin(passCoin_);
  LeaveSettle();
}

void Endgame_GameSettleUI::LeaveSettle() {
  // Two buttons and the video result can all get here; the flag lets the mode exit run once.
  // CloseBefore sets it too, so nothing exits the mode after the screen has closed.
  if (isLeaving) return;
  isLeaving = true;
  SettleModeServices()->EndgameExitModel(true, false);
  CloseSelf();
}

void Endgame_GameSettleUI::CloseBefore() {
  BaseUI::CloseBefore();
  isLeaving = true;
}

FirstPassLevelUI::FirstPassLevelUI() { UINode = GameFramework::EUINode::UITip; }

void FirstPassLevelUI::Awake() {
  BaseUI::Awake();
  SliceBorderedImages(gameObject());
  UtilityHelper::ChangeFont(gameObject());
  // Marked on opening, not on closing, so the record stands however the pop-up ends.
  LevelControl::I()->SetIsHaveShowOncePassPop(true);
  AdServices()->ShowBanner();
  const int effect = LevelProcessSwitches()->isOpenIOS_CSK() ? 1014 : 1008;
  effectId = EffectCtrl::Instance().ShowEffect(effect, {0, 0, 0}, {0, 0, 0}, gameObject());
}

void FirstPassLevelUI::OpenLater() {
  BaseUI::OpenLater();
  std::weak_ptr<BaseUI> weak = weak_from_this();
  UIExtension::AddClick(Get("imgMask"), [weak] {
    if (auto s = weak.lock()) s->CloseSelf();
  });
}

void FirstPassLevelUI::CloseBefore() {
  BaseUI::CloseBefore();
  AdServices()->HideBanner();
  // The home is asked for its next pop-up only as this one closes.
  SettleHome::Instance().ShowPopUI();
  // -1 means no effect is held; resetting the id keeps it from being closed twice.
  if (effectId != -1) EffectCtrl::Instance().CloseEffect(effectId);
  effectId = -1;
}

}  // namespace Tolvane::UI::MainMenu

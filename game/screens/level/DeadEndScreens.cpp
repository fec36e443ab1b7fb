/*
 * Runs the failure screen and the two dead-end offers. GameFailUI and DeadReplayUI switch their
 * body off in Awake, pop it in from OpenLater and bind the buttons only when the pop-in reports
 * its end, so taps during the animation do nothing; GameEndPopUI binds its own in OnShowAnimOver.
 * Turning down either dead-end offer puts the dead-end tip on the play screen. DeadReplayUI can
 * also grant a booster for coins or a video, or restart the level and lead on to the continue
 * prompt.
 */
#include "game/screens/level/DeadEndScreens.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/CLog.h"
#include "framework/MsgDispatcher.h"
#include "framework/TimeHelper.h"
#include "game/foundation/util/ExtesionMethod.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/config/LangConfigHelper.h"
#include "game/level/LevelControl.h"
#include "game/level/services/LevelHomeServices.h"
#include "game/foundation/services/RewardServices.h"
#include "game/foundation/services/SkinServices.h"
#include "game/level/services/LevelProcessSwitches.h"
#include "game/screens/level/LevelPopIn.h"
#include "game/foundation/services/AdServices.h"
#include "game/screens/level/MainFunUI.h"
#include "game/screens/level/MainFunUICtrl.h"
#include "game/screens/level/RestartScreens.h"
#include "game/screens/level/settle/SettleLook.h"
#include "game/screens/level/LevelVideoBtn.h"
#include "ui/core/UIAtlas.h"
#include "ui/core/UtilityHelper.h"
#include "ui/graphics/AtlasExtension.h"
#include "ui/input/UIExtension.h"

namespace Tolvane::UI::MainMenu {

using GameFramework::UIExtension;

// Without an open play screen only the log line is written.
void ShowDeadEndTip() {
  GameFramework::CLog::Log("显示无解提示");
  if (auto ui = MainFunUICtrl::Instance().mainFunUI())
    ui->RefreshLvStateTip(true, LangConfigHelper::Instance().NoWayTip(), false);
}

GameFailUI::GameFailUI() { UINode = GameFramework::EUINode::UIAlert; }

void GameFailUI::Awake() {
  SliceBorderedImages(gameObject());
  BaseUI::Awake();
  UtilityHelper::ChangeFont(gameObject());
  if (auto* body = Get("obj")) body->SetActive(false);
  // Sends one failure report for each kind in the list; an empty list sends none.
  for (int kind : LevelPlayServices()->LostActivityKinds()) AdServices()->ReportActivityFail(kind);
}

void GameFailUI::OpenLater() {
  BaseUI::OpenLater();
  std::weak_ptr<BaseUI> weak = weak_from_this();
  popIn_ = LevelPopIn(Get("obj"), false, [weak] {
    if (auto s = std::static_pointer_cast<GameFailUI>(weak.lock())) s->BindButtons();
  });
}

void GameFailUI::BindButtons() {
  // Without the exit button in the layout nothing is bound, the restart button included.
  if (!Get("btnExit")) return;
  std::weak_ptr<BaseUI> weak = weak_from_this();
  UIExtension::AddClick(Get<engine::Button>("btnExit"), [weak] {
    PlayClick();
    // Exit passes true as the first argument where restart passes false, and it leaves the level
    // before closing the screen.
    LevelPlayServices()->ExitModel(true, false, false);
    AdServices()->HideBanner();
    if (auto s = weak.lock()) s->CloseSelf();
  });
  UIExtension::AddClick(Get<engine::Button>("btnRestart"), [weak] {
    PlayClick();
    // The screen closes first here; the steps after it use only the services and the dispatcher,
    // so they do not need it any more. The count in the message is read after ExitModel and shows
    // what that call left.
    if (auto s = weak.lock()) s->CloseSelf();
    LevelPlayServices()->ExitModel(false, false, false);
    GameFramework::MsgDispatcher::SendMessage("RefreshEndlessTimeCountShow",
                                              {LevelPlayServices()->curTimeLevelCount(), false});
  });
}

void GameFailUI::CloseBefore() {
  popIn_.Kill();
  BaseUI::CloseBefore();
}

GameEndPopUI::GameEndPopUI() { UINode = GameFramework::EUINode::UIAlert; }

void GameEndPopUI::Awake() {
  SliceBorderedImages(gameObject());
  // Filled before the base Awake, so the base class has the body from its first step on.
  obj = Get("obj");
  UtilityPopUIBase::Awake();
  // Dismiss reports the matching continue.
  AdServices()->ReportLevelPause();
}

void GameEndPopUI::OnShowAnimOver() {
  UtilityPopUIBase::OnShowAnimOver();
  std::weak_ptr<BaseUI> weak = weak_from_this();
  auto dismiss = [weak] {
    if (auto s = std::static_pointer_cast<GameEndPopUI>(weak.lock())) s->Dismiss();
  };
  UIExtension::AddClick(Get<engine::Button>("btnExit"), dismiss);
  UIExtension::AddClick(Get<engine::Button>("btnBack"), dismiss);
  // Opens the restart screen on top; this pop-up is not closed here and the pause is not lifted by
  // this handler.
  UIExtension::AddClick(Get<engine::Button>("btnRestart"), [] {
    PlayClick();
    if (auto* m = UtilityHelper::UIModule()) m->Show<GameRestartUI>();
  });
}

void GameEndPopUI::Dismiss() {
  PlayClick();
  ShowDeadEndTip();
  AdServices()->ReportLevelContinue(true);
  CloseSelf();
}

DeadReplayUI::DeadReplayUI() { UINode = GameFramework::EUINode::UITip; }

void DeadReplayUI::Awake() {
  SliceBorderedImages(gameObject());
  BaseUI::Awake();
  UtilityHelper::ChangeFont(gameObject());
  if (auto* body = Get("obj")) body->SetActive(false);
}

void DeadReplayUI::OpenLater() {
  BaseUI::OpenLater();
  // The price is read once on opening and kept, so the label, the check below and the later
  // payment all use the same number.
  if (const auto* s = ConfigMgr::Instance().settingConfig.get()) price_ = s->replayAddPropCoinPrice;
  const int coins = LevelPlayServices()->CurCoinNum();
  if (auto* t = Get<engine::Text>("texCoinNum")) t->SetText(std::to_string(coins));
  if (auto* t = Get<engine::Text>("coinNum")) t->SetText(std::to_string(price_));
  // A balance equal to the price is enough: at a price of 100, 99 coins grey the offer and 100
  // leave it open.
  if (coins < price_) {
    // Too few coins: the coin offer is greyed and takes no taps.
    if (auto* img = Get<engine::Image>("btnCoinGet")) {
      AtlasExtension::SetSpriteNew(img, "qyx_bth_05", "PublickBtn", false);
      img->SetRaycastTarget(false);
    }
    if (auto* img = Get<engine::Image>("ImageCoin")) AtlasExtension::SetSpriteNew(img, "jb_d2", GameFramework::UIAtlas::PublickBg, false);
  }
  // The hub's seeded choice: never a second added tube on a level that had one.
  offeredProp = LevelPlayServices()->GetReplayProp() == 2 ? 2 : 4;
  auto& switches = LevelProcessSwitches().Get();
  // The switch picks the atlas for both icons. The ball look matters only for the added tube,
  // because the tap pour has a fixed sprite name.
  const std::string atlas = switches.isOpenIOS_CSK() ? "MainFunUI_IOS" : "MainFunUI";
  const bool ballLook = LevelControl::I()->stickInModel || LevelHomeServices()->IsNewHomeOpen();
  if (auto* img = Get<engine::Image>("imgIcon"))
    AtlasExtension::SetSpriteNew(img, offeredProp == 2 ? "qyx_yx_slt" : switches.addItemIconName(ballLook), atlas,
                                 true);
  std::weak_ptr<BaseUI> weak = weak_from_this();
  popIn_ = LevelPopIn(Get("obj"), false, [weak] {
    if (auto s = std::static_pointer_cast<DeadReplayUI>(weak.lock())) s->BindButtons();
  });
}

void DeadReplayUI::BindButtons() {
  if (!Get("btnExit")) return;
  std::weak_ptr<BaseUI> weak = weak_from_this();
  // Each handler locks the screen when it runs, not when it is bound, so a bound button does not
  // keep the screen alive.
  auto self = [weak] { return std::static_pointer_cast<DeadReplayUI>(weak.lock()); };
  UIExtension::AddClick(Get<engine::Button>("btnCoinGet"), [self] {
    if (auto s = self()) s->OnCoinGet();
  });
  ListenLevelVideoBtn(Get<engine::Button>("btnAdGet"), "dead_replay", nullptr, [self](bool ok) {
    auto s = self();
    // A video that was not completed counts for nothing and leaves the offer open for another try.
    if (!s || !ok) return;
    RewardServices()->AddVideoPlayTimes();
    SkinServices()->AddVideoPlayNum();
    s->GrantProp();
  });
  UIExtension::AddClick(Get("replayText"), [self] {
    PlayClick();
    // The screen stays open during the restart because AfterRestart runs on it; if it has gone by
    // then, the continue prompt is not shown from here.
    MainFunUICtrl::Instance().RestartLevel(
        [self] {
          if (auto s = self()) s->AfterRestart();
        },
        true);
  });
  UIExtension::AddClick(Get<engine::Button>("btnExit"), [self] {
    PlayClick();
    ShowDeadEndTip();
    if (auto s = self()) s->CloseSelf();
  });
}

void DeadReplayUI::OnCoinGet() {
  PlayClick();
  // Checked again here: the coins may have gone since the offer opened.
  if (LevelPlayServices()->CurCoinNum() < price_) return;
  // UseCoin can still refuse, and the booster is granted only after it has returned true.
  if (!LevelPlayServices()->UseCoin(price_)) return;
  if (auto* t = Get<engine::Text>("texCoinNum")) t->SetText(std::to_string(LevelPlayServices()->CurCoinNum()));
  GrantProp();
}

// The continue prompt follows a replay; it waits half a second for an
// interstitial asked for again when none was ready.
void DeadReplayUI::AfterRestart() {
  std::weak_ptr<BaseUI> weak = weak_from_this();
  // Closing this screen and opening the prompt are separate steps: if the screen goes during the
  // half second, the prompt still opens.
  auto next = [weak] {
    if (auto s = weak.lock()) s->CloseSelf();
    if (auto* m = UtilityHelper::UIModule()) m->Show<ContinueGameUI>();
  };
  // With an interstitial ready there is no wait and no new request.
  if (AdServices()->IsCanShowTimerInters()) {
    next();
    return;
  }
  AdServices()->ShowInsertAD(true, false);
  GameFramework::TimeHelper::Delay(0.5f, next);
}

// The coin and video routes meet here after payment. The reward is reported with the same
// offeredProp that is then applied: 2 uses the tap pour directly, and the other value, 4, adds a
// tube.
void DeadReplayUI::GrantProp() {
  AdServices()->ReportActivityReward(static_cast<int>(ActivityLevelType::DeadReplay), offeredProp);
  if (offeredProp == 2)
    LevelPlayServices()->TapUseDirect();
  else
    LevelPlayServices()->AddOneCup(true);
  CloseSelf();
}

void DeadReplayUI::CloseBefore() {
  // Stopped ahead of the base close, so the pop-in does not go on moving the body while the screen
  // closes.
  popIn_.Kill();
  BaseUI::CloseBefore();
}

}  // namespace Tolvane::UI::MainMenu

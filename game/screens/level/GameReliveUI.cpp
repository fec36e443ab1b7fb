/*
 * Sells a second chance on a lost level. Awake takes the kind of revive from the first argument
 * and the price and gains from the settings, Refresh fills in the numbers, and OpenLater starts
 * the pop-in whose callback binds the buttons. A coin payment and a watched video both end in
 * ApplyRelive, which changes the running level through LevelPlayServices, and then close the
 * screen; giving up reports the failure there instead. The handlers hold the screen weakly, so a
 * late video result or tween callback does nothing once the screen is gone.
 */
#include "game/screens/level/GameReliveUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Image.h"
#include "framework/CLog.h"
#include "game/board/stick/CupStickControl.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/util/LangSource.h"
#include "game/foundation/services/RewardServices.h"
#include "game/level/services/LevelProcessSwitches.h"
#include "game/foundation/services/SkinServices.h"
#include "game/screens/level/LevelPlayServices.h"
#include "game/screens/level/PlayBoard.h"
#include "game/screens/level/LevelPopIn.h"
#include "game/foundation/services/AdServices.h"
#include "game/screens/level/MainFunUI.h"
#include "game/screens/level/MainFunUICtrl.h"
#include "game/screens/level/TipUI.h"
#include "game/screens/level/settle/SettleLook.h"
#include "game/screens/level/LevelVideoBtn.h"
#include "ui/core/UIScreenRegistry.h"
#include "ui/core/UtilityHelper.h"
#include "ui/input/UIExtension.h"

namespace Tolvane::UI::MainMenu {

using GameFramework::UIExtension;

GameReliveUI::GameReliveUI() { UINode = GameFramework::EUINode::UIAlert; }

void GameReliveUI::Awake() {
  SliceBorderedImages(gameObject());
  BaseUI::Awake();
  // Read before the texts are set, since the flag picks between seconds and moves here and again
  // in ApplyRelive.
  isTimeRelive = GetArg<bool>(0);
  UtilityHelper::ChangeFont(gameObject());
  // The body stays hidden until OpenLater hands it to the pop-in.
  if (auto* body = Get("obj")) body->SetActive(false);
  if (const auto* s = ConfigMgr::Instance().settingConfig.get()) {
    coinPrice = s->reliveStepCoinNum;
    addStep = s->reliveAddStep;
    addTime = s->reliveAddTime;
  } else {
    GameFramework::CLog::Error("GameReliveUI: no settings table, the revive gives nothing");
  }
  LayOutTipLine();
  // With addTime 60 a time revive reads "+60s"; with addStep 5 a move revive reads "+5".
  if (auto* t = Get<engine::Text>("texAddStep"))
    t->SetText("+" + std::to_string(isTimeRelive ? addTime : addStep) + (isTimeRelive ? "s" : ""));
  if (auto* t = Get<engine::Text>("texPropDesc")) t->SetText(isTimeRelive ? LangSource::Get("RelieveUI_Tip") : LangFormat("mainFUNUI_Step", std::to_string(addStep)));
  // The tip line's icon: a finished stick on the ball board, else a finished tube.
  const bool stick = CupStickControl::HasInstance() && CupStickControl::Instance().isInModel;
  if (auto* img = Get<engine::Image>("imgIcon")) UIExtension::SetSprite(img, stick ? "qyx_fh_kc" : "qyx_fh_sg", "PopUI", true);
  if (auto* t = Get<engine::Text>("texReliveAD")) t->SetText(LangSource::Get("ReliveUI_Cont"));
}

// The tip line's icon sits where each language's text leaves room for it.
void GameReliveUI::LayOutTipLine() {
  // Both tables are indexed by the language number and have 16 entries, so a new language needs an
  // entry in each and a higher bound in the check below.
  static constexpr float kX[] = {410, 410, 410, 380, 380, 400, 360, 420, 376, 446, 410, 376, 430, 270, 450, 360};
  static constexpr float kY[] = {26, 26, 16, 18, 16, 18, 18, 18, 16, 16, 20, 16, 17, 18, 18, 16};
  const int l = static_cast<int>(LangSource::CurrentLang());
  // A language number outside 0 to 15 gets 410 and 20 instead of reading past the tables.
  const float x = l >= 0 && l <= 15 ? kX[l] : 410.0f, y = l >= 0 && l <= 15 ? kY[l] : 20.0f;
  auto* icon = Get<engine::RectTransform>("imgIcon");
  auto* cupNum = Get<engine::RectTransform>("texCupNum");
  auto* left = Get<engine::RectTransform>("texCupTipLeft");
  auto* line = Get<engine::RectTransform>("objTip");
  // The four parts are placed together or not at all, because their widths depend on each other.
  if (!icon || !cupNum || !left || !line) return;
  icon->SetAnchoredPosition({x, icon->anchoredPosition().y});
  cupNum->SetAnchoredPosition({0, y});
  left->SetAnchoredPosition({0, y});
  const float w = icon->rect().width, total = line->rect().width;
  using Axis = engine::RectTransform::Axis;
  // The icon is treated as centred on x: the first text gets the room up to its left edge, the
  // second what remains after its right edge. With x 410, an icon 60 wide and a line of 800, that
  // is 380 and 800 - 380 - 60 = 360.
  cupNum->SetSizeWithCurrentAnchors(Axis::Horizontal, x - w / 2);
  left->SetSizeWithCurrentAnchors(Axis::Horizontal, total - (x - w / 2) - w);
}

void GameReliveUI::Refresh() {
  BaseUI::Refresh();
  if (auto* t = Get<engine::Text>("texCupNum"))
    t->SetText(LangFormat("ReliveUI_cupTip", std::to_string(PlayBoard::remainNoComCupNum())));
  // The price stands on both the payable button and its grey twin, as RefreshCoinShow may show
  // either.
  for (const char* name : {"texNeedCoinNum", "texNeedCoinNumGray"})
    if (auto* t = Get<engine::Text>(name)) t->SetText(std::to_string(coinPrice));
  RefreshCoinShow();
}

// Shows one of the two coin buttons and hides the other. Having exactly the price is enough: at a
// price of 20, 20 coins show btnRelive and 19 show btnReliveNoCoin.
void GameReliveUI::RefreshCoinShow() {
  const int coins = LevelPlayServices()->CurCoinNum();
  if (auto* t = Get<engine::Text>("texCoinNum")) t->SetText(std::to_string(coins));
  if (auto* b = Get("btnRelive")) b->SetActive(coins >= coinPrice);
  if (auto* b = Get("btnReliveNoCoin")) b->SetActive(coins < coinPrice);
}

void GameReliveUI::OpenLater() {
  BaseUI::OpenLater();
  std::weak_ptr<BaseUI> weak = weak_from_this();
  popIn_ = LevelPopIn(Get("obj"), false, [weak] {
    if (auto s = std::static_pointer_cast<GameReliveUI>(weak.lock())) s->BindButtons();
  });
}

void GameReliveUI::BindButtons() {
  // Without the exit button none of the others are bound either.
  if (!Get("btnExit")) return;
  // The buttons store these handlers, so a strong pointer in them would keep the screen alive
  // through its own children.
  std::weak_ptr<BaseUI> weak = weak_from_this();
  auto self = [weak] { return std::static_pointer_cast<GameReliveUI>(weak.lock()); };
  UIExtension::AddClick(Get<engine::Button>("btnExit"), [self] {
    if (auto s = self()) s->OnExit();
  });
  UIExtension::AddClick(Get<engine::Button>("btnRelive"), [self] {
    if (auto s = self()) s->OnReliveCoin();
  });
  ListenLevelVideoBtn(Get<engine::Button>("btnReliveAD"), "relive", nullptr, [self](bool ok) {
    if (auto s = self()) s->OnReliveVideo(ok);
  });
  UIExtension::AddClick(Get<engine::Button>("btnReliveNoCoin"), [] {
    PlayClick();
    OnNoCoin();
  });
}

// Short of coins: the skin screen sells coin skins; once all are bought there
// is nothing to earn there and a tip says so. The offer stays open.
void GameReliveUI::OnNoCoin() {
  const bool skinsLeft = !SkinServices()->IsUnlockAllCoinSkin();
  const std::string ns = LevelProcessSwitches()->homeMenuUI_NameSpace();
  auto* m = UtilityHelper::UIModule();
  // The registry is asked first, so a skin screen that is not registered leads to the tip rather
  // than to a failed Open.
  if (skinsLeft && m && GameFramework::UIScreenRegistry::Find(ns + ".NewSkinUI")) {
    m->Open(ns, "NewSkinUI",
            {static_cast<engine::RectTransform*>(nullptr), static_cast<engine::GameObject*>(nullptr), true});
    AdServices()->HideBanner();
    return;
  }
  if (skinsLeft) GameFramework::CLog::UILog("GameReliveUI: the skin screen is not in the game yet, showing the tip");
  UtilityHelper::ShowTips<TipUI>(LangSource::Get("SkinUI_LackCoinTip"), false);
}

void GameReliveUI::OnExit() {
  PlayClick();
  LevelPlayServices()->GameFail();
  CloseSelf();
}

void GameReliveUI::OnReliveCoin() {
  PlayClick();
  // Only a paid revive is given; a refused payment leaves the offer open.
  if (!LevelPlayServices()->UseCoin(coinPrice)) {
    // The offer stays up after a refusal, so the count and the buttons are matched to the coins
    // held now.
    RefreshCoinShow();
    return;
  }
  RefreshCoinShow();
  ApplyRelive();
  CloseSelf();
}

void GameReliveUI::OnReliveVideo(bool watched) {
  // An unfinished video counts for nothing and leaves the offer open for another try.
  if (!watched) return;
  RewardServices()->AddVideoPlayTimes();
  SkinServices()->AddVideoPlayNum();
  ApplyRelive();
  CloseSelf();
  // A revived board one tube from done may pass at once (only on the video road).
  PlayBoard::TryQuickPass();
}

// The part common to both roads; it takes no payment, so callers must have settled that first.
void GameReliveUI::ApplyRelive() {
  auto& play = LevelPlayServices().Get();
  if (isTimeRelive) {
    play.StartTimeLevelCount(addTime);
  } else {
    // Dropping the old count first keeps a leftover out of the sum: from -1 with addStep 5 the
    // level gets 0 + 5 = 5 moves, not 4.
    play.SetCurStep(0);
    play.SetCurStep(play.curStep() + addStep);
  }
  // SetCurStep changes only the number, so the main screen, when there is one, is told to redraw
  // it.
  if (auto ui = MainFunUICtrl::Instance().mainFunUI()) ui->RefreshLevelIndexShow(true);
  AdServices()->ReportLevelRelive();
  AdServices()->ShowBanner();
}

void GameReliveUI::CloseBefore() {
  // Stopped before the base class closes, so the tween does not go on working on the body.
  popIn_.Kill();
  BaseUI::CloseBefore();
}

}  // namespace Tolvane::UI::MainMenu

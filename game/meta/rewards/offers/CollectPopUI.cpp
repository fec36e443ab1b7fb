/*
 * Runs a pop-up that sells or gives a reward in the middle of a level: the base class holds the
 * flow, and two subclasses supply prices, grants and the reward screen through virtual calls.
 * Awake pauses the level and prepares the flying icons, Refresh fills in the offer, and
 * OnShowAnimOver binds the taps. From there a purchase goes through Buy and the icon flight to the
 * close, a watched video goes through VideoAmount to a reward screen, and a decline closes at
 * once. The flag resumeOnClose tells CloseBefore whether the level is resumed here or by the
 * reward screen.
 */
#include "game/meta/rewards/offers/CollectPopUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "framework/CLog.h"
#include "framework/MsgDispatcher.h"
#include "game/foundation/config/LangConfigHelper.h"
#include "game/foundation/services/ActivityServices.h"
#include "game/foundation/services/AdServices.h"
#include "game/foundation/services/PuzzleServices.h"
#include "game/foundation/services/RewardServices.h"
#include "game/foundation/services/SkinServices.h"
#include "game/level/ILevelBoard.h"
#include "game/level/LevelControl.h"
#include "game/screens/level/MainFunUICtrl.h"
#include "game/screens/level/TipUI.h"
#include "game/screens/home/DiamomdRewardGetUI.h"
#include "game/screens/level/LevelPopIn.h"
#include "game/screens/level/LevelVideoBtn.h"
#include "game/screens/level/settle/SettleLook.h"
#include "ui/core/UIScreenRegistry.h"
#include "ui/core/UtilityHelper.h"
#include "ui/input/UIExtension.h"
#include "ui/widgets/FlyCoinAnima.h"

namespace Tolvane::UI::MainMenu {

using GameFramework::CLog;
using GameFramework::UIExtension;

namespace {
void Show(GameFramework::UIObject& ui, const char* name, bool on) {
  if (auto* go = ui.Get(name)) go->SetActive(on);
}
void SetText(GameFramework::UIObject& ui, const char* name, const std::string& text) {
  if (auto* t = ui.Get<engine::Text>(name)) t->SetText(text);
}
}  // namespace

CollectPopUIBase::CollectPopUIBase() {
  UINode = GameFramework::EUINode::UIAlert;
  OpenAnim = CloseAnim = GameFramework::EUIAnim::None;
}

CollectPopUIBase::~CollectPopUIBase() = default;

// Builds the icon flight only when the fly root exists, so later code must allow for a null
// flyAnim_. ResetLevelGap is pure virtual and can be called here because the object is complete by
// now; a call from the constructor would not reach the subclass.
void CollectPopUIBase::Awake() {
  SliceBorderedImages(gameObject());
  obj = Get("obj");
  UtilityPopUIBase::Awake();
  resumeOnClose = true;
  if (auto* root = Get("objCoinFly")) {
    // The pop-up owns the animation, so a strong pointer in its callback would form a cycle and
    // keep both alive.
    std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
    flyAnim_ = std::make_unique<GameFramework::FlyCoinAnima>(root, MainFunUICtrl::Instance().diamondFlyPos(), nullptr,
                                                             [weak] {
                                                               if (auto self = weak.lock()) self->CloseSelf();
                                                             });
  }
  // Paired with ReportLevelContinue in CloseBefore, which is skipped when resumeOnClose has been
  // cleared.
  AdServices()->ReportLevelPause();
  ResetLevelGap();
}

void CollectPopUIBase::OpenLater() {
  UtilityPopUIBase::OpenLater();
  if (auto* board = LevelControl::I()->board) board->SetWaitGetCupReward(false);
}

void CollectPopUIBase::Refresh() {
  const CollectOffer o = Offer();
  SetText(*this, "texGetNum", std::to_string(o.coinGet));
  SetText(*this, "texGetNumAD", std::to_string(o.adMin) + "~" + std::to_string(o.adMax));
  SetText(*this, "texNeedCoinNum", std::to_string(o.coinPrice));
  SetText(*this, "texNeedCoinNumGray", std::to_string(o.coinPrice));
  // Having exactly the price is enough: with a price of 100, 100 coins show the buy button and 99
  // show the grey one. The two buttons share a condition, so one of them is on at a time, and both
  // carry the price text.
  const bool canBuy = LevelControl::I()->CurCoinNum() >= o.coinPrice;
  Show(*this, "btnCoinGet", canBuy);
  Show(*this, "btnNoCoinGet", !canBuy);
}

// Binds the handlers once; bound_ turns later calls into no-ops. The handlers hold weak pointers,
// because a click or a video result may arrive after the screen is gone.
void CollectPopUIBase::OnShowAnimOver() {
  if (bound_) return;
  bound_ = true;
  std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
  // Turns a member function into a click handler that does nothing once the pop-up has been
  // destroyed.
  auto on = [weak](void (CollectPopUIBase::*f)()) {
    return [weak, f] {
      if (auto self = std::static_pointer_cast<CollectPopUIBase>(weak.lock())) ((*self).*f)();
    };
  };
  UIExtension::AddClick(Get<engine::Button>("btnCoinGet"), on(&CollectPopUIBase::OnCoinGet));
  UIExtension::AddClick(Get<engine::Button>("btnNoCoinGet"), [] {
    PlayClick();
    UtilityHelper::ShowTips<TipUI>(LangConfigHelper::Instance().SkinUI_LackCoinTip());
  });
  ListenLevelVideoBtn(
      Get<engine::Button>("btnGetAD"), VideoLabel(),
      [weak](bool active) {
        auto self = std::static_pointer_cast<CollectPopUIBase>(weak.lock());
        if (self && active) self->OnVideoClick();
      },
      [weak](bool ok) {
        if (auto self = std::static_pointer_cast<CollectPopUIBase>(weak.lock())) self->OnVideoResult(ok);
      });
  UIExtension::AddClick(Get("texNoGet"), on(&CollectPopUIBase::OnDecline));
}

// The interactable and raycast flags double as the lock state: OnCoinGet, OnVideoClick and
// OnDecline read them back and return early when they are off. A new way to leave the pop-up has
// to be added here and needs the same check.
void CollectPopUIBase::SetButtonsEnabled(bool on) {
  if (auto* t = Get<engine::Graphic>("texNoGet")) t->SetRaycastTarget(on);
  for (const char* name : {"btnCoinGet", "btnGetAD"})
    if (auto* b = Get<engine::Button>(name)) b->SetInteractable(on);
}

// On success the buttons stay locked, since the end of the flight closes the pop-up. Only the
// branch without a purchase unlocks them.
void CollectPopUIBase::OnCoinGet() {
  auto* b = Get<engine::Button>("btnCoinGet");
  if (b && !b->interactable()) return;  // a purchase is already under way
  // Locked before buying: a second tap while the icons fly bought again.
  SetButtonsEnabled(false);
  PlayClick();
  // The icons start from the tapped button, so their root is moved there before the flight begins.
  if (auto* root = Get("objCoinFly"); root && b) root->transform().SetPosition(b->gameObject().transform().position());
  const int amount = Buy();
  if (amount <= 0) {
    // The coins were not spent: nothing is granted and the offer stays.
    SetButtonsEnabled(true);
    // The coin balance may no longer cover the price, so the choice between the buy button and the
    // grey one is made again.
    Refresh();
    return;
  }
  GameFramework::MsgDispatcher::SendMessage("RefreshCoinShow");
  FlyIcons(amount);
}

void CollectPopUIBase::OnVideoClick() {
  auto* b = Get<engine::Button>("btnGetAD");
  if (b && !b->interactable()) return;
  PlayClick();
  // Where LocksForVideo is true, the other exits stay shut until OnVideoResult reports back;
  // otherwise the player can still buy or decline in the meantime.
  if (LocksForVideo()) SetButtonsEnabled(false);
}

// An unwatched video grants nothing and only undoes the lock from OnVideoClick. A watched one adds
// its amount through VideoAmount, which must run once per video because it draws and grants in the
// same call; the reward screen is then handed that same number.
void CollectPopUIBase::OnVideoResult(bool watched) {
  if (!watched) {
    if (LocksForVideo()) SetButtonsEnabled(true);
    return;
  }
  RewardServices()->AddVideoPlayTimes();
  SkinServices()->AddVideoPlayNum();
  const int amount = VideoAmount();
  // Must be cleared before CloseSelf, because CloseBefore reads it; left true, the level would
  // resume underneath the reward screen.
  resumeOnClose = false;  // the reward screen resumes the level
  if (auto* m = UtilityHelper::UIModule()) m->Open("Tolvane.UI.MainMenu", RewardScreen(), {amount});
  CloseSelf();
}

void CollectPopUIBase::OnDecline() {
  // The text has no interactable flag, so its raycast target serves as the lock.
  if (auto* t = Get<engine::Graphic>("texNoGet"); t && !t->raycastTarget()) return;
  if (LocksForVideo()) SetButtonsEnabled(false);
  PlayClick();
  CloseSelf();
}

void CollectPopUIBase::FlyIcons(int n) {
  ShowFirstFlyIcons(Get("objCoinFly"), n);
  // Without the fly root there is no animation whose callback could close the pop-up, so it is
  // closed directly. The amount has already been added by then.
  if (!flyAnim_) {
    CloseSelf();
    return;
  }
  flyAnim_->StartFlyCoin();
}

void CollectPopUIBase::CloseBefore() {
  BaseUI::CloseBefore();
  // Stops a flight still under way, so its callback does not ask for a second close.
  if (flyAnim_) flyAnim_->KillAnimaSqe();
  if (!resumeOnClose) return;
  AdServices()->ReportLevelContinue(true);
  MainFunUICtrl::Instance().CheckCurLevelIsHaveWay();
}

// --- CollectDiamondUI

void CollectDiamondUI::Register() { GameFramework::UIScreenRegistry::Register<CollectDiamondUI>(); }

void CollectDiamondUI::Awake() {
  CollectPopUIBase::Awake();
  CLog::Log("CollectDiamondUI:Awake!!!");
}

void CollectDiamondUI::OpenLater() {
  CollectPopUIBase::OpenLater();
  CLog::Log("CollectDiamondUI:OpenLater!!!");
}

void CollectDiamondUI::CloseBefore() {
  CollectPopUIBase::CloseBefore();
  CLog::Log("CollectDiamondUI:CloseBefore!!!");
}

void CollectDiamondUI::Dispose() {
  CLog::Log("CollectDiamondUI:DisposeA!!!");
  CollectPopUIBase::Dispose();
  CLog::Log("CollectDiamondUI:DisposeB!!!");
}

CollectOffer CollectDiamondUI::Offer() { return PuzzleServices()->DiamondCollect(); }
// The spending happens inside the service call; its result goes straight to OnCoinGet, which takes
// 0 or less as no purchase.
int CollectDiamondUI::Buy() { return PuzzleServices()->GetDiamond_Coin(); }
int CollectDiamondUI::VideoAmount() { return PuzzleServices()->GetDiamond_AD(); }
void CollectDiamondUI::ResetLevelGap() { LevelControl::I()->SetCurDiamondLevelGap(0); }

// --- CollectGoldCoinUI

void CollectGoldCoinUI::Register() { GameFramework::UIScreenRegistry::Register<CollectGoldCoinUI>(); }

CollectOffer CollectGoldCoinUI::Offer() { return ActivityServices()->GoldCoinCollect(); }

int CollectGoldCoinUI::Buy() {
  // Price and amount come from one read of the offer, so the coins spent and the gold coins added
  // belong together.
  const CollectOffer o = Offer();
  // The gold coins only for coins actually spent.
  if (!LevelControl::I()->UseCoin(o.coinPrice)) return 0;
  ActivityServices()->DragonAddGoldCoin(o.coinGet);
  return o.coinGet;
}

int CollectGoldCoinUI::VideoAmount() { return ActivityServices()->DragonGoldByVideo(); }
void CollectGoldCoinUI::ResetLevelGap() { LevelControl::I()->SetCurGoldCoinLevelGap(0); }

}  // namespace Tolvane::UI::MainMenu

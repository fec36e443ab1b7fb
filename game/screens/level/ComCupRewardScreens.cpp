/*
 * Shows the completed-tube praise, pays its coins and holds the level paused meanwhile. In the
 * two-screen flow NComCupRewardUI reports the pause, and its CloseBefore asks for the timed ad and
 * opens ComCupRewardGetUI, which pays in Awake and reports the continue when it closes.
 * ComCupRewardUI does all of this in one screen, with the ad after the coin flight. In both coin
 * screens a tap starts the flight and a 2 second timer together, so the screen closes even if the
 * flight never reports its end.
 */
#include "game/screens/level/ComCupRewardScreens.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/CLog.h"
#include "game/screens/level/LevelPopIn.h"
#include "game/screens/level/LevelPopServices.h"
#include "game/foundation/services/AdServices.h"
#include "game/screens/level/MainFunUICtrl.h"
#include "game/screens/level/settle/SettleLook.h"
#include "ui/core/UtilityHelper.h"
#include "ui/input/UIExtension.h"

namespace Tolvane::UI::MainMenu {

using GameFramework::BaseUI;
using GameFramework::UIExtension;

namespace {

// Gives null once the screen is gone. The cast is unchecked, so T has to be the class of the
// screen that made the weak pointer.
template <class T>
std::shared_ptr<T> Self(const std::weak_ptr<BaseUI>& weak) {
  return std::static_pointer_cast<T>(weak.lock());
}

// The end of the flight and the close timer can both lead here, so a screen that is gone or has
// not finished loading is passed over.
void CloseIfOpen(const std::weak_ptr<BaseUI>& weak) {
  if (auto s = weak.lock(); s && s->IsLoadOver()) s->CloseSelf();
}

void IconOnStoryLayer(BaseUI& screen) {
  if (auto* go = screen.Get("imgIconBg"))
    if (auto* c = go->GetComponent<engine::Canvas>()) c->SetSortingLayerName("UIStory");
}

}  // namespace

void FillComCupTip(BaseUI& screen) {
  if (auto* t = screen.Get<engine::Text>("texTipCom"))
    t->SetText(LangFormat("InsertUI_comCupTip", std::to_string(LevelPopServices()->ComCupNumShown())));
}

NComCupRewardUI::NComCupRewardUI() { UINode = GameFramework::EUINode::UITip; }

void NComCupRewardUI::Awake() {
  SliceBorderedImages(gameObject());
  BaseUI::Awake();
  UtilityHelper::ChangeFont(gameObject());
  // The caller passes the ad key first and the coins second; ComCupRewardGetUI takes the coins
  // alone, as argument 0.
  adKey = GetArg<std::string>(0);
  rewardCoins = GetArg<int>(1);
  FillComCupTip(*this);
  AdServices()->ReportLevelPause();
}

void NComCupRewardUI::OpenLater() {
  BaseUI::OpenLater();
  std::weak_ptr<BaseUI> weak = weak_from_this();
  UIExtension::AddClick(Get("imgMask"), [weak] {
    auto s = Self<NComCupRewardUI>(weak);
    // Later taps are dropped, so one opening asks for a single close and hands the coins over
    // once.
    if (!s || s->isClicked) return;
    s->isClicked = true;
    s->CloseSelf();
  });
}

void NComCupRewardUI::CloseBefore() {
  BaseUI::CloseBefore();
  auto& ads = AdServices().Get();
  // An empty key skips the ad and its log lines only; the coin screen opens in both cases.
  if (!adKey.empty()) {
    ads.ShowTimerInterst(adKey, false);
    GameFramework::CLog::Log("弹出完成试管定时插屏：" + adKey);
    GameFramework::CLog::Log(std::string("弹出完成试管定时插屏_检查是否可以展示：") +
                             (ads.IsCanShowTimerInters() ? "True" : "False"));
  }
  // The level stays paused: the collection screen resumes it.
  if (auto* m = UtilityHelper::UIModule()) m->Show<ComCupRewardGetUI>({rewardCoins});
}

ComCupRewardGetUI::ComCupRewardGetUI() { UINode = GameFramework::EUINode::UITip; }

void ComCupRewardGetUI::Awake() {
  SliceBorderedImages(gameObject());
  BaseUI::Awake();
  UtilityHelper::ChangeFont(gameObject());
  rewardCoins = GetArg<int>(0);
  FillComCupTip(*this);
  IconOnStoryLayer(*this);
  std::weak_ptr<BaseUI> weak = weak_from_this();
  // The callback slot that ComCupRewardUI uses to pay stays null here, because Awake pays directly
  // below; filling it too would credit the coins twice.
  coinFly_ = std::make_unique<GameFramework::FlyCoinAnima>(Get("objFlyCoins"), MainFunUICtrl::Instance().coinFlyPos(),
                                                           nullptr, [weak] { CloseIfOpen(weak); });
  // Credited at once: the player keeps the coins even without a tap.
  LevelPopServices()->AddCoin(rewardCoins);
}

void ComCupRewardGetUI::Refresh() {
  BaseUI::Refresh();
  if (auto* t = Get<engine::Text>("texCoinNum")) t->SetText("+" + std::to_string(rewardCoins));
}

void ComCupRewardGetUI::OpenLater() {
  BaseUI::OpenLater();
  std::weak_ptr<BaseUI> weak = weak_from_this();
  UIExtension::AddClick(Get<engine::Button>("btnContinue"), [weak] {
    if (auto s = Self<ComCupRewardGetUI>(weak)) s->Collect();
  });
}

void ComCupRewardGetUI::Collect() {
  if (isClicked) return;
  isClicked = true;
  std::weak_ptr<BaseUI> weak = weak_from_this();
  // The timer starts ahead of the flight and does not depend on coinFly_, so the tap leads to a
  // close in any case.
  closeTime.AddTimeCount(nullptr, nullptr, [weak] { CloseIfOpen(weak); });
  if (coinFly_) coinFly_->StartFlyCoin();
}

void ComCupRewardGetUI::CloseBefore() {
  BaseUI::CloseBefore();
  // Answers the pause that NComCupRewardUI reported; this screen reports none itself.
  AdServices()->ReportLevelContinue(true);
  closeTime.RemoveTimeCount();
  if (coinFly_) coinFly_->KillAnimaSqe();
}

ComCupRewardUI::ComCupRewardUI() { UINode = GameFramework::EUINode::UITip; }

void ComCupRewardUI::Awake() {
  SliceBorderedImages(gameObject());
  BaseUI::Awake();
  UtilityHelper::ChangeFont(gameObject());
  adKey = GetArg<std::string>(0);
  rewardCoins = GetArg<int>(1);
  FillComCupTip(*this);
  IconOnStoryLayer(*this);
  AdServices()->ReportLevelPause();
  std::weak_ptr<BaseUI> weak = weak_from_this();
  // Copied by value so that the paying callback needs neither the screen nor a lock on it.
  const int coins = rewardCoins;
  coinFly_ = std::make_unique<GameFramework::FlyCoinAnima>(
      Get("objFlyCoins"), MainFunUICtrl::Instance().coinFlyPos(), [coins] { LevelPopServices()->AddCoin(coins); },
      [weak] {
        if (auto s = Self<ComCupRewardUI>(weak)) s->AfterFly();
      });
}

void ComCupRewardUI::Refresh() {
  BaseUI::Refresh();
  if (auto* t = Get<engine::Text>("texCoinNum")) t->SetText("+" + std::to_string(rewardCoins));
}

void ComCupRewardUI::OpenLater() {
  BaseUI::OpenLater();
  std::weak_ptr<BaseUI> weak = weak_from_this();
  UIExtension::AddClick(Get("imgMask"), [weak] {
    if (auto s = Self<ComCupRewardUI>(weak)) s->Collect();
  });
}

void ComCupRewardUI::Collect() {
  if (isClicked) return;
  isClicked = true;
  std::weak_ptr<BaseUI> weak = weak_from_this();
  // Limits the time from tap to close to 2 seconds, including the ad wait of AfterFly. A flight
  // that ends at 1.2 s closes after the wait at 1.7 s; one that ends at 1.8 s is closed by this
  // timer at 2.0 s, not at 2.3 s.
  closeTime.AddTimeCount(nullptr, nullptr, [weak] { CloseIfOpen(weak); });
  if (coinFly_) coinFly_->StartFlyCoin();
}

void ComCupRewardUI::AfterFly() {
  auto& ads = AdServices().Get();
  ads.ShowTimerInterst(adKey, false);
  // Off the Google platform the screen closes right after the ad call; on it the close waits
  // another half second.
  if (!ads.IsGooglePlatform()) {
    CloseIfOpen(weak_from_this());
    return;
  }
  std::weak_ptr<BaseUI> weak = weak_from_this();
  interstWaitTime.AddTimeCount(nullptr, nullptr, [weak] { CloseIfOpen(weak); });
}

void ComCupRewardUI::CloseBefore() {
  BaseUI::CloseBefore();
  AdServices()->ReportLevelContinue(true);
  // Both timers may still be counting, since whichever fires first closes the screen.
  closeTime.RemoveTimeCount();
  interstWaitTime.RemoveTimeCount();
  if (coinFly_) coinFly_->KillAnimaSqe();
}

}  // namespace Tolvane::UI::MainMenu

/*
 * Runs the race standings screen and the championship form derived from it. Refresh starts a
 * routine that loads the rows, and when that ends OnShowAnimOver binds the buttons, whose clicks
 * lead to CloseSelf. Both classes share the activity type held by RaceProShowUICtrl: Awake sets it
 * and the base Refresh reads it. The championship adds a countdown driven by a dispatcher event,
 * which also closes the screen when time runs out, and a rules panel that can be toggled.
 * Callbacks hold weak pointers, so one that comes after the screen is destroyed does nothing.
 */
#include "game/screens/home/ChampionshipProShowUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/UpdateManager.h"
#include "framework/base/GameFrameworkException.h"
#include "game/foundation/util/ExtesionMethod.h"
#include "game/foundation/util/LangSource.h"
#include "game/screens/level/settle/SettleLook.h"
#include "game/foundation/services/ActivityServices.h"
#include "game/screens/home/HomeMenuUICtrl.h"
#include "game/screens/home/NHomeMenuUICtrl.h"
#include "game/screens/home/RaceProShowUICtrl.h"
#include "game/screens/level/LevelPopIn.h"
#include "game/foundation/services/AdServices.h"
#include "ui/core/UtilityHelper.h"
#include "ui/input/UIExtension.h"

namespace Tolvane::UI::MainMenu {

using GameFramework::MsgDispatcher;
using GameFramework::UIExtension;

namespace {
constexpr const char* kTimeEvent = "RefreshChampionTShow";
}

// --- race standings ---

RaceProShowUI::RaceProShowUI() {
  UINode = GameFramework::EUINode::UITip;
  OpenAnim = CloseAnim = GameFramework::EUIAnim::None;
}

void RaceProShowUI::Awake() {
  SliceBorderedImages(gameObject());
  UtilityHelper::ChangeFont(gameObject());
  AdServices()->ShowBanner();
  RaceProShowUICtrl::Instance().activityLevelType = ActivityLevelType::RaceLevel;
}

// The race's tip names the level to be first past.
void RaceProShowUI::RefreshTip() {
  // The tip is optional: a layout without texTip keeps whatever it shows.
  auto* t = objectList_.count("texTip") ? Get<engine::Text>("texTip") : nullptr;
  if (!t) return;
  const int end = ActivityServices()->Race().endLevelIndex;
  t->SetText(GameFramework::FormatMessage(LangSource::Get("RacePro_Tip"), std::to_string(end)));
}

void RaceProShowUI::Refresh() {
  // The type is read from the controller, not from the class, so the championship, which sets its
  // own type in Awake, skips the race tip here.
  if (RaceProShowUICtrl::Instance().activityLevelType == ActivityLevelType::RaceLevel) RefreshTip();
  std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
  auto* holder = Get("objPro");
  GameFramework::UpdateManager::StartRoutine(RaceProShowUICtrl::Instance().LoadLevelProItems(
      holder ? dynamic_cast<engine::RectTransform*>(&holder->transform()) : nullptr, [weak] {
        if (auto self = std::static_pointer_cast<RaceProShowUI>(weak.lock())) self->OnShowAnimOver();
      }));
}

// Each Refresh ends in this call once its rows are loaded, so it can run several times for one
// screen. bound_ lets only the first call through; without it a second Refresh would add the click
// handlers again.
void RaceProShowUI::OnShowAnimOver() {
  if (bound_) return;
  bound_ = true;
  std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
  auto close = [weak] {
    if (auto self = std::static_pointer_cast<RaceProShowUI>(weak.lock())) self->OnCloseClick();
  };
  UIExtension::AddClick(Get<engine::Button>("btnOK"), close);
  UIExtension::AddClick(Get<engine::Button>("btnExit"), close);
  if (auto* mask = Get("imgMask"))
    UIExtension::AddClick(mask, [weak] {
      // OnMaskClick is virtual, so the championship changes what a backdrop tap does without
      // binding a handler of its own.
      if (auto self = std::static_pointer_cast<RaceProShowUI>(weak.lock())) self->OnMaskClick();
    });
}

void RaceProShowUI::OnMaskClick() { CloseSelf(); }

void RaceProShowUI::OnCloseClick() {
  PlayClick();
  CloseSelf();
}

void RaceProShowUI::CloseBefore() {
  RaceProShowUICtrl::Instance().CloseUIBefore();
  AdServices()->HideBanner();
  HomeMenuUICtrl::Instance().ShowPopUI();
  NHomeMenuUICtrl::Instance().ShowPopUI();
}

// --- championship ---

ChampionshipProShowUI::ChampionshipProShowUI() {
  // The handler is kept in a member because adding and removing the listener must use the same
  // one.
  timeHandler_ = MsgDispatcher::EventHandler::Bind(this, &ChampionshipProShowUI::OnRefreshChampionTShow);
}

ChampionshipProShowUI::~ChampionshipProShowUI() {
  // Covers a screen destroyed while still listening. CloseBefore clears the flag, so the listener
  // is not removed twice.
  if (listening_) MsgDispatcher::RemoveEventListener(kTimeEvent, timeHandler_);
}

void ChampionshipProShowUI::Awake() {
  SliceBorderedImages(gameObject());
  RaceProShowUI::Awake();
  // Has to come after the base Awake, which sets RaceLevel. In the other order Refresh would treat
  // this screen as a race.
  RaceProShowUICtrl::Instance().activityLevelType = ActivityLevelType::ChampionshipLevel;
  MsgDispatcher::AddEventListener(kTimeEvent, timeHandler_);
  listening_ = true;
}

void ChampionshipProShowUI::RefreshTimeShow() {
  if (auto* t = Get<engine::Text>("texTime"))
    t->SetText(ExtesionMethod::GetMinSecStr_H(ActivityServices()->ChampCurShowTimeCount(), true));
}

void ChampionshipProShowUI::Refresh() {
  RefreshTimeShow();
  RaceProShowUI::Refresh();
}

void ChampionshipProShowUI::OnShowAnimOver() {
  // Read before the base call, because that call sets bound_ and the rules button would then never
  // be bound.
  const bool first = !bound_;
  RaceProShowUI::OnShowAnimOver();
  if (!first) return;
  std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
  UIExtension::AddClick(Get<engine::Button>("btnDescri"), [weak] {
    if (auto self = std::static_pointer_cast<ChampionshipProShowUI>(weak.lock())) self->OnDescribeClick();
  });
}

// Ignored while the championship function is not open. Otherwise the text is updated first and the
// screen closes once the count is below 1, so a count of 1 still shows and 0 closes.
void ChampionshipProShowUI::OnRefreshChampionTShow(const GameFramework::ArgList&) {
  auto& champ = ActivityServices().Get();
  if (!champ.ChampIsOpenAcitivityFunc()) return;
  RefreshTimeShow();
  if (champ.ChampCurShowTimeCount() < 1) CloseSelf();
}

void ChampionshipProShowUI::OnDescribeClick() {
  PlayClick();
  if (auto* d = Get("objDescrib")) d->SetActive(!d->activeSelf());
}

// The backdrop only hides the rules; the buttons close.
void ChampionshipProShowUI::OnMaskClick() {
  if (auto* d = Get("objDescrib")) d->SetActive(false);
}

void ChampionshipProShowUI::CloseBefore() {
  RaceProShowUI::CloseBefore();
  if (listening_) MsgDispatcher::RemoveEventListener(kTimeEvent, timeHandler_);
  listening_ = false;
  HomeMenuUICtrl::Instance().ShowPopUI();
}

}  // namespace Tolvane::UI::MainMenu

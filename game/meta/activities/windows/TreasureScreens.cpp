/*
 * Three pop-ups put the box activities in front of the player and turn button presses into calls
 * on the controls that ActivityLevelFactory holds. TreasureTipUI shows one of three faces picked
 * by its first argument, NTreasureBoxFindUI offers a new key cycle, and OpenNTreasurePopUI lets
 * the player choose and open boxes. Times, key counts and box states are read from the controls
 * when a screen fills or refreshes. Closing runs CloseBefore, which calls Windows::ShowNext to
 * move the pop-up queue on, except when the gift screen follows the found-key face.
 */
#include "game/meta/activities/windows/TreasureScreens.h"

#include <any>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/routine/Wait.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/audio/AudioCtrl.h"
#include "game/foundation/config/LangConfigHelper.h"
#include "game/foundation/services/AdServices.h"
#include "game/foundation/util/ExtesionMethod.h"
#include "game/meta/activities/windows/ActivityLevelFactory.h"
#include "game/meta/activities/windows/GiftGetUICtrl.h"
#include "game/meta/activities/windows/WindowSupport.h"
#include "game/screens/home/HomeMenuUICtrl.h"
#include "game/screens/home/NHomeMenuUICtrl.h"
#include "game/screens/level/settle/SettleLook.h"
#include "framework/UpdateManager.h"
#include "game/startup/process/ProcessControl.h"
#include "ui/core/UIScreenRegistry.h"
#include "ui/core/UtilityHelper.h"
#include "ui/input/UIExtension.h"

namespace Tolvane::UI::MainMenu {

using GameFramework::UIExtension;

namespace {

constexpr int kClickSound = 1101;
constexpr const char* kNameSpace = "Tolvane.UI.MainMenu";

void Click() { AudioCtrl::Instance().PlayAudio(kClickSound); }
bool IosStyle() { return ProcessControl::I()->isOpenIOS_CSK; }
const char* TreasureAtlas() { return IosStyle() ? "TreasureUI_IOS" : "TreasureUI"; }

// The click handler holds the screen weakly, so a stored handler does not keep a closed screen
// alive; the lock holds it for the length of the call. S must be the screen's real type, as the
// cast is unchecked.
template <class S>
void Bind(S& screen, const char* name, void (S::*act)()) {
  auto* b = screen.template Get<engine::Button>(name);
  if (!b) return;
  std::weak_ptr<GameFramework::BaseUI> weak = screen.weak_from_this();
  UIExtension::AddClick(b, [weak, act] {
    if (auto self = std::static_pointer_cast<S>(weak.lock())) ((*self).*act)();
  });
}

void SetText(GameFramework::UIObject& ui, const char* name, const std::string& text) {
  if (auto* t = ui.Get<engine::Text>(name)) t->SetText(text);
}

void Show(GameFramework::UIObject& ui, const char* name, bool on) {
  if (auto* go = ui.Get(name)) go->SetActive(on);
}

void OpenScreen(const char* className, GameFramework::ArgList args = {}) {
  if (auto* m = UtilityHelper::UIModule()) m->Open(kNameSpace, className, std::move(args));
}

// The box pictures draw in the story layer, above the tip's glow.
void SortInStory(GameFramework::UIObject& ui, const char* name) {
  auto* go = ui.Get(name);
  if (!go) return;
  auto* canvas = go->GetComponent<engine::Canvas>();
  if (!canvas) canvas = go->AddComponent<engine::Canvas>();
  canvas->SetOverrideSorting(true);
  canvas->SetSortingLayerName("UIStory");
}

// The face fills at the end of the opening frame and its icon shows one frame
// later, once the layout has settled, so it never flashes at a stale place.
engine::Routine FillThenShowIcon(std::weak_ptr<GameFramework::BaseUI> weak, void (TreasureTipUI::*fill)()) {
  // Across each wait the routine holds only a weak pointer and locks it anew afterwards, so it
  // ends quietly if the screen is gone by then.
  co_await engine::EndOfFrame();
  if (auto self = std::static_pointer_cast<TreasureTipUI>(weak.lock()))
    ((*self).*fill)();
  else
    co_return;
  co_await engine::EndOfFrame();
  if (auto self = weak.lock())
    if (auto* icon = self->Get<engine::Image>("imgIcon")) icon->SetEnabled(true);
}

}  // namespace

// --- TreasureTipUI

TreasureTipUI::TreasureTipUI() {
  UINode = GameFramework::EUINode::UITip;
  OpenAnim = CloseAnim = GameFramework::EUIAnim::None;
}

void TreasureTipUI::Awake() {
  SliceBorderedImages(gameObject());
  BaseUI::Awake();
  UtilityHelper::ChangeFont(gameObject());
  // The opener has to pass the BoxTip value as an int in the first argument; Fill and CloseBefore
  // both branch on it.
  face = static_cast<BoxTip>(GetArg<int>(0));
  // The layout keeps the faces active so that their texts localise; the fill shows the one asked for.
  for (const char* f : {"objBoxTip", "objFindKey", "objLoseKey"}) Show(*this, f, false);
  AdServices()->ShowBanner();
  SortInStory(*this, "imgIcon");
  if (auto* icon = Get<engine::Image>("imgIcon")) icon->SetEnabled(false);
  if (auto* key = Get<engine::Image>("imgKeyIcon")) {
    if (IosStyle())
      UIExtension::SetSprite(key, "qyx_ys", "TreasureUI_IOS");
    else
      UIExtension::SetSprite(key, "qyx_gkll_gkys", "HomeLevelItem");
    // Each style's key has its own width.
    if (auto* rt = dynamic_cast<engine::RectTransform*>(&key->transform()))
      rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, IosStyle() ? 56.0f : 88.0f);
  }
}

void TreasureTipUI::OpenLater() {
  BaseUI::OpenLater();
  Bind(*this, "btnFindKey", &TreasureTipUI::OnAcceptBox);
  Bind(*this, "btnOpenKey", &TreasureTipUI::OnOpenBox);
  Bind(*this, "btnLoseKey", &TreasureTipUI::OnAcceptLoss);
  // An earlier fill is stopped before a new one starts, so filling_ names the one running routine
  // and CloseBefore can stop it.
  if (filling_) GameFramework::UpdateManager::StopRoutine(filling_);
  filling_ = GameFramework::UpdateManager::StartRoutine(FillThenShowIcon(weak_from_this(), &TreasureTipUI::Fill));
}

void TreasureTipUI::Fill() {
  auto& f = ActivityLevelFactory::Instance();
  // The lost-key face serves both box activities; an open key-and-box control selects the
  // closed-box picture and its own text.
  const bool keyAndBox = f.OpenNTreasure() != nullptr;
  Show(*this, "objBoxTip", face == BoxTip::BoxFind);
  Show(*this, "objLoseKey", face == BoxTip::LoseKey);
  Show(*this, "objFindKey", face == BoxTip::FindKey);
  std::string sprite = "qyx_ys";
  float x = 0;
  switch (face) {
    case BoxTip::BoxFind:
      SetText(*this, "texTime", ExtesionMethod::GetMinSecStr(f.treasureLevelCtrl->initTimeCount, true));
      sprite = "qyx_ys_bx";
      x = 32;
      break;
    case BoxTip::LoseKey:
      if (keyAndBox) {
        sprite = "qyx_ys_bx";
        x = 32;
        SetText(*this, "texLoseTip", LangConfigHelper::Instance().NTreasure_LoseKeyDec());
      } else {
        sprite = "qyx_ys_sq";
        x = 46;
        SetText(*this, "texLoseTip", LangConfigHelper::Instance().Treasure_LoseKey());
      }
      break;
    case BoxTip::FindKey: break;
  }
  if (auto* icon = Get<engine::Image>("imgIcon")) {
    UIExtension::SetSprite(icon, sprite, TreasureAtlas());
    if (auto* rt = dynamic_cast<engine::RectTransform*>(&icon->transform()))
      rt->SetAnchoredPosition({IosStyle() ? 0 : x, rt->anchoredPosition().y});
    // Alpha and the enabled flag are separate switches: this makes the picture opaque, while
    // FillThenShowIcon enables it a frame later.
    auto c = icon->color();
    c.a = 1;
    icon->SetColor(c);
  }
}

void TreasureTipUI::OnAcceptBox() {
  Click();
  // The count-down starts before the home views are refreshed, so they can read the activity as
  // already running.
  ActivityLevelFactory::Instance().treasureLevelCtrl->InitStartTreasureLevel();
  Windows::RefreshHomeBoxEntries(true);
  HomeMenuUICtrl::Instance().ShowKeyLevelPro();
  NHomeMenuUICtrl::Instance().ShowKeyLevelPro();
  CloseSelf();
}

void TreasureTipUI::OnOpenBox() {
  Click();
  CloseSelf();
  OpenScreen("GiftGetUI", {static_cast<int>(GiftGetType::TreaseBoxLevel)});
}

void TreasureTipUI::OnAcceptLoss() {
  Click();
  if (auto* box = ActivityLevelFactory::Instance().OpenTreasure()) {
    // The key level moves before the restart, so the activity starts with the new end level. With
    // no open treasure control only the home entries are refreshed.
    box->ResetLevel();
    box->InitStartTreasureLevel();
    HomeMenuUICtrl::Instance().ShowKeyLevelPro();
    NHomeMenuUICtrl::Instance().ShowKeyLevelPro();
  }
  Windows::RefreshHomeBoxEntries(false);
  CloseSelf();
}

void TreasureTipUI::CloseBefore() {
  BaseUI::CloseBefore();
  if (filling_) GameFramework::UpdateManager::StopRoutine(filling_);
  filling_ = {};
  // These entries leave the queue before ShowNext runs, so the tip just answered is not offered
  // again.
  for (HomePopUI t : {HomePopUI::LoseKeyUI, HomePopUI::GetTreaseKeyUI, HomePopUI::GetTreaseBoxUI}) Windows::Unqueue(t);
  if (face == BoxTip::FindKey) return;  // the gift screen follows
  AdServices()->HideBanner();
  Windows::ShowNext();
}

// --- NTreasureBoxFindUI

NTreasureBoxFindUI::NTreasureBoxFindUI() {
  UINode = GameFramework::EUINode::UITip;
  OpenAnim = CloseAnim = GameFramework::EUIAnim::None;
}

void NTreasureBoxFindUI::Awake() {
  SliceBorderedImages(gameObject());
  BaseUI::Awake();
  UtilityHelper::ChangeFont(gameObject());
  SortInStory(*this, "imgBoxTip");
  // Undoes the raises CanStartNewCycle makes while other results are in the way: a need grown from
  // 3 to 4 goes back to 3 for the next cycle.
  if (auto* keys = ActivityLevelFactory::Instance().OpenNTreasure()) keys->culOpenLevelCon = keys->NTreasureShowCon;
}

void NTreasureBoxFindUI::Refresh() {
  // Shows the full length of the prepared cycle rather than the seconds left; the count only
  // starts to fall once the cycle is accepted.
  if (auto* keys = ActivityLevelFactory::Instance().OpenNTreasure())
    SetText(*this, "texTime", ExtesionMethod::GetMinSecStr_H(keys->CurInitTimeCount(), true));
}

void NTreasureBoxFindUI::OpenLater() {
  BaseUI::OpenLater();
  std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
  UIExtension::AddClick(Get<engine::Button>("btnFindKey"), [weak] {
    auto self = weak.lock();
    if (!self) return;
    Click();
    if (auto* keys = ActivityLevelFactory::Instance().OpenNTreasure()) {
      // Accepting counts as unlocking. OnGamePause ignores pauses while the record is locked, so
      // without this a cycle accepted before the unlock level would not have its time away
      // charged.
      keys->SetIsAlreadyUnlock(true);
      keys->StartActivity();
    }
    Windows::RefreshHomeBoxEntries(false);
    self->CloseSelf();
  });
}

void NTreasureBoxFindUI::CloseBefore() {
  BaseUI::CloseBefore();
  AdServices()->HideBanner();
  Windows::ShowNext();
}

// --- OpenNTreasurePopUI

OpenNTreasurePopUI::OpenNTreasurePopUI() {
  UINode = GameFramework::EUINode::UITip;
  OpenAnim = CloseAnim = GameFramework::EUIAnim::None;
}

void OpenNTreasurePopUI::Awake() {
  SliceBorderedImages(gameObject());
  obj = Get("obj");
  UtilityPopUIBase::Awake();
  UtilityHelper::ChangeFont(gameObject());
}

void OpenNTreasurePopUI::OnShowAnimOver() {
  // The handlers are added once; if the show animation finishes again, a second set could make one
  // press act twice.
  if (bound_) return;
  bound_ = true;
  std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
  UIExtension::AddClick(Get<engine::Button>("btnExit"), [weak] {
    if (auto self = weak.lock()) {
      Click();
      self->CloseSelf();
    }
  });
  Bind(*this, "btnOpen", &OpenNTreasurePopUI::OnOpenClick);
  const char* boxes[] = {"btnBox01", "btnBox02", "btnBox03"};
  for (int i = 0; i < 3; ++i)
    if (auto* b = Get<engine::Button>(boxes[i]))
      UIExtension::AddClick(b, [weak, i] {
        if (auto self = std::static_pointer_cast<OpenNTreasurePopUI>(weak.lock())) {
          Click();
          self->SelectBox(i);
        }
      });
  Refresh();
}

void OpenNTreasurePopUI::Refresh() {
  auto* keys = ActivityLevelFactory::Instance().OpenNTreasure();
  if (!keys) return;
  auto& lang = LangConfigHelper::Instance();
  // Reads like 2/3: keys held over the price of the next box, not of the boxes together.
  SetText(*this, "texKeyNum", std::to_string(keys->HaveKeyNum()) + "/" + std::to_string(keys->GetCurNeedKeyNum()));
  const bool allOpen = keys->ActivityIsSucOver();
  // With nothing to open the button carries the OK text, and OnOpenClick then closes the screen,
  // first settling the cycle if the boxes are all open.
  SetText(*this, "texOperaBtn", !keys->IsCanOpenBox() || allOpen ? lang.Treasure_Ok() : lang.NTreasure_OpenBoxBtn());
  SetText(*this, "texTip", allOpen ? lang.NTreasure_OpenBoxDec02() : lang.NTreasure_OpenBoxDec01());
  const auto states = keys->CurBoxStates();
  for (int i = 0; i < 3; ++i) {
    const std::string n = "imgBox0" + std::to_string(i + 1);
    const bool closed = states[static_cast<std::size_t>(i)] == 0;
    Show(*this, (n + "Close").c_str(), closed);
    if (auto* open = Get<engine::Image>(n + "Open")) {
      auto c = open->color();
      c.a = states[static_cast<std::size_t>(i)] == 1 ? 1.0f : 0.0f;
      open->SetColor(c);
    }
    // The first closed box is selected and breathes.
    const bool anyPlaying = BoxAnimPlaying(0) || BoxAnimPlaying(1) || BoxAnimPlaying(2);
    // anyPlaying is read anew for each box, so the tween started for one keeps a later one from
    // being picked. With states 1, 0, 0 and no tween running, the first box is passed over, the
    // second starts and is selected, and the third finds it playing.
    if (closed && (i == 0 || !anyPlaying)) {
      PlayBox(i);
      keys->curSelectBoxIndex = i;
    }
  }
}

namespace {
// The order matters: a position here is also the index into boxAnims_, the box states and
// curSelectBoxIndex.
const char* const kBoxes[] = {"btnBox01", "btnBox02", "btnBox03"};
}  // namespace

bool OpenNTreasurePopUI::BoxAnimPlaying(int index) const {
  return index >= 0 && index < 3 && boxAnims_[index].IsActive() && boxAnims_[index].IsPlaying();
}

void OpenNTreasurePopUI::PlayBox(int index) {
  if (BoxAnimPlaying(index)) return;
  auto* go = Get(kBoxes[index]);
  if (!go) return;
  boxAnims_[index] = engine::TweenScale(&go->transform(), 1.12f, 0.45f);
  boxAnims_[index].SetLoops(-1, engine::LoopType::Yoyo).SetEase(engine::Ease::InOutSine);
}

void OpenNTreasurePopUI::StopBoxes() {
  for (int i = 0; i < 3; ++i) {
    boxAnims_[i].Kill();
    // A tween killed mid-swing can leave the box enlarged; resetting to 1 gives the next tween a
    // fixed starting size.
    if (auto* go = Get(kBoxes[i])) go->transform().SetLocalScale({1, 1, 1});
  }
}

void OpenNTreasurePopUI::SelectBox(int index) {
  auto* keys = ActivityLevelFactory::Instance().OpenNTreasure();
  // A press on the box that already breathes changes nothing, so its tween is not restarted.
  if (!keys || index < 0 || index > 2 || BoxAnimPlaying(index)) return;
  StopBoxes();
  PlayBox(index);
  keys->curSelectBoxIndex = index;
}

void OpenNTreasurePopUI::OnOpenClick() {
  Click();
  auto* keys = ActivityLevelFactory::Instance().OpenNTreasure();
  if (keys && keys->ActivityIsSucOver()) {
    // In an active cycle this call reaches EndActivity(true), which records the win that shortens
    // the next cycle.
    keys->CheckStartActivityLevel();
  } else if (keys && keys->IsCanOpenBox()) {
    // The gift screen is asked for before CloseSelf, so the request is already made when
    // CloseBefore moves the queue on.
    OpenScreen("GiftGetUI", {static_cast<int>(GiftGetType::TreaseBoxLevel)});
  }
  CloseSelf();
}

void OpenNTreasurePopUI::CloseBefore() {
  BaseUI::CloseBefore();
  // The box tweens loop without end, so they have to be killed before the transforms they drive go
  // away with the screen.
  for (auto& a : boxAnims_) a.Kill();
  Windows::ShowNext();
}

void RegisterTreasureScreens() {
  GameFramework::UIScreenRegistry::Register<TreasureTipUI>();
  GameFramework::UIScreenRegistry::Register<NTreasureBoxFindUI>();
  GameFramework::UIScreenRegistry::Register<OpenNTreasurePopUI>();
}

}  // namespace Tolvane::UI::MainMenu

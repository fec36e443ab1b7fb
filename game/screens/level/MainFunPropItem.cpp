/*
 * Drives one booster button of the play screen: the look, count, badge and guide bubble of the
 * PropControlBase it is linked to. Awake prepares the bubble's canvas and rect; SetData then links
 * item and control, paints the button and binds clicks that call the control directly.
 * RefreshCurItemState and RefreshItemNumShow bring later changes of state and count to the button.
 * SetData, Recycle, Dispose and the destructor all go through Unlink, which stops the bubble's
 * animation and lets the control go.
 */
#include "game/screens/level/MainFunPropItem.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/CLog.h"
#include "game/foundation/audio/AudioCtrl.h"
#include "game/level/LevelControl.h"
#include "game/level/boosters/MainFunPropItemOutlets.h"
#include "game/level/boosters/PropControlBase.h"
#include "game/level/services/LevelHomeServices.h"
#include "game/foundation/services/RewardServices.h"
#include "game/foundation/services/SkinServices.h"
#include "game/foundation/services/AdServices.h"
#include "game/screens/level/TipUI.h"
#include "game/screens/level/settle/SettleLook.h"
#include "game/screens/level/LevelVideoBtn.h"
#include "ui/core/UtilityHelper.h"
#include "ui/graphics/AtlasExtension.h"
#include "ui/input/UIExtension.h"

namespace Tolvane::UI::MainMenu {

using GameFramework::UIExtension;

namespace {
namespace Outlet = MainFunPropOutlet;
constexpr const char* kAtlas = "MainFunUI";

void SetActive(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}
}  // namespace

MainFunPropItem::~MainFunPropItem() { Unlink(); }

void MainFunPropItem::Awake() {
  BaseItem::Awake();
  UtilityHelper::ChangeFont(gameObject());
  if (auto* bubble = Get(Outlet::kTipGuide)) {
    // The bubble is drawn above the board and the other buttons.
    auto* canvas = bubble->GetComponent<engine::Canvas>();
    if (!canvas) canvas = bubble->AddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayerName("UIWindow");
    canvas->SetSortingOrder(500);
    // Null if the bubble has no RectTransform; the bubble then still shows and hides but does not
    // move.
    tipGuideRect_ = dynamic_cast<engine::RectTransform*>(&bubble->transform());
  }
  SetButtonBackgrounds();
  SliceBorderedImages(gameObject());
}

void MainFunPropItem::InitializeComponent() { BaseItem::InitializeComponent(); }

void MainFunPropItem::SetButtonBackgrounds() {
  const int bg = SkinServices()->BgSkinResId();
  // Any one of the three conditions is enough, and it wins over skin 15: with bg 15 and the new
  // home open the sprite is anniu_5, not anniu_44.
  const bool ball = bg == 12 || LevelHomeServices()->IsNewHomeOpen() || LevelControl::I()->stickInModel;
  const char* sprite = ball ? "anniu_5" : bg == 15 ? "anniu_44" : "anniu_4";
  for (const char* name : Outlet::kBackgrounds)
    if (auto* img = Get<engine::Image>(name)) AtlasExtension::SetSpriteNew(img, sprite, kAtlas);
}

void MainFunPropItem::SetData(PropControlBase* control) {
  // The old control is let go before the new one is stored, since Unlink works on propControl and
  // clears it. A null control leaves the item unlinked.
  Unlink();
  propControl = control;
  if (!control) return;
  control->SetButton(this);
  RefreshShow();
  SetGrayLook(control->isNeedGray);
  BindClicks();
  RefreshTipGuideSkin();
}

void MainFunPropItem::RefreshShow() {
  auto* c = propControl;
  for (const char* name : Outlet::kIcons)
    if (auto* img = Get<engine::Image>(name)) AtlasExtension::SetSpriteNew(img, c->iconName, c->iconAtlasName, true);
  if (auto* t = Get<engine::Text>(Outlet::kTipText)) t->SetText(c->GetGuideStr());
  // An add-tube booster hides its video count whatever addNumByAD is. A tap booster with
  // addNumByAD 2 shows "+2"; with 0 it hides the count and shows the plus sign instead. Other
  // boosters with 0 keep an active but empty text, which the badge loop below treats as nothing to
  // count.
  const bool addCup = c->propType == ItemType::AddCup;
  const bool tap = c->propType == ItemType::AddTap;
  for (const char* name : Outlet::kVideoCounts) {
    auto* t = Get<engine::Text>(name);
    if (!t) continue;
    t->gameObject().SetActive(!addCup);
    if (c->addNumByAD > 0) {
      t->SetText("+" + std::to_string(c->addNumByAD));
    } else {
      t->SetText("");
      if (!addCup) t->gameObject().SetActive(!tap);
    }
  }
  const bool plus = tap && c->addNumByAD <= 0;
  for (const char* name : Outlet::kAddSigns) SetActive(Get(name), plus);
  // A video look with nothing to count shows no badge, not an empty pill.
  for (const char* name : Outlet::kVideoCounts) {
    auto* t = Get<engine::Text>(name);
    if (!t || !t->transform().parent()) continue;
    // Asks for the text's own active flag, because the parent switched on the next line may still
    // be off from the last booster; a test that included the parent would then keep the badge
    // hidden.
    const bool counted = t->gameObject().activeSelf() && !t->text().empty();
    t->transform().parent()->gameObject().SetActive(counted || plus);
  }
  // Add-tube shows neither count nor plus sign, so its icon stays at the anchor point; the others
  // are raised by 16 to leave room for the badge.
  const engine::Vector2 iconAt = addCup ? engine::Vector2{0, 0} : engine::Vector2{0, 16};
  for (const char* name : Outlet::kBadgedIcons)
    if (auto* img = Get<engine::RectTransform>(name)) img->SetAnchoredPosition(iconAt);
  RefreshItemNumShow();
}

void MainFunPropItem::RefreshItemNumShow() {
  // RefreshCurItemState calls this before its own null check, so an unlinked item has to be
  // accepted here.
  if (!propControl) return;
  const std::string n = std::to_string(propControl->curHaveNum());
  for (const char* name : Outlet::kCounts)
    if (auto* t = Get<engine::Text>(name)) t->SetText(n);
}

void MainFunPropItem::SetGrayLook(bool gray) {
  const engine::Color tint = gray ? engine::Color{0.5f, 0.5f, 0.5f, 1} : engine::Color{1, 1, 1, 1};
  for (const char* name : Outlet::kGrayLooks) {
    auto* go = Get(name);
    if (!go) continue;
    // The look catches taps only while gray, which is when its tip click from BindClicks has
    // something to explain.
    if (auto* img = go->GetComponent<engine::Image>()) img->SetRaycastTarget(gray);
    // The true argument takes in inactive children too, so a look that is hidden now has the right
    // tint when it is shown.
    for (auto* g : go->GetComponentsInChildren<engine::Graphic>(true)) g->SetColor(tint);
  }
}

void MainFunPropItem::BindClicks() {
  // The actions hold the control of this moment, not propControl, so a change of booster needs a
  // new binding; SetData does that.
  PropControlBase* c = propControl;
  // Each binding replaces the one of the button's last booster.
  auto bind = [this](const char* name, std::function<void()> action) {
    auto* button = Get<engine::Button>(name);
    if (!button) return;
    button->onClick.RemoveAllListeners();
    UIExtension::AddClick(button, [action = std::move(action)] {
      AudioCtrl::Instance().PlayAudio(AudioDefine::btnSound);
      action();
    });
  };
  bind(Outlet::kUse, [c] { c->Use(1, true); });
  // An empty booster's video button: the watched video gives the booster.
  if (auto* video = Get<engine::Button>(Outlet::kVideo)) {
    // The plain click of ListenLevelVideoBtn is added to the listeners already there, so without
    // this a reused button would also answer for its earlier booster.
    video->onClick.RemoveAllListeners();
    ListenLevelVideoBtn(video, "item", nullptr, [c](bool watched) {
      // An unfinished video gives no booster and is not counted by either service.
      if (!watched) return;
      RewardServices()->AddVideoPlayTimes();
      SkinServices()->AddVideoPlayNum();
      c->UseItemByAD();
    });
  }
  // The guided use is free but reported.
  bind(Outlet::kForceGuide, [c] { c->UseDirect(1, true); });
  for (const char* name : Outlet::kGrayLooks) {
    bind(name, [c] {
      // The tip is asked for at click time, so it fits the booster's current state; an empty one
      // shows nothing.
      const std::string tip = c->GetGrayTipStr();
      if (!tip.empty()) UtilityHelper::ShowTips<TipUI>(tip);
    });
  }
}

// The bubble wears the first background skin's colours until skins can be chosen.
void MainFunPropItem::RefreshTipGuideSkin() {
  if (auto* bg = Get<engine::Image>(Outlet::kTipBg)) AtlasExtension::SetSpriteNew(bg, "qyx_yd_k01", kAtlas);
  if (auto* arrow = Get<engine::Image>(Outlet::kTipArrow)) AtlasExtension::SetSpriteNew(arrow, "qyx_yd_jt01", kAtlas);
  if (auto* t = Get<engine::Text>(Outlet::kTipText)) t->SetColor({64 / 255.0f, 55 / 255.0f, 72 / 255.0f, 1});
}

void MainFunPropItem::RefreshCurItemState(ItemState state) {
  // Comes before the early return because the count can change while the state stays the same.
  RefreshItemNumShow();
  if (!propControl || state == propControl->curItemState) return;
  propControl->curItemState = state;
  // States are one ahead of the looks: state 2 gives 1, so kLooks[1] shows and the rest hide. A
  // state of value 0 gives -1, matches no index and hides them all.
  const int shown = static_cast<int>(state) - 1;
  for (int i = 0; i < static_cast<int>(Outlet::kLooks.size()); ++i) SetActive(Get(Outlet::kLooks[static_cast<size_t>(i)]), i == shown);
}

void MainFunPropItem::SetMask(bool block) {
  if (auto* mask = Get<engine::Image>(Outlet::kMask)) mask->SetRaycastTarget(block);
}

void MainFunPropItem::RefreshTipGuideAima() {
  auto* bubble = Get(Outlet::kTipGuide);
  if (!propControl || !bubble) return;
  // Once the flag is cleared, the next call hides the bubble and stops its movement at whatever
  // height it had.
  if (!propControl->isShowTipGuide) {
    bubble->SetActive(false);
    tipGuideTween.Kill();
    return;
  }
  // A repeated call leaves a running animation alone; otherwise each refresh would throw the
  // bubble back to its start.
  if (tipGuideTween.IsActive()) return;
  bubble->SetActive(true);
  engine::Ref<engine::RectTransform> rect = tipGuideRect_;
  // Sets the start height: the bubble moves from -10 to -30 in 0.5 s, and the Yoyo loops bring it
  // back the same way.
  if (auto* r = rect.Get()) r->SetAnchoredPosition({0, -10});
  PropControlBase* c = propControl;
  engine::Ref<engine::GameObject> held = bubble;
  tipGuideTween =
      engine::Tweens::To([rect] { return rect ? rect->anchoredPosition().y : 0.0f; },
                         [rect](float y) {
                           if (auto* r = rect.Get()) r->SetAnchoredPosition({r->anchoredPosition().x, y});
                         },
                         -30.0f, 0.5f)
          .SetEase(engine::Ease::Linear)
          .SetLoops(c->tipAnimPlayTimes, engine::LoopType::Yoyo)
          .OnComplete([this, held, c] {
            if (auto* b = held.Get()) b->SetActive(false);
            // Clears the flag only on the control the bubble was shown for. Using this here relies
            // on the destructor killing the tween through Unlink.
            if (propControl == c) c->isShowTipGuide = false;
          });
  // Runs after the tween has been given its loop count, so the 4 applies from the next time the
  // tip booster's bubble shows.
  if (c->propType == ItemType::TipItem) c->tipAnimPlayTimes = 4;
}

void MainFunPropItem::Unlink() {
  tipGuideTween.Kill();
  // A control that already points at another button is left as it is; this item merely forgets it.
  if (propControl && propControl->mainFunPropItem == this) propControl->RecycleItem();
  // Clearing the pointer makes a repeated Unlink harmless, as when Recycle is followed by the
  // destructor.
  propControl = nullptr;
}

void MainFunPropItem::Recycle() {
  Unlink();
  if (auto* go = gameObject()) {
    auto* hub = LevelControl::I();
    // With a pool set the object goes back there for reuse, otherwise it is destroyed. Unlinking
    // first means a pooled button no longer holds its old control.
    if (hub->poolUnSpawn) {
      hub->poolUnSpawn(go);
    } else {
      engine::Object::Destroy(go);
    }
  }
}

void MainFunPropItem::Dispose() {
  // Done before the base class disposes, while the item is still whole for the control's
  // RecycleItem.
  Unlink();
  BaseItem::Dispose();
}

}  // namespace Tolvane::UI::MainMenu

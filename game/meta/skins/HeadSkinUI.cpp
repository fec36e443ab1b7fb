/*
 * Drives the avatar pop-up with its two tabs, heads and head frames. The chosen tab, the pages and
 * the countdown live in the HeadSkinUIControl singleton. This screen gives it the two pagers and a
 * callback in Awake, fills the labels in Refresh, and attaches the clicks and loads the current
 * tab in OnShowAnimOver. Tab changes, unlocks and watched videos then refresh the buttons or the
 * coin count. CloseBefore stops the coin animation and takes the callback back from the control.
 */
#include "game/meta/skins/HeadSkinUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/MsgDispatcher.h"
#include "game/foundation/services/AdServices.h"
#include "game/foundation/services/RewardServices.h"
#include "game/foundation/services/SkinServices.h"
#include "game/foundation/util/ExtesionMethod.h"
#include "game/foundation/util/LangSource.h"
#include "game/level/LevelControl.h"
#include "game/meta/skins/HeadSkinUIControl.h"
#include "game/meta/skins/NewSkinUIControl.h"
#include "game/screens/level/LevelPopIn.h"
#include "game/screens/level/LevelVideoBtn.h"
#include "game/screens/level/settle/SettleLook.h"
#include "ui/core/UIScreenRegistry.h"
#include "ui/core/UtilityHelper.h"
#include "ui/graphics/VFXClip_M.h"
#include "ui/input/UIExtension.h"
#include "ui/widgets/AutoLayouts.h"
#include "ui/widgets/UScrollRectHor.h"

namespace Tolvane::UI::MainMenu {

using GameFramework::UIExtension;
using SkinType = NewSkinConst::SkinType;

namespace {
HeadSkinUIControl& Ctrl() { return *HeadSkinUIControl::I(); }
// Gives null while NewSkinUIControl does not exist, so callers check the result.
NewSkinControlBase* KindOf(SkinType t) {
  return NewSkinUIControl::HasInstance() ? NewSkinUIControl::I()->Kind(t) : nullptr;
}
void SetActive(engine::GameObject* go, bool on) {
  if (go && go->activeSelf() != on) go->SetActive(on);
}
// A horizontal pager over a page row: added here, the layout holds rectangles.
GameFramework::UScrollRectHor* PagerOf(engine::GameObject* view, engine::GameObject* content) {
  if (!view) return nullptr;
  // A pager already on the object is kept as it is; the setup below runs only when one is added.
  auto* s = view->GetComponent<GameFramework::UScrollRectHor>();
  if (!s) {
    s = view->AddComponent<GameFramework::UScrollRectHor>();
    s->horizontal = true;
    s->vertical = false;
    s->SetViewport(dynamic_cast<engine::RectTransform*>(&view->transform()));
    if (content) s->SetContent(dynamic_cast<engine::RectTransform*>(&content->transform()));
  }
  return s;
}
GameFramework::MidLayoutMono* DotsOf(engine::GameObject* go) {
  if (!go) return nullptr;
  auto* m = go->GetComponent<GameFramework::MidLayoutMono>();
  if (!m) {
    m = go->AddComponent<GameFramework::MidLayoutMono>();
    m->perItemW = m->perItemH = 28;
    m->horGap = 16;
    m->IsContentFix = false;
  }
  return m;
}
}  // namespace

HeadSkinUI::HeadSkinUI() {
  UINode = GameFramework::EUINode::UITip;
  OpenAnim = CloseAnim = GameFramework::EUIAnim::None;
}

void HeadSkinUI::Register() { GameFramework::UIScreenRegistry::Register<HeadSkinUI>(); }

// The price is 0 when the kind's control is missing.
int HeadSkinUI::PriceShown(SkinType kind) {
  const auto* k = KindOf(kind);
  return k ? k->unlockCoinParam : 0;
}

void HeadSkinUI::Awake() {
  obj = Get("obj");  // the body that pops in
  UtilityPopUIBase::Awake();
  SliceBorderedImages(gameObject());
  UtilityHelper::ChangeFont(gameObject());
  auto& c = Ctrl();
  c.headScroll = engine::Ref<GameFramework::UScrollRectHor>(PagerOf(Get("objHead"), Get("headContent")));
  c.headframeScroll = engine::Ref<GameFramework::UScrollRectHor>(PagerOf(Get("objHeadFrame"), Get("headFrameContent")));
  // The control can outlive this screen, so the callback holds it weakly and does nothing once it
  // is gone.
  std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
  c.refreshTimeCountShow = [weak] {
    if (auto s = std::static_pointer_cast<HeadSkinUI>(weak.lock())) s->RefreshTimeCountShow();
  };
  c.OpenUI_init();
  AdServices()->ShowBanner();
}

void HeadSkinUI::Refresh() {
  auto& c = Ctrl();
  // The looked-up name ends in a space, and the video handler uses the same spelling.
  if (auto* fly = Get("objFlyCoins ")) {
    fly->SetActive(false);
    std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
    engine::Transform* target = Get("imgCoin") ? &Get("imgCoin")->transform() : nullptr;
    // With a coin icon to fly to, the animation's first callback pays the coins and the second
    // updates the label. Without one no animation is created here.
    if (target)
      flyCoins_ = std::make_unique<GameFramework::FlyCoinAnima>(
          fly, target, [] { LevelControl::I()->AddCoin(Ctrl().adCanAddCoinNum); },
          [weak] {
            if (auto s = std::static_pointer_cast<HeadSkinUI>(weak.lock())) s->RefreshCoinShow();
          });
  }
  if (auto* t = Get<engine::Text>("texAddCoinNum")) t->SetText("+" + std::to_string(c.adCanAddCoinNum));
  RefreshCoinShow();
  ShowTab(c.curUnlockSkinType);
  // The pager's index is passed on plus one: index 0 asks the control for page 1.
  if (auto* s = c.headScroll.Get())
    s->SetData([](int i) { Ctrl().ShowPage(SkinType::headSkin, i + 1); }, nullptr, HeadSkinUIControl::gridContentW, 36);
  if (auto* s = c.headframeScroll.Get())
    s->SetData([](int i) { Ctrl().ShowPage(SkinType::headFramSkin, i + 1); }, nullptr, HeadSkinUIControl::gridContentW,
               36);
}

// Clicks are attached only here, so the buttons have no handler from this screen until it runs.
void HeadSkinUI::OnShowAnimOver() {
  std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
  auto on = [weak](std::function<void(HeadSkinUI&)> act) {
    // Wraps an action so that it runs only while the screen still exists, and hands the screen to
    // it.
    return [weak, act] {
      if (auto s = std::static_pointer_cast<HeadSkinUI>(weak.lock())) act(*s);
    };
  };
  auto tab = [&](const char* name, SkinType kind) {
    UIExtension::AddClick(Get<engine::Button>(name), on([kind](HeadSkinUI& s) {
      Ctrl().HideTaskFlag(nullptr);
      PlayClick();
      // A tap on the open tab still hides the task flag and plays the click, but reloads nothing.
      if (Ctrl().curUnlockSkinType == kind) return;
      Ctrl().curUnlockSkinType = kind;
      s.ShowTab(kind);
      s.LoadTab(kind);
    }));
  };
  tab("btnHeadSkinLable", SkinType::headSkin);
  tab("btnHeadFrameSkinLable", SkinType::headFramSkin);
  UIExtension::AddClick(Get<engine::Button>("btnRandomUnlock"), on([](HeadSkinUI& s) {
    Ctrl().HideTaskFlag(nullptr);
    PlayClick();
    // On false the price, buttons and coin count are left as they are.
    if (!Ctrl().RandomUnlockOneSkinInHeadPage()) return;
    s.RefreshOperaBtns(Ctrl().curUnlockSkinType);
    s.RefreshCoinShow();
  }));
  UIExtension::AddClick(Get<engine::Button>("btnExit"), on([](HeadSkinUI& s) {
    PlayClick();
    s.CloseSelf();
  }));
  if (auto* b = Get<engine::Button>("btnAddIconAD")) {
    ListenLevelVideoBtn(
        b, "skin_coin",
        [](bool active) {
          Ctrl().HideTaskFlag(nullptr);
          if (active) PlayClick();
        },
        [weak](bool watched) {
          auto s = std::static_pointer_cast<HeadSkinUI>(weak.lock());
          // The coins, both play counters and the countdown all depend on a watched video and a
          // screen that is still there.
          if (!s || !watched) return;
          RewardServices()->AddVideoPlayTimes();
          SkinServices()->AddVideoPlayNum();
          // Just one branch pays: the animation adds the coins through its own callback, so adding
          // them here as well would pay twice.
          if (s->flyCoins_) {
            if (auto* fly = s->Get("objFlyCoins ")) fly->SetActive(true);
            s->flyCoins_->StartFlyCoin();
          } else {
            LevelControl::I()->AddCoin(Ctrl().adCanAddCoinNum);
            s->RefreshCoinShow();
          }
          Ctrl().AddTimeCount(Ctrl().adGetCoinTimeCount);
        });
  }
  if (auto* clip = Get<GameFramework::VFXClip_M>("objHead")) clip->RefreshMask();
  LoadTab(Ctrl().curUnlockSkinType);
}

void HeadSkinUI::LoadTab(SkinType kind) {
  // Any kind other than head frames loads the heads. A missing content node is passed on as null.
  if (kind == SkinType::headFramSkin)
    Ctrl().StartLoadItem(kind, Get("headFrameContent")
                                   ? dynamic_cast<engine::RectTransform*>(&Get("headFrameContent")->transform())
                                   : nullptr,
                         DotsOf(Get("objHeadFrameSelectTab")));
  else
    Ctrl().StartLoadItem(SkinType::headSkin,
                         Get("headContent") ? dynamic_cast<engine::RectTransform*>(&Get("headContent")->transform()) : nullptr,
                         DotsOf(Get("objHeadSelectTab")));
}

void HeadSkinUI::ShowTab(SkinType kind) {
  const bool frames = kind == SkinType::headFramSkin;
  // Tab highlight, page view and page dots switch together; a kind that is neither of the two
  // hides both sets.
  for (const char* n : {"imgHeadFrameSkinSelect", "objHeadFrame", "objHeadFrameSelectTab"}) SetActive(Get(n), frames);
  for (const char* n : {"imgHeadSkinSelect", "objHead", "objHeadSelectTab"}) SetActive(Get(n), kind == SkinType::headSkin);
  RefreshOperaBtns(kind);
}

void HeadSkinUI::RefreshOperaBtns(SkinType kind) {
  if (!gameObject()) return;
  // Starts as true so that a kind other than the two ends with an empty tip, price 0 and both
  // unlock choices hidden.
  bool nothingLeft = true;
  std::string tip;
  int price = 0;
  if (kind == SkinType::headFramSkin || kind == SkinType::headSkin) {
    const auto* k = KindOf(kind);
    // A missing control counts as nothing left to unlock, which shows the tip in place of the
    // buttons.
    nothingLeft = !k || k->isUnlockAllCoinSkin();
    if (nothingLeft)
      tip = LangFormat("SkinUI_SkinIsAllUnlock", LangSource::Get(kind == SkinType::headSkin ? "SkinTitle03_01" : "SkinTitle03_02"));
    else
      price = PriceShown(kind);
  }
  if (auto* t = Get<engine::Text>("texUnlockTip")) {
    t->SetText(tip);
    t->gameObject().SetActive(nothingLeft);
  }
  if (auto* t = Get<engine::Text>("texNeedCoinNum")) t->SetText(std::to_string(price));
  SetActive(Get("objAddAD"), !nothingLeft);
  SetActive(Get("btnRandomUnlock"), !nothingLeft);
  RefreshTimeCountShow();
}

void HeadSkinUI::RefreshTimeCountShow() {
  auto* down = Get<engine::Text>("texTimeDown");
  auto* gray = Get("btnAddIconADGray");
  auto* live = Get("objAddIconADPare");
  if (!down || !gray || !live) return;
  const int left = Ctrl().CurTimeCount();
  down->SetText(ExtesionMethod::GetMinSecStr(left, false));
  // For whole numbers the two tests are opposites: with 1 left the gray button shows, with 0 the
  // live one, so they do not show together.
  SetActive(gray, left > 0);
  SetActive(live, left < 1);
}

void HeadSkinUI::RefreshCoinShow() {
  GameFramework::MsgDispatcher::SendMessage("RefreshCoinShow");
  if (auto* t = Get<engine::Text>("texCoinNum")) t->SetText(std::to_string(LevelControl::I()->CurCoinNum()));
}

void HeadSkinUI::CloseBefore() {
  BaseUI::CloseBefore();
  if (flyCoins_) flyCoins_->KillAnimaSqe();
  Ctrl().CloseUI();
  // Dropped only after CloseUI, so the callback is still in place while the control closes.
  Ctrl().refreshTimeCountShow = nullptr;
  AdServices()->HideBanner();
}

}  // namespace Tolvane::UI::MainMenu

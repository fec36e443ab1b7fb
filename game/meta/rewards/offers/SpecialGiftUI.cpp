/*
 * Shows the special gift's two packs and carries out their purchase. The offer itself belongs to
 * SpecialGiftUIControl, and this screen reads its record on each repaint. OpenLater loads the
 * booster items, paints the buttons and binds them once the pop-in calls back. Both ways of
 * paying, coins and video, meet in TakePack, which plays the flight, hands the pack over and
 * repaints. CloseBefore returns the items to the pool and asks the home screen for its next
 * pop-up.
 */
#include "game/meta/rewards/offers/SpecialGiftUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/MsgDispatcher.h"
#include "framework/base/GameFrameworkException.h"
#include "game/foundation/config/LangConfigHelper.h"
#include "game/foundation/services/AdServices.h"
#include "game/foundation/util/ExtesionMethod.h"
#include "game/level/LevelControl.h"
#include "game/meta/ranks/TitleControl.h"
#include "game/meta/rewards/TaskControl.h"
#include "game/meta/rewards/offers/SpecialGiftUIControl.h"
#include "game/screens/home/HomeListPool.h"
#include "game/screens/home/HomeMenuUI.h"
#include "game/screens/home/HomeMenuUICtrl.h"
#include "game/screens/level/LevelPopIn.h"
#include "game/screens/level/LevelVideoBtn.h"
#include "game/screens/level/settle/SettleLook.h"
#include "game/startup/process/ProcessControl.h"
#include "ui/core/UIScreenRegistry.h"
#include "ui/core/UtilityHelper.h"
#include "ui/input/UIExtension.h"

namespace Tolvane::UI::MainMenu {

using GameFramework::UIExtension;

namespace {

constexpr const char* kItemPath = "ui/mainmenu/items/SpecialGiftPropItem";
// Held weakly, so that Current can find the open pop-up without keeping it alive; once it is
// destroyed, lock gives null.
std::weak_ptr<SpecialGiftUI> open_;

// Null when the control has not been created, which callers test before use; asking HasInstance
// first avoids calling I() without one.
SpecialGiftUIControl* Ctrl() { return SpecialGiftUIControl::HasInstance() ? SpecialGiftUIControl::I() : nullptr; }

void Show(GameFramework::UIObject& ui, const char* name, bool on) {
  if (auto* go = ui.Get(name)) go->SetActive(on);
}

void SetText(GameFramework::UIObject& ui, const char* name, const std::string& text) {
  if (auto* t = ui.Get<engine::Text>(name)) t->SetText(text);
}

// A pack's button once it can no longer be used.
void Grey(GameFramework::UIObject& ui, const char* button) {
  if (auto* img = ui.Get<engine::Image>(button)) UIExtension::SetSprite(img, "qyx_bth_003", "PublickBtn", false);
  if (auto* b = ui.Get<engine::Button>(button)) b->SetInteractable(false);
}

void RefreshHomeEntry() {
  if (auto home = HomeMenuUICtrl::Instance().homeMenuUI()) home->RefreshEntries();
}

}  // namespace

// --- SpecialGiftPropItem

void SpecialGiftPropItem::Init(bool coinPack, int itemType, int count) {
  if (auto* bg = Get<engine::Image>("imgPropBg"))
    UIExtension::SetSprite(bg, coinPack ? "qyx_thlb_djd1" : "qyx_thlb_djd2", "PublickBtn", false);
  const auto* p = ProcessControl::I();
  std::string sprite;
  // Types 1 to 3 have fixed icons, while 4 and 5 ask ProcessControl for the current name. Any
  // other type leaves the name empty, and the item then keeps the icon it already has.
  switch (itemType) {
    case 1: sprite = "qyx_yx_ch"; break;
    case 2: sprite = "qyx_yx_slt"; break;
    case 3: sprite = "qyx_yx_ts"; break;
    case 4: sprite = p->addItemIconName(false); break;
    case 5: sprite = p->RearrIconName(); break;
    default: break;
  }
  if (auto* icon = Get<engine::Image>("imgIcon"); icon && !sprite.empty())
    UIExtension::SetSprite(icon, sprite, p->mainFunUI_AtlasN(), false);
  if (auto* t = Get<engine::Text>("textPropNum")) t->SetText(std::to_string(count));
}

// The move takes one second. The shrink starts 0.4 seconds later and also takes one, so the item
// is seen on its way and vanishes at 1.4 seconds. Earlier tweens are killed first so that two do
// not pull on the same transform.
void SpecialGiftPropItem::GetAni(engine::Transform& target) {
  move_.Kill();
  shrink_.Kill();
  auto& t = gameObject()->transform();
  move_ = engine::TweenMove(&t, target.position(), 1.f);
  shrink_ = engine::TweenScale(&t, 0.f, 1.f);
  shrink_.SetDelay(0.4f);
}

// Both tweens stop before the object goes back to the pool; otherwise they would go on moving and
// shrinking it for its next user.
void SpecialGiftPropItem::Recycle() {
  move_.Kill();
  shrink_.Kill();
  UnSpawnHomeListItem(gameObject());
}

// --- SpecialGiftUI

SpecialGiftUI::SpecialGiftUI() {
  UINode = GameFramework::EUINode::UITip;
  OpenAnim = CloseAnim = GameFramework::EUIAnim::None;
}

SpecialGiftUI::~SpecialGiftUI() = default;

void SpecialGiftUI::Register() { GameFramework::UIScreenRegistry::Register<SpecialGiftUI>(); }

std::shared_ptr<SpecialGiftUI> SpecialGiftUI::Current() { return open_.lock(); }

void SpecialGiftUI::Awake() {
  SliceBorderedImages(gameObject());
  BaseUI::Awake();
  UtilityHelper::ChangeFont(gameObject());
  Show(*this, "obj", false);
  // Done here and not in the constructor, because shared_from_this needs a shared pointer that
  // already owns the screen.
  open_ = std::static_pointer_cast<SpecialGiftUI>(shared_from_this());
}

void SpecialGiftUI::OpenLater() {
  BaseUI::OpenLater();
  auto* ctrl = Ctrl();
  SetText(*this, "coinNum", std::to_string(ctrl ? ctrl->GiftPrice() : 0));
  SetText(*this, "texCoinNum", std::to_string(LevelControl::I()->CurCoinNum()));
  // Items are requested and the texts and buttons painted before the pop-in starts, so the body
  // does not appear with old values.
  LoadPack(true);
  LoadPack(false);
  RefreshButtons();
  RefreshCountDown();
  std::weak_ptr<BaseUI> weak = weak_from_this();
  popIn_ = LevelPopIn(Get("obj"), false, [weak] {
    auto self = std::static_pointer_cast<SpecialGiftUI>(weak.lock());
    // A later pop-in finds bound_ set and adds no second listeners, so one press cannot buy twice.
    if (!self || self->bound_) return;
    self->bound_ = true;
    UIExtension::AddClick(self->Get<engine::Button>("btnCoinGet"), [weak] {
      if (auto s = std::static_pointer_cast<SpecialGiftUI>(weak.lock())) s->OnCoinGet();
    });
    ListenLevelVideoBtn(
        self->Get<engine::Button>("btnAdGet"), "SpecialGiftUI",
        [](bool active) {
          if (active) PlayClick();
        },
        [weak](bool ok) {
          if (auto s = std::static_pointer_cast<SpecialGiftUI>(weak.lock())) s->OnVideoGift(ok);
        });
    UIExtension::AddClick(self->Get<engine::Button>("btnExit"), [weak] {
      PlayClick();
      RefreshHomeEntry();
      if (auto s = weak.lock()) s->CloseSelf();
    });
  });
}

void SpecialGiftUI::Refresh() { RefreshCountDown(); }

void SpecialGiftUI::RefreshCountDown() {
  auto* ctrl = Ctrl();
  if (!ctrl) return;
  SetText(*this, "textCountDown",
          GameFramework::FormatMessage(LangConfigHelper::Instance().SpecialGiftCountDown(),
                                       ExtesionMethod::GetMinSecStr_H(ctrl->CurTimeCount(), false)));
}

void SpecialGiftUI::ActivityEnd() { Show(*this, "textCountDown", false); }

// A sold pack is greyed and labelled; a pack that is merely too dear is greyed without the label.
// With a price of 500 and 300 coins, the coin button turns grey but textSellOut1 stays hidden.
void SpecialGiftUI::RefreshButtons() {
  auto* ctrl = Ctrl();
  auto* d = ctrl ? ctrl->Data() : nullptr;
  if (!d) return;
  if (d->isSellOut1) {
    Grey(*this, "btnCoinGet");
    Show(*this, "objCoinBuy", false);
    Show(*this, "textSellOut1", true);
  } else {
    Show(*this, "textSellOut1", false);
    if (LevelControl::I()->CurCoinNum() < ctrl->GiftPrice()) {
      Grey(*this, "btnCoinGet");
      if (auto* coin = Get<engine::Image>("ImageCoin")) UIExtension::SetSprite(coin, "jb_d2", "PublickBK", false);
    }
  }
  if (d->isSellOut2) {
    Grey(*this, "btnAdGet");
    Show(*this, "objAdBuy", false);
    Show(*this, "textSellOut2", true);
  } else {
    Show(*this, "textSellOut2", false);
  }
}

// An unsold pack of 3 boosters asks for 6 items, the originals and then their hidden copies; a
// sold one asks for 3, which simply stay in view. An empty pack asks for none, so the remainder by
// n below is never taken with 0.
void SpecialGiftUI::LoadPack(bool coinPack) {
  auto* ctrl = Ctrl();
  auto* d = ctrl ? ctrl->Data() : nullptr;
  if (!d) return;
  const auto rows = ctrl->PackRows(coinPack);
  const int n = static_cast<int>(rows.size());
  // Copies of the boosters stand in their places once the pack is taken.
  const int total = (coinPack ? d->isSellOut1 : d->isSellOut2) ? n : 2 * n;
  const char* parent = coinPack ? "objCoinProps" : "objAdProps";
  std::weak_ptr<BaseUI> weak = weak_from_this();
  for (int i = 0; i < total; ++i) {
    // The rows are captured by value because the callback may run after this method has returned.
    SpawnHomeListItem(kItemPath, [weak, coinPack, parent, rows](engine::GameObject* go) {
      if (!go) return;
      auto self = std::static_pointer_cast<SpecialGiftUI>(weak.lock());
      // The object arrives even if the screen has gone meanwhile; it is then returned to the pool
      // so that it does not leak.
      if (!self || !self->Get(parent)) {
        UnSpawnHomeListItem(go);
        return;
      }
      auto& list = coinPack ? self->coinItems_ : self->adItems_;
      // The index comes from the list's length, not from the request, so items fill the places in
      // the order they arrive. With 3 rows the fifth item has i = 4 and k = 1: it is the copy of
      // the second booster.
      const int i = static_cast<int>(list.size());
      const int n = static_cast<int>(rows.size());
      const int k = i % n;
      go->transform().SetParent(&self->Get(parent)->transform(), false);
      go->transform().SetLocalScale({1, 1, 1});
      auto item = std::make_unique<SpecialGiftPropItem>();
      item->InstantiateNoNewItem(go);
      item->Init(coinPack, rows[k].first, rows[k].second);
      // Three boosters stand at -248, 0 and 248. Otherwise the first goes to -150 and any other to
      // 150, which suits a pair.
      if (auto* rt = dynamic_cast<engine::RectTransform*>(&go->transform()))
        rt->SetAnchoredPosition({n == 3 ? 248.f * k - 248.f : (k == 0 ? -150.f : 150.f), 0});
      go->SetActive(i < n);
      list.push_back(std::move(item));
    });
  }
}

// Each original flies off while its copy, n places further on in the list, appears where it stood.
// The bounds tests cover items that have not loaded yet.
void SpecialGiftUI::TakePack(bool coinPack) {
  auto* ctrl = Ctrl();
  if (!ctrl) return;
  auto& list = coinPack ? coinItems_ : adItems_;
  const size_t n = ctrl->PackRows(coinPack).size();
  auto* target = Get("btnExit");
  for (size_t i = 0; i < n && i < list.size(); ++i) {
    if (n + i < list.size()) list[n + i]->gameObject()->SetActive(true);
    if (target) list[i]->GetAni(target->transform());
  }
  // The hand-over comes before the repaints, because the balance, the sold flags and isStart are
  // all read again below.
  ctrl->GetPack(coinPack);
  // A pack's coins are counted in at once.
  SetText(*this, "texCoinNum", std::to_string(LevelControl::I()->CurCoinNum()));
  RefreshButtons();
  if (!ctrl->isStart()) ActivityEnd();
}

void SpecialGiftUI::OnCoinGet() {
  PlayClick();
  auto* ctrl = Ctrl();
  // The sold test stands before UseCoin, so a further press on a sold pack is not charged.
  if (!ctrl || !ctrl->Data() || ctrl->Data()->isSellOut1) return;
  // Too few coins: the greyed button buys nothing.
  if (!LevelControl::I()->UseCoin(ctrl->GiftPrice())) return;
  // Shows the balance after the charge; TakePack writes it again once the pack's own contents are
  // in.
  SetText(*this, "texCoinNum", std::to_string(LevelControl::I()->CurCoinNum()));
  GameFramework::MsgDispatcher::SendMessage("RefreshCoinShow");
  TakePack(true);
}

// A video broken off, or one for a pack already taken, stops at this test and moves neither the
// task nor the title counter.
void SpecialGiftUI::OnVideoGift(bool watched) {
  auto* ctrl = Ctrl();
  if (!watched || !ctrl || !ctrl->Data() || ctrl->Data()->isSellOut2) return;
  TaskControl::I()->SetVideoPlayTimes(TaskControl::I()->VideoPlayTimes() + 1);
  TitleControl::I()->SetVideoPlayNum(TitleControl::I()->VideoPlayNum() + 1);
  TakePack(false);
}

void SpecialGiftUI::CloseBefore() {
  BaseUI::CloseBefore();
  popIn_.Kill();
  // Recycle must come before clear: it gives the game objects back to the pool, while clear
  // destroys only the items that wrap them. Emptied lists also let the next LoadPack count from 0
  // again.
  for (auto* list : {&coinItems_, &adItems_}) {
    for (auto& item : *list) item->Recycle();
    list->clear();
  }
  HomeMenuUICtrl::Instance().ShowPopUI();
}

}  // namespace Tolvane::UI::MainMenu

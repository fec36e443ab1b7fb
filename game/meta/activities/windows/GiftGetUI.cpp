/*
 * Runs the opening of a prize as a chain of steps, each started by the end of the one before.
 * Awake resets the shared GiftGetUICtrl, Refresh draws the rewards and asks the pool for cards,
 * and the open tap pays and leads, for a treasure box through the key flight, to AfterOpen. There
 * the cards grow and spread, and OnCardsSpread shows either the get button or, after a wait, the
 * video offer. A watched video draws again and re-enters the chain at AfterOpen. Callbacks hold
 * the screen weakly, since it may close before they run.
 */
#include "game/meta/activities/windows/GiftGetUI.h"

#include <any>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/CLog.h"
#include "game/foundation/audio/AudioCtrl.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/config/LangConfigHelper.h"
#include "game/foundation/services/AdServices.h"
#include "game/level/LevelControl.h"
#include "game/meta/activities/windows/GiftGetUICtrl.h"
#include "game/meta/activities/windows/WindowSupport.h"
#include "game/screens/home/HomeListPool.h"
#include "game/screens/home/HomeMenuUICtrl.h"
#include "game/screens/home/HomeMenu_StickModelUI.h"
#include "game/screens/home/NHomeMenuUICtrl.h"
#include "game/screens/level/settle/SettleLook.h"
#include "game/screens/level/LevelVideoBtn.h"
#include "game/startup/process/ProcessControl.h"
#include "ui/core/UIScreenRegistry.h"
#include "ui/core/UtilityHelper.h"
#include "ui/input/UIExtension.h"

namespace Tolvane::UI::MainMenu {

using GameFramework::CLog;
using GameFramework::UIExtension;

namespace {

constexpr int kClickSound = 1101;
constexpr const char* kCardPath = "ui/mainmenu/items/GetGiftItem";

GiftGetUICtrl& Ctrl() { return GiftGetUICtrl::Instance(); }
bool Ios() { return ProcessControl::I()->isOpenIOS_CSK; }
std::string TexturePath(const std::string& name) { return (Ios() ? "Textures_IOS/" : "") + name + ".png"; }

void Show(GameFramework::UIObject& ui, const char* name, bool on) {
  if (auto* go = ui.Get(name)) go->SetActive(on);
}

// Null both when the object is missing and when its transform is not a RectTransform, so callers
// need one test.
engine::RectTransform* Rect(GameFramework::UIObject& ui, const char* name) {
  auto* go = ui.Get(name);
  return go ? dynamic_cast<engine::RectTransform*>(&go->transform()) : nullptr;
}

}  // namespace

// --- GetGiftItem

void GetGiftItem::SetData(const ComRewardData& reward) {
  Data = reward;
  RefreshShow();
}

void GetGiftItem::RefreshShow() {
  auto* icon = Get<engine::Image>("imgIcon");
  if (icon)
    if (auto* rt = dynamic_cast<engine::RectTransform*>(&icon->transform())) rt->SetAnchoredPosition({0, 38});
  if (auto* num = Get<engine::Text>("texNum")) {
    num->gameObject().SetActive(true);
    num->SetText("X" + std::to_string(Data.RewardNum));
  }
  auto& lang = LangConfigHelper::Instance();
  const auto* p = ProcessControl::I();
  // The atlas starts as the shared one; only coins (type 0) replace it with their own.
  std::string sprite, atlas = p->mainFunUI_AtlasN(), name;
  switch (Data.RewardType) {
    case 0: sprite = "jb_d", atlas = "PublickBK", name = lang.itemName_Coin(); break;
    case 1: sprite = "qyx_yx_ch", name = lang.itemName_Revo(); break;
    case 2: sprite = "qyx_yx_slt", name = lang.itemName_Tap(); break;
    case 3: sprite = "qyx_yx_ts", name = lang.itemName_Tip(); break;
    case 4: sprite = p->addItemIconName(false), name = lang.itemName_AddCup(); break;
    case 5: sprite = p->RearrIconName(), name = lang.EndlessRestartUI_T(); break;
    // An unknown type leaves early: the amount is already updated, but the picture and name stay
    // as they were.
    default: CLog::Log("道具类型不存在：" + std::to_string(Data.RewardType)); return;
  }
  if (icon) UIExtension::SetSprite(icon, sprite, atlas, true);
  if (auto* t = Get<engine::Text>("texGiftName")) t->SetText(name);
}

// The pool takes the game object back, so the card must not be used afterwards; CloseBefore drops
// the cards right after this call.
void GetGiftItem::Recycle() { UnSpawnHomeListItem(gameObject()); }

// --- GiftGetUI

GiftGetUI::GiftGetUI() {
  UINode = GameFramework::EUINode::UIAlert;
  OpenAnim = CloseAnim = GameFramework::EUIAnim::None;
}

GiftGetUI::~GiftGetUI() = default;

void GiftGetUI::Awake() {
  SliceBorderedImages(gameObject());
  BaseUI::Awake();
  UtilityHelper::ChangeFont(gameObject());
  // Argument 0 of the screen picks the kind, 0 for a gift and 1 for a treasure box. Begin also
  // clears the previous opening's rewards and flags, because the controller outlives the screen.
  Ctrl().Begin(static_cast<GiftGetType>(GetArg<int>(0)));
  Show(*this, "imgKey", Ctrl().giftGetType == GiftGetType::TreaseBoxLevel);
  for (const char* later : {"objGfits", "objGiftCards", "objAgine", "btnGet"}) Show(*this, later, false);
  AdServices()->ShowBanner();
}

void GiftGetUI::OpenLater() {
  BaseUI::OpenLater();
  // Listeners are added once per screen object; a second pass would make one tap run its action
  // twice.
  if (!bound_) {
    bound_ = true;
    std::weak_ptr<BaseUI> weak = weak_from_this();
    // Wraps a member function as a click action that does nothing once the screen is gone.
    auto on = [weak](void (GiftGetUI::*act)()) {
      return [weak, act] {
        if (auto self = std::static_pointer_cast<GiftGetUI>(weak.lock())) ((*self).*act)();
      };
    };
    UIExtension::AddClick(Get<engine::Button>("btnOpen"), on(&GiftGetUI::OnOpenClick));
    UIExtension::AddClick(Get<engine::Button>("btnNoAgin"), on(&GiftGetUI::OnNoAgainClick));
    UIExtension::AddClick(Get("texNoAgin"), on(&GiftGetUI::OnNoAgainClick));
    UIExtension::AddClick(Get<engine::Button>("btnGet"), [weak] {
      if (auto self = weak.lock()) {
        AudioCtrl::Instance().PlayAudio(kClickSound);
        self->CloseSelf();
      }
    });
    ListenLevelVideoBtn(
        Get<engine::Button>("btnOpenAD"), "GiftGetUI",
        [](bool active) {
          if (active) AudioCtrl::Instance().PlayAudio(kClickSound);
        },
        [weak](bool ok) {
          if (auto self = std::static_pointer_cast<GiftGetUI>(weak.lock())) self->OnVideoGift(ok);
        });
  }
  Show(*this, "btnOpen", true);
}

// Raises a control until it clears the banner, and never lowers it. With a height of 120 and a
// banner of 150 the limit is 270: a control at y 200 moves to (0, 270), one at y 300 keeps its
// place.
void GiftGetUI::Lift(const char* name) {
  auto* rt = Rect(*this, name);
  if (!rt) return;
  const float h = rt->rect().height + LevelControl::I()->bannerH;
  if (rt->anchoredPosition().y < h) rt->SetAnchoredPosition({0, h});
}

void GiftGetUI::Refresh() {
  Show(*this, "texNoAgin", true);
  for (const char* n : {"objAgine", "btnOpen", "btnGet"}) Lift(n);
  // The draw must come before ShowCards, which reads curRewards.
  Ctrl().DrawRewards(false);
  ShowCards();
  const bool box = Ctrl().giftGetType == GiftGetType::TreaseBoxLevel;
  engine::Ref<engine::GameObject> icon = Get("objGiftIcon");
  auto* img = Get<engine::Image>("imgGift");
  engine::Ref<engine::Image> target = img;
  pictures_.SetSprite(TexturePath(box ? "qyx_ys_bx" : "qyx_lbg_lb"), [target, icon](engine::Sprite* s) {
    // The picture may arrive after the image is gone. The icon object is switched on only once it
    // has a picture to show.
    if (!s || !target) return;
    target->SetSprite(s);
    target->SetNativeSize();
    if (icon) icon->SetActive(true);
  });
  if (auto* key = Get<engine::Image>("imgKey")) {
    UIExtension::SetSprite(key, "qyx_ys", Ios() ? "TreasureUI_IOS" : "TreasureUI");
    // Only the width depends on the picture set; the height is kept.
    if (auto* rt = dynamic_cast<engine::RectTransform*>(&key->transform()))
      rt->SetSizeDelta({Ios() ? 115.0f : 134.0f, rt->sizeDelta().y});
  }
}

// Brings the cards in line with curRewards, three at most, reusing those that exist. Cards still
// on their way count too: with one card here and two requested, a second call refreshes the first
// and requests none.
void GiftGetUI::ShowCards() {
  auto* parent = Get("objGiftCards");
  if (!parent) return;
  const auto& rewards = Ctrl().curRewards;
  for (std::size_t i = 0; i < rewards.size() && i < 3; ++i) {
    if (i < cards_.size() + spawning_) {
      if (i >= cards_.size()) continue;  // on its way: it takes its reward when it arrives
      cards_[i]->SetData(rewards[i]);
      // A reused card may still stand where the last spread left it, so it goes back to the middle
      // at full size.
      if (auto* rt = cards_[i]->rectTransform()) {
        rt->SetAnchoredPosition({0, 0});
        rt->SetLocalScale({1, 1, 1});
      }
      continue;
    }
    std::weak_ptr<BaseUI> weak = weak_from_this();
    // Counted before the request, so the count is right even if the pool answers at once.
    ++spawning_;
    SpawnHomeListItem(kCardPath, [weak](engine::GameObject* go) {
      auto self = std::static_pointer_cast<GiftGetUI>(weak.lock());
      // Lowered before the null test, so a failed spawn frees its slot and a later ShowCards can
      // ask again.
      if (self) --self->spawning_;
      if (!go) return;
      // The screen closed while the card was loading: nobody here would own the object, so it goes
      // back to the pool.
      if (!self || !self->Get("objGiftCards")) {
        UnSpawnHomeListItem(go);
        return;
      }
      go->transform().SetParent(&self->Get("objGiftCards")->transform(), false);
      go->transform().SetLocalPosition({0, 0, 0});
      go->transform().SetLocalScale({1, 1, 1});
      auto card = std::make_unique<GetGiftItem>();
      card->InstantiateNoNewItem(go);
      auto& rewards = Ctrl().curRewards;
      // The place follows the order of arrival, not of request. The reward is read now, so a card
      // that arrives after a second draw shows the new reward.
      const std::size_t index = self->cards_.size();
      if (index >= rewards.size()) rewards.push_back(ComRewardData{});
      card->SetData(rewards[index]);
      self->cards_.push_back(std::move(card));
    });
  }
}

void GiftGetUI::OnOpenClick() {
  // The first tap ends the button's use: a second one during the key flight pays nothing.
  if (!Ctrl().OpenBox()) return;
  Show(*this, "btnOpen", false);
  AudioCtrl::Instance().PlayAudio(kClickSound);
  // A gift has no key to wait for. The rewards were already granted in OpenBox, so the animation
  // from here on is display only.
  if (Ctrl().giftGetType == GiftGetType::GiftLevel) {
    AfterOpen();
    return;
  }
  auto* key = Rect(*this, "imgKey");
  if (!key) {
    AfterOpen();
    return;
  }
  std::weak_ptr<BaseUI> weak = weak_from_this();
  engine::Ref<engine::RectTransform> k = key;
  // Moves the key from its present height to y 0 and keeps its x.
  key_ = engine::Tweens::To([k] { return k ? k->anchoredPosition().y : 0.0f; },
                            [k](float y) {
                              if (k) k->SetAnchoredPosition({k->anchoredPosition().x, y});
                            },
                            0.0f, Ctrl().keyFlyT)
             .OnComplete([weak] {
               if (auto self = std::static_pointer_cast<GiftGetUI>(weak.lock())) self->AfterOpen();
               // Stands outside the screen test, so the home entries are refreshed even if the
               // screen is gone.
               Windows::RefreshHomeBoxEntries(false);
             });
}

// Shows the cards' entrance, for the first gift and again for the video gift: the light turns, the
// holder grows, then the cards spread.
void GiftGetUI::AfterOpen() {
  Show(*this, "objGfitEff", false);
  Show(*this, "btnOpen", false);
  Show(*this, "objGfits", true);
  Show(*this, "objGiftCards", true);
  if (auto* lig = Get("imgLig")) {
    lig->transform().SetLocalEulerAngles({0, 0, 0});
    // Each loop adds 10 degrees in half a second, so the light turns at a steady 20 degrees per
    // second without end.
    light_ = engine::TweenLocalRotate(&lig->transform(), {0, 0, 10}, 0.5f)
                 .SetEase(engine::Ease::Linear)
                 .SetRelative(true)
                 .SetLoops(-1, engine::LoopType::Incremental);
  }
  auto* gifts = Get("objGfits");
  std::weak_ptr<BaseUI> weak = weak_from_this();
  // Reads cards_ when it runs, not when it is made, so cards that arrive while the holder grows
  // still take part.
  auto spread = [weak] {
    auto self = std::static_pointer_cast<GiftGetUI>(weak.lock());
    if (!self) return;
    auto seq = engine::Tweens::NewSequence();
    // Three cards end at x -300, 300 and 0; a single card stays in the middle.
    const std::vector<float> offsets = self->cards_.size() == 1 ? std::vector<float>{0} : std::vector<float>{-1, 1, 0};
    for (std::size_t i = 0; i < self->cards_.size() && i < offsets.size(); ++i) {
      auto* t = &self->cards_[i]->gameObject()->transform();
      // Append makes the cards move one after another, while Join lets each card shrink to 0.9
      // during its own move.
      seq.Append(engine::TweenLocalMove(t, {300 * offsets[i], 0, 0}, Ctrl().sigGiftMoveT).SetEase(engine::Ease::Linear));
      seq.Join(engine::TweenScale(t, 0.9f, Ctrl().sigGiftScaleT).SetEase(engine::Ease::Linear));
    }
    seq.OnComplete([weak] {
      if (auto s = std::static_pointer_cast<GiftGetUI>(weak.lock())) s->OnCardsSpread();
    });
    self->spread_ = seq;
  };
  // Without the holder there is nothing to grow, but the spread must still run because it leads to
  // the closing button.
  if (!gifts) {
    spread();
    return;
  }
  gifts->transform().SetLocalScale({Ctrl().giftInitScaleV, Ctrl().giftInitScaleV, 1});
  scale_ = engine::TweenScale(&gifts->transform(), 1.0f, Ctrl().giftCardScaleT).SetEase(engine::Ease::Linear).OnComplete(spread);
}

// A treasure box or a second gift ends with the get button. A first gift waits waitAutoNext
// milliseconds, so 1500 means 1.5 seconds, and then makes the offer.
void GiftGetUI::OnCardsSpread() {
  if (!Ctrl().OffersVideoGift()) {
    Show(*this, "btnGet", true);
    return;
  }
  const auto* s = ConfigMgr::Instance().settingConfig.get();
  std::weak_ptr<BaseUI> weak = weak_from_this();
  autoNext_ = engine::Tweens::DelayedCall((s ? s->waitAutoNext : 0) / 1000.0f, [weak] {
    if (auto self = std::static_pointer_cast<GiftGetUI>(weak.lock())) self->OnAutoNext();
  });
}

void GiftGetUI::OnAutoNext() {
  autoNext_.Kill();
  if (Ctrl().againShown) {
    OnNoAgainClick();
    return;
  }
  // Marks the offer as made, so OffersVideoGift is false from now on.
  Ctrl().againShown = true;
  if (auto* gifts = Get("objGfits")) gifts->transform().SetLocalScale({1, 1, 1});
  Show(*this, "objGfitEff", true);
  Show(*this, "objGfits", false);
  Show(*this, "objAgine", true);
}

// An unfinished video changes nothing, so the offer stays on screen. Otherwise the new draw must
// precede ShowCards, which puts the new rewards on the old cards before AfterOpen shows them.
void GiftGetUI::OnVideoGift(bool watched) {
  if (!watched) return;
  for (const char* n : {"objGfitEff", "objAgine", "objGiftCards"}) Show(*this, n, false);
  Ctrl().OpenVideoGift();
  ShowCards();
  AfterOpen();
}

// Declines the offer. The home screen that fits the active home is opened only if it is not there
// yet, and then this screen closes.
void GiftGetUI::OnNoAgainClick() {
  AudioCtrl::Instance().PlayAudio(kClickSound);
  auto* m = UtilityHelper::UIModule();
  if (NHomeMenuUICtrl::isOpen()) {
    // Back to the ball home's home page.
    if (m && !m->GetUI("HomeMenu_StickModelUI"))
      m->Open(ProcessControl::I()->homeMenuUI_NameSpace(), "HomeMenu_StickModelUI", {false, 3});
  } else if (m && !m->GetUI("HomeMenuUI")) {
    m->Open("Tolvane.UI.MainMenu", "HomeMenuUI", {false, 2});
  }
  CloseSelf();
}

void GiftGetUI::CloseBefore() {
  BaseUI::CloseBefore();
  // The tweens move the cards' transforms, so they are stopped before the cards return to the
  // pool.
  for (auto* t : {&autoNext_, &scale_, &light_, &key_, &spread_}) t->Kill();
  for (auto& c : cards_) c->Recycle();
  cards_.clear();
  AdServices()->HideBanner();
  // Queued before ShowNext, so that the key treasure's window can already be among those waiting.
  if (ProcessControl::I()->curProcessData.isOpenNTreasure && Ctrl().giftGetType == GiftGetType::TreaseBoxLevel)
    Windows::Queue(HomePopUI::NTreasureOpenBoxUI);
  Windows::ShowNext();
}

void RegisterGiftGetUI() { GameFramework::UIScreenRegistry::Register<GiftGetUI>(); }

}  // namespace Tolvane::UI::MainMenu

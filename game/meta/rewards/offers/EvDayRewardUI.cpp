/*
 * Deals nine cards, lets the player turn one for free and one more for each watched video, then
 * reveals the rest and closes. EvDayRewardUICtrl outlives the screen and holds the round's state:
 * the cards, the picks left and the picks made. The screen resets it in Awake, starts the deal
 * after a short delay and clears it in CloseBefore. A tap goes from the card to OnCardChosen,
 * which draws and grants, while the flip animation of a video pick leads on to the reveal. The
 * layer and order from ApplySorting are copied by each card as it is dealt, so they must be set
 * before dealing.
 */
#include "game/meta/rewards/offers/EvDayRewardUI.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/SortingLayer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/CLog.h"
#include "framework/MsgDispatcher.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/effects/EffectCtrl.h"
#include "game/foundation/services/AdServices.h"
#include "game/foundation/services/RewardServices.h"
#include "game/foundation/services/SkinServices.h"
#include "game/foundation/util/LangSource.h"
#include "game/meta/ranks/TitleControl.h"
#include "game/meta/rewards/TaskControl.h"
#include "game/meta/rewards/offers/EvDayRewardCtrl.h"
#include "game/screens/home/HomeListPool.h"
#include "game/screens/home/HomeMenuUI.h"
#include "game/screens/home/HomeMenuUICtrl.h"
#include "game/screens/home/NHomeMenuUICtrl.h"
#include "game/screens/level/LevelPopIn.h"
#include "game/screens/level/LevelVideoBtn.h"
#include "game/screens/level/settle/SettleLook.h"
#include "game/startup/process/ProcessControl.h"
#include "ui/core/UIScreenRegistry.h"
#include "ui/core/UtilityHelper.h"
#include "ui/input/UIExtension.h"
#include "ui/widgets/FlyCoinAnima.h"

namespace Tolvane {

using GameFramework::CLog;
using GameFramework::UIExtension;

namespace {
constexpr const char* kCardPath = "ui/MainMenu/items/GiftCardItem";
constexpr int kCardCount = 9;
constexpr int kGlowEffect = 1007;

EvDayRewardCtrl* Ctrl() { return EvDayRewardCtrl::HasInstance() ? EvDayRewardCtrl::I() : nullptr; }

// Empty only when the control is missing, which callers have to check before using front().
std::vector<ComRewardData> Draw(bool ad, int count) {
  auto* c = Ctrl();
  return c ? c->rewardSystem().RefreshRewardDatas(ad, count) : std::vector<ComRewardData>{};
}

std::shared_ptr<UI::MainMenu::EvDayRewardUI> Screen() { return EvDayRewardUICtrl::Instance().evDayRewardUI.lock(); }

void Show(GameFramework::UIObject& ui, const char* name, bool on) {
  if (auto* go = ui.Get(name)) go->SetActive(on);
}
}  // namespace

// --- GiftCardItem

void GiftCardItem::SetData() {
  // The card may still be turning, so any running flip is stopped before it is set up.
  flipTween_.Kill();
  isAdPick = false;
  auto& ctrl = EvDayRewardUICtrl::Instance();
  if (auto* canvas = gameObject()->GetComponent<engine::Canvas>()) {
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayerName(ctrl.sortLayName);
    // Keeps the card under imgMask, which sits at sortOrder itself.
    canvas->SetSortingOrder(ctrl.sortOrder - 2);
  }
  if (ctrl.forceShowOtherCard) {
    // Dealt after the reveal began: it arrives face up and cannot be picked.
    const auto shown = Draw(false, 1);
    if (!shown.empty()) SetData(shown.front(), false);
    FaceChangeAnim();
  }
  if (auto* go = Get("objHid")) go->SetActive(true);
  isSelect = false;
}

void GiftCardItem::SetData(const ComRewardData& data, bool select) {
  cardReward = data;
  isSelect = select;
  ShowRewardFace();
}

void GiftCardItem::ShowRewardFace() {
  // The face is filled in while the back still covers it. OnFlipHalfway swaps the two, so the
  // reward is not seen before the card turns.
  if (auto* go = Get("objHid")) go->SetActive(true);
  if (auto* go = Get("objGift")) go->SetActive(false);
  if (auto* t = Get<engine::Text>("texNum")) t->SetText("+" + std::to_string(cardReward.RewardNum));
  auto* icon = Get<engine::Image>("imgGift");
  if (!icon) return;
  const auto* p = ProcessControl::I();
  std::string sprite, atlas = p->mainFunUI_AtlasN();
  switch (cardReward.RewardType) {
    // Coins are the one type taken from another atlas; the other icons use the one from the
    // process control.
    case 0: sprite = "jb_d", atlas = "PublickBK"; break;
    case 1: sprite = "qyx_yx_ch"; break;
    case 2: sprite = "qyx_yx_slt"; break;
    case 3: sprite = "qyx_yx_ts"; break;
    case 4: sprite = p->addItemIconName(false); break;
    case 5: sprite = p->RearrIconName(); break;
    default:
      CLog::Error("道具类型不存在：" + std::to_string(cardReward.RewardType));
      // An unknown type leaves the icon as it was; the amount text has already been set.
      return;
  }
  UIExtension::SetSprite(icon, sprite, atlas, true);
}

void GiftCardItem::Select(bool adPick) {
  isAdPick = adPick;
  isSelect = true;
  // Lifts a picked card above the mask. With sortOrder 113 a card lies at 111 and rises to 115, so
  // it stays in front when the mask at 113 covers the others.
  if (auto* canvas = gameObject()->GetComponent<engine::Canvas>()) canvas->SetSortingOrder(canvas->sortingOrder() + 4);
  FaceChangeAnim();
}

// Turns the card until it is edge-on at 90 degrees, where the swap of faces cannot be seen, and
// OnFlipHalfway then turns it back to 0. Going back instead of on to 180 keeps the reward face
// from appearing mirrored.
void GiftCardItem::FaceChangeAnim() {
  flipTween_.Kill();
  auto& t = gameObject()->transform();
  const engine::Vector3 e = t.localEulerAngles();
  flipTween_ = engine::TweenLocalRotate(&t, {e.x, 90, e.z}, EvDayRewardUICtrl::Instance().changeCardUpT);
  engine::Ref<engine::GameObject> self = gameObject();
  // Captures a raw this, which relies on Recycle killing the tween before UICloseBefore destroys
  // the card; the reference covers only the game object.
  flipTween_.OnComplete([this, self] {
    if (self) OnFlipHalfway();
  });
}

void GiftCardItem::OnFlipHalfway() {
  if (auto* go = Get("objHid")) go->SetActive(false);
  if (auto* go = Get("objGift")) go->SetActive(true);
  auto* canvas = gameObject()->GetComponent<engine::Canvas>();
  // An id of -1 means no glow yet. The glow sits one step above the card, and Recycle closes it
  // and sets the id back to -1.
  if (effectId_ == -1 && canvas)
    effectId_ = EffectCtrl::Instance().ShowEffect(kGlowEffect, {0, 0, 0}, gameObject(),
                                                  engine::SortingLayer::NameToID(canvas->sortingLayerName()),
                                                  canvas->sortingOrder() + 1);
  auto& t = gameObject()->transform();
  const engine::Vector3 e = t.localEulerAngles();
  flipTween_ = engine::TweenLocalRotate(&t, {e.x, 0, e.z}, EvDayRewardUICtrl::Instance().changeCardDownT);
  engine::Ref<engine::GameObject> self = gameObject();
  // Only a second, video-bought pick leads on to the reward step. The free pick waits for the
  // player's choice, and cards turned by the reveal have the flag off, so they do not start it
  // again.
  const bool adPick = isAdPick;
  flipTween_.OnComplete([self, adPick] {
    if (!self || !adPick) return;
    if (auto screen = Screen()) screen->ShowRewardGet();
  });
}

// Restores the face-down, unrotated look before handing the object back, because the pool gives
// the same object out again for a later deal. The tween is killed first so it cannot turn the card
// afterwards.
void GiftCardItem::Recycle() {
  if (effectId_ != -1) EffectCtrl::Instance().CloseEffect(effectId_);
  effectId_ = -1;
  flipTween_.Kill();
  onClick = nullptr;
  if (auto* go = Get("objGift")) go->SetActive(false);
  if (auto* go = Get("objHid")) go->SetActive(true);
  if (auto* go = gameObject()) {
    go->transform().SetLocalEulerAngles({0, 0, 0});
    UnSpawnHomeListItem(go);
  }
}

// --- EvDayRewardUICtrl

EvDayRewardUICtrl::EvDayRewardUICtrl() : autoCloseTimer(TimeType::SecTimeCount_Engine, 0.0f, true) {
  // Fills the grid row by row from y 360 down: the first card lies at (-280, 360), the fifth at
  // (0, 0) and the ninth at (280, -360).
  for (float y : {360.f, 0.f, -360.f})
    for (float x : {-280.f, 0.f, 280.f}) cardPos.push_back({x, y});
  if (const auto* s = ConfigMgr::Instance().settingConfig.get()) {
    timeDownT = s->autoGetSec;
    // The setting is divided by 1000 to give the tween's duration, so 250 becomes 0.25.
    changeCardUpT = static_cast<float>(s->EvCardChangeUp) / 1000.0f;
    changeCardDownT = static_cast<float>(s->EvCardChangeDown) / 1000.0f;
  }
  autoCloseTimer.SetTimeV(timeDownT);
}

EvDayRewardUICtrl::~EvDayRewardUICtrl() { autoCloseTimer.RemoveTimeCount(); }

// Called from the screen's Awake, since this object keeps its values from one opening to the next.
// One pick is available from the start: the free one.
void EvDayRewardUICtrl::OnInit() {
  isHaveCoin = false;
  curSelectRewardNum = 0;
  curHasSelectTimes = 1;
  forceShowOtherCard = false;
}

void EvDayRewardUICtrl::LoadGiftCards() {
  // Each deal gets its own number. Delayed deals and finished loads compare theirs with the
  // current one, so leftovers of an earlier deal drop out.
  const int token = ++loadToken_;
  for (int i = 0; i < kCardCount; ++i) {
    // Dealt one by one, a tenth of a second apart.
    const float delay = 0.1f * static_cast<float>(i);
    auto deal = [token] {
      if (!HasInstance() || token != Instance().loadToken_) return;
      SpawnHomeListItem(kCardPath, [token](engine::GameObject* go) {
        if (!go) return;
        // Checked again because the screen may close while the card loads; the object then goes
        // back to the pool instead of joining a later deal.
        if (!HasInstance() || token != Instance().loadToken_) {
          UnSpawnHomeListItem(go);
          return;
        }
        Instance().OnCardLoaded(go);
      });
    };
    if (i == 0) {
      deal();
      continue;
    }
    // The ninth card waits 0.8 seconds. The callback holds the shared pointer because nothing else
    // keeps the timer alive once this loop pass ends.
    auto timer = std::make_shared<NormalTimeHelper>(TimeType::SecTimeCount_Engine, delay, true);
    timer->AddTimeCount(nullptr, nullptr, [timer, deal] {
      timer->RemoveTimeCount();
      deal();
    });
  }
}

void EvDayRewardUICtrl::OnCardLoaded(engine::GameObject* go) {
  auto screen = evDayRewardUI.lock();
  auto* parent = screen ? screen->Get("objGifts") : nullptr;
  // A card that arrives after the screen has gone, or beyond the nine places, is returned to the
  // pool.
  if (!parent || giftCardItems.size() >= cardPos.size()) {
    UnSpawnHomeListItem(go);
    return;
  }
  auto card = std::make_unique<GiftCardItem>();
  card->InstantiateNoNewItem(go);
  go->transform().SetParent(&parent->transform(), false);
  if (auto* rt = dynamic_cast<engine::RectTransform*>(&go->transform()))
    rt->SetAnchoredPosition(cardPos[giftCardItems.size()]);
  go->transform().SetLocalScale({1, 1, 1});
  go->transform().SetLocalEulerAngles({0, 0, 0});
  GiftCardItem* raw = card.get();
  giftCardItems.push_back(std::move(card));
  // Runs after the card is in the list and under its parent; during a reveal this call also turns
  // it face up at once.
  raw->SetData();
  raw->onClick = [](GiftCardItem& c) { Instance().OnCardChosen(c); };
  // The pooled object keeps this handler: it finds its card among the dealt ones.
  engine::Ref<engine::GameObject> ref = go;
  // Searches by game object instead of capturing the card, because the card object is destroyed at
  // close while the pooled game object lives on.
  UIExtension::AddClick(go, [ref] {
    if (!HasInstance() || !ref) return;
    for (auto& card : Instance().giftCardItems)
      if (card->gameObject() == ref.Get()) return Instance().OnCardClick(*card);
  });
}

void EvDayRewardUICtrl::OnCardClick(GiftCardItem& card) {
  auto screen = evDayRewardUI.lock();
  // With no picks left, on a card already taken or during the reveal, a tap only closes the odds
  // panel.
  if (curHasSelectTimes < 1 || card.isSelect || forceShowOtherCard) {
    if (screen) screen->ShowInfo(false);
    return;
  }
  // Taken off before the handler runs, so a quick tap on a second card finds no pick left.
  --curHasSelectTimes;
  if (card.onClick) card.onClick(card);
}

// Draws the reward at the moment of the tap, so the cards hold no hidden results beforehand. The
// first pick uses the free pool, later ones the video pool.
void EvDayRewardUICtrl::OnCardChosen(GiftCardItem& card) {
  CLog::Log("点击卡牌！！！");
  PlayClick();
  auto screen = evDayRewardUI.lock();
  if (screen) screen->ShowInfo(false);
  const bool first = curSelectRewardNum == 0;
  const auto drawn = Draw(!first, 1);
  if (drawn.empty()) return;
  // The reward must be set before Select, which starts the flip and marks the card as taken.
  card.SetData(drawn.front(), false);
  card.Select(!first);
  if (first) {
    // Only the free pick offers the video and counts as a sign-in day; a second pick changes
    // neither.
    if (screen) screen->AfterGetBtnShow();
    TaskControl::I()->SetSignDays(TaskControl::I()->SignDays() + 1);
    TitleControl::I()->SetSignDayNum(TitleControl::I()->SignDayNum() + 1);
  }
  ++curSelectRewardNum;
  // Granted while the card is still turning, so closing the screen early does not lose the reward.
  if (auto* c = Ctrl()) c->GetCurGifts({drawn.front()});
  // Remembered for FinishOrFly, which flies coins only if one of the picks was coins.
  if (drawn.front().RewardType == 0) isHaveCoin = true;
}

void EvDayRewardUICtrl::ShowOtherGiftCard() {
  if (forceShowOtherCard) return;
  forceShowOtherCard = true;
  // After one pick of nine cards 8 are left, drawn from the free pool; after two picks 7 are left,
  // drawn from the video pool.
  const int rest = static_cast<int>(giftCardItems.size()) - curSelectRewardNum;
  auto shown = Draw(curSelectRewardNum > 1, rest);
  CLog::Log("随机的配置个数:" + std::to_string(rest) + ":" + std::to_string(shown.size()));
  for (auto& card : giftCardItems) {
    if (card->isSelect) continue;
    // Refills the list when it runs out before the cards do.
    if (shown.empty()) shown = Draw(false, rest);
    if (shown.empty()) break;
    // Shown only, never granted.
    card->SetData(shown.front(), false);
    card->FaceChangeAnim();
    shown.erase(shown.begin());
  }
  autoCloseTimer.RemoveTimeCount();
  // The screen finishes by itself after timeDownT if the player does not tap.
  autoCloseTimer.AddTimeCount(nullptr, nullptr, [] {
    if (HasInstance()) Instance().OnAutoCloseTimer();
  });
}

void EvDayRewardUICtrl::OnAutoCloseTimer() {
  autoCloseTimer.RemoveTimeCount();
  if (auto screen = evDayRewardUI.lock()) screen->FinishOrFly();
}

void EvDayRewardUICtrl::UICloseBefore() {
  forceShowOtherCard = false;
  autoCloseTimer.RemoveTimeCount();
  StopLoading();
  // Each card must go back to the pool before the list is cleared, since clearing destroys the
  // objects that know their effect and tween.
  for (auto& card : giftCardItems) card->Recycle();
  giftCardItems.clear();
  HomeMenuUICtrl::Instance().ShowPopUI();
  NHomeMenuUICtrl::Instance().ShowPopUI();
}

// --- EvDayRewardUI

namespace UI::MainMenu {

EvDayRewardUI::EvDayRewardUI() {
  UINode = GameFramework::EUINode::UIAlert;
  OpenAnim = CloseAnim = GameFramework::EUIAnim::None;
}

EvDayRewardUI::~EvDayRewardUI() = default;

void EvDayRewardUI::Register() { GameFramework::UIScreenRegistry::Register<EvDayRewardUI>(); }

void EvDayRewardUI::Awake() {
  SliceBorderedImages(gameObject());
  BaseUI::Awake();
  UtilityHelper::ChangeFont(gameObject());
  auto& ctrl = EvDayRewardUICtrl::Instance();
  // Set before any card is dealt, because OnCardLoaded finds the parent for the cards through it.
  ctrl.evDayRewardUI = std::static_pointer_cast<EvDayRewardUI>(shared_from_this());
  ctrl.OnInit();
  AdServices()->HideBanner();
  if (auto* t = Get<engine::Text>("texInfoContent"))
    if (auto* c = Ctrl()) t->SetText(c->rewardSystem().infoContent());
}

void EvDayRewardUI::OpenLater() {
  BaseUI::OpenLater();
  std::weak_ptr<BaseUI> weak = weak_from_this();
  auto self = [weak] { return std::static_pointer_cast<EvDayRewardUI>(weak.lock()); };
  ListenLevelVideoBtn(
      Get<engine::Button>("btnAddGiftAD"), "EvDayRewardUI",
      [self](bool active) {
        auto s = self();
        if (!s || !active) return;
        PlayClick();
        s->ShowInfo(false);
      },
      [self](bool ok) {
        auto s = self();
        // A video that was not watched to its end changes nothing: the offer stays and no pick is
        // added.
        if (!ok || !s) return;
        RewardServices()->AddVideoPlayTimes();
        SkinServices()->AddVideoPlayNum();
        Show(*s, "objAddGiftAD", false);
        Show(*s, "texNoAdd", false);
        // Raises the picks left from 0 to 1, so the next tap on a face-down card is accepted
        // again.
        ++EvDayRewardUICtrl::Instance().curHasSelectTimes;  // one more pick
      });
  UIExtension::AddClick(Get<engine::Button>("btnGetGift"), [self] {
    PlayClick();
    if (auto s = self()) {
      s->ShowInfo(false);
      s->FinishOrFly();
    }
  });
  for (const char* decline : {"texNoAdd", "btnNoAdd"})
    UIExtension::AddClick(Get(decline), [self] {
      PlayClick();
      if (auto s = self()) {
        s->ShowInfo(false);
        s->ShowRewardGet();
      }
    });
  UIExtension::AddClick(Get<engine::Button>("btnInfoShow"), [self] {
    PlayClick();
    if (auto s = self()) {
      auto* info = s->Get("objRewardInfo");
      s->ShowInfo(!(info && info->activeSelf()));
    }
  });
  for (const char* bg : {"imgBg", "imgMask"})
    UIExtension::AddClick(Get(bg), [self] {
      if (auto s = self()) s->ShowInfo(false);
    });
  auto* text = Get<engine::Text>("texInfoContent");
  if (auto* box = Get("imgInfoContent"); box && text)
    if (auto* rt = dynamic_cast<engine::RectTransform*>(&box->transform()))
      rt->SetSizeDelta({rt->sizeDelta().x, text->preferredHeight() + 56 + 56});
  openDelay_.AddTimeCount(nullptr, nullptr, [weak] {
    auto s = std::static_pointer_cast<EvDayRewardUI>(weak.lock());
    if (!s) return;
    s->openDelay_.RemoveTimeCount();
    // Keeps the cards from being dealt twice by the same screen.
    if (s->loading_) return;
    s->loading_ = true;
    EvDayRewardUICtrl::Instance().LoadGiftCards();
  });
}

void EvDayRewardUI::Refresh() {
  for (const char* name : {"btnGetGift", "texNoAdd", "imgMask"}) Show(*this, name, false);
  // Built once per screen, though Refresh may run again. If the home screen or its coin is not
  // found, the target stays at the zero vector.
  if (auto* root = Get("objFlyCoins"); root && !flyAnim_) {
    engine::Vector3 target{};
    if (auto home = HomeMenuUICtrl::Instance().homeMenuUI())
      if (auto* coin = home->Get("objCoin")) target = coin->transform().position();
    std::weak_ptr<BaseUI> weak = weak_from_this();
    flyAnim_ = std::make_unique<GameFramework::FlyCoinAnima>(
        root, target,
        [weak] {
          auto s = std::static_pointer_cast<EvDayRewardUI>(weak.lock());
          if (!s) return;
          // Hides the rest of the screen for the flight and moves the coins to the button the
          // player tapped.
          Show(*s, "objUI", false);
          auto* fly = s->Get("objFlyCoins");
          if (auto* btn = s->Get("btnGetGift"); fly && btn) fly->transform().SetPosition(btn->transform().position());
        },
        [weak] {
          GameFramework::MsgDispatcher::SendMessage("RefreshCoinShow");
          if (auto s = weak.lock()) s->CloseSelf();
        });
  }
  if (auto* t = Get<engine::Text>("texTip")) t->SetText(LangSource::Get("EvDayR_Tip"));
  ApplySorting();
}

void EvDayRewardUI::ApplySorting() {
  auto& ctrl = EvDayRewardUICtrl::Instance();
  // The screen's canvas is its layer's, above it.
  auto* own = gameObject()->GetComponentInParent<engine::Canvas>();
  ctrl.sortLayName = own ? own->sortingLayerName() : "UIAlert";
  // The base for all orders here. With a parent canvas at 100 it is 113: cards lie at 111, the
  // mask at 113, the tip and the button at 114, and the banner at 115.
  ctrl.sortOrder = own ? own->sortingOrder() + 13 : 13;
  auto put = [&](const char* name, int order) {
    auto* go = Get(name);
    if (!go) return;
    auto* c = go->GetComponent<engine::Canvas>();
    if (!c) c = go->AddComponent<engine::Canvas>();
    // A canvas of its own takes its own taps.
    if (!go->GetComponent<engine::GraphicRaycaster>()) go->AddComponent<engine::GraphicRaycaster>();
    c->SetOverrideSorting(true);
    c->SetSortingLayerName(ctrl.sortLayName);
    c->SetSortingOrder(order);
  };
  put("imgTexTip", ctrl.sortOrder + 1);
  put("imgBannerBg", ctrl.sortOrder + 2);
  put("btnGetGift", ctrl.sortOrder + 1);
  put("imgMask", ctrl.sortOrder);
}

void EvDayRewardUI::AfterGetBtnShow() {
  Show(*this, "objAddGiftAD", true);
  Show(*this, "texNoAdd", true);
  Show(*this, "btnInfoShow", ProcessControl::I()->isShowProbability);
}

void EvDayRewardUI::ShowInfo(bool on) {
  auto* info = Get("objRewardInfo");
  // Acts only on a real change, so the many handlers that close the panel can call it freely.
  if (info && info->activeSelf() != on) info->SetActive(on);
}

// Ends the picking: the mask and the collect button come up, the video offer goes, and
// ShowOtherGiftCard turns the remaining cards and starts the countdown to closing.
void EvDayRewardUI::ShowRewardGet() {
  Show(*this, "imgMask", true);
  if (auto* t = Get<engine::Text>("texTip")) t->SetText(LangSource::Get("EvDayR_TipB"));
  Show(*this, "btnGetGift", true);
  Show(*this, "objAddGiftAD", false);
  Show(*this, "texNoAdd", false);
  EvDayRewardUICtrl::Instance().ShowOtherGiftCard();
}

// Reached from the collect button and from the countdown. Without won coins or without the
// animation it closes right away; otherwise the flight's last callback does the closing.
void EvDayRewardUI::FinishOrFly() {
  if (!EvDayRewardUICtrl::Instance().isHaveCoin || !flyAnim_) {
    CloseSelf();
    return;
  }
  // A second tap, or the countdown running out during the flight, must not start it again.
  if (!flyAnim_->IsRunning()) flyAnim_->StartFlyCoin();
}

void EvDayRewardUI::CloseBefore() {
  BaseUI::CloseBefore();
  // If the screen closes during the opening delay, removing the timer keeps the cards from being
  // dealt afterwards.
  openDelay_.RemoveTimeCount();
  if (flyAnim_) flyAnim_->KillAnimaSqe();
  EvDayRewardUICtrl::Instance().UICloseBefore();
}

}  // namespace UI::MainMenu

}  // namespace Tolvane

/*
 * Drives the festival screens: the page with the daily cards and two challenges, the success page
 * that grants the won skin, and the notice with its countdown. Each screen looks up its festival
 * control from Type() whenever it needs it, so the Valentine screens reuse the same code. The
 * cards on the page belong to FestivialActivityUICtrl, which must know the festival before Refresh
 * loads them. Taking a card goes through the festival control, after which the buttons and cards
 * read their state again. Callbacks that can arrive late hold a weak pointer or a generation
 * number and drop out once their page is gone.
 */
#include "game/meta/activities/dated/FestivalScreens.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/CLog.h"
#include "framework/services/TestResets.h"
#include "game/foundation/audio/AudioCtrl.h"
#include "game/foundation/rewards/ItemType.h"
#include "game/foundation/services/AdServices.h"
#include "game/foundation/services/RewardServices.h"
#include "game/foundation/services/SkinServices.h"
#include "game/foundation/util/LangSource.h"
#include "game/foundation/util/UtilityWays.h"
#include "game/meta/activities/dated/DatedScreens.h"
#include "game/meta/activities/dated/FestivalLevels.h"
#include "game/meta/rewards/GetTaskRewardUI.h"
#include "game/meta/skins/NewSkinUIControl.h"
#include "game/screens/level/settle/SettleLook.h"
#include "ui/core/UIModule.h"
#include "game/screens/home/HomeListPool.h"
#include "game/screens/home/HomeMenuUICtrl.h"
#include "game/screens/level/LevelVideoBtn.h"
#include "ui/core/UIScreenRegistry.h"
#include "ui/input/UIExtension.h"

namespace Tolvane {

using GameFramework::CLog;
using GameFramework::UIExtension;

namespace {

constexpr int kClickSound = 1101;
constexpr const char* kCardPath = "ui/mainmenu/items/SpecialFRewardItem";

void Click() { AudioCtrl::Instance().PlayAudio(kClickSound); }

// Null for a type without a control, which is why the users below test it before acting.
ISpecialActivityLevel* Festival(ActivityLevelType t) { return SpecialActivityFactory::GetActivityLevel(t); }

// A name the layout lacks is passed over silently, and the same holds for Show.
void SetText(GameFramework::BaseUI& ui, const char* name, const std::string& text) {
  if (auto* t = ui.Get<engine::Text>(name)) t->SetText(text);
}
void Show(GameFramework::BaseUI& ui, const char* name, bool on) {
  if (auto* go = ui.Get(name)) go->SetActive(on);
}

}  // namespace

// ---------------------------------------------------------------- card cell

void SpecialFRewardItem::SetData(int type, int amount, int i, ActivityLevelType activity) {
  // The zero-based place in the row; RefreshGetState compares it with the number of cards taken.
  index = i;
  festival_ = Festival(activity);
  const bool valentine = activity == ActivityLevelType::ValentineActivity;
  if (auto* bg = Get<engine::Image>("imBg")) {
    UIExtension::SetSprite(bg, valentine ? "qyx_qrjhd_djd" : "qyx_xnhd_djd", "FestivalActivityUI");
    bg->SetType(engine::Image::Type::Sliced);
  }
  if (auto* day = Get<engine::Text>("texDay")) {
    std::string label = LangSource::Get("NewYearActi_Day01");
    // The three characters of the placeholder give way to the day counted from 1, so card 0 reads
    // as day 1. A translation without the placeholder is shown as it stands.
    if (auto at = label.find("{0}"); at != std::string::npos) label.replace(at, 3, std::to_string(i + 1));
    day->SetText(label);
    day->SetColor(engine::Color::FromHtml(valentine ? "#E94761" : "#C18E3D").value_or(engine::Color::white()));
  }
  if (auto* num = Get<engine::Text>("texNum")) num->SetText(std::to_string(amount));
  // Every type sets its icon: a pooled cell may come back from another card.
  if (type < 0 || type > 5) {
    CLog::Error("道具类型不存在：" + std::to_string(type));
  } else if (type == static_cast<int>(ItemType::Coin)) {
    UIExtension::SetSprite(Get<engine::Image>("imgItemIcon"), "jb_d", "PublickBK");
  } else {
    // Boosters show their in-level icons, as the reward pop-up does.
    const auto look = UI::MainMenu::GetTaskRewardUI::LookOf(type, amount, 0);
    UIExtension::SetSprite(Get<engine::Image>("imgItemIcon"), look.sprite, look.atlas);
  }
  RefreshGetState();
}

// The count of taken cards is also the index of the next one. With one taken, card 0 is marked as
// received, card 1 is highlighted if it can be taken now, and card 2 shows neither mark.
void SpecialFRewardItem::RefreshGetState() {
  if (!festival_) return;
  bool all = false;
  const bool can = festival_->CheckIsCanGetLoadReward(all);
  if (auto* s = Get("imgSelect")) s->SetActive(can && index == festival_->LoadGetRewardNum());
  if (auto* g = Get("imgAlreadyGet")) g->SetActive(index < festival_->LoadGetRewardNum());
}

// Returns the object to the home list pool; the item itself is destroyed when its owner clears the
// list.
void SpecialFRewardItem::Recycle() {
  if (gameObject()) UnSpawnHomeListItem(gameObject());
}

// ---------------------------------------------------------------- card row

FestivialActivityUICtrl& FestivialActivityUICtrl::Instance() {
  // Built on first use. The registered reset deletes it and clears the pointer, so the next call
  // builds a fresh one.
  static FestivialActivityUICtrl* ctrl = nullptr;
  if (!ctrl) {
    ctrl = new FestivialActivityUICtrl();
    GameFramework::TestResets::Add("FestivialActivityUICtrl", [] {
      delete ctrl;
      ctrl = nullptr;
    });
  }
  return *ctrl;
}

ISpecialActivityLevel* FestivialActivityUICtrl::specialActivityLevel() const { return Festival(activityLevelType); }

void FestivialActivityUICtrl::LoadRewardItems(engine::Transform* container) {
  // The card list sits in the mode base, not in the screen interface, so this casts across to the
  // control's other base. A type without a control stays null.
  auto* festival = dynamic_cast<SpecialLevelModeBase*>(specialActivityLevel());
  if (!festival || !container) return;
  // Returns the cards of an earlier load first, so a repeated Refresh does not double the row. It
  // also clears container_, which is why the new container is stored after it.
  CloseActivityUIBefore();
  container_ = container;
  const int gen = ++generation_;
  // Set before the first request, because OnCardSpawned refuses cards beyond this number.
  expected_ = static_cast<int>(festival->loadRewardList.size());
  // The callback captures only the generation and finds the controller through Instance(), so it
  // holds no pointer that a reset could leave dangling.
  for (int i = 0; i < expected_; ++i)
    SpawnHomeListItem(kCardPath, [gen](engine::GameObject* go) { Instance().OnCardSpawned(go, gen); });
}

// Takes a spawned object into the row or hands it back. If a load ran as generation 2, loading
// again raises the number to 3 on closing and to 4 on starting, so a late card of generation 2 is
// returned to the pool.
void FestivialActivityUICtrl::OnCardSpawned(engine::GameObject* go, int generation) {
  if (!go) return;
  auto* festival = dynamic_cast<SpecialLevelModeBase*>(specialActivityLevel());
  // The page is gone, or opened again since: the card goes straight back.
  if (!festival || !container_ || generation != generation_ ||
      static_cast<int>(specialFRewardItems.size()) >= expected_) {
    UnSpawnHomeListItem(go);
    return;
  }
  // Cards take their index in order of arrival, not of request; the objects are alike until
  // SetData fills them.
  const int i = static_cast<int>(specialFRewardItems.size());
  go->transform().SetParent(container_, false);
  // A pooled object may bring a scale from its last use.
  go->transform().SetLocalScale({1, 1, 1});
  auto item = std::make_unique<SpecialFRewardItem>();
  item->InstantiateNoNewItem(go);
  const int entry = i < static_cast<int>(festival->loadRewardList.size()) ? festival->loadRewardList[static_cast<size_t>(i)] : 0;
  // An entry packs type and amount as type * 1000 + amount: 2005 is type 2 with amount 5. Amounts
  // therefore have to stay below 1000.
  item->SetData(entry / 1000, entry % 1000, i, activityLevelType);
  specialFRewardItems.push_back(std::move(item));
}

void FestivialActivityUICtrl::RefreshRewardItems() {
  for (auto& c : specialFRewardItems) c->RefreshGetState();
}

void FestivialActivityUICtrl::CloseActivityUIBefore() {
  // Dropping the container and raising the generation makes pending spawns stale, so none can join
  // the row after it is cleared.
  container_ = nullptr;
  ++generation_;
  for (auto& c : specialFRewardItems) c->Recycle();
  specialFRewardItems.clear();
}

void RefreshFestivalCards() { FestivialActivityUICtrl::Instance().RefreshRewardItems(); }

void RefreshFestivalNotice(const char* noticeScreen) {
  auto* ui = DatedScreens::Running();
  // Does nothing when no UI runs, the notice is not there, or the screen is of another type.
  if (auto notice = ui ? std::dynamic_pointer_cast<UI::MainMenu::NewYearNoticeUI>(ui->GetUI(noticeScreen)) : nullptr)
    notice->RefreshTimeShow();
}

namespace UI::MainMenu {

// ---------------------------------------------------------------- page

NewYearActivityUI::NewYearActivityUI() {
  UINode = GameFramework::EUINode::UITip;
  OpenAnim = CloseAnim = GameFramework::EUIAnim::None;
}

// The parts are joined without padding, so a month 2 prints as 2 and not 02.
std::string NewYearActivityUI::PeriodText(const std::array<int, 3>& s, const std::array<int, 3>& e) {
  auto day = [](const std::array<int, 3>& d) {
    return std::to_string(d[0]) + "." + std::to_string(d[1]) + "." + std::to_string(d[2]);
  };
  return day(s) + "—" + day(e);
}

void NewYearActivityUI::Awake() {
  SliceBorderedImages(gameObject());
  BaseUI::Awake();
  // The card controller is shared by both festivals and looks up its control by this type, so it
  // must be set before Refresh loads the row.
  FestivialActivityUICtrl::Instance().activityLevelType = Type();
  // CloseBefore hides the banner again.
  AdServices()->ShowBanner();
}

void NewYearActivityUI::OpenLater() {
  BaseUI::OpenLater();
  AdServices()->ReportAcitivityEnter(static_cast<int>(Type()));
  std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
  // Wraps an action so that it runs only while the page exists. The weak pointer keeps the stored
  // handlers from holding the page alive.
  auto on = [weak](std::function<void(NewYearActivityUI&)> act) {
    return [weak, act] {
      if (auto self = std::static_pointer_cast<NewYearActivityUI>(weak.lock())) act(*self);
    };
  };
  auto close = on([](NewYearActivityUI& s) {
    Click();
    s.CloseSelf();
  });
  UIExtension::AddClick(Get("imgMask"), close);
  UIExtension::AddClick(Get<engine::Button>("btnClose"), close);
  UIExtension::AddClick(Get("btnGet"), on([](NewYearActivityUI& s) { s.TakeCard(); }));
  // The doubled card comes through the video button: its press plays the
  // sound, a finished video doubles the card.
  ListenLevelVideoBtn(
      Get<engine::Button>("btnGetDouAD"), "FestivalCardDouble",
      [weak](bool active) {
        auto self = std::static_pointer_cast<NewYearActivityUI>(weak.lock());
        if (!self || !active) return;
        Click();
        // Blocks the plain button while the video is under way, so the card cannot be taken
        // undoubled before the video ends.
        self->videoBusy_ = true;
      },
      [weak, type = Type()](bool success) {
        auto self = std::static_pointer_cast<NewYearActivityUI>(weak.lock());
        // Released on failure too, otherwise a broken-off video would leave the plain button dead.
        if (self) self->videoBusy_ = false;
        // Only a finished video doubles the card, also when the page has closed meanwhile.
        if (!success) return;
        RewardServices()->AddVideoPlayTimes();
        SkinServices()->AddVideoPlayNum();
        // Uses the captured type and not the page, which may be gone. GetCurLoadReward checks
        // again whether a card is due, so a finished video cannot grant one beyond the limit.
        if (auto* fest = Festival(type)) fest->GetCurLoadReward(true);
        if (!self) return;
        self->RefreshCardButtons();
        FestivialActivityUICtrl::Instance().RefreshRewardItems();
      });
  UIExtension::AddClick(Get("btnChallengCup"), on([](NewYearActivityUI& s) { s.Challenge(true); }));
  UIExtension::AddClick(Get("btnChallengBg"), on([](NewYearActivityUI& s) { s.Challenge(false); }));
}

// The control itself decides whether a card is due, so a press on an outdated button gives nothing
// and only brings the display up to date.
void NewYearActivityUI::TakeCard() {
  auto* f = Festival(Type());
  if (!f || videoBusy_) return;
  Click();
  f->GetCurLoadReward(false);
  RefreshCardButtons();
  FestivialActivityUICtrl::Instance().RefreshRewardItems();
}

void NewYearActivityUI::Challenge(bool cup) {
  auto* f = Festival(Type());
  if (!f) return;
  Click();
  // Stored before the mode is entered. The success page reads the same flag later to tell which
  // challenge was won and which skin to unlock.
  f->SetIsCupLevel(cup);
  f->EnterModel();
  CloseSelf();
}

void NewYearActivityUI::Refresh() {
  auto* f = Festival(Type());
  if (!f) return;
  SetText(*this, "texData", PeriodText(f->StartDate(), f->EndDate()));
  const std::string title = LangSource::Get("NewYearActi_Title03");
  SetText(*this, "texCupDec", title + "<color=" + LevelColour() + ">" + f->CupLevelName() + "</color>");
  SetText(*this, "texBgDec", title + "<color=" + LevelColour() + ">" + f->BgLevelName() + "</color>");
  // Each Refresh rebuilds the row; the cards appear as their objects are spawned.
  if (auto* cards = Get("objRewardLoadCards")) FestivialActivityUICtrl::Instance().LoadRewardItems(&cards->transform());
  RefreshCardButtons();
  // Each challenge shows either its play button or its two passed marks, chosen by the same flag.
  Show(*this, "btnChallengBg", !f->IsComBgLevel());
  Show(*this, "imgGetBgFlag", f->IsComBgLevel());
  Show(*this, "btnAlreadyGetBg", f->IsComBgLevel());
  Show(*this, "btnChallengCup", !f->IsComCupLevel());
  Show(*this, "imgGetCupFlag", f->IsComCupLevel());
  Show(*this, "btnAlreadyGetCup", f->IsComCupLevel());
}

void NewYearActivityUI::RefreshCardButtons() {
  auto* f = Festival(Type());
  if (!f) return;
  // Has to start as false, since the check may return without writing it.
  bool all = false;
  const bool can = f->CheckIsCanGetLoadReward(all);
  Show(*this, "btnGet", can);
  Show(*this, "objGetDouAD", can);
  Show(*this, "objAlreadyGet", !can);
  // With no card to take, the tip tells a finished list from one that has cards left but none to
  // take now.
  SetText(*this, "texAlreadyTip", LangSource::Get(all ? "AlreadyGetAll" : "NewYearActi_Tip"));
}

void NewYearActivityUI::CloseBefore() {
  BaseUI::CloseBefore();
  // Gives the cards back while the page closes and turns away spawns still on their way.
  FestivialActivityUICtrl::Instance().CloseActivityUIBefore();
  AdServices()->HideBanner();
  HomeMenuUICtrl::Instance().ShowPopUI();
}

// ---------------------------------------------------------------- success

NewYearLvGameSucUI::NewYearLvGameSucUI() {
  UINode = GameFramework::EUINode::UIPopup;
  OpenAnim = CloseAnim = GameFramework::EUIAnim::None;
}

// Grants the won skin when the page is first filled, not when the button is pressed. granted_
// keeps a repeated Refresh from reporting and unlocking again; without a control it stays unset,
// so a later Refresh can still grant.
void NewYearLvGameSucUI::Refresh() {
  auto* f = Festival(Type());
  if (!f || granted_) return;
  granted_ = true;
  AdServices()->ReportActivitySuc(static_cast<int>(Type()));
  AdServices()->ReportActivityReward(static_cast<int>(Type()), -1);
  AdServices()->ShowBanner();
  const bool cup = f->GetIsCupLevel();
  if (cup) {
    f->SetIsComCupLevel(true);
  } else {
    f->SetIsComBgLevel(true);
  }
  // Tube skins are kind 0, backgrounds kind 1; the won skin's picture replaces the placeholder.
  std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
  SkinServices()->UnlockSkinBySkinID(cup ? 0 : 1, cup ? f->CupRewardSkinID() : f->BgRewardSkinID(),
                                     [weak](int kind, int resIndex) {
                                       // The picture is optional: without an existing skin control
                                       // the placeholder stays, while the unlock has already been
                                       // requested.
                                       auto* skins = NewSkinUIControl::HasInstance() ? NewSkinUIControl::I() : nullptr;
                                       if (!skins) return;
                                       // Runs when the sprite has loaded, possibly after the page
                                       // has closed, so it looks the page up again.
                                       auto show = [weak](engine::Sprite* sprite) {
                                         auto self = weak.lock();
                                         auto* img = self ? self->Get<engine::Image>("imgSkinIcon") : nullptr;
                                         if (!img || !sprite) return;
                                         img->SetSprite(sprite);
                                         // Follows SetSprite because the native size is taken from
                                         // the current sprite.
                                         img->SetNativeSize();
                                       };
                                       if (kind == 0 && skins->cupSkinControl) skins->cupSkinControl->LoadIconSprite(resIndex, show);
                                       if (kind == 1 && skins->bgSkinControl) skins->bgSkinControl->LoadIconSprite(resIndex, show);
                                     });
}

void NewYearLvGameSucUI::OpenLater() {
  BaseUI::OpenLater();
  std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
  const ActivityLevelType type = Type();
  // The reward was granted in Refresh, so this button only leaves the mode and closes the page.
  UIExtension::AddClick(Get("btnGet"), [weak, type] {
      auto self = weak.lock();
      if (!self) return;
      Click();
      AdServices()->HideBanner();
      if (auto* f = Festival(type)) f->ExitModel(true, false);
      self->CloseSelf();
    });
}

// ---------------------------------------------------------------- notice

NewYearNoticeUI::NewYearNoticeUI() {
  UINode = GameFramework::EUINode::UITip;
  OpenAnim = CloseAnim = GameFramework::EUIAnim::None;
}

void NewYearNoticeUI::Awake() {
  SliceBorderedImages(gameObject());
  BaseUI::Awake();
  // Hidden until OpenLater scales it in, so it does not stand at full size beforehand.
  if (auto* body = Get("obj")) body->SetActive(false);
  AdServices()->ShowBanner();
}

void ValentineNoticeUI::Awake() {
  NewYearNoticeUI::Awake();
  if (auto* tip = Get<engine::Text>("TEX_tip02")) tip->SetResizeTextForBestFit(TipShrinks(LangSource::CurrentLang()));
}

// Text in these four languages keeps its set size; in every other language the tip is fitted to
// its box.
bool ValentineNoticeUI::TipShrinks(GameFramework::ELangType lang) {
  using GameFramework::ELangType;
  return lang != ELangType::ZH_CN && lang != ELangType::ZH_TW && lang != ELangType::JA && lang != ELangType::Th;
}

// The body scales in; its buttons answer and the countdown shows once it stands.
void NewYearNoticeUI::OpenLater() {
  BaseUI::OpenLater();
  AdServices()->ReportActivityWarmUp(static_cast<int>(Type()));
  std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
  auto over = [weak] {
    if (auto self = std::static_pointer_cast<NewYearNoticeUI>(weak.lock())) self->OnShowAnimOver();
  };
  // Without a body there is no animation to wait for, so the end step runs directly; otherwise the
  // buttons would never be bound.
  if (auto* body = Get("obj"))
    UtilityWays::Instance().UI_scaleShow(&body->transform(), over, true);
  else
    over();
}

void NewYearNoticeUI::OnShowAnimOver() {
  // Binds once per page, even if the end of the animation is reported again.
  if (bound_) return;
  bound_ = true;
  std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
  UIExtension::AddClick(Get("btnGood"), [weak] {
    if (auto self = weak.lock()) {
      Click();
      self->CloseSelf();
    }
  });
  // The mask closes the notice without the click sound that the button plays.
  UIExtension::AddClick(Get("imgMask"), [weak] {
    if (auto self = weak.lock()) self->CloseSelf();
  });
  // Fills the countdown for the first time; later updates come through RefreshFestivalNotice.
  RefreshTimeShow();
}

void NewYearNoticeUI::RefreshTimeShow() {
  auto* f = Festival(Type());
  // The control can ask for a refresh from outside, so the page may have no object to write to.
  if (!f || !gameObject()) return;
  SetText(*this, "TEX_tiemDown", ExtesionMethod::GetMinSecStr_H(f->NoticeTime(), true));
}

void NewYearNoticeUI::CloseBefore() {
  BaseUI::CloseBefore();
  AdServices()->HideBanner();
  HomeMenuUICtrl::Instance().ShowPopUI();
}

// The Valentine screens are types of their own, so each is registered beside its New Year
// counterpart.
void RegisterFestivalScreens() {
  using GameFramework::UIScreenRegistry;
  UIScreenRegistry::Register<NewYearActivityUI>();
  UIScreenRegistry::Register<ValentineActivityUI>();
  UIScreenRegistry::Register<NewYearLvGameSucUI>();
  UIScreenRegistry::Register<ValentineGameSucUI>();
  UIScreenRegistry::Register<NewYearNoticeUI>();
  UIScreenRegistry::Register<ValentineNoticeUI>();
}

}  // namespace UI::MainMenu
}  // namespace Tolvane

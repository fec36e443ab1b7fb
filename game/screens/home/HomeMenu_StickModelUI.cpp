/*
 * Runs a home screen whose pages sit in a sideways pager and open from a row of tabs, next to a
 * level list, coin and activity displays and a pop-up queue. Pages have two identities: a type,
 * and a slot number that depends on what is unlocked; PageAt and PageOf translate between them.
 * Awake has to come first, as it fills the tab positions and page holders the later steps use.
 * OpenLater then starts the pager and the level list, and once the list reports back BindButtons
 * connects clicks and messages and leads to ShowStep, which may open a queued pop-up. The queue,
 * the click lock and the page to open directly live in the shared NHomeMenuUICtrl, so they outlast
 * a single screen object.
 */
#include "game/screens/home/HomeMenu_StickModelUI.h"

#include "game/foundation/services/ActivityServices.h"
#include "game/foundation/services/RewardServices.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/CLog.h"
#include "framework/GameFrameEntry.h"
#include "game/foundation/audio/AudioCtrl.h"
#include "game/foundation/services/HomeServices.h"
#include "game/foundation/services/SkinServices.h"
#include "game/foundation/services/StickLineServices.h"
#include "game/screens/home/HomeIdleAttractions.h"
#include "game/screens/home/HomeLevelServices.h"
#include "game/screens/home/HomeScreenSize.h"
#include "game/screens/home/StickModelLevelUI.h"
#include "game/screens/level/settle/SettleHome.h"
#include "game/screens/level/settle/SettleLook.h"
#include "game/screens/home/StickLevelItem.h"
#include "game/screens/home/StickModelLevelUICtrl.h"
#include "game/screens/level/settle/GameSettleUICtrl.h"
#include "game/screens/widgets/BgSkinView.h"
#include "game/startup/process/ProcessControl.h"
#include "ui/core/UIModule.h"
#include "ui/input/UIExtension.h"
#include "ui/lang/LangModule.h"
#include "ui/widgets/ActivieCtrlMono.h"
#include "ui/widgets/AutoLayouts.h"
#include "ui/widgets/FlyCoinAnima.h"
#include "ui/widgets/NorSliderHorMono.h"

namespace Tolvane::UI::MainMenu {

using engine::Vector2;
using GameFramework::MsgDispatcher;
using GameFramework::UIExtension;

namespace {
constexpr int kClickSound = 1101;
constexpr int kUINameHomeMenuUI = 2;  // UI_Name.HomeMenuUI

GameFramework::UIModule* Ui() { return GameFramework::GameFrameEntry::HaveModule<GameFramework::UIModule>(); }
// Without a UI module the answer is false, the same as for a screen that is not open.
bool ScreenOpen(const char* name) {
  auto* ui = Ui();
  return ui && ui->GetUI(name);
}

// The outlet names that belong to one page type. A null lock marks a page that has no lock icon,
// so code that walks the table must test it before use.
struct PageNames {
  NPageType type;
  const char* root;
  const char* tab;
  const char* icon;
  const char* lock;
};
// The order of the rows matters: OpenLater pairs them by index with its own list of unlock flags.
constexpr PageNames kPages[] = {
    {NPage::Archieve, "objAchievei", "btnArchieve", "imgNoSelectArchieve", "imgArchieveLock"},
    {NPage::SkinPage, "objSkin", "btnSkin", "imgNoSelectSkin", "imgSkinLock"},
    {NPage::HomePage, "objHome", "btnHome", "imgNoSelectHome", nullptr},
    {NPage::RankPage, "objRank", "btnRank", "imgNoSelectRank", "imgRankLock"},
    {NPage::TolvanePage, "objTolvane", "btnTolvane", "imgNoSelectTolvane", "imgSpuzzleLock"},
};
// Null for a type without a row, such as NPage::None; TabOf and PageRoot pass that null on to
// their callers.
const PageNames* NamesOf(NPageType t) {
  for (const auto& p : kPages)
    if (p.type == t) return &p;
  return nullptr;
}
}  // namespace

// --- page map ---

NPageType HomeMenu_StickModelUI::PageAt(int page, const Unlocks& u) {
  namespace P = NPage;
  // Unlocked pages close up to the left around the home page. With everything unlocked, slots 1 to
  // 5 are Archieve, SkinPage, HomePage, RankPage and TolvanePage. With only skin and rank, slot 1
  // is SkinPage, slot 2 HomePage, slot 3 RankPage, and slots 4 and 5 give None.
  switch (page) {
    case 1: return u.archieve ? P::Archieve : u.skin ? P::SkinPage : P::HomePage;
    case 2: return u.skin && u.archieve ? P::SkinPage : u.skin ? P::HomePage : u.rank ? P::RankPage : P::None;
    case 3:
      return u.skin && u.archieve ? P::HomePage
             : u.skin && u.rank   ? P::RankPage
             : u.rank && u.puzzle ? P::TolvanePage
                                  : P::None;
    case 4: return u.archieve && u.rank ? P::RankPage : u.skin && u.puzzle ? P::TolvanePage : P::None;
    case 5: return u.archieve && u.puzzle ? P::TolvanePage : P::None;
    default: return P::None;
  }
}

// Finds the slot by trying PageAt from 1 upward, so the two cannot drift apart and the lowest
// match wins. With only the skin page unlocked, HomePage gives 2.
int HomeMenu_StickModelUI::PageOf(NPageType type, const Unlocks& u) {
  for (int page = 1; page <= 5; ++page)
    if (PageAt(page, u) == type) return page;
  // A type that has no slot under these unlocks falls back to its own enum value, not to an error
  // mark.
  return static_cast<int>(type);
}

// The leading 1 is the home page, which needs no unlock; skin and rank unlocked make 3.
int HomeMenu_StickModelUI::PageCount(const Unlocks& u) {
  return 1 + static_cast<int>(u.archieve) + static_cast<int>(u.skin) + static_cast<int>(u.rank) +
         static_cast<int>(u.puzzle);
}

// Moves half a tab width right from the tab's x, plus 16 units for Archieve and minus 16 for
// TolvanePage. A tab at x 100 with width 200 gives 216, 184, or 200 for the other pages.
Vector2 HomeMenu_StickModelUI::LockTipPos(NPageType page, Vector2 tab, float tabW, float tipY) {
  const float d = page == NPage::Archieve ? 16.0f : page == NPage::TolvanePage ? -16.0f : 0.0f;
  return {tab.x + tabW / 2 + d, tab.y + tipY};
}

// Asked anew on each call, so a slot number worked out earlier may name another page after an
// unlock. Keep the page type and convert it when it is needed.
HomeMenu_StickModelUI::Unlocks HomeMenu_StickModelUI::unlocks() const {
  auto& c = NHomeMenuUICtrl::Instance();
  return {c.ArchieveIsAlreadyUnlock(), c.SkinIsAlreadyUnlock(), c.RankIsAlreadyUnlock(), c.SpuzzleIsAlreadyUnlock()};
}

// --- life ---

HomeMenu_StickModelUI::HomeMenu_StickModelUI() {
  // The handlers are only built here; BindButtons registers them. They are kept as members because
  // removal has to pass the same handler objects.
  UINode = GameFramework::EUINode::UIWindow;
  OpenAnim = CloseAnim = GameFramework::EUIAnim::None;
  coinHandler_ = MsgDispatcher::EventHandler::Bind(this, &HomeMenu_StickModelUI::RefreshCoinShow);
  boxTimeHandler_ = MsgDispatcher::EventHandler::Bind(this, &HomeMenu_StickModelUI::RefreshBoxTimeShow);
  taskDotHandler_ = MsgDispatcher::EventHandler([this](const GameFramework::ArgList& a) {
    // The type is tested before the cast, so a missing or differently typed argument counts as off
    // instead of throwing.
    const bool on = !a.empty() && a[0].type() == typeid(bool) && std::any_cast<bool>(a[0]);
    if (auto* dot = Get("AchiTaskRedReportDotObj")) dot->SetActive(on && unlocks().archieve);
  });
  // A screen opened from here lowers the mask when it closes.
  closeUiHandler_ = MsgDispatcher::EventHandler([this](const GameFramework::ArgList& a) {
    // The home's own closing must not open the next pop-up. The sender is recognised only when the
    // argument is stored exactly as a BaseUI pointer.
    if (!a.empty() && a[0].type() == typeid(GameFramework::BaseUI*) && std::any_cast<GameFramework::BaseUI*>(a[0]) == this)
      return;
    NHomeMenuUICtrl::Instance().ShowPopUI();
  });
  skinDotHandler_ = MsgDispatcher::EventHandler([this](const GameFramework::ArgList& a) {
    const bool on = !a.empty() && a[0].type() == typeid(bool) && std::any_cast<bool>(a[0]);
    if (auto* dot = Get("objSkinRedEff")) dot->SetActive(on);
  });
}

// The handlers hold a raw pointer to this object, so none may stay registered after it is gone,
// even if CloseBefore did not run.
HomeMenu_StickModelUI::~HomeMenu_StickModelUI() {
  MsgDispatcher::RemoveEventListener("RefreshCoinShow", coinHandler_);
  MsgDispatcher::RemoveEventListener("RefreshBoxTimeShow", boxTimeHandler_);
  MsgDispatcher::RemoveEventListener("RrfreshTaskRedPointShow", taskDotHandler_);
  MsgDispatcher::RemoveEventListener("RrfreshSkinRedPointShow", skinDotHandler_);
  MsgDispatcher::RemoveEventListener("CloseUI", closeUiHandler_);
}

// Null for an unknown outlet, for an object that no longer exists and for a transform that is not
// a RectTransform, so one null test at the caller covers the three cases.
engine::RectTransform* HomeMenu_StickModelUI::RectOf(const std::string& outlet) const {
  auto it = objectList_.find(outlet);
  if (it == objectList_.end() || !it->second) return nullptr;
  return dynamic_cast<engine::RectTransform*>(&it->second->transform());
}

engine::RectTransform* HomeMenu_StickModelUI::TabOf(NPageType page) const {
  const PageNames* n = NamesOf(page);
  return n ? RectOf(n->tab) : nullptr;
}

engine::GameObject* HomeMenu_StickModelUI::PageRoot(NPageType page) const {
  const PageNames* n = NamesOf(page);
  return n ? Get(n->root) : nullptr;
}

// Null until Awake has added the component to the scroll content, hence the test at each use.
GameFramework::NorSliderHorMono* HomeMenu_StickModelUI::pager() const {
  return Get<GameFramework::NorSliderHorMono>("PageScrollContent");
}

void HomeMenu_StickModelUI::Awake() {
  SliceBorderedImages(gameObject());
  BgSkinView::Gather(*this);
  started_ = false;
  bound_ = false;
  auto& ctrl = NHomeMenuUICtrl::Instance();
  // Open argument 0 tells whether the player comes back from a passed level, argument 1 which page
  // to open. A page number outside 1 to 5, such as 0 or 7, becomes the home page.
  ctrl.isPassLevelBack = GetArg<bool>(0);
  const int page = GetArg<int>(1);
  ctrl.directOpenPage = page >= 1 && page <= 5 ? static_cast<NPageType>(page) : NPage::HomePage;
  coinFly_.reset();
  for (const auto& p : kPages)
    if (p.type != NPage::HomePage)
      if (auto* canvas = Get<engine::Canvas>(p.root)) canvas->SetSortingLayerName("UIWindow");
  // The button row is laid out before the tab positions are read below. The other order would
  // store places from before the layout, and the selection flag would later move to them.
  if (auto* layout = Get<GameFramework::MidLayoutMono>("objBtnLayout")) layout->ResetLayOut();
  for (const auto& p : kPages)
    if (auto* tab = TabOf(p.type)) tabPos_[p.type] = tab->anchoredPosition();
  ctrl.OnInit();
  if (auto* icon = RectOf("imgIcon")) ctrl.coinIconPos = icon->position();
  ctrl.boxKeyRect = RectOf("imgBoxKey");
  // Emptied first, so that holders gathered by an earlier run are not mixed with the new ones.
  pageHolders_.clear();
  if (auto* content = Get("PageScrollContent")) {
    if (!content->GetComponent<GameFramework::NorSliderHorMono>())
      content->AddComponent<GameFramework::NorSliderHorMono>();
    // The three page holders are the pager's first children.
    for (int i = 0; i < content->transform().childCount() && pageHolders_.size() < 3; ++i) {
      engine::GameObject& child = content->transform().GetChild(i)->gameObject();
      // Searching backwards from position 0 makes this a starts-with test: "page1" passes,
      // "mypage" does not.
      if (child.Name().rfind("page", 0) != 0) continue;
      auto* holder = child.GetComponent<GameFramework::PageShow>();
      pageHolders_.push_back(holder ? holder : child.AddComponent<GameFramework::PageShow>());
    }
    // The pager gets the same holders that AdjustPageChild later fills, so both work on one set of
    // objects.
    if (auto* p = content->GetComponent<GameFramework::NorSliderHorMono>())
      for (auto* holder : pageHolders_) p->objPageShows.emplace_back(holder);
  }
}

// Brings sizes and displays up to date without touching the buttons or the chosen page, which is
// why ReloadFromRecords can use it on an open home.
void HomeMenu_StickModelUI::Refresh() {
  auto& list = StickModelLevelUICtrl::Instance();
  // downSpace is the top edge of the lower bar. A bar at y 0 with height 260 on a 1920-unit screen
  // gives FitList 1920 + 300 - 260 = 1960, and the middle part starts at y 260.
  if (auto* down = RectOf("objDown")) list.downSpace = down->anchoredPosition().y + down->rect().height;
  if (auto* middle = RectOf("objMiddle"); middle && rectTransform()) {
    StickModelLevelUICtrl::FitList(middle, rectTransform()->rect().height + 300 - list.downSpace);
    middle->SetAnchoredPosition({0, list.downSpace});
  }
  for (const char* name : {"objDown", "objMiddle"})
    if (auto* canvas = Get<engine::Canvas>(name)) canvas->SetSortingLayerName("UIWindow");
  if (auto* p = pager()) {
    // One screen width for each of the three page holders, set before InitContent runs; a width of
    // 1080 gives 3240.
    if (auto* content = RectOf("PageScrollContent"))
      content->SetSizeDelta({3 * HomeScreenSize::UIScreenWidth(), content->sizeDelta().y});
    p->InitContent();
  }
  // The flag means "show the number at once". A coin count left in initCoinNum makes it false, and
  // RefreshCoinShow then plays the flight from that older count.
  RefreshCoinShow({GameSettleUICtrl::Instance().initCoinNum == 0});
  RefreshSavePortCoinShow();
  RefreshRaceModel();
  RefreshTreasureModel(false);
  ActivityServices()->CheckEndActivityLevel();
}

void HomeMenu_StickModelUI::ReloadFromRecords() {
  // Not laid out yet: the layout reads the records when it arrives.
  if (!gameObject() || IsDisposed()) return;
  GameFramework::CLog::UILog("HomeMenu_StickModelUI: the records were read again");
  Refresh();
  RefreshBgSkin();
  // The ball list moves to the restored line's selected level, as its build starts there.
  auto& list = StickModelLevelUICtrl::Instance();
  // A selected index of 0 or less is raised to 1, the first level.
  list.GotoLevel(std::max(1, StickLineServices()->CurSelectLevelIndex()), nullptr);
  list.RefreshItemSelectState();
}

void HomeMenu_StickModelUI::OpenLater() {
  BaseUI::OpenLater();
  if (ProcessControl::I()->curProcessData.isRemoveHome)
    GameFramework::CLog::UILog("HomeMenu_StickModelUI: the home would be removed, but this game keeps it");
  auto& ctrl = NHomeMenuUICtrl::Instance();
  // A page asked for directly is opened before the pager starts, so it has been requested by the
  // time DirectOpen moves there.
  if (ctrl.directOpenPage == NPage::Archieve) ctrl.OpenArchieveUI(RectOf("objAchievei"), Get("PageScrollContent"));
  if (ctrl.directOpenPage == NPage::TolvanePage) ctrl.OpenSpuzzleModelUI(RectOf("objTolvane"), Get("PageScrollContent"));
  // Read once, so the lock icons, the home slot and the page count set below agree with each
  // other. The pager's callbacks read the unlocks again when they run.
  const Unlocks u = unlocks();
  ctrl.CheckArchieveUnlock();
  ctrl.CheckSkinUnlock();
  ctrl.CheckRankUnlock();
  ctrl.CheckTolvaneUnlock();
  // Same order as kPages. The fixed true stands for the home page.
  const bool open[] = {u.archieve, u.skin, true, u.rank, u.puzzle};
  for (size_t i = 0; i < std::size(kPages); ++i) {
    if (kPages[i].lock)
      if (auto* lock = Get(kPages[i].lock)) lock->SetActive(!open[i]);
    if (auto* icon = Get(kPages[i].icon)) icon->SetActive(open[i]);
  }
  curShowPageType = NPage::HomePage;
  // The home slot moves with the unlocks: 1 with nothing unlocked, 3 with everything.
  const int h = PageOf(NPage::HomePage, u);
  if (auto* p = pager()) {
    std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
    // The callbacks hold a weak pointer, so one that arrives after the screen was destroyed does
    // nothing. This one is added before InitData starts the pager.
    p->AddAfterInitCallBack([weak] {
      if (auto self = std::static_pointer_cast<HomeMenu_StickModelUI>(weak.lock())) self->DirectOpen();
    });
    // The first argument is capped at 3 because there are only three page holders; the second is
    // the uncapped home slot. With everything unlocked the call gets 3, 3, 1, 5.
    p->InitData(std::min(h, 3), h, 1, PageCount(u),
                [weak](int page) {
                  if (auto self = std::static_pointer_cast<HomeMenu_StickModelUI>(weak.lock())) self->OnPageChanged(page);
                },
                [weak] {
                  if (auto self = std::static_pointer_cast<HomeMenu_StickModelUI>(weak.lock())) self->OpenAllPages();
                },
                nullptr, nullptr);
  }
  std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
  // Buttons are connected only when the level list reports back, so until then a press on them has
  // no effect. A home disposed in the meantime is skipped.
  StickModelLevelUICtrl::Instance().InstanceLevelItems(RectOf("objMiddle"), [weak] {
    if (auto self = std::static_pointer_cast<HomeMenu_StickModelUI>(weak.lock()); self && !self->IsDisposed())
      self->BindButtons();
  });
  PlaceBgEffect(Get<engine::RawImage>("imgBg"), RectOf("objBgEff"));
}

// Only Archieve and TolvanePage can be opened directly, the two that OpenLater opens in advance.
// For any other wish the home page stays.
void HomeMenu_StickModelUI::DirectOpen() {
  auto& ctrl = NHomeMenuUICtrl::Instance();
  if (curShowPageType == ctrl.directOpenPage) return;
  if (ctrl.directOpenPage != NPage::Archieve && ctrl.directOpenPage != NPage::TolvanePage) return;
  if (auto* p = pager()) p->ShowPageTw(PageOf(ctrl.directOpenPage, unlocks()), true, false, true);
  // The flag jumps to its tab without a tween. When OnPageChanged later compares positions, it
  // finds no distance left to cover.
  if (auto* flag = RectOf("imgSelectFlg")) flag->SetAnchoredPosition(tabPos_[ctrl.directOpenPage]);
}

// Asks for the four pages besides the home page and only then spreads them over the holders.
void HomeMenu_StickModelUI::OpenAllPages() {
  HidePageLockTip();
  auto& ctrl = NHomeMenuUICtrl::Instance();
  auto* source = Get("PageScrollContent");
  ctrl.OpenSkinUI(RectOf("objSkin"), source);
  ctrl.OpenArchieveUI(RectOf("objAchievei"), source);
  ctrl.OpenRankUI(RectOf("objRank"), source);
  ctrl.OpenSpuzzleModelUI(RectOf("objTolvane"), source);
  AdjustPageChild();
}

// Up to five pages share three holders. Each holder says which slot it now shows, and that slot's
// page root is moved under it. If a holder goes from slot 2 to slot 5 with everything unlocked,
// objSkin leaves it and objTolvane moves in.
void HomeMenu_StickModelUI::AdjustPageChild() {
  const Unlocks u = unlocks();
  for (auto* holder : pageHolders_) {
    if (!holder) continue;
    const int page = holder->curPageIndex;
    if (page < 1 || page > 5) continue;
    const NPageType type = PageAt(page, u);
    engine::GameObject* root = PageRoot(type);
    if (!root) continue;
    engine::Transform& ht = holder->transform();
    engine::Transform* parent = ht.parent();
    // The page that leaves is hidden and parked beside the holder, not destroyed, so it can be
    // attached again later. Names are compared so that a page already in the right place is not
    // moved out.
    if (ht.childCount() > 0 && parent && parent->gameObject().activeInHierarchy()) {
      engine::Transform* child = ht.GetChild(0);
      if (child && child->gameObject().Name() != root->Name()) {
        child->SetParent(parent, false);
        child->gameObject().SetActive(false);
      }
    }
    // An inactive holder takes no page. The local position, rotation and scale are reset because
    // SetParent with false keeps the local values from the former parent, which would shift the
    // page in its new holder.
    if (holder->gameObject().activeSelf()) {
      root->transform().SetParent(&ht, false);
      root->transform().SetLocalPosition({0, 0, 0});
      root->transform().SetLocalRotation(engine::Quaternion::identity());
      root->transform().SetLocalScale({1, 1, 1});
      root->SetActive(true);
    }
  }
}

void HomeMenu_StickModelUI::OnPageChanged(int page) {
  if (auto* list = StickModelLevelUICtrl::Instance().circleList.Get()) list->isPassEvent = false;
  // This keeps the bare slot number in the page type's clothing, while curShowPageType below holds
  // the page really shown. With nothing unlocked, slot 1 is HomePage, so compare pages through
  // curShowPageType.
  curPageType = static_cast<NPageType>(page);
  AdjustPageChild();
  curShowPageType = PageAt(page, unlocks());
  for (const auto& p : kPages)
    if (auto* icon = RectOf(p.icon)) {
      // The shown page's icon grows to 136 units, and the others go back to 112.
      const float s = p.type == curShowPageType ? 136.0f : 112.0f;
      icon->SetSizeDelta({s, s});
    }
  if (curShowPageType != NPage::SkinPage)
    RefreshCoinBtn(true);
  else
    SkinServices()->RefreshSkinScreenButtons();
  auto* flag = RectOf("imgSelectFlg");
  const auto target = tabPos_.find(curShowPageType);
  // Skipped when the flag is already within 0.001 units of the tab or the page has no stored
  // position.
  if (flag && target != tabPos_.end() && std::fabs(flag->anchoredPosition().x - target->second.x) > 0.001f) {
    // The running tween is stopped first; two of them would pull the flag to different tabs.
    selectFlagTween_.Kill();
    engine::Ref<engine::RectTransform> f = flag;
    selectFlagTween_ = engine::Tweens::To<Vector2>([f] { return f ? f->anchoredPosition() : Vector2{}; },
                                                   [f](const Vector2& p) {
                                                     if (f) f->SetAnchoredPosition(p);
                                                   },
                                                   target->second, 0.2f);
  }
  // Opens the click lock that OnTab or OnAddCoin closed, now that the page change has arrived.
  NHomeMenuUICtrl::Instance().tempClick = false;
}

// --- buttons ---

void HomeMenu_StickModelUI::BindButtons() {
  // A second pass would add each click and message listener again. CloseBefore clears the flag, so
  // a home opened again is bound anew.
  if (bound_) return;
  bound_ = true;
  std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
  auto bind = [&](const std::string& name, std::function<void(HomeMenu_StickModelUI&)> act) {
    auto* go = Get(name);
    if (!go) return;
    // The click keeps a weak pointer rather than this object itself, so a press after disposal is
    // ignored and the button does not keep the screen alive.
    auto run = [weak, act] {
      if (auto self = std::static_pointer_cast<HomeMenu_StickModelUI>(weak.lock()); self && !self->IsDisposed())
        act(*self);
    };
    // An outlet without a Button component still becomes clickable through the plain object
    // version.
    if (auto* b = go->GetComponent<engine::Button>())
      UIExtension::AddClick(b, run);
    else
      UIExtension::AddClick(go, run);
  };
  for (const auto& p : kPages) {
    const NPageType t = p.type;
    bind(p.tab, [t](HomeMenu_StickModelUI& s) { s.OnTab(t); });
    if (p.lock) bind(p.lock, [t](HomeMenu_StickModelUI& s) { s.ShowPageLockTip(t); });
  }
  bind("btnStart", [](HomeMenu_StickModelUI& s) { s.OnStart(); });
  bind("btnGoto", [](HomeMenu_StickModelUI& s) {
    s.HidePageLockTip();
    AudioCtrl::Instance().PlayAudio(kClickSound);
    StickModelLevelUICtrl::Instance().GotoCurLevel();
    if (auto* go = s.Get("btnGoto")) go->SetActive(false);
  });
  bind("btnSetting", [](HomeMenu_StickModelUI& s) {
    s.HidePageLockTip();
    AudioCtrl::Instance().PlayAudio(kClickSound);
    HomeServices()->OpenHomeScreen(ProcessControl::I()->curProcessData.settingUIName, "NewSettingUI",
                                   {kUINameHomeMenuUI});
    // While the mask is up CheckShowPopUI opens nothing, so no queued pop-up appears over the
    // settings.
    s.SetImgFillMask(true);
  });
  bind("btnSavePort", [](HomeMenu_StickModelUI& s) {
    s.HidePageLockTip();
    AudioCtrl::Instance().PlayAudio(kClickSound);
    HomeServices()->OpenHomeScreen("Tolvane.UI.MainMenu", "SavePortUI", {});
  });
  bind("btnTreasureBox", [](HomeMenu_StickModelUI&) {
    AudioCtrl::Instance().PlayAudio(kClickSound);
    NHomeMenuUICtrl::Instance().ShowKeyLevel();
  });
  bind("objCompetition", [](HomeMenu_StickModelUI&) {
    HomeServices()->OpenHomeScreen("Tolvane.UI.MainMenu", "RaceProShowUI", {kUINameHomeMenuUI});
  });
  bind("btnAddCoin", [](HomeMenu_StickModelUI& s) { s.OnAddCoin(); });
  BgSkinView::Follow(shared_from_this(), "HomeMenu_StickModelUI.RefreshBgSkin",
                     [](GameFramework::BaseUI& s) { static_cast<HomeMenu_StickModelUI&>(s).RefreshBgSkin(); });
  // The handler is called by hand once for the starting state, as the message it listens to only
  // reports later changes.
  if (ProcessControl::I()->curProcessData.isOpenArchieve) taskDotHandler_({std::any(RewardServices()->CheckTaskBadge())});
  MsgDispatcher::AddEventListener("RrfreshTaskRedPointShow", taskDotHandler_);
  MsgDispatcher::AddEventListener("RrfreshSkinRedPointShow", skinDotHandler_);
  MsgDispatcher::AddEventListener("RefreshCoinShow", coinHandler_);
  MsgDispatcher::AddEventListener("RefreshBoxTimeShow", boxTimeHandler_);
  MsgDispatcher::AddEventListener("CloseUI", closeUiHandler_);
  auto& ctrl = NHomeMenuUICtrl::Instance();
  // Only the first home of the run waits for uiShowTime. Clearing the flag before the wait starts
  // means a later binding goes straight to ShowStep.
  if (ctrl.isFirstOpen) {
    ctrl.isFirstOpen = false;
    ctrl.uiShowTime.Start([weak] {
      if (auto self = std::static_pointer_cast<HomeMenu_StickModelUI>(weak.lock()); self && !self->IsDisposed())
        self->ShowStep();
    });
  } else {
    ShowStep();
  }
}

void HomeMenu_StickModelUI::ShowStep() {
  // The wait is stopped on both ways in, because ShowStep is also called without it.
  NHomeMenuUICtrl::Instance().uiShowTime.Stop();
  if (auto* root = gameObject())
    if (auto* wait = root->GetComponent<GameFramework::WaitFrameShow>()) wait->ShowOperaObjs(true);
  if (curShowPageType == NPage::HomePage) CheckShowPopUI(false);
}

// Closes the click lock until the pager reports the new page, so quick presses on several tabs
// start one change only. A press on the current tab returns before the lock, since no page change
// would follow to open it.
void HomeMenu_StickModelUI::OnTab(NPageType page) {
  HidePageLockTip();
  auto& ctrl = NHomeMenuUICtrl::Instance();
  if (curShowPageType == page || ctrl.tempClick) return;
  auto* source = Get("PageScrollContent");
  ctrl.tempClick = true;
  AudioCtrl::Instance().PlayAudio(kClickSound);
  if (page == NPage::HomePage) {
    // Forced, because curShowPageType still names the page being left, and the home-only test
    // would otherwise refuse.
    CheckShowPopUI(true);
  } else if (page == NPage::SkinPage) {
    ctrl.OpenSkinUI(RectOf("objSkin"), source);
  } else if (page == NPage::RankPage) {
    ctrl.OpenRankUI(RectOf("objRank"), source);
  } else if (page == NPage::Archieve) {
    ctrl.OpenArchieveUI(RectOf("objAchievei"), source);
  } else if (page == NPage::TolvanePage) {
    ctrl.OpenSpuzzleModelUI(RectOf("objTolvane"), source);
    GameFramework::CLog::Log("AdjustPageChild:" + std::to_string(PageOf(page, unlocks())));
  }
  if (auto* p = pager()) p->ShowPageTw(PageOf(page, unlocks()), true, true, true);
}

void HomeMenu_StickModelUI::OnStart() {
  HidePageLockTip();
  // Two quick presses would enter the level twice. Awake sets the flag back.
  if (started_) return;
  started_ = true;
  AudioCtrl::Instance().PlayAudio(kClickSound);
  NHomeMenuUICtrl::Instance().StartGame();
  CloseSelf();
}

void HomeMenu_StickModelUI::OnAddCoin() {
  HidePageLockTip();
  auto& ctrl = NHomeMenuUICtrl::Instance();
  if (ctrl.tempClick) return;
  ctrl.tempClick = true;
  AudioCtrl::Instance().PlayAudio(kClickSound);
  const int page = SkinServices()->AddCoinSkinPage();
  ctrl.OpenSkinUI(RectOf("objSkin"), Get("PageScrollContent"));
  // Taken before the pager is asked to move, since the answer decides both how the lock is
  // released and whether the message is sent.
  const bool onSkins = curShowPageType == NPage::SkinPage;
  if (!onSkins) {
    if (auto* p = pager()) p->ShowPageTw(PageOf(NPage::SkinPage, unlocks()), true, true, true);
  } else {
    // Already on the skin page there is no page change, so OnPageChanged will not open the lock
    // and it is opened here.
    ctrl.tempClick = false;
  }
  // Left out only when the wanted skin page is already in view; from any other page it is sent
  // even if that skin page was the last one chosen.
  if (!(onSkins && SkinServices()->CurShowSkinPage() == page)) MsgDispatcher::SendMessage("GotoAddCoin", {std::any(page)});
}

void HomeMenu_StickModelUI::ShowPageLockTip(NPageType page) {
  auto* tip = RectOf("imgPageLockTip");
  auto* tab = TabOf(page);
  // Tested before anything moves, so a missing outlet leaves the tip as it was.
  if (!tip || !tab) return;
  auto& ctrl = NHomeMenuUICtrl::Instance();
  tip->SetAnchoredPosition(LockTipPos(page, tabPos_[page], tab->rect().width, tip->anchoredPosition().y));
  // The same shift as in LockTipPos, given to the arrow with the opposite sign: the tip goes 16 to
  // the right for Archieve and its arrow 16 to the left. Change both places together.
  const float d = page == NPage::Archieve ? 16.0f : page == NPage::TolvanePage ? -16.0f : 0.0f;
  if (auto* arrow = RectOf("imgPageLockArrow")) arrow->SetAnchoredPosition({-d, -112});
  const int level = page == NPage::SkinPage   ? ctrl.skinUnlockLv
                    : page == NPage::RankPage ? ctrl.rankUnlockLv
                    : page == NPage::Archieve ? ctrl.archieveUnlockLv
                                                  : ctrl.spuzzleUnlockLv;
  if (auto* text = Get<engine::Text>("texPageLockTip")) {
    auto* lang = GameFramework::GameFrameEntry::HaveModule<GameFramework::LangModule>();
    // Without a language module the bare level number is shown, for example "12".
    text->SetText(lang ? lang->GetFormat("LockTipTex", {level}) : std::to_string(level));
  }
  tip->gameObject().SetActive(true);
}

void HomeMenu_StickModelUI::HidePageLockTip() {
  if (auto* tip = Get("imgPageLockTip")) tip->SetActive(false);
}

// --- displays ---

void HomeMenu_StickModelUI::RefreshCoinShow(const GameFramework::ArgList& args) {
  auto* text = Get<engine::Text>("texCoinNum");
  if (!text) return;
  // Coins fly only for an explicit false. No argument, true or another type writes the current
  // count at once.
  const bool fly = !args.empty() && args[0].type() == typeid(bool) && !std::any_cast<bool>(args[0]);
  auto* root = Get("objFlyCoins");
  auto* icon = RectOf("imgIcon");
  if (fly && root && icon) {
    auto& settle = GameSettleUICtrl::Instance();
    // The text starts from the count before the reward, with a negative one shown as 0. The stored
    // count is then cleared, so the next Refresh does not play the same flight again.
    text->SetText(std::to_string(std::max(0, settle.initCoinNum)));
    settle.initCoinNum = 0;
    root->transform().SetPosition(SettleHome::Instance().coinStartPosInGS);
    engine::Ref<engine::Text> t = text;
    // The final count is read when this callback runs, so coins gained during the flight are
    // included. The text is held as a Ref in case it is gone by then.
    coinFly_ = std::make_unique<GameFramework::FlyCoinAnima>(root, &icon->transform(), nullptr, [t] {
      if (t) t->SetText(std::to_string(HomeLevelServices()->CoinNum()));
    });
    coinFly_->StartFlyCoin();
    return;
  }
  text->SetText(std::to_string(HomeLevelServices()->CoinNum()));
}

void HomeMenu_StickModelUI::RefreshSavePortCoinShow() {
  auto& level = HomeLevelServices().Get();
  auto* pot = Get("btnSavePort");
  // A locked pot returns early and leaves the button's visibility as it was.
  if (!pot || !level.IsUnlockSavePort()) return;
  pot->SetActive(true);
  // A full pot hides its number, shows texFill and takes the second sprite.
  const bool full = level.SavePortIsFill();
  if (auto* coin = Get<engine::Text>("texSavePortCoin")) {
    coin->SetText(std::to_string(level.SavePortCoin()));
    coin->gameObject().SetActive(!full);
  }
  if (auto* icon = Get<engine::Image>("imgSavePortIcon")) {
    const std::string path = SettleHome::SavePortSprite(full ? 2 : 1);
    // Splits at the first slash: "atlas/pot" gives the sprite name "pot" and the folder "atlas".
    // With no slash, both parts are the whole string.
    const auto cut = path.find('/');
    GameFramework::UIExtension::SetSprite(icon, path.substr(cut + 1), path.substr(0, cut), false);
  }
  if (auto* fill = Get("texFill")) fill->SetActive(full);
  // Laid out again last, after the pot has been switched on in its column.
  if (auto* column = Get<GameFramework::MidLayoutMono>("objLeft")) column->ResetLayOut();
}

void HomeMenu_StickModelUI::RefreshBgSkin() { BgSkinView::Refresh(shared_from_this()); }

// The key shows only together with the box: when the box may not show, showKey is overruled.
void HomeMenu_StickModelUI::RefreshTreasureModel(bool showKey) {
  auto* box = Get("btnTreasureBox");
  auto* key = Get("imgBoxKey");
  if (!box || !key) return;
  auto& ctrl = NHomeMenuUICtrl::Instance();
  if (ctrl.CheckTreasureBoxShow()) {
    RefreshBoxTimeShow({});
    box->SetActive(true);
  } else {
    box->SetActive(false);
    showKey = false;
  }
  key->SetActive(showKey);
  // Stored for a hidden box too, so the position follows the last refresh either way.
  ctrl.treasureIconPos = box->transform().position();
}

void HomeMenu_StickModelUI::RefreshBoxTimeShow(const GameFramework::ArgList&) {
  if (auto* t = Get<engine::Text>("texTreasureTime")) t->SetText(NHomeMenuUICtrl::Instance().GetCurTreasuteTimeCount());
}

void HomeMenu_StickModelUI::RefreshRaceModel() {
  if (auto* race = Get("objCompetition")) race->SetActive(NHomeMenuUICtrl::Instance().CheckRaceShow(RectOf("objPlayers")));
}

void HomeMenu_StickModelUI::RefreshCoinBtn(bool show) {
  // Only the image is switched, the object stays active. It shows while a coin skin is still to be
  // unlocked and the skin page is open to the player.
  if (auto* img = Get<engine::Image>("btnAddCoin"))
    img->SetEnabled(show && !SkinServices()->IsUnlockAllCoinSkin() && unlocks().skin);
}

void HomeMenu_StickModelUI::RefreshBtnGotoShow(bool show, bool interactable) {
  auto* go = Get("btnGoto");
  if (!go) return;
  go->SetActive(show);
  // A hidden button keeps its earlier interactable state; the argument counts only together with
  // show.
  if (show)
    if (auto* b = go->GetComponent<engine::Button>()) b->SetInteractable(interactable);
}

// Returns true only if it passed the queue on to ShowPopUI. It refuses while the mask is up, the
// queue is empty or one of two reward screens is open. force lifts only the home page condition.
bool HomeMenu_StickModelUI::CheckShowPopUI(bool force) {
  auto* mask = Get("imgfullMask");
  if (!mask) return false;
  auto& ctrl = NHomeMenuUICtrl::Instance();
  // With nothing queued and no mask, the quiet moment is used to try the pot's shake, whichever
  // page is shown.
  if (!mask->activeSelf() && ctrl.popUITypes.empty()) TryShakeSavePort(Get("imgSavePortIcon"), potShake_);
  if (mask->activeSelf() || ctrl.popUITypes.empty()) return false;
  if (curShowPageType != NPage::HomePage && !force) return false;
  if (ScreenOpen("TreasureTipUI") || ScreenOpen("GiftGetUI")) return false;
  ctrl.ShowPopUI();
  return true;
}

void HomeMenu_StickModelUI::SetImgFillMask(bool on) {
  if (auto* mask = Get("imgfullMask")) mask->SetActive(on);
}

void HomeMenu_StickModelUI::RefreshImgFullMask() {
  if (auto* mask = Get("imgfullMask")) mask->SetActive(!NHomeMenuUICtrl::Instance().popUITypes.empty());
}

// Unlike OnTab, this neither tests nor sets the click lock, so it also works while a tab change is
// under way.
void HomeMenu_StickModelUI::GotoTolvane() {
  if (curShowPageType == NPage::TolvanePage) return;
  NHomeMenuUICtrl::Instance().OpenSpuzzleModelUI(RectOf("objTolvane"), Get("PageScrollContent"));
  if (auto* p = pager()) p->ShowPageTw(PageOf(NPage::TolvanePage, unlocks()), true, true, true);
}

void HomeMenu_StickModelUI::PlayOncePassLvEff() {
  auto& ctrl = NHomeMenuUICtrl::Instance();
  auto* eff = RectOf("objOnceEffect");
  auto* item = StickModelLevelUICtrl::Instance().GetHomeLevelItemCtrlByIndex(HomeLevelServices()->CurMaxLevelIndex());
  auto* anchor = item ? item->oncePassFlagRect() : nullptr;
  // With nothing to play, the animation is reported as finished at once, so code that waits for
  // onceFlgAnimIsCom is not held up.
  if (!eff || !anchor || onceSeq_.IsActive()) {
    ctrl.onceFlgAnimIsCom = true;
    return;
  }
  if (auto* born = RectOf("objOnceEffBorn")) eff->SetPosition(born->position());
  eff->gameObject().SetActive(true);
  // Keeps the world position, so the effect stays at its birth point while its anchored position
  // becomes the offset from the level's flag. Moving that offset to zero is then the flight. The
  // scale is set afterwards, as the new parent may have changed it.
  eff->SetParent(anchor, true);
  eff->SetLocalScale({1, 1, 1});
  engine::Ref<engine::RectTransform> f = eff;
  auto scale = [f](float to) {
    return engine::Tweens::To<float>([f] { return f ? f->localScale().x : 1.0f; },
                                     [f](const float& s) {
                                       if (f) f->SetLocalScale({s, s, 1});
                                     },
                                     to, 0.25f);
  };
  onceSeq_ = engine::Tweens::NewSequence();
  // Three steps of 0.25 seconds each: grow to 1.2, shrink to 1, fly. The closing callback comes
  // after 0.75 seconds.
  onceSeq_.Append(scale(1.2f))
      .Append(scale(1.0f))
      .Append(engine::Tweens::To<Vector2>([f] { return f ? f->anchoredPosition() : Vector2{}; },
                                          [f](const Vector2& p) {
                                            if (f) f->SetAnchoredPosition(p);
                                          },
                                          Vector2{0, 0}, 0.25f))
      .AppendCallback([f] {
        StickModelLevelUICtrl::Instance().AfterOnceFlgMoveCom();
        if (f) f->gameObject().SetActive(false);
        NHomeMenuUICtrl::Instance().onceFlgAnimIsCom = true;
      });
}

void HomeMenu_StickModelUI::ForceStopPosAnim() {
  if (!StickModelLevelUICtrl::Instance().isAutoPop) return;
  // Read before the kill, after which the sequence no longer counts as active.
  const bool running = onceSeq_.IsActive();
  onceSeq_.Kill(false);
  StickModelLevelUICtrl::Instance().ForceStopPosAnim();
  if (running) {
    // The sequence was cut off before its closing callback, so that callback's work is done here
    // and the level's flag still reaches its end state.
    StickModelLevelUICtrl::Instance().AfterOnceFlgMoveCom();
    if (auto* eff = Get("objOnceEffect")) eff->SetActive(false);
  }
  NHomeMenuUICtrl::Instance().onceFlgAnimIsCom = true;
}

void HomeMenu_StickModelUI::CloseBefore() {
  BaseUI::CloseBefore();
  // Tweens, coin flight and shake are stopped before the objects they move are put away.
  selectFlagTween_.Kill();
  onceSeq_.Kill(false);
  if (coinFly_) coinFly_->KillAnimaSqe();
  coinFly_.reset();
  potShake_.Stop();
  if (auto* eff = RectOf("objOnceEffect")) {
    // PlayOncePassLvEff hangs the effect under a level item. It goes back under the home page so
    // that it does not stay with an item of the list.
    if (auto* home = RectOf("objHome")) eff->SetParent(home, false);
    eff->gameObject().SetActive(false);
  }
  MsgDispatcher::RemoveEventListener("RefreshCoinShow", coinHandler_);
  MsgDispatcher::RemoveEventListener("RefreshBoxTimeShow", boxTimeHandler_);
  MsgDispatcher::RemoveEventListener("RrfreshTaskRedPointShow", taskDotHandler_);
  MsgDispatcher::RemoveEventListener("RrfreshSkinRedPointShow", skinDotHandler_);
  MsgDispatcher::RemoveEventListener("CloseUI", closeUiHandler_);
  BgSkinView::Unfollow("HomeMenu_StickModelUI.RefreshBgSkin");
  bound_ = false;
  NHomeMenuUICtrl::Instance().CloseUIBefore();
}

}  // namespace Tolvane::UI::MainMenu

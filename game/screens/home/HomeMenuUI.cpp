/*
 * Runs the hub screen: the level map with its rising water, the entry buttons with their texts and
 * dots, the coin counter, the page tabs, the pop-up gate and the forced guides.
 * InitializeComponent reads the open arguments and hands the map's outlets to HomeMenuUICtrl, a
 * shared controller that also keeps the selected level, the pop-up queue and the animation flags.
 * OpenLater then binds the buttons, starts the level list and starts the pager. When the list
 * reports that it is loaded, the level-up sequence runs if the player comes back from a won level.
 * Delayed callbacks mostly hold a weak pointer to the screen and do nothing once it is gone.
 * CloseBefore stops the tweens, timers and listeners before the controller lets go of its side.
 */
#include "game/screens/home/HomeMenuUI.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Image.h"
#include "framework/CLog.h"
#include "framework/GameFrameEntry.h"
#include "framework/UpdateManager.h"
#include "game/foundation/audio/AudioCtrl.h"
#include "game/foundation/events/GlobalEventType.h"
#include "game/foundation/services/HomeServices.h"
#include "game/foundation/services/SkinServices.h"
#include "game/level/modes/EndgameLevelContrl.h"
#include "game/level/modes/EndlessLevelFactory.h"
#include "game/screens/home/HomeLevelServices.h"
#include "game/screens/level/settle/GameSettleUICtrl.h"
#include "game/screens/level/settle/SettleHome.h"
#include "game/screens/level/settle/SettleLook.h"
#include "game/screens/home/ForceGuideCtrl.h"
#include "game/screens/home/HomeEntryButtons.h"
#include "game/foundation/services/PuzzleServices.h"
#include "game/foundation/services/RewardServices.h"
#include "game/foundation/services/StickLineServices.h"
#include "game/screens/home/HomeIdleAttractions.h"
#include "game/screens/home/HomeLevelItem.h"
#include "game/screens/home/HomeMenuPager.h"
#include "game/screens/home/HomeMenuUICtrl.h"
#include "game/screens/widgets/BgSkinView.h"
#include "game/foundation/services/ActivityServices.h"
#include "game/screens/home/TrophyChall_insertUICtrl.h"
#include "game/foundation/services/AdServices.h"
#include "game/startup/process/ProcessControl.h"
#include "ui/core/UIModule.h"
#include "ui/input/UIExtension.h"
#include "ui/lang/LangModule.h"
#include "ui/widgets/ActivieCtrlMono.h"
#include "ui/widgets/FlyCoinAnima.h"
#include "ui/widgets/NorSliderHorMono.h"

namespace Tolvane::UI::MainMenu {

using GameFramework::MsgDispatcher;
using GameFramework::UIExtension;

namespace {
constexpr int kClickSound = 1101;
constexpr int kUINameHomeMenuUI = 2;  // UI_Name.HomeMenuUI

// Gives null both for a null object and for one whose transform is no RectTransform, so
// RectOf(Find(name)) can be chained without a check in between.
engine::RectTransform* RectOf(engine::GameObject* go) {
  return go ? dynamic_cast<engine::RectTransform*>(&go->transform()) : nullptr;
}

// Without a language module the key itself is the text, so a caller still gets a string to show.
std::string LangText(const std::string& key) {
  auto* lang = GameFramework::GameFrameEntry::HaveModule<GameFramework::LangModule>();
  return lang ? lang->Get(key) : key;
}

bool ScreenOpen(const char* name) {
  auto* ui = GameFramework::GameFrameEntry::HaveModule<GameFramework::UIModule>();
  return ui && ui->GetUI(name);
}
}  // namespace

// The handlers are built once and kept as members because adding and removing a listener must name
// the same handler. Nothing is registered here: that happens in BindButtons and StartCountDowns.
HomeMenuUI::HomeMenuUI() {
  UINode = GameFramework::EUINode::UIWindow;
  OpenAnim = CloseAnim = GameFramework::EUIAnim::None;
  coinHandler_ = MsgDispatcher::EventHandler::Bind(this, &HomeMenuUI::OnRefreshCoin);
  taskDotHandler_ = MsgDispatcher::EventHandler([this](const GameFramework::ArgList& a) {
    // A message without arguments, or whose first argument is no bool, counts as off. The type is
    // tested first because any_cast throws on a mismatch.
    ShowTaskDot(!a.empty() && a[0].type() == typeid(bool) && std::any_cast<bool>(a[0]));
  });
  skinDotHandler_ = MsgDispatcher::EventHandler([this](const GameFramework::ArgList& a) {
    const bool on = !a.empty() && a[0].type() == typeid(bool) && std::any_cast<bool>(a[0]);
    if (auto* dot = Find("objSkinRedEff")) dot->SetActive(on);
  });
  boxTimeHandler_ = MsgDispatcher::EventHandler::Bind(this, &HomeMenuUI::OnRefreshBoxTime);
  champTimeHandler_ = MsgDispatcher::EventHandler::Bind(this, &HomeMenuUI::OnRefreshChampionTime);
  endlessTimeHandler_ = MsgDispatcher::EventHandler::Bind(this, &HomeMenuUI::OnRefreshEndlessTime);
  pager_ = std::make_unique<HomeMenuPager>(*this);
  idle_ = std::make_unique<HomeIdleAttractions>(*this);
}

// Repeats the removals of CloseBefore, since the handlers point back into this object and must not
// stay registered after it, even when it is destroyed without having been closed.
HomeMenuUI::~HomeMenuUI() {
  MsgDispatcher::RemoveEventListener("RefreshCoinShow", coinHandler_);
  MsgDispatcher::RemoveEventListener("RrfreshTaskRedPointShow", taskDotHandler_);
  MsgDispatcher::RemoveEventListener("RrfreshSkinRedPointShow", skinDotHandler_);
  StopCountDowns();
}

void HomeMenuUI::ShowTaskDot(bool on) {
  // A task machine ending with the game finds the hub's objects gone.
  const auto it = objectList().find("AchiTaskRedReportDotObj");
  if (IsDisposed() || it == objectList().end() || !it->second) return;
  it->second.Get()->SetActive(on);
}

void HomeMenuUI::InitializeComponent() {
  // Panels, the map's tube and its water stretch by their borders.
  SliceBorderedImages(gameObject());
  BgSkinView::Gather(*this);
  // Reset for this opening: while it is true, OnStart, EnterEndless and ReloadFromRecords return
  // at once.
  isLeaving = false;
  auto& ctrl = HomeMenuUICtrl::Instance();
  ctrl.isPassLevelBack = GetArg<bool>(0);
  const int page = GetArg<int>(1);
  // Just 3 and 4 are taken over as a start page. An argument of 1 or 0, for example, falls back to
  // the home page.
  ctrl.directOpenPage = page == 3 || page == 4 ? static_cast<PageType>(page) : PageType::HomePage;
  GameFramework::CLog::UILog("HomeMenuUI page:" + std::to_string(static_cast<int>(ctrl.directOpenPage)));
  coinText_ = Get<engine::Text>("texCoinNum");
  levelText_ = Get<engine::Text>("texLevelNum");
  ctrl.OnInit();
  // Must be set before StartLevelList, which sizes this content and makes it the parent of the
  // loaded level items.
  ctrl.levelItemContent = RectOf(Get("levelItemContent"));
  ctrl.boxKeyRect = RectOf(Find("imgBoxKey"));
  if (auto* list = Get("objLevelItems")) {
    auto* scroll = list->GetComponent<GameFramework::UScrollRect>();
    // Uses the scroll view already on the object and adds one where there is none, so a second one
    // is not stacked on it.
    ctrl.homeLevelItemScroll = scroll ? scroll : list->AddComponent<GameFramework::UScrollRect>();
  }
  curPageType = PageType::HomePage;
  idle_->needEveryChallGuide = false;
  pager_->Bind(SlidingFlag());
  AdServices()->ShowBanner();
}

// Looks the name up before calling Get, so an outlet that the layout does not have gives null. Use
// it for optional parts and test the result.
engine::GameObject* HomeMenuUI::Find(const std::string& name) const {
  return objectList().count(name) ? Get(name) : nullptr;
}

bool HomeMenuUI::SlidingFlag() { return !ProcessControl::I()->isOpenIOS_CSK; }

GameFramework::NorSliderHorMono* HomeMenuUI::Pager() const { return pager_->slider(); }

void HomeMenuUI::InitializeSkin() { BgSkinView::Refresh(shared_from_this()); }

void HomeMenuUI::Refresh() {
  pager_->InitContent();
  if (auto* name = Find("texH5GameName"))
    if (auto* t = name->GetComponent<engine::Text>()) t->SetText(PuzzleServices()->H5GameName());
  // initCoinNum is the balance carried over from the settle screen. Zero means there is nothing to
  // animate, so the present balance is written at once; otherwise the coins fly.
  RefreshCoinShow(GameSettleUICtrl::Instance().initCoinNum == 0);
  RefreshEntries();
  // Comes after RefreshEntries, because the flag flies only to a championship entry that is
  // active, and RefreshEntries is what sets that.
  FlyChampionFlag();
  RefreshOnlineLevelShow(true);
  RefreshRaceModel();
  RefreshH5Entry();
  RefreshSavePortCoinShow();
  RefreshEveryChallModel(false);
  RefreshLevelNumShow();
}

void HomeMenuUI::ReloadFromRecords() {
  // Not laid out yet: the layout reads the records when it arrives; leaving: the level is chosen.
  if (!gameObject() || IsDisposed() || isLeaving) return;
  GameFramework::CLog::UILog("HomeMenuUI: the records were read again");
  // The map is rebuilt in a fixed order: finish the running animation, reset the controller's
  // flags and level, drop the old items, load the list again, then refresh the rest from the new
  // records.
  auto& ctrl = HomeMenuUICtrl::Instance();
  // The rise after a won level belongs to the records replaced.
  ForceStopWaterUpAnim();
  // With this false, OnLevelListLoaded takes the still branch and plays no rise. levelUpAnimCom is
  // set to true as well, because PlayLevelUpSequence had set it to false if it had started.
  ctrl.isPassLevelBack = false;
  ctrl.levelUpAnimCom = true;
  // Level numbers start at 1 here: a record of 0 gives max(1, 0) = 1.
  ctrl.curSelectLevelIndex = ctrl.curShowIndex = std::max(1, HomeLevelServices()->CurLevelIndex());
  // The loading routine is stopped before the items are recycled, as it could otherwise go on
  // adding items from the old load to the emptied list.
  listRoutine_.Stop();
  ctrl.RecycleItems();
  listLoaded_ = false;
  StartLevelList();
  Refresh();
  InitializeSkin();
}

void HomeMenuUI::RefreshRaceModel() {
  if (auto* race = Find("objCompetition"))
    race->SetActive(HomeMenuUICtrl::Instance().CheckRaceShow(RectOf(Find("objPlayers"))));
}

void HomeMenuUI::RefreshLevelNumShow() {
  if (!levelText_) return;
  const int level = HomeMenuUICtrl::Instance().curSelectLevelIndex;
  auto* lang = GameFramework::GameFrameEntry::HaveModule<GameFramework::LangModule>();
  // Falls back to the bare number when there is no language module.
  levelText_->SetText(lang ? lang->GetFormat("Home_LevelNum", {level}) : std::to_string(level));
}

// With now set, writes the balance directly. Otherwise it first shows the old balance, lets coins
// fly to the icon and writes the real balance when they arrive. With 120 carried over and 150
// owned, the text reads 120 during the flight and 150 after it.
void HomeMenuUI::RefreshCoinShow(bool now) {
  if (!coinText_) return;
  if (auto* icon = Find("imgIcon")) HomeMenuUICtrl::Instance().coinIconPos = icon->transform().position();
  if (now) {
    coinText_->SetText(std::to_string(HomeLevelServices()->CoinNum()));
    return;
  }
  auto& settle = GameSettleUICtrl::Instance();
  coinText_->SetText(std::to_string(std::max(0, settle.initCoinNum)));
  // Used up here, so the next Refresh finds 0 and writes the balance without a second flight.
  settle.initCoinNum = 0;
  auto* coins = Find("objFlyCoins");
  auto* icon = Find("imgIcon");
  // The callback holds its own reference to the text instead of the screen, and tests it because
  // the flight can end after the text is gone.
  engine::Ref<engine::Text> text = coinText_;
  auto showBalance = [text] {
    if (text) text->SetText(std::to_string(HomeLevelServices()->CoinNum()));
  };
  // Without the flying coins or the icon there is no flight to call back, so the balance is
  // written right away; the text would otherwise stay at the old amount.
  if (!coins || !icon) {
    showBalance();
    return;
  }
  // The old flight is stopped before its object is replaced, so two flights do not move the same
  // coins.
  if (coinFly_) coinFly_->KillAnimaSqe();
  coins->transform().SetPosition(SettleHome::Instance().coinStartPosInGS);
  coinFly_ = std::make_unique<GameFramework::FlyCoinAnima>(coins, &icon->transform(), nullptr, showBalance);
  coinFly_->StartFlyCoin();
}

void HomeMenuUI::FlyChampionFlag() {
  auto* entry = Find("btnChampionship");
  auto* flag = Find("objChampionFlag");
  if (!entry || !flag || !entry->activeSelf() || !HomeMenuUICtrl::Instance().CheckIsNeedChampshipAnim()) return;
  if (flagFly_) flagFly_->KillAnimaSqe();
  flag->transform().SetPosition(SettleHome::Instance().championshipPosInGs);
  flagFly_ = std::make_unique<GameFramework::FlyCoinAnima>(flag, entry->transform().position(), nullptr, nullptr);
  flagFly_->StartFlyCoin();
}

// Applies the look worked out by HomeEntryButtons to one entry. A hidden entry returns early and
// keeps its old text and dot, which are set again on the refresh that shows it.
void HomeMenuUI::RefreshEntry(const HomeEntry& e) {
  auto* go = Find(e.outlet);
  if (!go) return;
  const HomeEntryLook look = HomeEntryButtons::Look(e, ProcessControl::I()->curProcessData);
  go->SetActive(look.shown);
  if (!look.shown) return;
  if (!e.textOutlet.empty())
    if (auto* t = Find(e.textOutlet))
      if (auto* text = t->GetComponent<engine::Text>()) text->SetText(look.text);
  if (!e.dotOutlet.empty())
    if (auto* dot = Find(e.dotOutlet)) dot->SetActive(look.dot);
}

void HomeMenuUI::RefreshEntry(const std::string& outlet) {
  if (const HomeEntry* e = HomeEntryButtons::Find(outlet)) RefreshEntry(*e);
}

void HomeMenuUI::RefreshEntries() {
  for (const HomeEntry& e : HomeEntryButtons::Entries()) RefreshEntry(e);
  // The key flies from its level node to the treasure entry.
  if (auto* box = Find("btnTreasureBox")) HomeMenuUICtrl::Instance().treasureIconPos = box->transform().position();
}

// Phase 0, also used when the entry is missing, leaves everything as it is. Other phases load the
// icon, and phase 2 can also queue the start pop-up. Callers pass queue as false to refresh the
// entry without adding a pop-up.
void HomeMenuUI::RefreshOnlineLevelShow(bool queue) {
  auto* entry = Find("btnOnlineLevelModel");
  auto& puzzles = PuzzleServices();
  const int phase = entry ? puzzles->OnlineEntryPhase() : 0;
  if (phase == 0) return;
  // Held as a reference because the icon may arrive after the image is gone; the callback tests
  // both the image and the texture.
  engine::Ref<engine::RawImage> icon(Find("imgOnlineLvIcon") ? Get<engine::RawImage>("imgOnlineLvIcon") : nullptr);
  puzzles->OnlineLoadIcon([icon](engine::Texture2D* t) {
    if (!icon || !t) return;
    icon->SetTexture(t);
    icon->SetColor(engine::Color::white());
  });
  auto& ctrl = HomeMenuUICtrl::Instance();
  const auto& queued = ctrl.popUITypes;
  const int start = static_cast<int>(HomePopUI::OnlineLevelStartUI), chapters = static_cast<int>(HomePopUI::OnlineLevelPuzzleUI);
  // The start pop-up is left out when the chapters pop-up already waits in the queue, so the
  // player does not get both.
  if (queue && phase == 2 && puzzles->OnlineStartPopDue() && std::find(queued.begin(), queued.end(), chapters) == queued.end())
    ctrl.AddInPopUI(start);
}

void HomeMenuUI::RefreshOnlineLevelTime() {
  const HomeEntry* e = HomeEntryButtons::Find("btnOnlineLevelModel");
  auto* t = Find("texOnlineTime");
  // Tests activeInHierarchy, not activeSelf, so the text is also skipped while one of its parents
  // is hidden.
  if (!e || !t || !t->activeInHierarchy()) return;
  if (auto* text = t->GetComponent<engine::Text>()) text->SetText(e->text());
}

// Takes both online pop-ups out of the queue along with the entry, so that none of them opens for
// an entry that is no longer there.
void HomeMenuUI::HideRefreshOnlineLevelShow() {
  auto& ctrl = HomeMenuUICtrl::Instance();
  ctrl.RemoveInPopUI(static_cast<int>(HomePopUI::OnlineLevelStartUI));
  ctrl.RemoveInPopUI(static_cast<int>(HomePopUI::OnlineLevelPuzzleUI));
  if (auto* entry = Find("btnOnlineLevelModel")) entry->SetActive(false);
}

void HomeMenuUI::GotoTrophyReward(RewardPageName reward) {
  // The rank page stands last: page 4 with the trophy page, page 3 without it.
  const int page = HomeMenuPager::TrophyPageOn() ? 4 : 3;
  // Asked first so a screen made on the way opens on it, and again once it stands.
  RewardServices()->ShowRewardPage(reward);
  std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
  auto open = [weak, reward] {
    if (auto self = std::static_pointer_cast<HomeMenuUI>(weak.lock())) {
      HomeMenuUICtrl::Instance().OpenHomeMenuLeftUI(RectOf(self->Find("objRank")));
      RewardServices()->ShowRewardPage(reward);
    }
  };
  // SlideTo refuses in two cases: the page already shows, or a slide is under way. The second test
  // picks out the first case, where the reward page can be opened without a slide.
  if (!pager_->SlideTo(page, open) && pager_->CurrentPage() == page) open();
}

void HomeMenuUI::GotoTrophyChall(int year, int month) {
  auto& calendar = TrophyChall_insertUICtrl::Instance();
  // Set before the slide, because OnPageChanged would otherwise put the calendar back to the
  // default day. OnPageChanged clears the mark, so it holds for one page change.
  calendar.isTrophyShowMonth = true;
  calendar.ShowMonth(year, month, 1);
  HomeMenuUICtrl::Instance().OpenTrophyChallUI(RectOf(Find("objTrophyChall")), year, month, true);
  if (ProcessControl::I()->curProcessData.isOpenTrophyChall) pager_->SlideTo(3, nullptr);
}

// Reached from two sides, the timer started in StartLevelList and the end of the list load,
// whichever comes first. delayedShown_ makes the later call do nothing until StartLevelList resets
// it.
void HomeMenuUI::ShowDelayedParts() {
  auto& ctrl = HomeMenuUICtrl::Instance();
  if (delayedShown_) return;
  delayedShown_ = true;
  ctrl.uiShowTime.Stop();
  if (auto* root = gameObject())
    if (auto* wait = root->GetComponent<GameFramework::WaitFrameShow>()) wait->ShowOperaObjs(true);
  // Pop-ups are checked here just for the home page; when the screen opened on a side page, the
  // home tab's click checks them.
  if (curPageType == PageType::HomePage) CheckShowPopUI(false);
}

void HomeMenuUI::OpenLater() {
  BaseUI::OpenLater();
  BindButtons();
  StartLevelList();
  auto& ctrl = HomeMenuUICtrl::Instance();
  int start = 2;
  // The content of a side page is opened before the pager starts on it, so that the page has
  // something to show from the first frame.
  if (ctrl.directOpenPage == PageType::RankPage) {
    ctrl.OpenHomeMenuLeftUI(RectOf(Find("objRank")));
    start = HomeMenuPager::TrophyPageOn() ? 4 : 3;
  } else if (ctrl.directOpenPage == PageType::TrophyPage) {
    ctrl.OpenTrophyChallUI(RectOf(Find("objTrophyChall")), -1, -1, false);
    start = 3;
  }
  std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
  pager_->Start(
      start,
      [weak](int page) {
        if (auto self = std::static_pointer_cast<HomeMenuUI>(weak.lock())) self->OnPageChanged(page);
      },
      [weak] {
        auto self = std::static_pointer_cast<HomeMenuUI>(weak.lock());
        if (!self) return;
        auto& c = HomeMenuUICtrl::Instance();
        // The neighbouring pages come into view with the first drag, so their contents are opened
        // here instead of at the start. PlaceContents comes last, since it moves the opened
        // contents into their slots.
        c.OpenSkinUI(RectOf(self->Find("objSkin")));
        c.OpenHomeMenuLeftUI(RectOf(self->Find("objRank")));
        if (HomeMenuPager::TrophyPageOn()) c.OpenTrophyChallUI(RectOf(self->Find("objTrophyChall")), -1, -1, false);
        self->pager_->PlaceContents();
      });
}

// --- pages and tabs ---

void HomeMenuUI::OnPageChanged(int page) {
  GameFramework::CLog::UILog("RefreshPageShow:" + std::to_string(page));
  // A page number means different things with three and four pages. Page 3 is the rank page when
  // the trophy page is off and is cast straight to its own type when it is on.
  curPageType = page == 3 && !HomeMenuPager::TrophyPageOn() ? PageType::RankPage : static_cast<PageType>(page);
  pager_->PlaceContents();
  if (curPageType == PageType::HomePage) RefreshTreasureAnim();
  pager_->ShowTabs(page, SlidingFlag());
  // On the skin page, page 1, the skin services refresh the buttons themselves; on the others the
  // add-coin button is simply allowed.
  if (page != 1)
    RefreshCoinBtn(true);
  else
    SkinServices()->RefreshSkinScreenButtons();
  // OnAddCoin ignores clicks while this is set, so an arrived page opens the button again.
  HomeMenuUICtrl::Instance().tempClick = false;
  // Away from the trophy page the calendar goes back to the default day,
  // unless a month was asked for.
  auto& calendar = TrophyChall_insertUICtrl::Instance();
  if (HomeMenuPager::TrophyPageOn() && !calendar.isTrophyShowMonth) {
    // On the trophy page itself the selected day is read without being updated first, so arriving
    // there keeps the day in use.
    if (page != 3) ActivityServices()->TrophyUpdateCurSelectData();
    const DataInfo d = ActivityServices()->TrophyCurSelectData();
    GameFramework::CLog::Log("TrophyLevelCtrl.I.curSelectData:" + std::to_string(d.year) + ":" +
                             std::to_string(d.month) + ":" + std::to_string(d.day));
    calendar.curSelectDataInfo = d;
    calendar.ShowMonth(d);
  }
  // Cleared on each page change, whether or not a month was asked for, so that the next change
  // returns to the default day.
  calendar.isTrophyShowMonth = false;
}

// Each tab gives its page as a function, asked at the click, because the rank tab's number depends
// on whether the trophy page is on at that moment. The step before the slide is handed to SlideTo,
// which skips it when it refuses the click.
void HomeMenuUI::BindTabs() {
  std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
  auto tab = [&](const char* name, std::function<int()> page, std::function<void(HomeMenuUI&)> before) {
    if (auto* b = Find(name) ? Get<engine::Button>(name) : nullptr)
      UIExtension::AddClick(b, [weak, page, before] {
        auto self = std::static_pointer_cast<HomeMenuUI>(weak.lock());
        if (!self) return;
        HomeMenuUI& s = *self;
        s.pager_->SlideTo(page(), [&s, before] { before(s); });
      });
  };
  tab("btnSkin", [] { return 1; }, [](HomeMenuUI& s) {
    s.idle_->KillH5Pulse();
    HomeMenuUICtrl::Instance().OpenSkinUI(RectOf(s.Find("objSkin")));
  });
  tab("btnHome", [] { return 2; }, [](HomeMenuUI& s) {
    SkinServices()->HideSkinTaskFlag();
    // Forced, because this step runs before the slide and curPageType still names the page being
    // left. Without it the queued pop-ups would be held back as if the player stayed there.
    s.CheckShowPopUI(true);
  });
  tab("btnTroChall", [] { return 3; }, [](HomeMenuUI& s) {
    s.idle_->KillH5Pulse();
    HomeMenuUICtrl::Instance().OpenTrophyChallUI(RectOf(s.Find("objTrophyChall")), -1, -1, false);
    // The first-time guide goes on to the calendar's rules.
    if (ActivityServices()->TrophyIsInGuiding()) HomeServices()->OpenHomeScreen("Tolvane.UI.MainMenu", "TrophyChaIntroUI", {});
  });
  tab("btnRank", [] { return HomeMenuPager::TrophyPageOn() ? 4 : 3; }, [](HomeMenuUI& s) {
    s.idle_->KillH5Pulse();
    HomeMenuUICtrl::Instance().OpenHomeMenuLeftUI(RectOf(s.Find("objRank")));
  });
}

// Switches the button's image and leaves the object active. Even when asked for, it stays off once
// the coin skins are all unlocked.
void HomeMenuUI::RefreshCoinBtn(bool on) {
  if (auto* img = Find("btnAddCoin") ? Get<engine::Image>("btnAddCoin") : nullptr)
    img->SetEnabled(on && !SkinServices()->IsUnlockAllCoinSkin());
}

// --- entries with attractions ---

void HomeMenuUI::RefreshSavePortCoinShow() {
  auto& level = HomeLevelServices().Get();
  auto* pot = Find("btnSavePort");
  // While the pot is locked its outlet is left as the layout or an earlier refresh set it. Once
  // unlocked, it shows either the amount or the full mark, not both.
  if (!pot || !level.IsUnlockSavePort()) return;
  pot->SetActive(true);
  const bool full = level.SavePortIsFill();
  if (auto* coin = Find("texSavePortCoin")) {
    if (auto* t = coin->GetComponent<engine::Text>()) t->SetText(std::to_string(level.SavePortCoin()));
    coin->SetActive(!full);
  }
  if (auto* fill = Find("texFill")) fill->SetActive(full);
}

void HomeMenuUI::RefreshEveryChallModel(bool guide) {
  auto* entry = Find("btnNEveryChallModel");
  // Needs the entry to be active already, so in Refresh it has to come after RefreshEntries.
  if (!entry || !ProcessControl::I()->curProcessData.isOpenNEveryChall || !entry->activeSelf()) return;
  idle_->needEveryChallGuide = guide;
  idle_->TryEveryChallGuide();
  RefreshEveryChallRP();
}

void HomeMenuUI::RefreshEveryChallRP() {
  if (auto* dot = Find("objNEverChallRP")) dot->SetActive(ActivityServices()->EveryChallHasRedPoint());
}

void HomeMenuUI::RefreshDragonMarketRP() {
  if (auto* dot = Find("objDragonMarhetRP")) dot->SetActive(ActivityServices()->DragonHaveCanUnlockSkinReward());
}

void HomeMenuUI::RefreshH5Entry() {
  auto& features = PuzzleServices().Get();
  auto* entry = Find("btnH5GameEntry");
  if (!entry || !features.H5IsOpenGuide()) return;
  RefreshH5IconShow();
  entry->SetActive(features.H5IsUnlockEnter());
}

void HomeMenuUI::RefreshH5IconShow() {
  auto& features = PuzzleServices().Get();
  // The downloaded icon, when it came; else the entry keeps the template's.
  if (auto* sprite = features.H5IconSprite())
    if (auto* icon = Find("imgH5Icon"))
      if (auto* img = icon->GetComponent<engine::Image>()) img->SetSprite(sprite);
}

void HomeMenuUI::RefreshTreasureAnim() {
  auto* box = Find("btnTreasureBox");
  auto* anim = box ? box->GetComponent<engine::Animation>() : nullptr;
  if (!anim) return;
  // The shake clip is given on first use and kept from then on.
  if (!anim->clip()) anim->SetClip(EntryShakeClip());
  if (ActivityServices()->NewTreasureIsCanOpenBox()) {
    // This runs again on each return to the home page, so a shake in progress is left alone
    // instead of being restarted.
    if (!anim->isPlaying()) anim->Play();
  } else if (anim->isPlaying()) {
    anim->Stop();
    // Stopping can catch the box in mid-shake; rotation and scale are put back so that it does not
    // rest tilted or enlarged.
    box->transform().SetLocalRotation(engine::Quaternion::identity());
    box->transform().SetLocalScale({1, 1, 1});
  }
}

void HomeMenuUI::RefreshTreasureModel(bool key) {
  auto* box = Find("btnTreasureBox");
  auto* mark = Find("imgBoxKey");
  if (!box || !mark) return;
  // Refreshed first, because whether the entry is active decides below if the key may show.
  RefreshEntry("btnTreasureBox");
  // The key and box has no key of its own to carry.
  const bool shown = key && box->activeSelf() && !ProcessControl::I()->curProcessData.isOpenNTreasure;
  mark->SetActive(shown);
  // Recorded even when no key is shown, since the controller uses this as the target of the key's
  // flight.
  HomeMenuUICtrl::Instance().treasureIconPos = box->transform().position();
  if (shown) mark->transform().SetPosition(HomeMenuUICtrl::Instance().treasureIconPos);
}

// Guarded by bound_, as a second pass would add another click action to each button and one click
// would then act twice.
void HomeMenuUI::BindButtons() {
  if (bound_) return;
  bound_ = true;
  std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
  auto bind = [&](const std::string& name, std::function<void(HomeMenuUI&)> act) {
    if (auto* b = Find(name) ? Get<engine::Button>(name) : nullptr)
      UIExtension::AddClick(b, [weak, act] {
        if (auto self = std::static_pointer_cast<HomeMenuUI>(weak.lock())) act(*self);
      });
  };
  bind("btnSetting", [](HomeMenuUI& s) { s.OnSetting(); });
  bind("btnAddCoin", [](HomeMenuUI& s) { s.OnAddCoin(); });
  BindTabs();
  // The name is the key for the matching Unfollow in CloseBefore; change both together.
  BgSkinView::Follow(shared_from_this(), "HomeMenuUI.RefreshBgSkin",
                     [](GameFramework::BaseUI& s) { BgSkinView::Refresh(s.shared_from_this()); });
  bind("btnSavePort", [](HomeMenuUI& s) {
    s.idle_->KillH5Pulse();
    AudioCtrl::Instance().PlayAudio(kClickSound);
    HomeServices()->OpenHomeScreen("Tolvane.UI.MainMenu", "SavePortUI", {});
  });
  bind("btnH5GameEntry", [](HomeMenuUI& s) {
    AudioCtrl::Instance().PlayAudio(kClickSound);
    s.idle_->EndH5Guide();
    PuzzleServices()->H5Enter();
  });
  bind("btnStart", [](HomeMenuUI& s) { s.OnStart(); });
  bind("btnGoto", [](HomeMenuUI& s) { s.OnGoto(); });
  // The race block answers a pointer click, without a sound.
  if (auto* race = Find("objCompetition"))
    UIExtension::AddClick(race, [weak] {
      auto self = std::static_pointer_cast<HomeMenuUI>(weak.lock());
      if (!self) return;
      self->idle_->KillH5Pulse();
      PuzzleServices()->SetH5Guiding(false);
      HomeServices()->OpenHomeScreen("Tolvane.UI.MainMenu", "RaceProShowUI", {});
      // While this mask is active, CheckShowPopUI takes no pop-up from the queue, so nothing opens
      // over the race screen.
      self->SetImgFillMask(true);
    });
  // The click actions capture each entry by reference, so the list behind Entries must live at
  // least as long as these buttons.
  for (const HomeEntry& e : HomeEntryButtons::Entries())
    if (auto* b = Find(e.outlet) ? Get<engine::Button>(e.outlet) : nullptr)
      UIExtension::AddClick(b, [&e] { HomeEntryButtons::Click(e); });
  MsgDispatcher::AddEventListener("RefreshCoinShow", coinHandler_);
  // A finished task waiting to be tipped shows on the achievement tab.
  if (ProcessControl::I()->curProcessData.isOpenArchieve) {
    ShowTaskDot(RewardServices()->CheckTaskBadge());
    MsgDispatcher::AddEventListener("RrfreshTaskRedPointShow", taskDotHandler_);
  }
  MsgDispatcher::AddEventListener("RrfreshSkinRedPointShow", skinDotHandler_);
  // Called after the listener above is in place, so that a dot message sent during the check
  // reaches this screen.
  SkinServices()->CheckSkinUnlockRedPoint();
  StartCountDowns();
}

// The activities tick their own count-downs and tell the open home; the daily
// activity has no event of its own, so the home reads it once a second.
void HomeMenuUI::StartCountDowns() {
  constexpr int kEndlessTimeLimit = 1;
  MsgDispatcher::AddEventListener(GlobalEventType::RefreshBoxTimeShow, boxTimeHandler_);
  MsgDispatcher::AddEventListener(GlobalEventType::RefreshChampionTShow, champTimeHandler_);
  // The endless count-down is followed for this one type only. StopCountDowns removes the listener
  // without asking for the type, so it need not be remembered.
  if (ProcessControl::I()->endlessType() == kEndlessTimeLimit)
    MsgDispatcher::AddEventListener(GlobalEventType::RefreshEndlessShowT, endlessTimeHandler_);
  std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
  dailyTimer_.AddTimeCount(nullptr, nullptr, [weak] {
    if (auto self = std::static_pointer_cast<HomeMenuUI>(weak.lock())) self->RefreshEntryText("btnDairlyModel");
  });
}

// Runs from CloseBefore and again from the destructor, so everything in it has to bear being
// called twice.
void HomeMenuUI::StopCountDowns() {
  MsgDispatcher::RemoveEventListener(GlobalEventType::RefreshBoxTimeShow, boxTimeHandler_);
  MsgDispatcher::RemoveEventListener(GlobalEventType::RefreshChampionTShow, champTimeHandler_);
  MsgDispatcher::RemoveEventListener(GlobalEventType::RefreshEndlessShowT, endlessTimeHandler_);
  dailyTimer_.RemoveTimeCount();
}

void HomeMenuUI::OnRefreshBoxTime(const GameFramework::ArgList&) { RefreshEntryText("btnTreasureBox"); }
void HomeMenuUI::OnRefreshChampionTime(const GameFramework::ArgList&) { RefreshEntryText("btnChampionship"); }
void HomeMenuUI::OnRefreshEndlessTime(const GameFramework::ArgList&) { RefreshEntryText("btnEndLessLevelModel"); }

// The light refresh for count-downs: it rewrites the text of an active entry and leaves its
// visibility and dot alone. Entries without a text outlet or text function are skipped.
void HomeMenuUI::RefreshEntryText(const std::string& outlet) {
  const HomeEntry* e = HomeEntryButtons::Find(outlet);
  if (!e || e->textOutlet.empty() || !e->text) return;
  auto* entry = Find(outlet);
  if (!entry || !entry->activeSelf()) return;
  if (auto* t = Find(e->textOutlet))
    if (auto* text = t->GetComponent<engine::Text>()) text->SetText(e->text());
}

void HomeMenuUI::EnterEndless() {
  if (isLeaving) return;
  // Set before the mode is entered, so a second click or a press on start during the closing does
  // nothing, and ReloadFromRecords leaves the chosen level alone.
  isLeaving = true;
  EndlessLevelFactory::Instance().EnterModel();
  CloseSelf();
}

void HomeMenuUI::OnStart() {
  if (isLeaving) return;
  AudioCtrl::Instance().PlayAudio(kClickSound);
  // Marks the screen as leaving before StartGame, so the game cannot be started twice from here.
  isLeaving = true;
  HomeMenuUICtrl::Instance().StartGame();
  CloseSelf();
}

void HomeMenuUI::OnSetting() {
  AudioCtrl::Instance().PlayAudio(kClickSound);
  HomeServices()->OpenHomeScreen(ProcessControl::I()->curProcessData.settingUIName, "NewSettingUI",
                                 {kUINameHomeMenuUI});
}

// The skin page of a kind with a coin skin still to buy.
void HomeMenuUI::OnAddCoin() {
  auto& ctrl = HomeMenuUICtrl::Instance();
  if (ctrl.tempClick) return;
  idle_->KillH5Pulse();
  // Read before the slide, so that the page sent below is the one chosen at the click.
  const int page = SkinServices()->AddCoinSkinPage();
  auto open = [this] { HomeMenuUICtrl::Instance().OpenSkinUI(RectOf(Find("objSkin"))); };
  // On the skin page no slide happens, so the click sound and the opening step are done here;
  // elsewhere SlideTo does both. A refused slide ends the click without a message.
  const bool onSkins = pager_->CurrentPage() == 1;
  if (onSkins) {
    AudioCtrl::Instance().PlayAudio(kClickSound);
    open();
  } else if (!pager_->SlideTo(1, open)) {
    return;
  }
  // No message is needed when the skin page is open and already shows the wanted kind. Arriving
  // from another page sends it in any case.
  if (!(onSkins && SkinServices()->CurShowSkinPage() == page)) MsgDispatcher::SendMessage("GotoAddCoin", {std::any(page)});
}

void HomeMenuUI::OnRefreshCoin(const GameFramework::ArgList& args) {
  // Here a missing or non-bool argument means true, the opposite of the dot messages: a plain
  // refresh writes the balance at once, and an explicit false asks for the flight.
  RefreshCoinShow(args.empty() || args[0].type() != typeid(bool) || std::any_cast<bool>(args[0]));
}

// --- level map ---

void HomeMenuUI::StartLevelList() {
  auto& ctrl = HomeMenuUICtrl::Instance();
  std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
  delayedShown_ = false;
  // A time limit for the delayed parts: if the list takes longer than the timer, they appear
  // without waiting for it. The list's own end stops the timer through ShowDelayedParts.
  ctrl.uiShowTime.Start([weak] {
    auto self = std::static_pointer_cast<HomeMenuUI>(weak.lock());
    if (self && !self->IsDisposed()) self->ShowDelayedParts();
  });
  auto* content = ctrl.levelItemContent.Get();
  if (auto* view = RectOf(Get("objLevelItems")); view && content)
    content->SetSizeDelta({content->sizeDelta().x, view->rect().height});
  auto onItem = [weak](engine::GameObject* go) {
    auto self = std::static_pointer_cast<HomeMenuUI>(weak.lock());
    auto* parent = HomeMenuUICtrl::Instance().levelItemContent.Get();
    // An item may arrive after the screen or its parent is gone. It is then given back to the
    // pool, as nobody else here would take it.
    if (!self || self->IsDisposed() || !parent) {
      HomeMenuUICtrl::Instance().ReturnToPool(go);
      return;
    }
    go->transform().SetParent(parent, false);
    go->transform().SetLocalPosition({0, 0, 0});
    go->transform().SetLocalScale({1, 1, 1});
  };
  auto onLoaded = [weak] {
    if (auto self = std::static_pointer_cast<HomeMenuUI>(weak.lock())) self->OnLevelListLoaded();
  };
  auto onEdge = [weak](std::pair<GameFramework::IUScrollRectItem*, GameFramework::IUScrollRectItem*> e) {
    if (auto self = std::static_pointer_cast<HomeMenuUI>(weak.lock())) self->OnLevelListEdgeChanged(e);
  };
  // The routine is kept so that ReloadFromRecords and CloseBefore can stop a load that is still
  // running.
  listRoutine_ = GameFramework::UpdateManager::StartRoutine(ctrl.LoadHomeLevelItems(onItem, onLoaded, onEdge));
}

// The common end of the first load and of a reload. The delayed parts are shown first, then either
// the level-up sequence plays or the map is left open for scrolling.
void HomeMenuUI::OnLevelListLoaded() {
  listLoaded_ = true;
  ShowDelayedParts();
  if (HomeMenuUICtrl::Instance().isPassLevelBack) {
    PlayLevelUpSequence();
  } else {
    RefreshImgSliderMask(false);
    RefreshTreasureAnim();
  }
}

void HomeMenuUI::PlayLevelUpSequence() {
  auto& ctrl = HomeMenuUICtrl::Instance();
  ctrl.levelUpAnimCom = false;
  // Back from a won level without a gain in level: there is no rise to wait for, so the step that
  // follows one is called directly and the sequence still comes to its end.
  if (!GameSettleUICtrl::Instance().IsLevelUp) {
    RefreshImgSliderMask(false);
    AfterWaterRise();
    return;
  }
  // The slider mask goes on before the animations start; ForceStopWaterUpAnim takes it off when
  // they are cut short.
  RefreshImgSliderMask(true);
  if (HomeLevelServices()->NeedOnceFlagAnim()) {
    FlyOnceFlag();
  } else {
    PlayWaterRise();
    // Without a flag flight this part counts as done at once, so that whatever waits for the flag
    // is not held up.
    ctrl.onceFlgAnimIsCom = true;
  }
}

void HomeMenuUI::FlyOnceFlag() {
  auto& ctrl = HomeMenuUICtrl::Instance();
  auto* flag = RectOf(objectList_.count("objOnceEffect") ? Get("objOnceEffect") : nullptr);
  auto* item = ctrl.GetHomeLevelItemCtrlByIndex(HomeLevelServices()->CurMaxLevelIndex());
  auto* anchor = item ? item->oncePassFlagRect() : nullptr;
  // The flight needs the level item to be loaded and no other flight to be running. Otherwise the
  // water rises without it and the flag part counts as done.
  if (!flag || !anchor || flagSeq_.IsActive()) {
    PlayWaterRise();
    ctrl.onceFlgAnimIsCom = true;
    return;
  }
  if (auto* born = RectOf(objectList_.count("objOnceEffBorn") ? Get("objOnceEffBorn") : nullptr))
    flag->SetPosition(born->position());
  flag->gameObject().SetActive(true);
  // The flag keeps its place on screen while it changes parent. From then on the anchored position
  // {0, 0} means the level's own flag spot, which the last tween moves to.
  flag->SetParent(anchor, true);
  flag->SetLocalScale({1, 1, 1});
  engine::Ref<engine::RectTransform> f = flag;
  std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
  auto scale = [f](float to, float t) {
    return engine::Tweens::To<float>([f] { return f ? f->localScale().x : 1.0f; },
                                     [f](const float& s) {
                                       if (f) f->SetLocalScale({s, s, 1});
                                     },
                                     to, t);
  };
  // The flag swells, shrinks back to 1 and then flies to its spot. The water starts between the
  // shrinking and the flight, so the rise and the flight overlap.
  flagSeq_ = engine::Tweens::NewSequence();
  flagSeq_.Append(scale(ctrl.onceComFlagSV, ctrl.onceComFlagScaleUT))
      .Append(scale(1.0f, ctrl.onceComFlagScaleDT))
      .AppendCallback([weak] {
        if (auto self = std::static_pointer_cast<HomeMenuUI>(weak.lock())) self->PlayWaterRise();
      })
      .Append(engine::Tweens::To<engine::Vector2>([f] { return f ? f->anchoredPosition() : engine::Vector2{}; },
                                                  [f](const engine::Vector2& p) {
                                                    if (f) f->SetAnchoredPosition(p);
                                                  },
                                                  engine::Vector2{0, 0}, ctrl.onceComFlagMoveT))
      .AppendCallback([f] {
        // The controller is told while the flag is still visible; then the flag is hidden and the
        // part is marked as done.
        HomeMenuUICtrl::Instance().AfterOnceFlgMoveCom();
        if (f) f->gameObject().SetActive(false);
        HomeMenuUICtrl::Instance().onceFlgAnimIsCom = true;
      });
}

void HomeMenuUI::PlayWaterRise() {
  // The rise is started from several places, so a running one is kept; starting again would add
  // another step to a height already on its way.
  if (waterTween_.IsActive()) return;
  std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
  // One rise lifts the water by the distance between two level items: from 500 with a spacing of
  // 300 it ends at 800.
  const float to = waterH_ + HomeMenuUICtrl::Instance().perHomeItemSpace;
  waterTween_ = engine::Tweens::To<float>(
                    [weak] {
                      auto self = std::static_pointer_cast<HomeMenuUI>(weak.lock());
                      return self ? self->waterH_ : 0.0f;
                    },
                    [weak](const float& h) {
                      if (auto self = std::static_pointer_cast<HomeMenuUI>(weak.lock())) self->SetWaterHeight(h);
                    },
                    to, HomeMenuUICtrl::Instance().waveUpT)
                    .OnComplete([weak] {
                      if (auto self = std::static_pointer_cast<HomeMenuUI>(weak.lock())) self->AfterWaterRise();
                    });
}

void HomeMenuUI::AfterWaterRise() { HomeMenuUICtrl::Instance().AfterWaveUpAnim(); }

// Kill with true brings the tween to its end first, so the water stands at its final height.
// StopWaterRise leaves it where it is.
void HomeMenuUI::CompleteWaterRise() { waterTween_.Kill(true); }

void HomeMenuUI::StopWaterRise() { waterTween_.Kill(false); }

// The one place that writes waterH_, so the stored height, the water image and the wave on top of
// it stay in step. Change the height through here.
void HomeMenuUI::SetWaterHeight(float h) {
  waterH_ = h;
  if (auto* water = RectOf(objectList_.count("imgCupV") ? Get("imgCupV") : nullptr))
    water->SetSizeDelta({water->sizeDelta().x, h});
  if (auto* wave = RectOf(objectList_.count("objWaveEff_p") ? Get("objWaveEff_p") : nullptr))
    wave->SetAnchoredPosition({0, WaveY(h)});
}

void HomeMenuUI::OnLevelListEdgeChanged(
    std::pair<GameFramework::IUScrollRectItem*, GameFramework::IUScrollRectItem*> e) {
  auto& ctrl = HomeMenuUICtrl::Instance();
  // Runs first, because the heights below are worked out from curShowIndex.
  ctrl.UpdateCurShowLevel();
  if (!e.first || !e.first->RectTrans()) return;
  const float y = e.first->RectTrans()->anchoredPosition().y;
  const int low = e.first->ShowIndex();
  if (auto* cup = RectOf(objectList_.count("objCup") ? Get("objCup") : nullptr)) {
    // The tube reaches from the lowest loaded item down past its edge. With y at -400 and an item
    // height of 200 it becomes 400 + 200 + 200 + 60 = 860 high.
    cup->SetSizeDelta({cup->sizeDelta().x, std::fabs(y) + ctrl.homeItemH + 200 + 60});
    if (!cup->gameObject().activeSelf()) cup->gameObject().SetActive(true);
  }
  // A running rise owns the height, so scrolling does not touch it. Otherwise the water ends at
  // the middle of the current level. With item height 200, spacing 300, lowest item 5 and current
  // level 7 it is 100 + 300 * 2 + 60 = 760; at level 5 it is 160, and below the lowest item it is
  // 0.
  if (!waterTween_.IsActive()) {
    float h = 0;
    if (ctrl.curShowIndex == low)
      h = ctrl.homeItemH * 0.5f + 60;
    else if (ctrl.curShowIndex > low)
      h = ctrl.homeItemH * 0.5f + ctrl.perHomeItemSpace * static_cast<float>(ctrl.curShowIndex - low) + 60;
    SetWaterHeight(h);
  }
  RefreshGotoBtn();
}

void HomeMenuUI::RefreshGotoBtn() {
  auto* img = Get<engine::Image>("btnGoto");
  if (!img) return;
  auto& ctrl = HomeMenuUICtrl::Instance();
  auto& level = HomeLevelServices().Get();
  // The larger of the current and highest level is the one looked for. If its item is not loaded
  // the result is null, which counts as out of view and shows the button.
  auto* item = ctrl.GetHomeLevelItemCtrlByIndex(std::max(level.CurLevelIndex(), level.CurMaxLevelIndex()));
  auto* content = ctrl.levelItemContent.Get();
  bool inView = false;
  if (item && item->RectTrans() && content) {
    const float y = item->RectTrans()->anchoredPosition().y;
    // Items lie at negative y below the top of the window. With a height of 1200, -600 is in view,
    // while 0 and -1200 are not, since both edges are excluded.
    inView = y > -content->rect().height && y < 0;
  }
  const bool on = !inView && !ctrl.isShowLevelPro;
  // The button hides through its image while its object stays active. It is also off during a
  // scroll started by OnGoto.
  img->SetEnabled(on);
  img->gameObject().SetActive(true);
}

void HomeMenuUI::OnGoto() {
  AudioCtrl::Instance().PlayAudio(kClickSound);
  auto& ctrl = HomeMenuUICtrl::Instance();
  // The last argument runs when the scroll has arrived: it ends the scrolling state and selects
  // the highest level. If no scroll was started, the button stays visible for another try.
  const bool started = ctrl.ShowLevelPro(HomeLevelServices()->CurMaxLevelIndex(), 10000, [] {
    auto& c = HomeMenuUICtrl::Instance();
    c.isShowLevelPro = false;
    c.curSelectLevelIndex = HomeLevelServices()->CurMaxLevelIndex();
  });
  if (auto* img = Get<engine::Image>("btnGoto")) img->SetEnabled(!started);
}

void HomeMenuUI::ForceStopWaterUpAnim() {
  if (!objectList_.count("imgSliderMask")) return;
  RefreshImgSliderMask(false);
  // The flag sequence is finished before the water, because its callback can start the rise. In
  // the other order a rise begun by that callback would go on running.
  flagSeq_.Kill(true);
  CompleteWaterRise();
  if (auto* scroll = HomeMenuUICtrl::Instance().homeLevelItemScroll.Get()) scroll->ForceStopAutoGoto();
}

void HomeMenuUI::RefreshImgSliderMask(bool on) {
  if (auto* mask = Get<engine::Image>("imgSliderMask")) {
    mask->gameObject().SetActive(true);
    mask->SetEnabled(on);
  }
}

// --- pop-up gate ---

void HomeMenuUI::SetImgFillMask(bool on) {
  // Sets the mask by hand, whereas RefreshImgFullMask derives it from the pop-up queue and
  // overwrites what was set here.
  if (objectList_.count("imgfullMask"))
    if (auto* mask = Get("imgfullMask")) mask->SetActive(on);
}

void HomeMenuUI::RefreshImgFullMask() {
  if (!objectList_.count("imgfullMask")) return;
  if (auto* mask = Get("imgfullMask")) mask->SetActive(!HomeMenuUICtrl::Instance().popUITypes.empty());
  // Follows the mask change, so the idle attractions are tried against the new state of the
  // screen.
  idle_->TryAll();
}

void HomeMenuUI::CheckShowPopUI(bool force) {
  // One thing is shown per call, in a fixed order: the trophy, endgame and stick guides, then a
  // queued pop-up, then a skin try-out, and the idle attractions if nothing else applies. Each
  // case returns, so two do not open over each other.
  if (!objectList_.count("imgfullMask") || ScreenOpen("StickModelLevelUI")) return;
  if (ActivityServices()->TrophyIsInGuiding()) {
    StartTrophyChallGuide();
    return;
  }
  if (EndgameLevelContrl::I()->isInGuiding) {
    StartEndgameGuide();
    return;
  }
  const bool stick = StickLineServices()->IsInGuiding();
  GameFramework::CLog::Log(std::string("CheckShowPopUI开始引导:") + (stick ? "True" : "False"));
  if (stick) {
    StartStickLevelGuide();
    return;
  }
  auto& ctrl = HomeMenuUICtrl::Instance();
  auto* mask = Get("imgfullMask");
  const bool masked = mask && mask->activeSelf();
  GameFramework::CLog::LogByColor(engine::Color{0, 1, 1, 1}, std::string("CheckShowPopUI：") +
                                                                 (masked ? "True" : "False") + ":" +
                                                                 std::to_string(ctrl.popUITypes.size()));
  if (!masked && !ctrl.popUITypes.empty() && !ScreenOpen("TreasureTipUI") && !ScreenOpen("GiftGetUI")) {
    // Queued pop-ups belong to the home page. On another page, unless forced, they stay in the
    // queue and a try-out is offered instead.
    if (curPageType == PageType::HomePage || force) {
      ctrl.ShowPopUI();
      return;
    }
    TryOpenTryOut();
    return;
  }
  if (ActivityServices()->DragonIsInAct() && !ScreenOpen("SkinTryOutUI") && ctrl.popUITypes.empty() && !masked) {
    TryOpenTryOut();
    return;
  }
  idle_->TryAll();
}

// The dragon-year festival keeps the skin try-outs; it opens the next one that waits.
void HomeMenuUI::TryOpenTryOut() { ActivityServices()->DragonOpenNextTryOut(); }

// --- forced guides ---

void HomeMenuUI::StartCircleGuide(const std::string& outlet, const std::string& text, engine::Vector2 hand,
                                  bool stickTip) {
  // Does nothing when the entry is missing, so a guide is not put up around a button that cannot
  // be pressed.
  if (!objectList_.count(outlet)) return;
  auto* target = RectOf(Get(outlet));
  if (!target) return;
  auto& guide = ForceGuideCtrl::I();
  // The guide controller is shared, so each guide sets its own click area; StartTrophyChallGuide
  // passes null to drop the shrinking set here.
  guide.SetClickAreaRect([](engine::RectTransform* area) { ForceGuideCtrl::ShrinkClickArea(area); });
  std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
  guide.ShowGuiCircleView(
      target,
      [weak, stickTip] {
        ForceGuideCtrl::I().CloseForceGuideUI();
        if (!stickTip) return;
        if (auto self = std::static_pointer_cast<HomeMenuUI>(weak.lock())) self->EndStickModelGuideAnim();
      },
      CircleMask{target->rect().width / 2, 0.8f});
  // The text appears in one place: in the guide itself, or, for the stick guide, in this screen's
  // own swaying tip, which EndStickModelGuideAnim hides at the click.
  if (!text.empty() && !stickTip) guide.SetGuideTexShow(LangText(text), {20, -280});
  if (stickTip) StartStickModelGuideAnim(LangText(text));
  guide.SetHandRectPos(hand);
}

void HomeMenuUI::StartTrophyChallGuide() {
  const CurProcessData& d = ProcessControl::I()->curProcessData;
  // With the trophy page on, the guide points at its tab with a rectangle of the tab's size;
  // without it, at the entry button with a circle.
  if (d.isOpenTrophyChall && objectList_.count("btnTroChall")) {
    if (auto* tab = RectOf(Get("btnTroChall"))) {
      ForceGuideCtrl::I().SetClickAreaRect(nullptr);
      ForceGuideCtrl::I().ShowGuiRectView(tab, [] { ForceGuideCtrl::I().CloseForceGuideUI(); },
                                          RectMask{tab->rect().width, tab->rect().height, 0.8f});
      ForceGuideCtrl::I().SetHandRectPos({0, -100});
    }
    return;
  }
  StartCircleGuide("btnNThropyChallModel", "", {0, -100}, false);
}

void HomeMenuUI::StartEndgameGuide() { StartCircleGuide("btnEndgameLevelModel", "EndgameGuideT", {0, -100}, false); }

void HomeMenuUI::StartStickLevelGuide() { StartCircleGuide("btnStickLevelModel", "StickModel_GuiTip01", {23, -110}, true); }

void HomeMenuUI::StartStickModelGuideAnim(const std::string& text) {
  if (!objectList_.count("texStickTip") || !objectList_.count("objStickTipGuide")) return;
  auto* tip = RectOf(Get("objStickTipGuide"));
  if (!tip) return;
  // An earlier sway is stopped and the tip put back to 0 first, as the new one takes its start
  // from the present position. It then swings between 0 and -30 without end, until it is killed.
  stickTipTween_.Kill();
  tip->SetAnchoredPosition({0, 0});
  if (auto* t = Get<engine::Text>("texStickTip")) t->SetText(text);
  tip->gameObject().SetActive(true);
  engine::Ref<engine::RectTransform> r = tip;
  stickTipTween_ = engine::Tweens::To<float>([r] { return r ? r->anchoredPosition().x : 0.0f; },
                                             [r](const float& x) {
                                               if (r) r->SetAnchoredPosition({x, 0});
                                             },
                                             -30.0f, 0.6f)
                       .SetEase(engine::Ease::Linear)
                       .SetLoops(-1, engine::LoopType::Yoyo);
}

void HomeMenuUI::EndStickModelGuideAnim() {
  if (!objectList_.count("objStickTipGuide")) return;
  stickTipTween_.Kill();
  if (auto* tip = RectOf(Get("objStickTipGuide"))) {
    tip->SetAnchoredPosition({0, 0});
    tip->gameObject().SetActive(false);
  }
}

void HomeMenuUI::CloseBefore() {
  BaseUI::CloseBefore();
  // The tweens are dropped without being completed, since the flag sequence's callback would start
  // a new water rise on a closing screen.
  flagSeq_.Kill(false);
  waterTween_.Kill(false);
  stickTipTween_.Kill();
  if (coinFly_) coinFly_->KillAnimaSqe();
  if (flagFly_) flagFly_->KillAnimaSqe();
  // The first-pass flag may sit on a level item that goes back to the pool.
  if (auto* flag = Find("objOnceEffect"))
    if (auto* home = Find("objHome")) {
      // Done before CloseUIBefore at the end, so the flag is back under this screen when the
      // controller closes its side.
      flag->transform().SetParent(&home->transform(), false);
      flag->SetActive(false);
    }
  pager_->Kill();
  idle_->Kill();
  PuzzleServices()->SetH5Guiding(false);
  MsgDispatcher::RemoveEventListener("RefreshCoinShow", coinHandler_);
  MsgDispatcher::RemoveEventListener("RrfreshTaskRedPointShow", taskDotHandler_);
  MsgDispatcher::RemoveEventListener("RrfreshSkinRedPointShow", skinDotHandler_);
  StopCountDowns();
  BgSkinView::Unfollow("HomeMenuUI.RefreshBgSkin");
  // Stopped before the controller closes, so that no further level items are delivered to a list
  // being taken down.
  listRoutine_.Stop();
  HomeMenuUICtrl::Instance().CloseUIBefore();
}

}  // namespace Tolvane::UI::MainMenu

/*
 * Runs the skin screen's rules: which pages exist, what is still for sale, random unlocks for
 * coins, red points, food pieces and the rest between coin videos. OnInit finds the saved data and
 * builds one control per skin kind; most calls then go through Kind(), which picks that control.
 * OpenUI_init and CloseNewSkinUI bracket a visit and reset the load flags, so each page fills once
 * per opening. The rest is held as a count of seconds plus a UTC start stamp: a ticker lowers the
 * count while it runs, and RestoreCooldown works the count out again from the stamp.
 */
#include "game/meta/skins/NewSkinUIControl.h"

#include <algorithm>
#include <any>
#include <climits>
#include <string>

#include "framework/CLog.h"
#include "framework/base/GameFrameworkException.h"
#include "framework/random/RandomHelper.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/data/DataManagerPool.h"
#include "game/foundation/data/LegacyDataManagers.h"
#include "game/foundation/services/ActivityServices.h"
#include "game/foundation/events/GlobalEventType.h"
#include "game/foundation/util/UtilityWays.h"
#include "game/level/LevelControl.h"
#include "game/meta/skins/BoardTubeSkin.h"
#include "game/meta/skins/FoodItem.h"
#include "game/meta/skins/NewSkinItem.h"
#include "game/meta/skins/SkinTime.h"
#include "engine/routine/Wait.h"
#include "framework/UpdateManager.h"
#include "game/screens/home/HomeListPool.h"
#include "ui/widgets/AutoLayouts.h"
#include "game/startup/process/ProcessControl.h"
#include "ui/core/UIModule.h"
#include "ui/core/UtilityHelper.h"

namespace Tolvane {

using GameFramework::CLog;
using GameFramework::MsgDispatcher;

namespace {
// The cool-down counts in UTC milliseconds on both sides, so a restart in
// another time zone (or after a daylight-saving change) does not shift it.
std::int64_t Now() {
  // A set utcNowSource replaces the clock for the whole cool-down, so stamps and elapsed times
  // stay on one time base.
  return NewSkinUIControl::utcNowSource ? NewSkinUIControl::utcNowSource() : UtilityWays::Instance().GetCurTimeSpanZero();
}
// A kind that is not built counts as having nothing locked, which lets callers ask before or
// during OnInit.
bool HasLockedCoin(const NewSkinControlBase* kind) { return kind && !kind->isUnlockAllCoinSkin(); }
}  // namespace

NewSkinUIControl::NewSkinUIControl() : timer_(TimeType::EverySec_Engine, false) {}

// Both handlers are bound to this object, so they must leave the dispatcher before it is gone.
NewSkinUIControl::~NewSkinUIControl() {
  if (pauseHandler_) MsgDispatcher::RemoveEventListener(GlobalEventType::GamePause, pauseHandler_);
  if (addCoinHandler_) MsgDispatcher::RemoveEventListener("GotoAddCoin", addCoinHandler_);
}

// Null until OnInit has found a manager that holds data. Writes through the pointer change the
// manager's own data, but nothing is stored until a save runs.
NewSkinUIData* NewSkinUIControl::Data() const {
  return manager_ && manager_->newSkinUIData ? &*manager_->newSkinUIData : nullptr;
}

// Also null for a kind that is not built yet, so callers test the result even for a valid type.
NewSkinControlBase* NewSkinUIControl::Kind(SkinType type) const {
  switch (type) {
    case SkinType::cupSkin: return cupSkinControl.get();
    case SkinType::bgSkin: return bgSkinControl.get();
    case SkinType::headSkin: return headSkinControl.get();
    case SkinType::headFramSkin: return headFrameSkinControl.get();
    case SkinType::comEffectSkin: return comEffectSkinControl.get();
  }
  return nullptr;
}

void NewSkinUIControl::OnInit() {
  auto& pool = GameFramework::DataManagerPool::Instance();
  manager_ = pool.GetModel<NewSkinUIManager>();
  // Needs manager_ from the line above, because SetCurTimeCount silently drops the value while
  // there is no data. The count taken over here is what RestoreCooldown falls back on when no
  // start stamp is usable.
  if (auto* old = pool.GetModel<SkinUIManager>(); old && old->skinUIData()) SetCurTimeCount(old->skinUIData()->curTimeDown);
  cupSkinControl = std::make_unique<CupSkinControl>();
  bgSkinControl = std::make_unique<BgSkinControl>();
  headSkinControl = std::make_unique<HeadSkinControl>();
  headFrameSkinControl = std::make_unique<HeadFrameSkinControl>();
  comEffectSkinControl = std::make_unique<ComEffectSkinControl>();
  cupSkinControl->AddRefreshSkinAction("CupCtrl.RefreshSkinLayout", RefreshBoardTubeSkin);
  // Has to run before RestoreCooldown, which subtracts elapsed time from adGetCoinTimeCount.
  // Without a config both numbers keep the values they had.
  if (const auto* settings = ConfigMgr::Instance().settingConfig.get()) {
    adCanAddCoinNum = settings->skinUIAddCoinNumByAD;
    adGetCoinTimeCount = settings->skinUIVideoBtnCD;
  }
  // Dropping an earlier handler first keeps a repeated OnInit from leaving two listeners that
  // would each handle the same pause.
  if (pauseHandler_) MsgDispatcher::RemoveEventListener(GlobalEventType::GamePause, pauseHandler_);
  pauseHandler_ = MsgDispatcher::EventHandler::Bind(this, &NewSkinUIControl::PauseGame);
  MsgDispatcher::AddEventListener(GlobalEventType::GamePause, pauseHandler_);
  if (addCoinHandler_) MsgDispatcher::RemoveEventListener("GotoAddCoin", addCoinHandler_);
  addCoinHandler_ = MsgDispatcher::EventHandler::Bind(this, &NewSkinUIControl::KeepAddCoinPage);
  MsgDispatcher::AddEventListener("GotoAddCoin", addCoinHandler_);
  // Must come before any save with the hook below: the hook rebuilds the stored list from
  // recordFoodGet, so an unread map would erase the recorded days. RestoreCooldown further down
  // can already trigger such a save.
  ReadFoodDays();
  if (manager_) {
    // Writes each entry as id_year/month/day, the form ReadFoodDays takes apart. The hook captures
    // this, so OnDispose has to clear it.
    manager_->beforeSave = [this](NewSkinUIData& d) {
      d.recodUnlockFoodDatas.clear();
      for (const auto& [id, day] : recordFoodGet)
        d.recodUnlockFoodDatas.push_back(std::to_string(id) + "_" + std::to_string(std::get<0>(day)) + "/" +
                                         std::to_string(std::get<1>(day)) + "/" + std::to_string(std::get<2>(day)));
    };
  }
  RestoreCooldown();
  ActivityServices()->DragonCheckTryoutSkinOver();
}

void NewSkinUIControl::OnDispose() {
  CloseNewSkinUI();
  // The manager is owned elsewhere and can save after this control has gone; a hook left in place
  // would then use a dead object.
  if (manager_) manager_->beforeSave = nullptr;
  if (pauseHandler_) MsgDispatcher::RemoveEventListener(GlobalEventType::GamePause, pauseHandler_);
  if (addCoinHandler_) MsgDispatcher::RemoveEventListener("GotoAddCoin", addCoinHandler_);
  // Stays last, since no member may be touched once the instance has been given up.
  ResetInstance();
}

bool NewSkinUIControl::isNeedShowHeadSkinPage() const {
  // The rank lists show avatars (not country flags) where rankImgFlag is not 0.
  auto* process = ProcessControl::I();
  const bool countryFlags = process->CurRankFlg() == 0;
  return !countryFlags && !process->curProcessData.isOpenPlayerInfo;
}
bool NewSkinUIControl::isNeedShowComEffSkinPage() const { return ProcessControl::I()->comEffSetRule() == 3; }

// The kinds are built one after another, and a skin the first ones own can
// already ask the task and title owners for this count: kinds not yet built
// count nothing.
int NewSkinUIControl::curUnlockSkinNum() const {
  auto count = [](const auto& kind) { return kind ? kind->unlockSkinNums() : 0; };
  int n = count(cupSkinControl) + count(bgSkinControl);
  if (isNeedShowHeadSkinPage()) n += count(headSkinControl) + count(headFrameSkinControl);
  if (isNeedShowComEffSkinPage()) n += count(comEffectSkinControl);
  return n;
}

// Kinds whose page is not shown are left out, so locked avatars or effects the player cannot reach
// do not hold the answer at false.
bool NewSkinUIControl::isUnlockAllCoinSkin() const {
  if (HasLockedCoin(cupSkinControl.get()) || HasLockedCoin(bgSkinControl.get())) return false;
  if (isNeedShowHeadSkinPage() && (HasLockedCoin(headSkinControl.get()) || HasLockedCoin(headFrameSkinControl.get())))
    return false;
  return !(isNeedShowComEffSkinPage() && HasLockedCoin(comEffectSkinControl.get()));
}

// The home asks for a page while the skin screen it opens is still on its way.
void NewSkinUIControl::KeepAddCoinPage(const GameFramework::ArgList& args) {
  if (isAddCoinHeard || args.empty()) return;
  // The page may arrive as a plain int or as the enum. The pointer form of any_cast gives null on
  // a mismatch instead of throwing, so an argument of another type leaves the pending page as it
  // was.
  if (const int* raw = std::any_cast<int>(&args[0])) pendingAddCoinPage = static_cast<SkinUIPageType>(*raw);
  else if (const auto* typed = std::any_cast<SkinUIPageType>(&args[0])) pendingAddCoinPage = *typed;
}

// Picks the page where coins can still buy something, trying cups, then backgrounds, then avatars
// or effects. With cups hidden, backgrounds all bought and one avatar frame locked, it gives
// HeadSkinPage if that page is shown.
SkinUIPageType NewSkinUIControl::AddCoinSkinPage() const {
  using Page = SkinUIPageType;
  const bool cups = isNeedShowCupPage();
  if (cups && HasLockedCoin(cupSkinControl.get())) return Page::CupSkinPage;
  if (HasLockedCoin(bgSkinControl.get())) return Page::BgSkinPage;
  // Nothing left on the first page: it is where the shortcut lands.
  const Page first = cups ? Page::CupSkinPage : Page::BgSkinPage;
  if (isNeedShowHeadSkinPage())
    return HasLockedCoin(headSkinControl.get()) || HasLockedCoin(headFrameSkinControl.get()) ? Page::HeadSkinPage : first;
  if (isNeedShowComEffSkinPage()) return HasLockedCoin(comEffectSkinControl.get()) ? Page::ComEffSkinPage : first;
  return first;
}

// Unlike isUnlockAllCoinSkin, which skips a kind that is not built, this answers false for one.
bool NewSkinUIControl::CheckAllCoinSkinIsUnlock(SkinType type) const {
  const auto* kind = Kind(type);
  return kind && kind->isUnlockAllCoinSkin();
}
bool NewSkinUIControl::CheckSkinIsUnlock(SkinType type, int id) const {
  const auto* kind = Kind(type);
  return kind && kind->CheckIsUnlock(id);
}
// For a type without a control nothing happens and done is not called.
void NewSkinUIControl::UnlockSkinBySkinID(SkinType type, int id, const UnlockDone& done) {
  if (auto* kind = Kind(type)) kind->UnlockSkin(id, done);
}
void NewSkinUIControl::RandomUnlockOneCoinSkin(SkinType type, const UnlockDone& done) {
  auto* kind = Kind(type);
  if (!kind) return;
  kind->RandomUnlockOneSkin(done);
  CheckSkinUnlockRedPoint(nullptr);
}

// Buys for the page now showing and returns whether the purchase went through. Pages without a
// random sale, such as the foods, return false before any coins are looked at.
bool NewSkinUIControl::RandomUnlockOneCoinSkin() {
  SkinType type;
  switch (curShowPageType) {
    case SkinUIPageType::CupSkinPage: type = SkinType::cupSkin; break;
    case SkinUIPageType::ComEffSkinPage: type = SkinType::comEffectSkin; break;
    case SkinUIPageType::BgSkinPage: type = SkinType::bgSkin; break;
    case SkinUIPageType::HeadSkinPage: {
      // This page sells two kinds. If just one of them still has locked skins, that one is taken,
      // so the draw cannot land on a kind that is sold out.
      const bool heads = HasLockedCoin(headSkinControl.get()), frames = HasLockedCoin(headFrameSkinControl.get());
      if (!heads && !frames) return false;
      if (!frames) type = SkinType::headSkin;
      else if (!heads) type = SkinType::headFramSkin;
      else type = static_cast<SkinType>(GameFramework::RandomHelper::Random(2, 3));
      break;
    }
    default: return false;
  }
  // Set before the purchase, because AfterRandomUnlock logs it and may be called from inside that
  // purchase.
  curUnlockSkinType = type;
  const bool bought = Kind(type)->CheckRandomIsCanUnlockByCoin([this](SkinType t, int res) { AfterRandomUnlock(t, res); });
  // A purchase changes both the coins and what is left to buy, so the red point is worked out
  // again.
  if (bought) CheckSkinUnlockRedPoint(nullptr);
  return bought;
}

// The type travels as a plain int inside std::any, so the receiver has to cast it to int and not
// to SkinType. Without a UI module the unlock stands and no window opens.
void NewSkinUIControl::AfterRandomUnlock(SkinType type, int resIndex) {
  CLog::Log(GameFramework::FormatMessage("RandomUnlockOneCoinSkin：AfterRandomUnlockCom：{0}",
                                         std::to_string(static_cast<int>(curUnlockSkinType))));
  if (auto* ui = UtilityHelper::UIModule())
    ui->Open("Tolvane.UI.MainMenu", "UnlockUI", {std::any(static_cast<int>(type)), std::any(resIndex)});
}

std::pair<float, float> NewSkinUIControl::GetItemSize(SkinType type) const {
  const auto* kind = Kind(type);
  return kind ? std::pair{kind->itemW, kind->itemH} : std::pair{0.0f, 0.0f};
}

// Compares the player's coins with the cheapest price still on offer. With backgrounds at 500,
// cups at 300 and 350 coins, p ends at 300 and the point shows. A given done gets the answer
// privately; otherwise it is broadcast.
void NewSkinUIControl::CheckSkinUnlockRedPoint(std::function<void(const GameFramework::ArgList&)> done) {
  // INT_MAX stands for nothing to buy, so the point stays off in practice however many coins there
  // are.
  int p = HasLockedCoin(bgSkinControl.get()) ? bgSkinControl->unlockCoinParam : INT_MAX;
  if (HasLockedCoin(cupSkinControl.get())) p = std::min(p, cupSkinControl->unlockCoinParam);
  if (isNeedShowComEffSkinPage() && HasLockedCoin(comEffectSkinControl.get()))
    p = std::min(p, comEffectSkinControl->unlockCoinParam);
  if (isNeedShowHeadSkinPage() && HasLockedCoin(headFrameSkinControl.get()) && HasLockedCoin(headSkinControl.get()))
    p = std::min(p, headFrameSkinControl->unlockCoinParam);
  const bool show = LevelControl::I()->CurCoinNum() >= p;
  if (done)
    done({std::any(show)});
  else
    MsgDispatcher::SendMessage(GlobalEventType::RrfreshSkinRedPointShow, {std::any(show)});
}

// ---- food pieces

void NewSkinUIControl::ReadFoodDays() {
  // The map is rebuilt from the stored texts, so entries that were not saved are dropped, and
  // without data it ends up empty.
  recordFoodGet.clear();
  if (!Data()) return;
  auto number = [](const std::string& s) {
    try {
      return std::stoi(s);
    } catch (const std::exception&) {
      return 0;  // a missing or broken part reads 0
    }
  };
  // Short texts are accepted: "7" gives food 7 with day 0/0/0, and "7_5" gives it 5/0/0. If an id
  // appears twice, the later text wins.
  for (const std::string& text : Data()->recodUnlockFoodDatas) {
    const auto cut = text.find('_');
    const std::string day = cut == std::string::npos ? "" : text.substr(cut + 1);
    const auto a = day.find('/'), b = a == std::string::npos ? a : day.find('/', a + 1);
    recordFoodGet[number(text.substr(0, cut))] = {number(day.substr(0, a)),
                                                  a == std::string::npos ? 0 : number(day.substr(a + 1, b - a - 1)),
                                                  b == std::string::npos ? 0 : number(day.substr(b + 1))};
  }
}

void NewSkinUIControl::RecordFoodGet(int foodId) {
  const auto today = UtilityWays::Instance().GetCurDataTime();
  // try_emplace leaves an existing entry alone, so getting the same food again keeps the first
  // day. The entry reaches the stored data at the next save; none is started here.
  recordFoodGet.try_emplace(foodId, today.Year(), today.Month(), today.Day());
  for (const auto& [id, day] : recordFoodGet)
    CLog::Log(GameFramework::FormatMessage("RecordFoodGet:{0}:{1}", std::to_string(id),
                                           std::to_string(std::get<0>(day)) + "/" + std::to_string(std::get<1>(day)) +
                                               "/" + std::to_string(std::get<2>(day))));
}

// ---- the pages

void NewSkinUIControl::LoadSkinItem(SkinType type, engine::RectTransform* container, std::function<void()> onStart,
                                    std::function<void(engine::RectTransform*)> itemLoaded,
                                    std::function<void()> loadOver) {
  auto* kind = Kind(type);
  bool* flag = nullptr;
  switch (type) {
    case SkinType::cupSkin: flag = &isStartLoadCupSkinItem; break;
    case SkinType::bgSkin: flag = &isStartLoadBgSkinItem; break;
    case SkinType::headSkin: flag = &isStartLoadHeadSkinItem; break;
    case SkinType::headFramSkin: flag = &isStartLoadHeadFrameSkinItem; break;
    case SkinType::comEffectSkin: flag = &isStartLoadComEffSkinItem; break;
  }
  // A kind already loading or loaded for this opening is ignored, and none of the three callbacks
  // is called. With no control the flag stays down, so a later call can still load.
  if (!kind || !flag || *flag) return;
  if (type != SkinType::comEffectSkin) kind->ResetSkinIdRaw(true);
  // The skin being tried out shows first on its page.
  if (type == SkinType::cupSkin || type == SkinType::bgSkin) {
    auto& acts = ActivityServices().Get();
    if (acts.DragonSkinIsTryout(static_cast<int>(type)))
      kind->SetSkinIdRawFirst(acts.DragonTryoutSkinId(static_cast<int>(type)), true);
  }
  *flag = true;
  // The flag is already up here, so a callback that asks for the same kind again returns at once
  // instead of loading the page twice.
  if (onStart) onStart();
  kind->LoadSkinItems(container, std::move(loadOver), std::move(itemLoaded));
}

// Hides the task text of the item clicked before, unless the same item or another cell with the
// same skin was clicked. Passing null hides it in every case.
void NewSkinUIControl::HideTaskFlag(NewSkinItem* clicked) {
  auto* last = lastClickItem;
  if (!last || last == clicked) return;
  if (clicked && clicked->skinId == last->skinId && clicked->skinType == last->skinType) return;
  last->ShowTaskFlagDescriShow(false);
  lastClickItem = nullptr;
}

std::vector<int>* NewSkinUIControl::UnlockFoods() const { return Data() ? &Data()->unlockFoods : nullptr; }
std::vector<int>* NewSkinUIControl::AlreadyShowFoods() const { return Data() ? &Data()->alreadyShowFoods : nullptr; }

namespace {
// Requests one piece per frame to spread the work. A piece can arrive after the screen, the grid
// or the control has gone, so the callback holds weak references and checks them again on arrival.
engine::Routine SpawnFoods(std::weak_ptr<NewSkinUIControl*> alive, engine::Ref<engine::RectTransform> grid) {
  for (int i = 0; i < FoodItem::kFoodCount; ++i) {
    SpawnHomeListItem(FoodItem::kPath, [alive, grid](engine::GameObject* go) {
      auto self = alive.lock();
      auto* parent = grid.Get();
      // An object that comes too late goes back to the pool, as no list would own it.
      if (!self || !parent || !(*self)->isScreenOpen) {
        if (go) UnSpawnHomeListItem(go);
        return;
      }
      if (!go) return;
      go->transform().SetParent(parent, false);
      go->transform().SetLocalScale({1, 1, 1});
      auto& list = (*self)->foodItems;
      list.push_back(std::make_unique<FoodItem>(go));
      // Runs after push_back, so numbering starts at 1 and follows the order of arrival, not the
      // loop counter. Failed spawns are skipped above and leave no gap in the numbers.
      list.back()->SetData(static_cast<int>(list.size()));
      if (auto* layout = parent->gameObject().GetComponent<GameFramework::GridLayout_M>())
        layout->RefreshOneChildLayout(dynamic_cast<engine::RectTransform*>(&go->transform()));
    });
    co_await engine::EndOfFrame();
  }
}
}  // namespace

void NewSkinUIControl::StartLoadFoodItems(engine::RectTransform* grid) {
  if (isStartLoadFoodItem) return;
  // Starts without a selection; the old pieces are dropped below so that numbering begins at 1
  // again.
  curSelectFoodIndex = -1;
  isStartLoadFoodItem = true;
  foodItems.clear();
  foodLoading_ = GameFramework::UpdateManager::StartRoutine(SpawnFoods(alive_, engine::Ref<engine::RectTransform>(grid)));
}

void NewSkinUIControl::SelectFoodIndex(int index) {
  for (auto& f : foodItems)
    if (f) f->RefreshSelect(index);
}

// Compares list sizes: with 5 foods unlocked and 3 already shown, the point is on. The skins' red
// point is refreshed too, even when the screen is closed.
void NewSkinUIControl::RrfreshFoodRedPointShow() {
  const auto* unlocked = UnlockFoods();
  const auto* shown = AlreadyShowFoods();
  if (showFoodRedPoint && isScreenOpen)
    showFoodRedPoint(unlocked && shown && shown->size() < unlocked->size());
  CheckSkinUnlockRedPoint(nullptr);
}

// ---- the video-coin cool-down

int NewSkinUIControl::CurTimeCount() const { return Data() ? Data()->curTimeCount : 0; }
// Clamps at 0 and does not save, so the per-second ticks cost no writes. The new count is stored
// with the next save, for instance when the stamp changes.
void NewSkinUIControl::SetCurTimeCount(int seconds) {
  if (auto* d = Data()) d->curTimeCount = std::max(0, seconds);
}
std::int64_t NewSkinUIControl::StartTimeSpan() const { return Data() ? Data()->startTimeSpan : 0; }
// Saves on a real change only, and that save carries the current count too, so callers set the
// count first.
void NewSkinUIControl::SetStartTimeSpan(std::int64_t stamp) {
  auto* d = Data();
  if (!d || d->startTimeSpan == stamp) return;
  d->startTimeSpan = stamp;
  manager_->OnSave();
}

void NewSkinUIControl::RestoreCooldown() {
  const std::int64_t now = Now();
  // The start stamp stays the cool-down's start, so every restore counts
  // from it; a stamp that cannot be used is set so the remaining time holds.
  auto reAnchor = [&] {
    // With a rest of 60 and 45 left, 15 are used and the stamp goes 15000 ms before now. A restore
    // 10 seconds later finds 25 elapsed and 35 left. A count above the full rest is treated as 0
    // used.
    const int used = std::max(0, adGetCoinTimeCount - CurTimeCount());
    SetStartTimeSpan(now - static_cast<std::int64_t>(used) * 1000);
    AddTimeCount(CurTimeCount());
  };
  if (StartTimeSpan() >= 1) {
    const int e = ElapsedWholeSeconds(now, StartTimeSpan());
    // Once a whole second has passed the stamp decides and the stored count is ignored: 20 seconds
    // into a rest of 60 leaves 40. Below that, the stored count is the one trusted.
    if (e >= 1) {
      const int remaining = adGetCoinTimeCount - e;
      if (remaining > 0) {
        SetCurTimeCount(remaining);
        AddTimeCount(remaining);
      } else {
        SetCurTimeCount(0);
        SetStartTimeSpan(0);
      }
    } else if (CurTimeCount() >= 1) {
      reAnchor();
    } else {
      SetStartTimeSpan(0);
    }
  } else if (CurTimeCount() >= 1) {
    reAnchor();
  }
}

// Sets the count to the given seconds rather than adding to it. Zero or less still refreshes the
// display but starts no ticker.
void NewSkinUIControl::AddTimeCount(int seconds) {
  SetCurTimeCount(seconds);
  if (refreshTimeCountShow && isScreenOpen) refreshTimeCountShow();
  if (seconds <= 0) return;
  // Looks the instance up on each tick instead of capturing this, so a tick that comes after
  // disposal does nothing.
  timer_.AddTimeCount(nullptr, nullptr, [] {
    if (HasInstance()) I()->OnTick();
  });
}

void NewSkinUIControl::StartCoinVideoRest() {
  // The count goes first because setting the stamp saves, and both then reach storage together.
  AddTimeCount(adGetCoinTimeCount);
  SetStartTimeSpan(Now());
}

// Avatars and frames share a page but have separate prices. The avatars' price holds until they
// are sold out, then the frames'; 0 means nothing is left to buy.
int NewSkinUIControl::AvatarPagePrice(const NewSkinControlBase* heads, const NewSkinControlBase* frames) {
  if (HasLockedCoin(heads)) return heads->unlockCoinParam;
  return HasLockedCoin(frames) ? frames->unlockCoinParam : 0;
}

void NewSkinUIControl::OnTick() {
  SetCurTimeCount(CurTimeCount() - 1);
  if (refreshTimeCountShow && isScreenOpen) refreshTimeCountShow();
  if (CurTimeCount() >= 1) return;
  timer_.RemoveTimeCount();
  // Clearing the stamp also saves, so the next restore does not count from a finished rest.
  SetStartTimeSpan(0);
}

// Matters only while the screen is open and a rest is running; an argument that is not a bool is
// ignored.
void NewSkinUIControl::PauseGame(const GameFramework::ArgList& args) {
  if (!isScreenOpen || args.empty() || CurTimeCount() <= 0) return;
  const bool* paused = std::any_cast<bool>(&args[0]);
  if (!paused) return;
  if (*paused) {
    LastTimeSpan_M = Now();
    return;
  }
  // A resume without a noted pause is skipped, since there is no time away to take off.
  if (LastTimeSpan_M < 1) return;
  // With 50 seconds left and 20 spent away, 30 remain; 60 away would clamp to 0 and end the rest
  // below.
  const int d = ElapsedWholeSeconds(Now(), LastTimeSpan_M);
  LastTimeSpan_M = 0;
  SetCurTimeCount(CurTimeCount() - d);
  if (CurTimeCount() < 1) {
    timer_.RemoveTimeCount();
    if (refreshTimeCountShow) refreshTimeCountShow();
    SetStartTimeSpan(0);
    return;
  }
  // The cap keeps the count from ever exceeding one full rest after a resume.
  AddTimeCount(std::min(CurTimeCount(), adGetCoinTimeCount));
}

void NewSkinUIControl::OpenUI_init() {
  // Forgets a pause noted on an earlier visit, so its time is not taken off in this one.
  LastTimeSpan_M = 0;
  isStartLoadCupSkinItem = isStartLoadBgSkinItem = isStartLoadHeadSkinItem = isStartLoadHeadFrameSkinItem =
      isStartLoadComEffSkinItem = isStartLoadFoodItem = false;
  // Must be up before RestoreCooldown, because AddTimeCount refreshes the button's time only while
  // the screen counts as open.
  isScreenOpen = true;
  RestoreCooldown();
  // The pages show the try-outs as they stand now.
  ActivityServices()->DragonCheckTryoutSkinOver();
}

void NewSkinUIControl::CloseNewSkinUI() {
  for (int k = 0; k <= 4; ++k)
    if (auto* kind = Kind(static_cast<SkinType>(k))) kind->RecycleItems();
  // The cells have just been recycled, so a kept pointer could lead HideTaskFlag to an item that
  // is gone.
  lastClickItem = nullptr;
  // Stopped before the list is emptied, so the routine requests no further pieces.
  if (foodLoading_) GameFramework::UpdateManager::StopRoutine(foodLoading_);
  foodLoading_ = {};
  for (auto& f : foodItems)
    if (f) f->Recycle();
  foodItems.clear();
  isStartLoadCupSkinItem = isStartLoadBgSkinItem = isStartLoadHeadSkinItem = isStartLoadHeadFrameSkinItem =
      isStartLoadComEffSkinItem = isStartLoadFoodItem = false;
  // The ticker stops with the screen; the next opening counts the time away
  // from the start stamp.
  timer_.RemoveTimeCount();
  // Food objects still on their way see this flag and go back to the pool instead of joining the
  // emptied list.
  isScreenOpen = false;
}

}  // namespace Tolvane

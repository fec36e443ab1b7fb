/*
 * Runs the home's level map and pop-up queue from one shared controller that outlives the home
 * screen. Opening the home resets its flags and picks the level the map starts on, then a routine
 * asks for one list item per frame and the last arrival starts the scroll. After a won level the
 * rising water leads into a scroll to the new level, and only then does the start button's level
 * follow. Race and key journeys use the same scroll and first end a running rise. Pop-ups wait as
 * numbers in a queue and open one at a time. Closing stops the timers and the scroll before the
 * items are given back.
 */
#include "game/screens/home/HomeMenuUICtrl.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/routine/Wait.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/CLog.h"
#include "game/board/control/AdjustToolMono.h"
#include "game/screens/home/HomeLevelServices.h"
#include "game/screens/home/HomeScreenSize.h"
#include "game/screens/level/settle/GameSettleUICtrl.h"
#include "ui/core/UIScreenRegistry.h"
#include "framework/GameFrameEntry.h"
#include "framework/UpdateManager.h"
#include "framework/services/TestResets.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/services/LevelHubServices.h"
#include "game/screens/home/HomeLevelItem.h"
#include "game/screens/home/OutletShow.h"
#include "game/screens/home/TreasureKeyFlight.h"
#include "game/screens/home/ios/HomeLevelItem_IOS.h"
#include "game/screens/home/HomeScreenPool.h"
#include "game/foundation/services/ActivityServices.h"
#include "game/foundation/services/PuzzleServices.h"
#include "game/foundation/services/SkinServices.h"
#include "game/foundation/util/ExtesionMethod.h"
#include "game/screens/home/HomeMenuUI.h"
#include "game/startup/process/ProcessControl.h"
#include "ui/core/UIModule.h"

namespace Tolvane {

namespace {
// The iOS-style home has its own, lower level items.
const char* HomeItemPath() {
  return ProcessControl::I()->isOpenIOS_CSK ? "ui/MainMenu_IOS/items/homelevelItem" : "ui/MainMenu/items/homelevelItem";
}

HomeMenuUICtrl*& Slot() {
  static HomeMenuUICtrl* ctrl = nullptr;
  return ctrl;
}
}  // namespace

// The slot is filled only after the constructor returns, so the constructor must not call
// Instance() itself: it would build a second controller. The reset hook is added with each new
// instance, and the first call after a reset builds and registers again.
HomeMenuUICtrl& HomeMenuUICtrl::Instance() {
  if (!Slot()) {
    Slot() = new HomeMenuUICtrl();
    GameFramework::TestResets::Add("HomeMenuUICtrl", [] {
      delete Slot();
      Slot() = nullptr;
    });
  }
  return *Slot();
}

// The race track gets functions instead of values because they call Instance(), which works only
// once construction is over.
HomeMenuUICtrl::HomeMenuUICtrl()
    : raceTrack(
          RaceTrackRows::Axis::Up, [] { return HomeMenuUICtrl::Instance().HomeOpen(); },
          []() -> RaceTrackRows& { return HomeMenuUICtrl::Instance().raceTrack; }) {
  // Layout sizes are drawn for a 1080-unit wide canvas; ours is as wide as the window.
  const float scale = std::max(0.25f, HomeScreenSize::UIScreenWidth() / 1080.0f);
  // At a width of 1080 the item is 280 high and the step 476, or 216 and 412 in the iOS style; at
  // 540 all are halved. The 0.25 floor keeps the step above zero in a tiny window. Both sizes are
  // set here once, so they don't follow a later change of window or style.
  homeItemH = (ProcessControl::I()->isOpenIOS_CSK ? 216 : 280) * scale;
  perHomeItemSpace = homeItemH + 196 * scale;
  ReadSettingParams();
  curSelectLevelIndex = HomeLevelServices()->CurLevelIndex();
}

// The settings row holds whole numbers: times in milliseconds become seconds (500 gives 0.5) and
// percentages become ratios (80 gives 0.8). Without a row the fields keep the values they had.
void HomeMenuUICtrl::ReadSettingParams() {
  const SettingConfig* s = ConfigMgr::Instance().settingConfig.get();
  if (!s) {
    GameFramework::CLog::Warning("HomeMenuUICtrl: no settings row; the map uses its built-in timings");
    return;
  }
  topShowLevelNum = s->TopShowLevelNum;
  waveUpT = s->CupWaterUpT / 1000.0f;
  onceComFlagScaleUT = s->FlagShowScaleUT / 1000.0f;
  onceComFlagScaleDT = s->FlagShowScaleDT / 1000.0f;
  onceComFlagMoveT = s->FlagMoveT / 1000.0f;
  onceComFlagSV = s->FlagShowSV / 100.0f;
  sliderMoveDisRatio = s->sliderMoveDisRatio / 100.0f;
  inertiaSliderSensitivity = s->inertiaSliderSensitivity / 100.0f;
  scrollSlideInMoveP = s->scrollSlideInMoveP / 100.0f;
  keyShakeMaxAngele = static_cast<float>(s->keyShakeAngleR);
  keyShakeT = s->keyShakeT / 1000.0f;
  keyShakeV = s->keyShakeVibrato;
  keyFlyToLevelT = s->HomeMenu_KeyFlyT / 1000.0f;
}

// The highest level is raised to the current one first, because the choice below may read it. The
// chosen level must be stored before the level is entered, and the key and box are held for that
// same index.
void HomeMenuUICtrl::StartGame() {
  auto& level = HomeLevelServices().Get();
  level.SetCurMaxLevelIndex(std::max(level.CurMaxLevelIndex(), level.CurLevelIndex()));
  level.FixPourSpeed();
  // Start pressed while the water still rises: the new level is played.
  if (!levelUpAnimCom && isPassLevelBack) curSelectLevelIndex = level.CurMaxLevelIndex();
  level.SetCurLevelIndex(curSelectLevelIndex);
  ActivityServices()->HoldKeyAndBoxFor(curSelectLevelIndex);
  level.EnterNormalModel();
}

void HomeMenuUICtrl::OnInit() {
  ActivityServices()->HomeCheckWindows();
  isShowLevelPro = false;
  isSkinUIOpening = isLeftLabelUIOpened = isTrophyInsertOpened = false;
  auto& level = HomeLevelServices().Get();
  level.HideBanner();
  levelUpAnimCom = true;
  level.PlayBgAudio();
  const int cur = level.CurLevelIndex();
  // After a win the current level is already the next one, so the map starts one below it and can
  // play the step up: with current level 8 it shows 7. The clamp below turns a result of 0 into
  // level 1.
  curSelectLevelIndex = curShowIndex = isPassLevelBack ? cur - 1 : cur;
  if (curSelectLevelIndex < 1) curSelectLevelIndex = curShowIndex = 1;
  // Each may queue its unlock pop-up, shown by the queue below.
  level.CheckModeUnlocks();
  // This is the overload with a bool, which looks only for the three reward pop-ups and leaves the
  // others queued.
  if (directOpenPage == PageType::HomePage) ShowPopUI(false);
}

void HomeMenuUICtrl::CloseUIBefore() {
  // The screens shown inside the home's pages close with it.
  if (auto* ui = GameFramework::GameFrameEntry::HaveModule<GameFramework::UIModule>()) {
    // A page screen is closed only if this home opened it and it still exists, since it may have
    // been closed on its own. Two screens share the left label flag because the feature switches
    // decide which of them is shown.
    auto close = [ui](bool opened, const char* name) {
      if (opened && ui->GetUI(name)) ui->CloseForName(name);
    };
    close(isTrophyInsertOpened, "TrophyChall_insertUI");
    close(isLeftLabelUIOpened, "AchievementUI");
    close(isLeftLabelUIOpened, "RankList_insertUI");
    close(isSkinUIOpening, "NewSkinUI");
  }
  uiShowTime.Stop();
  // Cleared only after the closing above has read them; the next home can then open each page
  // screen again.
  isSkinUIOpening = isLeftLabelUIOpened = isTrophyInsertOpened = false;
  ProcessControl::I()->CloseHomeMenuLeftLabelUI();
  levelProTimer_.Kill();
  levelProTimer_ = {};
  keyTween_.Kill();
  // The home's own routines are stopped by the screen; every other routine
  // shares the host with the screen's closing and the level just entered.
  if (homeLevelItemScroll) homeLevelItemScroll->DisableScroll();
  RecycleItems();
  auto& level = HomeLevelServices().Get();
  level.SetCurMaxLevelIndex(std::max(level.CurMaxLevelIndex(), level.CurLevelIndex()));
}

// --- level map ---

int HomeMenuUICtrl::ItemCountFor(float screenH, float step) {
  if (step <= 0) return 2;
  const float whole = std::floor(screenH / step);
  return 2 * (static_cast<int>(whole) + (screenH - whole * step > 0.001f ? 1 : 0));
}

int HomeMenuUICtrl::curShowMaxLevelIndex() const { return HomeLevelServices()->CurMaxLevelIndex() + topShowLevelNum; }

// Scroll position that brings a level to its resting place. With item height 280, step 476 and
// view height 1920, level 1 rests at -1580 and a higher level at -1104, one step further, because
// level 1 has no level below it.
float HomeMenuUICtrl::GetShowLevelPos(float levelIndex, float height) const {
  return levelIndex > 1 ? homeItemH + perHomeItemSpace + 60 - height : homeItemH + 60 - height;
}

void HomeMenuUICtrl::SpawnItem(std::function<void(engine::GameObject*)> done) {
  if (LevelHubServices()->HasPool())
    LevelHubServices()->PoolSpawn(HomeItemPath(), std::move(done));
  else
    HomeScreenPool::Instance().Spawn(HomeItemPath(), std::move(done));
}

// Makes the same pool choice as SpawnItem, so an item returns to the pool it came from as long as
// HasPool() answers the same for both calls.
void HomeMenuUICtrl::ReturnToPool(engine::GameObject* go) {
  if (!go) return;
  if (LevelHubServices()->HasPool())
    LevelHubServices()->PoolUnSpawn(go);
  else
    HomeScreenPool::Instance().UnSpawn(go);
}

// Only sends the requests, one per frame. The callbacks are kept in members because the load is
// over when the last item arrives, not when this routine ends.
engine::Routine HomeMenuUICtrl::LoadHomeLevelItems(ItemAction loadComaction, std::function<void()> loadOverAction,
                                                   GameFramework::UScrollRect::EdgeAction sliderCallBack) {
  onceFlgAnimIsCom = !isPassLevelBack;
  loadComaction_ = std::move(loadComaction);
  loadOverAction_ = std::move(loadOverAction);
  needLoadHomeItemNum = ItemCountFor(HomeScreenSize::UIScreenHeight(), perHomeItemSpace);
  loadMinLevelIndex = LoadMinLevelFor(HomeLevelServices()->CurLevelIndex());
  requested_ = 0;
  // The scroll must be set up before the first request, since each arriving item is placed in it
  // at once.
  InitLevelScroll(std::move(sliderCallBack));
  // Counts requests, not arrivals, so a slow spawn isn't asked for twice. The home is checked
  // again after each frame, which ends the loading when it closes.
  while (requested_ < needLoadHomeItemNum && HomeOpen()) {
    ++requested_;
    SpawnItem([](engine::GameObject* go) { HomeMenuUICtrl::Instance().OnHomeLevelItemSpawned(go); });
    co_await engine::EndOfFrame();
  }
}

void HomeMenuUICtrl::InitLevelScroll(GameFramework::UScrollRect::EdgeAction sliderCallBack) {
  auto* scroll = homeLevelItemScroll.Get();
  if (!scroll) return;
  const float h = levelItemContent ? levelItemContent->rect().height : HomeScreenSize::UIScreenHeight();
  scroll->perItemH = perHomeItemSpace;
  scroll->itemGapH = 0;
  scroll->indexSortType = GameFramework::IndexSortType::BigToSmall;
  scroll->legMinIndex = 1;
  scroll->legMaxIndex = curShowMaxLevelIndex();
  // The range reaches one step past both ends of the view: from 476 down to -2396 for a view
  // height of 1920.
  scroll->SetShowContent(perHomeItemSpace, -h - perHomeItemSpace);
  scroll->InitData(needLoadHomeItemNum, curShowIndex, GetShowLevelPos(static_cast<float>(curShowIndex), h), 1,
                   curShowMaxLevelIndex(), std::move(sliderCallBack));
  // The second bound equals GetShowLevelPos for level 1, so the two formulas must change together.
  scroll->SetBoundComPos(0, homeItemH - h + 60);
}

// Slots are given in order of arrival, and the slot sets the level: with a lowest level of 5, the
// third item shows 7. An item that comes after the home closed, or beyond the needed count, goes
// straight back to the pool.
void HomeMenuUICtrl::OnHomeLevelItemSpawned(engine::GameObject* go) {
  if (!go) return;
  // The list places its items only while the scene's tuning tool stands.
  if (!homeLevelItemScroll || !HomeOpen() || !AdjustToolMono::instance() ||
      static_cast<int>(homeLevelItems.size()) >= needLoadHomeItemNum) {
    ReturnToPool(go);
    return;
  }
  std::unique_ptr<HomeLevelItem> view = ProcessControl::I()->isOpenIOS_CSK ? std::make_unique<HomeLevelItem_IOS>()
                                                                           : std::make_unique<HomeLevelItem>();
  view->InstantiateNoNewItem(go);
  const int slot = static_cast<int>(homeLevelItems.size());
  view->SetData(loadMinLevelIndex + slot);
  HomeLevelItemCtrl* ctrl = view->itemCtrl();
  // This list holds plain pointers taken from the views, while views_ owns the views. The two grow
  // together here and are emptied together in RecycleItems.
  homeLevelItems.push_back(ctrl);
  views_.push_back(std::move(view));
  if (loadComaction_) loadComaction_(go);
  homeLevelItemScroll->InitChildRect(ctrl, slot);
  // True for one arrival per load, because further items are turned away above.
  if (static_cast<int>(homeLevelItems.size()) == needLoadHomeItemNum) {
    homeLevelItemScroll->StartRun();
    ProcessControl::I()->InitSliderParam();
    UpdateSlideParam();
    // Back from a won level of a key-and-box cycle: the level's key flies to the box.
    if (isPassLevelBack && ProcessControl::I()->curProcessData.isOpenNTreasure && ActivityServices()->TreasureBoxShow())
      if (auto* item = GetHomeLevelItemCtrlByIndex(HomeLevelServices()->CurMaxLevelIndex())) item->FlyKeyToTreasure();
    if (loadOverAction_) {
      // Moved out and cleared before the call, so it runs once and may itself set up a new load
      // without having its callback wiped.
      auto done = std::move(loadOverAction_);
      loadOverAction_ = nullptr;
      done();
    }
  }
}

void HomeMenuUICtrl::UpdateSlideParam() {
  if (!homeLevelItemScroll) return;
  homeLevelItemScroll->moveDisRatio = sliderMoveDisRatio;
  homeLevelItemScroll->isOpenInertia = true;
  homeLevelItemScroll->inertiaSliderSensitivity = inertiaSliderSensitivity;
  homeLevelItemScroll->scrollSlideInMoveP = scrollSlideInMoveP;
}

// Searches by the level an item shows now, not by its slot. Null means no loaded item shows that
// level, and callers then skip the animation.
HomeLevelItemCtrl* HomeMenuUICtrl::GetHomeLevelItemCtrlByIndex(int levelIndex) const {
  for (auto* c : homeLevelItems)
    if (c && c->ShowIndex() == levelIndex) return c;
  return nullptr;
}

// After a level-up or a skip the map stays with the level just played, even when higher ones are
// open: current 8 and highest 12 give 8. Otherwise it shows the highest, 12.
void HomeMenuUICtrl::UpdateCurShowLevel() {
  auto& level = HomeLevelServices().Get();
  const auto& settle = GameSettleUICtrl::Instance();
  curShowIndex = settle.IsLevelUp || settle.isSkipLevel ? std::min(level.CurMaxLevelIndex(), level.CurLevelIndex())
                                                        : level.CurMaxLevelIndex();
}

// Controllers are recycled while their views still exist. The race load is stopped before its
// track is recycled, so it can't go on filling it.
void HomeMenuUICtrl::RecycleItems() {
  for (auto* c : homeLevelItems)
    if (c) c->Recycle();
  homeLevelItems.clear();
  views_.clear();
  GameFramework::UpdateManager::StopRoutine(raceItemsRoutine_);
  raceTrack.Recycle();
}

// --- race track ---

// Switched on and unlocked, it checks its start; the entry shows while a contest runs.
bool HomeMenuUICtrl::CheckChampshipShow() {
  return ActivityServices()->ChampIsOpenAcitivityFunc() && ActivityServices()->ChampionshipRunning();
}

std::string HomeMenuUICtrl::GetChampshipTimeCount() {
  return ExtesionMethod::GetMinSecStr_H(ActivityServices()->ChampCurShowTimeCount(), true);
}

bool HomeMenuUICtrl::CheckIsNeedChampshipAnim() const {
  return isPassLevelBack && ActivityServices()->ChampionshipRunning() && directOpenPage == PageType::HomePage;
}

// More than a query: each call that finds the race running starts loading the track anew, so it
// belongs where the track is to be rebuilt.
bool HomeMenuUICtrl::CheckRaceShow(engine::RectTransform* track) {
  if (!ActivityServices()->Race().open) return false;
  const bool running = ActivityServices()->RaceCheckShow();
  if (running) {
    // A load still under way gives way to the new one.
    GameFramework::UpdateManager::StopRoutine(raceItemsRoutine_);
    raceItemsRoutine_ = GameFramework::UpdateManager::StartRoutine(raceTrack.Load(track));
  }
  return running;
}

void HomeMenuUICtrl::ShowRaceLevelPro() {
  GameFramework::CLog::Log("ShowRaceLevelPro:!!!");
  const LevelMarkActivity race = ActivityServices()->Race();
  if (!race.open) return;
  ForeceStopWaveUpAnim();
  ShowLevelPro(race.endLevelIndex, 10000, [] { HomeMenuUICtrl::Instance().ScrollBackToCurLevel(); });
}

// The flag marks a journey with a follow-up, and that follow-up, or the last one in its chain, has
// to clear it. False comes back when there is no scroll or it doesn't start; AfterWaveUpAnim then
// does the follow-up itself.
bool HomeMenuUICtrl::ShowLevelPro(int levelIndex, float speed, std::function<void()> onOver) {
  auto* scroll = homeLevelItemScroll.Get();
  if (!scroll) return false;
  isShowLevelPro = static_cast<bool>(onOver);
  const float h = levelItemContent ? levelItemContent->rect().height : HomeScreenSize::UIScreenHeight();
  return scroll->SetStartGoto(levelIndex, GetShowLevelPos(static_cast<float>(levelIndex), h), speed, std::move(onOver));
}

// onDone runs only through the item, so nothing is called when no loaded item shows the current
// level.
void HomeMenuUICtrl::PlayWaveUpAnim(std::function<void()> onDone) {
  if (auto* item = GetHomeLevelItemCtrlByIndex(HomeLevelServices()->CurLevelIndex())) item->FillLinePro(onDone);
}

void HomeMenuUICtrl::ForeceStopWaveUpAnim() {
  if (auto* item = GetHomeLevelItemCtrlByIndex(HomeLevelServices()->CurLevelIndex())) item->ForceComFillLinePro();
}

void HomeMenuUICtrl::AfterWaveUpAnim() {
  const auto& settle = GameSettleUICtrl::Instance();
  const int cur = HomeLevelServices()->CurLevelIndex();
  if (settle.IsLevelUp || settle.isSkipLevel)
    if (auto* item = GetHomeLevelItemCtrlByIndex(cur)) item->PlayUnlockEffect();
  // Levels 1 and 2 finish at once without scrolling. From level 3 on the map glides at speed 500,
  // far slower than the 10000 of the race and key journeys, and finishes on arrival.
  if (cur < 3 || !ShowLevelPro(cur, 500, [] { HomeMenuUICtrl::Instance().AfterUpOver(); })) AfterUpOver();
}

void HomeMenuUICtrl::AfterUpOver() {
  if (auto home = homeMenuUI()) home->RefreshImgSliderMask(false);
  isShowLevelPro = false;
  // The selection moves to the new level before the sequence counts as complete, because from then
  // on StartGame enters the selected level as it stands. The button is refreshed last so that it
  // reads the new number.
  curSelectLevelIndex = HomeLevelServices()->CurLevelIndex();
  levelUpAnimCom = true;
  // The start button names the level it now enters.
  if (auto home = homeMenuUI()) home->RefreshLevelNumShow();
}

void HomeMenuUICtrl::AfterOnceFlgMoveCom() {
  if (auto* item = GetHomeLevelItemCtrlByIndex(HomeLevelServices()->CurMaxLevelIndex())) item->ShowOnceFlg(true);
}

// Waits a second at the far level, then returns to the current one. An earlier wait is dropped so
// that only one return is pending, and isShowLevelPro stays set until the return ends.
void HomeMenuUICtrl::ScrollBackToCurLevel() {
  levelProTimer_.Kill();
  // The timer forgets itself when it fires, so a second journey in the same
  // home visit starts a new one.
  levelProTimer_ = engine::Tweens::DelayedCall(1.0f, [] {
    auto& ctrl = HomeMenuUICtrl::Instance();
    ctrl.levelProTimer_ = {};
    ctrl.ShowLevelPro(HomeLevelServices()->CurLevelIndex(), 10000,
                      [] { HomeMenuUICtrl::Instance().isShowLevelPro = false; });
  });
}

void HomeMenuUICtrl::ShowKeyLevel() { GoToKeyLevel(false); }
void HomeMenuUICtrl::ShowKeyLevelPro() { GoToKeyLevel(true); }

// Both ways scroll to the level that ends the box cycle. With `fly` the key then travels from the
// entry onto that level's key image, which shows on landing, and the map scrolls back; without it
// the image shakes and the map stays there.
void HomeMenuUICtrl::GoToKeyLevel(bool fly) {
  const LevelMarkActivity box = ActivityServices()->Treasure();
  if (!box.open) return;
  ForeceStopWaveUpAnim();
  const int key = box.endLevelIndex;
  // The accepted box's key waits on the treasure entry until it flies.
  if (fly)
    if (auto* k = boxKeyRect.Get()) {
      k->gameObject().SetActive(true);
      k->SetPosition(treasureIconPos);
    }
  ShowLevelPro(key, 10000, [fly, key] {
    auto& ctrl = HomeMenuUICtrl::Instance();
    auto* item = ctrl.GetHomeLevelItemCtrlByIndex(key);
    auto* view = item ? item->view() : nullptr;
    auto* img = view ? view->Get("Img_Key") : nullptr;
    auto* imgRect = img ? dynamic_cast<engine::RectTransform*>(&img->transform()) : nullptr;
    ctrl.keyTween_.Kill();
    if (fly) {
      // Held as a Ref and tested on landing, because the item may be gone by the time the flight
      // ends.
      engine::Ref<engine::GameObject> keyImage = img;
      ctrl.keyTween_ = TreasureKeyFlight::FlyOnto(ctrl.boxKeyRect.Get(), imgRect, ctrl.keyFlyToLevelT, [keyImage] {
        auto& c = HomeMenuUICtrl::Instance();
        if (keyImage) ShowOutlet(keyImage.Get(), true);
        c.ScrollBackToCurLevel();
      });
      return;
    }
    // No return journey follows a shake, so the flag is cleared here; after a flight the scroll
    // back clears it.
    ctrl.isShowLevelPro = false;
    ctrl.keyTween_ = TreasureKeyFlight::Shake(img ? &img->transform() : nullptr, ctrl.keyShakeMaxAngele, ctrl.keyShakeT,
                                              ctrl.keyShakeV);
  });
}

// --- pop-up queue ---

std::shared_ptr<UI::MainMenu::HomeMenuUI> HomeMenuUICtrl::homeMenuUI() const {
  auto* ui = GameFramework::GameFrameEntry::HaveModule<GameFramework::UIModule>();
  return ui ? std::dynamic_pointer_cast<UI::MainMenu::HomeMenuUI>(ui->GetUI("HomeMenuUI")) : nullptr;
}

namespace {
bool ScreenIsOpen(const char* className) {
  auto* ui = GameFramework::GameFrameEntry::HaveModule<GameFramework::UIModule>();
  return ui && ui->GetUI(className);
}
}  // namespace

// When homeIsOpen is set, its answer replaces the screen lookup.
bool HomeMenuUICtrl::HomeOpen() const {
  if (homeIsOpen) return homeIsOpen();
  return homeMenuUI() != nullptr;
}

// A type is queued at most once; false tells the caller it was already waiting. Order doesn't
// matter here, since the queue is sorted before it is shown.
bool HomeMenuUICtrl::AddInPopUI(int type) {
  if (std::find(popUITypes.begin(), popUITypes.end(), type) != popUITypes.end()) return false;
  popUITypes.push_back(type);
  return true;
}

void HomeMenuUICtrl::RemoveInPopUI(int type) {
  auto it = std::find(popUITypes.begin(), popUITypes.end(), type);
  if (it != popUITypes.end()) popUITypes.erase(it);
}

// Insertion sort in place, lowest number first, so the number of a type is its priority: 5, 2, 9
// becomes 2, 5, 9.
void HomeMenuUICtrl::SortShowPopUI() {
  for (size_t i = 1; i < popUITypes.size(); ++i) {
    const int v = popUITypes[i];
    size_t j = i;
    while (j > 0 && popUITypes[j - 1] > v) {
      popUITypes[j] = popUITypes[j - 1];
      --j;
    }
    popUITypes[j] = v;
  }
}

void HomeMenuUICtrl::OpenPopScreen(const std::string& className, const std::vector<std::any>& args) {
  if (openScreen) {
    openScreen(className, args);
    return;
  }
  auto* ui = GameFramework::GameFrameEntry::HaveModule<GameFramework::UIModule>();
  if (!ui) return;
  ui->Open("Tolvane.UI.MainMenu", className, GameFramework::ArgList(args.begin(), args.end()));
}

// Opens at most one pop-up per call; the rest stay queued until it is called again.
void HomeMenuUICtrl::ShowPopUI() {
  if (!HomeOpen()) return;
  // The picture-puzzle screen of the world-travel activity holds the queue until it closes.
  if (ProcessControl::I()->curProcessData.isOpenWorldTraActivity && ScreenIsOpen("DiamondPuzzleUI")) return;
  // A try-out on screen holds the queue until it closes.
  if (!popUITypes.empty() && ScreenIsOpen("SkinTryOutUI")) return;
  SortShowPopUI();
  if (auto home = homeMenuUI()) home->RefreshImgFullMask();
  if (popUITypes.empty()) {
    // Nothing queued: the festival's next skin try-out, when one waits.
    if (!ScreenIsOpen("SkinTryOutUI")) ActivityServices()->DragonOpenNextTryOut();
    return;
  }
  while (!popUITypes.empty()) {
    const int type = popUITypes.front();
    // Taken out before it is opened, so a later call can't show the same entry twice. Unknown
    // numbers and absent screens let the loop go on to the next entry, while an entry without a
    // class name ends the call with the rest still queued.
    popUITypes.erase(popUITypes.begin());
    if (type < 0 || type > kLastPopUI) continue;  // not a known entry: dropped
    GameFramework::CLog::LogByColor(engine::Color{0, 1, 0, 1}, std::string("ShowPopUI:") + PopUIName(type));
    if (type == static_cast<int>(HomePopUI::TrophyChallUI)) {
      OpenTrophyChallUI(nullptr, -1, -1, false);
      return;
    }
    const PopUIScreen& screen = PopUIScreenOf(type);
    if (!screen.className || !*screen.className) return;  // taken out and dropped
    // A screen this build does not have would hold the home's mask forever.
    if (!openScreen && !GameFramework::UIScreenRegistry::Find(std::string("Tolvane.UI.MainMenu.") + screen.className)) {
      GameFramework::CLog::Warning(std::string("ShowPopUI: no screen ") + screen.className + ", the next one shows");
      continue;
    }
    OpenPopScreen(screen.className, screen.args);
    return;
  }
  // Reached only when the queue ran dry without opening anything. The mask was last refreshed
  // while entries were still waiting, so it is refreshed again.
  if (auto home = homeMenuUI()) home->RefreshImgFullMask();
}

// The value of the argument isn't used. The three rewards are tried in the order written here, not
// by number, and the first one queued is removed, opened and covered by the mask.
void HomeMenuUICtrl::ShowPopUI(bool) {
  for (HomePopUI t : {HomePopUI::EvDayReward, HomePopUI::WheelEvDayReward, HomePopUI::GetGiftUI}) {
    const int type = static_cast<int>(t);
    if (std::find(popUITypes.begin(), popUITypes.end(), type) == popUITypes.end()) continue;
    RemoveInPopUI(type);
    const PopUIScreen& screen = PopUIScreenOf(type);
    OpenPopScreen(screen.className, screen.args);
    if (auto home = homeMenuUI()) home->SetImgFillMask(true);
    return;
  }
}

void HomeMenuUICtrl::OpenTrophyChallUI(engine::RectTransform* anchor, int year, int month, bool flag) {
  if (!ActivityServices()->TrophyIsAreadyUnlock()) return;
  const CurProcessData& d = ProcessControl::I()->curProcessData;
  // The version inside the page opens once per home. If it is already open, or its switch is off,
  // the second switch decides whether the separate screen opens; with both ruled out nothing
  // happens.
  if (d.isOpenTrophyChall && !isTrophyInsertOpened) {
    isTrophyInsertOpened = true;
    OpenPopScreen("TrophyChall_insertUI", {anchor, year, month});
  } else if (d.isOpenTrophyChall_N) {
    // The empty first argument stands where the other screen gets its anchor, so year and month
    // keep their positions.
    OpenPopScreen("TrophyChallUI", {std::any(), year, month, flag});
  }
}

// The skin and rank pages show their screens inside the page content; a page
// whose screen this build lacks stays as its template draws it.
void HomeMenuUICtrl::OpenPageScreen(const char* className, engine::RectTransform* anchor, bool& opened) {
  if (opened) return;
  // Set before the screen is looked up, so an absent one is logged once per home and not on every
  // visit to the page. `opened` is the caller's own flag, which CloseUIBefore resets.
  opened = true;
  if (!openScreen && !GameFramework::UIScreenRegistry::Find(std::string("Tolvane.UI.MainMenu.") + className)) {
    GameFramework::CLog::UILog(std::string("HomeMenuUICtrl: ") + className + " is not in the game yet");
    return;
  }
  OpenPopScreen(className, {anchor});
}

void HomeMenuUICtrl::OpenSkinUI(engine::RectTransform* anchor) {
  PuzzleServices()->SetH5Guiding(false);
  SkinServices()->HideSkinTaskFlag();
  OpenPageScreen("NewSkinUI", anchor, isSkinUIOpening);
}

// The left label page, once per home; the feature switches pick its screen.
void HomeMenuUICtrl::OpenHomeMenuLeftUI(engine::RectTransform* anchor) {
  if (isLeftLabelUIOpened) return;
  isLeftLabelUIOpened = true;
  ProcessControl::I()->ShowHomeMenuLeftLabelUI(anchor, nullptr);
}

}  // namespace Tolvane

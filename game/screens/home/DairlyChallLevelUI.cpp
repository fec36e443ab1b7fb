/*
 * Shows the daily challenge's entry screen and runs the controller that makes its stage markers.
 * Refresh asks the controller for one marker per reward stage; each spawned object takes the next
 * stage, is placed on the bar by the screen and is then bound to a cell. A tick each second
 * rereads the phase and redraws the buttons and progress when it changes. The controller is a
 * single shared object with one callback and one counter, so it serves one load at a time, and
 * Dispose returns its markers to the pool.
 */
#include "game/screens/home/DairlyChallLevelUI.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameFrameEntry.h"
#include "framework/services/TestResets.h"
#include "game/foundation/audio/AudioCtrl.h"
#include "game/foundation/util/ExtesionMethod.h"
#include "game/foundation/util/UtilityWays.h"
#include "game/screens/level/settle/SettleLook.h"
#include "game/foundation/services/ActivityServices.h"
#include "game/screens/home/ActivityViews.h"
#include "game/screens/home/HomeListPool.h"
#include "game/screens/home/HomeMenuUICtrl.h"
#include "ui/input/UIExtension.h"
#include "ui/lang/LangModule.h"

namespace Tolvane {

namespace {
constexpr const char* kItemPath = "ui/MainMenu/items/DairlyLevelItem";

// Returns the pointer by reference so that Instance can fill it and the test reset can delete and
// clear it. The next Instance call then builds a new controller.
DarilyChallLevelUICtrl*& Slot() {
  static DarilyChallLevelUICtrl* ctrl = nullptr;
  return ctrl;
}

// Without a language module the key itself is shown, so the text is never left blank for that
// reason.
std::string LangText(const std::string& key) {
  auto* lang = GameFramework::GameFrameEntry::HaveModule<GameFramework::LangModule>();
  return lang ? lang->Get(key) : key;
}
}  // namespace

// --- marker ---

void DairlyLevelItem::SetData(int stage, bool, int) {
  levelIndex = stage;
  // The cell's parts are checked before they are fetched, so a layout without some of them still
  // works.
  if (auto* t = objectList_.count("texIndex") ? Get<engine::Text>("texIndex") : nullptr) t->SetText(std::to_string(stage));
  RefreshProShow();
  ShowRewardInfo(false);
}

void DairlyLevelItem::RefreshProShow() {
  // A stage counts as reached only when the player is past it: stage 2 stays unmarked on level 2
  // and is marked from level 3.
  const bool reached = ActivityServices()->DairlyCurLevelIndex() > levelIndex;
  if (objectList_.count("imgSelect"))
    if (auto* go = Get("imgSelect")) go->SetActive(reached);
}

void DairlyLevelItem::ShowRewardInfo(bool on) {
  if (objectList_.count("objReward"))
    if (auto* go = Get("objReward")) go->SetActive(on);
}

void DairlyLevelItem::Recycle() { HomeMenuUICtrl::Instance().ReturnToPool(gameObject()); }

// --- list controller ---

DarilyChallLevelUICtrl& DarilyChallLevelUICtrl::Instance() {
  if (!Slot()) {
    Slot() = new DarilyChallLevelUICtrl();
    GameFramework::TestResets::Add("DarilyChallLevelUICtrl", [] {
      delete Slot();
      Slot() = nullptr;
    });
  }
  return *Slot();
}

// Level 1 sits at 0 and the last level at w: with w = 400 and 5 levels, stage 2 is at 100 and
// stage 5 at 400. A single level returns w, which avoids dividing by zero.
float DarilyChallLevelUICtrl::MarkerX(float w, int stage, int levelNum) {
  return levelNum > 1 ? w * static_cast<float>(stage - 1) / static_cast<float>(levelNum - 1) : w;
}

// Adds the marker holder's offset x, so the fill ends where the current level's marker would
// stand. With level 3 of 5, w = 400, x = 20 and a fill 440 wide, it is 220 / 440 = 0.5. A player
// on or past the last level gets a full bar.
float DarilyChallLevelUICtrl::ProgressFill(int cur, int levelNum, float w, float x, float fillWidth) {
  if (cur >= levelNum || levelNum <= 1 || fillWidth <= 0) return 1;  // a cycle of one level shows a full bar
  return std::fabs(w * static_cast<float>(cur - 1) / static_cast<float>(levelNum - 1) + x) / fillWidth;
}

void DarilyChallLevelUICtrl::LoadLevelItem(ItemLoaded onLoaded) {
  onItemLoaded = std::move(onLoaded);
  loadedCount = 0;
  const size_t n = ActivityServices()->EveryChallRewardStage().size();
  // The spawn callback carries no index, as the objects are interchangeable and get their stage by
  // order of arrival. It goes through Instance() and not a captured pointer, which a test reset
  // could leave dangling.
  for (size_t i = 0; i < n; ++i)
    SpawnHomeListItem(kItemPath, [](engine::GameObject* go) { Instance().OnLevelItemSpawned(go); });
}

void DarilyChallLevelUICtrl::OnLevelItemSpawned(engine::GameObject* go) {
  if (!go) return;
  const std::vector<int> stages = ActivityServices()->EveryChallRewardStage();
  // Objects beyond the number of stages go back to the pool; without this check the lookup below
  // would run past the end of the list.
  if (loadedCount >= static_cast<int>(stages.size())) {
    HomeMenuUICtrl::Instance().ReturnToPool(go);
    return;
  }
  std::unique_ptr<DairlyLevelItem> item =
      isEveryChall ? ActivityViews()->MakeDairlyLevelItem() : std::make_unique<DairlyLevelItem>();
  // Counted before use, so the position given to SetData starts at 1 and the stage is at
  // loadedCount - 1. With stages 2, 4 and 5, the second object gets stage 4 and position 2.
  ++loadedCount;
  const int stage = stages[static_cast<size_t>(loadedCount - 1)];
  if (onItemLoaded) onItemLoaded(go, stage);
  item->InstantiateNoNewItem(go);
  item->SetData(stage, isGameSettle, loadedCount);
  levelItems.push_back(std::move(item));
}

void DarilyChallLevelUICtrl::RefreshProShow() {
  for (auto& item : levelItems)
    if (item) item->RefreshProShow();
}

// Leaves the given stage's reward info as it is and hides the others, so at most one stays open. A
// number that matches no stage hides them all.
void DarilyChallLevelUICtrl::RefreshOtherPreShow(int levelIndex) {
  for (auto& item : levelItems)
    if (item && item->levelIndex != levelIndex) item->ShowRewardInfo(false);
}

// The cells hand back their game objects before clear destroys them, as after that nothing here
// could reach those objects.
void DarilyChallLevelUICtrl::RecycleItems() {
  for (auto& item : levelItems)
    if (item) item->Recycle();
  levelItems.clear();
}

}  // namespace Tolvane

namespace Tolvane::UI::MainMenu {

using GameFramework::UIExtension;

namespace {
constexpr int kClickSound = 1101;

engine::RectTransform* RectOf(engine::GameObject* go) {
  return go ? dynamic_cast<engine::RectTransform*>(&go->transform()) : nullptr;
}
}  // namespace

DairlyChallLevelUI::DairlyChallLevelUI() {
  UINode = GameFramework::EUINode::UITip;
  OpenAnim = CloseAnim = GameFramework::EUIAnim::None;
}

void DairlyChallLevelUI::InitializeComponent() {
  SliceBorderedImages(gameObject());
  // The controller outlives this screen and is shared with other challenge screens, so its flags
  // are set anew here. isEveryChall must be right before the first marker spawns, since it picks
  // the cell's class.
  DarilyChallLevelUICtrl::Instance().isGameSettle = false;
  DarilyChallLevelUICtrl::Instance().isEveryChall = false;
  startClicked = false;
  if (auto* obj = Get("obj")) obj->SetActive(false);
}

void DairlyChallLevelUI::OpenLater() {
  BaseUI::OpenLater();
  RefreshStateShow();
  std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
  tick_.AddTimeCount(nullptr, nullptr, [weak] {
    auto self = std::static_pointer_cast<DairlyChallLevelUI>(weak.lock());
    // The screen object can still be alive after it is disposed, so a live pointer alone is not
    // enough to refresh its texts.
    if (self && !self->IsDisposed()) self->RefreshDairlyTimeDown();
  });
  if (auto* obj = Get("obj"))
    UtilityWays::Instance().UI_scaleShow(&obj->transform(), [weak] {
      // Buttons are bound only when the scale-in ends, so this screen does not answer taps during
      // the animation.
      if (auto self = std::static_pointer_cast<DairlyChallLevelUI>(weak.lock())) self->OnShowAnimOver();
    }, true);
}

void DairlyChallLevelUI::Refresh() {
  RefreshDairlyTimeDown();
  std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
  DarilyChallLevelUICtrl::Instance().LoadLevelItem([weak](engine::GameObject* go, int stage) {
    if (auto self = std::static_pointer_cast<DairlyChallLevelUI>(weak.lock()))
      self->OnLevelItemLoaded(go, stage);
    else
      HomeMenuUICtrl::Instance().ReturnToPool(go);
  });
}

void DairlyChallLevelUI::RefreshStateShow() {
  auto& daily = ActivityServices().Get();
  const DairlyState state = daily.DairlyCurDairlyState();
  // Start shows only in the Run phase with the cycle unfinished; in all other cases OK takes its
  // place, so the two are never shown together.
  const bool ok = state != DairlyState::Run || daily.DairlyLevelIsCom();
  if (auto* b = Get("btnOK")) b->SetActive(ok);
  if (auto* b = Get("btnStart")) b->SetActive(!ok);
  if (auto* t = Get<engine::Text>("texTip"))
    t->SetText(LangText(state == DairlyState::Run   ? "DairlyModelLevel_RunD"
                        : state == DairlyState::Pre ? "DairlyModelLevel_PreD"
                                                    : "DairlyModelLevel_ComD"));
  RefreshProgressShow();
}

void DairlyChallLevelUI::RefreshProgressShow() {
  // Markers are refreshed first because they do not need the bar, which may be missing below.
  DarilyChallLevelUICtrl::Instance().RefreshProShow();
  auto* fill = Get<engine::Image>("imgProValue");
  auto* items = RectOf(Get("objItems"));
  if (!fill || !items) return;
  auto& daily = ActivityServices().Get();
  fill->SetFillAmount(DarilyChallLevelUICtrl::ProgressFill(daily.DairlyCurLevelIndex(), daily.DairlyLevelNum(), items->rect().width,
                                                           items->anchoredPosition().x, fill->rectTransform()->rect().width));
}

void DairlyChallLevelUI::OnLevelItemLoaded(engine::GameObject* go, int stage) {
  if (!go) return;
  auto* items = RectOf(Get("objItems"));
  if (!items) {
    HomeMenuUICtrl::Instance().ReturnToPool(go);
    return;
  }
  auto* rt = RectOf(go);
  go->transform().SetParent(items, false);
  go->transform().SetLocalScale({1, 1, 1});
  if (rt) {
    // Anchoring to the parent's left middle makes x count from its left edge, which is the origin
    // MarkerX uses.
    rt->SetAnchors({0, 0.5f}, {0, 0.5f});
    rt->SetAnchoredPosition({DarilyChallLevelUICtrl::MarkerX(items->rect().width, stage, ActivityServices()->DairlyLevelNum()), 0});
  }
}

void DairlyChallLevelUI::RefreshDairlyTimeDown() {
  auto& daily = ActivityServices().Get();
  const DairlyState state = daily.DairlyCurDairlyState();
  if (auto* t = Get<engine::Text>("texTimeCount"))
    t->SetText(state == DairlyState::WaitPre ? LangText("DairlyModelLevel_ComTip")
                                             : ExtesionMethod::GetMinSecStr_H(daily.DairlyCurTimeDown(), true));
  auto* start = Get("btnStart");
  // The start button's visibility stands for the phase last drawn. If it is hidden in Run or
  // visible outside it, the buttons, tip and progress are redrawn.
  if (start && (state == DairlyState::Run) != start->activeSelf()) RefreshStateShow();
}

void DairlyChallLevelUI::OnShowAnimOver() {
  if (bound_) return;
  bound_ = true;
  std::weak_ptr<GameFramework::BaseUI> weak = weak_from_this();
  // Wraps a member function in a click handler that holds the screen weakly, so the close and
  // start buttons share one lifetime check.
  auto on = [weak](void (DairlyChallLevelUI::*act)()) {
    return [weak, act] {
      if (auto self = std::static_pointer_cast<DairlyChallLevelUI>(weak.lock())) (self.get()->*act)();
    };
  };
  for (const char* name : {"btnExit", "btnOK"})
    if (auto* b = Get<engine::Button>(name)) UIExtension::AddClick(b, on(&DairlyChallLevelUI::OnCloseClick));
  if (auto* b = Get<engine::Button>("btnStart")) UIExtension::AddClick(b, on(&DairlyChallLevelUI::OnStartClick));
  if (auto* mask = Get("imgMask"))
    UIExtension::AddClick(mask, [weak] {
      if (auto self = weak.lock()) self->CloseSelf();
    });
}

void DairlyChallLevelUI::OnStartClick() {
  // A second tap before the screen is gone must not enter the challenge twice.
  if (startClicked) return;
  startClicked = true;
  AudioCtrl::Instance().PlayAudio(kClickSound);
  ActivityServices()->DairlyEnterModel();
  CloseSelf();
}

void DairlyChallLevelUI::OnCloseClick() {
  AudioCtrl::Instance().PlayAudio(kClickSound);
  CloseSelf();
}

void DairlyChallLevelUI::CloseBefore() {
  BaseUI::CloseBefore();
  tick_.RemoveTimeCount();
  // A finished cycle is reset only on leaving, so the screen shows its finished state until then.
  if (ActivityServices()->DairlyLevelIsCom()) ActivityServices()->DairlyResetAcitivity();
  HomeMenuUICtrl::Instance().ShowPopUI();
}

void DairlyChallLevelUI::Dispose() {
  tick_.RemoveTimeCount();
  // Markers return to the pool before the base disposes the screen they are parented under.
  DarilyChallLevelUICtrl::Instance().RecycleItems();
  BaseUI::Dispose();
}

}  // namespace Tolvane::UI::MainMenu

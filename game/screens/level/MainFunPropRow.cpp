/*
 * Decides which boosters get a button in the current level, spawns the missing buttons one per
 * frame and centres the visible ones in the strip. Load sets up the booster state, lists the
 * boosters without a button and starts a routine that asks the hub's pool for them. Each answer
 * goes through OnSpawned, which binds the button, lays the row out again and counts tempActionNum
 * down; at zero the caller's loaded callback runs. RowBoosters is the one source of row order,
 * used for spawning and for layout. RecycleAll empties the row and drops the strip, after which a
 * late answer from the pool is handed back.
 */
#include "game/screens/level/MainFunPropRow.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/routine/Wait.h"
#include "framework/CLog.h"
#include "framework/UpdateManager.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/data/GameConsts.h"
#include "game/level/LevelControl.h"
#include "game/level/LevelModeBase.h"
#include "game/level/NormalLevelControl.h"
#include "game/level/boosters/MainFunProps.h"
#include "game/level/services/LevelProcessSwitches.h"
#include "game/screens/level/MainFunPropItem.h"
#include "ui/core/UtilityHelper.h"

namespace Tolvane {

using GameFramework::CLog;
using UI::MainMenu::MainFunPropItem;

namespace {
constexpr float kItemWidth = 200.0f;

bool LipstickActive() {
  const auto* lip = LevelControl::I()->Mode(LevelModelType::LipstickLevel);
  return lip && lip->isInModelState;
}

std::string ItemTemplate() {
  return LevelProcessSwitches()->isOpenIOS_CSK() ? ABPATH::MainFunPropItem_ios : ABPATH::MainFunPropItem;
}
}  // namespace

// The flag is shared with the spawn routine and its pool callbacks. They hold their own copy, so
// they can tell that the row is gone without touching it.
MainFunPropRow::~MainFunPropRow() { *alive_ = false; }

// Walks the sort list and turns each kind into a booster or into nothing. Unknown kinds, locked
// boosters and duplicates are skipped, so the result holds no null and no booster twice.
std::vector<PropControlBase*> MainFunPropRow::RowBoosters() {
  auto& props = MainFunProps::Instance();
  props.CreateAll();
  const bool reTap = LevelProcessSwitches()->isUseReTap();
  std::vector<PropControlBase*> row;
  for (int kind : ConfigMgr::Instance().mainfunItemSortList) {
    PropControlBase* p = nullptr;
    switch (kind) {
      case 1: p = props.revo.get(); break;
      // Kinds 2 and 5 share one booster. With the re-tap switch on, kind 2 gives rearr and kind 5
      // gives nothing; with it off they give tap and rearr. The lipstick mode empties kind 2 in
      // both cases.
      case 2: p = LipstickActive() ? nullptr : reTap ? static_cast<PropControlBase*>(props.rearr.get()) : props.tap.get(); break;
      case 3: p = props.tip.get(); break;
      case 4: p = props.addCup.get(); break;
      case 5: p = reTap ? nullptr : props.rearr.get(); break;
      default: break;
    }
    // The tap booster has no button on the ball board.
    if (p == props.tap.get() && LevelControl::I()->stickInModel) p = nullptr;
    // A booster without a button checks its unlock by level first.
    if (p && !p->mainFunPropItem) p->CheckUnlockItem();
    if (p && p->IsUnlock() && std::find(row.begin(), row.end(), p) == row.end()) row.push_back(p);
  }
  return row;
}

void MainFunPropRow::InitMainFunProItem() {
  auto* hub = LevelControl::I();
  hub->ClickRestartNum = 0;
  auto& props = MainFunProps::Instance();
  props.CreateAll();
  // A resumed board starts with the moves it had already spent.
  const bool resumed = hub->CurLevelModelType() == LevelModelType::NormalModel && NormalLevelControl::I()->haveRecord;
  // A record with 7 stored moves calls StepOperate(-7).
  if (resumed) hub->StepOperate(-static_cast<int>(props.revo->cupStepRecoder().size()));
  if (props.addCup->IsUnlock()) props.addCup->isUsing = props.addCup->isStartUse = props.addCup->UsedOnThisLevel();
  props.ItemUseOver();
}

void MainFunPropRow::Load(bool firstLoad, engine::RectTransform* strip, std::function<void(engine::GameObject*)> place,
                          std::function<void()> loaded) {
  auto& props = MainFunProps::Instance();
  props.CreateAll();
  props.addCup->SetIconName();
  InitMainFunProItem();
  onPropItemsLoaded_ = std::move(loaded);
  if (firstLoad) {
    place_ = std::move(place);
    strip_ = strip;
  }
  // A booster unlocked since the last load gets its button now as well.
  std::vector<PropControlBase*> toSpawn;
  for (auto* p : RowBoosters())
    if (!p->mainFunPropItem) toSpawn.push_back(p);
  LayOut();
  // Set before the routine starts, because each answer from the pool takes one off. A list of 3
  // reaches zero on the third answer, whether that button was placed or given back.
  tempActionNum = static_cast<int>(toSpawn.size());
  CLog::Log("StartLoadMainFunItems:" + std::to_string(tempActionNum));
  if (loadRoutine_.IsRunning()) GameFramework::UpdateManager::StopRoutine(loadRoutine_);
  if (toSpawn.empty()) {
    if (onPropItemsLoaded_) onPropItemsLoaded_();
    return;
  }
  loadRoutine_ = GameFramework::UpdateManager::StartRoutine(LoadPropItemsRoutine(std::move(toSpawn)));
}

engine::Routine MainFunPropRow::LoadPropItemsRoutine(std::vector<PropControlBase*> toSpawn) {
  auto alive = alive_;
  const std::string path = ItemTemplate();
  for (auto* booster : toSpawn) {
    if (!*alive) co_return;
    auto* hub = LevelControl::I();
    if (hub->poolSpawn) {
      hub->poolSpawn(path, [this, alive, booster](engine::GameObject* go) {
        if (*alive) OnSpawned(booster, go);
      });
    } else {
      CLog::Error("没有对象池，道具按钮无法加载");
      // A null object still goes through the count, so the loaded callback runs even when no
      // button could be made.
      OnSpawned(booster, nullptr);
    }
    co_await engine::EndOfFrame();
  }
}

void MainFunPropRow::OnSpawned(PropControlBase* booster, engine::GameObject* go) {
  auto* hub = LevelControl::I();
  // The booster may have got its button, or the row may have been recycled, while the pool was
  // working. The extra object goes back and is then treated like a failed spawn.
  if (go && (booster->mainFunPropItem || !strip_)) {
    if (hub->poolUnSpawn) hub->poolUnSpawn(go);
    go = nullptr;
  }
  if (go) {
    if (place_) place_(go);
    auto item = std::make_shared<MainFunPropItem>();
    item->InstantiateNoNewItem(go);
    item->SetData(booster);
    items_.push_back(item);
    LayOut();
  }
  CheckPropItemIsLoadOver();
}

void MainFunPropRow::CheckPropItemIsLoadOver() {
  // RecycleAll sets the count to zero, so an answer that arrives later stops here instead of
  // running the loaded callback.
  if (tempActionNum <= 0) return;
  if (--tempActionNum == 0 && onPropItemsLoaded_) onPropItemsLoaded_();
}

// The buttons in row order, 200 apart, centred in the strip.
void MainFunPropRow::LayOut() {
  auto* strip = strip_.Get();
  if (!strip) return;
  const bool showTap = !LipstickActive();
  const auto row = RowBoosters();
  // A button whose booster left the row (the lipstick mode drops one) is hidden, not left where it stood.
  for (auto& i : items_)
    if (std::find(row.begin(), row.end(), i->propControl) == row.end())
      if (auto* go = i->gameObject()) go->SetActive(false);
  std::vector<MainFunPropItem*> shown;
  for (auto* p : row) {
    auto it = std::find_if(items_.begin(), items_.end(), [p](const auto& i) { return i->propControl == p; });
    if (it == items_.end()) continue;
    const bool on = p->propType != ItemType::AddTap || showTap;
    if (auto* go = (*it)->gameObject()) go->SetActive(on);
    if (on) shown.push_back(it->get());
  }
  const float width = strip->rect().width;
  // Five buttons would leave a 680-wide strip at 200 apart; they close up to stay on the screen.
  const int n = static_cast<int>(shown.size());
  // Five buttons in 680 get 136 each. Three would get about 226, so the cap keeps them at 200. The
  // test on n avoids a division by zero for an empty row.
  const float itemWidth = n > 0 ? std::min(kItemWidth, width / static_cast<float>(n)) : kItemWidth;
  const auto xs = UtilityHelper::GetMidLayoutPosHor(n, itemWidth, width);
  // Subtracting half the width moves the origin from the strip's left edge to its centre: in a 680
  // strip, 340 becomes 0.
  for (size_t k = 0; k < shown.size(); ++k)
    if (auto* r = shown[k]->rectTransform()) r->SetAnchoredPosition({xs[k] - width * 0.5f, 0.0f});
}

void MainFunPropRow::RecycleAll() {
  if (loadRoutine_.IsRunning()) GameFramework::UpdateManager::StopRoutine(loadRoutine_);
  loadRoutine_ = {};
  tempActionNum = 0;
  // The list is emptied before the first Recycle, so code reached from there finds no buttons in
  // the row.
  auto items = std::move(items_);
  items_.clear();
  for (auto& i : items) i->Recycle();
  strip_ = nullptr;
  place_ = nullptr;
}

}  // namespace Tolvane

/*
 * Builds the booster controls through one factory switch and keeps them in a single instance made
 * on first demand. CreateAll fills the empty slots, and until then Get answers null, which the
 * level-start, per-frame and end-of-use steps skip. OnLevelStart puts the controls in step with
 * the new level, Update drives their button machines and a one-second timer, and Reset drops the
 * instance with every control in it.
 */
#include "game/level/boosters/MainFunProps.h"

#include "framework/services/TestResets.h"
#include "game/board/core/SortArithmetic.h"
#include "game/foundation/data/DataManagerPool.h"
#include "game/foundation/data/GameConsts.h"
#include "game/level/LevelManager.h"

namespace Tolvane {

std::unique_ptr<PropControlBase> MainFunPropFactory::GetMainFunPropControl(ItemType type) {
  std::unique_ptr<PropControlBase> c;
  switch (type) {
    case ItemType::Revoca: c = std::make_unique<RevoItemControl>(); break;
    case ItemType::AddTap: c = std::make_unique<TapItemControl>(); break;
    case ItemType::TipItem: c = std::make_unique<TipItemControl>(); break;
    case ItemType::AddCup: c = std::make_unique<AddCupItemControl>(); break;
    case ItemType::RearrItem: c = std::make_unique<RearrItemControl>(); break;
    default: return nullptr;
  }
  // InitProp is virtual and so runs after construction, when the call reaches the booster's own
  // override; from the base constructor it would stop at the base version.
  c->InitProp();
  return c;
}

namespace {
std::unique_ptr<MainFunProps>& Slot() {
  static std::unique_ptr<MainFunProps> s;
  return s;
}
// The cast is unchecked, so T must be the class the factory builds for this type. A null from the
// factory passes through as null.
template <class T>
std::unique_ptr<T> Make(ItemType type) {
  auto base = MainFunPropFactory::GetMainFunPropControl(type);
  return std::unique_ptr<T>(static_cast<T*>(base.release()));
}
}  // namespace

MainFunProps& MainFunProps::Instance() {
  auto& s = Slot();
  if (!s) {
    s = std::make_unique<MainFunProps>();
    // Registered at each creation, so an instance made again after a Reset is covered too.
    GameFramework::TestResets::Add("MainFunProps", [] { Reset(); });
  }
  return *s;
}

void MainFunProps::Reset() {
  // A pending hint must not answer into a control that is gone.
  SortArithmetic::Instance().Cancel();
  Slot().reset();
}

void MainFunProps::CreateAll() {
  if (!addCup) addCup = Make<AddCupItemControl>(ItemType::AddCup);
  if (!revo) revo = Make<RevoItemControl>(ItemType::Revoca);
  if (!tip) tip = Make<TipItemControl>(ItemType::TipItem);
  if (!tap) tap = Make<TapItemControl>(ItemType::AddTap);
  if (!rearr) rearr = Make<RearrItemControl>(ItemType::RearrItem);
}

PropControlBase* MainFunProps::Get(ItemType type) const {
  switch (type) {
    case ItemType::Revoca: return revo.get();
    case ItemType::AddTap: return tap.get();
    case ItemType::TipItem: return tip.get();
    case ItemType::AddCup: return addCup.get();
    case ItemType::RearrItem: return rearr.get();
    default: return nullptr;
  }
}

namespace {
void EndIfActive(PropControlBase* p) {
  // Either flag counts as active, because a use is started before it is marked as in use. An idle
  // booster gets no UseOver call.
  if (p && (p->isUsing || p->isStartUse)) p->UseOver();
}
}  // namespace

void MainFunProps::ItemUseOver() {
  for (PropControlBase* p : {static_cast<PropControlBase*>(tap.get()), static_cast<PropControlBase*>(tip.get()),
                             static_cast<PropControlBase*>(rearr.get())})
    EndIfActive(p);
}

void MainFunProps::TapUseOverIfActive() { EndIfActive(tap.get()); }

void MainFunProps::OnLevelStart() {
  if (revo) revo->ClearSteps();
  // Both flags take the same value, so a tube already added on this level shows the booster as
  // used, and otherwise leftovers from the previous level are cleared.
  if (addCup && addCup->IsUnlock()) addCup->isUsing = addCup->isStartUse = addCup->UsedOnThisLevel();
  for (auto* p : {Get(ItemType::Revoca), Get(ItemType::AddTap), Get(ItemType::TipItem), Get(ItemType::RearrItem)})
    if (p) p->CheckUnlockItem();
}

void MainFunProps::Update(float elapse) {
  for (auto t : {ItemType::AddCup, ItemType::Revoca, ItemType::TipItem, ItemType::AddTap, ItemType::RearrItem})
    if (auto* p = Get(t); p && p->fsm()) p->fsm()->Update();
  daySecond_ -= elapse;
  // The loop catches up after a long frame: with 0.2 left and 2.5 elapsed the timer falls to -2.3,
  // and three rounds bring it to 0.7 with three day checks. The remainder is kept, so the seconds
  // do not drift.
  while (daySecond_ <= 0) {
    daySecond_ += 1.0f;
    if (tip) tip->CheckNewDay();
  }
}

void RegisterLevelDataManagers() {
  using GameFramework::DataManagerPool;
  const GameFramework::ModelRegister game(GameIdentity::Name, true);
  DataManagerPool::RegisterType<LevelManager>("LevelManager", game);
  DataManagerPool::RegisterType<RevoItemManager>("RevoItemManager", game);
  DataManagerPool::RegisterType<TapItemManager>("TapItemManager", game);
  DataManagerPool::RegisterType<TipItemManager>("TipItemManager", game);
  DataManagerPool::RegisterType<AddCupManager>("AddCupManager", game);
  DataManagerPool::RegisterType<RearrItemManager>("RearrItemManager", game);
}

}  // namespace Tolvane

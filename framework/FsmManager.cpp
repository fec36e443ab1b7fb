/*
 * Owns the machines through byKey_ and steps them through list_, which holds plain pointers to the
 * same objects. A destroyed machine leaves both and waits in ended_ until the next Update frees
 * it, so state code that ended its own machine can return first.
 */
#include "framework/FsmManager.h"

#include <algorithm>

namespace GameFramework {

FsmManager::FsmManager() = default;
FsmManager::~FsmManager() = default;

void FsmManager::Init(const ArgList&) { Complete(); }

void FsmManager::Update(float elapseSeconds, float realElapseSeconds) {
  ended_.clear();
  for (std::size_t i = 0; i < list_.size(); ++i) {
    FsmBase* fsm = list_[i];
    if (fsm->IsDestroyed()) continue;
    fsm->Update(elapseSeconds, realElapseSeconds);
  }
}

void FsmManager::Shutdown() {
  // Copy first: a state's OnLeave may create or destroy machines.
  std::vector<FsmBase*> all = list_;
  // The flag is tested per machine because an earlier one's OnLeave may already have ended a later
  // one.
  for (FsmBase* fsm : all)
    if (!fsm->IsDestroyed()) fsm->Shutdown();
  for (auto& [key, fsm] : byKey_) ended_.push_back(std::move(fsm));
  byKey_.clear();
  list_.clear();
  SetInitialized(false);
}

std::vector<FsmBase*> FsmManager::GetAllFsms() const { return list_; }

FsmBase* FsmManager::FindByKey(const std::string& key) const {
  auto it = byKey_.find(key);
  return it == byKey_.end() ? nullptr : it->second.get();
}

void FsmManager::Register(std::string key, std::unique_ptr<FsmBase> fsm) {
  fsm->fullName_ = key;
  // The plain pointer must be taken before the move below empties fsm.
  list_.push_back(fsm.get());
  byKey_.emplace(std::move(key), std::move(fsm));
}

bool FsmManager::DestroyByKey(const std::string& key) {
  auto it = byKey_.find(key);
  if (it == byKey_.end()) return false;
  FsmBase* fsm = it->second.get();
  fsm->Shutdown();
  // The shutdown may have changed the table (a state's OnLeave): look again.
  it = byKey_.find(key);
  if (it != byKey_.end() && it->second.get() == fsm) {
    ended_.push_back(std::move(it->second));
    byKey_.erase(it);
  }
  // Searches by address, since the key may by now belong to a new machine.
  auto pos = std::find(list_.begin(), list_.end(), fsm);
  if (pos != list_.end()) list_.erase(pos);
  return true;
}

}  // namespace GameFramework

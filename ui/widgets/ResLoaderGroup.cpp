/*
 * Loads a set of assets by name, reports progress and lets a coroutine wait for them all. Add
 * starts each load at once, its callback stores the result, and GetResourcesInfo reads it back.
 * Callbacks and the coroutine check the shared alive_ flag, because either may resume after the
 * group is destroyed.
 */
#include "ui/widgets/ResLoaderGroup.h"

#include "engine/routine/Wait.h"
#include "framework/CLog.h"
#include "framework/text/TextHelpers.h"
#include "resources/ResLoadHelper.h"

namespace ResourcesLoadExtension {

namespace {
// A null loader counts as unfinished, which is the case while load_ is still running inside Add.
bool Finished(const std::shared_ptr<ResLoader>& l) {
  return l && (l->state == GameFramework::LoadState::State_Complete ||
               l->state == GameFramework::LoadState::State_Error);
}
}  // namespace

ResLoaderGroup::ResLoaderGroup(LoadFn load) : load_(std::move(load)) {
  if (!load_)
    load_ = [](const std::string& name, GameFramework::LoadAssetCompleteHandler h) {
      return GameFramework::ResLoadHelper::LoadAsset(name, std::move(h));
    };
}

ResLoaderGroup::~ResLoaderGroup() { *alive_ = false; }

void ResLoaderGroup::ResLoad::OnLoadComplete(const ResourcesInfoPtr& resources) {
  group->OnOneComplete(*this, resources);
}

// Names are lowered, so two spellings that differ only in case share one load. The record is
// stored before load_ runs because the callback uses it, and its address stays fixed as the map
// grows.
void ResLoaderGroup::Add(const std::string& assetName) {
  std::string name = GameFramework::Text::Lower(assetName);
  if (loads_.count(name)) return;
  auto* record = (loads_[name] = std::make_unique<ResLoad>(this, name)).get();
  std::weak_ptr<bool> alive = alive_;
  record->loader = load_(name, [record, alive](const ResourcesInfoPtr& r) {
    if (auto a = alive.lock(); a && *a) record->OnLoadComplete(r);
  });
}

void ResLoaderGroup::OnOneComplete(ResLoad& load, const ResourcesInfoPtr& resources) {
  resources_.emplace(load.assetName, resources);
  float progress = ComputeProgress();
  if (onCompleteProgress) onCompleteProgress(progress);
}

// Also updates allComplete_, on which the wait depends. One finished load of four gives 0.25; an
// empty group gives 1 and is complete.
float ResLoaderGroup::ComputeProgress() {
  int done = 0;
  for (const auto& [name, load] : loads_)
    if (Finished(load->loader)) ++done;
  // A loader that failed is done too: waiting on it would never end.
  allComplete_ = done == static_cast<int>(loads_.size());
  return loads_.empty() ? 1.0f : static_cast<float>(done) / static_cast<float>(loads_.size());
}

engine::Task<void> ResLoaderGroup::SetUpWaitComplete() {
  std::weak_ptr<bool> alive = alive_;
  // Checked before the first wait, so a finished or empty group returns without losing a frame.
  ComputeProgress();
  while (!allComplete_) {
    co_await engine::NextFrame();
    // The group may have been destroyed during the frame, so this test must come before any member
    // is touched. The task then ends normally, with the loads possibly unfinished.
    if (alive.expired() || !*alive.lock()) co_return;
    // A loader may end in error without calling back: look at the states each frame.
    ComputeProgress();
  }
}

// An asset that is still loading is treated like an unknown one: an error is logged and null
// returned.
ResourcesInfoPtr ResLoaderGroup::GetResourcesInfo(const std::string& assetName) const {
  std::string name = GameFramework::Text::Lower(assetName);
  auto it = resources_.find(name);
  if (it == resources_.end()) {
    GameFramework::CLog::Error("assetName not Exist:" + name);
    return nullptr;
  }
  return it->second;
}

}  // namespace ResourcesLoadExtension

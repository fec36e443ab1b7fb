/*
 * Carries a bundle or scene load from request to callback. Start either answers from a finished
 * state or queues the loader with the module, whose Update later calls LoadBundle. That starts a
 * routine which waits on AssetBundleManager and ends in Complete or Error. Both fire the waiting
 * handlers first and then report to the module, which frees the load slot.
 */
#include "resources/ResLoader.h"

#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/routine/Wait.h"
#include "framework/CLog.h"
#include "framework/LogText.h"
#include "resources/AssetBundleManager.h"
#include "resources/ResourcesModule.h"
#include "framework/services/TestResets.h"

namespace GameFramework {

int& ResLoader::nextId() {
  static int id = 0;
  [[maybe_unused]] static const bool reset = TestResets::Add("ResLoader::nextId", [] { id = 0; });
  return id;
}

// Start replaces this id: a first loader holds 0 after construction and 1 once started, if no
// other loader took an id in between.
ResLoader::ResLoader() { TakeId(); }

void ResLoader::FireEvent() {
  if (completeHandler.empty()) return;
  // Moved out before the calls, so a handler that requests the same bundle again joins a fresh
  // list instead of changing the one being walked.
  auto handlers = std::move(completeHandler);
  completeHandler.clear();
  progressHandler.clear();
  // Keeps the record alive if a handler unloads it and the loader drops its own reference.
  auto record = result;
  for (auto& h : handlers) h(record);
}

void ResLoader::Complete() {
  FireEvent();
  if (auto* m = module()) m->OnLoaderFinished(this);
}

void ResLoader::Error() {
  FireEvent();
  if (auto* m = module()) m->OnLoaderFailed(this);
}

void ResLoader::Start(bool) { TakeId(); }

// --- asset loader ---
void AssetResLoader::Start(bool sync) {
  TakeId();
  switch (state) {
    case LoadState::State_Complete: Complete(); break;
    case LoadState::State_Error: Error(); break;
    case LoadState::State_None:
      state = LoadState::State_Loading;
      // A synchronous start skips the queue because LoadAssetNow calls LoadBundle itself.
      if (!sync)
        if (auto* m = module()) m->AddWaiting(shared_from_this());
      break;
    case LoadState::State_Loading: break;
  }
}

void AssetResLoader::LoadBundle() {
  auto self = std::static_pointer_cast<AssetResLoader>(shared_from_this());
  auto* m = module();
  // Hosted on resourcesMono so that the module's Clear can stop the routine.
  engine::Ref<engine::Object> host = m ? engine::Ref<engine::Object>(m->resourcesMono.Get()) : nullptr;
  if (host)
    engine::RoutineScheduler::Start(host, LoadFromPackage(self));
  else
    engine::RoutineScheduler::Start(LoadFromPackage(self));
}

// The by-value pointer lives in the coroutine frame and keeps the loader alive across the waits.
engine::Routine AssetResLoader::LoadFromPackage(std::shared_ptr<AssetResLoader> self) {
  if (self->state == LoadState::State_Error) co_return;
  auto op = AssetBundleManager::LoadAssetBundleAsync(self->bundleName);
  if (!op) {
    self->Error();
    co_return;
  }
  while (op->MoveNext()) co_await engine::NextFrame();
  auto record = op->GetAssetBundle();
  // An invalid bundle is logged but still completes, so handlers then get a record without a
  // bundle.
  if (record && record->bundle())
    self->_bundle = record->bundle();
  else
    engine::Debug::LogError("加载资源发生错误" + self->bundleName + " is not a valid asset bundle.");
  self->Complete();
}

void AssetResLoader::Complete() {
  // With a record already present, only the handlers are fired.
  if (!result) {
    state = LoadState::State_Complete;
    if (auto* m = module()) {
      result = m->RegisterRecord(*this, nullptr, _bundle.Get());
    } else {
      result = std::make_shared<ResourcesInfo>();
      result->SetBundle(_bundle.Get());
      result->bundleName = bundleName;
    }
    result->SetIsReady(true);
    result->args = args;
    // Weak, because the loader owns the record and the record owns this callback; a strong pointer
    // would form a cycle.
    std::weak_ptr<ResLoader> weak = weak_from_this();
    result->onUnloaded = [weak](ResourcesInfo&) {
      if (auto self = std::static_pointer_cast<AssetResLoader>(weak.lock())) self->OnUnloaded();
    };
    _bundle.Reset();
  }
  ResLoader::Complete();
}

void AssetResLoader::OnUnloaded() {
  result.reset();
  // Back to State_None, so the next request loads the bundle afresh.
  state = LoadState::State_None;
  AssetBundleManager::UnloadAssetBundle(bundleName);
}

// --- scene loader ---
void SceneLoader::Start(bool) {
  // Unlike an asset loader, a scene loads again on each start, whatever its state.
  TakeId();
  state = LoadState::State_Loading;
  if (auto* m = module()) m->AddWaiting(shared_from_this());
}

void SceneLoader::LoadBundle() {
  auto self = std::static_pointer_cast<SceneLoader>(shared_from_this());
  auto* m = module();
  engine::Ref<engine::Object> host = m ? engine::Ref<engine::Object>(m->bundleManager.Get()) : nullptr;
  if (host)
    engine::RoutineScheduler::Start(host, LoadFromPackage(self));
  else
    engine::RoutineScheduler::Start(LoadFromPackage(self));
}

engine::Routine SceneLoader::LoadFromPackage(std::shared_ptr<SceneLoader> self) {
  if (self->state == LoadState::State_Error) co_return;
  const float started = engine::Time::RealtimeSinceStartup();
  auto op = AssetBundleManager::LoadLevelAsync(self->bundleName, self->sceneName, self->isAdditive);
  if (!op) {
    self->Error();
    co_return;
  }
  while (op->Progress() < 1.0f) {
    co_await engine::EndOfFrame();
    float p = op->Progress();
    // Iterates over a copy, since a handler may add further progress handlers.
    for (auto& h : std::vector<LoadProgressHandler>(self->progressHandler)) h(p);
    if (op->IsDone() || op->Progress() >= 1.0f) break;
  }
  // Guarantees a final 1.0; listeners can see it twice when the loop has already reported it.
  for (auto& h : std::vector<LoadProgressHandler>(self->progressHandler)) h(1.0f);
  const float elapsed = engine::Time::RealtimeSinceStartup() - started;
  engine::Debug::Log("Finished loading scene " + self->sceneName + " in " + ToLogText(elapsed) + " seconds");
  auto* active = engine::SceneManager::GetActiveScene();
  engine::Debug::Log("当前场景 " + (active ? active->name() : std::string()));
  self->Complete();
}

void SceneLoader::Complete() {
  state = LoadState::State_Complete;
  ResLoader::Complete();
}

}  // namespace GameFramework

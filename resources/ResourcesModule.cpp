/*
 * Turns asset and scene requests into lower-case bundle names and schedules one cached loader per
 * name. A request lands in newLoaders_; the next Update starts it, which puts an unloaded one in
 * waitingLoaders_, and calls LoadBundle while slots are free. Loaders report back through
 * OnLoaderFinished or OnLoaderFailed, which return the slot. Loaded records are kept by name until
 * they are unloaded. Init must run first for asset routines to have a host that Clear can stop.
 */
#include "resources/ResourcesModule.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/routine/RoutineScheduler.h"
#include "framework/CLog.h"
#include "framework/pools/StackPool.h"
#include "framework/settings/AppSetting.h"
#include "resources/AssetBundleManager.h"
#include "framework/text/TextHelpers.h"

namespace GameFramework {

namespace {

using GameFramework::Text::Lower;

const std::string kExt = AppSetting::ExtName;
// The file extension of the engine's scene files.
const std::string kSceneExt = ".scene";

// One pointer shared by all modules and not owned: whoever sets it must keep the object alive or
// set null again.
IResourceDownloads*& Downloads() {
  static IResourceDownloads* d = nullptr;
  return d;
}

}  // namespace

// The host survives scene changes, and with it the asset routines running on it.
void ResourcesMono::Awake() { engine::Object::DontDestroyOnLoad(&gameObject()); }

ResourcesModule::ResourcesModule() : token_(std::make_shared<ResourcesModule*>(this)) {}

ResourcesModule::~ResourcesModule() {
  // Expires the loaders' weak tokens first, so a loader that outlives the module gets null from
  // module().
  token_.reset();
  if (auto* go = resourcesMonoObject.Get()) engine::Object::Destroy(go);
}

void ResourcesModule::SetDownloads(IResourceDownloads* downloads) { Downloads() = downloads; }

bool ResourcesModule::DownloadRunning(int taskId) { return Downloads() && Downloads()->HaveDownTask(taskId); }

ResourcesModule::LoaderPtr ResourcesModule::CreateLoader(int kind) {
  if (kind == 0) return std::make_shared<SceneLoader>();
  return std::make_shared<AssetResLoader>();
}

void ResourcesModule::Init(const ArgList&) {
  // A repeated Init keeps the existing host object and just completes again.
  if (!IsInitialized()) {
    bundleManager = AssetBundleManager::Instance();
    auto* go = engine::GameObject::Create("ResourcesMono");
    resourcesMono = go->AddComponent<ResourcesMono>();
    resourcesMonoObject = go;
    SetInitialized(true);
  }
  Complete();
}

// The kind matters only for a new name; a cached loader is returned whatever its type, hence the
// cast check in LoadScene.
ResourcesModule::LoaderPtr ResourcesModule::GetOrCreate(const std::string& name, int kind) {
  auto it = loaderCache_.find(name);
  if (it != loaderCache_.end()) return it->second;
  LoaderPtr loader = CreateLoader(kind);
  loader->moduleToken = token_;
  loader->bundleName = name;
  loaderCache_[name] = loader;
  return loader;
}

ResourcesModule::LoaderPtr ResourcesModule::LoadAsset(const std::string& path, LoadAssetCompleteHandler handler,
                                                      ArgList args) {
  return LoadAssetNoExtName(path + kExt, std::move(handler), std::move(args));
}

ResourcesModule::LoaderPtr ResourcesModule::LoadPrefab(const std::string& path, LoadAssetCompleteHandler handler,
                                                       ArgList args) {
  // "UI/Home" becomes "ui/home.prefab" plus the bundle extension.
  return LoadAsset(path + ".prefab", std::move(handler), std::move(args));
}

ResourcesModule::LoaderPtr ResourcesModule::LoadAssetNoExtName(const std::string& path,
                                                               LoadAssetCompleteHandler handler, ArgList args) {
  // Only the path is lower-cased: the extension is lower case already.
  LoaderPtr loader = GetOrCreate(Lower(path), 1);
  loader->AddCompleteHandler(std::move(handler));
  // The last request wins: two requests before the load, with arguments 1 and 2, share one record
  // that carries 2.
  loader->args = std::move(args);
  isWorking_ = true;
  // Queued once however often it is requested. Even a finished loader goes through here, so its
  // handlers fire in the next Update and not inside this call.
  if (newSet_.insert(loader.get()).second) newLoaders_.push_back(loader);
  return loader;
}

ResourcesModule::LoaderPtr ResourcesModule::LoadAssetNow(const std::string& path, LoadAssetCompleteHandler handler,
                                                         ArgList args) {
  LoaderPtr loader = GetOrCreate(Lower(path) + kExt, 1);
  loader->AddCompleteHandler(std::move(handler));
  loader->args = std::move(args);
  // On a finished loader this fires the handlers before returning. Otherwise the load begins below
  // without waiting for Update or a free slot.
  loader->Start(true);
  if (loader->state == LoadState::State_Loading) loader->LoadBundle();
  return loader;
}

ResourcesModule::LoaderPtr ResourcesModule::LoadScene(const std::string& path, LoadAssetCompleteHandler handler,
                                                      bool additive, LoadProgressHandler progress) {
  auto slash = path.rfind('/');
  std::string sceneName = slash == std::string::npos ? path : path.substr(slash + 1);
  // "Level/Boss" gives the scene name "Boss" and the key "scene/level/boss.scene", plus the bundle
  // extension unless the key already ends with it.
  std::string name = "scene/" + Lower(path) + kSceneExt;
  if (name.size() < kExt.size() || name.compare(name.size() - kExt.size(), kExt.size(), kExt) != 0) name += kExt;
  LoaderPtr loader = GetOrCreate(name, 0);
  auto* scene = dynamic_cast<SceneLoader*>(loader.get());
  // Thrown before anything is changed, so the cached asset loader keeps its state and handlers.
  if (!scene) throw std::bad_cast();
  scene->AddCompleteHandler(std::move(handler));
  scene->sceneName = sceneName;
  scene->isAdditive = additive;
  scene->AddProgressHandler(std::move(progress));
  isWorking_ = true;
  if (newSet_.insert(loader.get()).second) newLoaders_.push_back(loader);
  return loader;
}

void ResourcesModule::Update(float, float) {
  if (AppSetting::UseNewRes() || !isWorking_) return;
  if (!newLoaders_.empty()) {
    auto* list = ListPool<LoaderPtr>::Get();
    // Start can run handlers that make new requests. The swap sends those to newLoaders_ for the
    // next Update and leaves this list untouched.
    list->swap(newLoaders_);
    newSet_.clear();
    // All are registered before the first Start: a loader that finishes at once would otherwise
    // find the map empty and switch isWorking_ off while others are still to start.
    for (auto& l : *list) loadingLoaders_[l.get()] = l;
    for (auto& l : *list) l->Start(false);
    ListPool<LoaderPtr>::Release(list);
  }
  // With 100 free slots and 130 waiting loaders, 100 start and 30 stay queued, unless some finish
  // inside LoadBundle.
  while (freeLoadSlots_ > 0 && !waitingLoaders_.empty()) {
    LoaderPtr loader = waitingLoaders_.front();
    waitingLoaders_.pop_front();
    // LoadAssetNow may have completed it while it was queued; it then takes no slot.
    if (loader->isComplete()) continue;
    loader->LoadBundle();
    --freeLoadSlots_;
  }
}

// Called from Start, so a loader queued in the first half of Update can begin loading in the same
// call.
void ResourcesModule::AddWaiting(const LoaderPtr& loader) {
  if (freeLoadSlots_ < 0) freeLoadSlots_ = 0;
  waitingLoaders_.push_back(loader);
}

void ResourcesModule::OnLoaderFinished(ResLoader* loader) {
  ++freeLoadSlots_;
  loadingLoaders_.erase(loader);
  // Requests still waiting for Update must keep the flag on, or Update would return early and not
  // start them.
  if (loadingLoaders_.empty() && newLoaders_.empty()) isWorking_ = false;
}

void ResourcesModule::OnLoaderFailed(ResLoader* loader) {
  engine::Debug::LogWarning("Cant load AB : " + loader->bundleName);
  OnLoaderFinished(loader);
}

ResourcesInfoPtr ResourcesModule::RegisterRecord(ResLoader& loader, ResourcesInfoPtr record,
                                                 engine::AssetBundle* bundle) {
  if (!record) record = std::make_shared<ResourcesInfo>();
  record->SetBundle(bundle);
  // Lower-cased to match the keys the unload methods build. A record already stored under the name
  // is replaced.
  record->bundleName = Lower(loader.bundleName);
  loadedAssetBundle_[record->bundleName] = record;
  return record;
}

// Expects the full key, in lower case and with the extension; nothing is normalised here.
ResourcesInfoPtr ResourcesModule::GetBundleInfo(const std::string& bundleName) const {
  auto it = loadedAssetBundle_.find(bundleName);
  return it == loadedAssetBundle_.end() ? nullptr : it->second;
}

void ResourcesModule::UnloadUnusedBundle(const ResourcesInfoPtr& info) {
  if (!info) return;
  CLog::AssetBundlesLog("准备卸载资源：[" + info->bundleName + "]");
  if (info->isUnloaded) {
    CLog::Warning("卸载资源失败,资源已经被释放了[" + info->bundleName + "]");
    return;
  }
  // Copied because info may refer to the loader's own result pointer, which Unload clears through
  // the callback.
  std::string name = info->bundleName;
  info->Unload(true);
  // Erased last: until here the map's reference keeps the record alive while Unload runs.
  loadedAssetBundle_.erase(name);
}

void ResourcesModule::UnloadUnusedBundle(const std::string& name) {
  // Callers leave out the bundle extension: "UI/Home.prefab" is looked up as "ui/home.prefab" plus
  // that extension.
  std::string key = Lower(name) + kExt;
  auto record = GetBundleInfo(key);
  if (!record) CLog::Warning("卸载资源失败，未找到资源：[" + key + "]");
  UnloadUnusedBundle(record);
}

void ResourcesModule::UnloadAtlasForce(const std::string& atlasName) {
  std::string key = Lower(std::string(AppSetting::UIAtlasDir) + atlasName + ".spriteatlas" + kExt);
  auto record = GetBundleInfo(key);
  if (!record) CLog::Warning("图集资源未通过ResourcesModule加载，跳过此步骤");
  UnloadUnusedBundle(record);
  // Runs even without a record, since the atlas may have been loaded through the bundle manager
  // directly.
  AssetBundleManager::ForceUnloadAssetBundle(key);
}

void ResourcesModule::UnloadAllAssetBundle(const std::vector<std::string>& keep) {
  // The other overload appends to its argument, so it gets a copy. Being non-const, the copy also
  // selects that overload instead of this one.
  std::vector<std::string> copy = keep;
  UnloadAllAssetBundle(copy);
}

void ResourcesModule::UnloadAllAssetBundle(std::vector<std::string>& keep) {
  CLog::AssetBundlesLog("ResourcesModule:开始卸载所有资源");
  keep.push_back("data/config");
  std::set<std::string> seen;
  std::vector<std::string> bundleKeep;
  for (const auto& entry : keep) {
    // Entries come without the extension and in any case, so "UI/Home.prefab" and "ui/home.prefab"
    // count as one.
    std::string key = Lower(entry) + kExt;
    if (seen.count(key)) {
      CLog::AssetBundlesLog("ResourcesModule:资源重复[" + key + "]");
      continue;
    }
    CLog::AssetBundlesLog("ResourcesModule:保留资源[" + key + "]");
    seen.insert(key);
    bundleKeep.push_back(key);
  }
  // Collected first, because erasing from loaderCache_ inside the loop would invalidate its
  // iterator.
  std::vector<std::string> drop;
  for (const auto& [key, loader] : loaderCache_)
    if (!seen.count(key)) drop.push_back(key);
  CLog::AssetBundlesLog("ResourcesModule：开始卸载资源异常，_loaderCache个数[" + std::to_string(loaderCache_.size()) +
                        "]和_loadedAssetBundle个数[" + std::to_string(loadedAssetBundle_.size()) + "]");
  for (const auto& key : drop) {
    // Dropped without Unload, so onUnloaded is not called; the bundles themselves are released by
    // the bundle manager below.
    loadedAssetBundle_.erase(key);
    loaderCache_.erase(key);
  }
  Clear();
  // The reference is empty before Init and after Shutdown, so the live instance serves as
  // fallback.
  if (auto* mgr = bundleManager.Get())
    mgr->UnloadAllAssetBundlesExcept(bundleKeep);
  else if (auto* live = AssetBundleManager::Instance())
    live->UnloadAllAssetBundlesExcept(bundleKeep);
}

void ResourcesModule::Clear() {
  // Reaches asset routines only. Scene routines are hosted on the bundle manager, which is why
  // scene loaders keep their state below.
  if (auto* host = resourcesMono.Get()) engine::RoutineScheduler::StopAll(engine::Ref<engine::Object>(host));
  // A kept loader whose routine was just stopped would wait for ever: it loads
  // again on its next request.
  for (auto& [key, loader] : loaderCache_)
    if (loader->state == LoadState::State_Loading && dynamic_cast<AssetResLoader*>(loader.get()))
      loader->state = LoadState::State_None;
  loadingLoaders_.clear();
  newLoaders_.clear();
  newSet_.clear();
  waitingLoaders_.clear();
  // Stopped routines will not hand their slots back, so the budget is restored in full.
  freeLoadSlots_ = MaxLoadingCount;
  isWorking_ = false;
}

void ResourcesModule::Shutdown() {
  bundleManager.Reset();
  SetInitialized(false);
  bool working = isWorking_;
  // Must come before resourcesMono is reset, as it stops the routines through that reference. It
  // also clears the working flag, which is put back afterwards.
  Clear();
  isWorking_ = working;
  loadedAssetBundle_.clear();
  loaderCache_.clear();
  resourcesMono.Reset();
  if (auto* go = resourcesMonoObject.Get()) engine::Object::Destroy(go);
  resourcesMonoObject.Reset();
}

bool ResourcesModule::CheckLocalAssetHave(const std::string& bundleName) {
  // Without bundle services, assets count as not present locally.
  return bundleServices && bundleServices->CheckHaveLocalAsset(bundleName);
}

// Returns the task id, or -1 when the asset is already local or no download can be made.
int ResourcesModule::DownloadAsset(const std::string& bundleName, int priority) {
  if (CheckLocalAssetHave(bundleName)) {
    CLog::AssetBundlesLog("不进行资源下载-因为资源已经存在与本地=" + bundleName);
    return -1;
  }
  if (!bundleServices || !Downloads()) {
    CLog::Error("Download uri is invalid.");
    return -1;
  }
  BundleAssetInfo info = bundleServices->GetAssetBundleInfo(bundleName);
  int id = Downloads()->HaveDownTask(info.RemoteURL());
  // A negative id means no task exists for this address. An existing task is reused and given the
  // new priority instead of being queued twice.
  if (id < 0) return Downloads()->AddDownload(info.LocalPath(), info.RemoteURL(), 0);
  ChangeDownloadPriority(id, priority);
  CLog::AssetBundlesLog("资源已经在等待下载中" + bundleName);
  return id;
}

void ResourcesModule::ChangeDownloadPriority(int taskId, int priority) {
  // An id the download manager does not know is ignored.
  if (Downloads() && Downloads()->HaveDownTask(taskId)) Downloads()->ChangeDownTaskPriority(taskId, priority);
}

}  // namespace GameFramework

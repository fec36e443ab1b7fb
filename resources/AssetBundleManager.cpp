/*
 * Keeps a table of loaded asset bundles with a reference count on each, and unloads those nobody
 * holds after a countdown. A load call puts a request in the loading map, queues an operation and
 * returns it. The per-frame Update moves finished requests into the loaded or the error map, then
 * steps the operations, then runs the countdowns. Bundles other than the manifest need the
 * manifest loaded first, since it names their dependencies.
 */
#include "resources/AssetBundleManager.h"

#include <algorithm>
#include <climits>
#include <filesystem>

#include "engine/assets/BundleWarm.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "framework/CLog.h"
#include "framework/GameFrameEntry.h"
#include "framework/settings/AppSetting.h"
#include "resources/AssetPackBundleServices.h"
#include "resources/AssetUse.h"
#include "resources/BundleDebugReport.h"
#include "resources/ResourcesModule.h"
#include "framework/services/TestResets.h"

namespace GameFramework {

namespace {

constexpr float kRetained = 2147483648.0f;
const char* kInitError = "Please initialize AssetBundleManifest by calling AssetBundleManager.Initialize()";

struct State {
  std::map<std::string, std::shared_ptr<LoadedAssetBundle>> loaded;
  std::map<std::string, std::shared_ptr<BundleLoadRequest>> loading;
  // In a running game a name stays here, and its lookups keep failing, until
  // UnloadAllAssetBundlesExcept or Shutdown clears the map.
  std::map<std::string, std::string> errors;
  std::vector<std::shared_ptr<AssetBundleLoadOperation>> operations;
  std::map<std::string, std::vector<std::string>> dependencyCache;
  // Dependency requests that arrived while the bundle was still loading; Update adds them to the
  // count of the new record.
  std::map<std::string, int> pendingRefCounts;
  // Records whose count fell to zero and whose countdown is running.
  std::vector<std::shared_ptr<LoadedAssetBundle>> unloadCandidates;
  engine::Ref<engine::AssetBundleManifest> manifest;
  std::vector<std::string> activeVariants;
  std::string baseDownloadingURL;
  LogMode logMode = LogMode::All;
  // While true, UnloadAssetBundleInternal returns at once, so counts do not fall.
  bool closeAutoUnload = false;
  std::uint64_t bundleOffset = 0;
  engine::Ref<engine::GameObject> managerObject;
  engine::Ref<AssetBundleManager> component;
};

State& S() {
  static State s;
  [[maybe_unused]] static const bool reset = GameFramework::TestResets::Add("AssetBundleManager", [] {
    s.loaded.clear();
    s = State{};
  });
  return s;
}

std::string AsFileUrl(const std::string& path) {
  if (path.find("://") != std::string::npos) return path;
  if (!path.empty() && path[0] == '/') return "file://" + path;
  return "file:///" + path;
}

void RemoveCandidate(const LoadedAssetBundle* record) {
  auto& c = S().unloadCandidates;
  c.erase(std::remove_if(c.begin(), c.end(), [&](const auto& p) { return p.get() == record; }), c.end());
}

}  // namespace

std::string AssetBundles::Utility::GetPlatformName() {
  switch (engine::Application::platform()) {
    case engine::RuntimePlatform::OSXPlayer: return "OSX";
    case engine::RuntimePlatform::WindowsPlayer: return "Windows";
    case engine::RuntimePlatform::IPhonePlayer: return "iOS";
    case engine::RuntimePlatform::Android: return "Android";
    case engine::RuntimePlatform::WebGLPlayer: return "WebGL";
    default: return {};
  }
}

// --- properties ---
engine::AssetBundleManifest* AssetBundleManager::AssetBundleManifestObject() { return S().manifest.Get(); }
void AssetBundleManager::SetAssetBundleManifestObject(engine::AssetBundleManifest* m) { S().manifest = m; }
std::vector<std::string>& AssetBundleManager::ActiveVariants() { return S().activeVariants; }
std::string& AssetBundleManager::BaseDownloadingURL() { return S().baseDownloadingURL; }
LogMode& AssetBundleManager::logMode() { return S().logMode; }
bool& AssetBundleManager::CloseAutoUnLoadAssetBundle() { return S().closeAutoUnload; }
std::uint64_t AssetBundleManager::BundleOffset() { return S().bundleOffset; }
void AssetBundleManager::SetSourceAssetBundleURL(const std::string& url) {
  // The url must bring its own trailing slash: cdn/ on Windows gives cdn/Windows/.
  S().baseDownloadingURL = url + AssetBundles::Utility::GetPlatformName() + "/";
}
std::string AssetBundleManager::GetStreamingAssetsPath() {
  if (engine::Application::isMobilePlatform()) return engine::Application::streamingAssetsPath();
  return "file://" + engine::Application::streamingAssetsPath();
}
void AssetBundleManager::SetSourceAssetBundleDirectory(const std::string& relativePath) {
  S().baseDownloadingURL = GetStreamingAssetsPath() + relativePath;
}
void AssetBundleManager::SetDevelopmentAssetBundleServer() {
  auto* text = engine::Resources::Load<engine::TextAsset>("AssetBundleServerURL");
  std::string url = text ? text->text() : std::string();
  // A line end left in the asset would otherwise land in the middle of the built URL; blank text
  // counts as no address.
  auto b = url.find_first_not_of(" \t\r\n");
  auto e = url.find_last_not_of(" \t\r\n");
  url = b == std::string::npos ? std::string() : url.substr(b, e - b + 1);
  if (url.empty()) {
    engine::Debug::LogError("Development Server URL could not be found.");
    return;
  }
  SetSourceAssetBundleURL(url);
}
engine::GameObject* AssetBundleManager::ManagerObject() { return S().managerObject.Get(); }
AssetBundleManager* AssetBundleManager::Instance() { return S().component.Get(); }
const std::map<std::string, std::shared_ptr<LoadedAssetBundle>>& AssetBundleManager::LoadedBundles() {
  return S().loaded;
}
const std::map<std::string, std::string>& AssetBundleManager::LoadErrors() { return S().errors; }
int AssetBundleManager::LoadingCount() { return static_cast<int>(S().loading.size()); }
int AssetBundleManager::OperationCount() { return static_cast<int>(S().operations.size()); }
int AssetBundleManager::PendingRefCount(const std::string& name) {
  auto it = S().pendingRefCounts.find(name);
  return it == S().pendingRefCounts.end() ? 0 : it->second;
}
const std::vector<std::string>* AssetBundleManager::CachedDependencies(const std::string& name) {
  auto it = S().dependencyCache.find(name);
  return it == S().dependencyCache.end() ? nullptr : &it->second;
}

// --- public operations ---
void AssetBundleManager::Initialize() {
  // The object gives the manager its per-frame Update, and DontDestroyOnLoad keeps it through
  // scene changes. The bundle tables are static and do not live in it.
  auto* go = engine::GameObject::Create("AssetBundleManager");
  S().component = go->AddComponent<AssetBundleManager>();
  S().managerObject = go;
  engine::Object::DontDestroyOnLoad(go);
}

std::shared_ptr<AssetBundleLoadManifestOperation> AssetBundleManager::LoadManifest(const std::string& name) {
  // A manifest that is already loaded is dropped first, as LoadAssetBundle would otherwise only
  // add a reference to the old copy.
  if (S().loaded.count(name)) {
    S().loaded[name]->OnUnload();
    DropRecord(name);
  }
  LoadAssetBundle(name, true);
  auto op = std::make_shared<AssetBundleLoadManifestOperation>(name, "AssetBundleManifest",
                                                               engine::AssetBundleManifest::kAssetType);
  S().operations.push_back(op);
  return op;
}

std::shared_ptr<AssetBundleLoadBundleOperation> AssetBundleManager::LoadAssetBundleAsync(const std::string& name0) {
  CLog::Log(LogTAG::AssetBundlesDetailed, "Loading " + name0 + " bundle");
  std::string name = RemapVariantName(name0);
  // The load comes before the operation, whose constructor looks up the request that this call
  // puts in the loading map.
  LoadAssetBundle(name, false);
  auto op = std::make_shared<AssetBundleLoadOperationFull>(name);
  S().operations.push_back(op);
  return op;
}

std::shared_ptr<AssetBundleLoadAssetOperation> AssetBundleManager::LoadAssetAsync(const std::string& bundleName,
                                                                                  const std::string& assetName,
                                                                                  const std::string& type) {
  std::string name = RemapVariantName(bundleName);
  LoadAssetBundle(name, false);
  auto op = std::make_shared<AssetBundleLoadAssetOperationFull>(name, assetName, type);
  S().operations.push_back(op);
  return op;
}

std::shared_ptr<AssetBundleLoadOperation> AssetBundleManager::LoadLevelAsync(const std::string& bundleName,
                                                                            const std::string& levelName,
                                                                            bool isAdditive) {
  CLog::Log("Loading " + levelName + " from " + bundleName + " bundle");
  std::string name = RemapVariantName(bundleName);
  LoadAssetBundle(name, false);
  auto op = std::make_shared<AssetBundleLoadLevelOperation>(name, levelName, isAdditive);
  S().operations.push_back(op);
  return op;
}

// Releases one reference on the bundle and one on each cached dependency, the reverse of
// RetainLoadedBundle. Nothing is unloaded here; a count that reaches zero starts a countdown.
void AssetBundleManager::UnloadAssetBundle(const std::string& name) {
  UnloadAssetBundleInternal(name);
  UnloadDependencies(name);
}

bool AssetBundleManager::RetainAssetBundle(const std::string& name) {
  auto it = S().loaded.find(name);
  if (it == S().loaded.end()) return false;
  RetainLoadedBundle(*it->second);
  return true;
}

void AssetBundleManager::ForceUnloadAssetBundle(const std::string& name) {
  auto it = S().loaded.find(name);
  if (it == S().loaded.end()) return;
  it->second->OnUnload();
  DropRecord(name);
}

// The caller's list is changed: MineGameName is appended to it. Dependencies are kept too, as far
// as the dependency cache knows them. Requests still loading are left alone and arrive in a later
// Update.
void AssetBundleManager::UnloadAllAssetBundlesExcept(std::vector<std::string>& keep) {
  keep.push_back(AppSetting::MineGameName());
  std::vector<std::string> keepSet;
  for (const auto& k : keep) {
    keepSet.push_back(k);
    if (auto* deps = CachedDependencies(k)) keepSet.insert(keepSet.end(), deps->begin(), deps->end());
  }
  std::vector<std::string> drop;
  for (const auto& [name, record] : S().loaded)
    if (std::find(keepSet.begin(), keepSet.end(), name) == keepSet.end()) drop.push_back(name);
  for (const auto& name : drop) {
    S().loaded[name]->OnUnload();
    S().loaded.erase(name);
  }
  S().unloadCandidates.clear();
  m_UnloadScratch.clear();
  S().errors.clear();
  S().operations.clear();
  engine::Resources::UnloadUnusedAssets();
}

// Takes no account of reference counts. Records are unloaded before the map lets go of them; the
// active variants, the log mode and the base URL survive.
void AssetBundleManager::Shutdown() {
  State& s = S();
  for (auto& [name, record] : s.loaded) record->OnUnload();
  s.pendingRefCounts.clear();
  s.unloadCandidates.clear();
  s.loaded.clear();
  s.loading.clear();
  s.errors.clear();
  s.operations.clear();
  s.dependencyCache.clear();
  s.closeAutoUnload = false;
  engine::AssetBundle::UnloadAllAssetBundles(true);
  engine::Resources::UnloadUnusedAssets();
  if (auto* go = s.managerObject.Get()) engine::Object::Destroy(go);
  s.managerObject.Reset();
  s.component.Reset();
}

// Three results come without a record: an error text when the bundle or a cached dependency has
// failed, dependencyMissing = 1 when the bundle is loaded but a dependency is not, and neither
// when the bundle itself is not loaded yet. Operations use the error text to tell failing from
// waiting.
std::shared_ptr<LoadedAssetBundle> AssetBundleManager::GetLoadedAssetBundle(const std::string& name,
                                                                           std::string& error,
                                                                           int& dependencyMissing) {
  dependencyMissing = 0;
  error.clear();
  State& s = S();
  if (auto e = s.errors.find(name); e != s.errors.end()) {
    error = e->second;
    return nullptr;
  }
  auto it = s.loaded.find(name);
  if (it == s.loaded.end()) return nullptr;
  auto deps = s.dependencyCache.find(name);
  if (deps == s.dependencyCache.end()) return it->second;
  for (const auto& d : deps->second) {
    if (s.errors.count(d)) {
      error = s.errors[d];
      return nullptr;
    }
    if (!s.loaded.count(d)) {
      dependencyMissing = 1;
      return nullptr;
    }
  }
  return it->second;
}

std::shared_ptr<LoadedAssetBundle> AssetBundleManager::GetLoadedAssetBundle(const std::string& name) {
  std::string error;
  int missing = 0;
  return GetLoadedAssetBundle(name, error, missing);
}

std::shared_ptr<BundleLoadRequest> AssetBundleManager::GetLoadingRequest(const std::string& name) {
  auto it = S().loading.find(name);
  return it == S().loading.end() ? nullptr : it->second;
}

// Picks, among the manifest's variants with the same text before the first dot, the one whose
// suffix comes first in the active list. With hd, sd active and bundles ui.sd, ui.hd, the ranks
// are 1 and 0, so both ui and ui.sd become ui.hd. A name without variants comes back unchanged.
std::string AssetBundleManager::RemapVariantName(const std::string& name) {
  auto* manifest = AssetBundleManifestObject();
  if (!manifest) return name;
  auto withVariant = manifest->GetAllAssetBundlesWithVariant();
  if (withVariant.empty()) return name;
  auto base = [](const std::string& n) { return n.substr(0, n.find('.')); };
  auto variant = [](const std::string& n) {
    auto at = n.find('.');
    return at == std::string::npos ? std::string() : n.substr(at + 1);
  };
  const std::string wanted = base(name);
  int bestRank = INT_MAX, bestIndex = -1;
  for (std::size_t i = 0; i < withVariant.size(); ++i) {
    if (base(withVariant[i]) != wanted) continue;
    auto& av = S().activeVariants;
    auto f = std::find(av.begin(), av.end(), variant(withVariant[i]));
    // An inactive variant ranks one below INT_MAX, so it still beats having no match at all; the
    // strict comparison then keeps the first one listed.
    int rank = f == av.end() ? INT_MAX - 1 : static_cast<int>(f - av.begin());
    if (rank < bestRank) {
      bestRank = rank;
      bestIndex = static_cast<int>(i);
    }
  }
  if (bestRank == INT_MAX - 1)
    engine::Debug::LogWarning("Ambigious asset bundle variant chosen because there was no matching active variant: " +
                              withVariant[bestIndex]);
  if (bestIndex == -1) return name;
  return withVariant[bestIndex];
}

// Warming takes no reference and queues no load. It covers the bundle and its dependencies, and
// does nothing when the module or its services are not there yet or in web mode.
void AssetBundleManager::WarmAssetBundle(const std::string& name0) {
  auto* module = GameFrameEntry::HaveModule<ResourcesModule>();
  if (!module || !module->bundleServices || AppSetting::IsDYResMode_Web()) return;
  std::vector<std::string> names{RemapVariantName(name0)};
  if (auto* manifest = AssetBundleManifestObject())
    for (const auto& d : manifest->GetAllDependencies(names.front())) names.push_back(RemapVariantName(d));
  State& s = S();
  for (const auto& n : names) {
    // Tables come through their own cipher; loaded bundles have nothing to warm.
    if (n.rfind("data/", 0) == 0 || s.loaded.count(n) || s.loading.count(n)) continue;
    BundleAssetInfo info = module->bundleServices->GetAssetBundleInfo(n);
    if (info.LocalPath().empty()) continue;
    engine::BundleWarm::Start(info.LocalPath(), info.IsEncrypAB() ? AppSetting::BundleOffset : 0);
  }
}

// --- internal ---
std::optional<BundleAssetInfo> AssetBundleManager::GetBundleAssetInfo(const std::string& name) {
  // Each call also updates the shared bundleOffset, even when nothing is found. An empty result
  // means there is no local path to read.
  auto* module = GameFrameEntry::GetModule<ResourcesModule>();
  if (!module->bundleServices) {
    // No list installed yet: nothing can be located.
    S().bundleOffset = 0;
    CLog::Warning("[" + name + "]本地资源未找到 offset=0");
    return std::nullopt;
  }
  BundleAssetInfo info = module->bundleServices->GetAssetBundleInfo(name);
  S().bundleOffset = info.IsEncrypAB() ? AppSetting::BundleOffset : 0;
  if (info.LocalPath().empty()) {
    CLog::Warning("[" + name + "]本地资源未找到 offset=" + std::to_string(S().bundleOffset));
    return std::nullopt;
  }
  return info;
}

void AssetBundleManager::LoadAssetBundle(const std::string& name, bool isLoadingAssetBundleManifest) {
  if (!isLoadingAssetBundleManifest && !AssetBundleManifestObject()) {
    engine::Debug::LogError(kInitError);
    return;
  }
  // True means already loaded or loading, not finished. False leads on to the dependencies; for a
  // loaded bundle RetainLoadedBundle has already counted the cached ones.
  bool done = LoadAssetBundleInternal(name, false, true);
  if (!done && !isLoadingAssetBundleManifest) LoadDependencies(name);
}

// Picks the reader for a bundle. An encrypted data/items gets a ConfigBundleLoadRequest with a URL
// and its seed, even in web mode. Other bundles use the web request in web mode and the file
// request elsewhere, so an encrypted ui/main is then read from BundleOffset and a plain one from
// 0.
std::shared_ptr<BundleLoadRequest> AssetBundleManager::LocalRequest(const std::string& name, const BundleAssetInfo& info) {
  const std::uint64_t offset = info.IsEncrypAB() ? AppSetting::BundleOffset : 0;
  if (info.IsEncrypAB() && name.rfind("data/", 0) == 0) {
    std::string url;
    if (info.IsInAPP()) {
      bool pack = dynamic_cast<AssetPackBundleServices*>(GameFrameEntry::GetModule<ResourcesModule>()->bundleServices.get());
      url = pack ? info.LocalPath() : AppSetting::StreamingAssetsURL() + info.ObfuscatorName();
      url = AsFileUrl(url);
    } else {
      url = AsFileUrl(info.LocalPath());
    }
    CLog::Log(LogTAG::AssetBundlesDetailed, "配置表资源加载路径：" + url);
    return std::make_shared<ConfigBundleLoadRequest>(url, info.RandomSeed());
  }
  CLog::Log(LogTAG::AssetBundlesDetailed, "资源加载路径：" + info.LocalPath());
  if (AppSetting::IsDYResMode_Web()) return std::make_shared<WebBundleLoadRequest>(info.LocalPath());
  return std::make_shared<FileBundleLoadRequest>(info.LocalPath(), 0, offset);
}

bool AssetBundleManager::LoadAssetBundleInternal(const std::string& name, bool, bool isDirectRequest) {
  State& s = S();
  if (auto it = s.loaded.find(name); it != s.loaded.end()) {
    RetainLoadedBundle(*it->second);
    return true;
  }
  if (s.loading.count(name)) {
    // Two bundles that pull in the same new dependency leave 1 pending here, and Update then
    // creates the record with 1 + 1 = 2.
    if (!isDirectRequest) ++s.pendingRefCounts[name];
    return true;
  }
  auto info = GetBundleAssetInfo(name);
  if (!info) {
    // A bundle no list knows can never load: record it as failed, so the
    // operations waiting for it finish with an error instead of waiting for ever.
    s.errors.try_emplace(name, name + " is not a valid asset bundle.");
    return false;
  }
  std::shared_ptr<BundleLoadRequest> request;
  std::error_code ec;
  // Remote only when there is an address and no local file yet. The error_code overload keeps
  // exists from throwing, and a failed check counts as absent.
  if (!info->RemoteURL().empty() && !std::filesystem::exists(info->LocalPath(), ec)) {
    // Only the patch host has it: once downloaded and checked, it is read as the services then answer it.
    CLog::Log(LogTAG::AssetBundlesDetailed, "资源下载地址：" + info->RemoteURL());
    // The callback captures the name by value, since it can outlive this call, and asks the
    // services again instead of using the info from before the download.
    request = std::make_shared<RemoteBundleLoadRequest>(name, [name]() -> std::shared_ptr<BundleLoadRequest> {
      auto checked = GetBundleAssetInfo(name);
      return checked ? LocalRequest(name, *checked) : nullptr;
    });
  } else {
    request = LocalRequest(name, *info);
  }
  s.loading[name] = std::move(request);
  return false;
}

void AssetBundleManager::LoadDependencies(const std::string& name) {
  auto* manifest = AssetBundleManifestObject();
  if (!manifest) {
    engine::Debug::LogError(kInitError);
    return;
  }
  State& s = S();
  std::vector<std::string> deps;
  if (auto it = s.dependencyCache.find(name); it != s.dependencyCache.end()) {
    deps = it->second;
  } else {
    deps = manifest->GetAllDependencies(name);
    if (deps.empty()) return;
    // Remapped here so that the cached names match the keys of the loaded and loading maps.
    for (auto& d : deps) d = RemapVariantName(d);
    // Stored before the dependencies load, so that GetLoadedAssetBundle holds the bundle back
    // until they are there.
    s.dependencyCache[name] = deps;
  }
  for (const auto& d : deps) {
    CLog::Log(LogTAG::AssetBundlesDetailed, "加载资源包[" + name + "]的依赖资源[" + d + "]");
    // Dependencies of a dependency are not followed here, so the manifest's list has to be
    // complete.
    LoadAssetBundleInternal(d, false, false);
  }
}

void AssetBundleManager::RetainLoadedBundle(LoadedAssetBundle& record) {
  // Adds one reference and takes the record off the countdown. It is applied to the bundle and to
  // each cached dependency that is ready, so a record waiting at count 0 goes back to 1 and stays.
  auto retain = [](LoadedAssetBundle& r) {
    ++r.m_ReferencedCount;
    r.m_retrieveStartTime = kRetained;
    RemoveCandidate(&r);
  };
  retain(record);
  if (auto* deps = CachedDependencies(record.m_assetBundleName))
    for (const auto& d : *deps)
      if (auto dep = GetLoadedAssetBundle(d)) retain(*dep);
}

void AssetBundleManager::UnloadAssetBundleInternal(const std::string& name) {
  State& s = S();
  if (s.closeAutoUnload) return;
  std::string error;
  int missing = 0;
  auto record = GetLoadedAssetBundle(name, error, missing);
  // A bundle whose dependency is missing can still be released, so its own record is taken
  // straight from the map.
  if (!record && missing) {
    auto it = s.loaded.find(name);
    if (it != s.loaded.end()) record = it->second;
  }
  if (!record) return;
  // A release nobody loaded for (an asset served from a cache, then released per use)
  // would drive the count below zero, and a later load would then never be counted back.
  if (record->m_ReferencedCount <= 0) {
    if (!record->m_overReleased) CLog::Warning("bundle " + name + " released more often than loaded; the release is ignored");
    record->m_overReleased = true;
    return;
  }
  // The test sees the value before the decrement: going from 1 to 0 starts the countdown, going
  // from 2 to 1 does not.
  if (record->m_ReferencedCount-- == 1) {
    record->m_retrieveStartTime = static_cast<float>(AssetBundles::Utility::AssetUnloadinterval);
    s.unloadCandidates.push_back(record);
  }
}

void AssetBundleManager::UnloadDependencies(const std::string& name) {
  auto* deps = CachedDependencies(name);
  if (!deps) return;
  auto copy = *deps;
  for (const auto& d : copy) UnloadAssetBundleInternal(d);
}

void AssetBundleManager::DropRecord(const std::string& name) {
  auto it = S().loaded.find(name);
  if (it == S().loaded.end()) return;
  // A dropped record must not stay due for a countdown unload.
  RemoveCandidate(it->second.get());
  S().loaded.erase(it);
}

// --- per frame ---
void AssetBundleManager::Update() {
  // The order matters: finished requests are filed first, so the operations below can see a bundle
  // in the same frame it arrives.
  State& s = S();
  std::vector<std::string> finished;
  for (auto& [name, request] : s.loading) {
    if (!request->IsDone()) continue;
    int pending = 0;
    if (auto p = s.pendingRefCounts.find(name); p != s.pendingRefCounts.end()) {
      pending = p->second;
      s.pendingRefCounts.erase(p);
    }
    if (!request->assetBundle()) {
      s.errors.try_emplace(name, name + " is not a valid asset bundle.");
    } else if (!s.loaded.count(name)) {
      // One reference for the request that started the load plus the dependency requests that
      // joined it; with 2 pending the record starts at 3.
      s.loaded[name] = std::make_shared<LoadedAssetBundle>(request->assetBundle(), name, 1 + pending,
                                                           engine::Time::RealtimeSinceStartup());
    }
    finished.push_back(name);
  }
  // Removed after the loop, since erasing the current entry would break the iteration over the
  // map.
  for (const auto& n : finished) s.loading.erase(n);

  for (std::size_t i = 0; i < s.operations.size();) {
    // Holds the operation for the length of its Update. The index moves on only when nothing was
    // removed, as the next operation slides into the same place.
    auto op = s.operations[i];
    if (!op->Update())
      s.operations.erase(s.operations.begin() + static_cast<std::ptrdiff_t>(i));
    else
      ++i;
  }
  UpdateAutoUnload();
}

// The first pass counts down and collects what is due, the second unloads it; RemoveCandidate
// shrinks the candidate list, which would upset the indices of the first loop. With 0.3 left and a
// frame of 0.5 the countdown reaches -0.2 and the record is due.
void AssetBundleManager::UpdateAutoUnload() {
  State& s = S();
  m_UnloadScratch.clear();
  const float dt = engine::Time::DeltaTime();
  for (std::size_t i = s.unloadCandidates.size(); i-- > 0;) {
    auto& r = s.unloadCandidates[i];
    r->m_retrieveStartTime -= dt;
    if (r->m_retrieveStartTime <= 0) m_UnloadScratch.push_back(r);
  }
  if (m_UnloadScratch.empty()) return;
  // A bundle whose sprites something still shows (a screen that holds no
  // reference of its own) waits another countdown rather than going blank.
  for (auto& r : m_UnloadScratch) {
    if (auto* b = r->bundle(); b && AssetUse::InUse(*b)) {
      r->m_retrieveStartTime = static_cast<float>(AssetBundles::Utility::AssetUnloadinterval);
      continue;
    }
    r->OnUnload();
    auto it = s.loaded.find(r->m_assetBundleName);
    // The name may belong to a newer record by now, so the entry goes only if it is this one.
    if (it != s.loaded.end() && it->second == r) s.loaded.erase(it);
    CLog::Log(LogTAG::AssetBundlesDetailed, r->m_assetBundleName + " has been unloaded successfully");
    // m_UnloadScratch still shares the record, so it stays valid after leaving the map and the
    // candidate list.
    RemoveCandidate(r.get());
  }
  m_UnloadScratch.clear();
}

}  // namespace GameFramework

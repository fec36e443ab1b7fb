#pragma once
// The loader of asset bundles of the legacy pipeline: one record per loaded
// bundle with a reference count, dependencies (from the game's bundle
// manifest) loaded together with it, variant names resolved, requests turned
// into records once per frame, waiting operations driven, and a bundle
// unloaded 60 s of game time after its last reference went away.
// State is process-wide; the component on the persistent object
// "AssetBundleManager" does the per-frame work.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetBundleManifest.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "resources/AssetBundleLoadOperation.h"
#include "resources/BundleAssetInfo.h"
#include "resources/BundleLoadRequest.h"
#include "resources/LoadedAssetBundle.h"

namespace GameFramework {

struct DebugReport;

enum class LogMode { All = 0, JustErrors = 1 };

namespace AssetBundles {
struct Utility {
  static constexpr int AssetUnloadinterval = 60;
  // The platform folder of the engine's player ("Android", "iOS", ...); empty elsewhere.
  static std::string GetPlatformName();
};
}  // namespace AssetBundles

class AssetBundleManager : public engine::Behaviour {
 public:
  static void Initialize();
  static std::shared_ptr<AssetBundleLoadManifestOperation> LoadManifest(const std::string& manifestBundleName);
  static std::shared_ptr<AssetBundleLoadBundleOperation> LoadAssetBundleAsync(const std::string& name);
  static std::shared_ptr<AssetBundleLoadAssetOperation> LoadAssetAsync(const std::string& bundleName,
                                                                      const std::string& assetName,
                                                                      const std::string& type);
  static std::shared_ptr<AssetBundleLoadOperation> LoadLevelAsync(const std::string& bundleName,
                                                                  const std::string& levelName, bool isAdditive);
  static void UnloadAssetBundle(const std::string& name);
  // One more reference on a loaded bundle and its dependencies, given back by
  // UnloadAssetBundle; false (nothing counted) when it is not loaded.
  static bool RetainAssetBundle(const std::string& name);
  static void ForceUnloadAssetBundle(const std::string& name);
  // Keeps the listed bundles (and the running game's manifest bundle, which is
  // appended to the caller's list) with their dependencies; unloads the rest.
  void UnloadAllAssetBundlesExcept(std::vector<std::string>& keep);
  static void Shutdown();

  static std::shared_ptr<LoadedAssetBundle> GetLoadedAssetBundle(const std::string& name, std::string& error,
                                                                 int& dependencyMissing);
  static std::shared_ptr<LoadedAssetBundle> GetLoadedAssetBundle(const std::string& name);
  static std::shared_ptr<BundleLoadRequest> GetLoadingRequest(const std::string& name);
  static std::string RemapVariantName(const std::string& name);
  // Reads and parses a bundle that is not loaded yet, and its dependencies, on
  // a worker (a loading point before the screen that needs them): its later
  // load finds its layouts parsed. Nothing is loaded or counted.
  static void WarmAssetBundle(const std::string& name);
  static DebugReport GetDebugReport();

  static engine::AssetBundleManifest* AssetBundleManifestObject();
  static void SetAssetBundleManifestObject(engine::AssetBundleManifest* manifest);
  static std::vector<std::string>& ActiveVariants();
  static std::string& BaseDownloadingURL();
  static LogMode& logMode();
  static bool& CloseAutoUnLoadAssetBundle();
  static std::uint64_t BundleOffset();
  // Download bases (kept, not used by any load).
  static void SetSourceAssetBundleURL(const std::string& url);
  static void SetSourceAssetBundleDirectory(const std::string& relativePath);
  static void SetDevelopmentAssetBundleServer();
  static std::string GetStreamingAssetsPath();
  static engine::GameObject* ManagerObject();
  // The live component, or null before Initialize / after Shutdown.
  static AssetBundleManager* Instance();

  // Views for tools and tests.
  static const std::map<std::string, std::shared_ptr<LoadedAssetBundle>>& LoadedBundles();
  static const std::map<std::string, std::string>& LoadErrors();
  static int LoadingCount();
  static int OperationCount();
  static int PendingRefCount(const std::string& name);
  static const std::vector<std::string>* CachedDependencies(const std::string& name);

  void Update() override;

 private:
  static void LoadAssetBundle(const std::string& name, bool isLoadingAssetBundleManifest);
  static bool LoadAssetBundleInternal(const std::string& name, bool isLoadingAssetBundleManifest,
                                      bool isDirectRequest);
  static void LoadDependencies(const std::string& name);
  static void UnloadAssetBundleInternal(const std::string& name);
  static void UnloadDependencies(const std::string& name);
  static void RetainLoadedBundle(LoadedAssetBundle& record);
  static std::optional<BundleAssetInfo> GetBundleAssetInfo(const std::string& name);
  // The read of a bundle file on the device, as its answer says to read it.
  static std::shared_ptr<BundleLoadRequest> LocalRequest(const std::string& name, const BundleAssetInfo& info);
  static void DropRecord(const std::string& name);
  void UpdateAutoUnload();

  std::vector<std::shared_ptr<LoadedAssetBundle>> m_UnloadScratch;
};

}  // namespace GameFramework

#pragma once
// The front of the legacy resource pipeline (priority 119): turns a request
// into a bundle name, keeps one loader per name, starts at most the budget
// of queued loads per frame, and hands every caller the loaded record.

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "framework/GameFrameModule.h"
#include "resources/IBundleServices.h"
#include "resources/ResLoader.h"
#include "resources/ResourcesMono.h"

namespace GameFramework {

class AssetBundleManager;

// What DownloadAsset needs of the download manager (provided by the network layer).
class IResourceDownloads {
 public:
  virtual ~IResourceDownloads() = default;
  virtual int HaveDownTask(const std::string& uri) = 0;
  virtual bool HaveDownTask(int id) = 0;
  virtual int AddDownload(const std::string& path, const std::string& uri, int priority) = 0;
  virtual void ChangeDownTaskPriority(int id, int priority) = 0;
};

class ResourcesModule : public GameFrameModule {
 public:
  static constexpr int MaxLoadingCount = 100;
  using LoaderPtr = std::shared_ptr<ResLoader>;

  ResourcesModule();
  ~ResourcesModule() override;

  int Priority() const override { return 119; }
  void Init(const ArgList& args) override;
  void Start() override {}
  void Update(float elapseSeconds, float realElapseSeconds) override;
  void Shutdown() override;
  virtual LoaderPtr CreateLoader(int kind);

  LoaderPtr LoadAsset(const std::string& path, LoadAssetCompleteHandler handler, ArgList args = {});
  LoaderPtr LoadPrefab(const std::string& path, LoadAssetCompleteHandler handler, ArgList args = {});
  LoaderPtr LoadAssetNoExtName(const std::string& path, LoadAssetCompleteHandler handler, ArgList args = {});
  LoaderPtr LoadAssetNow(const std::string& path, LoadAssetCompleteHandler handler, ArgList args = {});
  // Throws std::bad_cast when the name is cached as an asset loader.
  LoaderPtr LoadScene(const std::string& path, LoadAssetCompleteHandler handler, bool additive,
                      LoadProgressHandler progress);

  ResourcesInfoPtr GetBundleInfo(const std::string& bundleName) const;
  void UnloadUnusedBundle(const ResourcesInfoPtr& info);
  void UnloadUnusedBundle(const std::string& name);
  void UnloadAtlasForce(const std::string& atlasName);
  // Keeps "data/config" (appended to the caller's list) and the listed bundles.
  void UnloadAllAssetBundle(std::vector<std::string>& keep);
  void UnloadAllAssetBundle(const std::vector<std::string>& keep);

  bool CheckLocalAssetHave(const std::string& bundleName);
  int DownloadAsset(const std::string& bundleName, int priority);
  void ChangeDownloadPriority(int taskId, int priority);
  // Whether a download that DownloadAsset started is still queued or running.
  static bool DownloadRunning(int taskId);
  static void SetDownloads(IResourceDownloads* downloads);

  // Called by the loaders.
  void AddWaiting(const LoaderPtr& loader);
  void OnLoaderFinished(ResLoader* loader);
  void OnLoaderFailed(ResLoader* loader);
  ResourcesInfoPtr RegisterRecord(ResLoader& loader, ResourcesInfoPtr record, engine::AssetBundle* bundle);

  std::shared_ptr<IBundleServices> bundleServices;
  engine::Ref<AssetBundleManager> bundleManager;
  engine::Ref<ResourcesMono> resourcesMono;
  engine::Ref<engine::GameObject> resourcesMonoObject;

  // Views for tools and tests.
  int freeLoadSlots() const { return freeLoadSlots_; }
  bool isWorking() const { return isWorking_; }
  std::size_t WaitingCount() const { return waitingLoaders_.size(); }
  std::size_t LoadingCount() const { return loadingLoaders_.size(); }
  std::size_t LoaderCacheCount() const { return loaderCache_.size(); }
  std::size_t LoadedCount() const { return loadedAssetBundle_.size(); }
  LoaderPtr FindLoader(const std::string& bundleName) const {
    auto it = loaderCache_.find(bundleName);
    return it == loaderCache_.end() ? nullptr : it->second;
  }

 private:
  LoaderPtr GetOrCreate(const std::string& name, int kind);
  void Clear();

  int freeLoadSlots_ = MaxLoadingCount;
  bool isWorking_ = false;
  std::deque<LoaderPtr> waitingLoaders_;
  // In the order they were requested; each once.
  std::vector<LoaderPtr> newLoaders_;
  std::set<ResLoader*> newSet_;
  std::map<ResLoader*, LoaderPtr> loadingLoaders_;
  std::map<std::string, LoaderPtr> loaderCache_;
  std::map<std::string, ResourcesInfoPtr> loadedAssetBundle_;
  std::shared_ptr<ResourcesModule*> token_;
};

}  // namespace GameFramework

#pragma once
// Loads a set of assets as one group: progress after each completed load, a
// task that ends when every load is done, and the loaded records by name.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/routine/Task.h"
#include "resources/ResLoader.h"

namespace ResourcesLoadExtension {

using GameFramework::ResLoader;
using GameFramework::ResourcesInfoPtr;

class ResLoaderGroup {
 public:
  // Starts one load; the resources module by default, a fake in tests.
  using LoadFn =
      std::function<std::shared_ptr<ResLoader>(const std::string&, GameFramework::LoadAssetCompleteHandler)>;

  class ResLoad {
   public:
    ResLoad(ResLoaderGroup* group, std::string name) : group(group), assetName(std::move(name)) {}
    void OnLoadComplete(const ResourcesInfoPtr& resources);

    ResLoaderGroup* group;
    std::string assetName;
    std::shared_ptr<ResLoader> loader;
  };

  explicit ResLoaderGroup(LoadFn load = nullptr);
  ~ResLoaderGroup();
  ResLoaderGroup(const ResLoaderGroup&) = delete;
  ResLoaderGroup& operator=(const ResLoaderGroup&) = delete;

  void Add(const std::string& assetName);
  engine::Task<void> SetUpWaitComplete();
  ResourcesInfoPtr GetResourcesInfo(const std::string& assetName) const;
  const std::map<std::string, ResourcesInfoPtr>& DicResources() const { return resources_; }
  bool IsAllComplete() const { return allComplete_; }

  std::function<void(float)> onCompleteProgress;

 private:
  float ComputeProgress();
  void OnOneComplete(ResLoad& load, const ResourcesInfoPtr& resources);

  LoadFn load_;
  std::map<std::string, ResourcesInfoPtr> resources_;
  std::map<std::string, std::unique_ptr<ResLoad>> loads_;
  bool allComplete_ = false;
  // Completion handlers may outlive the group; they check this first.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace ResourcesLoadExtension

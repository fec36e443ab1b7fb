#pragma once
// A set of resource loads started together, with a progress fraction on each
// completion and a task that ends once every member is done.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/routine/Task.h"
#include "resources/ResLoader.h"

namespace GameFramework {

class YOAssetHandle;

class ResLoadGroup {
 public:
  class ResLoadOne {
   public:
    ResLoadOne(ResLoadGroup* group, std::string path);
    void OnLoadComplete(const ResourcesInfoPtr& info);
    void OnLoadComplete_YO(const std::shared_ptr<YOAssetHandle>& handle);

    ResLoadGroup* group;
    std::string path;
    std::shared_ptr<ResLoader> loader;
    std::shared_ptr<YOAssetHandle> loader_yoo;

   private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  };

  explicit ResLoadGroup(std::function<void(float)> onProgress = nullptr) : onProgress_(std::move(onProgress)) {}

  void AddResLoad(const std::string& path);
  engine::Task<void> WaiteComplete();
  void OnLoadComplete(const std::string& path, const ResourcesInfoPtr& info);
  void OnLoadComplete_YO(const std::string& path, const std::shared_ptr<YOAssetHandle>& handle);

  const std::map<std::string, std::unique_ptr<ResLoadOne>>& LoadDict() const { return loadDict_; }
  bool isAllComplete() const { return isAllComplete_; }

 private:
  // Done members over all members; an empty group counts as complete (1).
  float RefreshProgress();
  void Report();

  std::map<std::string, std::unique_ptr<ResLoadOne>> loadDict_;
  bool isAllComplete_ = false;
  std::function<void(float)> onProgress_;
};

}  // namespace GameFramework

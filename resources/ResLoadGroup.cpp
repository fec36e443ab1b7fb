#include "resources/ResLoadGroup.h"

#include <cctype>

#include "engine/routine/Wait.h"
#include "framework/settings/AppSetting.h"
#include "resources/ResLoadHelper.h"
#include "resources/package/NewResLoadHelper.h"
#include "framework/text/TextHelpers.h"

namespace GameFramework {

ResLoadGroup::ResLoadOne::ResLoadOne(ResLoadGroup* g, std::string p) : group(g), path(std::move(p)) {
  std::weak_ptr<bool> alive = alive_;
  if (AppSetting::UseNewRes()) {
    loader_yoo = NewResLoadHelper::LoadAsset(path, [this, alive](const std::shared_ptr<YOAssetHandle>& h) {
      if (!alive.expired()) OnLoadComplete_YO(h);
    });
  } else {
    loader = ResLoadHelper::LoadAsset(path, [this, alive](const ResourcesInfoPtr& r) {
      if (!alive.expired()) OnLoadComplete(r);
    });
  }
}

void ResLoadGroup::ResLoadOne::OnLoadComplete(const ResourcesInfoPtr&) { group->Report(); }
void ResLoadGroup::ResLoadOne::OnLoadComplete_YO(const std::shared_ptr<YOAssetHandle>&) { group->Report(); }

void ResLoadGroup::AddResLoad(const std::string& path0) {
  std::string path = Text::Lower(path0);
  if (loadDict_.count(path)) return;
  auto one = std::make_unique<ResLoadOne>(this, path);
  loadDict_[path] = std::move(one);
}

float ResLoadGroup::RefreshProgress() {
  isAllComplete_ = true;
  int done = 0;
  for (const auto& [path, one] : loadDict_) {
    bool finished = AppSetting::UseNewRes() ? (one->loader_yoo && one->loader_yoo->IsDone())
                                            : (one->loader && one->loader->isComplete());
    if (finished)
      ++done;
    else
      isAllComplete_ = false;
  }
  // An empty group has nothing left to load: report it complete, not 0/0.
  if (loadDict_.empty()) return 1.0f;
  return static_cast<float>(done) / static_cast<float>(loadDict_.size());
}

void ResLoadGroup::Report() {
  float p = RefreshProgress();
  if (onProgress_) onProgress_(p);
}

void ResLoadGroup::OnLoadComplete(const std::string&, const ResourcesInfoPtr&) { Report(); }
void ResLoadGroup::OnLoadComplete_YO(const std::string&, const std::shared_ptr<YOAssetHandle>&) { Report(); }

engine::Task<void> ResLoadGroup::WaiteComplete() {
  RefreshProgress();
  while (!isAllComplete_) co_await engine::NextFrame();
}

}  // namespace GameFramework

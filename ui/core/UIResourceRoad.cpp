/*
 * Answers the UI's asset requests from one of two pipelines, picked on AppSetting::UseNewRes for
 * layouts, atlases and language tables, while sprites and textures go through the bundle loaders.
 * Each load wraps its completion in an Answer, passes the callback to the pipeline and calls Close
 * last, so an immediate result is put off to the next frame and a late one runs directly. Layout
 * loads are recorded per path, as handles or as a count, and UnloadLayout takes one off per call.
 */
#include "ui/core/UIResourceRoad.h"

#include <memory>
#include <string_view>
#include <utility>

#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/Texture2D.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/routine/Wait.h"
#include "framework/CLog.h"
#include "framework/GameFrameEntry.h"
#include "framework/settings/AppSetting.h"
#include "resources/AssetbundleModule.h"
#include "resources/LoadHelper.h"
#include "resources/ResLoadHelper.h"
#include "resources/ResourcesModule.h"
#include "resources/package/NewResLoadHelper.h"
#include "resources/package/PackageText.h"
#include "resources/package/YOResourcesModule.h"

namespace GameFramework {
namespace {

constexpr const char* kConfigBundle = "data/config.pak3d";

// The function is taken by value so that the coroutine owns it across the wait; a reference would
// dangle once the caller has returned.
engine::Routine NextFrameThen(std::function<void()> fn) {
  co_await engine::NextFrame();
  fn();
}

// Wraps a completion so that it runs once and never inside the request that
// asked for it. `Close()` marks the end of the request.
template <class... A>
class Answer {
 public:
  explicit Answer(std::function<void(A...)> done) : state_(std::make_shared<State>()) {
    state_->done = std::move(done);
  }
  // Copies of the callback share one State, so the first call through any of them wins and later
  // ones do nothing. This lets a load reply with null as a fallback without checking whether the
  // pipeline has already answered.
  std::function<void(A...)> Callback() const {
    return [state = state_](A... args) {
      if (state->answered) return;
      state->answered = true;
      auto done = std::move(state->done);
      if (!done) return;
      // Before Close the caller is still inside its request, so the arguments are copied into a
      // routine that delivers them a frame later.
      if (state->inRequest) {
        engine::RoutineScheduler::Start(NextFrameThen([done = std::move(done), args...]() mutable { done(args...); }));
      } else {
        done(args...);
      }
    };
  }
  void Close() const { state_->inRequest = false; }

 private:
  struct State {
    std::function<void(A...)> done;
    bool inRequest = true;
    bool answered = false;
  };
  std::shared_ptr<State> state_;
};

ResourcesModule* Resources() { return GameFrameEntry::HaveModule<ResourcesModule>(); }

// Whether start-up has made the asset-bundle module; an error line for `what` when not.
bool HaveBundles(const std::string& what) {
  if (GameFrameEntry::HaveModule<AssetbundleModule>()) return true;
  CLog::Error("AssetbundleModule未初始化:" + what);
  return false;
}

}  // namespace

std::string ResourceRoadUIAssetLoader::AtlasName(const std::string& path) {
  std::string name = path;
  const std::string dir = AppSetting::UIAtlasDir;
  if (name.compare(0, dir.size(), dir) == 0) name.erase(0, dir.size());
  size_t slash = name.rfind('/');
  // The search starts after the last slash, so dots in folder names survive, and it takes the
  // first dot there: "a.b/Icon.x.asset" gives "a.b/Icon".
  size_t dot = name.find('.', slash == std::string::npos ? 0 : slash + 1);
  if (dot != std::string::npos) name.erase(dot);
  return name;
}

void ResourceRoadUIAssetLoader::LoadTemplate(
    const std::string& path, std::function<void(const engine::ObjectTemplate*, const std::string& info)> done) {
  // Counts requests, not successes: a load that fails below has been counted too.
  ++UIAssets::templateRequests;
  Answer<const engine::ObjectTemplate*, std::string> answer(
      [done = std::move(done)](const engine::ObjectTemplate* t, std::string info) {
        if (done) done(t, info);
      });
  auto reply = answer.Callback();
  if (AppSetting::UseNewRes()) {
    // From the package; the handle holds the layout until it is unloaded.
    auto handle = NewResLoadHelper::LoadPrefabOri(path, [reply, path](const NewResLoadHelper::Handle& h) {
      // A failed load and an asset that is not a template both become null, so the completion has
      // a single failure case to handle.
      auto* tpl = h && h->Succeeded() ? dynamic_cast<engine::ObjectTemplate*>(h->AssetObject()) : nullptr;
      reply(tpl, path);
    });
    // Each load adds its own handle, even for a path already loaded, to match one UnloadLayout
    // call per load. A null handle has nothing to keep and is answered with null.
    if (handle)
      layoutHandles_[path].push_back(std::move(handle));
    else
      reply(nullptr, path);
  } else if (!Resources()) {
    CLog::Error("ResourcesModule未初始化:" + path);
    reply(nullptr, path);
  } else {
    // Counted before the result is known, under the path as passed in; UnloadLayout looks it up
    // without ".prefab".
    ++layoutLoads_[path];
    ResLoadHelper::LoadPrefabOri(path, [reply, path](const ResourcesInfoPtr& info) {
      auto* tpl = info ? dynamic_cast<engine::ObjectTemplate*>(info->mainObject()) : nullptr;
      // The completion's info is the bundle name when the module supplies a record, otherwise the
      // requested path.
      reply(tpl, info ? info->bundleName : path);
    });
    // The root is wanted before start-up goes on: the module starts the load now.
    if (path == "UI/UIRoot")
      if (auto* rm = Resources()) rm->Update(0, 0);
  }
  // Must stay after every branch: a reply given before this point is deferred, one given after it
  // runs at once.
  answer.Close();
}

void ResourceRoadUIAssetLoader::LoadAtlas(const std::string& path, bool, std::function<void(engine::SpriteAtlas*)> done) {
  Answer<engine::SpriteAtlas*> answer(std::move(done));
  auto reply = answer.Callback();
  if (AppSetting::UseNewRes()) {
    // From the package; the atlas stays held, as the bundle road keeps its bundle.
    const std::string name = AtlasName(path);
    // Handles are keyed by the bare atlas name, so different spellings of one atlas share an entry
    // and a repeated load replaces the stored handle.
    auto handle = NewResLoadHelper::LoadSpriteAtlas(name, reply);
    if (handle)
      atlasHandles_[name] = std::move(handle);
    else
      reply(nullptr);
  } else if (!HaveBundles(path)) {
    reply(nullptr);
  } else {
    // The asset-bundle module loads at once; `now` changes nothing here.
    ResLoadHelper::LoadSpriteAtlas(AtlasName(path), reply);
  }
  answer.Close();
}

namespace {
// A sprite through one of the loader's sprite tasks, none without bundles.
void LoadSpriteWith(engine::Task<engine::Sprite*> (*load)(std::string), const std::string& name,
                    std::function<void(engine::Sprite*)> done) {
  Answer<engine::Sprite*> answer(std::move(done));
  auto reply = answer.Callback();
  // The task's result goes straight to reply. If the task finishes inside Start, Close has not run
  // yet and the completion still waits a frame.
  if (HaveBundles(name))
    engine::RoutineScheduler::Start(load(name), std::function<void(engine::Sprite*)>(reply));
  else
    reply(nullptr);
  answer.Close();
}
}  // namespace

// Sprites and textures do not look at UseNewRes: without the asset-bundle module they log an error
// and answer null.
void ResourceRoadUIAssetLoader::LoadSprite(const std::string& name, std::function<void(engine::Sprite*)> done) {
  LoadSpriteWith(&LoadHelper::LoadSprite, name, std::move(done));
}

void ResourceRoadUIAssetLoader::LoadSpriteForAll(const std::string& name, std::function<void(engine::Sprite*)> done) {
  LoadSpriteWith(&LoadHelper::LoadSpriteForAll, name, std::move(done));
}

void ResourceRoadUIAssetLoader::LoadTexture(const std::string& name, std::function<void(engine::Texture2D*)> done) {
  Answer<engine::Texture2D*> answer(std::move(done));
  auto reply = answer.Callback();
  if (HaveBundles(name))
    LoadHelper::LoadTexture(name, [reply](int, engine::Texture2D* t) { reply(t); }, nullptr);
  else
    reply(nullptr);
  answer.Close();
}

// Undoes one load of the layout. With two package loads of "UI/Shop", the first call releases the
// older handle and the second releases the other and drops the entry. ".prefab" is cut first
// because loads are recorded without it.
void ResourceRoadUIAssetLoader::UnloadLayout(const std::string& path) {
  std::string key = path;
  if (constexpr std::string_view ext = ".prefab"; key.ends_with(ext)) key.erase(key.size() - ext.size());
  if (AppSetting::UseNewRes()) {
    auto it = layoutHandles_.find(key);
    if (it == layoutHandles_.end()) return;
    // The list has at least one handle here, since an entry is erased as soon as its list becomes
    // empty.
    it->second.front()->Release();
    it->second.erase(it->second.begin());
    if (it->second.empty()) layoutHandles_.erase(it);
    NewResLoadHelper::UnloadUnusedAssets();
    return;
  }
  // A count of 2 drops to 1 and returns, keeping the bundle for the other screen. A count of 1
  // drops to 0 and goes on to unload, as does a path with no recorded load.
  if (auto it = layoutLoads_.find(key); it != layoutLoads_.end() && --it->second > 0) return;
  layoutLoads_.erase(key);
  if (auto* rm = Resources()) rm->UnloadUnusedBundle(path);
}

void ResourceRoadUIAssetLoader::ReleaseUnused() {
  if (auto* bundles = GameFrameEntry::HaveModule<AssetbundleModule>()) bundles->ReleaseUnusedSoon();
}

void InstallResourceRoadForUI() { UIAssets::Install(std::make_unique<ResourceRoadUIAssetLoader>()); }

bool ConfigBundleLangTables::TablesReady() {
  if (AppSetting::UseNewRes()) {
    auto* yo = GameFrameEntry::HaveModule<YOResourcesModule>();
    return yo && yo->IsInitialized();
  }
  auto* rm = Resources();
  auto info = rm ? rm->GetBundleInfo(kConfigBundle) : nullptr;
  // A bundle record alone is not enough: it must not be marked unloaded and must hold its asset
  // bundle.
  return info && !info->isUnloaded && info->MyAssetBundle();
}

std::optional<std::string> ConfigBundleLangTables::ReadTable(const std::string& table) {
  // The package holds each table of the configuration bundle by its own address too.
  if (AppSetting::UseNewRes()) return ReadPackageText(PackageConfigTable(table));
  auto* rm = Resources();
  auto info = rm ? rm->GetBundleInfo(kConfigBundle) : nullptr;
  // A missing module, bundle record or text asset all end as nullopt, so the caller sees one kind
  // of absence.
  auto* text = info ? info->LoadAsset<engine::TextAsset>(nullptr, table) : nullptr;
  if (!text) return std::nullopt;
  return text->text();
}

void InstallConfigBundleLangTables() { LangTableServices().Install(std::make_unique<ConfigBundleLangTables>()); }

}  // namespace GameFramework

/*
 * Brings the bundle manager up, loads the manifest in a routine and then serves asset, template
 * and scene loads on top of the manager. Callback loads go through assetCache_ and, for atlases,
 * note in holds_ the bundle references they took; ReleaseUnused later gives those back once
 * nothing uses the atlas. Loads run as coroutines that can outlast the module, so they watch a
 * weak copy of alive_ before touching its members after a wait. Init must come first, and its
 * completion is signalled from the manifest routine, not from Init itself.
 */
#include "resources/AssetbundleModule.h"

#include <cctype>
#include <stdexcept>

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/routine/Wait.h"
#include "framework/CLog.h"
#include "framework/services/StartFailure.h"
#include "framework/LogText.h"
#include "framework/UpdateManager.h"
#include "framework/settings/AppSetting.h"
#include "framework/pools/NormalPool.h"
#include "resources/AssetBundleManager.h"
#include "resources/AssetUse.h"
#include "resources/ResourcesModule.h"
#include "resources/ShippedBundleCheck.h"
#include "resources/StreamingBundleServices.h"
#include "framework/GameFrameEntry.h"
#include "framework/text/TextHelpers.h"

namespace GameFramework {

namespace {
using GameFramework::Text::Lower;
}  // namespace

// alive_ is the owning pointer behind the weak copies that the coroutines carry. It goes with the
// module, which is how they learn that the module is gone.
AssetbundleModule::AssetbundleModule() : alive_(std::make_shared<AssetbundleModule*>(this)) {}
AssetbundleModule::~AssetbundleModule() = default;

std::string AssetbundleModule::BundleFileName(const std::string& name) { return Lower(name) + AppSetting::ExtName; }
// "Map/Town" becomes "scene/map/town.scene" followed by the extension.
std::string AssetbundleModule::SceneBundleName(const std::string& sceneName) {
  return "scene/" + Lower(sceneName) + ".scene" + AppSetting::ExtName;
}
// "ui/Login" gives "Login", a name without a slash comes back whole, and "ui/" gives an empty
// string.
std::string AssetbundleModule::LastPathPart(const std::string& path) {
  auto at = path.rfind('/');
  return at == std::string::npos ? path : path.substr(at + 1);
}

void AssetbundleModule::Init(const ArgList&) {
  // A call on an initialized module completes at once and keeps the caches. Otherwise the call
  // returns before the manifest is loaded, and Complete follows from LoadManifestRoutine.
  if (IsInitialized()) {
    Complete();
    return;
  }
  AssetBundleManager::logMode() = LogMode::JustErrors;
  AssetBundleManager::Initialize();
  spriteCache_.clear();
  textureCache_.clear();
  hasMaps_ = true;
  UpdateManager::StartRoutine(LoadManifestRoutine(alive_));
}

// Static, with a weak pointer in place of this, because the module may be destroyed while the
// routine waits for the manifest.
engine::Routine AssetbundleModule::LoadManifestRoutine(std::weak_ptr<AssetbundleModule*> self) {
  const std::string game = AppSetting::MineGameName();
  auto op = AssetBundleManager::LoadManifest(game);
  if (!op) {
    CLog::AssetBundlesLog(game + "的Manifest文件加载失败");
  } else {
    while (op->MoveNext()) co_await engine::NextFrame();
  }
  // Without the manifest no bundle can name its dependencies: the game cannot start.
  if (!AssetBundleManager::AssetBundleManifestObject())
    StartFailure::ReportFile(AppSetting::StreamingAssetsURL() + game, "the bundle manifest");
  else
    CheckManifestAgainstList();
  auto lock = self.lock();
  if (!lock) co_return;
  (*lock)->SetInitialized(true);
  // With an operation, Complete comes two frames after SetInitialized(true); without one, both
  // happen in the same step.
  if (op) {
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    lock = self.lock();
    if (!lock) co_return;
  }
  CLog::AssetBundlesLog("AssetbundleModule初始化完成");
  (*lock)->Complete();
}

namespace {
std::string BundleFolder() {
  std::string folder = AppSetting::ABStreamingAssetsPath();
  return folder.rfind("file://", 0) == 0 ? folder.substr(7) : folder;
}
}  // namespace

// Needs a manifest object to be set, which the caller has just tested. The comparison is made only
// when the bundle services are StreamingBundleServices with a list; otherwise it returns without a
// report.
void AssetbundleModule::CheckManifestAgainstList() {
  auto* resources = GameFrameEntry::HaveModule<ResourcesModule>();
  auto* list = resources ? dynamic_cast<StreamingBundleServices*>(resources->bundleServices.get()) : nullptr;
  if (!list || !list->Manifest()) return;
  auto names = AssetBundleManager::AssetBundleManifestObject()->GetAllAssetBundles();
  if (auto problem = ShippedBundleCheck::CheckManifest({names.begin(), names.end()}, *list->Manifest(),
                                                       BundleFolder()))
    StartFailure::Report(problem->file, problem->cause);
}

void AssetbundleModule::Update(float, float realElapseSeconds) {
  // Counts in real seconds, so game time scaling has no part in it. From 1.0 with frames of 0.4 s
  // the value goes 0.6, 0.2, -0.2, and the third frame releases.
  if (releaseIn_ < 0) return;
  releaseIn_ -= realElapseSeconds;
  if (releaseIn_ <= 0) ReleaseUnused();
}

void AssetbundleModule::ReleaseUnusedSoon() {
  // A call during a pending countdown does not extend it: several screens closed in a row share
  // the first one's deadline.
  if (releaseIn_ < 0) releaseIn_ = kReleaseDelay;
}

void AssetbundleModule::ReleaseUnused() {
  // Also cancels a pending countdown when this is called directly.
  releaseIn_ = -1;
  NormalPool::ReleaseUnusedTemplatesOfAll();
  if (holds_.empty()) return;
  const auto& loaded = AssetBundleManager::LoadedBundles();
  for (auto it = holds_.begin(); it != holds_.end();) {
    // An entry whose asset is null, for example after a failed load, is dropped like an unused
    // one.
    engine::Object* cached = GetCachedAsset(it->first);
    if (cached && AssetUse::InUse(*cached)) {
      ++it;
      continue;
    }
    // References die with their record (a full unload): only the live one's are given back.
    auto record = it->second.record.lock();
    auto live = loaded.find(it->second.bundle);
    if (record && live != loaded.end() && live->second == record)
      for (int i = 0; i < it->second.count; ++i) AssetBundleManager::UnloadAssetBundle(it->second.bundle);
    // The cache entry must go together with the references. If it stayed, the next SynLoadObject
    // would hand out the atlas from the cache without loading it, and so without a new reference
    // to keep its bundle. The erase needs it->first, so it comes before the hold itself is erased.
    assetCache_.erase(it->first);
    it = holds_.erase(it);
  }
}

void AssetbundleModule::Shutdown() {
  // The holds are dropped without giving their references back one by one, because the manager is
  // shut down as a whole below. The caches are emptied before owned_, so they no longer name the
  // sprites and textures destroyed there.
  holds_.clear();
  releaseIn_ = -1;
  spriteCache_.clear();
  textureCache_.clear();
  assetCache_.clear();
  owned_.clear();
  AssetBundleManager::Shutdown();
  SetInitialized(false);
}

engine::Sprite* AssetbundleModule::GetSprite(const std::string& name) const {
  auto it = spriteCache_.find(name);
  return it == spriteCache_.end() ? nullptr : it->second.Get();
}
void AssetbundleModule::AddSprite(const std::string& name, engine::Sprite* sprite) { spriteCache_[name] = sprite; }
// A second sprite under the same name replaces the cache entry, but the first stays in owned_
// until Shutdown, so pointers handed out earlier remain valid until then. A null sprite leaves an
// entry that reads as null.
void AssetbundleModule::AddSprite(const std::string& name, std::unique_ptr<engine::Sprite> sprite) {
  spriteCache_[name] = sprite.get();
  if (sprite) owned_.push_back(std::move(sprite));
}
engine::Texture2D* AssetbundleModule::GetTexture2D(const std::string& name) const {
  auto it = textureCache_.find(name);
  return it == textureCache_.end() ? nullptr : it->second.Get();
}
void AssetbundleModule::AddGetTexture2D(const std::string& name, engine::Texture2D* texture) {
  textureCache_[name] = texture;
}
// Ownership works as in the owning AddSprite: a replaced texture leaves the cache but lives until
// Shutdown.
void AssetbundleModule::AddGetTexture2D(const std::string& name, std::unique_ptr<engine::Texture2D> texture) {
  textureCache_[name] = texture.get();
  if (texture) owned_.push_back(std::move(texture));
}
// Null stands both for an unknown key and for an entry without an object, so a failed load that
// was cached as null is tried again on the next request.
engine::Object* AssetbundleModule::GetCachedAsset(const std::string& key) const {
  auto it = assetCache_.find(key);
  return it == assetCache_.end() ? nullptr : it->second.Get();
}
void AssetbundleModule::SetCachedAsset(const std::string& key, engine::Object* object) { assetCache_[key] = object; }

engine::Task<engine::Object*> AssetbundleModule::LoadBundleAssetAsync(std::string assetBundleName,
                                                                       std::string assetName, std::string type,
                                                                       bool) {
  // Polls the operation once per frame. The result is null both when the manager gives no
  // operation and when the asset is not found, but only the second case is logged here. The
  // unnamed bool has no effect.
  auto op = AssetBundleManager::LoadAssetAsync(assetBundleName, assetName, type);
  if (!op) co_return nullptr;
  while (op->MoveNext()) co_await engine::NextFrame();
  engine::Object* asset = op->GetAssetObject();
  if (!asset) CLog::Error("加载资源失败:" + assetBundleName + "  AssName:" + assetName);
  co_return asset;
}

void AssetbundleModule::SynLoadObject(const std::string& assetBundleName, const std::string& assetName,
                                      const std::string& type, std::function<void(engine::Object*)> done, bool held) {
  std::string bundle = BundleFileName(assetBundleName);
  // The bundle part is in lower case while the asset name keeps its case. The type is not part of
  // the key, and LoadTemplate builds its keys the same way in the same cache.
  std::string key = bundle + assetName;
  // On a hit the callback runs before this method returns; otherwise it runs from the coroutine. A
  // held request whose bundle cannot be retained falls through to a full load.
  if (engine::Object* cached = GetCachedAsset(key)) {
    // A cached asset's bundle is loaded: its unload destroys the asset.
    if (!held || AssetBundleManager::RetainAssetBundle(AssetBundleManager::RemapVariantName(bundle))) {
      // Of another type the caller's cast gives null.
      if (done) done(cached);
      return;
    }
  }
  // The lambda captures nothing and takes its data by value, so the coroutine keeps its own
  // copies. Captures would live in the lambda object, which is gone when this method returns while
  // the coroutine may still be waiting.
  auto run = [](AssetbundleModule* self, std::weak_ptr<AssetbundleModule*> alive, std::string bundle,
                std::string assetName, std::string type, std::string key, bool held,
                std::function<void(engine::Object*)> done) -> engine::Task<void> {
    // A request for a bundle still loading takes no reference of its own.
    const std::string name = AssetBundleManager::RemapVariantName(bundle);
    // Has to be asked before the load starts, because the load may itself create a request under
    // this name.
    const bool loading = AssetBundleManager::GetLoadingRequest(name) != nullptr;
    // Only atlas loads are entered in holds_, so ReleaseUnused does not give back references taken
    // for other types.
    const bool takesReference = type == engine::SpriteAtlas::kAssetType && !loading;
    engine::Object* o = co_await self->LoadBundleAssetAsync(bundle, assetName, type, false);
    // After the wait self may dangle, so the cache and the holds are touched only while the module
    // lives. The callback below runs either way.
    if (!alive.expired()) {
      self->SetCachedAsset(key, o);
      if (takesReference) self->NoteHold(key, name);
      // A held load that joined a running request has no reference yet and takes one here. If the
      // bundle is not loaded by now, the caller gets null, never an asset without its reference.
      if (held && o && loading && !AssetBundleManager::RetainAssetBundle(name)) o = nullptr;
      // Nothing handed over holds nothing: the load's own reference goes back.
      if (held && !o && !loading) AssetBundleManager::UnloadAssetBundle(name);
    }
    if (done) done(o);
  };
  engine::RoutineScheduler::Start(run(this, alive_, bundle, assetName, type, key, held, std::move(done)));
}

void AssetbundleModule::ReleaseHeldAsset(const std::string& assetBundleName) {
  // Builds the name by the same steps as the load, so callers pass the name they gave to
  // SynLoadHeldAsset, once for each asset that was not null.
  AssetBundleManager::UnloadAssetBundle(AssetBundleManager::RemapVariantName(BundleFileName(assetBundleName)));
}

void AssetbundleModule::NoteHold(const std::string& key, const std::string& bundle) {
  const auto& loaded = AssetBundleManager::LoadedBundles();
  auto live = loaded.find(bundle);
  if (live == loaded.end()) return;  // the load failed: nothing was counted
  Hold& h = holds_[key];
  // A different record means the bundle was unloaded and loaded again, and the old counts went
  // with the old record. A hold of 3 on the old record thus becomes 1 on the new one. A fresh
  // entry has an empty record and is set up the same way.
  if (h.record.lock() != live->second) h = Hold{live->second, bundle, 0};
  ++h.count;
}

engine::Task<engine::Object*> AssetbundleModule::LoadTemplate(std::string bundle, std::string assetName) {
  std::string key = bundle + assetName;
  if (engine::Object* cached = GetCachedAsset(key)) co_return cached;
  // Copied into the coroutine before the wait, since alive_ itself cannot be read once the module
  // is destroyed.
  std::weak_ptr<AssetbundleModule*> alive = alive_;
  engine::Object* o = co_await LoadBundleAssetAsync(bundle, assetName, "GameObject", true);
  if (!alive.expired()) SetCachedAsset(key, o);
  co_return o;
}

engine::Task<engine::GameObject*> AssetbundleModule::LoadPrefab(std::string assetBundleName, std::string assetName) {
  // For "UI/Login" the asset is "Login" with its case kept, while the bundle name is put in lower
  // case with ".prefab" and the extension added.
  if (assetName.empty()) assetName = LastPathPart(assetBundleName);
  std::string bundle = BundleFileName(assetBundleName + ".prefab");
  engine::Object* o = co_await LoadTemplate(bundle, assetName);
  auto* tpl = dynamic_cast<engine::ObjectTemplate*>(o);
  // Reached also when the asset exists but is not a template. The exception passes to whoever
  // awaits the task.
  if (!tpl) throw std::invalid_argument("The Object you want to instantiate is null.");
  co_return tpl->Instantiate();
}

void AssetbundleModule::SynLoadPrefab(const std::string& assetBundleName,
                                      std::function<void(engine::GameObject*)> result, const std::string& assetName0) {
  std::string assetName = assetName0.empty() ? LastPathPart(assetBundleName) : assetName0;
  std::string bundle = BundleFileName(assetBundleName + ".prefab");
  auto run = [](AssetbundleModule* self, std::string bundle, std::string assetName,
                std::function<void(engine::GameObject*)> result) -> engine::Task<void> {
    engine::Object* o = co_await self->LoadTemplate(bundle, assetName);
    auto* tpl = dynamic_cast<engine::ObjectTemplate*>(o);
    // No template: the caller hears null rather than never hearing back.
    engine::GameObject* clone = tpl ? tpl->Instantiate() : nullptr;
    if (result) result(clone);
  };
  engine::RoutineScheduler::Start(run(this, bundle, assetName, std::move(result)));
}

// Goes to the manager on each call, without the cache and without a noted hold. SynLoadSpriteAtlas
// below uses both, so only its loads are given back by ReleaseUnused.
engine::Task<engine::SpriteAtlas*> AssetbundleModule::LoadSpriteAtlas(std::string name) {
  return LoadAsset<engine::SpriteAtlas>(std::string(AppSetting::UIAtlasDir) + name + ".spriteatlas",
                                        LastPathPart(name));
}
void AssetbundleModule::SynLoadSpriteAtlas(const std::string& name, std::function<void(engine::SpriteAtlas*)> result) {
  SynLoadAsset<engine::SpriteAtlas>(std::string(AppSetting::UIAtlasDir) + name + ".spriteatlas", LastPathPart(name),
                                    std::move(result));
}
// Not cached either, unlike the callback form below.
engine::Task<engine::Material*> AssetbundleModule::LoadMaterial(std::string name) {
  return LoadAsset<engine::Material>("Materials/" + name + ".mat", LastPathPart(name));
}
void AssetbundleModule::SynLoadMaterial(const std::string& name, std::function<void(engine::Material*)> result) {
  SynLoadAsset<engine::Material>("Materials/" + name + ".mat", LastPathPart(name), std::move(result));
}

engine::Task<void> AssetbundleModule::LoadScene(std::string sceneName, bool isAdditive, ProgressCallback cbProgress) {
  co_await LoadSceneBundle(SceneBundleName(sceneName), LastPathPart(sceneName), isAdditive, std::move(cbProgress),
                           nullptr);
}

void AssetbundleModule::SynLoadScene(const std::string& sceneName, bool isAdditive,
                                     std::function<void(const std::string&)> complete, ProgressCallback cbProgress) {
  engine::RoutineScheduler::Start(LoadSceneBundle(SceneBundleName(sceneName), LastPathPart(sceneName), isAdditive,
                                                  std::move(cbProgress), std::move(complete)));
}

engine::Task<void> AssetbundleModule::LoadSceneBundle(std::string bundle, std::string levelName, bool isAdditive,
                                                      ProgressCallback cbProgress,
                                                      std::function<void(const std::string&)> complete) {
  const float started = engine::Time::RealtimeSinceStartup();
  auto op = AssetBundleManager::LoadLevelAsync(bundle, levelName, isAdditive);
  if (op) {
    while (op->Progress() < 1.0f) {
      co_await engine::EndOfFrame();
      if (cbProgress) cbProgress(op->Progress());
      // The operation can be done while its progress is still below 1, so this ends the wait. The
      // callback gets a closing 1.0 after the loop, possibly for the second time.
      if (op->IsDone()) break;
    }
    if (cbProgress) cbProgress(1.0f);
  }
  engine::Debug::Log("Finished loading scene " + levelName + " in " +
                     ToLogText(engine::Time::RealtimeSinceStartup() - started) + " seconds");
  // The callback receives the name of the active scene, which need not be levelName, or an empty
  // string when there is none.
  auto* active = engine::SceneManager::GetActiveScene();
  std::string activeName = active ? active->name() : std::string();
  engine::Debug::Log("当前场景 " + activeName);
  if (complete) complete(activeName);
}

}  // namespace GameFramework

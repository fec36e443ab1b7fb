/*
 * Loads bundles from a file or from memory, keeps them in one process-wide registry and decodes
 * their assets on first request. The loaders end in Open, which checks the bytes, refuses a name
 * already loaded and offers the bundle's scenes to SceneManager. Asset requests go through
 * FindEntries, which ranks the matching entries, and LoadEntry, which decodes one and caches the
 * result in loaded_. The async variants run the same synchronous calls inside a job given to
 * AssetStore. Callers receive raw pointers to objects the registry or a bundle owns, so callbacks
 * that may run later hold a Ref and test it.
 */
#include "engine/assets/AssetBundle.h"

#include <algorithm>

#include "engine/assets/AssetDecoders.h"
#include "engine/assets/AssetNames.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/BundleWarm.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/ByteReader.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"

namespace engine {

namespace {

struct Registry {
  // Loaded bundles in load order (names are unique among them).
  std::vector<std::unique_ptr<AssetBundle>> bundles;
  bool resetHooked = false;
};

Registry& R() {
  static Registry r;
  // The flag is set before the two calls, so an R() reached from inside them does not register the
  // reset hook a second time.
  if (!r.resetHooked) {
    r.resetHooked = true;
    AssetStore::OnReset([] { AssetBundle::ResetAll(); });
    AssetStore::EnsureStarted();
  }
  return r;
}

// Judges the type recorded in the table, before any decoding. A Texture2D entry passes for
// "Sprite" because LoadEntry can wrap the texture.
bool TypeFits(const std::string& entryType, std::string_view wanted) {
  if (wanted.empty() || wanted == "Object") return true;
  if (entryType == wanted) return true;
  return wanted == "Sprite" && entryType == "Texture2D";
}

}  // namespace

// Null after a failed load, and again once a loaded bundle has been destroyed.
AssetBundle* AssetBundleCreateRequest::assetBundle() const { return bundle_.Get(); }

// Objects destroyed since the load are left out, so a later call can return fewer.
std::vector<Object*> AssetBundleRequest::allAssets() const {
  std::vector<Object*> out;
  for (const auto& r : all_) {
    if (Object* o = r.Get()) out.push_back(o);
  }
  return out;
}

AssetBundle::AssetBundle(std::string name, BundleBytes bytes, BundleFile file)
    : Object(std::move(name)), bytes_(std::move(bytes)), file_(std::move(file)) {
  for (std::size_t i = 0; i < file_.assets.size(); ++i) {
    const std::string& n = file_.assets[i].name;
    std::string keys[3] = {AssetNames::ToLower(AssetNames::LastPart(n)), AssetNames::ToLower(AssetNames::Stem(n)),
                           AssetNames::ToLower(AssetNames::ShortStem(n))};
    for (int k = 0; k < 3; ++k) {
      // Equal forms are filed once. Otherwise an entry whose file name equals its stem would sit
      // twice under one key, and FindEntries would return it twice.
      if ((k > 0 && keys[k] == keys[0]) || (k > 1 && keys[k] == keys[1])) continue;
      byLastPart_[keys[k]].push_back(i);
    }
  }
}

AssetBundle::~AssetBundle() {
  // 0 means that ProvideScenes never ran, as for a bundle without scenes.
  if (sceneProvider_) SceneManager::RemoveSceneProvider(sceneProvider_);
}

void AssetBundle::ProvideScenes() {
  Ref<AssetBundle> self(this);
  sceneProvider_ = SceneManager::AddSceneProvider([self](const std::string& name) -> SceneBuilder {
    AssetBundle* b = self.Get();
    std::string json, path;
    if (!b || !b->GetSceneTemplate(name, json, &path)) return {};
    // The builder carries its own copies of the text and path, so it can still run after the
    // bundle is unloaded; the lookup below then yields null.
    return [self, json, path](Scene&) {
      auto tpl = ObjectTemplate::FromJson(std::string(AssetNames::Stem(path)), json, path);
      if (!tpl) return;
      // Set before InstantiateRoots so that references resolved while the objects are created can
      // reach this bundle's assets.
      tpl->SetLocalLookup([self](const std::string& n, std::string_view t) -> Object* {
        AssetBundle* owner = self.Get();
        return owner ? owner->LoadAsset(n, t) : nullptr;
      });
      tpl->InstantiateRoots();
    };
  });
}

AssetBundle* AssetBundle::Open(BundleBytes bytes, std::uint32_t crc, const std::string& source,
                               bool dataChecked) {
  Registry& r = R();
  if (crc != 0 && Crc32(bytes) != crc) {
    Debug::LogError("AssetBundle: " + source + " failed its CRC check");
    return nullptr;
  }
  std::string error;
  auto file = BundleFile::Parse(bytes, &error, dataChecked);
  if (!file) {
    Debug::LogError("AssetBundle: " + source + " is not a valid asset bundle (" + error + ")");
    return nullptr;
  }
  std::string name = file->name;
  // A bundle with an empty name skips the duplicate test, so several of them can be loaded at
  // once.
  if (!name.empty() && FindLoaded(name)) {
    Debug::LogError("AssetBundle: " + source + " not loaded: a bundle named \"" + name + "\" is already loaded");
    return nullptr;
  }
  r.bundles.push_back(std::unique_ptr<AssetBundle>(new AssetBundle(name, std::move(bytes), std::move(*file))));
  AssetBundle* b = r.bundles.back().get();
  if (!b->file_.scenes.empty()) b->ProvideScenes();
  return b;
}

// Bytes read ahead for this path and offset are used in place of a file read; a nonzero crc is
// compared either way.
AssetBundle* AssetBundle::LoadFromFile(const std::string& path, std::uint32_t crc, std::uint64_t offset) {
  // Bytes read ahead were checked on the worker that read them.
  if (auto warmed = BundleWarm::Take(path, offset)) return Open(std::move(*warmed), crc, path, true);
  BundleBytes bytes;
  std::string error;
  if (!BundleBytes::ReadFile(path, offset, bytes, error)) {
    Debug::LogError("AssetBundle: cannot load " + path + ": " + error);
    return nullptr;
  }
  return Open(std::move(bytes), crc, path);
}

AssetBundle* AssetBundle::LoadFromMemory(std::vector<std::uint8_t> bytes, std::uint32_t crc) {
  return Open(BundleBytes(std::move(bytes)), crc, "bundle in memory");
}

AssetBundleCreateRequestPtr AssetBundle::LoadFromFileAsync(const std::string& path, std::uint32_t crc,
                                                           std::uint64_t offset) {
  // Installs the reset hook and starts the store before the job is queued.
  R();
  auto req = std::make_shared<AssetBundleCreateRequest>();
  AssetStore::Schedule([req, path, crc, offset] {
    req->bundle_ = LoadFromFile(path, crc, offset);
    req->Complete();
  });
  return req;
}

AssetBundleCreateRequestPtr AssetBundle::LoadFromMemoryAsync(std::vector<std::uint8_t> bytes, std::uint32_t crc) {
  R();
  auto req = std::make_shared<AssetBundleCreateRequest>();
  // Shared ownership lets the job be copied without copying the bundle's bytes. The job moves them
  // out, so it can run only once.
  auto shared = std::make_shared<std::vector<std::uint8_t>>(std::move(bytes));
  AssetStore::Schedule([req, shared, crc] {
    req->bundle_ = LoadFromMemory(std::move(*shared), crc);
    req->Complete();
  });
  return req;
}

std::vector<AssetBundle*> AssetBundle::GetAllLoadedAssetBundles() {
  std::vector<AssetBundle*> out;
  for (auto& b : R().bundles) out.push_back(b.get());
  return out;
}

AssetBundle* AssetBundle::FindLoaded(const std::string& bundleName) {
  for (auto& b : R().bundles) {
    // An empty name finds nothing, even when an unnamed bundle is loaded.
    if (!bundleName.empty() && b->Name() == bundleName) return b.get();
  }
  return nullptr;
}

void AssetBundle::UnloadAllAssetBundles(bool unloadAllObjects) {
  // Works on a copy of the list, because each Unload erases from the registry's own vector.
  auto all = GetAllLoadedAssetBundles();
  for (AssetBundle* b : all) b->Unload(unloadAllObjects);
}

// Loaded objects still held by the bundles are destroyed with them; none are passed on as orphans,
// unlike Unload(false).
void AssetBundle::ResetAll() { R().bundles.clear(); }

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
  std::vector<std::string> out;
  for (const auto& e : file_.assets) out.push_back(e.name);
  return out;
}

std::vector<std::string> AssetBundle::GetAllScenePaths() const {
  std::vector<std::string> out;
  for (const auto& e : file_.scenes) out.push_back(e.name);
  return out;
}

std::vector<const Object*> AssetBundle::LoadedObjects() const {
  std::vector<const Object*> out;
  for (const auto& [key, obj] : loaded_)
    if (obj) out.push_back(obj.get());
  return out;
}

bool AssetBundle::Contains(const std::string& name) const { return !FindEntries(name, {}).empty(); }

std::vector<std::size_t> AssetBundle::FindEntries(const std::string& name, std::string_view type) const {
  std::vector<std::pair<int, std::size_t>> ranked;
  auto consider = [&](std::size_t i) {
    const auto& e = file_.assets[i];
    if (!TypeFits(e.type, type)) return;
    // A match of 0 drops the entry. The rank is negated so that an ascending sort puts the best
    // match first.
    if (int m = AssetNames::Match(e.name, name)) ranked.push_back({-m, i});
  };
  // A name's last part matches an entry's file name, stem or short stem:
  // look those up instead of walking the table.
  auto it = byLastPart_.find(AssetNames::ToLower(AssetNames::LastPart(name)));
  if (it != byLastPart_.end()) {
    for (std::size_t i : it->second) consider(i);
  }
  // Equal ranks fall back to table order through the pair's second member: entry 5 with match 2
  // and entries 3 and 4 with match 1 sort as {-2,5}, {-1,3}, {-1,4}.
  std::stable_sort(ranked.begin(), ranked.end());
  std::vector<std::size_t> out;
  for (auto& [rank, i] : ranked) out.push_back(i);
  return out;
}

// Expects an index whose type already passed TypeFits. A texture entry can be cached twice, as (3,
// "Texture2D") and (3, "Sprite"), while other requests share the key of the stored type.
Object* AssetBundle::LoadEntry(std::size_t index, std::string_view type) {
  const BundleEntry& e = file_.assets[index];
  const bool asSprite = type == "Sprite" && e.type == "Texture2D";
  auto key = std::make_pair(index, asSprite ? std::string("Sprite") : e.type);
  // A cached null also returns here, so a failed decode is neither repeated nor logged again.
  if (auto it = loaded_.find(key); it != loaded_.end()) return it->second.get();
  std::unique_ptr<Object> made;
  if (asSprite) {
    // Loads the texture through the cache first, so the sprite and a direct texture request share
    // one object. A 64 by 32 texture gives the rectangle (0, 0, 64, 32).
    if (auto* tex = static_cast<Texture2D*>(LoadEntry(index, "Texture2D"))) {
      made = Sprite::Create(tex, Rect(0, 0, float(tex->width()), float(tex->height())));
      made->SetName(std::string(AssetNames::Stem(e.name)));
    }
  } else if (const auto* decode = AssetDecoders::Find(e.type)) {
    DecodeContext ctx;
    ctx.name = std::string(AssetNames::Stem(e.name));
    ctx.path = e.name;
    ctx.bytes = file_.Payload(bytes_, e);
    // Decoded objects may keep the lookups (templates do) and outlive the bundle.
    Ref<AssetBundle> self(this);
    // Takes the best match of any type and copies its bytes out, so the result does not depend on
    // the bundle staying loaded.
    ctx.findBytes = [self](const std::string& n, std::vector<std::uint8_t>& out) {
      AssetBundle* b = self.Get();
      if (!b) return false;
      auto found = b->FindEntries(n, {});
      if (found.empty()) return false;
      auto p = b->file_.Payload(b->bytes_, b->file_.assets[found.front()]);
      out.assign(p.begin(), p.end());
      return true;
    };
    ctx.findAsset = [self, index](const std::string& n, std::string_view t) -> Object* {
      AssetBundle* b = self.Get();
      if (!b) return nullptr;
      for (std::size_t i : b->FindEntries(n, t)) {
        // Skips the entry being decoded: it is not in loaded_ yet, so finding itself under a
        // shared name would start the same decode again.
        if (i != index) return b->LoadEntry(i, t);
      }
      return nullptr;
    };
    made = (*decode)(ctx);
  } else {
    Debug::LogError("AssetBundle " + Name() + ": asset " + e.name + " has the unknown type " + e.type);
  }
  Object* result = made.get();
  // Stored even when null, which is what marks the entry as failed.
  loaded_[key] = std::move(made);
  return result;
}

Object* AssetBundle::LoadAsset(const std::string& name, std::string_view type) {
  for (std::size_t i : FindEntries(name, type)) {
    // A candidate that fails to decode or has another type is passed over for the next best match.
    if (Object* o = LoadEntry(i, type); o && AssetDecoders::IsOfType(o, type)) return o;
  }
  return nullptr;
}

std::vector<Object*> AssetBundle::LoadAllAssets(std::string_view type) {
  std::vector<Object*> out;
  for (std::size_t i = 0; i < file_.assets.size(); ++i) {
    if (!TypeFits(file_.assets[i].type, type)) continue;
    // LoadAllAssets<T> applies static_cast to these results, so an object let through under a
    // wrong type would be miscast there.
    if (Object* o = LoadEntry(i, type); o && AssetDecoders::IsOfType(o, type)) out.push_back(o);
  }
  return out;
}

AssetBundleRequestPtr AssetBundle::LoadAssetAsync(const std::string& name, std::string_view type) {
  auto req = std::make_shared<AssetBundleRequest>();
  Ref<AssetBundle> self(this);
  // The type is copied into a string because the caller's view may be gone when the job runs. If
  // the bundle is gone by then, the request still completes, with no asset.
  AssetStore::Schedule([req, self, name, t = std::string(type)] {
    if (AssetBundle* b = self.Get()) {
      if (Object* o = b->LoadAsset(name, t)) {
        req->asset_ = Ref<Object>(o);
        req->all_.push_back(req->asset_);
      }
    }
    req->Complete();
  });
  return req;
}

AssetBundleRequestPtr AssetBundle::LoadAllAssetsAsync(std::string_view type) {
  auto req = std::make_shared<AssetBundleRequest>();
  Ref<AssetBundle> self(this);
  AssetStore::Schedule([req, self, t = std::string(type)] {
    if (AssetBundle* b = self.Get()) {
      for (Object* o : b->LoadAllAssets(t)) req->all_.push_back(Ref<Object>(o));
      // The single result is the first object in table order.
      if (!req->all_.empty()) req->asset_ = req->all_.front();
    }
    req->Complete();
  });
  return req;
}

bool AssetBundle::GetSceneTemplate(const std::string& sceneName, std::string& json, std::string* path) const {
  const BundleEntry* best = nullptr;
  int bestRank = 0;
  for (const auto& e : file_.scenes) {
    int m = AssetNames::Match(e.name, sceneName);
    // Strictly greater, so the earlier scene wins a tie and a match of 0 is never taken.
    if (m > bestRank) {
      best = &e;
      bestRank = m;
    }
  }
  if (!best) return false;
  auto p = file_.Payload(bytes_, *best);
  json.assign(p.begin(), p.end());
  if (path) *path = best->name;
  return true;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
  Registry& r = R();
  auto it = std::find_if(r.bundles.begin(), r.bundles.end(), [this](auto& b) { return b.get() == this; });
  if (it == r.bundles.end()) return;
  // Ownership moves to AssetStore before the bundle dies; whatever is left in loaded_ is destroyed
  // with it.
  if (!unloadAllLoadedObjects) {
    std::vector<std::unique_ptr<Object>> keep;
    for (auto& [key, obj] : loaded_) keep.push_back(std::move(obj));
    AssetStore::AddOrphans(std::move(keep));
  }
  // Move out first: destroying the bundle must not happen while it is still listed.
  std::unique_ptr<AssetBundle> self = std::move(*it);
  r.bundles.erase(it);
  // Runs the destructor on this very object, so no member may be touched afterwards.
  self.reset();
}

}  // namespace engine

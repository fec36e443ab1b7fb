#include "resources/package/LocalFolderPackage.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/SceneManager.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/routine/Wait.h"
#include "framework/CLog.h"
#include "resources/package/BundleStream.h"
#include "framework/services/TestResets.h"
#include "framework/text/TextHelpers.h"

namespace fs = std::filesystem;

namespace GameFramework {

namespace {

using GameFramework::Text::Lower;

std::string LocalFromUrl(const std::string& url) {
  if (url.rfind("file://", 0) == 0) return url.substr(7);
  return url;
}

// Raises the completion in a later frame, never inside the call that asked.
engine::Routine FinishLater(std::shared_ptr<PackageOperation> op, bool ok, std::string error) {
  co_await engine::NextFrame();
  op->Finish(ok, error);
}

struct Registry {
  std::map<std::string, std::unique_ptr<IAssetPackage>> packages;
  IAssetPackage* defaultPackage = nullptr;
};
Registry& R() {
  static Registry r;
  [[maybe_unused]] static const bool reset = GameFramework::TestResets::Add("PackageRegistry", [] { PackageRegistry::Reset(); });
  return r;
}

}  // namespace

// --- operations and handles ---
void PackageOperation::AddCompleted(std::function<void()> fn) {
  if (!fn) return;
  if (done_) {
    fn();
    return;
  }
  completed_.push_back(std::move(fn));
}

void PackageOperation::Finish(bool ok, std::string error) {
  if (done_) return;
  done_ = true;
  ok_ = ok;
  error_ = std::move(error);
  auto fns = std::move(completed_);
  completed_.clear();
  for (auto& f : fns) f();
}

engine::Task<void> PackageOperation::Wait() {
  while (!done_) co_await engine::NextFrame();
}

engine::GameObject* YOAssetHandle::Instantiate(bool active) {
  auto* t = dynamic_cast<engine::ObjectTemplate*>(asset_.Get());
  if (!t) return nullptr;
  auto* go = t->Instantiate();
  if (go) go->SetActive(active);
  return go;
}

// --- registry ---
IAssetPackage* PackageRegistry::TryGetPackage(const std::string& name) {
  auto it = R().packages.find(name);
  return it == R().packages.end() ? nullptr : it->second.get();
}
IAssetPackage* PackageRegistry::CreatePackage(const std::string& name) {
  auto& slot = R().packages[name];
  if (!slot) slot = std::make_unique<LocalFolderPackage>(name);
  return slot.get();
}
void PackageRegistry::SetDefaultPackage(IAssetPackage* package) { R().defaultPackage = package; }
IAssetPackage* PackageRegistry::DefaultPackage() { return R().defaultPackage; }
void PackageRegistry::Reset() { R() = Registry{}; }

// --- package ---
bool LocalFolderPackage::ReadIndex(std::string& error) {
  entries_.clear();
  fs::path index = fs::path(params_.BuildinRootDirectory) / "PackageManifest.json";
  std::ifstream in(index);
  if (!in) {
    error = "missing " + index.string();
    return false;
  }
  try {
    auto j = nlohmann::json::parse(in);
    for (const auto& b : j.at("bundles")) {
      Entry e;
      e.name = b.at("name").get<std::string>();
      e.file = b.at("file").get<std::string>();
      // Stored names become paths: only plain names inside the folder.
      if (e.file.empty() || e.file.find("..") != std::string::npos || e.file.front() == '/' ||
          e.file.find('\\') != std::string::npos)
        throw std::runtime_error("bad file name " + e.file);
      int m = b.value("method", 0);
      if (m < 0 || m > 3) throw std::runtime_error("bad load method");
      e.method = static_cast<BundleLoadMethod>(m);
      const nlohmann::json assets = b.value("assets", nlohmann::json::object());
      const nlohmann::json scenes = b.value("scenes", nlohmann::json::object());
      for (auto& [k, v] : assets.items()) e.assets[Lower(k)] = v.get<std::string>();
      for (auto& [k, v] : scenes.items()) e.scenes[Lower(k)] = v.get<std::string>();
      e.tags = b.value("tags", std::vector<std::string>{});
      entries_.push_back(std::move(e));
    }
  } catch (const std::exception& e) {
    error = index.string() + ": " + e.what();
    entries_.clear();
    return false;
  }
  return true;
}

std::shared_ptr<PackageOperation> LocalFolderPackage::InitializeAsync(const InitializeParameters& parameters) {
  params_ = parameters;
  auto op = std::make_shared<PackageOperation>();
  std::string error;
  bool ok = ReadIndex(error);
  engine::RoutineScheduler::Start(FinishLater(op, ok, error));
  return op;
}

const LocalFolderPackage::Entry* LocalFolderPackage::FindByAddress(const std::string& location, std::string* item,
                                                                    bool scene) const {
  std::string key = Lower(location);
  for (const auto& e : entries_) {
    const auto& map = scene ? e.scenes : e.assets;
    auto it = map.find(key);
    if (it != map.end()) {
      if (item) *item = it->second;
      return &e;
    }
  }
  return nullptr;
}

engine::AssetBundle* LocalFolderPackage::OpenBundle(const Entry& e) {
  if (auto it = open_.find(e.name); it != open_.end() && it->second) return it->second.Get();
  std::string path = (fs::path(params_.BuildinRootDirectory) / e.file).string();
  DecryptFileInfo info{e.name, path};
  engine::AssetBundle* bundle = nullptr;
  try {
    auto* dec = params_.DecryptionServices.get();
    switch (e.method) {
      case BundleLoadMethod::Normal: bundle = engine::AssetBundle::LoadFromFile(path); break;
      case BundleLoadMethod::LoadFromFileOffset:
        if (dec) bundle = engine::AssetBundle::LoadFromFile(path, 0, dec->LoadFromFileOffset(info));
        break;
      case BundleLoadMethod::LoadFromMemory:
        if (dec) bundle = engine::AssetBundle::LoadFromMemory(dec->LoadFromMemory(info));
        break;
      case BundleLoadMethod::LoadFromStream:
        if (dec) {
          auto stream = dec->LoadFromStream(info);
          std::vector<std::uint8_t> all, buffer(dec->GetManagedReadBufferSize());
          for (int got; stream && (got = stream->Read(buffer, 0, static_cast<int>(buffer.size()))) > 0;)
            all.insert(all.end(), buffer.begin(), buffer.begin() + got);
          bundle = engine::AssetBundle::LoadFromMemory(std::move(all));
        }
        break;
    }
  } catch (const std::exception& ex) {
    CLog::Error(std::string("资源包加载失败：") + e.name + " " + ex.what());
  }
  if (bundle) open_[e.name] = bundle;
  return bundle;
}

std::shared_ptr<YOAssetHandle> LocalFolderPackage::LoadAssetAsync(const std::string& location, const std::string& type) {
  requested_.push_back(location);
  auto handle = std::make_shared<YOAssetHandle>();
  handle->location = location;
  auto run = [](LocalFolderPackage* self, std::shared_ptr<YOAssetHandle> h, std::string type) -> engine::Routine {
    co_await engine::NextFrame();
    std::string item;
    const Entry* e = self->FindByAddress(h->location, &item, false);
    engine::AssetBundle* b = e ? self->OpenBundle(*e) : nullptr;
    if (!b) {
      h->Finish(false, "not found " + h->location);
      co_return;
    }
    auto req = b->LoadAssetAsync(item, type);
    co_await engine::Await(req);
    h->SetAsset(req->asset());
    h->Finish(req->asset() != nullptr, req->asset() ? "" : "no asset " + item);
  };
  engine::RoutineScheduler::Start(run(this, handle, type));
  return handle;
}

std::shared_ptr<YOAssetHandle> LocalFolderPackage::LoadAssetSync(const std::string& location, const std::string& type) {
  requested_.push_back(location);
  auto handle = std::make_shared<YOAssetHandle>();
  handle->location = location;
  std::string item;
  const Entry* e = FindByAddress(location, &item, false);
  engine::AssetBundle* b = e ? OpenBundle(*e) : nullptr;
  engine::Object* asset = b ? b->LoadAsset(item, type) : nullptr;
  handle->SetAsset(asset);
  handle->Finish(asset != nullptr);
  return handle;
}

std::shared_ptr<YOSceneHandle> LocalFolderPackage::LoadSceneAsync(const std::string& location, bool additive, bool,
                                                                   int) {
  requested_.push_back(location);
  auto handle = std::make_shared<YOSceneHandle>();
  handle->location = location;
  auto run = [](LocalFolderPackage* self, std::shared_ptr<YOSceneHandle> h, bool additive) -> engine::Routine {
    co_await engine::NextFrame();
    std::string scene;
    const Entry* e = self->FindByAddress(h->location, &scene, true);
    if (!e || !self->OpenBundle(*e)) {
      h->Finish(false, "not found " + h->location);
      co_return;
    }
    auto op = engine::SceneManager::LoadSceneAsync(scene, additive ? engine::LoadSceneMode::Additive
                                                                   : engine::LoadSceneMode::Single);
    co_await engine::Await(op);
    h->Finish(true);
  };
  engine::RoutineScheduler::Start(run(this, handle, additive));
  return handle;
}

std::shared_ptr<YOAllAssetsHandle> LocalFolderPackage::LoadAllAssetsAsync(const std::string& location) {
  requested_.push_back(location);
  auto handle = std::make_shared<YOAllAssetsHandle>();
  auto run = [](LocalFolderPackage* self, std::shared_ptr<YOAllAssetsHandle> h, std::string location) -> engine::Routine {
    co_await engine::NextFrame();
    const Entry* e = self->FindByAddress(location, nullptr, false);
    engine::AssetBundle* b = e ? self->OpenBundle(*e) : nullptr;
    if (b)
      for (auto* o : b->LoadAllAssets()) h->AllAssetObjects.push_back(o);
    h->Finish(b != nullptr);
  };
  engine::RoutineScheduler::Start(run(this, handle, location));
  return handle;
}

std::string LocalFolderPackage::GetBundleName(const std::string& location) const {
  const Entry* e = FindByAddress(location, nullptr, false);
  if (!e) e = FindByAddress(location, nullptr, true);
  return e ? e->name : std::string();
}

void LocalFolderPackage::UnloadUnusedAssets() {
  for (auto& [name, b] : open_)
    if (auto* bundle = b.Get()) bundle->Unload(true);
  open_.clear();
}

bool LocalFolderPackage::IsBuildinFile(const std::string& fileName) const {
  return fs::exists(fs::path(params_.BuildinRootDirectory) / fileName);
}

class FolderDownloader : public ResourceDownloader {
 public:
  FolderDownloader(LocalFolderPackage* package, std::vector<LocalFolderPackage::Entry> files)
      : package_(package), files_(std::move(files)) {}
  int TotalDownloadCount() const override { return static_cast<int>(files_.size()); }
  void BeginDownload() override {
    bool ok = true;
    int done = 0;
    for (const auto& e : files_) {
      if (OnStartDownloadFileCallback) OnStartDownloadFileCallback(e.file, 0);
      std::error_code ec;
      std::string from = package_->params_.RemoteServices
                             ? LocalFromUrl(package_->params_.RemoteServices->GetRemoteMainURL(e.file))
                             : std::string();
      fs::copy_file(from, fs::path(package_->params_.BuildinRootDirectory) / e.file,
                    fs::copy_options::overwrite_existing, ec);
      if (ec) ok = false;
      ++done;
      if (OnDownloadProgressCallback) OnDownloadProgressCallback(TotalDownloadCount(), done, 0, 0);
    }
    if (OnDownloadOverCallback) OnDownloadOverCallback(ok);
  }

 private:
  LocalFolderPackage* package_;
  std::vector<LocalFolderPackage::Entry> files_;
};

std::unique_ptr<ResourceDownloader> LocalFolderPackage::CreateResourceDownloader(const std::vector<std::string>& tags,
                                                                                 int, int, int) {
  std::vector<Entry> missing;
  for (const auto& e : entries_) {
    bool tagged = false;
    for (const auto& t : e.tags)
      for (const auto& want : tags) tagged = tagged || t == want;
    if (tagged && !IsBuildinFile(e.file)) missing.push_back(e);
  }
  return std::make_unique<FolderDownloader>(this, std::move(missing));
}

}  // namespace GameFramework

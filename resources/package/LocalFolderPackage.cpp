#include "resources/package/LocalFolderPackage.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/SceneManager.h"
#include "engine/net/WebRequest.h"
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

// One file of the server, over http(s) or from a folder; done is called in a later frame.
using FetchDone = std::function<void(bool ok, std::string body, std::string error)>;
engine::Routine Fetch(std::string url, int timeout, FetchDone done) {
  if (url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0) {
    std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(url);
    request->SetTimeout(timeout);
    co_await engine::Await(request->SendWebRequest());
    if (request->Result() != engine::WebRequestResult::Success) {
      done(false, {}, "request failed: " + url + " " + request->Error());
      co_return;
    }
    done(true, request->DownloadText(), {});
    co_return;
  }
  co_await engine::NextFrame();
  std::ifstream in(LocalFromUrl(url), std::ios::binary);
  if (!in) {
    done(false, {}, "missing " + url);
    co_return;
  }
  std::stringstream text;
  text << in.rdbuf();
  done(true, text.str(), {});
}

// Writes a file through a side file, so a stop mid-write keeps the old one.
bool WriteWhole(const fs::path& file, const std::string& body) {
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  const fs::path side = file.string() + ".download";
  {
    std::ofstream out(side, std::ios::binary | std::ios::trunc);
    out << body;
    if (!out.flush()) return false;
  }
  fs::rename(side, file, ec);
  return !ec;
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

void YOAssetHandle::SetHold(std::function<void()> release) {
  if (release_ && !released_) release_();
  release_ = std::move(release);
  released_ = false;
}

void YOAssetHandle::Release() {
  if (released_) return;
  released_ = true;
  if (auto fn = std::move(release_)) fn();
  release_ = nullptr;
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
  std::ifstream in(index, std::ios::binary);
  if (!in) {
    error = "missing " + index.string();
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  if (!ParseIndex(text.str(), entries_, error)) {
    error = index.string() + ": " + error;
    return false;
  }
  return true;
}

bool LocalFolderPackage::ParseIndex(const std::string& text, std::vector<Entry>& entries, std::string& error) {
  entries.clear();
  try {
    auto j = nlohmann::json::parse(text);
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
      e.dependencies = b.value("dependencies", std::vector<std::string>{});
      entries.push_back(std::move(e));
    }
  } catch (const std::exception& e) {
    error = e.what();
    entries.clear();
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

const LocalFolderPackage::Entry* LocalFolderPackage::FindByName(const std::string& bundleName) const {
  for (const auto& e : entries_)
    if (e.name == bundleName) return &e;
  return nullptr;
}

std::vector<const LocalFolderPackage::Entry*> LocalFolderPackage::LoadOrder(const Entry& entry) const {
  std::vector<const Entry*> order;
  std::vector<const Entry*> path;  // the walk from the bundle asked for, to find cycles
  auto visit = [&](auto& self, const Entry& e) -> void {
    for (const Entry* done : order)
      if (done == &e) return;
    path.push_back(&e);
    for (const auto& name : e.dependencies) {
      const Entry* dep = FindByName(name);
      if (!dep) {
        CLog::Error("资源包缺少依赖：" + name + "（" + e.name + "需要）");
        continue;
      }
      if (std::find(path.begin(), path.end(), dep) != path.end()) {
        std::string ring;
        for (const Entry* p : path) ring += p->name + " -> ";
        CLog::Error("资源包依赖成环：" + ring + dep->name);
        continue;
      }
      self(self, *dep);
    }
    path.pop_back();
    order.push_back(&e);
  };
  visit(visit, entry);
  return order;
}

engine::AssetBundle* LocalFolderPackage::OpenWithDependencies(const Entry& entry, std::vector<std::string>* held) {
  engine::AssetBundle* bundle = nullptr;
  for (const Entry* e : LoadOrder(entry)) {
    engine::AssetBundle* opened = OpenBundle(*e);
    if (e == &entry) {
      bundle = opened;
    } else if (!opened) {
      // The asset still loads; what it takes from the dependency stays empty.
      CLog::Error("资源包依赖加载失败：" + e->name + "（" + entry.name + "需要）");
      continue;
    }
    if (held && opened) held->push_back(e->name);
  }
  return bundle;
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
  if (bundle) {
    open_[e.name] = bundle;
    std::erase(openOrder_, e.name);
    openOrder_.push_back(e.name);
  }
  return bundle;
}

std::shared_ptr<YOAssetHandle> LocalFolderPackage::LoadAssetAsync(const std::string& location, const std::string& type) {
  requested_.push_back(location);
  auto handle = std::make_shared<YOAssetHandle>();
  handle->location = location;
  auto run = [](LocalFolderPackage* self, std::shared_ptr<YOAssetHandle> h, std::string type) -> engine::Routine {
    co_await engine::NextFrame();
    std::string item;
    std::vector<std::string> held;
    const Entry* e = self->FindByAddress(h->location, &item, false);
    engine::AssetBundle* b = e ? self->OpenWithDependencies(*e, &held) : nullptr;
    if (!b) {
      h->Finish(false, "not found " + h->location);
      co_return;
    }
    // The package may be gone when the load ends: keep only its count.
    // Held while the load runs, so an unload in between keeps what it opened.
    Hold(self->holds_, *h, std::move(held));
    auto req = b->LoadAssetAsync(item, type);
    co_await engine::Await(req);
    h->SetAsset(req->asset());
    if (!req->asset()) h->Release();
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
  std::vector<std::string> held;
  const Entry* e = FindByAddress(location, &item, false);
  engine::AssetBundle* b = e ? OpenWithDependencies(*e, &held) : nullptr;
  engine::Object* asset = b ? b->LoadAsset(item, type) : nullptr;
  handle->SetAsset(asset);
  if (asset) Hold(holds_, *handle, std::move(held));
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
    if (!e || !self->OpenWithDependencies(*e, nullptr)) {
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
    engine::AssetBundle* b = e ? self->OpenWithDependencies(*e, nullptr) : nullptr;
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

void LocalFolderPackage::Hold(const std::shared_ptr<std::map<std::string, int>>& counts, YOAssetHandle& handle,
                              std::vector<std::string> bundles) {
  for (const auto& b : bundles) ++(*counts)[b];
  std::weak_ptr<std::map<std::string, int>> holds = counts;
  handle.SetHold([holds, bundles = std::move(bundles)] {
    if (auto h = holds.lock())
      for (const auto& b : bundles)
        if (auto it = h->find(b); it != h->end() && --it->second <= 0) h->erase(it);
  });
}

int LocalFolderPackage::HoldCount(const std::string& bundleName) const {
  auto it = holds_->find(bundleName);
  return it == holds_->end() ? 0 : it->second;
}

void LocalFolderPackage::UnloadUnusedAssets() {
  // A bundle some handle still holds stays: what it gave out is still shown.
  // The last opened goes first, so a bundle goes before what it depends on.
  for (auto it = openOrder_.rbegin(); it != openOrder_.rend();) {
    const std::string name = *it;
    if (HoldCount(name) > 0) {
      ++it;
      continue;
    }
    if (auto found = open_.find(name); found != open_.end()) {
      if (auto* bundle = found->second.Get()) bundle->Unload(true);
      open_.erase(found);
    }
    it = std::make_reverse_iterator(openOrder_.erase(std::next(it).base()));
  }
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

// --- versions (host play mode) ---

std::shared_ptr<PackageVersionOperation> IAssetPackage::RequestPackageVersionAsync(bool, int) {
  auto op = std::make_shared<PackageVersionOperation>();
  op->Finish(false, "the package has no server");
  return op;
}
std::shared_ptr<PackageOperation> IAssetPackage::PreDownloadContentAsync(const std::string&, int) {
  auto op = std::make_shared<PackageOperation>();
  op->Finish(false, "the package has no server");
  return op;
}
std::unique_ptr<ResourceDownloader> IAssetPackage::CreatePreDownloader(int, int, int) { return nullptr; }
std::shared_ptr<PackageOperation> IAssetPackage::UpdatePackageManifestAsync(const std::string&, bool, int) {
  auto op = std::make_shared<PackageOperation>();
  op->Finish(false, "the package has no server");
  return op;
}

std::string LocalFolderPackage::RemoteUrl(const std::string& fileName) const {
  return params_.RemoteServices ? params_.RemoteServices->GetRemoteMainURL(fileName) : std::string();
}

namespace {
std::string Trimmed(std::string s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.pop_back();
  std::size_t b = 0;
  while (b < s.size() && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  return s.substr(b);
}
// A version names a file: digits and letters only.
bool PlainVersion(const std::string& v) {
  if (v.empty() || v.size() > 32) return false;
  for (unsigned char c : v)
    if (!std::isalnum(c)) return false;
  return true;
}
}  // namespace

std::shared_ptr<PackageVersionOperation> LocalFolderPackage::RequestPackageVersionAsync(bool appendTimeTicks,
                                                                                       int timeout) {
  auto op = std::make_shared<PackageVersionOperation>();
  std::string url = RemoteUrl(kVersionFile);
  if (url.empty()) {
    engine::RoutineScheduler::Start(FinishLater(op, false, "the package has no server"));
    return op;
  }
  if (appendTimeTicks) url += "?t=" + std::to_string(std::chrono::system_clock::now().time_since_epoch().count());
  engine::RoutineScheduler::Start(Fetch(url, timeout, [op](bool ok, std::string body, std::string error) {
    const std::string version = Trimmed(body);
    if (ok && !PlainVersion(version)) ok = false, error = "the server's package version is not a version: " + version;
    if (ok) op->PackageVersion = version;
    op->Finish(ok, error);
  }));
  return op;
}

std::string LocalFolderPackage::GetPackageVersion() const {
  std::ifstream in(fs::path(params_.BuildinRootDirectory) / kVersionFile, std::ios::binary);
  std::string v;
  std::getline(in, v);
  v = Trimmed(v);
  // A folder that never switched runs the version it shipped with.
  return v.empty() ? "0" : v;
}

std::shared_ptr<PackageOperation> LocalFolderPackage::PreDownloadContentAsync(const std::string& version, int timeout) {
  auto op = std::make_shared<PackageOperation>();
  if (!PlainVersion(version) || RemoteUrl(kVersionFile).empty()) {
    engine::RoutineScheduler::Start(FinishLater(op, false, "cannot pre-download version " + version));
    return op;
  }
  const std::string file = "PackageManifest_" + version + ".json";
  engine::RoutineScheduler::Start(Fetch(RemoteUrl(file), timeout, [this, op, version](bool ok, std::string body,
                                                                                         std::string error) {
    std::vector<Entry> entries;
    if (ok && !ParseIndex(body, entries, error)) ok = false, error = "PackageManifest_" + version + ".json: " + error;
    if (ok) {
      preVersion_ = version;
      preManifest_ = body;
      preEntries_ = std::move(entries);
    }
    op->Finish(ok, error);
  }));
  return op;
}

// Fetches the files of a pre-downloaded version that the folder lacks, one
// after the other, each tried up to `retry` more times.
class PreDownloader : public ResourceDownloader {
 public:
  PreDownloader(LocalFolderPackage* package, std::vector<std::pair<std::string, std::string>> files, int retry,
                int timeout, std::string folder)
      : package_(package), files_(std::move(files)), retry_(retry), timeout_(timeout), folder_(std::move(folder)) {}
  int TotalDownloadCount() const override { return static_cast<int>(files_.size()); }
  void BeginDownload() override { Next(0, 0); }

 private:
  void Next(std::size_t at, int tries) {
    if (at == files_.size()) {
      if (OnDownloadOverCallback) OnDownloadOverCallback(true);
      return;
    }
    const auto& [file, url] = files_[at];
    if (tries == 0 && OnStartDownloadFileCallback) OnStartDownloadFileCallback(file, 0);
    engine::RoutineScheduler::Start(Fetch(url, timeout_, [this, at, tries, alive = alive_](bool ok, std::string body,
                                                                                         std::string error) {
      if (!*alive) return;
      const auto& name = files_[at].first;
      if (ok && !WriteWhole(fs::path(folder_) / name, body)) ok = false, error = "cannot write " + name;
      if (!ok && tries < retry_) return Next(at, tries + 1);
      if (!ok) {
        CLog::Error("资源下载失败：" + error);
        if (OnDownloadOverCallback) OnDownloadOverCallback(false);
        return;
      }
      if (OnDownloadProgressCallback)
        OnDownloadProgressCallback(TotalDownloadCount(), static_cast<int>(at) + 1, 0, 0);
      Next(at + 1, 0);
    }));
  }

 public:
  ~PreDownloader() override { *alive_ = false; }

 private:
  LocalFolderPackage* package_;
  std::vector<std::pair<std::string, std::string>> files_;
  int retry_, timeout_;
  std::string folder_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

std::unique_ptr<ResourceDownloader> LocalFolderPackage::CreatePreDownloader(int, int retry, int timeout) {
  if (preVersion_.empty()) return nullptr;
  std::vector<std::pair<std::string, std::string>> missing;
  for (const auto& e : preEntries_)
    if (!IsBuildinFile(e.file)) missing.emplace_back(e.file, RemoteUrl(e.file));
  return std::make_unique<PreDownloader>(this, std::move(missing), retry, timeout, params_.BuildinRootDirectory);
}

std::shared_ptr<PackageOperation> LocalFolderPackage::UpdatePackageManifestAsync(const std::string& version, bool save,
                                                                                int) {
  auto op = std::make_shared<PackageOperation>();
  std::string error;
  bool ok = version == preVersion_;
  if (!ok) error = "version " + version + " was not pre-downloaded";
  for (const auto& e : preEntries_)
    if (ok && !IsBuildinFile(e.file)) ok = false, error = "version " + version + " lacks " + e.file;
  if (ok) {
    const fs::path dir(params_.BuildinRootDirectory);
    // The manifest first: a stop before the version file is written runs the new files under the old number.
    ok = WriteWhole(dir / "PackageManifest.json", preManifest_) && (!save || WriteWhole(dir / kVersionFile, version));
    if (!ok) error = "cannot write the manifest of version " + version;
  }
  if (ok) {
    UnloadUnusedAssets();
    entries_ = preEntries_;
    CLog::Log("资源包切换到版本：" + version);
  }
  engine::RoutineScheduler::Start(FinishLater(op, ok, error));
  return op;
}

}  // namespace GameFramework

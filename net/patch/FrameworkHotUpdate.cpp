/*
 * Runs a package update as a chain of asynchronous steps: request the remote version, compare it
 * with the local one, pre-download, then switch. StartPatch builds a Run holding copies of what it
 * needs, and each step's answer starts the next one; every early exit goes through Finish, which
 * calls the caller's callback. The manager's list is what keeps a Run alive between steps, since
 * the callbacks hold it only weakly. The adapters in the middle translate the package pipeline's
 * operations into the callbacks that the Run expects.
 */
#include "net/patch/FrameworkHotUpdate.h"

#include <charconv>

#include "engine/routine/RoutineScheduler.h"
#include "engine/routine/Wait.h"
#include "framework/CLog.h"
#include "framework/GameFrameEntry.h"
#include "resources/package/YOResourcesModule.h"

namespace GameFramework {

// One update's state, held by its manager; the package's callbacks reach it
// weakly, so a callback the package never answers holds nothing.
struct PatchManager::Run : std::enable_shared_from_this<Run> {
  PatchProcess process;
  std::shared_ptr<IPackageUpdater> package;
  std::function<void()> callBack;
  IPackageDownloader::Progress progress;
  IPackageDownloader::FileStart fileStart;
  std::string remoteVersion;
  std::unique_ptr<IPackageDownloader> downloader;
  bool finished = false;
  bool downloading = false;  // a background (V1) download still runs after the callback
  std::function<void(Run*)> release;  // drops the manager's hold, at the next frame

  // The flag keeps the callback from running twice. The hold is released before the callback,
  // because the callback may destroy the manager; the removal itself happens a frame later, so
  // this object is still there while the callback runs. With a V1 download under way the hold
  // stays until that download answers.
  void Finish() {
    if (finished) return;
    finished = true;
    if (release && !downloading) release(this);
    if (callBack) callBack();
  }
  // Finish follows whether or not the manifest update succeeded, as the updater's done carries no
  // result.
  void Switch() {
    auto weak = weak_from_this();
    package->UpdatePackageVersion(remoteVersion, true, PackageTimeout, [weak] {
      if (auto self = weak.lock()) self->Finish();
    });
  }
  void Begin() {
    auto weak = weak_from_this();
    package->RequestPackageVersion(false, PackageTimeout, [weak](bool ok, const std::string& text) {
      auto self = weak.lock();
      if (!self) return;
      if (!ok) {
        CLog::Error(text);
        return self->Finish();
      }
      self->OnVersion(text);
    });
  }
  void OnVersion(const std::string& remote) {
    const auto r = ParseVersion(remote);
    const std::string localText = package->GetPackageVersion();
    const auto l = ParseVersion(localText);
    if (!r || !l) {
      // A version that is no number cannot be ordered: better no update than a wrong one.
      CLog::Error("热更版本号不是整数，跳过热更: remote=" + remote + " local=" + localText);
      return Finish();
    }
    // Compared as numbers, since text order would put "9" after "10". Local 12 against remote 12
    // or 11 ends here; only remote 13 or more goes on.
    if (*l >= *r) {
      CLog::Log(LogTAG::GFDefault, "本地版本号超前 跳过热更");
      return Finish();
    }
    remoteVersion = remote;
    auto weak = weak_from_this();
    package->PreDownloadContent(remoteVersion, PackageTimeout, [weak](bool ok, const std::string& error) {
      auto self = weak.lock();
      if (!self) return;
      if (!ok) {
        CLog::Error(error);
        return self->Finish();
      }
      self->Download();
    });
  }
  void Download() {
    downloader = package->CreateDownloader(DownloadingMaxNum, FailedTryAgain, PackageTimeout);
    // Nothing left to fetch leads straight to the switch, in V1 as well. That is how V1 comes to a
    // new version: one run downloads it in the background, and a later run that counts zero files
    // adopts it.
    if (!downloader || downloader->TotalDownloadCount() == 0) return Switch();
    downloader->SetCallbacks(progress, fileStart);
    auto weak = weak_from_this();
    // Set before the start, so that an answer given inside BeginDownload can clear it; set
    // afterwards, it would stay true and Finish would keep the hold.
    downloading = true;
    downloader->BeginDownload([weak](bool ok, const std::string& error) {
      auto self = weak.lock();
      if (!self) return;
      self->downloading = false;
      // V1 reports its end without waiting for this answer, so only the hold is left to drop and
      // no switch takes place.
      if (self->process != PatchProcess::V2) {
        if (self->release) self->release(self.get());
        return;
      }
      if (!ok) {
        CLog::Error(error);
        return self->Finish();
      }
      self->Switch();
    });
    // V1: the download goes on in the background; this run keeps the old version.
    if (process == PatchProcess::V1) Finish();
  }
};

namespace {

// Adapts the pipeline's downloader, whose end callback gives only a bool, to the interface that
// also passes an error text.
class PackageDownloader : public IPackageDownloader {
 public:
  explicit PackageDownloader(std::unique_ptr<ResourceDownloader> d) : d_(std::move(d)) {}
  int TotalDownloadCount() const override { return d_->TotalDownloadCount(); }
  void SetCallbacks(Progress progress, FileStart fileStart) override {
    d_->OnDownloadProgressCallback = std::move(progress);
    d_->OnStartDownloadFileCallback = std::move(fileStart);
  }
  void BeginDownload(std::function<void(bool, const std::string&)> done) override {
    d_->OnDownloadOverCallback = [done](bool ok) {
      if (done) done(ok, ok ? std::string() : std::string("资源下载失败"));
    };
    d_->BeginDownload();
  }

 private:
  std::unique_ptr<ResourceDownloader> d_;
};

}  // namespace

void AssetPackageUpdater::RequestPackageVersion(bool appendTimeTicks, int timeoutSeconds,
                                                std::function<void(bool, const std::string&)> done) {
  auto op = package_->RequestPackageVersionAsync(appendTimeTicks, timeoutSeconds);
  op->AddCompleted([op, done] { done(op->Succeeded(), op->Succeeded() ? op->PackageVersion : op->Error()); });
}

std::string AssetPackageUpdater::GetPackageVersion() const { return package_->GetPackageVersion(); }

void AssetPackageUpdater::PreDownloadContent(const std::string& version, int timeoutSeconds,
                                             std::function<void(bool, const std::string&)> done) {
  auto op = package_->PreDownloadContentAsync(version, timeoutSeconds);
  op->AddCompleted([op, done] { done(op->Succeeded(), op->Error()); });
}

std::unique_ptr<IPackageDownloader> AssetPackageUpdater::CreateDownloader(int downloadingMaxNum, int failedTryAgain,
                                                                          int timeoutSeconds) {
  auto d = package_->CreatePreDownloader(downloadingMaxNum, failedTryAgain, timeoutSeconds);
  // A null downloader is passed on as null, which Run::Download treats as nothing to download.
  return d ? std::make_unique<PackageDownloader>(std::move(d)) : nullptr;
}

void AssetPackageUpdater::UpdatePackageVersion(const std::string& version, bool savePackageVersion,
                                               int timeoutSeconds, std::function<void()> done) {
  auto op = package_->UpdatePackageManifestAsync(version, savePackageVersion, timeoutSeconds);
  op->AddCompleted([op, done] {
    // A failure is only logged; done is called either way, otherwise the update would never end.
    if (!op->Succeeded()) CLog::Error(op->Error());
    if (done) done();
  });
}

namespace {
// Writes the play mode through its argument. Without the module the mode is None and the package
// null, and StartPatch then skips the update.
std::shared_ptr<IPackageUpdater> ModulePackage(EPlayMode& mode) {
  auto* yo = GameFrameEntry::HaveModule<YOResourcesModule>();
  mode = yo ? yo->playMode : EPlayMode::None;
  return yo && yo->package ? std::make_shared<AssetPackageUpdater>(yo->package) : nullptr;
}
}  // namespace

PatchManager::PatchManager(PatchProcess process) : patchProcess_(process) {
  package_ = ModulePackage(playMode_);
}

PatchManager::PatchManager(PatchProcess process, EPlayMode playMode, std::shared_ptr<IPackageUpdater> package)
    : patchProcess_(process), playMode_(playMode), package_(std::move(package)) {}

PatchManager::~PatchManager() {
  // A run can outlive the manager while a call on it is still in progress; without release it
  // starts no more removal routines.
  for (auto& r : *runs_) r->release = nullptr;
}

// The whole text must be one number: "12" and "+12" give 12 and "-3" gives -3, while "", "+",
// "12a", "1.2" and a value beyond 64 bits give nullopt.
std::optional<std::int64_t> PatchManager::ParseVersion(const std::string& text) {
  std::int64_t v = 0;
  const char* b = text.data();
  const char* e = b + text.size();
  // from_chars does not accept a leading plus, so it is skipped by hand.
  if (b != e && *b == '+') ++b;
  auto r = std::from_chars(b, e, v);
  if (b == e || r.ec != std::errc() || r.ptr != e) return std::nullopt;
  return v;
}

void PatchManager::StartPatch(std::function<void()> callback) {
  auto run = std::make_shared<Run>();
  run->process = patchProcess_;
  run->package = package_;
  run->callBack = std::move(callback);
  // The handlers are copied here, so one assigned after StartPatch does not reach this run.
  run->progress = OnDownloadProgressCallback;
  run->fileStart = OnStartDownloadFileCallback;
  // The routine lives until it finishes, even when the manager starts another;
  // it is dropped a frame later, never inside the package's own callback.
  runs_->push_back(run);
  run->release = [runs = std::weak_ptr<Runs>(runs_)](Run* done) {
    // The list and the pointer are passed as parameters because a coroutine copies those into its
    // frame, while captures would die with this temporary lambda. The pointer is only compared,
    // never followed.
    engine::RoutineScheduler::Start([](std::weak_ptr<Runs> held, Run* r) -> engine::Routine {
      co_await engine::NextFrame();
      if (auto list = held.lock())
        std::erase_if(*list, [r](const std::shared_ptr<Run>& x) { return x.get() == r; });
    }(runs, done));
  };
  if (playMode_ != EPlayMode::HostPlayMode || !package_) {
    CLog::Log(LogTAG::GFDefault, " 当前为单机模式跳过热更过程");
    // On this path the callback runs before StartPatch returns.
    return run->Finish();
  }
  run->Begin();
}

}  // namespace GameFramework

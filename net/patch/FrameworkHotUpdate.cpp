#include "net/patch/FrameworkHotUpdate.h"

#include <charconv>

#include "framework/CLog.h"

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

  void Finish() {
    if (finished) return;
    finished = true;
    if (callBack) callBack();
  }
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
    if (!downloader || downloader->TotalDownloadCount() == 0) return Switch();
    downloader->SetCallbacks(progress, fileStart);
    auto weak = weak_from_this();
    downloader->BeginDownload([weak](bool ok, const std::string& error) {
      auto self = weak.lock();
      if (!self) return;
      if (self->process != PatchProcess::V2) return;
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

PatchManager::PatchManager(PatchProcess process, EPlayMode playMode, std::shared_ptr<IPackageUpdater> package)
    : patchProcess_(process), playMode_(playMode), package_(std::move(package)) {}

std::optional<std::int64_t> PatchManager::ParseVersion(const std::string& text) {
  std::int64_t v = 0;
  const char* b = text.data();
  const char* e = b + text.size();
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
  run->progress = OnDownloadProgressCallback;
  run->fileStart = OnStartDownloadFileCallback;
  run_ = run;
  if (playMode_ != EPlayMode::HostPlayMode || !package_) {
    CLog::Log(LogTAG::GFDefault, " 当前为单机模式跳过热更过程");
    return run->Finish();
  }
  run->Begin();
}

}  // namespace GameFramework

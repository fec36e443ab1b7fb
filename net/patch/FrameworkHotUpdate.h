#pragma once
// The framework's hot update of the package pipeline: asks the package for
// the newest version on the content server, pre-downloads a newer one and,
// by process, lets the download run in the background (V1) or waits for it
// and switches the package to the new version (V2). Only in host play mode.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "resources/package/PackageTypes.h"

namespace GameFramework {

enum class PatchProcess { V1 = 0, V2 = 1 };

// The downloader of one pre-download.
class IPackageDownloader {
 public:
  using Progress = std::function<void(int totalCount, int currentCount, std::int64_t totalBytes, std::int64_t currentBytes)>;
  using FileStart = std::function<void(const std::string& fileName, std::int64_t sizeBytes)>;
  virtual ~IPackageDownloader() = default;
  virtual int TotalDownloadCount() const = 0;
  virtual void SetCallbacks(Progress progress, FileStart fileStart) = 0;
  // done: success, or the failure's text.
  virtual void BeginDownload(std::function<void(bool ok, const std::string& error)> done) = 0;
};

// What the update asks of the package manager; each operation completes once.
class IPackageUpdater {
 public:
  virtual ~IPackageUpdater() = default;
  // ok with the version text, or not ok with the error text.
  virtual void RequestPackageVersion(bool appendTimeTicks, int timeoutSeconds,
                                     std::function<void(bool ok, const std::string& versionOrError)> done) = 0;
  virtual std::string GetPackageVersion() const = 0;
  // ok with a downloader, or not ok with the error text.
  virtual void PreDownloadContent(const std::string& version, int timeoutSeconds,
                                  std::function<void(bool ok, const std::string& error)> done) = 0;
  virtual std::unique_ptr<IPackageDownloader> CreateDownloader(int downloadingMaxNum, int failedTryAgain,
                                                               int timeoutSeconds) = 0;
  virtual void UpdatePackageVersion(const std::string& version, bool savePackageVersion, int timeoutSeconds,
                                    std::function<void()> done) = 0;
};

// The package pipeline's package as the update's package manager.
class AssetPackageUpdater : public IPackageUpdater {
 public:
  explicit AssetPackageUpdater(IAssetPackage* package) : package_(package) {}
  void RequestPackageVersion(bool appendTimeTicks, int timeoutSeconds,
                             std::function<void(bool ok, const std::string& versionOrError)> done) override;
  std::string GetPackageVersion() const override;
  void PreDownloadContent(const std::string& version, int timeoutSeconds,
                          std::function<void(bool ok, const std::string& error)> done) override;
  std::unique_ptr<IPackageDownloader> CreateDownloader(int downloadingMaxNum, int failedTryAgain,
                                                       int timeoutSeconds) override;
  void UpdatePackageVersion(const std::string& version, bool savePackageVersion, int timeoutSeconds,
                            std::function<void()> done) override;

 private:
  IAssetPackage* package_;
};

class PatchManager {
 public:
  static constexpr int DownloadingMaxNum = 10;
  static constexpr int FailedTryAgain = 3;
  static constexpr int PackageTimeout = 60;

  // The package and the play mode of the package pipeline's module, as they are now.
  explicit PatchManager(PatchProcess process);
  PatchManager(PatchProcess process, EPlayMode playMode, std::shared_ptr<IPackageUpdater> package);
  ~PatchManager();
  PatchManager(const PatchManager&) = delete;
  PatchManager& operator=(const PatchManager&) = delete;

  // Runs the update; callback (may be empty) is called exactly once at its end.
  void StartPatch(std::function<void()> callback);

  IPackageDownloader::Progress OnDownloadProgressCallback;
  IPackageDownloader::FileStart OnStartDownloadFileCallback;

  // A version text as a signed 64-bit decimal; nullopt for anything else.
  static std::optional<std::int64_t> ParseVersion(const std::string& text);

 private:
  struct Run;
  PatchProcess patchProcess_;
  EPlayMode playMode_ = EPlayMode::None;
  std::shared_ptr<IPackageUpdater> package_;
  // The updates still running: each holds itself here until its callback was called.
  using Runs = std::vector<std::shared_ptr<Run>>;
  std::shared_ptr<Runs> runs_ = std::make_shared<Runs>();
};

}  // namespace GameFramework

#pragma once
// The asset-bundle package manager's side of the package pipeline: handles,
// service interfaces and the package itself. LocalFolderPackage is the
// stand-in used on the desktop: a folder of stored bundles with an index.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/routine/Task.h"
#include "resources/ResourcesInfo.h"

namespace GameFramework {

// Load methods of stored bundles.
enum class BundleLoadMethod { Normal = 0, LoadFromFileOffset = 1, LoadFromMemory = 2, LoadFromStream = 3 };

struct DecryptFileInfo {
  std::string BundleName;
  std::string FileLoadPath;
};

struct EncryptFileInfo {
  std::string BundleName;
  std::string FilePath;
};

struct EncryptResult {
  BundleLoadMethod LoadMethod = BundleLoadMethod::Normal;
  std::vector<std::uint8_t> EncryptedData;
};

class IEncryptionServices {
 public:
  virtual ~IEncryptionServices() = default;
  virtual EncryptResult Encrypt(const EncryptFileInfo& info) = 0;
};

class BundleStream;

class IDecryptionServices {
 public:
  virtual ~IDecryptionServices() = default;
  virtual std::uint64_t LoadFromFileOffset(const DecryptFileInfo& info) = 0;
  virtual std::vector<std::uint8_t> LoadFromMemory(const DecryptFileInfo& info) = 0;
  virtual std::unique_ptr<BundleStream> LoadFromStream(const DecryptFileInfo& info) = 0;
  virtual std::uint32_t GetManagedReadBufferSize() = 0;
};

class IBuildinQueryServices {
 public:
  virtual ~IBuildinQueryServices() = default;
  virtual bool QueryStreamingAssets(const std::string& packageName, const std::string& fileName,
                                    const std::string& bundleName) = 0;
};

class IDeliveryQueryServices {
 public:
  virtual ~IDeliveryQueryServices() = default;
  virtual bool QueryDeliveryFiles(const std::string& packageName, const std::string& fileName) = 0;
  virtual std::string GetDeliveryFileInfo(const std::string& packageName, const std::string& fileName) = 0;
};

class IRemoteServices {
 public:
  virtual ~IRemoteServices() = default;
  virtual std::string GetRemoteMainURL(const std::string& fileName) = 0;
  virtual std::string GetRemoteFallbackURL(const std::string& fileName) = 0;
};

enum class EPlayMode { None = 0, EditorSimulateMode = 1, OfflinePlayMode = 2, HostPlayMode = 3, WebPlayMode = 4 };

struct InitializeParameters {
  EPlayMode mode = EPlayMode::None;
  std::shared_ptr<IDecryptionServices> DecryptionServices;
  std::shared_ptr<IBuildinQueryServices> BuildinQueryServices;
  std::shared_ptr<IDeliveryQueryServices> DeliveryQueryServices;
  std::shared_ptr<IRemoteServices> RemoteServices;
  std::string BuildinRootDirectory;
  std::string SimulateManifestFilePath;
};

// A load or initialisation of the package; Completed is raised once, on the main thread.
class PackageOperation {
 public:
  virtual ~PackageOperation() = default;
  bool IsDone() const { return done_; }
  bool Succeeded() const { return ok_; }
  const std::string& Error() const { return error_; }
  void AddCompleted(std::function<void()> fn);
  // Ends the operation (once) and raises Completed.
  void Finish(bool ok, std::string error = {});
  // Awaitable form.
  engine::Task<void> Wait();

 private:
  bool done_ = false, ok_ = false;
  std::string error_;
  std::vector<std::function<void()>> completed_;
};

// A loaded asset holds its bundle in the package until the handle is
// released, or until the last owner of the handle lets it go; the package
// unloads only bundles no handle holds.
class YOAssetHandle : public PackageOperation, public IResCallBackInfo {
 public:
  ~YOAssetHandle() override { Release(); }
  engine::Object* mainObject() override { return asset_.Get(); }
  engine::Object* AssetObject() const { return asset_.Get(); }
  void SetAsset(engine::Object* asset) { asset_ = asset; }
  engine::GameObject* Instantiate(bool active) override;
  const ArgList& Args() const override { return args; }
  ArgList args;
  std::string location;
  // Gives the hold back (once); the asset may be unloaded after.
  void Release();
  bool IsReleased() const { return released_; }
  // The package's side: what Release gives back.
  void SetHold(std::function<void()> release);

 private:
  engine::Ref<engine::Object> asset_;
  std::function<void()> release_;
  bool released_ = false;
};

class YOSceneHandle : public PackageOperation {
 public:
  ArgList args;
  std::string location;
};

class YOAllAssetsHandle : public PackageOperation {
 public:
  std::vector<engine::Ref<engine::Object>> AllAssetObjects;
};

class ResourceDownloader {
 public:
  using Progress = std::function<void(int totalCount, int currentCount, std::int64_t totalBytes, std::int64_t currentBytes)>;
  using StartFile = std::function<void(const std::string& fileName, std::int64_t size)>;
  using Over = std::function<void(bool succeed)>;
  virtual ~ResourceDownloader() = default;
  virtual int TotalDownloadCount() const = 0;
  virtual void BeginDownload() = 0;
  Progress OnDownloadProgressCallback;
  StartFile OnStartDownloadFileCallback;
  Over OnDownloadOverCallback;
};

class PackageVersionOperation : public PackageOperation {
 public:
  std::string PackageVersion;
};

class IAssetPackage {
 public:
  virtual ~IAssetPackage() = default;
  virtual const std::string& PackageName() const = 0;
  virtual std::shared_ptr<PackageOperation> InitializeAsync(const InitializeParameters& parameters) = 0;
  // type: an engine asset type name ("" any).
  virtual std::shared_ptr<YOAssetHandle> LoadAssetAsync(const std::string& location, const std::string& type) = 0;
  virtual std::shared_ptr<YOAssetHandle> LoadAssetSync(const std::string& location, const std::string& type) = 0;
  virtual std::shared_ptr<YOSceneHandle> LoadSceneAsync(const std::string& location, bool additive, bool suspend,
                                                        int priority) = 0;
  virtual std::shared_ptr<YOAllAssetsHandle> LoadAllAssetsAsync(const std::string& location) = 0;
  virtual std::string GetBundleName(const std::string& location) const = 0;
  virtual void UnloadUnusedAssets() = 0;
  virtual std::unique_ptr<ResourceDownloader> CreateResourceDownloader(const std::vector<std::string>& tags,
                                                                       int maxConcurrent, int retry, int timeout) = 0;
  // Whether the stored file of a bundle was shipped in the built-in folder.
  virtual bool IsBuildinFile(const std::string& fileName) const = 0;

  // The versions of host play mode (the hot update). The newest version on
  // the server; the version in use; the content of a version made ready to
  // download; a downloader of what that content lacks here; and the switch
  // to a version whose files are here. Packages without a server fail them.
  virtual std::shared_ptr<PackageVersionOperation> RequestPackageVersionAsync(bool appendTimeTicks, int timeout);
  virtual std::string GetPackageVersion() const { return {}; }
  virtual std::shared_ptr<PackageOperation> PreDownloadContentAsync(const std::string& version, int timeout);
  virtual std::unique_ptr<ResourceDownloader> CreatePreDownloader(int maxConcurrent, int retry, int timeout);
  virtual std::shared_ptr<PackageOperation> UpdatePackageManifestAsync(const std::string& version, bool save,
                                                                      int timeout);
};

}  // namespace GameFramework

#pragma once
// The desktop stand-in for the asset-bundle package manager: a package over
// a folder of stored bundles with an index "PackageManifest.json":
//   {"bundles": [{"name": "ui_main", "file": "ui_main.bundle", "method": 1,
//                 "assets": {"ui/main.prefab": "Main"}, "scenes": {"scene/x.scene": "X"},
//                 "tags": ["base"], "dependencies": ["uiatlas_common"]}]}
// Addresses are matched without regard to case. A bundle's dependencies (by
// bundle name) are opened before it and held with every asset loaded from it. Host-mode downloads copy
// missing tagged files from the remote address (a folder or file:// URL).

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "resources/package/PackageTypes.h"

namespace GameFramework {

class LocalFolderPackage : public IAssetPackage {
 public:
  explicit LocalFolderPackage(std::string name) : name_(std::move(name)) {}

  const std::string& PackageName() const override { return name_; }
  std::shared_ptr<PackageOperation> InitializeAsync(const InitializeParameters& parameters) override;
  std::shared_ptr<YOAssetHandle> LoadAssetAsync(const std::string& location, const std::string& type) override;
  std::shared_ptr<YOAssetHandle> LoadAssetSync(const std::string& location, const std::string& type) override;
  std::shared_ptr<YOSceneHandle> LoadSceneAsync(const std::string& location, bool additive, bool suspend,
                                                int priority) override;
  std::shared_ptr<YOAllAssetsHandle> LoadAllAssetsAsync(const std::string& location) override;
  std::string GetBundleName(const std::string& location) const override;
  void UnloadUnusedAssets() override;
  std::unique_ptr<ResourceDownloader> CreateResourceDownloader(const std::vector<std::string>& tags,
                                                               int maxConcurrent, int retry, int timeout) override;
  bool IsBuildinFile(const std::string& fileName) const override;

  // Host play mode: the server holds "PackageVersion.txt" (the newest
  // version's number) and "PackageManifest_<version>.json" with its files;
  // the folder keeps the version in use in "PackageVersion.txt".
  static constexpr const char* kVersionFile = "PackageVersion.txt";
  std::shared_ptr<PackageVersionOperation> RequestPackageVersionAsync(bool appendTimeTicks, int timeout) override;
  std::string GetPackageVersion() const override;
  std::shared_ptr<PackageOperation> PreDownloadContentAsync(const std::string& version, int timeout) override;
  std::unique_ptr<ResourceDownloader> CreatePreDownloader(int maxConcurrent, int retry, int timeout) override;
  std::shared_ptr<PackageOperation> UpdatePackageManifestAsync(const std::string& version, bool save,
                                                              int timeout) override;

  // What the last loads asked for (tools and tests).
  const std::vector<std::string>& RequestedLocations() const { return requested_; }
  // Asset handles that hold a bundle (by its name) and are not yet released.
  int HoldCount(const std::string& bundleName) const;

  struct Entry {
    std::string name, file;
    BundleLoadMethod method = BundleLoadMethod::Normal;
    std::map<std::string, std::string> assets, scenes;
    std::vector<std::string> tags;
    std::vector<std::string> dependencies;
  };

 private:
  friend class FolderDownloader;
  bool ReadIndex(std::string& error);
  static bool ParseIndex(const std::string& text, std::vector<Entry>& entries, std::string& error);
  std::string RemoteUrl(const std::string& fileName) const;
  const Entry* FindByAddress(const std::string& location, std::string* item, bool scene) const;
  const Entry* FindByName(const std::string& bundleName) const;
  // The bundle and everything it depends on, dependencies first, each once.
  std::vector<const Entry*> LoadOrder(const Entry& entry) const;
  // Opens the bundle after its dependencies; fills the names that were opened.
  engine::AssetBundle* OpenWithDependencies(const Entry& entry, std::vector<std::string>* held);
  engine::AssetBundle* OpenBundle(const Entry& entry);

  std::string name_;
  InitializeParameters params_;
  std::vector<Entry> entries_;
  std::map<std::string, engine::Ref<engine::AssetBundle>> open_;
  // Names of open bundles in the order they opened: unloads go the other way.
  std::vector<std::string> openOrder_;
  std::vector<std::string> requested_;
  static void Hold(const std::shared_ptr<std::map<std::string, int>>& counts, YOAssetHandle& handle,
                   std::vector<std::string> bundles);
  // Held handles per bundle name; handles reach it weakly, as they may outlive the package.
  std::shared_ptr<std::map<std::string, int>> holds_ = std::make_shared<std::map<std::string, int>>();
  // The content of the last pre-download: its version, manifest text and files.
  std::string preVersion_, preManifest_;
  std::vector<Entry> preEntries_;
};

// The process's packages by name (the package manager's registry).
class PackageRegistry {
 public:
  static IAssetPackage* TryGetPackage(const std::string& name);
  static IAssetPackage* CreatePackage(const std::string& name);
  static void SetDefaultPackage(IAssetPackage* package);
  static IAssetPackage* DefaultPackage();
  static void Reset();
};

}  // namespace GameFramework

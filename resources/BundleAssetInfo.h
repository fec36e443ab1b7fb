/*
 * Holds two plain value types that describe where a bundle or a raw file lies, with its version
 * and, for bundles, how it is encrypted. The fields are set by a constructor and then only read
 * through the accessors.
 */
#pragma once
// Answers of the bundle services for one bundle or one raw file.

#include <cstdint>
#include <optional>
#include <string>

namespace GameFramework {

class BundleAssetInfo {
 public:
  BundleAssetInfo(std::string bundleName, std::string localPath);
  BundleAssetInfo(std::string bundleName, std::string localPath, std::string remoteURL, std::int32_t version,
                  bool isEncrypAB, std::string obfuscatorName, std::optional<std::string> randomSeed, bool isInApp);

  // The string accessors return references into this object, so a caller that outlives it must
  // copy the text.
  const std::string& BundleName() const { return bundleName_; }
  const std::string& LocalPath() const { return localPath_; }
  const std::string& RemoteURL() const { return remoteURL_; }
  std::int32_t Version() const { return version_; }
  bool IsEncrypAB() const { return isEncrypAB_; }
  const std::string& ObfuscatorName() const { return obfuscatorName_; }
  // The config-bundle key; absent for lists without one.
  const std::optional<std::string>& RandomSeed() const { return randomSeed_; }
  bool IsInAPP() const { return isInApp_; }

 private:
  std::string bundleName_, localPath_, remoteURL_;
  std::int32_t version_ = 0;
  bool isEncrypAB_ = false;
  std::string obfuscatorName_;
  // Absent and empty are different values here, but ConfigBundleLoadRequest falls back to the
  // settings key for both.
  std::optional<std::string> randomSeed_;
  bool isInApp_ = true;
};

class RawAssetInfo {
 public:
  RawAssetInfo(std::string assetName, std::string localPath);
  RawAssetInfo(std::string assetName, std::string localPath, std::string remoteURL, std::int32_t version,
               bool isInApp);

  const std::string& AssetName() const { return assetName_; }
  const std::string& LocalPath() const { return localPath_; }
  const std::string& RemoteURL() const { return remoteURL_; }
  std::int32_t Version() const { return version_; }
  bool IsInAPP() const { return isInApp_; }

 private:
  std::string assetName_, localPath_, remoteURL_;
  std::int32_t version_ = 0;
  // The default matters only for the short constructor, which has no such argument.
  bool isInApp_ = true;
};

}  // namespace GameFramework

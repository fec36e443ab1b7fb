/*
 * Builds the descriptions of bundles and raw files and logs them as they are made. Both raw file
 * constructors log through one helper, while for bundles only the full constructor logs.
 */
#include "resources/BundleAssetInfo.h"

#include "framework/CLog.h"

namespace GameFramework {

namespace {
std::string B(bool v) { return v ? "True" : "False"; }

// Reads the finished object, so it has to be called from a constructor body, after the member
// initialisers have run.
void LogRaw(const RawAssetInfo& r) {
  CLog::AssetBundlesLog("CreateRawAssetInfo:AssetName=[" + r.AssetName() + "] LocalPath=[" + r.LocalPath() +
                        "] RemoteURL=[" + r.RemoteURL() + "] Version=[" + std::to_string(r.Version()) + "]");
}
}  // namespace

// Fields not given here keep the header's defaults: version 0, not encrypted, no seed, in the app.
BundleAssetInfo::BundleAssetInfo(std::string bundleName, std::string localPath)
    : bundleName_(std::move(bundleName)), localPath_(std::move(localPath)) {}

// The strings are moved into the members, so the log text has to read bundleName_ and the other
// members, not the parameters.
BundleAssetInfo::BundleAssetInfo(std::string bundleName, std::string localPath, std::string remoteURL,
                                 std::int32_t version, bool isEncrypAB, std::string obfuscatorName,
                                 std::optional<std::string> randomSeed, bool isInApp)
    : bundleName_(std::move(bundleName)),
      localPath_(std::move(localPath)),
      remoteURL_(std::move(remoteURL)),
      version_(version),
      isEncrypAB_(isEncrypAB),
      obfuscatorName_(std::move(obfuscatorName)),
      randomSeed_(std::move(randomSeed)),
      isInApp_(isInApp) {
  // The seed is a key: never logged.
  CLog::Log(LogTAG::AssetBundlesDetailed,
            "CreateBundleAssetInfo:BundleName=[" + bundleName_ + "] LocalPath=[" + localPath_ + "] RemoteURL=[" +
                remoteURL_ + "] Version=[" + std::to_string(version_) + "]  IsEncrypAB=[" + B(isEncrypAB_) +
                "] obfuscatorName[" + obfuscatorName_ + "] IsInAPP=[" + B(isInApp_) + "]");
}

// The log line shows version 0 and an empty remote URL, since neither is given.
RawAssetInfo::RawAssetInfo(std::string assetName, std::string localPath)
    : assetName_(std::move(assetName)), localPath_(std::move(localPath)) {
  LogRaw(*this);
}

RawAssetInfo::RawAssetInfo(std::string assetName, std::string localPath, std::string remoteURL, std::int32_t version,
                           bool isInApp)
    : assetName_(std::move(assetName)),
      localPath_(std::move(localPath)),
      remoteURL_(std::move(remoteURL)),
      version_(version),
      isInApp_(isInApp) {
  LogRaw(*this);
}

}  // namespace GameFramework

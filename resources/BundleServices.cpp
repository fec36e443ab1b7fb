#include "framework/CLog.h"
#include "framework/settings/AppSetting.h"
#include "resources/AssetPackBundleServices.h"
#include "resources/StreamingBundleServices.h"

namespace GameFramework {

namespace {
const char* kNotFound = "Not found element in patch manifest : ";
}

void StreamingBundleServices::ReadStreamingPatchManifest(const std::string& text) {
  manifest_ = std::make_unique<PatchManifest>(text);
}

bool StreamingBundleServices::CheckHaveLocalAsset(const std::string& bundleName) {
  return manifest_ && manifest_->ContainsByBundleName(bundleName);
}

BundleAssetInfo StreamingBundleServices::GetAssetBundleInfo(const std::string& bundleName) {
  if (const PatchElement* e = manifest_ ? manifest_->Find(bundleName) : nullptr)
    return BundleAssetInfo(bundleName, AppSetting::ABStreamingAssetsPath() + e->ObfuscatorName, "", e->Version,
                           manifest_->IsEncrypAB, e->ObfuscatorName, manifest_->RandomSeed(), true);
  CLog::Warning(kNotFound + bundleName);
  return BundleAssetInfo(bundleName, "");
}

RawAssetInfo StreamingBundleServices::GetRawAssetInfo(const std::string& assetName) {
  if (const PatchElement* e = manifest_ ? manifest_->Find(assetName) : nullptr)
    return RawAssetInfo(assetName, AppSetting::ABStreamingAssetsPath() + e->ObfuscatorName, "", e->Version, true);
  CLog::Warning(kNotFound + assetName);
  return RawAssetInfo(assetName, "");
}

AssetPackBundleServices::AssetPackBundleServices(const std::string& text, const std::string& packPath,
                                                 GPAssetPackType type)
    : manifest_(text), folder_(packPath + "/"), type_(type) {}

BundleAssetInfo AssetPackBundleServices::GetAssetBundleInfo(const std::string& bundleName) {
  if (const PatchElement* e = manifest_.Find(bundleName))
    return BundleAssetInfo(bundleName, folder_ + e->ObfuscatorName, "", e->Version, manifest_.IsEncrypAB,
                           e->ObfuscatorName, manifest_.RandomSeed(), type_ == GPAssetPackType::InstallTime);
  CLog::Warning(kNotFound + bundleName);
  return BundleAssetInfo(bundleName, "");
}

RawAssetInfo AssetPackBundleServices::GetRawAssetInfo(const std::string& assetName) {
  if (const PatchElement* e = manifest_.Find(assetName))
    return RawAssetInfo(assetName, folder_ + e->ObfuscatorName, "", e->Version, false);
  CLog::Warning(kNotFound + assetName);
  return RawAssetInfo(assetName, "");
}

}  // namespace GameFramework

#pragma once
// Records and codes of the game patch flows.

#include <memory>
#include <string>

#include "framework/GameFrameworkEventArgs.h"

namespace CommonGameModule::Patch {

enum class PatchProcess { V1 = 0, V2 = 1 };

enum class ErrorCode {
  None = 0,
  IgnorePatch = 1,
  HttpError = 2,
  AppPatchManifestReadError = 3,
  AppVersionNull = 4,
  AppVersionReadException = 5,
  CorePatchReadException = 6,
  CommonPatchReadException = 7,
};
const char* ErrorCodeName(ErrorCode code);

enum class PatchDownStatus {
  Start = 0,
  RequestGameVersion = 1,
  ReadLocalPatchManifest = 2,
  GetWebPatchManifest = 3,
  CheckDownPatchManifest = 4,
  DownPatchManifest = 5,
  VerifyPatchManifest = 6,
  Complete = 7,
};

// The remote "AppVersionInfo.txt". Versions below 1 mean there is no such patch.
struct AppVersionInfo {
  std::string Platform, AppVersion, ClientVersion;
  bool IsForcedUpdate = false;
  int CoreResVersion = 0;
  std::string CoreResURL;
  int CommonResVersion = 0;
  std::string CommonResURL;
  std::string AppDownloadURL;

  // Throws on text that is not a JSON object of these fields.
  static AppVersionInfo Parse(const std::string& text);
};

// Progress of one download flow; sizes in MiB.
struct DownPatchInfo {
  int TotalCount = 0;
  int DownCount = 0;
  float TotalSize = 0;
  float DownSize = 0;
};

// A bundle's place, for callers of the module.
struct PatchAssetInfo {
  PatchAssetInfo(std::string bundleName, std::string localPath)
      : BundleName(std::move(bundleName)), LocalPath(std::move(localPath)) {}
  PatchAssetInfo(std::string bundleName, std::string localPath, std::string remoteUrl, int version)
      : BundleName(std::move(bundleName)), LocalPath(std::move(localPath)), RemoteURL(std::move(remoteUrl)),
        Version(version) {}
  std::string BundleName, ObfuscatorName, LocalPath, RemoteURL;
  int Version = 0;
};

// The module's event arguments: a new one per event, cleared once its handlers returned.
class CoverPatchOverEventArgs final : public GameFramework::GameFrameworkEventArgs {
 public:
  static std::unique_ptr<CoverPatchOverEventArgs> Create(int code) {
    auto e = std::make_unique<CoverPatchOverEventArgs>();
    e->Code = code;
    return e;
  }
  void Clear() override { Code = 0; }
  int Code = 0;
};

class PatchUpdateStartEventArgs final : public GameFramework::GameFrameworkEventArgs {
 public:
  static std::unique_ptr<PatchUpdateStartEventArgs> Create() { return std::make_unique<PatchUpdateStartEventArgs>(); }
  void Clear() override {}
};

class PatchUpdateSuccessEventArgs final : public GameFramework::GameFrameworkEventArgs {
 public:
  static std::unique_ptr<PatchUpdateSuccessEventArgs> Create() { return std::make_unique<PatchUpdateSuccessEventArgs>(); }
  void Clear() override {}
};

class PatchUpdateFailureEventArgs final : public GameFramework::GameFrameworkEventArgs {
 public:
  static std::unique_ptr<PatchUpdateFailureEventArgs> Create(std::string errorMessage) {
    auto e = std::make_unique<PatchUpdateFailureEventArgs>();
    e->ErrorMessage = std::move(errorMessage);
    return e;
  }
  void Clear() override { ErrorMessage.clear(); }
  std::string ErrorMessage;
};

class PatchUpdateDoingEventArgs final : public GameFramework::GameFrameworkEventArgs {
 public:
  static std::unique_ptr<PatchUpdateDoingEventArgs> Create(PatchDownStatus status, std::shared_ptr<DownPatchInfo> info) {
    auto e = std::make_unique<PatchUpdateDoingEventArgs>();
    e->patchDownStatus = status;
    e->downPatchInfo = std::move(info);
    return e;
  }
  void Clear() override {
    patchDownStatus = PatchDownStatus::Start;
    downPatchInfo.reset();
  }
  PatchDownStatus patchDownStatus = PatchDownStatus::Start;
  std::shared_ptr<DownPatchInfo> downPatchInfo;
};

inline constexpr const char* PatchEvent_SendDownSumCount = "PatchEvent_SendDownSumCount";
inline constexpr const char* PatchEvent_DownOverUpdate = "PatchEvent_DownOverUpdate";

}  // namespace CommonGameModule::Patch

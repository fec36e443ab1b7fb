#pragma once
// Records and codes of the game patch flows.

#include <string>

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

inline constexpr const char* PatchEvent_SendDownSumCount = "PatchEvent_SendDownSumCount";
inline constexpr const char* PatchEvent_DownOverUpdate = "PatchEvent_DownOverUpdate";

}  // namespace CommonGameModule::Patch

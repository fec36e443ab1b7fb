#pragma once
// The patch server's URLs, shared by every patch manager, and the flows'
// analytics reports.

#include <functional>
#include <string>

#include "net/patch/PatchTypes.h"

namespace CommonGameModule::Patch {

// One analytics record of the patch flows, as sent.
struct PatchReport {
  std::string event, name, mode, param;
};

class PatchHelper {
 public:
  static inline std::string WebServerBaseUrl;
  static inline std::string OssBaseUrl;
  static inline std::string ResWebUrl;
  // Hears every report after it is sent (tools and tests).
  static inline std::function<void(const PatchReport&)> Observer;

  // cdnBase: the version file's base; the lists and files come from the
  // SDK's content domain. An empty base leaves the URLs as they were.
  static void InitPatchHelper(const std::string& cdnBase);
  // The same with the lists' and files' base given (the desktop's --patch).
  static void InitPatchHelper(const std::string& cdnBase, const std::string& ossBase);

  // The SDK's content folder of a team (ZanthSDK::TeamType), or empty without the SDK.
  static std::string TeamCdnBase(int team);

  static void ReportCoverPatchEnter();
  static void ReportCoverPatch(bool isCore);
  static void ReportCoverPatchFail(bool isCore, const std::string& msg);
  static void ReporEnterDownPatchFsm(const std::string& mode);

  static void ReportCoverPatchSuccess(bool isCore);
  static void ReporDownPatchFsmSuccess(const std::string& mode, const std::string& param);
  static void ReportDownPatchFsmFail(const std::string& mode, const std::string& param);
  static void ReportDownSumCount(const DownPatchInfo& info);
  static void ReportDownStart(const std::string& bundleName);
  static void ReportDownOver(const std::string& bundleName, const DownPatchInfo& info);
  static void ReportDownFail(const std::string& bundleName);
};

}  // namespace CommonGameModule::Patch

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

  // cdnBase: the version file's base; ossBase: the lists' and files' base.
  // An empty base leaves the URLs as they were.
  static void InitPatchHelper(const std::string& cdnBase, const std::string& ossBase);

  static void ReportCoverPatchSuccess(bool isCore);
  static void ReporDownPatchFsmSuccess(const std::string& mode, const std::string& param);
  static void ReportDownPatchFsmFail(const std::string& mode, const std::string& param);
  static void ReportDownSumCount(const DownPatchInfo& info);
  static void ReportDownStart(const std::string& bundleName);
  static void ReportDownOver(const std::string& bundleName, const DownPatchInfo& info);
  static void ReportDownFail(const std::string& bundleName);
};

}  // namespace CommonGameModule::Patch

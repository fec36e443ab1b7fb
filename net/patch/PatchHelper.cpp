/*
 * Builds the URLs the patch flows fetch from, reads the version file, and sends the flows'
 * analytics records. InitPatchHelper fills static URLs, so it has to run before a flow asks for
 * the version file; PatchManager's Create functions see to that. The report functions go through
 * two templates that fill a record of the SDK's own type and then pass a plain copy to Observer.
 * Two of the download reports also send the current counts through MsgDispatcher.
 */
#include "net/patch/PatchHelper.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/core/JsonDepth.h"
#include "framework/CLog.h"
#include "framework/MsgDispatcher.h"
#include "framework/services/SdkServices.h"
#include "framework/services/TestResets.h"
#include "sdk/core/tools/SDKToolManager.h"
#include "sdk/services/report/ReportManager.h"

namespace CommonGameModule::Patch {

using GameFramework::CLog;
using GameFramework::LogTAG;
namespace JP = ZanthSDK::NewReport::JsonProperties;

// A value without a case here leaves the switch and reads as "None" too.
const char* ErrorCodeName(ErrorCode code) {
  switch (code) {
    case ErrorCode::None: return "None";
    case ErrorCode::IgnorePatch: return "IgnorePatch";
    case ErrorCode::HttpError: return "HttpError";
    case ErrorCode::AppPatchManifestReadError: return "AppPatchManifestReadError";
    case ErrorCode::AppVersionNull: return "AppVersionNull";
    case ErrorCode::AppVersionReadException: return "AppVersionReadException";
    case ErrorCode::CorePatchReadException: return "CorePatchReadException";
    case ErrorCode::CommonPatchReadException: return "CommonPatchReadException";
  }
  return "None";
}

// Throws when the text is nested too deep, is not JSON, is not an object, or holds one of these
// keys with a value of the wrong type. RequestRemoteVersion catches that and ends the flow with
// AppVersionReadException. The depth is tested on the raw text, before the parser builds anything
// from it.
AppVersionInfo AppVersionInfo::Parse(const std::string& text) {
  if (engine::JsonDepth::TooDeep(text)) throw std::runtime_error("AppVersionInfo nested too deep");
  const auto j = nlohmann::json::parse(text);
  if (!j.is_object()) throw std::runtime_error("AppVersionInfo is not a JSON object");
  AppVersionInfo v;
  v.Platform = j.value("Platform", "");
  v.AppVersion = j.value("AppVersion", "");
  v.ClientVersion = j.value("ClientVersion", "");
  v.IsForcedUpdate = j.value("IsForcedUpdate", false);
  // A missing number becomes 0, which the download flow takes as nothing to fetch. With
  // CoreResVersion 12 and no CommonResVersion, the core part runs and the flow then ends with
  // IgnorePatch.
  v.CoreResVersion = j.value("CoreResVersion", 0);
  v.CoreResURL = j.value("CoreResURL", "");
  v.CommonResVersion = j.value("CommonResVersion", 0);
  v.CommonResURL = j.value("CommonResURL", "");
  v.AppDownloadURL = j.value("AppDownloadURL", "");
  return v;
}

std::string PatchHelper::TeamCdnBase(int team) {
  auto* sdk = ZanthSDK::SDKToolManager::Instance;
  return sdk ? sdk->GetGameNewCDNDomainByTeam(static_cast<ZanthSDK::TeamType>(team)) : std::string();
}

void PatchHelper::InitPatchHelper(const std::string& cdnBase) {
  if (cdnBase.empty()) {
    CLog::Error("补丁系统云存储资源CDN地址错误");
    return;
  }
  const std::string oss = ZanthSDK::SDKToolManager::Instance
                              ? ZanthSDK::SDKToolManager::Instance->GetGameCDNDomainStatic_Override(ZanthSDK::CdnType::New)
                              : std::string();
  // Without the content domain the lists have no home: only the version file's base is known.
  if (oss.empty()) CLog::Error("PatchSystem:补丁资源的CDN域名为空");
  InitPatchHelper(cdnBase, oss.empty() ? std::string() : oss);
  // The two-base overload puts cdnBase in place of an empty ossBase. That fallback is undone here,
  // so that list URLs are not built on the version file's base.
  if (oss.empty()) OssBaseUrl.clear();
}

void PatchHelper::InitPatchHelper(const std::string& cdnBase, const std::string& ossBase) {
  if (cdnBase.empty()) {
    CLog::Error("补丁系统云存储资源CDN地址错误");
    return;
  }
  auto& app = GameFramework::SdkAppServices().Get();
  // For base "B", package "P" and version "1.2" this gives "B/P/1.2/". The closing slash matters,
  // because callers append the file name directly.
  WebServerBaseUrl = cdnBase + "/" + app.GetPackageName() + "/" + app.GetVersionName() + "/";
  OssBaseUrl = (ossBase.empty() ? cdnBase : ossBase) + "/";
  CLog::Log(LogTAG::Patch, "WebServerBaseUrl=" + WebServerBaseUrl);
  CLog::Log(LogTAG::Patch, "OssBaseUrl=" + OssBaseUrl);
}

namespace {
// The constant exists for its initializer, which registers the reset at program start. These
// statics outlive a single manager, so without it one test's URLs and Observer would reach the
// next.
[[maybe_unused]] const bool kReset = GameFramework::TestResets::Add("PatchHelper", [] {
  PatchHelper::WebServerBaseUrl.clear();
  PatchHelper::OssBaseUrl.clear();
  PatchHelper::ResWebUrl.clear();
  PatchHelper::Observer = nullptr;
});
}  // namespace

namespace {

void Tell(PatchReport r) {
  CLog::Log(LogTAG::Patch, "report " + r.event + " " + r.name + " " + r.mode + " " + r.param);
  if (PatchHelper::Observer) PatchHelper::Observer(r);
}

template <class T>
void SendActivity(const std::string& name, const std::string& mode, const std::string& param) {
  // The record belongs to the report manager and is filled in place, then sent. An empty param is
  // not written, so activity_param1 keeps what the new record came with.
  if (auto* reports = ZanthSDK::ReportManager::Instance) {
    T& r = reports->GetNewReportJsonData<T>(true, false);
    r.activity_name = name;
    r.activity_mode1 = mode;
    if (!param.empty()) r.activity_param1 = param;
    reports->OnNewEvent(r);
  }
  // Outside the if, so the log and Observer get the report even when there is no report manager.
  Tell({T::kEventKey, name, mode, param});
}

template <class T>
void SendRes(const std::string& bundleName) {
  if (auto* reports = ZanthSDK::ReportManager::Instance) {
    T& r = reports->GetNewReportJsonData<T>(true, false);
    r.gameres_name = bundleName;
    reports->OnNewEvent(r);
  }
  Tell({T::kEventKey, bundleName, "", ""});
}

}  // namespace

void PatchHelper::ReportCoverPatchEnter() { SendActivity<JP::activity_enter>("CoverPatch", "", ""); }
void PatchHelper::ReportCoverPatch(bool isCore) {
  SendActivity<JP::activity_start>("CoverPatch", isCore ? "CoreRes" : "CommonRes", "");
}
void PatchHelper::ReportCoverPatchFail(bool isCore, const std::string& msg) {
  SendActivity<JP::activity_fail>("CoverPatch", isCore ? "CoreRes" : "CommonRes", msg);
}
void PatchHelper::ReporEnterDownPatchFsm(const std::string& mode) {
  SendActivity<JP::activity_enter>("DownPatch", mode, "");
}
void PatchHelper::ReportCoverPatchSuccess(bool isCore) {
  engine::Debug::Log("1111111");
  SendActivity<JP::activity_success>("CoverPatch", isCore ? "CoreRes" : "CommonRes", "");
}
void PatchHelper::ReporDownPatchFsmSuccess(const std::string& mode, const std::string& param) {
  SendActivity<JP::activity_success>("DownPatch", mode, param);
}
void PatchHelper::ReportDownPatchFsmFail(const std::string& mode, const std::string& param) {
  SendActivity<JP::activity_fail>("DownPatch", mode, param);
}
void PatchHelper::ReportDownSumCount(const DownPatchInfo& info) {
  GameFramework::MsgDispatcher::SendMessage(PatchEvent_SendDownSumCount, {info});
  SendActivity<JP::activity_success>("DownPatch", "DownPatchRes", std::to_string(info.TotalCount));
}
void PatchHelper::ReportDownStart(const std::string& bundleName) { SendRes<JP::res_downloadstart>(bundleName); }
void PatchHelper::ReportDownOver(const std::string& bundleName, const DownPatchInfo& info) {
  // OnFileChecked adds the finished file to the counts before it calls this, so the message
  // already includes bundleName.
  GameFramework::MsgDispatcher::SendMessage(PatchEvent_DownOverUpdate, {info});
  SendRes<JP::res_downloadover>(bundleName);
}
void PatchHelper::ReportDownFail(const std::string& bundleName) { SendRes<JP::res_downloadfail>(bundleName); }

}  // namespace CommonGameModule::Patch

// deps: sdk
// The platform's callback texts of the SDK services (login, server login,
// video and ad results) and the event records' JSON writer: any text gives a
// result or none, never a crash, and the writer's output is valid JSON.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "sdk/core/util/Util.h"
#include "sdk/services/report/NewReportRecords.h"
#include "sdk/services/user/AppUserManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  auto login = ZanthSDK::AppUserManager::ReadLoginResult(text);
  (void)login;
  (void)ZanthSDK::AppUserManager::ReadServerLoginType(text);
  bool noAccounts = false;
  (void)ZanthSDK::AppUserManager::ReadServerLoginUser(text, noAccounts);
  auto video = ZanthSDK::Util::DataParseOrEmpty(text);
  (void)video.Text("videoFlag");
  (void)video.Int("result");

  ZanthSDK::NewReport::JsonProperties::engine_error record;
  record.engine_errormsg = text;
  record.engine_errorid = static_cast<int>(size) - 1000;
  const std::string json = record.ToJson();
  // Valid UTF-8 in gives valid JSON out.
  bool utf8 = true;
  try {
    (void)nlohmann::json(text).dump();
  } catch (...) {
    utf8 = false;
  }
  if (utf8 && nlohmann::json::parse(json, nullptr, false).is_discarded()) std::abort();
  return 0;
}

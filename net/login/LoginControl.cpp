/*
 * Picks the login server's URL, hands it to a new LoginCtrl and starts the connection check. The
 * two result flags are shared with that flow: starting clears them, LoginCtrl sets isSuc on
 * connecting and isLoginSuc when a login completes.
 */
#include "net/login/LoginControl.h"

#include "framework/CLog.h"
#include "framework/DomainData.h"
#include "framework/text/StringTools.h"
#include "net/base/NetSettings.h"
#include "net/servertime/ServerTimeTools.h"
#include "sdk/core/appinfo/AppInfoManager.h"
#include "sdk/core/tools/SDKToolManager.h"

namespace CommonGameModule::Login {

using GameFramework::CLog;
using GameFramework::NetSettings;

void LoginControl::OnDispose() {
  ServerTimeTools::Instance().OnDispose();
  ResetInstance();
}

void LoginControl::InitUserNetModule() {
  isLoginSuc = false;
  CLog::SetIsShowLog(true);
  CLog::Log("<color=red>初始化用户网络模块</color>");
  const std::string url = GetUrl();
  // Assigning destroys an earlier flow first, so its Dispose has finished before the new flow's
  // Init registers listeners and itself with the SDK.
  m_loginCtrl = std::make_unique<LoginCtrl>();
  m_loginCtrl->Init(url, "");
  CLog::Log("<color=red>当前登录服务器地址：" + url + "</color>");
  activeUpdate_ = true;
  m_loginCtrl->CheckServerConnection();
}

namespace {
const char* DTypeName(GameFramework::DType t) {
  switch (t) {
    case GameFramework::DType::RD: return "RD";
    case GameFramework::DType::TD: return "TD";
    case GameFramework::DType::RTD: return "RTD";
  }
  return "RD";
}
}  // namespace

// More than a getter: each call also clears both result flags.
std::string LoginControl::GetUrl() {
  isSuc = false;
  isLoginSuc = false;
  const NetSettings& s = NetSettings::Instance();
  auto* app = ZanthSDK::AppInfoManager::Instance;
  const std::string param = app ? app->GetOnlineConfigParams("NetDType") : std::string();
  CLog::Log("NetDType:" + param);
  GameFramework::DType type = GameFramework::DType::RD;
  if (!param.empty()) {
    try {
      const int n = std::stoi(param);
      // A number outside 1 to 3, such as 7, keeps RD without a warning. stoi reads leading digits,
      // so "2x" counts as 2.
      if (n >= 1 && n <= 3) type = static_cast<GameFramework::DType>(n);
    } catch (const std::exception&) {
      CLog::Warning("NetDType不是数字，使用正式域名：" + param);
    }
  }
  CLog::Log(std::string("dType:") + DTypeName(type));
  CLog::Log("gameName:" + s.backendGameName);
  CLog::Log("businessName:auth");
  CLog::Log("port:" + std::to_string(s.userDataPort));
  auto* tools = ZanthSDK::SDKToolManager::Instance;
  const std::string domain = tools ? tools->GetGameBizDomainStatic_Override(s.backendGameName, type, "auth") : std::string();
  CLog::Log("ZanthSDK.SDKToolManager.Instance.GetGameBizDomainStatic_Override:" + domain);
  // Empty when the tool manager is absent as well as when it has no domain.
  if (domain.empty()) return s.fallbackUserDataUrl;
  if (domain.find("://") != std::string::npos) {
    // A domain with its own scheme is already a base URL, so neither the format nor the port is
    // applied. Trailing slashes go first, or the joined path would start with two.
    std::string base = domain;
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + "/mini-data";
  }
  return GameFramework::Tools::StringTools::Format(s.userDataUrlFormat, {domain, std::to_string(s.userDataPort)});
}

}  // namespace CommonGameModule::Login

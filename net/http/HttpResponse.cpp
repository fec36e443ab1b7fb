/*
 * Decides what becomes of a finished web request and runs the caller's handlers when there is a
 * reply to hand on. Handle sends transport failures and unreadable replies to Failed, which raises
 * the error message, reports and logs. A readable reply with an error code is announced and
 * reported first, then passed to the handlers like a successful one.
 */
#include "net/http/HttpResponse.h"

#include "framework/CLog.h"
#include "framework/GlobalEventType.h"
#include "framework/MsgDispatcher.h"
#include "net/base/NetLogMask.h"
#include "net/http/HttpNetAcion.h"
#include "net/http/HttpProtocolType.h"
#include "net/http/HttpRecords.h"
#include "net/base/LoginReportSend.h"
#include "net/web/WebRequestEventArgs.h"
#include "net/web/WebRequestManager.h"

namespace GameFramework {

namespace {
std::string Id(int transmitterId) { return "[" + std::to_string(transmitterId) + "]"; }
}  // namespace

void HttpResponse::Failed(int transmitterId, int protocolId, const std::string& error, const std::string& url) {
  MsgDispatcher::SendMessage(GlobalEventType::HttpWebRequestError, {error, url});
  LoginReportSend::NetHttpError(-9999, error);
  if (transmitterId >= 0)
    CLog::Warning("NetHtpp:" + Id(transmitterId) + "协议号" + HttpProtocolName(protocolId) + " 请求错误:" + error +
                  " Url=" + url);
  else
    CLog::Warning("NetHtpp:协议号" + HttpProtocolName(protocolId) + " 请求错误:" + error + " Url=" + url);
}

void HttpResponse::Handle(int transmitterId, int protocolId, int code, GameFrameworkEventArgs* args,
                          const std::function<void(const std::string&)>& runHandlers) {
  if (code == WebRequestManager::kFailure) {
    auto* f = dynamic_cast<WebRequestFailureEventArgs*>(args);
    // If the arguments are not of the failure type, the failure is still reported, with empty
    // error and URL texts.
    Failed(transmitterId, protocolId, f ? f->ErrorMessage : std::string(), f ? f->WebRequestUri : std::string());
    return;
  }
  // Codes other than failure and success end here without a message or a handler call.
  if (code != WebRequestManager::kSuccess) return;
  auto* s = dynamic_cast<WebRequestSuccessEventArgs*>(args);
  if (!s) return;
  const auto& bytes = s->GetWebResponseBytes();
  const std::string text(bytes.begin(), bytes.end());
  const std::string name = HttpProtocolName(protocolId);
  if (transmitterId >= 0)
    CLog::NetLog(Id(transmitterId) + "：[" + name + "]收到服务器响应:[" + NetLogMask::MaskText(text) + "]");
  else
    CLog::NetLog("[" + name + "]收到服务器响应:[" + NetLogMask::MaskText(text) + "]");
  auto reply = HttpJson::ParseObject(text);
  // A garbage reply or one without the data its handler reads is no answer.
  if (!reply) {
    Failed(transmitterId, protocolId, "the reply is not a JSON object", s->WebRequestUri);
    return;
  }
  // Comes before the error code is looked at, yet lets such replies through: {"code":1019} without
  // data passes here and is announced below, while {"code":0} for Login goes to Failed.
  if (!HttpNetAcion::HasReadableData(protocolId, text)) {
    Failed(transmitterId, protocolId, "the reply has no data", s->WebRequestUri);
    return;
  }
  const IResponseData envelope = HttpJson::Envelope(*reply);
  if (envelope.code != 0) {
    MsgDispatcher::SendMessage(GlobalEventType::HttpServerErrorCode, {envelope.code, envelope.msg});
    const std::string c = std::to_string(envelope.code);
    if (transmitterId >= 0)
      CLog::Warning("NetHtpp:" + Id(transmitterId) + "错误的响应：协议ID[" + std::to_string(protocolId) + "]Code:" + c +
                    " Msg:" + envelope.msg);
    else
      CLog::Warning("NetHtpp:错误的响应：协议ID[" + std::to_string(protocolId) + "]Code:" + c + " Msg:" + envelope.msg);
    LoginReportSend::NetHttpError(envelope.code, name);
  }
  // Runs for error codes too, because handlers have their own reaction to them; LoginOutNetAction,
  // for one, tells its listeners -1.
  runHandlers(text);
}

}  // namespace GameFramework

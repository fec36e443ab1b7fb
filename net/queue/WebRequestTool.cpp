#include "net/queue/WebRequestTool.h"

#include <exception>

#include "engine/net/WebRequest.h"
#include "framework/CLog.h"
#include "net/base/NetSettings.h"

namespace Tolvane {

using GameFramework::CLog;
using GameFramework::NetSettings;

WebRequestData::WebRequestData(std::string url, WebCompleteCallBack complete, std::function<void()> fail, std::any data)
    : webRequest(engine::WebRequest::Get(url)),
      completeCallBack(std::move(complete)),
      failCallBack(std::move(fail)),
      userData(std::move(data)),
      url_(std::move(url)) {
  // Pictures stay in memory: a larger reply fails like a network error.
  const std::uint64_t limit = NetSettings::Instance().pictureLimitBytes;
  webRequest->SetBodySink([this, limit](const char* bytes, std::size_t n) {
    if (body_.size() + n > limit) {
      tooLarge_ = true;
      return false;
    }
    body_.insert(body_.end(), bytes, bytes + n);
    return true;
  });
}

WebRequestData::~WebRequestData() = default;

void WebRequestData::SendWebRequest() {
  if (!webRequest) return;
  webRequest->SendWebRequest();
  CLog::Log("开启Web请求:" + url_);
}

bool WebRequestData::IsComRequest(float realElapse) {
  if (!webRequest) return true;
  if (!webRequest->IsDone()) {
    running_ += realElapse;
    // A stalled server must not hold a slot for ever.
    if (running_ < NetSettings::Instance().pictureTimeoutSeconds) return false;
    CLog::Warning("Web请求超时：" + url_);
    webRequest->Abort();
  }
  const auto result = webRequest->Result();
  const bool httpError = result == engine::WebRequestResult::ProtocolError;
  const bool networkError = tooLarge_ || result == engine::WebRequestResult::ConnectionError ||
                            result == engine::WebRequestResult::DataProcessingError;
  if (httpError || networkError) {
    if (failCallBack) failCallBack();
    CLog::Warning("Web请求失败：" + url_ + ":isHttpError-" + (httpError ? "True" : "False") + ":isNetworkError-" +
                  (networkError ? "True" : "False"));
    return true;
  }
  if (completeCallBack) {
    // A failing callback must not stop the later requests or repeat every frame.
    try {
      completeCallBack(body_, userData);
    } catch (const std::exception& e) {
      CLog::Error("Web请求完成回调出错：" + url_ + " " + e.what());
      return true;
    } catch (...) {
      CLog::Error("Web请求完成回调出错：" + url_);
      return true;
    }
  }
  CLog::Log("Web请求完成:" + url_);
  return true;
}

void WebRequestData::End() {
  if (!webRequest) return;
  webRequest->Abort();
  webRequest.reset();
}

void WebRequestTool::OnInit() {
  waitQueue.emplace();
  runningList.emplace();
}

void WebRequestTool::EequeueWebRequestData(const std::string& url, WebCompleteCallBack callBack, std::any userData) {
  if (!waitQueue) waitQueue.emplace();
  waitQueue->push_back(std::make_unique<WebRequestData>(url, std::move(callBack), nullptr, std::move(userData)));
}

void WebRequestTool::DequeueWebRequestData() {
  auto data = std::move(waitQueue->front());
  waitQueue->pop_front();
  data->SendWebRequest();
  runningList->push_back(std::move(data));
}

void WebRequestTool::CheckWebrequests(float realElapse) {
  for (std::size_t i = 0; i < runningList->size();) {
    // A callback may queue more requests, so the list is indexed afresh.
    std::unique_ptr<WebRequestData>& data = (*runningList)[i];
    if (data->IsComRequest(realElapse)) {
      runningList->erase(runningList->begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
}

void WebRequestTool::Updata(float, float realElapse) {
  if (!runningList || !waitQueue) return;
  if (runningList->size() < kMaxRunning && !waitQueue->empty()) DequeueWebRequestData();
  if (!runningList->empty()) CheckWebrequests(realElapse);
}

void WebRequestTool::OnDispose() {
  if (runningList)
    for (auto& data : *runningList) data->End();
  runningList.reset();
  waitQueue.reset();
  ResetInstance();
}

}  // namespace Tolvane

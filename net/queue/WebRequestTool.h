#pragma once
// The game's small queue of picture requests (activity icons, chapter
// pictures): plain GETs held in memory, started one per frame with at most
// three in flight, each polled every frame and handed back through its
// completion callback. A failed request is logged and dropped.

#include <any>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/ControlBase.h"
#include "framework/IControl.h"

namespace engine {
class WebRequest;
}

namespace Tolvane {

// The bytes of a finished request, valid only during the completion callback.
using WebDownloadHandler = std::vector<std::uint8_t>;
using WebCompleteCallBack = std::function<void(const WebDownloadHandler& download, const std::any& userData)>;

class WebRequestData {
 public:
  WebRequestData(std::string url, WebCompleteCallBack complete, std::function<void()> fail, std::any userData);
  ~WebRequestData();

  std::unique_ptr<engine::WebRequest> webRequest;
  WebCompleteCallBack completeCallBack;
  std::function<void()> failCallBack;
  std::any userData;

  void SendWebRequest();
  // True once the request is finished and leaves the running list.
  bool IsComRequest(float realElapse);
  void End();

 private:
  std::string url_;
  std::vector<std::uint8_t> body_;
  bool tooLarge_ = false;
  float running_ = 0;
};

class WebRequestTool : public GameFramework::ControlBase<WebRequestTool>, public GameFramework::IControl {
 public:
  static constexpr std::size_t kMaxRunning = 3;

  bool ActiveUpdate() const override { return activeUpdate_; }
  void SetActiveUpdate(bool on) override { activeUpdate_ = on; }
  void OnInit() override;
  void Updata(float elapse, float realElapse) override;
  void OnDispose() override;

  void EequeueWebRequestData(const std::string& url, WebCompleteCallBack callBack, std::any userData);
  void DequeueWebRequestData();
  void CheckWebrequests(float realElapse);

  std::size_t WaitingCount() const { return waitQueue ? waitQueue->size() : 0; }
  std::size_t RunningCount() const { return runningList ? runningList->size() : 0; }

 private:
  std::optional<std::deque<std::unique_ptr<WebRequestData>>> waitQueue;
  std::optional<std::vector<std::unique_ptr<WebRequestData>>> runningList;
  bool activeUpdate_ = false;
};

}  // namespace Tolvane

#pragma once
// What the game asks of the network layer's picture queue (WebRequestTool):
// a plain GET whose bytes come back through the callback on a later frame.

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/services/Seam.h"

namespace Tolvane {

// The bytes of a finished request, valid only during the callback.
using PictureBytes = std::vector<std::uint8_t>;
using PictureDone = std::function<void(const PictureBytes& download, const std::any& userData)>;

class IPictureQueueServices {
 public:
  virtual ~IPictureQueueServices() = default;
  // WebRequestTool.EequeueWebRequestData; a failed request never calls back.
  virtual void EequeueWebRequestData(const std::string& url, PictureDone done, std::any userData) = 0;
};

// No network layer: nothing is fetched, each request is logged and dropped.
class NoPictureQueue : public IPictureQueueServices {
 public:
  void EequeueWebRequestData(const std::string& url, PictureDone done, std::any userData) override;
};

GameFramework::Seam<IPictureQueueServices>& PictureQueueServices();

}  // namespace Tolvane

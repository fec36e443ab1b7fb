#include "game/foundation/services/PictureQueueServices.h"

#include <memory>

#include "framework/CLog.h"

namespace Tolvane {

void NoPictureQueue::EequeueWebRequestData(const std::string& url, PictureDone, std::any) {
  GameFramework::CLog::NetLog("PictureQueueServices: no picture queue, not fetched: " + url);
}

GameFramework::Seam<IPictureQueueServices>& PictureQueueServices() {
  static GameFramework::Seam<IPictureQueueServices> s("PictureQueueServices",
                                                      [] { return std::make_unique<NoPictureQueue>(); });
  return s;
}

namespace {
// Listed from the program's start, so the start-up check sees every seam.
[[maybe_unused]] const bool kListed = (PictureQueueServices(), true);
}  // namespace

}  // namespace Tolvane

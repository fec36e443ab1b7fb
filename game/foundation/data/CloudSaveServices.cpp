#include "game/foundation/data/CloudSaveServices.h"

#include <memory>

#include "framework/CLog.h"

namespace GameFramework {

void NoCloudSaveServices::AddGameVer(const std::string& dataKey) {
  CLog::Warning("no cloud saves in this build: version of [" + dataKey + "] not raised");
}

void NoCloudSaveServices::QueueUploadPlayerData(const std::string& dataKey, const std::string&) {
  CLog::Warning("no cloud saves in this build: upload of [" + dataKey + "] dropped");
}

// False tells DataManagerBase::UpdataData that no answer will come, so it goes on to read the
// local file at once.
bool NoCloudSaveServices::RequestPlayerData(const std::string& dataKey) {
  CLog::Warning("no cloud saves in this build: [" + dataKey + "] read from its local file");
  return false;
}

namespace {
struct Unset final : NoCloudSaveServices {};
}  // namespace

Seam<ICloudSaveServices>& CloudSaveServices() {
  static Seam<ICloudSaveServices> s("CloudSaveServices", [] { return std::make_unique<Unset>(); });
  return s;
}

namespace {
// Listed from the program's start, so the start-up check sees every seam.
[[maybe_unused]] const bool kListed = (CloudSaveServices(), true);
}  // namespace

}  // namespace GameFramework

#include "game/foundation/services/AccountServices.h"

#include <memory>

#include "framework/CLog.h"

namespace GameFramework {

namespace {
// Before the SDK is installed: as if no login had run, the safe answer for saves.
struct UnsetLogin final : NoLoginSaveServices {};
}  // namespace

Seam<ISaveLoginServices>& SaveLoginServices() {
  static Seam<ISaveLoginServices> s("SaveLoginServices", [] { return std::make_unique<UnsetLogin>(); });
  return s;
}

void NoCloudSaveServices::AddGameVer(const std::string& dataKey) {
  CLog::Warning("no cloud saves in this build: version of [" + dataKey + "] not raised");
}

void NoCloudSaveServices::QueueUploadPlayerData(const std::string& dataKey, const std::string&) {
  CLog::Warning("no cloud saves in this build: upload of [" + dataKey + "] dropped");
}

bool NoCloudSaveServices::RequestPlayerData(const std::string& dataKey) {
  CLog::Warning("no cloud saves in this build: [" + dataKey + "] read from its local file");
  return false;
}

namespace {
struct UnsetCloud final : NoCloudSaveServices {};
}  // namespace

Seam<ICloudSaveServices>& CloudSaveServices() {
  static Seam<ICloudSaveServices> s("CloudSaveServices", [] { return std::make_unique<UnsetCloud>(); });
  return s;
}

void NoAccountLogOff::OpenLogOff() { CLog::Warning("no login in this run: no account to log off"); }

namespace {
struct UnsetLogOff final : NoAccountLogOff {};
}  // namespace

Seam<IAccountLogOffServices>& AccountLogOffServices() {
  static Seam<IAccountLogOffServices> s("AccountLogOffServices", [] { return std::make_unique<UnsetLogOff>(); });
  return s;
}

namespace {
// Listed from the program's start, so the start-up check sees every seam.
[[maybe_unused]] const bool kListed = (SaveLoginServices(), CloudSaveServices(), AccountLogOffServices(), true);
}  // namespace

}  // namespace GameFramework

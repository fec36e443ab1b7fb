#include "framework/settings/FrameworkSettings.h"

namespace GameFramework {

namespace {
FrameworkSettings& Storage() {
  static FrameworkSettings settings;
  return settings;
}
}  // namespace

FrameworkSettings& FrameworkSettings::Instance() { return Storage(); }
void FrameworkSettings::Reset() { Storage() = FrameworkSettings{}; }

}  // namespace GameFramework

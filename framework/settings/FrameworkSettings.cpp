/*
 * Keeps the settings in a function-local static, created on first use together with its test
 * reset.
 */
#include "framework/settings/FrameworkSettings.h"
#include "framework/services/TestResets.h"

namespace GameFramework {

namespace {
FrameworkSettings& Storage() {
  static FrameworkSettings settings;
  [[maybe_unused]] static const bool reset = GameFramework::TestResets::Add("FrameworkSettings", [] { FrameworkSettings::Reset(); });
  return settings;
}
}  // namespace

FrameworkSettings& FrameworkSettings::Instance() { return Storage(); }
// Assigns over the same object, so references taken from Instance() stay valid and read the
// defaults afterwards.
void FrameworkSettings::Reset() { Storage() = FrameworkSettings{}; }

}  // namespace GameFramework

/*
 * Holds one process-wide settings object and registers a reset that assigns the defaults in place.
 */
#include "net/base/NetSettings.h"

#include "framework/services/TestResets.h"

namespace GameFramework {

NetSettings& NetSettings::Instance() {
  static NetSettings s;
  [[maybe_unused]] static const bool reset = TestResets::Add("NetSettings", [] { s = NetSettings{}; });
  return s;
}

}  // namespace GameFramework

#pragma once
// The desktop's own device id: drawn once per install (128 random bits) and
// kept in the data folder, as a phone has its own. It is the tourist login's
// only credential, so two installs must never share one.

#include <string>

namespace platform {

class InstallId {
 public:
  // "desktop-" and 32 hex digits; drawn and stored on first use, and drawn
  // anew (the damaged file kept as a copy) when the file is not one.
  static std::string DeviceId(const std::string& file);
  // The same bits written as a version-4 UUID.
  static std::string Uuid(const std::string& file);
  // Forgets what was read, so the next call reads the file again (tests).
  static void Forget();
};

}  // namespace platform

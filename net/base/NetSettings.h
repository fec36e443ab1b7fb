#pragma once
// Limits of the network layer that a deployment may change. The defaults keep
// a broken or hostile server from filling memory or holding a slot for ever.

#include <cstddef>
#include <cstdint>
#include <string>

namespace GameFramework {

struct NetSettings {
  // Largest in-memory reply of the web request manager (game-server replies).
  std::uint64_t webReplyLimitBytes = 16u << 20;
  // Largest picture the web request queue keeps in memory.
  std::uint64_t pictureLimitBytes = 8u << 20;
  // Real seconds a queued picture request may run before it is aborted.
  float pictureTimeoutSeconds = 30.0f;
  // Body bytes the frame takes from the transfer thread per poll once the
  // download manager runs: twenty streams must not make a long frame, and at
  // 60 frames a second a patch still comes as fast as the server sends it
  // (the frame only passes the bytes on to the file writer).
  std::size_t bytesPerPoll = 16u << 20;

  // Log in to the game server and keep cloud copies of the saves (the
  // --online run); off, every save stays on the device.
  bool online = false;
  // The user-data server: "{0}" the business domain, "{1}" the port. A domain
  // that carries its own scheme ("http://host:port") names the whole server.
  std::string userDataUrlFormat = "https://{0}:{1}/mini-data";
  int userDataPort = 20060;
  // Used when the SDK names no business domain.
  std::string fallbackUserDataUrl = "https://userdata.tolvane.invalid:20060/mini-data";
  // The backend's name of this game in the business-domain lookup.
  std::string backendGameName = "tolvane";
  // The patch host's base (version file, lists and files); empty: no patching.
  std::string patchBaseUrl;
  // Download the patch and adopt it in this start, rather than for the next one.
  bool patchForced = false;

  static NetSettings& Instance();
};

}  // namespace GameFramework

#pragma once
// Limits of the network layer that a deployment may change. The defaults keep
// a broken or hostile server from filling memory or holding a slot for ever.

#include <cstddef>
#include <cstdint>

namespace GameFramework {

struct NetSettings {
  // Largest in-memory reply of the web request manager (game-server replies).
  std::uint64_t webReplyLimitBytes = 16u << 20;
  // Largest picture the web request queue keeps in memory.
  std::uint64_t pictureLimitBytes = 8u << 20;
  // Real seconds a queued picture request may run before it is aborted.
  float pictureTimeoutSeconds = 30.0f;
  // Body bytes the transfers take in per poll once the download manager
  // runs: twenty streams must not make a long frame.
  std::size_t bytesPerPoll = 512u << 10;

  static NetSettings& Instance();
};

}  // namespace GameFramework

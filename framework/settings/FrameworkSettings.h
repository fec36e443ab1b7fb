#pragma once
// Deployment settings that the framework would otherwise carry built in:
// cipher keys, the bundle-stream XOR byte and remote addresses. The defaults
// are the values the shipped content is made with; a deployment overrides
// them at start-up. Keys are never written to a log.

#include <cstdint>
#include <string>

namespace GameFramework {

struct FrameworkSettings {
  // Keys of the encrypted-file helper: 6 letters (game data), 8 letters
  // (shipped and downloaded files), 10 letters (configuration bundles).
  std::string cipherKey6 = "kestra";
  std::string cipherKey8 = "lumavine";
  std::string cipherKey10 = "orchidwave";
  // Byte every stored byte of a stream-scrambled bundle is XORed with.
  uint8_t bundleXorByte = 0x5A;
  // Where the enciphered domain table lies, and its key (empty: cipherKey8).
  std::string domainTableUrl = "";
  std::string domainTableKey = "";
  // Log-collection host (scheme and host, no path) of the remote log uploader.
  std::string logCollectorHost = "https://127.0.0.1";
  // Base address of the remote resource storage in the web mini-game mode.
  std::string webRemoteUrl = "";

  static FrameworkSettings& Instance();
  // Back to the defaults (tests).
  static void Reset();
};

}  // namespace GameFramework

#pragma once
// The on-disk form of an asset bundle (docs/bundle-format.md): a fixed header,
// a table of assets, scenes and dependency names, then the payloads in their
// source form. Parse never trusts a length it has not checked against the data.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

struct BundleEntry {
  std::string name;
  std::string type;  // "TextAsset", "Texture2D", "GameObject", "Scene", ...
  std::uint8_t compression = 0;  // 0: stored as is (the only kind)
  std::uint64_t offset = 0;      // from the start of the data area
  std::uint64_t size = 0;
};

struct BundleFile {
  static constexpr std::uint8_t kMagic[4] = {'T', 'V', 'A', 'B'};
  static constexpr std::uint16_t kVersion = 1;
  static constexpr std::uint16_t kFlagStreamedScenes = 1;
  static constexpr std::size_t kHeaderSize = 16;

  std::string name;
  std::uint16_t flags = 0;
  std::vector<BundleEntry> assets;
  std::vector<BundleEntry> scenes;
  std::vector<std::string> dependencies;
  std::size_t dataStart = 0;  // where the data area begins in the bundle bytes

  // Reads the table; on failure leaves a reason in *error.
  // dataChecked: the data's checksum was verified over these very bytes already
  // (a read ahead on a worker), so it is not taken again.
  static std::optional<BundleFile> Parse(std::span<const std::uint8_t> bytes, std::string* error,
                                         bool dataChecked = false);
  // The payload of an entry (already checked by Parse to lie inside bytes).
  std::span<const std::uint8_t> Payload(std::span<const std::uint8_t> bytes, const BundleEntry& e) const {
    return bytes.subspan(dataStart + e.offset, e.size);
  }
};

}  // namespace engine

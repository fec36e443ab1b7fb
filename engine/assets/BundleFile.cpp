/*
 * Decodes a bundle in file order: the fixed header, the checksum over the data area, then the
 * table with its name, assets, scenes and dependencies. The first failure ends the parse with a
 * reason in *error and no BundleFile. Entry ranges are checked here against the data area, which
 * is what lets Payload cut its span without checks of its own.
 */
#include "engine/assets/BundleFile.h"

#include <cstring>

#include "engine/assets/ByteReader.h"

namespace engine {

namespace {

bool ReadEntries(ByteReader& r, std::vector<BundleEntry>& out, std::uint64_t dataSize, std::string* error,
                 const char* what) {
  std::uint32_t count;
  if (!r.U32(count)) {
    *error = std::string("truncated ") + what + " table";
    return false;
  }
  // The count is whatever the file says, so nothing is reserved for it; one that is too large
  // fails at the first entry the table has no bytes for.
  for (std::uint32_t i = 0; i < count; ++i) {
    BundleEntry e;
    if (!r.String(e.name) || !r.String(e.type) || !r.U8(e.compression) || !r.U64(e.offset) || !r.U64(e.size)) {
      *error = std::string("truncated ") + what + " table";
      return false;
    }
    if (e.compression != 0) {
      *error = "unknown compression of " + e.name;
      return false;
    }
    // offset + size may overflow: compare without adding.
    if (e.offset > dataSize || e.size > dataSize - e.offset) {
      *error = "entry " + e.name + " lies outside the data";
      return false;
    }
    out.push_back(std::move(e));
  }
  return true;
}

}  // namespace

std::optional<BundleFile> BundleFile::Parse(std::span<const std::uint8_t> bytes, std::string* error, bool dataChecked) {
  std::string scratch;
  // Points a null error at a local string, so every later failure can write its reason without a
  // test.
  if (!error) error = &scratch;
  ByteReader r(bytes);
  std::span<const std::uint8_t> magic;
  std::uint16_t version, flags;
  std::uint32_t tableSize, dataCrc;
  if (!r.Bytes(4, magic) || std::memcmp(magic.data(), kMagic, 4) != 0) {
    *error = "not an asset bundle";
    return std::nullopt;
  }
  if (!r.U16(version) || !r.U16(flags) || !r.U32(tableSize) || !r.U32(dataCrc)) {
    *error = "truncated header";
    return std::nullopt;
  }
  if (version != kVersion) {
    *error = "unsupported version " + std::to_string(version);
    return std::nullopt;
  }
  // The reads above consumed 4 + 2 + 2 + 4 + 4 = 16 bytes, so the size is at least kHeaderSize and
  // the subtraction cannot wrap.
  if (tableSize > bytes.size() - kHeaderSize) {
    *error = "table runs past the end";
    return std::nullopt;
  }
  BundleFile f;
  f.flags = flags;
  f.dataStart = kHeaderSize + tableSize;
  auto data = bytes.subspan(f.dataStart);
  if (!dataChecked && Crc32(data) != dataCrc) {
    *error = "data checksum mismatch";
    return std::nullopt;
  }
  // This reader sees the table alone, so an overlong string fails instead of running on into the
  // payloads.
  ByteReader t(bytes.subspan(kHeaderSize, tableSize));
  if (!t.String(f.name)) {
    *error = "truncated name";
    return std::nullopt;
  }
  if (!ReadEntries(t, f.assets, data.size(), error, "asset") ||
      !ReadEntries(t, f.scenes, data.size(), error, "scene")) {
    return std::nullopt;
  }
  std::uint32_t deps;
  if (!t.U32(deps)) {
    *error = "truncated dependency table";
    return std::nullopt;
  }
  for (std::uint32_t i = 0; i < deps; ++i) {
    std::string d;
    if (!t.String(d)) {
      *error = "truncated dependency table";
      return std::nullopt;
    }
    f.dependencies.push_back(std::move(d));
  }
  return f;
}

}  // namespace engine

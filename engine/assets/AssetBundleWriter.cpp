/*
 * Gathers assets, scene templates and dependency names in memory, then serialises them as one
 * bundle: a head, a table of entries, and the payload bytes back to back. The adding methods only
 * queue items. Build fills the table and the payload block side by side and makes the head last,
 * since that holds the table's size and the payload checksum. WriteFile calls Build before it
 * opens a file, so a rejected name never touches the disk.
 */
#include "engine/assets/AssetBundleWriter.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>

#include "engine/assets/BundleFile.h"
#include "engine/assets/ByteReader.h"

namespace engine {

void AssetBundleWriter::AddAsset(std::string name, std::string type, std::vector<std::uint8_t> bytes) {
  assets_.push_back({std::move(name), std::move(type), std::move(bytes)});
}

void AssetBundleWriter::AddAsset(std::string name, std::string type, const std::string& text) {
  AddAsset(std::move(name), std::move(type), std::vector<std::uint8_t>(text.begin(), text.end()));
}

void AssetBundleWriter::AddScene(std::string name, const std::string& templateJson) {
  scenes_.push_back({std::move(name), "Scene", std::vector<std::uint8_t>(templateJson.begin(), templateJson.end())});
}

void AssetBundleWriter::AddDependency(std::string bundleName) { dependencies_.push_back(std::move(bundleName)); }

bool AssetBundleWriter::Build(std::vector<std::uint8_t>& out, std::string* error) const {
  // Returns true on the failing case, so callers bail out when it holds. A name of 65535 bytes
  // passes and one of 65536 fails; the message quotes just the first 64 bytes.
  auto tooLong = [&](const std::string& s) {
    if (s.size() <= 0xFFFF) return false;
    if (error) *error = "name too long: " + s.substr(0, 64) + "...";
    return true;
  };
  if (tooLong(name_)) return false;
  ByteWriter table;
  table.String(name_);
  std::vector<std::uint8_t> data;
  // Both calls append to the same data block, so offsets count from the start of the payloads and
  // scenes carry on where assets ended. Assets of 10 and 5 bytes followed by a scene get offsets
  // 0, 10 and 15.
  auto entries = [&](const std::vector<Item>& items) {
    table.U32(static_cast<std::uint32_t>(items.size()));
    for (const auto& it : items) {
      if (tooLong(it.name) || tooLong(it.type)) return false;
      table.String(it.name);
      table.String(it.type);
      table.U8(0);
      table.U64(data.size());
      table.U64(it.bytes.size());
      data.insert(data.end(), it.bytes.begin(), it.bytes.end());
    }
    return true;
  };
  if (!entries(assets_) || !entries(scenes_)) return false;
  table.U32(static_cast<std::uint32_t>(dependencies_.size()));
  for (const auto& d : dependencies_) {
    if (tooLong(d)) return false;
    table.String(d);
  }
  ByteWriter head;
  for (std::uint8_t m : BundleFile::kMagic) head.U8(m);
  head.U16(BundleFile::kVersion);
  head.U16(scenes_.empty() ? 0 : BundleFile::kFlagStreamedScenes);
  head.U32(static_cast<std::uint32_t>(table.Size()));
  head.U32(Crc32(data));
  // The output is first assigned here, after the last check, so a failed Build leaves the caller's
  // vector as it was.
  out = std::move(head.Data());
  out.insert(out.end(), table.Data().begin(), table.Data().end());
  out.insert(out.end(), data.begin(), data.end());
  return true;
}

bool AssetBundleWriter::WriteFile(const std::string& path, std::span<const std::uint8_t> prefix,
                                  std::string* error) const {
  std::vector<std::uint8_t> bytes;
  if (!Build(bytes, error)) return false;
  const std::string temp = path + ".temp";
  {
    // The inner block closes the stream before the rename below, which must act on a finished
    // file.
    std::ofstream f(temp, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(prefix.data()), static_cast<std::streamsize>(prefix.size()));
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!f) {
      if (error) *error = "cannot write " + temp;
      return false;
    }
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    if (error) *error = "cannot replace " + path;
    std::remove(temp.c_str());
    return false;
  }
  return true;
}

std::string AssetBundleWriter::TypeForFileName(const std::string& fileName) {
  std::string lower = fileName;
  // The lambda takes unsigned char because tolower is undefined for negative values, which bytes
  // above 127 can be as plain char.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  auto ends = [&](const char* suffix) {
    std::string s = suffix;
    return lower.size() >= s.size() && lower.compare(lower.size() - s.size(), s.size(), s) == 0;
  };
  // The compound endings have to be tested before plain ".json": "Item.prefab.json" would
  // otherwise come out as a TextAsset.
  if (ends(".prefab.json") || ends(".prefab")) return "GameObject";
  if (ends(".spriteatlas.json") || ends(".spriteatlas")) return "SpriteAtlas";
  if (ends(".mat.json") || ends(".mat")) return "Material";
  if (ends(".png") || ends(".jpg") || ends(".jpeg")) return "Texture2D";
  if (ends(".wav") || ends(".ogg")) return "AudioClip";
  if (ends(".ttf") || ends(".ttc") || ends(".otf")) return "Font";
  if (ends(".txt") || ends(".json") || ends(".bytes") || ends(".csv") || ends(".xml")) return "TextAsset";
  return "";
}

}  // namespace engine

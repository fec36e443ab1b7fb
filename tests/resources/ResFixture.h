#pragma once
// A clean engine, framework and resource pipeline per test, a scratch
// streaming-assets folder, and helpers that write bundles and bundle lists
// into it the way the packer does.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/assets/AssetBundleManifest.h"
#include "engine/core/Debug.h"
#include "resources/ResourcesModule.h"

namespace restest {

using Bytes = std::vector<std::uint8_t>;

struct Asset {
  std::string name, type;
  Bytes bytes;
};

Bytes Text(const std::string& s);
Bytes Png(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b);
std::string AtlasSheet(const std::string& texture, const std::string& spriteJson);

class ResFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::filesystem::path GameDir() const;
  // Writes a bundle file (enciphered as a release build stores it when asked)
  // and remembers its list entry and manifest dependencies.
  void AddBundle(const std::string& name, const std::vector<Asset>& assets, const std::vector<std::string>& deps = {},
                 bool enciphered = false, const std::vector<std::string>& scenes = {});
  std::string ListText(bool enciphered = false, const std::string& seed = "") const;
  // Installs a streaming service over the list, the manifest, and starts the manager.
  void StartPipeline(bool enciphered = false, const std::string& seed = "");
  void Frame();
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }

  std::vector<std::string> Lines(engine::LogType type);
  int Count(const std::string& fragment);
  void ClearLines();

  GameFramework::ResourcesModule* rm = nullptr;
  std::filesystem::path root, streaming;
  std::unique_ptr<engine::AssetBundleManifest> manifest;
  std::map<std::string, std::string> entries;  // bundle name → list line
  std::map<std::string, std::vector<std::string>> deps;

 private:
  std::mutex lock_;
  std::vector<std::pair<engine::LogType, std::string>> lines_;
  int listener_ = 0;
};

}  // namespace restest

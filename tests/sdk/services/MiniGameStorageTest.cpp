// The framework's mini-game key-value storage reaches the alternative
// platform SDK past every SDK switch, and stores nothing without one.

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "ServicesFixture.h"
#include "framework/files/FileManager.h"
#include "sdk/core/ISDK.h"

namespace {

using GameFramework::Tools::FileManager;

// Stands in for a host platform with a map and checks that the file manager's WebGL calls land in
// it and not on the Java bridge. A saved key travels from FileManager through the SDK manager to
// the registered host, and a read takes the same way back. The host has to be registered before
// the first save, or the value is dropped.
struct HostStorage final : ZanthSDK::ISDK {
  std::map<std::string, std::string> values;
  void WebGlSetStringSync(const std::string& key, const std::string& value) override { values[key] = value; }
  std::string WebGlGetStringSync(const std::string& key, const std::string& defaultValue) override {
    auto it = values.find(key);
    return it == values.end() ? defaultValue : it->second;
  }
};

class MiniGameStorage : public sdktest::ServicesFixture {};

TEST_F(MiniGameStorage, KeysGoToTheHostPlatformAndAreReadBack) {
  auto host = std::make_unique<HostStorage>();
  // The manager takes ownership of the host, so a plain pointer is kept to look into its map
  // afterwards.
  auto* raw = host.get();
  ZanthSDK::ZanthSDKManager::Instance().SetOtherPlatformSdk(std::move(host));
  GameFramework::AppSetting::IsIgnoreSDK = true;  // the storage ignores the switches
  FileManager::Instance().SaveWebGLFile("level", "12");
  GameFramework::AppSetting::IsIgnoreSDK = false;
  EXPECT_EQ(raw->values.at("level"), "12");
  EXPECT_EQ(FileManager::Instance().ReadWebGLFile("level"), "12");
  EXPECT_EQ(FileManager::Instance().ReadWebGLFile("missing"), "");
  EXPECT_TRUE(Logged("调用小游戏存储数据：key[level]"));
  EXPECT_TRUE(Logged("调用小游戏读取数据：key[level]"));
  EXPECT_TRUE(bridge->Calls().empty());
}

TEST_F(MiniGameStorage, WithoutAHostPlatformNothingIsStored) {
  // No host is registered, so the save is dropped without an error and the read falls back to
  // empty text.
  FileManager::Instance().SaveWebGLFile("level", "12");
  EXPECT_EQ(FileManager::Instance().ReadWebGLFile("level"), "");
  EXPECT_TRUE(bridge->Calls().empty());
}

}  // namespace

#include "game/startup/boot/TablesAhead.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/assets/BundleFile.h"
#include "framework/ciphers/XXTEAHelper.h"
#include "framework/settings/AppSetting.h"
#include "framework/settings/FrameworkSettings.h"
#include "game/foundation/config/ConfigMgr.h"

namespace Tolvane {

namespace fs = std::filesystem;
using GameFramework::AppSetting;

std::optional<std::string> TablesAhead::ShippedConfigBundle(const std::string& streamingAssets) {
  std::error_code ec;
  const fs::path platform = fs::path(streamingAssets) / AppSetting::PlatformName();
  std::optional<std::string> found;
  for (const auto& game : fs::directory_iterator(platform, ec)) {
    const fs::path file = game.path() / (std::string("data/config") + AppSetting::ExtName);
    if (!fs::is_regular_file(file, ec)) continue;
    // A collection of games: which one starts is the road's to say.
    if (found) return std::nullopt;
    found = file.string();
  }
  return found;
}

void TablesAhead::Start(const std::string& streamingAssets) {
  auto file = ShippedConfigBundle(streamingAssets);
  if (!file) return;
  // The key the road deciphers a shipped configuration bundle with when its list names none.
  ConfigMgr::ReadTablesAhead(
      [file = *file, key = GameFramework::FrameworkSettings::Instance().cipherKey10] { return ReadTexts(file, key); });
}

std::map<std::string, std::string> TablesAhead::ReadTexts(const std::string& bundleFile, const std::string& key) {
  std::map<std::string, std::string> texts;
  std::ifstream in(bundleFile, std::ios::binary);
  if (!in) return texts;
  std::vector<std::uint8_t> sealed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::uint8_t> bytes;
  try {
    bytes = GameFramework::Tools::XXTEAHelper::Decrypt(sealed, key);
  } catch (const std::exception&) {
    return texts;
  }
  // The road checks the bundle it loads; a text from here counts only when it equals that bundle's.
  auto bundle = engine::BundleFile::Parse(bytes, nullptr, true);
  if (!bundle) return texts;
  for (const auto& entry : bundle->assets) {
    if (entry.type != "TextAsset") continue;
    auto payload = bundle->Payload(bytes, entry);
    std::size_t skip = payload.size() >= 3 && payload[0] == 0xEF && payload[1] == 0xBB && payload[2] == 0xBF ? 3 : 0;
    texts.emplace(fs::path(entry.name).stem().string(), std::string(payload.begin() + skip, payload.end()));
  }
  // The road deciphers the bundle it loads again: if it is this very file, it takes this work.
  GameFramework::Tools::XXTEAHelper::KeepDecrypted(std::move(sealed), key, std::move(bytes));
  return texts;
}

}  // namespace Tolvane

#include "game/startup/boot/TablesAhead.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <span>
#include <vector>

#include "engine/assets/BundleFile.h"
#include "framework/ciphers/XXTEAHelper.h"
#include "framework/settings/AppSetting.h"
#include "framework/settings/FrameworkSettings.h"
#include "game/foundation/config/ConfigMgr.h"
#include "ui/lang/LangTables.h"

namespace Tolvane {

namespace fs = std::filesystem;
using GameFramework::AppSetting;
constexpr const char* kLanguageTable = "LanguageConfig";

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
      [file = *file, key = GameFramework::FrameworkSettings::Instance().cipherKey10] { return ReadTexts(file, key); },
      [file = *file] { return ReadLevelTexts(file); },
      [](const std::map<std::string, std::string>& texts) {
        // The language texts, which the first screens' texts read.
        if (auto it = texts.find(kLanguageTable); it != texts.end())
          if (auto rows = GameFramework::ParseLangRowsQuietly(it->second))
            GameFramework::KeepLangRowsAhead(it->second, std::move(*rows));
      });
}

namespace {
// One sized read (the configuration bundle is most of a megabyte).
std::vector<std::uint8_t> ReadBytes(const std::string& file) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) return {};
  const std::streamoff size = in.tellg();
  if (size <= 0) return {};
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  in.seekg(0);
  in.read(reinterpret_cast<char*>(bytes.data()), size);
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

// name -> text of every text asset of a bundle's bytes (none when they are no bundle).
void AddTexts(std::span<const std::uint8_t> bytes, std::map<std::string, std::string>& texts) {
  // The road checks the bundle it loads; a text from here counts only when it equals that bundle's.
  auto bundle = engine::BundleFile::Parse(bytes, nullptr, true);
  if (!bundle) return;
  for (const auto& entry : bundle->assets) {
    if (entry.type != "TextAsset") continue;
    auto payload = bundle->Payload(bytes, entry);
    std::size_t skip = payload.size() >= 3 && payload[0] == 0xEF && payload[1] == 0xBB && payload[2] == 0xBF ? 3 : 0;
    texts.emplace(fs::path(entry.name).stem().string(), std::string(payload.begin() + skip, payload.end()));
  }
}
}  // namespace

std::vector<std::string> TablesAhead::ReadLevelTexts(const std::string& configBundle) {
  std::vector<std::string> out;
  std::error_code ec;
  const fs::path folder = fs::path(configBundle).parent_path().parent_path() / "leveconfigdata" / "config";
  for (const auto& f : fs::directory_iterator(folder, ec)) {
    const auto bytes = ReadBytes(f.path().string());
    if (bytes.size() <= static_cast<std::size_t>(AppSetting::BundleOffset)) continue;
    std::map<std::string, std::string> texts;
    AddTexts(std::span(bytes).subspan(AppSetting::BundleOffset), texts);
    for (auto& [name, text] : texts) out.push_back(std::move(text));
  }
  return out;
}

std::map<std::string, std::string> TablesAhead::ReadTexts(const std::string& bundleFile, const std::string& key) {
  std::map<std::string, std::string> texts;
  std::vector<std::uint8_t> sealed = ReadBytes(bundleFile);
  if (sealed.empty()) return texts;
  std::vector<std::uint8_t> bytes;
  try {
    bytes = GameFramework::Tools::XXTEAHelper::Decrypt(sealed, key);
  } catch (const std::exception&) {
    return texts;
  }
  AddTexts(bytes, texts);
  if (texts.empty()) return texts;
  // The road deciphers the bundle it loads again: if it is this very file, it takes this work.
  GameFramework::Tools::XXTEAHelper::KeepDecrypted(std::move(sealed), key, std::move(bytes));
  return texts;
}

}  // namespace Tolvane

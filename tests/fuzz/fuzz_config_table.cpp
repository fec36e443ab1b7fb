// deps: game_foundation
// Table texts come from bundles that may be damaged: no text may crash the
// reader in any of its forms, nor the stored-settings and old-save parsers.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "framework/CLog.h"
#include "game/foundation/config/BoardTables.h"
#include "game/foundation/config/ConfigRead.h"
#include "game/foundation/config/FeatureTables.h"
#include "game/foundation/config/SettingConfig.h"
#include "game/foundation/data/UserDataPrefs.h"

namespace {

class TextSource : public GameFramework::IConfigAssetSource {
 public:
  std::string text;
  // The requested name is ignored, so whichever table is asked for gets the current fuzz text.
  std::optional<std::string> LoadText(const std::string&) override { return text; }
};

TextSource* Source() {
  // The static initialiser installs the source once per process; later inputs only swap its text.
  static TextSource* source = [] {
    GameFramework::CLog::SetIsShowLog(false);
    auto s = std::make_unique<TextSource>();
    // The pointer must be taken before the move, which hands ownership to ConfigRead and leaves s
    // null.
    TextSource* raw = s.get();
    GameFramework::ConfigRead::SetConfigRes(std::move(s));
    return raw;
  }();
  return source;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using GameFramework::ConfigRead;
  std::string text(reinterpret_cast<const char*>(data), size);
  // Has to be set before the readConfig calls below, which take no text and can get it only
  // through the source.
  Source()->text = text;
  // Each text is read under all three forms whatever it starts with, so mismatched forms are tried
  // too.
  for (char form : {'{', '[', '\0'}) {
    ConfigRead::RowsOf<Tolvane::LevelConfig>(text, form, "LevelConfig");
    ConfigRead::RowsOf<Tolvane::NormalAwardConfig>(text, form, "NormalAwardConfig");
    ConfigRead::RowsOf<Tolvane::MLanguageImageConfig>(text, form, "MLanguageImageConfig");
  }
  GameFramework::ConfigTable<Tolvane::WaterColorConfig> colours;
  ConfigRead::readConfigByEngineJson(colours);
  ConfigRead::readConfigVByEngineJson<Tolvane::SettingConfig>();
  ConfigRead::readConfigB("Records");
  GameFramework::UserDataPrefs::ParseUserData(text);
  return 0;
}

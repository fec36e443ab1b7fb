/*
 * Gives a test its own folder, fake services and a record of logged errors and warnings, which it
 * can query by text. The fixture resets the process first, then sets the paths, installs the fakes
 * and starts listening; TearDown stops listening before it resets again. The file helpers flush
 * FileManager before they touch the disk, so a test sees finished saves. Config tables can come
 * from a map in memory, with the content folder of the source tree behind it.
 */
#pragma once
// Shared set-up of the foundation tests: a clean slate of every singleton the
// foundation touches, a scratch folder as the persistent data root, and the
// error lines written meanwhile.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "framework/CLog.h"
#include "framework/MsgDispatcher.h"
#include "framework/settings/AppSetting.h"
#include "framework/files/FileManager.h"
#include "framework/settings/FrameworkSettings.h"
#include "framework/files/GamePath.h"
#include "game/foundation/config/ConfigHelper.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/config/ConfigRead.h"
#include "game/foundation/config/LangConfigHelper.h"
#include "game/foundation/data/DataManagerPool.h"
#include "game/foundation/data/EncryptedFileHelper.h"
#include "game/foundation/data/GlobalData.h"
#include "game/foundation/data/UserDataPrefs.h"
#include "game/foundation/util/LangSource.h"
#include "game/foundation/util/SingleClass.h"
#include "tests/support/ConfigNeighbours.h"
#include "tests/support/ProcessReset.h"
#include "tests/support/QuietCoreServices.h"
#include "tests/support/SaveNeighbours.h"
#include "framework/services/TestResets.h"
#include "tests/support/SaveFolders.h"

namespace foundation_test {

namespace fs = std::filesystem;

// TOLVANE_SOURCE_DIR has to be defined by the build as the root of the source tree.
inline std::string ContentConfigDir() { return std::string(TOLVANE_SOURCE_DIR) + "/content/Tolvane/data/config"; }

// Looks at the disk, as another process would: the saves on their way are there first.
inline void SavesOnDisk() { GameFramework::Tools::FileManager::Instance().Flush(); }
inline bool Exists(const std::string& path) {
  SavesOnDisk();
  return fs::exists(path);
}
inline std::uintmax_t SizeOnDisk(const std::string& path) {
  SavesOnDisk();
  // Throws when the file does not exist, so check Exists first where that can happen.
  return fs::file_size(path);
}

// A missing file reads as an empty string, just like an empty one; use Exists to tell them apart.
inline std::string ReadFile(const std::string& path) {
  SavesOnDisk();
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void WriteFile(const std::string& path, const std::string& bytes) {
  // Flushed first so that a save still waiting for this path cannot land later and replace these
  // bytes.
  SavesOnDisk();
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

// Tables by name from memory, falling back to the shipped folder.
class MemoryConfigSource : public GameFramework::IConfigAssetSource {
 public:
  explicit MemoryConfigSource(std::map<std::string, std::optional<std::string>> tables, bool shipped = false)
      : tables_(std::move(tables)), shipped_(shipped), folder_(ContentConfigDir()) {}
  // The map wins over the folder. With shipped on, an entry holding nullopt still hides the
  // shipped table of that name, and only a name absent from the map reaches the folder.
  std::optional<std::string> LoadText(const std::string& name) override {
    auto it = tables_.find(name);
    if (it != tables_.end()) return it->second;  // nullopt: removed on purpose
    return shipped_ ? folder_.LoadText(name) : std::nullopt;
  }

 private:
  std::map<std::string, std::optional<std::string>> tables_;
  bool shipped_;
  GameFramework::FolderConfigSource folder_;
};

class FoundationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAll();
    const char* base = std::getenv("TOLVANE_TEST_TMP");
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Suite and test name keep the folders of different tests apart; the leftovers of an earlier
    // run are removed before the folder is made again.
    root_ = fs::path(base ? base : "/tmp/tolvane-foundation-test") / (std::string(info->test_suite_name()) + "." + info->name());
    testsupport::RemoveSaveFolder(root_);
    fs::create_directories(root_);
    GameFramework::AppSetting::SetEngineDataPath((root_ / "app").string());
    // Runs after the data path is set, so that paths worked out from here on start from the new
    // root.
    GameFramework::TestResets::Run("GamePath");
    GameFramework::AppSetting::SetMineGameName("Tolvane");
    InstallQuietCore();
    // Added last, so lines logged during the set-up are not counted. The lambda holds this, so it
    // must be removed before the fixture goes away.
    listener_ = engine::Debug::AddListener([this](const std::string& message, const std::string&, engine::LogType type) {
      if (type == engine::LogType::Error) errors_.push_back(message);
      if (type == engine::LogType::Warning) warnings_.push_back(message);
    });
  }
  void TearDown() override {
    engine::Debug::RemoveListener(listener_);
    ResetAll();
  }
  static void ResetAll() { testsupport::ResetProcess(); }

  // Every error line that contains the text.
  int ErrorsWith(const std::string& text) const {
    int n = 0;
    // The comparison adds 0 or 1, so this counts lines, not occurrences: a line with the text
    // twice counts once.
    for (const auto& e : errors_) n += e.find(text) != std::string::npos;
    return n;
  }
  int WarningsWith(const std::string& text) const {
    int n = 0;
    for (const auto& w : warnings_) n += w.find(text) != std::string::npos;
    return n;
  }
  std::string AllErrors() const {
    std::string s;
    for (const auto& e : errors_) s += e + "\n";
    return s;
  }
  // Ends in a slash so that a file name can be appended directly.
  std::string LocalFile() const { return (root_ / "LocalFile").string() + "/"; }
  // The UI layer's texts as the test makes them up.
  static void Texts(std::function<std::string(const std::string&)> text) {
    testsupport::InstallFake<testsupport::FakeUiTexts>(GameFramework::UiServices()).text = std::move(text);
  }
  // Again after a test resets the seams.
  void InstallQuietCore() {
    // The qualifier is needed: a bare InstallQuietCore() would call this method again without end.
    sdkApp_ = testsupport::InstallQuietCore().sdkApp;
    testsupport::InstallConfigNeighbours();
    saves_ = testsupport::InstallSaveNeighbours();
  }

  fs::path root_;
  int listener_ = 0;
  std::vector<std::string> errors_;
  std::vector<std::string> warnings_;
  testsupport::QuietSdkApp* sdkApp_ = nullptr;
  testsupport::SaveNeighbours saves_;
  // Valid only once InstallQuietCore has set sdkApp_; the reference lets a test clear the list as
  // well as read it.
  std::vector<std::pair<int, std::string>>& clientErrors() { return sdkApp_->clientErrors; }
};

}  // namespace foundation_test

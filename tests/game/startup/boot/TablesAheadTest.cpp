/*
 * Checks how table texts are read straight from bundle files on disk, and how the shipped
 * configuration bundle is found. The fixture builds a small bundle in memory and writes sealed,
 * plain or damaged copies of it under a folder of its own. The tests then hand the reader nothing
 * but paths and keys.
 */
#include "game/startup/boot/TablesAhead.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/AssetBundleWriter.h"
#include "framework/ciphers/XXTEAHelper.h"

namespace {

namespace fs = std::filesystem;
using GameFramework::Tools::XXTEAHelper;
using Tolvane::TablesAhead;

class TablesAheadTest : public ::testing::Test {
 protected:
  // The test's name is part of the folder, so tests do not see each other's files. Removing it
  // first clears what an interrupted run left behind.
  void SetUp() override {
    const char* base = std::getenv("TOLVANE_TEST_TMP");
    root_ = fs::path(base ? base : "/tmp/tolvane-startup-test") /
            ("TablesAhead." + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override { fs::remove_all(root_); }

  static std::vector<std::uint8_t> Bundle() {
    engine::AssetBundleWriter w("data/config");
    // The text starts with the three bytes of a UTF-8 byte order mark. The reader test expects the
    // table without them.
    w.AddAsset("Assets/Config/LevelConfig.json", "TextAsset", "\xEF\xBB\xBF{\"Datas\":[{\"id\":1}]}");
    w.AddAsset("Assets/Config/ItemConfig.json", "TextAsset", std::string("{\"Datas\":[]}"));
    w.AddAsset("Assets/Config/logo.png", "Texture2D", std::string("not a table"));
    std::vector<std::uint8_t> bytes;
    EXPECT_TRUE(w.Build(bytes));
    return bytes;
  }
  std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    const fs::path file = root_ / name;
    fs::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // path is returned.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    return file.string();
  }
  fs::path root_;
};

TEST_F(TablesAheadTest, ReadsTheTextsOfADecipheredBundleAndNothingFromAnythingElse) {
  const std::string key = "orchidwave";
  const auto sealed = XXTEAHelper::Encrypt(Bundle(), key);
  const auto texts = TablesAhead::ReadTexts(Write("good.pak3d", sealed), key);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts.at("LevelConfig"), "{\"Datas\":[{\"id\":1}]}");  // as the text asset gives it
  EXPECT_EQ(texts.at("ItemConfig"), "{\"Datas\":[]}");

  // Half the file is gone in one copy; in the other a single byte has four bits turned. Together
  // with a wrong key, a plain bundle and a missing file, these must give an empty result rather
  // than an exception.
  auto cut = sealed;
  cut.resize(cut.size() / 2);
  auto flipped = sealed;
  flipped[flipped.size() / 3] ^= 0x5A;
  const struct {
    const char* what;
    std::string file;
    std::string key;
  } bad[] = {
      {"another key", Write("other.pak3d", sealed), "another"},
      {"a cut file", Write("cut.pak3d", cut), key},
      {"a flipped byte", Write("flipped.pak3d", flipped), key},
      {"not enciphered", Write("plain.pak3d", Bundle()), key},
      {"no file", (root_ / "missing.pak3d").string(), key},
  };
  for (const auto& c : bad) {
    SCOPED_TRACE(c.what);
    EXPECT_TRUE(TablesAhead::ReadTexts(c.file, c.key).empty());
  }
}

TEST_F(TablesAheadTest, LevelTablesAreReadFromTheBundlesBesideTheConfigurationAfterTheirHeader) {
  // The single byte is no bundle: only this file's path matters, as the level bundles are looked
  // for relative to it.
  const std::string config = Write("content/Android/tolvane/data/config.pak3d", {1});
  // 512 filler bytes stand before a plain bundle, and the tables are read from behind them. The
  // three-byte file is shorter than that header and the headless one has its bundle at offset 0,
  // so neither adds a text.
  std::vector<std::uint8_t> level(512, 'h');
  const auto bundle = Bundle();
  level.insert(level.end(), bundle.begin(), bundle.end());
  Write("content/Android/tolvane/leveconfigdata/config/levelchallconfig.bytes.pak3d", level);
  Write("content/Android/tolvane/leveconfigdata/config/short.pak3d", {1, 2, 3});
  Write("content/Android/tolvane/leveconfigdata/config/headless.pak3d", bundle);
  auto texts = TablesAhead::ReadLevelTexts(config);
  // Sorted because the order of reading is not part of the check. The empty table comes first,
  // since ']' sorts before '{'.
  std::sort(texts.begin(), texts.end());
  EXPECT_EQ(texts, (std::vector<std::string>{"{\"Datas\":[]}", "{\"Datas\":[{\"id\":1}]}"}));
  EXPECT_TRUE(TablesAhead::ReadLevelTexts((root_ / "elsewhere/data/config.pak3d").string()).empty());
}

TEST_F(TablesAheadTest, TheShippedBundleIsTheOneGameFoldersConfiguration) {
  const std::string content = (root_ / "content").string();
  EXPECT_FALSE(TablesAhead::ShippedConfigBundle(content));
  const std::string one = Write("content/Android/tolvane/data/config.pak3d", {1, 2, 3});
  // A plain file beside the game folder does not count as a second game. A second folder with its
  // own configuration does, and then no bundle is chosen.
  Write("content/Android/buildpackege", {1});
  EXPECT_EQ(TablesAhead::ShippedConfigBundle(content), one);
  Write("content/Android/other/data/config.pak3d", {1, 2, 3});
  EXPECT_FALSE(TablesAhead::ShippedConfigBundle(content));
}

}  // namespace

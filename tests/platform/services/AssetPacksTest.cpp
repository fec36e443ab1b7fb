#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/AssetPacks.h"

namespace {

namespace fs = std::filesystem;
using platform::AssetPacks;

class AssetPacksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* tmp = std::getenv("TOLVANE_TEST_TMP");
    // One folder per test: ctest may run the tests of this binary side by side.
    root_ = fs::path(tmp ? tmp : "/tmp") / "assetpacks" /
            ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(root_);
    fs::create_directories(root_ / "packs" / "Tolvane" / "data");
    std::ofstream(root_ / "packs" / "Tolvane" / "ABFiles.txt") << "12345";
    std::ofstream(root_ / "packs" / "Tolvane" / "data" / "a.bin") << "abc";
    std::ofstream(root_ / "secret.txt") << "outside";
    fs::create_symlink(root_ / "secret.txt", root_ / "packs" / "Tolvane" / "link.txt");
    AssetPacks::Instance().Reset();
    AssetPacks::Instance().SetRoot((root_ / "packs").string());
  }
  void TearDown() override { AssetPacks::Instance().Reset(); }
  fs::path root_;
};

TEST_F(AssetPacksTest, APackIsThereWhenItsFolderIs) {
  auto& p = AssetPacks::Instance();
  EXPECT_TRUE(p.IsPackAvailable("Tolvane"));
  EXPECT_EQ(p.PackPath("Tolvane"), (root_ / "packs" / "Tolvane").string());
  EXPECT_FALSE(p.IsPackAvailable("Other"));
  EXPECT_EQ(p.PackPath("Other"), "");
  EXPECT_EQ(p.TotalSize("Tolvane"), 5 + 3 + static_cast<std::int64_t>(fs::file_size(root_ / "secret.txt")));
  EXPECT_EQ(p.TotalSize("Other"), 0);

  fs::create_directories(root_ / "elsewhere");
  p.Register("Other", (root_ / "elsewhere").string());
  EXPECT_TRUE(p.IsPackAvailable("Other"));
}

TEST_F(AssetPacksTest, FilePathsStayInsideThePack) {
  auto& p = AssetPacks::Instance();
  struct Case {
    const char* pack;
    const char* file;
    bool found;
  } cases[] = {
      {"Tolvane", "ABFiles.txt", true},
      {"Tolvane", "data/a.bin", true},
      {"Tolvane", "data/../ABFiles.txt", true},
      {"Tolvane", "missing.txt", false},
      {"Tolvane", "data", false},
      {"Tolvane", "../../secret.txt", false},
      {"Tolvane", "/etc/hostname", false},
      {"Tolvane", "link.txt", false},
      {"Tolvane", "", false},
      {"..", "secret.txt", false},
      {"Tolvane/..", "secret.txt", false},
      {"", "ABFiles.txt", false},
  };
  for (auto& c : cases) {
    std::string path = p.FilePath(c.pack, c.file);
    EXPECT_EQ(!path.empty(), c.found) << c.pack << " " << c.file << " -> " << path;
    if (c.found) {
      EXPECT_TRUE(fs::is_regular_file(path));
    }
  }
}

}  // namespace

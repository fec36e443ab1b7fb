/*
 * Builds an old and a new packed folder on disk, runs packer::MakePatch over them and reads back
 * the patch it writes. Pack makes each folder from a short table of bundles, with its ABFiles.txt
 * plain or enciphered, and the tests check the returned names, the version file, the lists and the
 * copied bundles. A test that writes files deletes its own folder first, so nothing from an
 * earlier run can satisfy or spoil a check.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "framework/ciphers/MD5Utils.h"
#include "framework/ciphers/XXTEAHelper.h"
#include "framework/settings/FrameworkSettings.h"
#include "tools/packer/PatchPacker.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps enciphered bytes unchanged. A file that can't be opened reads as an empty
// string, so a missing output shows up in the caller's comparison or parse.
std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}
// The stream is a temporary that closes at the end of its statement, so the bytes are written out
// before a caller goes on to MakePatch.
void Write(const fs::path& p, const std::string& bytes) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}
std::string Md5(const std::string& b) { return GameFramework::MD5Utils::MD5Bytes(b.data(), b.size()); }

// A packed folder: ABFiles.txt over the given (name, stored, bytes) bundles.
void Pack(const fs::path& dir, const std::vector<std::array<std::string, 3>>& bundles, bool enciphered) {
  // Gives 1|1.0.0 for a plain list and 1|1.0.0|0|seed for an enciphered one; the tests look for
  // the last two fields again in the patch's own first line.
  std::string list = "1|1.0.0" + std::string(enciphered ? "|0|seed" : "");
  for (const auto& [name, stored, bytes] : bundles) {
    Write(dir / stored, bytes);
    // For ui/same.pak3d holding the text same, the row is its name, its stored path, the MD5, 4
    // and 1. The closing 1 lets a test tell an untouched row from one the patch has given its own
    // version.
    list += "\n" + name + "|" + stored + "|" + Md5(bytes) + "|" + std::to_string(bytes.size()) + "|1";
  }
  list += "\n";
  if (enciphered) {
    // The whole list is enciphered as one block, line breaks included, so it can't be split into
    // lines until it is decrypted with the same key.
    auto sealed = GameFramework::Tools::XXTEAHelper::Encrypt(std::vector<std::uint8_t>(list.begin(), list.end()),
                                                            GameFramework::FrameworkSettings::Instance().cipherKey8);
    list.assign(sealed.begin(), sealed.end());
  }
  Write(dir / "ABFiles.txt", list);
}

TEST(PatchPackerTest, OnlyChangedAndNewBundlesGoIntoThePatchUnderPlainNames) {
  for (bool enciphered : {false, true}) {
    const char* tmp = std::getenv("TOLVANE_TEST_TMP");
    const fs::path root = fs::path(tmp ? tmp : "/tmp/tolvane-tools") / "patchpack" / (enciphered ? "sealed" : "plain");
    fs::remove_all(root);
    Pack(root / "old", {{{"data/config.pak3d", "data/config.pak3d", "tables v1"}},
                        {{"textures/bg.png.pak3d", "textures/bg.png.pak3d", "picture v1"}},
                        {{"ui/same.pak3d", "ui/same.pak3d", "same"}}}, enciphered);
    Pack(root / "new", {{{"data/config.pak3d", "data/config.pak3d", "tables v2"}},
                        {{"data/levels.pak3d", "data/levels.pak3d", "a new level"}},
                        {{"textures/bg.png.pak3d", "textures/bg.png.pak3d", "picture v2"}},
                        {{"ui/same.pak3d", "ui/same.pak3d", "same"}}}, enciphered);
    // The closing 3 is the core version: it comes back as CoreResVersion, as the folder core/3 and
    // as the last field of a changed row.
    packer::PatchPackOptions o{root / "old", root / "new", root / "out", "patch", "com.tolvane", "1.0", 3};
    const auto r = packer::MakePatch(o);
    ASSERT_TRUE(r.ok) << (r.errors.empty() ? "" : r.errors[0]);
    EXPECT_EQ(r.changed, (std::vector<std::string>{"data/config.pak3d", "data/levels.pak3d", "textures/bg.png.pak3d"}));

    const auto info = nlohmann::json::parse(Read(root / "out/patch/com.tolvane/1.0/AppVersionInfo.txt"));
    EXPECT_EQ(info["CoreResVersion"], 3);
    EXPECT_EQ(info["CoreResURL"], "core/");
    EXPECT_EQ(info["CommonResVersion"], 0);

    std::string list = Read(root / "out/patch/core/3/ABFiles.txt");
    if (enciphered) {
      auto plain = GameFramework::Tools::XXTEAHelper::Decrypt(std::vector<std::uint8_t>(list.begin(), list.end()),
                                                             GameFramework::FrameworkSettings::Instance().cipherKey8);
      list.assign(plain.begin(), plain.end());
    }
    EXPECT_EQ(list.substr(0, list.find('\n')), enciphered ? "3|patch3|0|seed" : "3|patch3");
    // The unchanged bundle stays in the list with its old version 1, and its stored name becomes
    // its MD5 although the patch carries no such file. The new one has 11 bytes and version 3.
    EXPECT_NE(list.find("ui/same.pak3d|" + Md5("same") + "|" + Md5("same") + "|4|1\n"), std::string::npos);
    EXPECT_NE(list.find("data/levels.pak3d|" + Md5("a new level") + "|" + Md5("a new level") + "|11|3\n"),
              std::string::npos);
    EXPECT_EQ(Read(root / "out/patch/core/3" / Md5("picture v2")), "picture v2");
    EXPECT_FALSE(fs::exists(root / "out/patch/core/3" / Md5("same")));
  }
}

TEST(PatchPackerTest, BundlesNamedForTheCommonPatchLeaveTheCoreListForAPlainCommonOne) {
  const char* tmp = std::getenv("TOLVANE_TEST_TMP");
  const fs::path root = fs::path(tmp ? tmp : "/tmp/tolvane-tools") / "patchpack" / "common";
  fs::remove_all(root);
  Pack(root / "old", {{{"data/config.pak3d", "data/config.pak3d", "tables v1"}}}, true);
  Pack(root / "new", {{{"data/config.pak3d", "data/config.pak3d", "tables v2"}},
                      {{"textures/far.png.pak3d", "textures/far.png.pak3d", "far away"}}}, true);
  packer::PatchPackOptions o{root / "old", root / "new", root / "out", "patch", "com.tolvane", "1.0", 2};
  // A name given here moves the bundle to the common patch, though it is new in this content and
  // would otherwise count as changed in the core one.
  o.common = {"textures/far.png.pak3d"};
  o.commonVersion = 4;
  const auto r = packer::MakePatch(o);
  ASSERT_TRUE(r.ok) << (r.errors.empty() ? "" : r.errors[0]);
  EXPECT_EQ(r.changed, (std::vector<std::string>{"data/config.pak3d"}));
  EXPECT_EQ(r.common, (std::vector<std::string>{"textures/far.png.pak3d"}));
  const auto info = nlohmann::json::parse(Read(root / "out/patch/com.tolvane/1.0/AppVersionInfo.txt"));
  EXPECT_EQ(info["CommonResVersion"], 4);
  EXPECT_EQ(info["CommonResURL"], "common/");
  // The common folder has no version level, unlike core/2, and its list is read here without
  // decrypting.
  const std::string common = Read(root / "out/patch/common/ABFiles.txt");
  EXPECT_EQ(common.substr(0, common.find('\n')), "4|common4|0|seed") << "plain, with the core list's key";
  EXPECT_NE(common.find("textures/far.png.pak3d|" + Md5("far away") + "|" + Md5("far away") + "|8|4\n"),
            std::string::npos);
  EXPECT_EQ(Read(root / "out/patch/common" / Md5("far away")), "far away");
  auto core = Read(root / "out/patch/core/2/ABFiles.txt");
  // The list has to be decrypted first: the name couldn't be expected in the enciphered bytes, and
  // the check would pass for nothing.
  auto plain = GameFramework::Tools::XXTEAHelper::Decrypt(std::vector<std::uint8_t>(core.begin(), core.end()),
                                                         GameFramework::FrameworkSettings::Instance().cipherKey8);
  EXPECT_EQ(std::string(plain.begin(), plain.end()).find("far.png"), std::string::npos);
  // A name the newer content lacks is a mistake worth stopping for.
  o.common = {"textures/none.pak3d"};
  EXPECT_FALSE(packer::MakePatch(o).ok);
}

TEST(PatchPackerTest, AnEncipheredListIsReadWhateverBytesItsFirstLineHolds) {
  const char* tmp = std::getenv("TOLVANE_TEST_TMP");
  const fs::path root = fs::path(tmp ? tmp : "/tmp/tolvane-tools") / "patchpack" / "bar";
  // A list whose enciphered bytes hold a "|" before their first line break was once taken for a plain one.
  for (int salt = 0;; ++salt) {
    ASSERT_LT(salt, 500) << "no enciphered list with a bar in its first line";
    fs::remove_all(root);
    Pack(root / "old", {{{"data/config.pak3d", "data/config.pak3d", "tables v1"}}}, true);
    // The salt changes the bundle's bytes, so its MD5 in the list differs on each try, and the
    // enciphered bytes with it. No salt gives tables v1, so the bundle always counts as changed.
    Pack(root / "new", {{{"data/config.pak3d", "data/config.pak3d", "tables " + std::to_string(salt)}}}, true);
    const std::string sealed = Read(root / "new/ABFiles.txt");
    if (sealed.substr(0, sealed.find('\n')).find('|') == std::string::npos) continue;
    const auto r = packer::MakePatch({root / "old", root / "new", root / "out", "patch", "com.tolvane", "1.0", 2});
    ASSERT_TRUE(r.ok) << r.errors.front();
    EXPECT_EQ(r.changed, (std::vector<std::string>{"data/config.pak3d"}));
    break;
  }
}

TEST(PatchPackerTest, AMissingListOrPackageNameFailsWithALine) {
  packer::PatchPackOptions o{"/nowhere/old", "/nowhere/new", "/tmp/unused", "patch", "com.tolvane", "1.0", 2};
  auto r = packer::MakePatch(o);
  EXPECT_FALSE(r.ok);
  ASSERT_FALSE(r.errors.empty());
  EXPECT_NE(r.errors[0].find("ABFiles.txt"), std::string::npos);
  o.package.clear();
  EXPECT_FALSE(packer::MakePatch(o).ok);
}

}  // namespace

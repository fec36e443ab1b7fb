// The bundle list text form, the patch manifest and the two bundle services.
#include <gtest/gtest.h>

#include "framework/settings/AppSetting.h"
#include "resources/ABResInfo.h"
#include "resources/AssetPackBundleServices.h"
#include "resources/PatchManifest.h"
#include "resources/StreamingBundleServices.h"
#include "tests/resources/ResFixture.h"

using namespace GameFramework;

namespace {

struct ListCase {
  const char* text;
  bool encrypted;
  const char* seed;  // nullptr: absent
  int entries;
  int firstVersion;
};

TEST(PatchManifestTest, ReadsHeaderAndEntries) {
  const ListCase cases[] = {
      {"3|v", false, nullptr, 0, 0},
      {"3|v|x\na|a|m|1", false, nullptr, 1, 3},            // four fields: the list's version
      {"3|v|x|\na|a|m|1", true, "", 1, 3},                 // four header fields: enciphered, empty seed
      {"3|v|x|key\na|a|m|1|7", true, "key", 1, 7},          // five fields: own version
      {"3|v\na|a|m|1|7|extra", false, nullptr, 1, 3},       // six fields: the list's version again
      {"3|v\na|a|m\n\n", false, nullptr, 0, 0},             // three fields and empty lines are skipped
      {"3|v|x\r\na|a|m|12| 5\r\n", false, nullptr, 1, 5},    // CR stays in the last field; numbers allow white space
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    PatchManifest m(c.text);
    EXPECT_EQ(m.ResourceVersion, 3);
    EXPECT_EQ(m.ResourceVersionData, "v");
    EXPECT_EQ(m.IsEncrypAB, c.encrypted);
    EXPECT_EQ(m.RandomSeed().has_value(), c.seed != nullptr);
    if (c.seed) { EXPECT_EQ(*m.RandomSeed(), c.seed); }
    ASSERT_EQ(static_cast<int>(m.DicPatchInfo().size()), c.entries);
    if (c.entries) { EXPECT_EQ(m.DicPatchInfo().begin()->second.Version, c.firstVersion); }
  }
}

TEST(PatchManifestTest, MalformedListsThrow) {
  for (const char* text : {"x|v", "3", "3|v\na|a|m|big", "3|v\na|a|m|1|seven", "3|v\na|a|m|1\na|b|m|2",
                           "3|v\na|a|m|-1"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(PatchManifest m(text), std::runtime_error);
  }
}

TEST(PatchManifestTest, EmptyTextGivesEmptyManifest) {
  PatchManifest m("");
  EXPECT_EQ(m.ResourceVersion, 0);
  EXPECT_FALSE(m.IsEncrypAB);
  EXPECT_TRUE(m.DicPatchInfo().empty());
}

TEST(PatchManifestTest, StoredNamesThatWouldLeaveTheFolderAreRefused) {
  struct Case {
    const char* name;
    bool kept;
  };
  const Case cases[] = {{"ui/icon.pak3d", true}, {"Tolvane", true},     {"../x.pak3d", false},
                        {"/etc/passwd", false},  {"a//b", false},       {"a/./b", false},
                        {"a\\b", false},         {"c:/x", false},        {"a/..", false},
                        {"a b", false},          {"a/", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PatchManifest m(std::string("1|v\nkey|") + c.name + "|m|1|1");
    EXPECT_EQ(m.ContainsByBundleName("key"), c.kept);
  }
}

TEST(PatchManifestTest, CompareWithAnotherList) {
  PatchManifest m("1|v\na|a|AA|1|2\nb|b|BB|1|5");
  PatchElement e;
  e.EName = "a";
  e.MD5 = "AA";
  e.Version = 3;
  EXPECT_EQ(m.CheckVer(e), 1);
  e.Version = 2;
  EXPECT_EQ(m.CheckVer(e), 0);
  e.Version = 1;
  EXPECT_EQ(m.CheckVer(e), 2);
  EXPECT_TRUE(m.ContainsByMD5(e));
  e.MD5 = "aa";
  EXPECT_FALSE(m.ContainsByMD5(e));
  e.EName = "zz";
  e.MD5 = "BB";
  EXPECT_EQ(m.CheckVer(e), 1);
  EXPECT_FALSE(m.ContainsByMD5(e));
  PatchElement out;
  ASSERT_TRUE(m.TryGetValue("b", out));
  EXPECT_EQ(out.GetFileString(), "b|b|BB|1|5");
}

TEST(ABResInfoTest, FourFieldEntriesAndTheStreamingFlag) {
  ABResInfo streaming("4|v\na|sa|m|9\nshort|x\n", true);
  EXPECT_EQ(streaming.Version, 4);
  ASSERT_EQ(streaming.dicFileInfo.size(), 1u);
  EXPECT_EQ(streaming.dicFileInfo["a"].Version, 4);
  EXPECT_EQ(streaming.dicFileInfo["a"].GetFileString(), "a|m|9|True|4");
  ABResInfo plain("4|v\na|sa|m|9", false);
  EXPECT_EQ(plain.dicFileInfo["a"].Version, 0);
  EXPECT_THROW(ABResInfo("4|v\na|sa|m|9\na|sb|m|9", true), std::runtime_error);
  plain.Dispose();
  EXPECT_TRUE(plain.dicFileInfo.empty());
}

class BundleServicesTest : public restest::ResFixture {};

TEST_F(BundleServicesTest, StreamingAnswersFromTheList) {
  StreamingBundleServices s;
  EXPECT_FALSE(s.CheckHaveLocalAsset("ui/icon.pak3d"));
  s.ReadStreamingPatchManifest("1|v|x|seed\nui/icon.pak3d|ui/icon.pak3d|m|10|4");
  EXPECT_TRUE(s.CheckHaveLocalAsset("ui/icon.pak3d"));
  auto info = s.GetAssetBundleInfo("ui/icon.pak3d");
  EXPECT_EQ(info.LocalPath(), AppSetting::ABStreamingAssetsPath() + "ui/icon.pak3d");
  EXPECT_EQ(info.Version(), 4);
  EXPECT_TRUE(info.IsEncrypAB());
  EXPECT_EQ(info.RandomSeed().value_or("-"), "seed");
  EXPECT_TRUE(info.IsInAPP());
  auto missing = s.GetAssetBundleInfo("nope.pak3d");
  EXPECT_TRUE(missing.LocalPath().empty());
  EXPECT_FALSE(missing.IsEncrypAB());
  EXPECT_EQ(Count("Not found element in patch manifest : nope.pak3d"), 1);
}

TEST_F(BundleServicesTest, AssetPackMarksInAppOnlyForInstallTimeBundles) {
  for (auto type : {GPAssetPackType::InstallTime, GPAssetPackType::FastFollow, GPAssetPackType::Ondemand}) {
    AssetPackBundleServices s("1|v\na.pak3d|a.pak3d|m|1|1", "/pack", type);
    EXPECT_TRUE(s.CheckHaveLocalAsset("anything"));
    EXPECT_EQ(s.GetAssetBundleInfo("a.pak3d").LocalPath(), "/pack/a.pak3d");
    EXPECT_EQ(s.GetAssetBundleInfo("a.pak3d").IsInAPP(), type == GPAssetPackType::InstallTime);
    EXPECT_FALSE(s.GetRawAssetInfo("a.pak3d").IsInAPP());
  }
}

}  // namespace

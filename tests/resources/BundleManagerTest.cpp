// Bundle manager: dependencies, reference counts, the delayed unload,
// enciphered bundles, and loads that cannot be located.
#include <gtest/gtest.h>

#include "engine/assets/TextAsset.h"
#include "engine/core/Time.h"
#include "resources/AssetBundleManager.h"
#include "resources/BundleDebugReport.h"
#include "tests/resources/ResFixture.h"

using namespace GameFramework;
using restest::Text;

namespace {

class BundleManagerTest : public restest::ResFixture {
 protected:
  void AddChain(bool enciphered = false) {
    AddBundle("ui/dep.pak3d", {{"Dep.txt", "TextAsset", Text("dep")}}, {}, enciphered);
    AddBundle("ui/main.pak3d", {{"Main.txt", "TextAsset", Text("main")}}, {"ui/dep.pak3d"}, enciphered);
  }
  std::shared_ptr<LoadedAssetBundle> Rec(const std::string& n) {
    auto it = AssetBundleManager::LoadedBundles().find(n);
    return it == AssetBundleManager::LoadedBundles().end() ? nullptr : it->second;
  }
  // Loads until the operation is done (bounded).
  void Await(const std::shared_ptr<AssetBundleLoadBundleOperation>& op) {
    for (int i = 0; i < 20 && !op->IsDone(); ++i) Frame();
    ASSERT_TRUE(op->IsDone());
  }
};

TEST_F(BundleManagerTest, LoadsWithDependenciesAndCountsReferences) {
  AddChain();
  StartPipeline();
  auto op = AssetBundleManager::LoadAssetBundleAsync("ui/main.pak3d");
  Await(op);
  ASSERT_TRUE(op->GetAssetBundle());
  ASSERT_TRUE(Rec("ui/dep.pak3d"));
  EXPECT_EQ(Rec("ui/main.pak3d")->m_ReferencedCount, 1);
  EXPECT_EQ(Rec("ui/dep.pak3d")->m_ReferencedCount, 1);

  // A second load of a loaded bundle adds one to it and to each loaded dependency.
  Await(AssetBundleManager::LoadAssetBundleAsync("ui/main.pak3d"));
  EXPECT_EQ(Rec("ui/main.pak3d")->m_ReferencedCount, 2);
  EXPECT_EQ(Rec("ui/dep.pak3d")->m_ReferencedCount, 2);
}

TEST_F(BundleManagerTest, SecondDirectLoadInFlightAddsNoReferenceButDependencyRequestsDo) {
  AddChain();
  StartPipeline();
  AssetBundleManager::LoadAssetBundleAsync("ui/dep.pak3d");
  AssetBundleManager::LoadAssetBundleAsync("ui/dep.pak3d");  // direct: no count
  AssetBundleManager::LoadAssetBundleAsync("ui/main.pak3d");  // asks for dep as a dependency
  EXPECT_EQ(AssetBundleManager::PendingRefCount("ui/dep.pak3d"), 1);
  Frames(3);
  ASSERT_TRUE(Rec("ui/dep.pak3d"));
  EXPECT_EQ(Rec("ui/dep.pak3d")->m_ReferencedCount, 2);
}

TEST_F(BundleManagerTest, UnloadsSixtySecondsAfterTheLastReleaseUnlessReloaded) {
  AddChain();
  StartPipeline();
  auto op = AssetBundleManager::LoadAssetBundleAsync("ui/main.pak3d");
  Await(op);
  Await(AssetBundleManager::LoadAssetBundleAsync("ui/main.pak3d"));
  AssetBundleManager::UnloadAssetBundle("ui/main.pak3d");
  AssetBundleManager::UnloadAssetBundle("ui/main.pak3d");
  EXPECT_EQ(Rec("ui/main.pak3d")->m_ReferencedCount, 0);
  EXPECT_FLOAT_EQ(Rec("ui/main.pak3d")->m_retrieveStartTime, 60.0f);

  Frames(30 * 60);  // half the interval
  ASSERT_TRUE(Rec("ui/main.pak3d"));
  Await(AssetBundleManager::LoadAssetBundleAsync("ui/main.pak3d"));  // cancels the countdown
  Frames(61 * 60);
  ASSERT_TRUE(Rec("ui/main.pak3d"));
  EXPECT_EQ(Rec("ui/main.pak3d")->m_ReferencedCount, 1);

  AssetBundleManager::UnloadAssetBundle("ui/main.pak3d");
  engine::Time::SetTimeScale(0);
  Frames(61 * 60);
  EXPECT_TRUE(Rec("ui/main.pak3d")) << "countdowns stand still at time scale 0";
  engine::Time::SetTimeScale(1);
  Frames(61 * 60);
  EXPECT_FALSE(Rec("ui/main.pak3d"));
  EXPECT_FALSE(Rec("ui/dep.pak3d")) << "its dependency was released with it";
}

TEST_F(BundleManagerTest, AReleaseWithoutALoadLeavesTheCountAtZeroAndTheNextLoadIsCounted) {
  AddChain();
  StartPipeline();
  Await(AssetBundleManager::LoadAssetBundleAsync("ui/main.pak3d"));
  for (int i = 0; i < 3; ++i) AssetBundleManager::UnloadAssetBundle("ui/main.pak3d");
  EXPECT_EQ(Rec("ui/main.pak3d")->m_ReferencedCount, 0);
  EXPECT_EQ(Rec("ui/dep.pak3d")->m_ReferencedCount, 0);
  // Reloaded while counting down, it is held again and outlives the countdown.
  Await(AssetBundleManager::LoadAssetBundleAsync("ui/main.pak3d"));
  EXPECT_EQ(Rec("ui/main.pak3d")->m_ReferencedCount, 1);
  Frames(61 * 60);
  EXPECT_TRUE(Rec("ui/main.pak3d"));
}

TEST_F(BundleManagerTest, EncipheredBundlesReadBehindTheHeaderAndConfigBundlesWhole) {
  AddChain(/*enciphered=*/true);
  AddBundle("data/config.pak3d", {{"LevelConfig.json", "TextAsset", Text("{\"Datas\":[]}")}}, {}, true);
  StartPipeline(/*enciphered=*/true);
  auto main = AssetBundleManager::LoadAssetBundleAsync("ui/main.pak3d");
  auto config = AssetBundleManager::LoadAssetBundleAsync("data/config.pak3d");
  EXPECT_EQ(AssetBundleManager::BundleOffset(), 512u);
  Await(main);
  Await(config);
  ASSERT_TRUE(main->GetAssetBundle());
  ASSERT_TRUE(config->GetAssetBundle());
  auto* table = config->GetAssetBundle()->bundle()->LoadAsset<engine::TextAsset>("LevelConfig");
  ASSERT_TRUE(table);
  EXPECT_EQ(table->text(), "{\"Datas\":[]}");
}

TEST_F(BundleManagerTest, ConfigBundleWithTheWrongKeyFailsCleanly) {
  AddBundle("data/config.pak3d", {{"A.json", "TextAsset", Text("{}")}}, {}, true);
  StartPipeline(/*enciphered=*/true, /*seed=*/"not-the-key");
  auto op = AssetBundleManager::LoadAssetBundleAsync("data/config.pak3d");
  Await(op);
  EXPECT_FALSE(op->GetAssetBundle());
  EXPECT_EQ(AssetBundleManager::LoadErrors().count("data/config.pak3d"), 1u);
}

TEST_F(BundleManagerTest, BundlesNoListKnowsEndTheirLoadsWithAnError) {
  AddBundle("ui/real.pak3d", {{"A.txt", "TextAsset", Text("a")}}, {"ui/ghost.pak3d"});
  StartPipeline();
  auto unknown = AssetBundleManager::LoadAssetBundleAsync("ui/nowhere.pak3d");
  auto withGhostDependency = AssetBundleManager::LoadAssetBundleAsync("ui/real.pak3d");
  Await(unknown);
  Await(withGhostDependency);
  EXPECT_FALSE(unknown->GetAssetBundle());
  EXPECT_FALSE(withGhostDependency->GetAssetBundle());
  EXPECT_EQ(Count("[ui/nowhere.pak3d]本地资源未找到 offset=0"), 1);
}

TEST_F(BundleManagerTest, LoadsBeforeTheManifestAreRefused) {
  AddChain();
  StartPipeline();
  AssetBundleManager::SetAssetBundleManifestObject(nullptr);
  AssetBundleManager::LoadAssetBundleAsync("ui/main.pak3d");
  EXPECT_EQ(AssetBundleManager::LoadingCount(), 0);
  EXPECT_EQ(Count("Please initialize AssetBundleManifest by calling AssetBundleManager.Initialize()"), 1);
}

TEST_F(BundleManagerTest, UnloadAllKeepsListedBundlesTheirDependenciesAndTheGameManifest) {
  AddChain();
  AddBundle("ui/other.pak3d", {{"O.txt", "TextAsset", Text("o")}});
  StartPipeline();
  Await(AssetBundleManager::LoadAssetBundleAsync("ui/main.pak3d"));
  Await(AssetBundleManager::LoadAssetBundleAsync("ui/other.pak3d"));
  std::vector<std::string> keep = {"ui/main.pak3d"};
  AssetBundleManager::Instance()->UnloadAllAssetBundlesExcept(keep);
  EXPECT_EQ(keep, (std::vector<std::string>{"ui/main.pak3d", "Tolvane"}));
  EXPECT_TRUE(Rec("ui/main.pak3d"));
  EXPECT_TRUE(Rec("ui/dep.pak3d"));
  EXPECT_FALSE(Rec("ui/other.pak3d"));
  EXPECT_EQ(AssetBundleManager::OperationCount(), 0);
}

TEST_F(BundleManagerTest, ForcedUnloadOfACountingDownBundleLeavesNoStaleCandidate) {
  AddChain();
  StartPipeline();
  Await(AssetBundleManager::LoadAssetBundleAsync("ui/dep.pak3d"));
  AssetBundleManager::UnloadAssetBundle("ui/dep.pak3d");
  AssetBundleManager::ForceUnloadAssetBundle("ui/dep.pak3d");
  Await(AssetBundleManager::LoadAssetBundleAsync("ui/dep.pak3d"));
  Frames(61 * 60);
  EXPECT_TRUE(Rec("ui/dep.pak3d")) << "the old countdown must not unload the new record";
}

}  // namespace


namespace {

TEST_F(BundleManagerTest, DebugReportListsBundlesAndMissingDependencies) {
  AddChain();
  StartPipeline();
  EXPECT_EQ(AssetBundleManager::GetDebugReport().BundleCount, 0);
  auto op = AssetBundleManager::LoadAssetBundleAsync("ui/main.pak3d");
  Await(op);
  AssetBundleManager::ForceUnloadAssetBundle("ui/dep.pak3d");
  auto report = AssetBundleManager::GetDebugReport();
  ASSERT_EQ(report.BundleCount, 1);
  ASSERT_EQ(report.ProviderInfos.size(), 1u);
  const auto& main = report.ProviderInfos[0];
  EXPECT_EQ(main.BundleName, "ui/main.pak3d");
  ASSERT_EQ(main.DependCount, 1);
  EXPECT_EQ(main.DependBundleInfos[0].Status, 5);
  EXPECT_EQ(main.DependBundleInfos[0].RefCount, 0);
  auto back = DebugReport::Deserialize(DebugReport::Serialize(report));
  EXPECT_EQ(back.BundleCount, 1);
  EXPECT_EQ(back.ProviderInfos.at(0).BundleName, "ui/main.pak3d");
  EXPECT_EQ(DebugReport::Deserialize({'{', 'x'}).BundleCount, 0);
}

TEST(StreamingAssetsHelperTest, AsksThePlatformOncePerPath) {
  StreamingAssetsHelper2::Reset();
  int asked = 0;
  StreamingAssetsHelper2::SetCheckAssetExist([&](const std::string& p) {
    ++asked;
    return p == "yes";
  });
  EXPECT_FALSE(StreamingAssetsHelper2::FileExists("no"));
  EXPECT_FALSE(StreamingAssetsHelper2::FileExists("no"));
  EXPECT_TRUE(StreamingAssetsHelper2::FileExists("yes"));
  EXPECT_EQ(asked, 2);
  StreamingAssetsHelper2::Reset();
}

}  // namespace

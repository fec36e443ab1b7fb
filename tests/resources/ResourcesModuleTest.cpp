// The resources module: one loader per bundle name, handlers once in request
// order on a later frame, the load budget, unloads and the unload-all.
#include <gtest/gtest.h>

#include "engine/assets/TextAsset.h"
#include "framework/settings/AppSetting.h"
#include "resources/AssetBundleManager.h"
#include "tests/resources/ResFixture.h"

using namespace GameFramework;
using restest::Text;

namespace {

class ResourcesModuleTest : public restest::ResFixture {
 protected:
  // The base SetUp has to run first, since it empties the folder these three bundles are written
  // to. Tests add further bundles before they call StartPipeline.
  void SetUp() override {
    ResFixture::SetUp();
    AddBundle("ui/icon.pak3d", {{"UI/Icon.txt", "TextAsset", Text("icon")}});
    AddBundle("data/config.pak3d", {{"LevelConfig.json", "TextAsset", Text("{}")}});
    AddBundle("ui/other.pak3d", {{"Other.txt", "TextAsset", Text("o")}});
  }
  // Runs frames until the condition holds (bounded).
  void Until(const std::function<bool()>& done) {
    // Thirty frames bound the wait, so a handler that is not called fails the test instead of
    // hanging it. The fatal assertion leaves this helper only; the calling test runs on.
    for (int i = 0; i < 30 && !done(); ++i) Frame();
    ASSERT_TRUE(done());
  }
};

TEST_F(ResourcesModuleTest, CaseVariantsShareOneLoaderAndEachHandlerRunsOnceInOrder) {
  StartPipeline();
  // Bare record pointers are kept to compare identity: both handlers must receive the very same
  // record.
  std::vector<std::pair<std::string, ResourcesInfo*>> calls;
  auto a = rm->LoadAsset("UI/Icon", [&](const ResourcesInfoPtr& r) { calls.push_back({"a", r.get()}); }, {1});
  auto b = rm->LoadAsset("ui/icon", [&](const ResourcesInfoPtr& r) { calls.push_back({"b", r.get()}); }, {2});
  EXPECT_EQ(a, b);
  EXPECT_EQ(a->bundleName, "ui/icon.pak3d");
  EXPECT_TRUE(calls.empty()) << "nothing is answered inside the call";
  Until([&] { return calls.size() == 2; });
  EXPECT_EQ(calls[0].first, "a");
  EXPECT_EQ(calls[1].first, "b");
  ASSERT_TRUE(calls[0].second);
  EXPECT_EQ(calls[0].second, calls[1].second);
  // The requests passed 1 and then 2 while the load was pending, and the later arguments replaced
  // the earlier ones.
  EXPECT_EQ(calls[0].second->GetArg<int>(0), 2) << "arguments of the last request before the load ended";
  EXPECT_EQ(calls[0].second->bundleName, "ui/icon.pak3d");
  auto* text = dynamic_cast<engine::TextAsset*>(calls[0].second->mainObject());
  ASSERT_TRUE(text);
  EXPECT_EQ(text->text(), "icon");
  Frames(3);
  EXPECT_EQ(calls.size(), 2u) << "each handler runs once";

  // A loaded bundle answers in the next update with the same record and its first arguments.
  ResourcesInfo* again = nullptr;
  rm->LoadAsset("UI/ICON", [&](const ResourcesInfoPtr& r) { again = r.get(); }, {3});
  EXPECT_FALSE(again);
  Frame();
  EXPECT_EQ(again, calls[0].second);
  // The 3 passed with this request is not taken over, because the record was complete already.
  // Index 5 lies beyond the single argument and yields the default 0.
  EXPECT_EQ(again->GetArg<int>(0), 2);
  EXPECT_EQ(again->GetArg<int>(5), 0);
}

TEST_F(ResourcesModuleTest, AtMostOneHundredQueuedLoadsRunAtOnce) {
  // One bundle more than the budget of 100, so exactly one request has to wait.
  for (int i = 0; i < 101; ++i) AddBundle("b/" + std::to_string(i) + ".pak3d", {{"x.txt", "TextAsset", Text("x")}});
  StartPipeline();
  int done = 0;
  for (int i = 0; i < 101; ++i) rm->LoadAsset("b/" + std::to_string(i), [&](const ResourcesInfoPtr&) { ++done; });
  // Updates the module without stepping the engine, so the test sees the queue just after loads
  // were started: 100 slots used, one request left waiting.
  rm->Update(0, 0);
  EXPECT_EQ(rm->freeLoadSlots(), 0);
  EXPECT_EQ(rm->WaitingCount(), 1u);
  Until([&] { return done == 101; });
  EXPECT_EQ(rm->freeLoadSlots(), 100);
  EXPECT_FALSE(rm->isWorking());
  // Answers from loaded records also give a slot back: the budget grows past 100.
  rm->LoadAsset("b/0", nullptr);
  Frame();
  EXPECT_EQ(rm->freeLoadSlots(), 101);
}

TEST_F(ResourcesModuleTest, NothingStartsWhileIdleOrInThePackageMode) {
  StartPipeline();
  bool called = false;
  rm->LoadAsset("ui/icon", [&](const ResourcesInfoPtr&) { called = true; });
  AppSetting::SetUseNewRes(true);
  // The request stays queued while the package mode is on and is served once the mode is switched
  // off, so it is delayed and not dropped.
  Frames(5);
  EXPECT_FALSE(called);
  AppSetting::SetUseNewRes(false);
  Until([&] { return called; });
}

TEST_F(ResourcesModuleTest, UnloadAndReloadGivesANewRecord) {
  StartPipeline();
  ResourcesInfoPtr first;
  rm->LoadAsset("ui/icon", [&](const ResourcesInfoPtr& r) { first = r; });
  Until([&] { return first != nullptr; });
  // Unloading by path goes through the same name folding as loading: UI/Icon finds the record of
  // ui/icon.pak3d. The record the test still holds stays readable and is marked as unloaded.
  rm->UnloadUnusedBundle("UI/Icon");
  EXPECT_TRUE(first->isUnloaded);
  EXPECT_FALSE(rm->GetBundleInfo("ui/icon.pak3d"));
  // A record released before and a path that was not loaded each give their own message, and
  // neither call throws.
  rm->UnloadUnusedBundle(first);
  EXPECT_EQ(Count("卸载资源失败,资源已经被释放了[ui/icon.pak3d]"), 1);
  rm->UnloadUnusedBundle("ui/never");
  EXPECT_EQ(Count("卸载资源失败，未找到资源：[ui/never.pak3d]"), 1);

  ResourcesInfoPtr second;
  rm->LoadAsset("ui/icon", [&](const ResourcesInfoPtr& r) { second = r; });
  Until([&] { return second != nullptr; });
  EXPECT_NE(first, second);
  EXPECT_TRUE(second->MyAssetBundle());
}

TEST_F(ResourcesModuleTest, UnloadAllKeepsConfigAndListedBundlesAndAppendsToTheCallersList) {
  StartPipeline();
  int loaded = 0;
  for (const char* p : {"data/config", "ui/icon", "ui/other"}) rm->LoadAsset(p, [&](const ResourcesInfoPtr&) { ++loaded; });
  Until([&] { return loaded == 3; });
  // Both entries fold to ui/icon.pak3d, which brings the one duplicate message expected below,
  // while the bundle itself is kept.
  std::vector<std::string> keep = {"UI/Icon", "ui/icon"};
  rm->UnloadAllAssetBundle(keep);
  // The call adds the config path to the vector it was given, so a caller that reuses its list
  // finds it one entry longer.
  EXPECT_EQ(keep.back(), "data/config");
  EXPECT_TRUE(rm->GetBundleInfo("data/config.pak3d"));
  EXPECT_TRUE(rm->GetBundleInfo("ui/icon.pak3d"));
  EXPECT_FALSE(rm->GetBundleInfo("ui/other.pak3d"));
  EXPECT_EQ(Count("ResourcesModule:资源重复[ui/icon.pak3d]"), 1);
  EXPECT_EQ(AssetBundleManager::LoadedBundles().count("ui/other.pak3d"), 0u);
  EXPECT_EQ(rm->freeLoadSlots(), 100);
}

TEST_F(ResourcesModuleTest, MissingBundleStillAnswersWithARecordWithoutBundle) {
  StartPipeline();
  ResourcesInfoPtr got;
  bool called = false;
  rm->LoadAsset("ui/missing", [&](const ResourcesInfoPtr& r) {
    called = true;
    got = r;
  });
  // The handler runs for a failed load too, so callers have to test the record's bundle and not
  // wait for a missing answer.
  Until([&] { return called; });
  ASSERT_TRUE(got);
  EXPECT_FALSE(got->MyAssetBundle());
  EXPECT_EQ(got->mainObject(), nullptr);
  EXPECT_EQ(Count("LoadrIDui/missing.pak3d异常"), 1);
}

TEST_F(ResourcesModuleTest, SceneNamesAndLoaderKinds) {
  StartPipeline();
  auto loader = rm->LoadScene("Levels/Level1", nullptr, false, nullptr);
  auto* scene = dynamic_cast<SceneLoader*>(loader.get());
  ASSERT_TRUE(scene);
  // The path is lowercased and wrapped as scene/ plus path plus .scene.pak3d, while sceneName
  // keeps the last segment with its capitals.
  EXPECT_EQ(scene->bundleName, "scene/levels/level1.scene.pak3d");
  EXPECT_EQ(scene->sceneName, "Level1");
  // A name cached as an asset loader cannot become a scene loader.
  rm->LoadAssetNoExtName("scene/x.scene.pak3d", nullptr);
  // X folds to scene/x.scene.pak3d, the name under which the line above cached an asset loader.
  // The cast to a scene loader fails by exception, not by a null result.
  EXPECT_THROW(rm->LoadScene("X", nullptr, false, nullptr), std::bad_cast);
}

TEST_F(ResourcesModuleTest, SceneBundleLoadsTheSceneAndReportsProgressEndingAtOne) {
  AddBundle("scene/levels/level1.scene.pak3d", {}, {}, false, {"Scenes/Levels/Level1.scene.json"});
  StartPipeline();
  std::vector<float> progress;
  bool done = false;
  // A marker that is not null and is never dereferenced, so finding nullptr later proves that the
  // handler stored it.
  ResourcesInfo* record = reinterpret_cast<ResourcesInfo*>(1);
  rm->LoadScene("Levels/Level1", [&](const ResourcesInfoPtr& r) {
    done = true;
    record = r.get();
  }, false, [&](float p) { progress.push_back(p); });
  Until([&] { return done; });
  EXPECT_EQ(record, nullptr) << "scene loads give no record";
  ASSERT_FALSE(progress.empty());
  // Only the last report is fixed at 1; how many reports come before it depends on the frames the
  // load takes.
  EXPECT_FLOAT_EQ(progress.back(), 1.0f);
  EXPECT_EQ(Count("Finished loading scene Level1 in "), 1);
}

}  // namespace

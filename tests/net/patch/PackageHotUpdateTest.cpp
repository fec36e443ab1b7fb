// The hot update over the package pipeline's own package against the
// loopback server: the server holds a newer package version, the update
// fetches its files and switches the package, whose loads then answer the
// new content.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/assets/AssetBundleWriter.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Application.h"
#include "framework/GameFrameEntry.h"
#include "framework/settings/AppSetting.h"
#include "net/patch/FrameworkHotUpdate.h"
#include "resources/ResourceSdkServices.h"
#include "resources/ResourcesRegistration.h"
#include "resources/package/LocalFolderPackage.h"
#include "resources/package/YOResourcesModule.h"
#include "tests/net/NetFixture.h"
#include "tests/support/QuietCoreServices.h"
#include "tests/support/SaveFolders.h"

namespace {

using namespace GameFramework;
namespace fs = std::filesystem;

// Gives each test its own package folder on disk and its own folder on the loopback server. A test
// first ships an installed version, then boots the module, then publishes a newer version and runs
// the update.
class PackageHotUpdateTest : public nettest::NetFixture {
 protected:
  void SetUp() override {
    NetFixture::SetUp();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    root = nettest::Scratch() / (std::string("hot-") + info->name());
    // Removed before use, so that files left by an earlier run of the same test cannot pass for
    // downloaded ones.
    testsupport::RemoveSaveFolder(root);
    engine::ApplicationSettings app;
    app.persistentDataPath = (root / "pd").string();
    app.streamingAssetsPath = (root / "sa").string();
    engine::Application::Configure(app);
    RegisterResourceModules();
    testsupport::InstallQuietCore();
    folder = root / "sa" / AppSetting::PlatformName() / "ResPackage";
    // The server's folder of this game's packages (CDN domain, package, version).
    remote = std::string("hot-") + info->name() + "/com.tolvane.game/1.0.0";
    // Its three answers have to spell the same path as remote: the domain ends in "hot-" and the
    // test's name, followed by the package name and the install version. If one side changes
    // alone, the requests miss what Publish serves.
    class Sdk : public IResourceSdkServices {
     public:
      explicit Sdk(std::string d) : d_(std::move(d)) {}
      std::string GetGameNewCDNDomainByTeam(int) override { return d_; }
      std::string GetPackageName() override { return "com.tolvane.game"; }
      std::string GetInstallVersion() override { return "1.0.0"; }
      std::string d_;
    };
    ResourceSdkServices::Install(std::make_unique<Sdk>(Url(std::string("/hot-") + info->name())));
  }
  void TearDown() override {
    // The registry outlives a single test, so it is emptied before the next one boots its own
    // package.
    PackageRegistry::Reset();
    NetFixture::TearDown();
  }
  // One version: a bundle "texts" holding the text "greeting", stored under a name of its own.
  static std::pair<std::string, std::string> Version(const std::string& text, const std::string& file) {
    engine::AssetBundleWriter w("texts");
    w.AddAsset("Greeting.txt", "TextAsset", text);
    std::vector<std::uint8_t> built;
    // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and cannot stand
    // in a function that returns one.
    EXPECT_TRUE(w.Build(built));
    const nlohmann::json index = {
        {"bundles", {{{"name", "texts"}, {"file", file}, {"method", 0}, {"assets", {{"greeting", "Greeting.txt"}}}}}}};
    return {index.dump(), std::string(built.begin(), built.end())};
  }
  // Writes the installed state: a manifest under its fixed name, the bundle and the version file.
  // It has to run before Boot, which starts the package on this folder.
  void Ship(const std::string& text, const std::string& file, const std::string& version) {
    auto [index, bundle] = Version(text, file);
    fs::create_directories(folder);
    std::ofstream(folder / "PackageManifest.json", std::ios::binary) << index;
    std::ofstream(folder / file, std::ios::binary) << bundle;
    std::ofstream(folder / LocalFolderPackage::kVersionFile) << version;
  }
  // On the server the manifest's name carries the version, for example PackageManifest_2.json. The
  // version file ends in a line break, which must not become part of the version: the package is
  // later expected to report plain "2".
  void Publish(const std::string& text, const std::string& file, const std::string& version) {
    auto [index, bundle] = Version(text, file);
    Serve(remote + "/PackageManifest_" + version + ".json", index);
    Serve(remote + "/" + file, bundle);
    Serve(remote + "/PackageVersion.txt", version + "\n");
  }
  YOResourcesModule* Boot() {
    AppSetting::SetUseNewRes(true);
    auto* yo = GameFrameEntry::GetModule<YOResourcesModule>();
    bool booted = false;
    // The callback writes to a local variable, so the frames are run here until it has come.
    GameFrameEntry::Initialize(yo, [&] { booted = true; }, {EPlayMode::HostPlayMode, TeamType::Team3});
    EXPECT_TRUE(RunUntil([&] { return booted; }));
    return yo;
  }
  // Loads the asset anew on each call, so the answer follows the version the package runs at that
  // moment.
  std::string Greeting(YOResourcesModule* yo) {
    auto h = yo->package->LoadAssetSync("greeting", "TextAsset");
    auto* t = dynamic_cast<engine::TextAsset*>(h->AssetObject());
    return t ? t->text() : std::string("(none)");
  }
  // True means only that the run ended, not that anything was switched: a failed update also calls
  // back. Callers check the version and the content for the outcome.
  bool Update(PatchProcess process) {
    PatchManager m(process);
    int called = 0;
    m.StartPatch([&] { ++called; });
    const bool ended = RunUntil([&] { return called > 0; });
    // Whatever the package still does in the background, the callback came once.
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(called, 1);
    return ended;
  }
  fs::path root, folder;
  std::string remote;
};

TEST_F(PackageHotUpdateTest, ForcedUpdateFetchesTheNewerVersionAndSwitchesThePackage) {
  Ship("one", "texts_1.bundle", "1");
  Publish("two", "texts_2.bundle", "2");
  auto* yo = Boot();
  ASSERT_EQ(Greeting(yo), "one");
  ASSERT_TRUE(Update(PatchProcess::V2));
  EXPECT_EQ(yo->package->GetPackageVersion(), "2");
  EXPECT_TRUE(fs::exists(folder / "texts_2.bundle"));
  EXPECT_EQ(Greeting(yo), "two");
  // The switch is kept: a package started afresh on the folder runs the new version.
  LocalFolderPackage again("DefaultPackage");
  InitializeParameters p;
  // Offline mode on the same folder: what this package reports can come only from files the switch
  // left on disk.
  p.mode = EPlayMode::OfflinePlayMode;
  p.BuildinRootDirectory = folder.string();
  auto init = again.InitializeAsync(p);
  ASSERT_TRUE(RunUntil([&] { return init->IsDone(); }));
  EXPECT_TRUE(init->Succeeded()) << init->Error();
  EXPECT_EQ(again.GetPackageVersion(), "2");
  EXPECT_TRUE(std::ifstream(folder / "PackageManifest.json").good());
  std::ifstream manifest(folder / "PackageManifest.json");
  // The manifest under the fixed name must now list the new bundle; otherwise the next start would
  // load the old content under the new version.
  EXPECT_NE(std::string(std::istreambuf_iterator<char>(manifest), {}).find("texts_2.bundle"), std::string::npos);
}

TEST_F(PackageHotUpdateTest, BackgroundUpdateSwitchesOnlyOnTheRunThatFindsTheFilesThere) {
  Ship("one", "texts_1.bundle", "1");
  Publish("two", "texts_2.bundle", "2");
  auto* yo = Boot();
  ASSERT_TRUE(Update(PatchProcess::V1));
  EXPECT_EQ(yo->package->GetPackageVersion(), "1") << "this run keeps its version";
  EXPECT_EQ(Greeting(yo), "one");
  // The second run switches only if it finds nothing left to download, so the file has to be there
  // before it starts.
  ASSERT_TRUE(RunUntil([&] { return fs::exists(folder / "texts_2.bundle"); }));
  ASSERT_TRUE(Update(PatchProcess::V1));
  EXPECT_EQ(yo->package->GetPackageVersion(), "2");
  EXPECT_EQ(Greeting(yo), "two");
}

TEST_F(PackageHotUpdateTest, AServerWithoutTheVersionOrItsFilesLeavesThePackageAsItWas) {
  Ship("one", "texts_1.bundle", "1");
  auto* yo = Boot();
  // This text is no number, so the update has to end before a path or a manifest name is built
  // from it.
  Serve(remote + "/PackageVersion.txt", "garbage/../x");
  ASSERT_TRUE(Update(PatchProcess::V2));
  Serve(remote + "/PackageVersion.txt", "3");  // no manifest of version 3
  ASSERT_TRUE(Update(PatchProcess::V2));
  auto [index, bundle] = Version("three", "texts_3.bundle");
  // The manifest can now be fetched but its bundle cannot, so the run gets one step further than
  // the one before and still must not switch.
  Serve(remote + "/PackageManifest_3.json", index);  // its file is missing
  ASSERT_TRUE(Update(PatchProcess::V2));
  // Checked once after all three runs, so a partial change left by any of them would show here.
  EXPECT_EQ(yo->package->GetPackageVersion(), "1");
  EXPECT_EQ(Greeting(yo), "one");
}

}  // namespace

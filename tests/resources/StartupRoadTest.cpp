// The content road: the packer's output read by the real start-up modules,
// plain and enciphered; failures of the bundle list stop start-up.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/assets/TextAsset.h"
#include "engine/host/Engine.h"
#include "framework/GameFrameEntry.h"
#include "framework/ciphers/MD5Utils.h"
#include "framework/settings/AppSetting.h"
#include "framework/files/FileManager.h"
#include "framework/services/StartFailure.h"
#include "resources/AssetbundleModule.h"
#include "resources/AssetBundleManager.h"
#include "resources/ResLoadHelper.h"
#include "resources/ResourceSdkServices.h"
#include "resources/ShippedBundleCheck.h"
#include "resources/StreamingBundleServices.h"
#include "resources/VersionMondule.h"
#include "resources/package/LocalFolderPackage.h"
#include "tests/resources/ResFixture.h"
#include "tools/packer/BundlePacker.h"
#include "tests/support/SaveFolders.h"

using namespace GameFramework;
namespace fs = std::filesystem;

namespace {

// Packs real content into the fixture's streaming folder and boots from it. The three counters
// record how far the chain of modules came: a zero means that the step before it did not report
// completion, which is how the failure tests see a stopped start.
class StartupRoadTest : public restest::ResFixture {
 protected:
  // The start-up skeleton of the shipped content (settings, tables, UI root),
  // copied so that layouts still being written elsewhere do not enter here.
  packer::PackResult PackShipped(bool release) {
    const fs::path src = fs::path(TOLVANE_SOURCE_DIR) / "content";
    const fs::path dst = root / "content";
    testsupport::RemoveSaveFolder(dst);
    // Each part keeps its relative path, because the packer derives bundle names from where a file
    // lies in the content folder.
    for (const char* part : {"StreamingAssets-source", "Tolvane/data/config", "platform"}) {
      fs::create_directories(dst / part);
      fs::copy(src / part, dst / part, fs::copy_options::recursive);
    }
    fs::create_directories(dst / "Tolvane/UI");
    fs::copy(src / "Tolvane/UI/UIRoot.prefab.json", dst / "Tolvane/UI/UIRoot.prefab.json");
    packer::PackOptions opt;
    opt.contentDir = dst.string();
    // Packing straight into the streaming folder that SetUp gave the application lets Boot read
    // the result without a further copy.
    opt.outDir = streaming.string();
    opt.release = release;
    return packer::Pack(opt);
  }
  // Initialises the three start-up modules one after another, as the boot step does.
  void Boot() {
    // Each module is initialised inside the completion callback of the one before. If the version
    // module stops, the others are not initialised and rm stays null, so Frame then steps the
    // engine alone.
    auto* vm = GameFrameEntry::GetModule<VersionMondule>();
    GameFrameEntry::Initialize(vm, [this] {
      ++versionDone;
      auto* am = GameFrameEntry::GetModule<AssetbundleModule>();
      GameFrameEntry::Initialize(am, [this] {
        ++bundlesDone;
        rm = GameFrameEntry::GetModule<ResourcesModule>();
        GameFrameEntry::Initialize(rm, [this] { ++resourcesDone; });
      });
    });
  }
  void RunFrames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  // Tests that start over call TearDown and SetUp on the same object, which leaves these counters
  // as they were; such tests set them back to zero themselves.
  int versionDone = 0, bundlesDone = 0, resourcesDone = 0;
};

TEST_F(StartupRoadTest, ShippedContentStartsAndServesConfigAndUiRoot) {
  // Both forms run through the same expectations, so a difference between plain and enciphered
  // content shows up under its trace name.
  for (bool release : {false, true}) {
    SCOPED_TRACE(release ? "release" : "plain");
    auto packed = PackShipped(release);
    ASSERT_TRUE(packed.ok) << (packed.errors.empty() ? "" : packed.errors.front());
    // The flag has to match the way the content was packed and has to be set before Boot, which
    // reads the files accordingly.
    AppSetting::SetIsReleaseAB(release);
    Boot();
    RunFrames(20);
    // Exactly one completion each: a callback that ran twice would fail here just as one that
    // never came.
    ASSERT_EQ(versionDone, 1);
    ASSERT_EQ(bundlesDone, 1);
    ASSERT_EQ(resourcesDone, 1);
    ASSERT_TRUE(AssetBundleManager::AssetBundleManifestObject());

    ResourcesInfoPtr config;
    ResLoadHelper::LoadAsset("data/config", [&](const ResourcesInfoPtr& r) { config = r; });
    // This local hides the fixture's scratch path of the same name for the rest of the loop body.
    ResourcesInfoPtr root;
    ResLoadHelper::LoadPrefabOri("UI/UIRoot", [&](const ResourcesInfoPtr& r) { root = r; });
    RunFrames(10);
    ASSERT_TRUE(config);
    EXPECT_EQ(config->bundleName, "data/config.pak3d");
    ASSERT_TRUE(config->MyAssetBundle());
    // The whole config folder shares one bundle, so a single table is fetched from it by its bare
    // name, without path or extension.
    EXPECT_TRUE(config->LoadAsset<engine::TextAsset>(nullptr, "LevelConfig"));
    ASSERT_TRUE(root);
    engine::GameObject* ui = root->Instantiate(true);
    ASSERT_TRUE(ui);
    EXPECT_EQ(ui->Name(), "UIRoot");
    for (const char* child : {"UIMain", "UIWindow", "UIPopup", "UITip", "UIAlert", "UIStory", "UIMessage", "Loading"})
      EXPECT_TRUE(ui->transform().Find(child)) << child;

    // Start over for the second form.
    TearDown();
    // The framework calls TearDown once more when the test ends, so each round finishes with a
    // SetUp to keep the pairs balanced. It also empties the streaming folder for the next form.
    SetUp();
    versionDone = bundlesDone = resourcesDone = 0;
  }
}

// One way to spoil the bundle list, with a fragment of the log text that shows it was noticed.
struct ListFault {
  const char* name;
  const char* list;  // nullptr: no file
  const char* logged;
};

TEST_F(StartupRoadTest, MissingOrDamagedListStopsStartUp) {
  // The repeated name lists key a twice with different stored names, and the bad size puts the
  // word lots in the fourth field, where a number of bytes belongs.
  const ListFault cases[] = {
      {"missing", nullptr, "加载ABFileStreaming错误："},
      {"repeated name", "1|v\na|a|m|1|1\na|b|m|1|1\n", "An item with the same key"},
      {"bad size", "1|v\na|a|m|lots|1\n", "Input string was not in a correct format"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // No keyword file exists here, so the game's name is used unmapped and the list is looked for
    // under Android/Tolvane.
    fs::create_directories(GameDir());
    fs::remove(GameDir() / "ABFiles.txt");
    if (c.list) std::ofstream(GameDir() / "ABFiles.txt") << c.list;
    Boot();
    RunFrames(10);
    // The callback must stay silent, since its call is what would start the next module.
    EXPECT_EQ(versionDone, 0);
    EXPECT_GE(Count(c.logged), 1);
    TearDown();
    SetUp();
    versionDone = 0;
  }
}

// The packed game folder (the keyword file maps the game's name to it).
fs::path PackedGameFolder(const fs::path& streaming) {
  // Looks for the folder by the list it contains and not by name, because the packed name comes
  // from the keyword file. An empty path means no list was found.
  for (const auto& f : fs::recursive_directory_iterator(streaming))
    if (f.path().filename() == "ABFiles.txt") return f.path().parent_path();
  return {};
}

// Every shipped bundle truncated, with one byte flipped, or removed: the start
// stops before anything loads, naming the bundle's file.
TEST_F(StartupRoadTest, EveryDamagedOrMissingBundleStopsTheStartNamingItsFile) {
  // The release form is used, so the damage falls on enciphered files.
  auto packed = PackShipped(true);
  ASSERT_TRUE(packed.ok) << (packed.errors.empty() ? "" : packed.errors.front());
  // Guards against a pack so small that the loops below would prove next to nothing.
  ASSERT_GE(packed.bundles.size(), 3u);
  // Kept beside the fixture's folder, which each start over empties.
  const fs::path good = root.parent_path() / (root.filename().string() + "-good-streaming");
  testsupport::RemoveSaveFolder(good);
  fs::copy(streaming, good, fs::copy_options::recursive);
  enum Damage { Truncated, Flipped, Removed };
  // Searched again in each round, because the streaming folder is deleted and copied anew.
  auto GameFolder = [&] { return PackedGameFolder(streaming); };
  ASSERT_FALSE(GameFolder().empty());
  for (const auto& bundle : packed.bundles) {
    for (Damage d : {Truncated, Flipped, Removed}) {
      SCOPED_TRACE(bundle.name + (d == Truncated ? " truncated" : d == Flipped ? " flipped" : " removed"));
      // Starting from the good copy keeps one fault at a time; otherwise the message could name a
      // bundle spoiled in an earlier round.
      testsupport::RemoveSaveFolder(streaming);
      fs::copy(good, streaming, fs::copy_options::recursive);
      // The file is found by its stored name, while the expected message names both this path and
      // the bundle's own name.
      const fs::path file = GameFolder() / bundle.storedName;
      if (d == Removed) {
        fs::remove(file);
      } else if (d == Truncated) {
        fs::resize_file(file, fs::file_size(file) / 2);
      } else {
        // Opening for reading as well as writing keeps the existing bytes; an output stream on its
        // own would empty the file first.
        std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(static_cast<std::streamoff>(fs::file_size(file) / 2));
        f.put('\x5a' ^ static_cast<char>(bundle.size & 0xff));
      }
      AppSetting::SetIsReleaseAB(true);
      Boot();
      RunFrames(10);
      EXPECT_EQ(versionDone, 0);
      EXPECT_TRUE(StartFailure::Failed());
      const std::string want = "cannot start: " + file.string() + ": the bundle " + bundle.name +
                               (d == Removed ? " is missing" : " is damaged");
      // A search with rfind from position 0 matches at the start only, so this is a prefix test
      // that lets the message go on with further detail.
      EXPECT_EQ(StartFailure::Message().rfind(want, 0), 0u) << StartFailure::Message();
      TearDown();
      // The recorded failure is process-wide state, so each round needs a full restart before the
      // next damage is judged.
      SetUp();
      versionDone = bundlesDone = resourcesDone = 0;
    }
  }
}

// Without its keyword file the game looks for its list in the wrong folder:
// the start names the keyword file, the one to mend.
TEST_F(StartupRoadTest, AMissingOrDamagedKeywordFileIsTheFileNamed) {
  // The null entry stands for a removed file. Its cast gives both list elements the same type,
  // without which the type of the braced list could not be deduced.
  for (const char* keywords : {static_cast<const char*>(nullptr), "garbage, not enciphered"}) {
    SCOPED_TRACE(keywords ? "damaged" : "missing");
    ASSERT_TRUE(PackShipped(true).ok);
    // The keyword file lies directly under the platform folder, beside the game folder whose name
    // it supplies, so it has to be read before the list can be located.
    const fs::path file = streaming / "Android" / "buildpackege";
    ASSERT_TRUE(fs::exists(file));
    if (keywords)
      std::ofstream(file, std::ios::binary | std::ios::trunc) << keywords;
    else
      fs::remove(file);
    AppSetting::SetIsReleaseAB(true);
    Boot();
    RunFrames(10);
    EXPECT_EQ(versionDone, 0);
    // Without the mapping the list cannot be found either, yet the message must point to the
    // keyword file as the cause and not to the list.
    EXPECT_EQ(StartFailure::Message().rfind("cannot start: " + file.string() + ": the keyword file is " +
                                                (keywords ? "damaged" : "missing"), 0),
              0u)
        << StartFailure::Message();
    TearDown();
    SetUp();
    versionDone = 0;
  }
}

TEST_F(StartupRoadTest, EmptyListInstallsAnEmptyServiceAndStartUpGoesOn) {
  fs::create_directories(GameDir());
  // Opening the stream already creates the file, so the list exists with zero bytes. That is a
  // different case from the missing list above, which stops start-up.
  std::ofstream(GameDir() / "ABFiles.txt") << "";
  Boot();
  RunFrames(10);
  EXPECT_EQ(versionDone, 1);
  EXPECT_EQ(Count("清单文件为空"), 1);
  // The manifest bundle cannot be found; the module still reports, and start-up goes on.
  EXPECT_EQ(bundlesDone, 1);
}

TEST_F(StartupRoadTest, SecondInitAndPackageModeCompleteAtOnce) {
  ASSERT_TRUE(PackShipped(false).ok);
  auto* vm = GameFrameEntry::GetModule<VersionMondule>();
  int calls = 0;
  GameFrameEntry::Initialize(vm, [&] { ++calls; });
  RunFrames(10);
  // The first initialisation needs frames to finish; the count of one is the base for the
  // immediate second call.
  ASSERT_EQ(calls, 1);
  GameFrameEntry::Initialize(vm, [&] { ++calls; });
  // No frame runs between the call and this check, so the callback has to come from within
  // Initialize itself.
  EXPECT_EQ(calls, 2) << "already initialised: at once";
  // Shutdown ends the initialised state but leaves the bundle service cached, so the third
  // initialisation goes through its steps again without reading the list.
  vm->Shutdown();
  // Clearing the log here makes the later count of zero speak for the third run alone, since the
  // first one did read the list.
  ClearLines();
  GameFrameEntry::Initialize(vm, [&] { ++calls; });
  RunFrames(3);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(Count("StreamingABFiles"), 0) << "the cached service is taken, nothing is read";

  TearDown();
  SetUp();
  // The package pipeline reads the settings but no bundle list.
  AppSetting::SetUseNewRes(true);
  int newRes = 0;
  GameFrameEntry::Initialize(GameFrameEntry::GetModule<VersionMondule>(), [&] { ++newRes; });
  RunFrames(3);
  EXPECT_EQ(newRes, 1);
  // The settings still have to be loaded in this mode, so completion does not mean that the whole
  // step was skipped.
  EXPECT_TRUE(AppSetting::ProjectSettingLoaded());
  EXPECT_EQ(Count("StreamingABFiles"), 0);
}

// Reports every asset as an on-demand pack at one fixed path. An empty path plays the part of a
// pack that is not downloaded yet, and toasts are stored so that a test can compare them.
class PackSdk : public IResourceSdkServices {
 public:
  explicit PackSdk(std::string path) : path_(std::move(path)) {}
  GPAssetPackType GetGameAssetType(const std::string&) override { return GPAssetPackType::Ondemand; }
  std::string GetGoogleAssetPath(const std::string&) override { return path_; }
  void ShowToast(const std::string& m) override { toasts.push_back(m); }
  std::vector<std::string> toasts;
  std::string path_;
};

TEST_F(StartupRoadTest, AssetPackListIsReadFromThePackFolder) {
  auto* sdk = new PackSdk("");
  // Ownership passes to the installed service. The bare pointer is kept to read the toasts and
  // must not be used after the TearDown below.
  ResourceSdkServices::Install(std::unique_ptr<IResourceSdkServices>(sdk));
  int calls = 0;
  GameFrameEntry::Initialize(GameFrameEntry::GetModule<VersionMondule>(), [&] { ++calls; });
  RunFrames(60);
  // Through sixty frames with an empty pack path, the start neither completes nor repeats its
  // notice: the list of toasts holds exactly one entry.
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(sdk->toasts, std::vector<std::string>{"警告：谷歌资源未下载完成"});

  TearDown();
  SetUp();
  fs::path pack = root / "pack";
  fs::create_directories(pack);
  // The list inside a pack is written through the encrypting save, so this also covers the
  // decrypting read. Its single line describes a.pak3d with a size of 1.
  Tools::FileManager::Instance().SaveFileByEncrypt((pack / "ABFiles.txt").string(), "1|v\na.pak3d|a.pak3d|m|1|1", true);
  ResourceSdkServices::Install(std::make_unique<PackSdk>(pack.string()));
  calls = 0;
  GameFrameEntry::Initialize(GameFrameEntry::GetModule<VersionMondule>(), [&] { ++calls; });
  RunFrames(60);
  ASSERT_EQ(calls, 1);
  // Only the version module was initialised, so finding the service here shows that this module
  // installs it into the resources module.
  auto services = GameFrameEntry::GetModule<ResourcesModule>()->bundleServices;
  ASSERT_TRUE(services);
  // The listed stored name is resolved against the pack folder and not against streaming assets,
  // though a.pak3d itself was never written.
  EXPECT_EQ(services->GetAssetBundleInfo("a.pak3d").LocalPath(), (pack / "a.pak3d").string());
}

// Three faults go into one run: a component type that does not exist, a JSON file that breaks off,
// and a file name with a space. All three must be reported together, so the packer has to gather
// errors and not stop at the first.
TEST(PackerTest, FaultsNameTheFile) {
  const char* base = std::getenv("TOLVANE_TEST_TMP");
  fs::path root = fs::path(base ? base : "/tmp/tolvane-resources-test") / "packer-faults";
  testsupport::RemoveSaveFolder(root);
  fs::create_directories(root / "content/StreamingAssets-source");
  fs::create_directories(root / "content/Tolvane/UI");
  fs::create_directories(root / "content/Tolvane/data/config");
  // The smallest start-up sources that go with a pack, so the faults planted below can be told
  // from missing basics.
  std::ofstream(root / "content/StreamingAssets-source/ProjectSetting.json") << "{}";
  std::ofstream(root / "content/StreamingAssets-source/GADConfig.json") << "[]";
  std::ofstream(root / "content/StreamingAssets-source/buildpackege.txt") << "Tolvane|tolvane\n";
  std::ofstream(root / "content/Tolvane/UI/Bad.prefab.json") << R"({"name": "Bad", "components": [{"type": "NoSuchThing"}]})";
  std::ofstream(root / "content/Tolvane/data/config/Broken.json") << "{";
  std::ofstream(root / "content/Tolvane/UI/with space.png") << "x";
  packer::PackOptions opt;
  opt.contentDir = (root / "content").string();
  opt.outDir = (root / "out").string();
  auto r = packer::Pack(opt);
  EXPECT_FALSE(r.ok);
  // Searches all messages for a fragment, so neither their order nor their exact wording matters.
  auto mentions = [&](const std::string& what) {
    return std::any_of(r.errors.begin(), r.errors.end(), [&](const std::string& e) { return e.find(what) != std::string::npos; });
  };
  EXPECT_TRUE(mentions("UI/Bad.prefab.json")) << ::testing::PrintToString(r.errors);
  EXPECT_TRUE(mentions("data/config/Broken.json"));
  EXPECT_TRUE(mentions("with space.png"));
}

TEST(PackerTest, BundleNamesFollowTheLoaders) {
  // Paths are lowercased and lose .json, so UI/UIRoot.prefab.json becomes ui/uiroot.prefab. Files
  // under data/config collapse into one name, scenes get scene/ put in front of their whole path,
  // and an image keeps its extension. The .pak3d ending is not part of these names.
  const std::pair<const char*, const char*> cases[] = {
      {"UI/UIRoot.prefab.json", "ui/uiroot.prefab"},
      {"data/config/LevelConfig.json", "data/config"},
      {"UIAtlas/Common.spriteatlas.json", "uiatlas/common.spriteatlas"},
      {"Scenes/Levels/Level1.scene.json", "scene/scenes/levels/level1.scene"},
      {"Textures/ui/bg.png", "textures/ui/bg.png"},
      {"Materials/Cup.mat.json", "materials/cup.mat"},
  };
  for (const auto& [file, bundle] : cases) EXPECT_EQ(packer::BundleNameFor(file), bundle) << file;
}

}  // namespace


namespace {

TEST(PackerTest, TemplatesDependOnNestedTemplatesAndAtlases) {
  // This test has no fixture around it, so it resets the engine by itself before and after.
  engine::ResetForTests();
  const char* base = std::getenv("TOLVANE_TEST_TMP");
  fs::path root = fs::path(base ? base : "/tmp/tolvane-resources-test") / "packer-deps";
  testsupport::RemoveSaveFolder(root);
  fs::path c = root / "content";
  fs::create_directories(c / "StreamingAssets-source");
  fs::create_directories(c / "Tolvane/UI/Items");
  fs::create_directories(c / "Tolvane/UIAtlas");
  std::ofstream(c / "StreamingAssets-source/ProjectSetting.json") << "{}";
  std::ofstream(c / "StreamingAssets-source/GADConfig.json") << "[]";
  // Maps the game's name to the folder name in the output, which is why the paths below contain
  // tolvane while the manifest bundle in it is still called Tolvane.
  std::ofstream(c / "StreamingAssets-source/buildpackege.txt") << "Tolvane|tolvane\n";
  std::ofstream(c / "Tolvane/UI/Items/Close.prefab.json") << R"({"name": "Close", "rect": "stretch"})";
  // Main refers to other content in two ways, by a sprite written as atlas/name and by a nested
  // template, and each of them should turn into one dependency.
  std::ofstream(c / "Tolvane/UI/Main.prefab.json")
      << R"({"name": "Main", "rect": "stretch", "components": [{"type": "Image", "sprite": "common/panel"}],
            "children": [{"template": "UI/Items/Close", "name": "Close"}]})";
  // The sprite's rectangle covers this whole 4 by 4 image, so the atlas is valid with a single
  // sprite.
  auto png = restest::Png(4, 4, 1, 2, 3);
  std::ofstream(c / "Tolvane/UIAtlas/common.png", std::ios::binary).write(reinterpret_cast<const char*>(png.data()), png.size());
  std::ofstream(c / "Tolvane/UIAtlas/Common.spriteatlas.json")
      << restest::AtlasSheet("common.png", R"({"name": "panel", "rect": [0, 0, 4, 4]})");
  packer::PackOptions opt;
  opt.contentDir = c.string();
  opt.outDir = (root / "out").string();
  auto r = packer::Pack(opt);
  ASSERT_TRUE(r.ok) << ::testing::PrintToString(r.errors);
  auto* bundle = engine::AssetBundle::LoadFromFile((root / "out/Android/tolvane/Tolvane").string());
  ASSERT_TRUE(bundle);
  auto* manifest = bundle->LoadAsset<engine::AssetBundleManifest>("AssetBundleManifest");
  ASSERT_TRUE(manifest);
  auto deps = manifest->GetAllDependencies("ui/main.prefab.pak3d");
  // The order of the returned names is not part of what is checked here, so they are sorted before
  // the comparison.
  std::sort(deps.begin(), deps.end());
  EXPECT_EQ(deps, (std::vector<std::string>{"ui/items/close.prefab.pak3d", "uiatlas/common.spriteatlas.pak3d"}));
  EXPECT_FALSE(fs::exists(root / "out/Android/tolvane/uiatlas/common.png.pak3d")) << "the sheet took its texture";
  // Bundles opened here have to be gone before the package part, whose last check expects that
  // none is left loaded.
  bundle->Unload(true);

  // The package pipeline's copy records the same dependencies, and a layout
  // loaded from it alone shows its atlas's sprite.
  const fs::path packageDir = root / "out/Android/ResPackage";
  std::ifstream indexFile(packageDir / "PackageManifest.json");
  const auto index = nlohmann::json::parse(indexFile);
  std::map<std::string, std::vector<std::string>> packageDeps;
  // The package index uses names of its own: slashes and dots become underscores and .pak3d is
  // absent, so ui/main.prefab is listed as ui_main_prefab.
  for (const auto& b : index.at("bundles")) packageDeps[b.at("name")] = b.at("dependencies");
  EXPECT_EQ(packageDeps["ui_main_prefab"],
            (std::vector<std::string>{"ui_items_close_prefab", "uiatlas_common_spriteatlas"}));
  LocalFolderPackage package("DefaultPackage");
  InitializeParameters params;
  // Offline mode with the build's own folder as root makes the package work from this copy alone.
  params.mode = EPlayMode::OfflinePlayMode;
  params.BuildinRootDirectory = packageDir.string();
  package.InitializeAsync(params);
  auto handle = package.LoadAssetSync("ui/main.prefab", "GameObject");
  auto* tpl = dynamic_cast<engine::ObjectTemplate*>(handle->AssetObject());
  ASSERT_TRUE(tpl);
  auto* image = tpl->Instantiate()->GetComponent<engine::Image>();
  // The sprite can only be there if the atlas bundle was loaded along with the layout, so this
  // checks the recorded dependency in use.
  ASSERT_TRUE(image && image->sprite());
  EXPECT_EQ(image->sprite()->Name(), "panel");
  // The handle has to be given back before unused assets are unloaded, since a held handle counts
  // as use and would keep its bundles loaded.
  handle->Release();
  package.UnloadUnusedAssets();
  EXPECT_TRUE(engine::AssetBundle::GetAllLoadedAssetBundles().empty());
  engine::ResetForTests();
}

}  // namespace

namespace {

// The build's whole packed content, each bundle of its list damaged in turn
// (truncated, one byte flipped, removed) and put back: the check names that
// bundle's file, and the intact content passes.
TEST(ShippedBundleCheckTest, EachPackedBundleDamagedIsTheOneNamed) {
  // Reads what the build itself packed, so the content has to be packed before this test can run.
  const fs::path folder = fs::path(TOLVANE_BINARY_DIR) / "content/Android/tolvane";
  ASSERT_TRUE(fs::exists(folder / "ABFiles.txt")) << "the content is packed before the tests run";
  std::ifstream in(folder / "ABFiles.txt", std::ios::binary);
  const std::string raw((std::istreambuf_iterator<char>(in)), {});
  // Plain or, in a release build, enciphered.
  const bool plain = raw.find('\n') != std::string::npos && raw.find('\0') == std::string::npos;
  // A list with line breaks and no zero byte is taken as plain text; anything else is decrypted
  // first. Both forms end in the same parsed list.
  const PatchManifest list(plain ? raw : Tools::FileManager::Instance().DecryptString(std::vector<uint8_t>(raw.begin(), raw.end())));
  // A list that parsed to few or no entries would let the loop below pass without checking much.
  ASSERT_GE(list.DicPatchInfo().size(), 50u);
  // A copy to damage, so the build's content stays whole for the other tests.
  const char* base = std::getenv("TOLVANE_TEST_TMP");
  const fs::path copy = fs::path(base ? base : "/tmp/tolvane-resources-test") / "shipped-bundle-check";
  testsupport::RemoveSaveFolder(copy);
  fs::copy(folder, copy, fs::copy_options::recursive);
  // The check puts this string directly in front of stored names, so the closing slash is needed.
  const std::string dir = copy.string() + "/";
  // An empty result means that no problem was found. Checking the intact copy first makes sure
  // that later findings come from the planted damage.
  ASSERT_FALSE(ShippedBundleCheck::CheckFiles(list, dir)) << "the packed content as built passes";
  for (const auto& [name, e] : list.DicPatchInfo()) {
    const fs::path file = copy / e.ObfuscatorName;
    std::ifstream keep(file, std::ios::binary);
    // The good bytes stay in memory, so each file can be put back without copying the whole
    // content again.
    const std::string bytes((std::istreambuf_iterator<char>(keep)), {});
    keep.close();
    for (int damage = 0; damage < 3; ++damage) {
      SCOPED_TRACE(name + (damage == 0 ? " truncated" : damage == 1 ? " flipped" : " removed"));
      if (damage == 2) {
        fs::remove(file);
      } else {
        std::string bad = damage == 0 ? bytes.substr(0, bytes.size() / 2) : bytes;
        // Flipping the lowest bit always changes the byte, 0x41 to 0x40 for instance, and keeps
        // the file's size, so the digest alone can give this damage away.
        if (damage == 1) bad[bad.size() / 2] = static_cast<char>(bad[bad.size() / 2] ^ 0x01);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bad;
      }
      auto problem = ShippedBundleCheck::CheckFiles(list, dir);
      ASSERT_TRUE(problem);
      EXPECT_EQ(problem->file, file.string());
      EXPECT_EQ(problem->cause.rfind("the bundle " + name + (damage == 2 ? " is missing" : " is damaged"), 0), 0u)
          << problem->cause;
      // Put back after each kind of damage, and thereby recreated after a removal, so the next
      // check sees one fault at most.
      std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    }
  }
}

}  // namespace

namespace {

// With a digest record, bundles at rest since their last check are trusted by
// their stamps, and any rewrite of one, even of the same size, is still caught.
// A fresh folder `sub` with three files f0..f2 (size+i bytes of letter+i) and
// the bundle list naming them.
std::string ListedFiles(const std::string& sub, fs::path& dir, std::size_t size, char letter) {
  const char* base = std::getenv("TOLVANE_TEST_TMP");
  dir = fs::path(base ? base : "/tmp/tolvane-resources-test") / sub;
  testsupport::RemoveSaveFolder(dir);
  fs::create_directories(dir);
  std::string list = "1|v1";
  for (int i = 0; i < 3; ++i) {
    // Lengths and letters both rise with the index: with size 1000 and letter a, f1 holds 1001
    // times the letter b. Tests rely on this when they write replacements of equal length.
    const std::string bytes(size + i, static_cast<char>(letter + i));
    std::ofstream(dir / ("f" + std::to_string(i)), std::ios::binary) << bytes;
    // For that f1 the line reads b1.ab|f1|digest|1001|1, so the listed name and the name on disk
    // differ on purpose.
    list += "\nb" + std::to_string(i) + ".ab|f" + std::to_string(i) + "|" +
            MD5Utils::MD5Bytes(bytes.data(), bytes.size()) + "|" + std::to_string(bytes.size()) + "|1";
  }
  return list;
}

TEST(ShippedBundleCheckTest, ARecordedBundleRewrittenIsStillCaught) {
  fs::path dir;
  // ListedFiles also fills dir, so this line has to come before any path built from dir.
  const PatchManifest manifest(ListedFiles("digest-record", dir, 1000, 'a'));
  const std::string record = (dir / "record.json").string();
  const std::string folder = dir.string() + "/";
  ASSERT_FALSE(ShippedBundleCheck::CheckFiles(manifest, folder, record));
  // Waits for pending writes, without which the missing record below could simply be one not
  // written yet.
  Tools::FileManager::Instance().Flush();
  EXPECT_FALSE(fs::exists(record)) << "files written a moment ago are not trusted by their stamps";
  // The files have to be at rest for a while before their stamps are recorded. The wait is
  // slightly over two seconds; shortening it can leave the record unwritten.
  std::this_thread::sleep_for(std::chrono::milliseconds(2100));
  ASSERT_FALSE(ShippedBundleCheck::CheckFiles(manifest, folder, record));
  Tools::FileManager::Instance().Flush();
  // Parsing without exceptions yields a discarded value for a missing or broken file, which the
  // next assertion then reports as a plain failure.
  const auto saved = nlohmann::json::parse(std::ifstream(record), nullptr, false);
  ASSERT_TRUE(saved.is_object());
  EXPECT_EQ(saved.size(), 3u);
  ASSERT_FALSE(ShippedBundleCheck::CheckFiles(manifest, folder, record)) << "the record's files pass";
  for (const char* damage : {"same size", "truncated"}) {
    SCOPED_TRACE(damage);
    const fs::path file = dir / "f1";
    // Starts as the exact content of f1. One variant changes a single byte and keeps all 1001, the
    // other cuts the file to 10 bytes.
    std::string bad(1001, 'b');
    if (std::string(damage) == "same size") bad[500] = 'X';
    else bad.resize(10);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bad;
    auto problem = ShippedBundleCheck::CheckFiles(manifest, folder, record);
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->file, file.string());
    // The original bytes return with newer stamps than the record holds, so the following check
    // has to pass on content and not on the recorded stamps.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << std::string(1001, 'b');
    ASSERT_FALSE(ShippedBundleCheck::CheckFiles(manifest, folder, record));
  }
  std::ofstream(record, std::ios::binary | std::ios::trunc) << "{damaged";
  EXPECT_FALSE(ShippedBundleCheck::CheckFiles(manifest, folder, record)) << "a damaged record only costs a full check";
}

// The record holds each file that passed with its size, change times, inode
// and digest, whatever the content folder is called; a name that JSON cannot
// hold (not UTF-8) only leaves that file out, it does not fail the check.
TEST(ShippedBundleCheckTest, TheDigestRecordHoldsEachFileUnderAnyFolderName) {
  // A folder name and whether files beneath it can be entered in the record.
  struct Case {
    const char* sub;
    bool kept;
  };
  // Quote and backslash need escaping in JSON but can be held. The lone byte e9 is not valid
  // UTF-8, so paths containing it cannot serve as keys.
  const Case cases[] = {{"record-plain", true}, {"record-\"quoted\"-back\\slash", true}, {"record-latin1-\xe9", false}};
  // All folders are written before the wait, so a single pause lets the files of all three cases
  // come to rest.
  std::vector<std::pair<fs::path, PatchManifest>> folders;
  for (const auto& c : cases) {
    fs::path dir;
    folders.emplace_back(fs::path(), PatchManifest(ListedFiles(c.sub, dir, 500, 'd')));
    // The path is filled in afterwards because the order in which call arguments are evaluated is
    // not fixed; passed in the call above, dir might still be empty.
    folders.back().first = dir;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(2100));  // files at rest are recorded
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].sub);
    const auto& [dir, manifest] = folders[i];
    const std::string record = (dir / "record.json").string();
    const std::string folder = dir.string() + "/";
    ASSERT_FALSE(ShippedBundleCheck::CheckFiles(manifest, folder, record));
    Tools::FileManager::Instance().Flush();
    const auto saved = nlohmann::json::parse(std::ifstream(record), nullptr, false);
    ASSERT_TRUE(saved.is_object());
    // With nothing to keep, the record is still written as a valid, empty object.
    EXPECT_EQ(saved.size(), cases[i].kept ? 3u : 0u);
    for (const auto& [name, e] : manifest.DicPatchInfo()) {
      const std::string file = folder + e.ObfuscatorName;
      // Entries are keyed by full path, so in the Latin-1 case each file is skipped here.
      if (!saved.contains(file)) continue;
      struct stat st {};
      ASSERT_EQ(::stat(file.c_str(), &st), 0);
      // Both times are whole nanoseconds, so 1.5 seconds becomes 1500000000. The array is compared
      // by position, which makes the order size, modification time, change time, inode, digest
      // part of the format.
      const auto expected = nlohmann::json::array(
          {static_cast<std::uintmax_t>(st.st_size), st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec,
           st.st_ctim.tv_sec * 1000000000LL + st.st_ctim.tv_nsec, static_cast<unsigned long long>(st.st_ino), e.MD5});
      EXPECT_EQ(saved[file], expected) << file;
    }
    // This second check starts from the record just written, so it covers reading back paths that
    // needed escaping.
    EXPECT_FALSE(ShippedBundleCheck::CheckFiles(manifest, folder, record));
    Tools::FileManager::Instance().Flush();
    EXPECT_FALSE(fs::exists(record + ".damaged")) << "the record reads back whole";
  }
}

TEST(ShippedBundleCheckTest, ADigestTakenOfAFileChangedSinceIsNotTrusted) {
  // A patch's cover checks the copies it verified a moment before: the
  // digests taken then serve while the files are unchanged, not after.
  fs::path dir;
  const PatchManifest manifest(ListedFiles("taken-digests", dir, 2000, 'p'));
  for (int i = 0; i < 3; ++i) {
    const std::string bytes(2000 + i, static_cast<char>('p' + i));
    // Besides returning the digest, the call leaves it available to the checks that follow in this
    // process.
    EXPECT_EQ(ShippedBundleCheck::TakeDigest((dir / ("f" + std::to_string(i))).string()),
              MD5Utils::MD5Bytes(bytes.data(), bytes.size()));
  }
  EXPECT_EQ(ShippedBundleCheck::TakeDigest((dir / "missing").string()), std::nullopt);
  const std::string folder = dir.string() + "/";
  // No record path is passed, so nothing but the digests taken above can spare the check a full
  // read.
  ASSERT_FALSE(ShippedBundleCheck::CheckFiles(manifest, folder));
  // Rewritten in place with the same size, a clock tick later (the change
  // time moves on; within one tick of the file system's clock it could not).
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  // f1 holds 2001 times the letter q. Changing byte 7 keeps the length, so the size cannot reveal
  // the rewrite.
  std::string bad(2001, 'q');
  bad[7] = 'X';
  std::ofstream(dir / "f1", std::ios::binary | std::ios::trunc) << bad;
  auto problem = ShippedBundleCheck::CheckFiles(manifest, folder);
  ASSERT_TRUE(problem);
  EXPECT_EQ(problem->file, (dir / "f1").string());
}

// A first start takes the digests ahead, while the engine starts; the check
// that follows (helping with the files not yet taken) still catches a file
// damaged after they were taken. Stopped early, as a run that ends does, the
// check takes the files left over itself.
TEST(ShippedBundleCheckTest, DigestsTakenAheadStillCatchAFileDamagedSince) {
  // Runs all four combinations, since taking digests ahead must not alter the verdict whether or
  // not it was cut short.
  for (const bool stopped : {false, true})
  for (const bool damage : {false, true}) {
    SCOPED_TRACE(std::string(stopped ? "stopped first, " : "") + (damage ? "damaged" : "intact"));
    fs::path dir;
    // The folder name depends on damage alone, so the second pass over stopped rebuilds the same
    // folder with fresh files.
    const PatchManifest manifest(ListedFiles(damage ? "ahead-damaged" : "ahead-intact", dir, 3000, 'k'));
    const std::string folder = dir.string() + "/";
    const std::string record = (dir / "record.json").string();
    ShippedBundleCheck::TakeDigestsAhead(folder, record);
    if (stopped) ShippedBundleCheck::WaitForDigestsAhead();
    if (damage) {
      // Lets the file system's clock move on, so the rewritten file gets a change time different
      // from the one its digest was taken under.
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      // Has the same 3002 bytes as the original f2, with another letter, so the size again gives
      // no hint.
      std::ofstream(dir / "f2", std::ios::binary | std::ios::trunc) << std::string(3002, 'Z');
    }
    const auto problem = ShippedBundleCheck::CheckFiles(manifest, folder, record);
    // A problem must be reported exactly when damage was done, which also rules out false alarms
    // in the intact rounds.
    ASSERT_EQ(problem.has_value(), damage);
    if (damage) {
      EXPECT_EQ(problem->file, (dir / "f2").string());
    }
  }
}

}  // namespace

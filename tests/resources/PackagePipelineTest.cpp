// The package pipeline over the local-folder package: stored forms of the
// encryption services, the package module and facade, tag downloads, bundle
// dependencies, and the build's own package copy of the content.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/assets/AssetBundleWriter.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/host/Engine.h"
#include "engine/host/EngineTypes.h"
#include "engine/ui/Image.h"
#include "framework/GameFrameEntry.h"
#include "framework/settings/AppSetting.h"
#include "resources/AsyncPrefabAssetPool.h"
#include "resources/ResLoadGroup.h"
#include "resources/package/BundleStream.h"
#include "resources/package/EncryptionServices.h"
#include "resources/package/LocalFolderPackage.h"
#include "resources/ResourceSdkServices.h"
#include "resources/package/NewResLoadHelper.h"
#include "tests/resources/ResFixture.h"
#include "ui/install/UIFrameworkTypes.h"

using namespace GameFramework;
using restest::Text;
namespace fs = std::filesystem;

namespace {

// Gives each test an empty package folder and an index that grows with each stored bundle. The
// tests store their bundles first and call Boot afterwards.
class PackagePipelineTest : public restest::ResFixture {
 protected:
  // The base class runs first because the folder is built from its streaming path. The registry is
  // global to the process, so it is emptied before and after each test to keep one test's packages
  // out of the next.
  void SetUp() override {
    ResFixture::SetUp();
    PackageRegistry::Reset();
    folder = streaming / "Android" / "ResPackage";
    fs::create_directories(folder);
  }
  void TearDown() override {
    // Packages go before the base class tears down what they were set up on.
    PackageRegistry::Reset();
    ResFixture::TearDown();
  }
  // Builds a bundle, stores it through the service and lists it in the index.
  void Store(const std::string& name, IEncryptionServices& service, const std::string& address,
             const std::string& assetName, const std::string& type, const std::string& body,
             const std::vector<std::string>& tags = {}, const fs::path& where = {}) {
    // The file names are made from the bundle name and no folders are created for it, so the name
    // must not contain a slash.
    engine::AssetBundleWriter w(name);
    w.AddAsset(assetName, type, body);
    std::vector<std::uint8_t> built;
    ASSERT_TRUE(w.Build(built));
    // The encryption service reads its input from a path, so the plain build is written to disk
    // first, under a name that the index does not mention.
    fs::path plain = root / (name + ".built");
    std::ofstream(plain, std::ios::binary).write(reinterpret_cast<const char*>(built.data()), built.size());
    EncryptResult r = service.Encrypt({name, plain.string()});
    // where redirects the bundle file alone; the index entry still goes to the package folder. A
    // bundle can thus be listed while its file is absent, which the download test relies on.
    fs::path dir = where.empty() ? folder : where;
    fs::create_directories(dir);
    std::ofstream(dir / (name + ".bundle"), std::ios::binary)
        .write(reinterpret_cast<const char*>(r.EncryptedData.data()), r.EncryptedData.size());
    nlohmann::json entry = nlohmann::json::object();
    entry["name"] = name;
    entry["file"] = name + ".bundle";
    // The form is chosen by the service and recorded here, because the stored bytes are not a
    // plain bundle and the loader has to know how to open them.
    entry["method"] = static_cast<int>(r.LoadMethod);
    entry["assets"] = nlohmann::json::object();
    entry["assets"][address] = assetName;
    entry["tags"] = tags;
    index["bundles"].push_back(entry);
    // The whole index is written again after each bundle. The stream is a temporary that closes at
    // the end of the statement, so the file is complete when Boot reads it.
    std::ofstream(folder / "PackageManifest.json") << index.dump();
  }
  // A plain stored bundle of several assets, its addresses and the bundles it depends on.
  void StorePlain(const std::string& name, const std::vector<restest::Asset>& assets,
                  const std::map<std::string, std::string>& addresses, const std::vector<std::string>& dependencies) {
    engine::AssetBundleWriter w(name);
    for (const auto& a : assets) w.AddAsset(a.name, a.type, a.bytes);
    std::vector<std::uint8_t> built;
    ASSERT_TRUE(w.Build(built));
    std::ofstream(folder / (name + ".bundle"), std::ios::binary)
        .write(reinterpret_cast<const char*>(built.data()), built.size());
    // Braced pairs whose first item is a string become a JSON object, and the address map becomes
    // one as well. The entry has no method, and the bundle is loaded as plain bytes.
    index["bundles"].push_back({{"name", name}, {"file", name + ".bundle"}, {"assets", addresses},
                                {"dependencies", dependencies}});
    std::ofstream(folder / "PackageManifest.json") << index.dump();
  }
  // An atlas "Common" with the sprite "panel", and layouts that show it.
  void StoreAtlasAndLayouts(const std::vector<std::string>& layouts) {
    // A layout names its component by the string "Image", so the type has to be registered before
    // a layout is turned into objects.
    engine::RegisterEngineTypes();  // the layouts' images
    StorePlain("uiatlas_common",
               {{"UIAtlas/Common.spriteatlas.json", "SpriteAtlas",
                 Text(restest::AtlasSheet("common.png", R"({"name": "panel", "rect": [0, 0, 4, 4]})"))},
                {"UIAtlas/common.png", "Texture2D", restest::Png(4, 4, 9, 8, 7)}},
               {{"uiatlas/common.spriteatlas", "UIAtlas/Common.spriteatlas.json"}}, {});
    // "Main" becomes the bundle "ui_Main" with the address "ui/Main.prefab", depending on the
    // atlas bundle. Its image refers to the sprite as atlas name, slash, sprite name:
    // "common/panel".
    for (const auto& l : layouts)
      StorePlain("ui_" + l,
                 {{"UI/" + l + ".prefab.json", "GameObject",
                   Text(R"({"name": ")" + l + R"(", "rect": "stretch", "components": [{"type": "Image", "sprite": "common/panel"}]})")}},
                 {{"ui/" + l + ".prefab", "UI/" + l + ".prefab.json"}}, {"uiatlas_common"});
  }
  // Asks the engine's list of open bundles instead of the package, so the tests see what is really
  // open and not what the package believes. The name must match in case.
  static bool BundleOpen(const std::string& name) {
    for (auto* b : engine::AssetBundle::GetAllLoadedAssetBundles())
      if (b->bundleName() == name) return true;
    return false;
  }
  // Loads a layout through the facade and shows it; the sprite its image got.
  engine::Sprite* ShowLayout(const std::string& path, std::shared_ptr<YOAssetHandle>& handle) {
    handle = NewResLoadHelper::LoadPrefabOri(path, nullptr);
    Frames(3);
    auto* tpl = handle ? dynamic_cast<engine::ObjectTemplate*>(handle->AssetObject()) : nullptr;
    if (!tpl) return nullptr;
    auto* image = tpl->Instantiate()->GetComponent<engine::Image>();
    return image ? image->sprite() : nullptr;
  }
  // Switches to the package road and starts the module, then runs three frames for it to finish.
  // booted counts the completion callbacks, so it stays 0 for a mode that never completes.
  YOResourcesModule* Boot(EPlayMode mode) {
    AppSetting::SetUseNewRes(true);
    auto* yo = GameFrameEntry::GetModule<YOResourcesModule>();
    GameFrameEntry::Initialize(yo, [this] { ++booted; }, {mode, TeamType::Team3});
    Frames(3);
    return yo;
  }
  fs::path folder;
  nlohmann::json index = {{"bundles", nlohmann::json::array()}};
  int booted = 0;
};

TEST(PackageStoredFormsTest, ZanthEncryptionRules) {
  const char* base = std::getenv("TOLVANE_TEST_TMP");
  fs::path dir = fs::path(base ? base : "/tmp/tolvane-resources-test") / "zanth";
  fs::create_directories(dir);
  std::ofstream(dir / "f", std::ios::binary) << "0123456789";
  ZanthEncryption z;
  struct Case {
    const char* name;
    BundleLoadMethod method;
  };
  // Names containing "data_level" or "data_config" are stored for loading from memory, wherever
  // the text stands in the name. The match is case-sensitive, so the capital form falls back to
  // the offset form like any other name.
  for (const Case& c : {Case{"levels/data_level_1", BundleLoadMethod::LoadFromMemory},
                        Case{"x_data_config", BundleLoadMethod::LoadFromMemory},
                        Case{"levels/DATA_LEVEL_1", BundleLoadMethod::LoadFromFileOffset},
                        Case{"abcdefg", BundleLoadMethod::LoadFromFileOffset}}) {
    SCOPED_TRACE(c.name);
    auto r = z.Encrypt({c.name, (dir / "f").string()});
    EXPECT_EQ(r.LoadMethod, c.method);
    if (c.method == BundleLoadMethod::LoadFromFileOffset) {
      // The offset form puts as many bytes in front as the name has UTF-16 units. "abcdefg" gives
      // 7 + 10 = 17 bytes, with the first content byte at index 7.
      ASSERT_EQ(r.EncryptedData.size(), 10 + Utf16Length(c.name));
      EXPECT_EQ(r.EncryptedData[Utf16Length(c.name)], '0');
      EXPECT_EQ(r.EncryptedData[0], 0);
    }
  }
  EXPECT_EQ(Utf16Length("abcdefg"), 7u);
  // The two characters take six bytes in UTF-8 but count as two units, so the offset of such a
  // name must not be taken from its byte length.
  EXPECT_EQ(Utf16Length("图集"), 2u);
}

TEST(PackageStoredFormsTest, BundleStreamReadsBackPlainBytesIntoPartsOfAnArray) {
  const char* base = std::getenv("TOLVANE_TEST_TMP");
  fs::path dir = fs::path(base ? base : "/tmp/tolvane-resources-test") / "stream";
  fs::create_directories(dir);
  std::ofstream(dir / "plain", std::ios::binary) << "hello!";
  FileStreamEncryption f;
  auto r = f.Encrypt({"b", (dir / "plain").string()});
  // The stored form is as long as the plain text, so six bytes are the whole file.
  std::ofstream(dir / "stored", std::ios::binary).write(reinterpret_cast<const char*>(r.EncryptedData.data()), 6);
  BundleStream s((dir / "stored").string());
  // The filler shows which positions a read leaves alone: here 0, 4, 8 and 9.
  std::vector<std::uint8_t> buf(10, '#');
  EXPECT_EQ(s.Read(buf, 1, 3), 3);
  // Asks for 10 bytes at position 5. The array has room for 5 and the file has 3 left after the
  // first read, so 3 are copied.
  EXPECT_EQ(s.Read(buf, 5, 10), 3) << "clipped to the array and the file";
  EXPECT_EQ(std::string(buf.begin(), buf.end()), "#hel#lo!##");
  // The length is that of the whole file and does not shrink as the stream is read.
  EXPECT_EQ(s.Length(), 6);
}

TEST_F(PackagePipelineTest, LoadsEveryStoredFormThroughTheFacade) {
  ZanthEncryption zanth;
  FileStreamEncryption stream;
  MemoryEncryption memory;
  // The four bundles cover the offset form ("ui_main"), the memory form chosen by name
  // ("data_config"), the stream form and the memory service.
  Store("ui_main", zanth, "ui/main.prefab", "Main", "GameObject", R"({"name": "Main"})");
  Store("data_config", zanth, "data/config", "LevelConfig.json", "TextAsset", "{\"Datas\":[]}");
  Store("fx", stream, "fx/star", "Star.txt", "TextAsset", "star");
  Store("mem", memory, "materials/cup.mat", "Cup.txt", "TextAsset", "cup");
  auto* yo = Boot(EPlayMode::HostPlayMode);
  ASSERT_EQ(booted, 1);
  EXPECT_TRUE(yo->IsInitialized());

  std::map<std::string, std::string> got;
  auto keep = [&](const std::string& key) {
    // The returned callback outlives this call, so key is copied: the reference would point at a
    // temporary string that is gone when the load finishes. got belongs to the test and can stay a
    // reference.
    return [&, key](const std::shared_ptr<YOAssetHandle>& h) {
      auto* t = dynamic_cast<engine::TextAsset*>(h->mainObject());
      got[key] = t ? t->text() : (h->mainObject() ? h->mainObject()->Name() : "null");
    };
  };
  NewResLoadHelper::LoadPrefab("Main", keep("prefab"));  // prefabs/main.prefab: not in the package
  NewResLoadHelper::LoadPrefabOri("UI/Main", keep("ui"));
  NewResLoadHelper::LoadAsset("Data/Config", keep("config"), {7});
  NewResLoadHelper::LoadAsset("fx/star", keep("stream"));
  NewResLoadHelper::LoadMaterial("Cup", keep("memory"));
  Frames(5);
  // An address the package lacks still gets its callback, with a null object.
  EXPECT_EQ(got["prefab"], "null");
  EXPECT_EQ(got["ui"], "Main");
  EXPECT_EQ(got["config"], "{\"Datas\":[]}");
  EXPECT_EQ(got["stream"], "star");
  EXPECT_EQ(got["memory"], "cup");

  auto* package = dynamic_cast<LocalFolderPackage*>(yo->package);
  ASSERT_TRUE(package);
  // The package records the location of each request, found or not. The first one shows the rule
  // of LoadPrefab: folder added, case lowered and ".prefab" appended.
  EXPECT_EQ(package->RequestedLocations().front(), "prefabs/main.prefab");
  NewResLoadHelper::LoadSpriteAtlas("Common", nullptr);
  EXPECT_EQ(package->RequestedLocations().back(), "UIAtlas/Common.spriteatlas") << "case kept";
  NewResLoadHelper::LoadTexture("ui/bg", nullptr);
  EXPECT_EQ(package->RequestedLocations().back(), "textures/ui/bg");

  // Load groups take the package road too.
  std::vector<float> progress;
  // No routine awaits this group. Adding an entry already starts its load, and the frames below
  // are enough to finish both.
  ResLoadGroup group([&](float p) { progress.push_back(p); });
  group.AddResLoad("fx/star");
  group.AddResLoad("data/config");
  Frames(5);
  EXPECT_TRUE(group.isAllComplete());
  ASSERT_EQ(progress.size(), 2u);
  EXPECT_FLOAT_EQ(progress.back(), 1.0f);
}

TEST_F(PackagePipelineTest, LegacyModeRefusesAndUnsupportedModesNeverCallBack) {
  bool called = false;
  // The switch is still off here, so the call returns null and logs one line instead of starting a
  // load.
  EXPECT_EQ(NewResLoadHelper::LoadAsset("x", [&](const auto&) { called = true; }), nullptr);
  EXPECT_EQ(Count("当前使用的是旧资源加载，请使用ResLoadHelper"), 1);
  // The module starts but does not report completion in this mode, so code waiting for the
  // callback would wait forever.
  Boot(EPlayMode::WebPlayMode);
  EXPECT_EQ(booted, 0);
}

TEST_F(PackagePipelineTest, TagDownloadsOnlyInHostMode) {
  ZanthEncryption zanth;
  Store("base", zanth, "a", "A.txt", "TextAsset", "a", {"base"});
  // Offline: refused.
  Boot(EPlayMode::OfflinePlayMode);
  {
    TagPatchManager m;
    std::string error;
    bool done = false;
    // Set before StartPatch so that a refusal raised inside that call is heard too. In offline
    // mode the patch ends through this action and the completion callback stays silent, even
    // though the tagged bundle is already on disk.
    m.ErrorAction = [&](const std::string& e) { error = e; };
    m.StartPatch({"base"}, [&] { done = true; });
    Frames(2);
    EXPECT_EQ(error, "当前为单机模式 无法使用下载功能");
    EXPECT_FALSE(done);
  }
}

TEST_F(PackagePipelineTest, TagDownloadsFetchMissingFilesAndCallBackWhenNothingIsMissing) {
  ZanthEncryption zanth;
  // Stands for the download server: a plain folder given as the domain, followed by the two path
  // levels under which the package looks for its files.
  fs::path remote = root / "remote" / "com.tolvane.game" / "1.0.0";
  Store("base", zanth, "a", "A.txt", "TextAsset", "a", {"base"});
  // Listed in the local index but stored in the remote folder, so the tag has one file to fetch.
  Store("extra", zanth, "b", "B.txt", "TextAsset", "b", {"extra"}, remote);
  class Sdk : public IResourceSdkServices {
   public:
    explicit Sdk(std::string d) : d_(std::move(d)) {}
    std::string GetGameNewCDNDomainByTeam(int) override { return d_; }
    std::string d_;
  };
  // Installed before Boot, so the domain is already known when the package starts in host mode.
  ResourceSdkServices::Install(std::make_unique<Sdk>((root / "remote").string()));
  Boot(EPlayMode::HostPlayMode);

  TagPatchManager all;
  bool nothingMissing = false;
  // The file of this tag is already in the package folder, so there is nothing to download and the
  // completion callback runs.
  all.StartPatch({"base"}, [&] { nothingMissing = true; });
  Frames(2);
  EXPECT_TRUE(nothingMissing);

  TagPatchManager extra;
  bool over = false, ok = false, called = false;
  extra.StartPatch({"extra"}, [&] { called = true; });
  extra.OnDownloadOverCallback = [&](bool success) { over = true, ok = success; };  // set before the first step
  Frames(2);
  EXPECT_TRUE(over);
  EXPECT_TRUE(ok);
  EXPECT_FALSE(called) << "the end is reported through the download-over callback only";
  // The fetched file lands beside the other bundles, under the name its index entry gives.
  EXPECT_TRUE(fs::exists(folder / "extra.bundle"));
}

TEST_F(PackagePipelineTest, LayoutWhoseAtlasIsNotOpenResolvesItsSpritesThroughItsDependency) {
  StoreAtlasAndLayouts({"Main"});
  Boot(EPlayMode::OfflinePlayMode);
  // Starting the package opens no bundle by itself. Without this check the sprite could be found
  // in an atlas that happened to be open already.
  ASSERT_FALSE(BundleOpen("uiatlas_common"));
  std::shared_ptr<YOAssetHandle> main;
  engine::Sprite* sprite = ShowLayout("UI/Main", main);
  ASSERT_TRUE(sprite) << "the atlas bundle opens before the layout";
  EXPECT_EQ(sprite->Name(), "panel");
  auto* package = dynamic_cast<LocalFolderPackage*>(PackageRegistry::DefaultPackage());
  ASSERT_TRUE(package);
  EXPECT_EQ(package->HoldCount("uiatlas_common"), 1) << "the layout's handle holds its atlas";
  package->UnloadUnusedAssets();
  // An unload closes what no handle holds. The layout's handle is still alive, so its atlas has to
  // survive.
  EXPECT_TRUE(BundleOpen("uiatlas_common"));
  // Gives up the layout's hold and, with it, the hold on its dependency. The unload that follows
  // then closes both bundles.
  main->Release();
  package->UnloadUnusedAssets();
  EXPECT_FALSE(BundleOpen("ui_Main"));
  EXPECT_FALSE(BundleOpen("uiatlas_common")) << "released with the layout";
}

TEST_F(PackagePipelineTest, UnloadingWhileALayoutLoadsKeepsWhatTheLoadOpened) {
  StoreAtlasAndLayouts({"Main"});
  Boot(EPlayMode::OfflinePlayMode);
  auto handle = NewResLoadHelper::LoadPrefabOri("UI/Main", nullptr);
  Frame();  // the bundles are open, the layout still loading
  // These two assertions pin the moment the test is about. If loading ever took a different number
  // of frames, the test would stop here instead of passing without unloading in the middle of a
  // load.
  ASSERT_TRUE(BundleOpen("uiatlas_common"));
  ASSERT_FALSE(handle->IsDone());
  PackageRegistry::DefaultPackage()->UnloadUnusedAssets();
  Frames(3);
  auto* tpl = dynamic_cast<engine::ObjectTemplate*>(handle->AssetObject());
  ASSERT_TRUE(tpl);
  auto* image = tpl->Instantiate()->GetComponent<engine::Image>();
  // The sprite is looked up when the layout finishes loading, so closing the atlas during the load
  // would have left the image empty.
  EXPECT_TRUE(image && image->sprite());
}

TEST_F(PackagePipelineTest, PooledTemplatesLoadFromThePackageAndHoldTheirAtlas) {
  StoreAtlasAndLayouts({"Main"});
  Boot(EPlayMode::OfflinePlayMode);
  // The pool takes the address with its extension, unlike LoadPrefabOri, which appends ".prefab"
  // itself.
  auto request = Tolvane_Resource::AsyncPrefabAssetPool::Instance()->GetOrCreateRequest("UI/Main.prefab");
  Frames(3);
  ASSERT_TRUE(request->IsLoadFinished());
  ASSERT_TRUE(request->templ);
  EXPECT_EQ(request->templ->Name(), "Main");
  PackageRegistry::DefaultPackage()->UnloadUnusedAssets();
  EXPECT_TRUE(BundleOpen("uiatlas_common")) << "the pool's request holds the template and its atlas";
}

TEST_F(PackagePipelineTest, SharedDependencyStaysUntilEveryLayoutThatNeedsItIsReleased) {
  StoreAtlasAndLayouts({"Main", "Shop"});
  Boot(EPlayMode::OfflinePlayMode);
  auto* package = PackageRegistry::DefaultPackage();
  // Both orders run on the same package. The second round starts from nothing open, because the
  // first one ends by checking that all bundles are closed.
  for (bool mainFirst : {true, false}) {
    SCOPED_TRACE(mainFirst ? "main released first" : "shop released first");
    std::shared_ptr<YOAssetHandle> main, shop;
    // A Ref turns false once its object is destroyed. A raw pointer would dangle after the unload
    // and could not be checked.
    engine::Ref<engine::Sprite> mainSprite = ShowLayout("UI/Main", main);
    engine::Ref<engine::Sprite> shopSprite = ShowLayout("UI/Shop", shop);
    ASSERT_TRUE(mainSprite && shopSprite);
    (mainFirst ? main : shop)->Release();
    package->UnloadUnusedAssets();
    EXPECT_FALSE(BundleOpen(mainFirst ? "ui_Main" : "ui_Shop"));
    EXPECT_TRUE(BundleOpen("uiatlas_common")) << "the other layout still needs it";
    EXPECT_TRUE(mainFirst ? shopSprite : mainSprite) << "what the other layout shows stays";
    (mainFirst ? shop : main)->Release();
    package->UnloadUnusedAssets();
    EXPECT_TRUE(engine::AssetBundle::GetAllLoadedAssetBundles().empty());
    // The layouts' instances are still in the scene, yet the sprites are gone: a package bundle is
    // kept open by handles, not by the images that show it.
    EXPECT_FALSE(mainSprite || shopSprite);
  }
}

TEST_F(PackagePipelineTest, CyclesAndMissingDependenciesAreLoggedAndTheAssetStillLoads) {
  // The bundle, its address and its text all use the same name, so the text that comes back tells
  // which asset answered.
  auto one = [&](const std::string& name, std::vector<std::string> deps) {
    StorePlain(name, {{name + ".txt", "TextAsset", Text(name)}}, {{name, name + ".txt"}}, deps);
  };
  one("a", {"b"});
  one("b", {"c"});
  one("c", {"a"});
  one("lonely", {"nowhere"});
  Boot(EPlayMode::OfflinePlayMode);
  std::map<std::string, std::string> got;
  for (const char* name : {"a", "lonely"})
    NewResLoadHelper::LoadAsset(name, [&got, name](const std::shared_ptr<YOAssetHandle>& h) {
      auto* t = dynamic_cast<engine::TextAsset*>(h->mainObject());
      got[name] = t ? t->text() : "null";
    });
  Frames(3);
  EXPECT_EQ(got["a"], "a");
  EXPECT_EQ(got["lonely"], "lonely");
  // The chain starts at the requested bundle and ends where it meets that bundle again, and it is
  // logged once. Following the dependencies stops there instead of going round for ever.
  EXPECT_EQ(Count("资源包依赖成环：a -> b -> c -> a"), 1);
  EXPECT_EQ(Count("资源包缺少依赖：nowhere（lonely需要）"), 1);
  // The cycle is cut without skipping a bundle: all three are open.
  for (const char* name : {"a", "b", "c"}) EXPECT_TRUE(BundleOpen(name)) << name;
}

}  // namespace

namespace {

// The build's package copy of the content, in the stored forms of its build
// step: every bundle loads through the package's decryption services, a
// layout shows the sprites of the atlases it depends on, and releasing
// everything closes every bundle.
TEST(ShippedPackageTest, EveryBundleLoadsAndLayoutsFindTheirAtlases) {
  // There is no fixture here, so the test clears the engine state itself, at the start and again
  // at the end.
  engine::ResetForTests();
  // Both sets of types are registered before the first load, because the packed layouts name
  // components from the engine and from the UI framework.
  engine::RegisterEngineTypes();
  RegisterUIFrameworkTypes();
  const fs::path folder = fs::path(TOLVANE_BINARY_DIR) / "content/Android/ResPackage";
  std::ifstream indexFile(folder / "PackageManifest.json");
  // Stops before the parse, which would throw on an index that could not be opened.
  ASSERT_TRUE(indexFile) << "the content is packed before the tests run";
  const auto index = nlohmann::json::parse(indexFile);
  // Built directly instead of through the registry, so the module, its startup and the global
  // switch play no part here.
  LocalFolderPackage package("DefaultPackage");
  InitializeParameters params;
  params.mode = EPlayMode::OfflinePlayMode;
  params.DecryptionServices = std::make_shared<PackageDecryptionServices>();
  params.BuildinRootDirectory = folder.string();
  package.InitializeAsync(params);
  // Keeps the handles alive to the end, so the bundles stay open together until the common
  // release.
  std::vector<std::shared_ptr<YOAssetHandle>> held;
  int layoutsWithAtlases = 0;
  for (const auto& b : index.at("bundles")) {
    const std::string name = b.at("name");
    SCOPED_TRACE(name);
    const auto& assets = b.at("assets");
    if (assets.empty()) continue;  // a bundle of scenes
    // One asset is enough to open the bundle and its dependencies, so the first address in the
    // index is loaded and the others are left out.
    auto handle = package.LoadAssetSync(assets.begin().key(), "");
    ASSERT_TRUE(handle->AssetObject());
    if (name.rfind("audio_once_", 0) == 0) {  // the raw copy the platform's sound engine plays
      // The prefix is 11 characters long, so "audio_once_x" leads to "audio_onceraw_x".
      EXPECT_TRUE(fs::exists(folder / "DefaultPackage" / ("audio_onceraw_" + name.substr(11))));
    }
    // The handle just loaded must hold its dependencies. An entry with assets but without a
    // dependency list would throw here, so the index has to write the list even when it is empty.
    for (const std::string dep : b.at("dependencies")) EXPECT_GT(package.HoldCount(dep), 0) << dep;
    auto* tpl = dynamic_cast<engine::ObjectTemplate*>(handle->AssetObject());
    const bool usesAtlas = std::any_of(b.at("dependencies").begin(), b.at("dependencies").end(),
                                       [](const std::string& d) { return d.rfind("uiatlas_", 0) == 0; });
    if (tpl && usesAtlas && name.rfind("ui_", 0) == 0) {
      // A screen's layout: at least one image shows a sprite of an atlas the layout did not open itself.
      auto* root = tpl->Instantiate();
      bool shown = false;
      // One image with a sprite is enough, since a layout may also contain images that have none.
      for (auto* image : root->GetComponentsInChildren<engine::Image>(true)) shown = shown || image->sprite();
      EXPECT_TRUE(shown);
      engine::Object::DestroyImmediate(root);
      ++layoutsWithAtlases;
    }
    held.push_back(std::move(handle));
  }
  // Guards against an empty success: an index without such layouts would skip the check above and
  // still pass.
  EXPECT_GT(layoutsWithAtlases, 0);
  for (auto& h : held) h->Release();
  package.UnloadUnusedAssets();
  // A hold counted twice, or one not given back with its handle, would leave a bundle open here.
  EXPECT_TRUE(engine::AssetBundle::GetAllLoadedAssetBundles().empty());
  engine::ResetForTests();
}

}  // namespace

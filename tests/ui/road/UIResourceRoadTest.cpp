// The UI over bundles end to end: a small content folder packed by the real
// packer, served by VersionMondule → AssetbundleModule → ResourcesModule, and
// the demonstration screen opened through UIModule with layouts, atlases and
// language tables all taken from the bundles.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/Texture2D.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/GameFrameEntry.h"
#include "framework/settings/AppSetting.h"
#include "resources/AssetBundleManager.h"
#include "resources/AssetbundleModule.h"
#include "resources/ResLoadHelper.h"
#include "resources/VersionMondule.h"
#include "tests/resources/ResFixture.h"
#include "tests/ui/DemoScreen.h"
#include "tools/packer/BundlePacker.h"
#include "ui/install/UIFrameworkTypes.h"
#include "ui/core/UIModule.h"
#include "ui/core/UIResourceRoad.h"
#include "ui/core/UIScreenRegistry.h"
#include "ui/lang/GameFrameWorkLang.h"
#include "ui/lang/LangModule.h"
#include "tests/support/LangFakes.h"
#include "tests/support/QuietCoreServices.h"

namespace {

using namespace GameFramework;
namespace fs = std::filesystem;
using Tolvane::UI::Demo::UIDemoUI;

class UIResourceRoadTest : public restest::ResFixture {
 protected:
  void SetUp() override {
    ResFixture::SetUp();
    engine::Screen::SetResolution(720, 1280);
    RegisterUIFrameworkTypes();
    // The language module keeps the start settings in the game's global data.
    FoundationServices().Install(std::make_unique<testsupport::QuietFoundation>());
    LangAppInfoServices().Install(std::make_unique<testsupport::FakeLangAppInfo>());
    // Nothing may come from the built-in folder: it is empty here.
    fs::create_directories(root / "builtin");
    engine::Resources::SetRoot((root / "builtin").string());
  }
  void TearDown() override {
    ResFixture::TearDown();
    engine::Screen::Reset();
  }

  // The start-up skeleton, the UI root, the demonstration screen and its atlas.
  void Pack() {
    const fs::path src = fs::path(TOLVANE_SOURCE_DIR) / "content";
    const fs::path dst = root / "content";
    for (const char* part : {"StreamingAssets-source", "Tolvane/data/config", "platform", "Tolvane/UI/Demo"}) {
      fs::create_directories(dst / part);
      fs::copy(src / part, dst / part, fs::copy_options::recursive);
    }
    fs::create_directories(dst / "Tolvane/UIAtlas");
    for (const char* file : {"UI/UIRoot.prefab.json", "UIAtlas/DemoIcons.png", "UIAtlas/DemoIcons.spriteatlas.json"})
      fs::copy(src / "Tolvane" / file, dst / "Tolvane" / file);
    // A loose texture, for the sprite and texture loads by name.
    fs::create_directories(dst / "Tolvane/Textures");
    auto png = restest::Png(4, 2, 9, 8, 7);
    std::ofstream(dst / "Tolvane/Textures/road.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    packer::PackOptions opt;
    opt.contentDir = dst.string();
    opt.outDir = streaming.string();
    auto packed = packer::Pack(opt);
    ASSERT_TRUE(packed.ok) << ::testing::PrintToString(packed.errors);
  }

  // The three start-up modules one after another, then the configuration bundle.
  void Boot() {
    int done = 0;
    GameFrameEntry::Initialize(GameFrameEntry::GetModule<VersionMondule>(), [&] {
      GameFrameEntry::Initialize(GameFrameEntry::GetModule<AssetbundleModule>(), [&] {
        rm = GameFrameEntry::GetModule<ResourcesModule>();
        GameFrameEntry::Initialize(rm, [&] { ++done; });
      });
    });
    Frames(20);
    ASSERT_EQ(done, 1);
    bool config = false;
    ResLoadHelper::LoadAsset("data/config", [&](const ResourcesInfoPtr& r) { config = r != nullptr; });
    Frames(5);
    ASSERT_TRUE(config);
  }

  void MakeCanvas() {
    auto* go = engine::GameObject::CreateWith<engine::RectTransform>("GFUICanvas");
    go->SetTag("GFUICanvas");
    go->AddComponent<engine::Canvas>();
    auto* scaler = go->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {720, 1280};
    go->AddComponent<engine::GraphicRaycaster>();
    engine::GameObject::Create("UICamera", &go->transform());
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
  }

  // Packs, boots, installs the road and starts the UI and language modules.
  void StartAll() {
    Pack();
    Boot();
    InstallResourceRoadForUI();
    InstallConfigBundleLangTables();
    MakeCanvas();
    ui = GameFrameEntry::GetModule<UIModule>();
    bool started = false;
    GameFrameEntry::Initialize(ui, [&] { started = true; });
    Frames(10);
    ASSERT_TRUE(started) << "UI root did not load from its bundle";
    lang = GameFrameEntry::GetModule<LangModule>();
    GameFrameEntry::Initialize(lang, [] {});
    lang->SetLocalLangLibrary(LangBit(ELangType::ZH_CN) | LangBit(ELangType::EN), ELangType::ZH_CN);
  }

  void ExpectDemoBound(const std::shared_ptr<UIDemoUI>& demo) {
    ASSERT_TRUE(demo);
    ASSERT_NE(demo->gameObject(), nullptr) << "demo layout did not load";
    for (const char* outlet : {"Title", "TapButton", "HoldArea", "Icon", "Counter", "Flag"})
      EXPECT_NE(demo->Get(outlet), nullptr) << outlet;
    EXPECT_NE(demo->Get<engine::Button>("TapButton"), nullptr);
    auto* icon = demo->Get<engine::Image>("Icon");
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(icon->sprite(), nullptr) << "the atlas sprite did not resolve";
    EXPECT_EQ(icon->sprite()->Name(), "star");
    EXPECT_NE(lang->Get("UIDemo_Title"), "UIDemo_Title") << "language table not read from the config bundle";
    // The running language is the shipped project setting's choice.
    EXPECT_EQ(demo->Get<engine::Text>("Title")->text(), lang->Get("UIDemo_Title", lang->LangType()));
  }

  UIModule* ui = nullptr;
  LangModule* lang = nullptr;
};

TEST_F(UIResourceRoadTest, DemoScreenOpensFromBundlesAndOpensAgainAfterClosing) {
  ASSERT_NO_FATAL_FAILURE(StartAll());
  ASSERT_NE(ui->UIRoot(), nullptr);
  EXPECT_EQ(ui->UIRoot()->gameObject().Name(), "UIRoot");

  auto demo = ui->Show<UIDemoUI>();
  Frames(8);
  ASSERT_NO_FATAL_FAILURE(ExpectDemoBound(demo));
  EXPECT_TRUE(rm->GetBundleInfo("ui/demo/uidemoui.prefab.pak3d")) << "the layout came through the resources module";

  // Closing lets go of the layout bundle; opening again loads it anew.
  ui->Close<UIDemoUI>();
  Frames(40);
  EXPECT_FALSE(ui->GetUI<UIDemoUI>());
  EXPECT_FALSE(rm->GetBundleInfo("ui/demo/uidemoui.prefab.pak3d"));
  auto again = ui->Show<UIDemoUI>();
  Frames(8);
  ASSERT_NO_FATAL_FAILURE(ExpectDemoBound(again));
}

// Two screens of one layout share its bundle: the first to close leaves it to
// the other, the last lets it go, and no close finds it already gone.
TEST_F(UIResourceRoadTest, ALayoutLoadedTwiceStaysUntilBothAreUnloaded) {
  ASSERT_NO_FATAL_FAILURE(Pack());
  ASSERT_NO_FATAL_FAILURE(Boot());
  InstallResourceRoadForUI();
  auto& loader = UIAssets::Loader();
  const std::string bundle = "ui/demo/uidemoui.prefab.pak3d";
  int answers = 0;
  for (int i = 0; i < 2; ++i)
    loader.LoadTemplate("UI/Demo/UIDemoUI", [&](const engine::ObjectTemplate* t, const std::string&) { answers += t != nullptr; });
  Frames(5);
  ASSERT_EQ(answers, 2);
  ClearLines();
  loader.UnloadLayout("UI/Demo/UIDemoUI.prefab");
  EXPECT_TRUE(rm->GetBundleInfo(bundle)) << "unloaded under the screen still open";
  loader.UnloadLayout("UI/Demo/UIDemoUI.prefab");
  EXPECT_FALSE(rm->GetBundleInfo(bundle));
  EXPECT_EQ(Count("卸载资源失败"), 0);
}

// What a closed screen showed is let go of: its layout at once, the atlas it
// set its icon from once nothing shows it, and both bundles after the bundle
// manager's countdown. An open screen keeps its atlas through the same wait,
// and a screen opened after the unload loads it again.
TEST_F(UIResourceRoadTest, AClosedScreensAtlasIsUnloadedAndOpensAgainWhenTheScreenDoes) {
  ASSERT_NO_FATAL_FAILURE(StartAll());
  const std::string atlas = "uiatlas/demoicons.spriteatlas.pak3d";
  auto loaded = [](const std::string& bundle) { return AssetBundleManager::LoadedBundles().count(bundle) != 0; };
  // The game's frame: the engine's step, then the modules' updates.
  auto* bundles = GameFrameEntry::GetModule<AssetbundleModule>();
  auto play = [this, bundles](float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      Frame();
      bundles->Update(1.0f / 60, 1.0f / 60);
    }
  };

  auto demo = ui->Show<UIDemoUI>();
  play(1);
  ASSERT_NO_FATAL_FAILURE(ExpectDemoBound(demo));
  ASSERT_TRUE(loaded(atlas));
  // Another screen closing sets off a release: the open one's atlas stays.
  bundles->ReleaseUnused();
  play(65);
  EXPECT_TRUE(loaded(atlas)) << "the open screen's atlas was unloaded";
  ASSERT_NE(demo->Get<engine::Image>("Icon")->sprite(), nullptr);

  ui->Close<UIDemoUI>();
  play(65);
  EXPECT_FALSE(loaded(atlas)) << "the closed screen's atlas stayed loaded";
  EXPECT_FALSE(loaded("ui/demo/uidemoui.prefab.pak3d"));

  auto again = ui->Show<UIDemoUI>();
  play(1);
  ASSERT_NO_FATAL_FAILURE(ExpectDemoBound(again));
  EXPECT_TRUE(loaded(atlas));
}

// Every answer comes once and on a later frame, also when the pipeline has the
// asset at hand; what cannot be loaded is answered with null.
TEST_F(UIResourceRoadTest, AnswersOnceOnALaterFrame) {
  ASSERT_NO_FATAL_FAILURE(Pack());
  ASSERT_NO_FATAL_FAILURE(Boot());
  InstallResourceRoadForUI();
  auto& loader = UIAssets::Loader();
  struct Case {
    const char* name;
    std::function<void(std::function<void(bool)>)> ask;
    bool found;
  };
  auto tpl = [&](const char* path) {
    return [&loader, path](std::function<void(bool)> got) {
      loader.LoadTemplate(path, [got](const engine::ObjectTemplate* t, const std::string&) { got(t != nullptr); });
    };
  };
  auto atlas = [&](const char* path) {
    return [&loader, path](std::function<void(bool)> got) {
      loader.LoadAtlas(path, false, [got](engine::SpriteAtlas* a) { got(a && a->GetSprite("star")); });
    };
  };
  const Case cases[] = {
      {"layout", tpl("UI/Demo/UIDemoUI"), true},
      {"layout again, already loaded", tpl("UI/Demo/UIDemoUI"), true},
      {"missing layout", tpl("UI/NoSuchScreen"), false},
      {"atlas", atlas("UIAtlas/DemoIcons.spriteatlas"), true},
      {"atlas again, already loaded", atlas("UIAtlas/DemoIcons.spriteatlas"), true},
      {"atlas by its other extension", atlas("UIAtlas/DemoIcons.asset"), true},
      {"missing atlas", atlas("UIAtlas/NoSuchAtlas.spriteatlas"), false},
      {"sprite from a texture",
       [&](std::function<void(bool)> got) {
         loader.LoadSprite("road", [got](engine::Sprite* s) { got(s && s->rect().width == 4); });
       },
       true},
      {"sprite again, cached",
       [&](std::function<void(bool)> got) { loader.LoadSprite("road", [got](engine::Sprite* s) { got(s != nullptr); }); },
       true},
      {"texture",
       [&](std::function<void(bool)> got) {
         loader.LoadTexture("road", [got](engine::Texture2D* t) { got(t && t->width() == 4 && t->height() == 2); });
       },
       true},
      {"missing sprite",
       [&](std::function<void(bool)> got) { loader.LoadSprite("nosuch", [got](engine::Sprite* s) { got(s != nullptr); }); },
       false},
      {"missing texture",
       [&](std::function<void(bool)> got) {
         loader.LoadTexture("nosuch", [got](engine::Texture2D* t) { got(t != nullptr); });
       },
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int calls = 0;
    bool found = false;
    c.ask([&](bool f) {
      ++calls;
      found = f;
    });
    EXPECT_EQ(calls, 0) << "answered inside the request";
    Frames(10);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(found, c.found);
  }

  // In the package pipeline a layout the package lacks comes back null, once, later.
  AppSetting::SetUseNewRes(true);
  int calls = 0;
  const engine::ObjectTemplate* got = reinterpret_cast<const engine::ObjectTemplate*>(1);
  loader.LoadTemplate("UI/Demo/UIDemoUI", [&](const engine::ObjectTemplate* t, const std::string&) {
    ++calls;
    got = t;
  });
  EXPECT_EQ(calls, 0);
  Frames(3);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(got, nullptr);
}

TEST(UIResourceRoadNames, AtlasNameFromPath) {
  const std::pair<const char*, const char*> cases[] = {
      {"UIAtlas/PublickIcon.spriteatlas", "PublickIcon"},
      {"UIAtlas/Common.asset", "Common"},
      {"UIAtlas/Sub/Icons.spriteatlas", "Sub/Icons"},
      {"Plain", "Plain"},
  };
  for (const auto& [path, name] : cases) EXPECT_EQ(ResourceRoadUIAssetLoader::AtlasName(path), name) << path;
}

}  // namespace

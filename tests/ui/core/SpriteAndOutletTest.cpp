// Sprites by atlas and name, textures by name, outlet lookups without a view,
// and the pop-up base.

#include "engine/assets/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/core/Time.h"
#include "engine/routine/RoutineScheduler.h"
#include "tests/ui/UiTestFixture.h"
#include "tests/ui/core/FakeUILoader.h"
#include "ui/core/UIOutlet.h"
#include "ui/core/UIResourceRoad.h"
#include "ui/core/ModelOutlet.h"
#include "engine/assets/ObjectTemplate.h"
#include "ui/core/UtilityPopUIBase.h"
#include "ui/input/UIExtension.h"
#include "ui/graphics/Atlas.h"
#include "ui/graphics/AtlasExtension.h"
#include "engine/assets/Texture2D.h"
#include "engine/assets/AssetBundleWriter.h"
#include "engine/core/Application.h"
#include "engine/ui/SpriteRenderer.h"
#include "framework/GameFrameEntry.h"
#include "framework/settings/AppSetting.h"
#include "resources/ResourcesRegistration.h"
#include "resources/package/LocalFolderPackage.h"
#include "resources/package/NewResLoadHelper.h"
#include "resources/package/YOResourcesModule.h"
#include "tests/support/OfflinePackage.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace uitest {
namespace {

// Runs on the plain loading path; PackageSpriteTest below derives from it and switches to the
// package pipeline, so the same setters are checked on both.
class UiSpriteTest : public UifwTest {
 protected:
  engine::Image* NewImage() {
    auto* go = engine::GameObject::CreateWith<engine::RectTransform>("img");
    return go->AddComponent<engine::Image>();
  }
};

TEST_F(UiSpriteTest, AtlasSpritesSetLaterAndFailuresWarn) {
  engine::Image* image = NewImage();
  UIExtension::SetSprite(image, "heart", "DemoIcons", true);
  EXPECT_EQ(image->sprite(), nullptr);  // set when the load completes
  Frames(2);
  ASSERT_NE(image->sprite(), nullptr);
  EXPECT_EQ(image->sprite()->Name(), "heart");
  EXPECT_FLOAT_EQ(image->rectTransform()->rect().width, 32);  // native size

  // The atlas loads and only the name is unknown, so the setter writes null over the heart set
  // above. A missing atlas, as in the next call, is the case that warns.
  UIExtension::SetSpriteNow(image, "no-such", "DemoIcons");
  Frames(2);
  EXPECT_EQ(image->sprite(), nullptr);  // a missing name clears the image

  UIExtension::SetSprite(image, "heart", "Missing");
  Frames(2);
  EXPECT_TRUE(Logged("图集[Missing]加载失败"));

  engine::Image* gone = NewImage();
  UIExtension::SetSprite(gone, "heart", "DemoIcons");
  // DestroyImmediate rather than a deferred destroy: the image is gone before the frame in which
  // its load completes.
  engine::Object::DestroyImmediate(&gone->gameObject());
  Frames(2);  // the late sprite finds no target and changes nothing

  UIExtension::SetSprite(nullptr, "heart", "DemoIcons");  // nothing loaded, nothing logged
  // A null target returns before the pipeline is looked at, so nothing is logged. The log keeps
  // its lines, so this check must come before the call that does log the message.
  EXPECT_FALSE(UIExtension::SetSpriteForNewRes(nullptr, "heart", "DemoIcons", false, false));
  EXPECT_FALSE(Logged("此接口只支持新资源加载"));
  EXPECT_FALSE(UIExtension::SetSpriteForNewRes(image, "heart", "DemoIcons", false, false));
  EXPECT_TRUE(Logged("此接口只支持新资源加载"));

  // A world object's sprite renderer takes atlas sprites the same ways.
  auto* renderer = engine::GameObject::Create("ship")->AddComponent<engine::SpriteRenderer>();
  UIExtension::SetSpriteImage(renderer, "heart", "DemoIcons");
  Frames(2);
  ASSERT_NE(renderer->sprite(), nullptr);
  EXPECT_EQ(renderer->sprite()->Name(), "heart");
  Tolvane::AtlasExtension::SetSpriteImageNew(renderer, "star", "DemoIcons");
  Frames(2);
  ASSERT_NE(renderer->sprite(), nullptr);
  EXPECT_EQ(renderer->sprite()->Name(), "star");
  // Without the package pipeline there is no handle to give, so the result is null even for a good
  // sprite.
  EXPECT_EQ(UIExtension::SetSpriteImageForNewRes(renderer, "heart", "DemoIcons", false, false), nullptr);
}

TEST_F(UiSpriteTest, GameAtlasSetterFirstKeyWinsAndFailuresWarn) {
  engine::Texture2D tex(8, 8, "t");
  engine::Sprite a("a", engine::Ref<engine::Texture2D>(&tex), engine::Rect(0, 0, 4, 4));
  engine::Sprite b("b", engine::Ref<engine::Texture2D>(&tex), engine::Rect(4, 4, 4, 4));
  AtlasSystem::Atlas atlas("Icons");
  // Two entries share a name and a third has a name but no sprite. Lookup takes the first match,
  // &a, and the entry without a sprite reads the same as an unknown name.
  atlas.spriteInfos = {{0, &a, "same", {}, ""}, {0, &b, "same", {}, ""}, {0, nullptr, "gone", {}, ""}};
  EXPECT_EQ(atlas.GetSprite("same"), &a);
  EXPECT_EQ(atlas.GetSprite("Same"), nullptr);  // exact case
  EXPECT_EQ(atlas.GetSprite("gone"), nullptr);
  EXPECT_EQ(atlas.GetAtlasName(), "Icons");

  engine::Image* image = NewImage();
  Tolvane::AtlasExtension::SetSpriteNew(image, "star", "DemoIcons", true);
  Frames(2);
  ASSERT_NE(image->sprite(), nullptr);
  EXPECT_EQ(image->sprite()->Name(), "star");
  Tolvane::AtlasExtension::SetSpriteNew(image, "star", "Missing");
  // The second name differs because the first message contains the text "图集[Missing]加载失败"; with
  // the same name it would satisfy both checks.
  Tolvane::AtlasExtension::SetSpriteNowNew(image, "star", "Missing2");
  Frames(2);
  EXPECT_TRUE(Logged("新版图集[Missing]加载失败"));
  EXPECT_TRUE(Logged("图集[Missing2]加载失败"));
  EXPECT_NE(image->sprite(), nullptr);  // a failed load changes nothing
  Tolvane::AtlasExtension::SetSpriteNowNew(image, "nothing-such", "DemoIcons");
  Frames(2);
  EXPECT_EQ(image->sprite(), nullptr);
}

TEST_F(UiSpriteTest, TexturesByNameAndViewSpritesNeedThePackagePipeline) {
  engine::Image* image = NewImage();
  UIExtension::SetTexturesSprite(image, "UIAtlas/DemoIcons");
  Frames(2);
  ASSERT_NE(image->sprite(), nullptr);
  UIExtension::SetTexturesSprite(image, "Nowhere/Nothing");
  Frames(2);
  EXPECT_TRUE(Logged("图片加载失败[Nowhere/Nothing]"));
  EXPECT_NE(image->sprite(), nullptr);  // a failed load changes nothing

  auto* raw = engine::GameObject::CreateWith<engine::RectTransform>("raw")->AddComponent<engine::RawImage>();
  UIExtension::SetTextures(raw, "UIAtlas/DemoIcons");
  Frames(2);
  EXPECT_NE(raw->texture(), nullptr);
  // A raw image is emptied by a failed load, while the sprite setters leave the old picture.
  UIExtension::SetTextures(raw, "Nowhere/Nothing");
  Frames(2);
  EXPECT_EQ(raw->texture(), nullptr);  // cleared

  // The awaited form completes once the texture is set; the shared-bundle sprite sets like the plain one.
  bool awaited = false;
  // The texture was cleared just above, so finding one in the callback shows that the routine ends
  // only after the load has set it.
  engine::RoutineScheduler::Start(UIExtension::SetTexturesAwait(raw, "UIAtlas/DemoIcons"), [&] {
    awaited = true;
    EXPECT_NE(raw->texture(), nullptr);
  });
  Frames(3);
  EXPECT_TRUE(awaited);
  engine::Image* shared = NewImage();
  UIExtension::SetTexturesSpriteForAll(shared, "UIAtlas/DemoIcons");
  Frames(2);
  EXPECT_NE(shared->sprite(), nullptr);
  UIExtension::SetTexturesSpriteForAll(shared, "Nowhere/Shared");
  Frames(2);
  EXPECT_TRUE(Logged("图片加载失败[Nowhere/Shared]"));

  UIObject view;
  // The view's setter depends on the package pipeline, which this fixture does not start, so it
  // logs instead of loading.
  view.SetSprite(image, "heart", "DemoIcons");
  EXPECT_TRUE(Logged("仅支持新资源加载"));
}

// The package pipeline over a scratch streaming folder holding one bundle:
// the demonstration icon atlas.
class PackageSpriteTest : public UiSpriteTest {
 protected:
  // Builds the bundle in memory, writes it to the scratch folder and starts the package with an
  // index that describes it. A failed ASSERT here keeps the test body from running, but TearDown
  // still runs.
  void SetUp() override {
    UiSpriteTest::SetUp();
    namespace fs = std::filesystem;
    const fs::path content = fs::path(TOLVANE_SOURCE_DIR) / "content/Tolvane/UIAtlas";
    // Reads raw bytes; a file that cannot be opened gives an empty vector and no error at this
    // point.
    auto read = [](const fs::path& p) {
      std::ifstream in(p, std::ios::binary);
      return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
    };
    engine::AssetBundleWriter w("uiatlas_demo");
    w.AddAsset("UIAtlas/DemoIcons.spriteatlas.json", "SpriteAtlas", read(content / "DemoIcons.spriteatlas.json"));
    w.AddAsset("DemoIcons.png", "Texture2D", read(content / "DemoIcons.png"));
    w.AddAsset("UI/Demo/PackScreen.prefab.json", "GameObject",
               std::string(R"({"name": "PackScreen", "rect": "stretch", "components": [{"type": "Image"}]})"));
    std::vector<std::uint8_t> built;
    ASSERT_TRUE(w.Build(built));
    const fs::path folder = testsupport::OfflinePackageFolder();
    // The stream is a temporary, closed at the end of this statement, so the whole file is written
    // out before the package starts.
    std::ofstream(folder / "uiatlas_demo.bundle", std::ios::binary)
        .write(reinterpret_cast<const char*>(built.data()), static_cast<std::streamsize>(built.size()));
    // The index maps lower-case lookup paths to the names the writer stored, so the two sets must
    // be changed together: "textures/demoicons.png" leads to the asset added as "DemoIcons.png".
    nlohmann::json index = {{"bundles",
                             {{{"name", "uiatlas_demo"},
                               {"file", "uiatlas_demo.bundle"},
                               {"method", 0},
                               {"assets",
                                {{"uiatlas/demoicons.spriteatlas", "UIAtlas/DemoIcons.spriteatlas.json"},
                                 {"textures/demoicons.png", "DemoIcons.png"},
                                 {"ui/demo/packscreen.prefab", "UI/Demo/PackScreen.prefab.json"}}}}}}};
    auto* yo = testsupport::StartOfflinePackage(index.dump());
    Frames(3);
    package = dynamic_cast<GameFramework::LocalFolderPackage*>(yo->package);
    ASSERT_NE(package, nullptr);
  }
  void TearDown() override {
    // The setting is process-wide, so leaving it on would send later tests down the package
    // pipeline.
    GameFramework::AppSetting::SetUseNewRes(false);
    GameFramework::PackageRegistry::Reset();
    UiSpriteTest::TearDown();
  }
  // Atlas, texture and layout sit in the one bundle, so this one count shows the holds of all the
  // kinds of load tested here.
  int Holds() const { return package->HoldCount("uiatlas_demo"); }
  GameFramework::LocalFolderPackage* package = nullptr;
};

TEST_F(PackageSpriteTest, AViewHoldsEachWidgetsAtlasUntilItGoes) {
  engine::Image* image = NewImage();
  auto* renderer = engine::GameObject::Create("star")->AddComponent<engine::SpriteRenderer>();
  auto view = std::make_unique<UIObject>();
  view->SetSprite(image, "heart", "DemoIcons", true);
  view->SetSprite(renderer, "star", "DemoIcons");
  Frames(2);
  ASSERT_NE(image->sprite(), nullptr);
  EXPECT_EQ(image->sprite()->Name(), "heart");
  EXPECT_FLOAT_EQ(image->rectTransform()->rect().width, 32);
  ASSERT_NE(renderer->sprite(), nullptr);
  EXPECT_EQ(renderer->sprite()->Name(), "star");
  EXPECT_EQ(view->DynamicHandleCount(), 2u);
  // Holds count handles, not bundles: two widgets on one atlas make two.
  EXPECT_EQ(Holds(), 2);
  // A widget's new sprite replaces its handle: the older one is given back.
  view->SetSprite(image, "star", "DemoIcons");
  Frames(2);
  EXPECT_EQ(image->sprite()->Name(), "star");
  // Three sprites have been set, but the image's first handle was given back: 2 + 1 - 1 = 2.
  EXPECT_EQ(Holds(), 2);
  // What a view holds stays loaded through an unload of unused assets.
  GameFramework::NewResLoadHelper::UnloadUnusedAssets();
  EXPECT_NE(image->sprite(), nullptr);
  // The owner goes: its handles are released, and the atlas can go too.
  view.reset();
  // A count of 0 only makes the bundle ready to go. The unload on the next line is what empties
  // the widgets' sprites.
  EXPECT_EQ(Holds(), 0);
  GameFramework::NewResLoadHelper::UnloadUnusedAssets();
  EXPECT_EQ(image->sprite(), nullptr);
  EXPECT_EQ(renderer->sprite(), nullptr);
}

TEST_F(PackageSpriteTest, ReleaseDynamicResLoadAndAutoReleaseGiveTheHoldBack) {
  engine::Image* image = NewImage();
  UIObject view;
  view.SetSprite(image, "heart", "DemoIcons");
  Frames(2);
  EXPECT_EQ(Holds(), 1);
  // Unlike destroying the view above, this call also runs the unload, so the image is empty
  // without a separate UnloadUnusedAssets.
  view.ReleaseDynamicResLoad();
  EXPECT_EQ(view.DynamicHandleCount(), 0u);
  EXPECT_EQ(Holds(), 0);
  EXPECT_EQ(image->sprite(), nullptr) << "the unused atlas was unloaded";

  // With the last argument true the handle gives its hold back once the sprite is set. The sprite
  // stays, since no unload has run.
  auto handle = UIExtension::SetSpriteForNewRes(image, "heart", "DemoIcons", false, true);
  ASSERT_NE(handle, nullptr);
  Frames(2);
  ASSERT_NE(image->sprite(), nullptr);
  EXPECT_TRUE(handle->IsReleased());
  EXPECT_EQ(Holds(), 0);
  auto kept = UIExtension::SetSpriteImageForNewRes(
      engine::GameObject::Create("r")->AddComponent<engine::SpriteRenderer>(), "star", "DemoIcons", false, false);
  Frames(2);
  EXPECT_EQ(Holds(), 1);
  // The hold lives as long as the handle: the count falls from 1 to 0 at once, with no frame in
  // between.
  kept.reset();  // the last owner lets go
  EXPECT_EQ(Holds(), 0);
  EXPECT_EQ(UIExtension::SetSpriteImageForNewRes(nullptr, "star", "DemoIcons", false, false), nullptr);
  UIExtension::SetSpriteNow(image, "nothing", "Missing");
  Frames(2);
  EXPECT_TRUE(Logged("图集[Missing]加载失败"));
  // The forms without a handle keep their atlas for the run.
  UIExtension::SetSprite(image, "heart", "DemoIcons");
  // Two setters without a handle share one hold, so the count below is 1 where a view's two
  // widgets gave 2. It survives the unload since nothing gives it back.
  UIExtension::SetSprite(NewImage(), "star", "DemoIcons");
  Frames(2);
  GameFramework::NewResLoadHelper::UnloadUnusedAssets();
  EXPECT_EQ(Holds(), 1);
  ASSERT_NE(image->sprite(), nullptr);
}

TEST_F(PackageSpriteTest, TexturesComeFromThePackageAndMakeBottomLeftSprites) {
  engine::Image* image = NewImage();
  // The bare name finds "textures/demoicons.png" in the index, and the sprite is made from that
  // whole texture rather than taken from the atlas.
  UIExtension::SetTexturesSprite(image, "DemoIcons", true);
  Frames(3);
  ASSERT_NE(image->sprite(), nullptr);
  EXPECT_EQ(image->sprite()->pivot(), (engine::Vector2{0, 0}));
  EXPECT_EQ(image->sprite()->Name(), image->sprite()->texture()->Name());
  EXPECT_FLOAT_EQ(image->sprite()->pixelsPerUnit(), 100);
  EXPECT_FLOAT_EQ(image->rectTransform()->rect().width, image->sprite()->texture()->width());
  EXPECT_EQ(Holds(), 1) << "the sprite's texture stays held";
  UIExtension::SetTexturesSprite(image, "Nowhere");
  Frames(3);
  EXPECT_TRUE(Logged("图片加载失败[Nowhere]"));
  EXPECT_NE(image->sprite(), nullptr);

  auto* raw = engine::GameObject::CreateWith<engine::RectTransform>("raw")->AddComponent<engine::RawImage>();
  UIExtension::SetTextures(raw, "DemoIcons");
  Frames(3);
  EXPECT_NE(raw->texture(), nullptr);
  UIExtension::SetTextures(raw, "Nowhere");
  Frames(3);
  EXPECT_EQ(raw->texture(), nullptr);
}

TEST_F(PackageSpriteTest, AScreensLayoutIsHeldFromItsLoadUntilItIsUnloaded) {
  // Puts the package-backed loader behind UIAssets::Loader(), which the calls below go through.
  GameFramework::InstallResourceRoadForUI();
  const engine::ObjectTemplate* got = nullptr;
  int answers = 0;
  UIAssets::Loader().LoadTemplate("UI/Demo/PackScreen", [&](const engine::ObjectTemplate* t, const std::string&) {
    got = t;
    ++answers;
  });
  Frames(2);
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(answers, 1);
  EXPECT_EQ(Holds(), 1);
  // A screen's close unloads its layout by the path with ".prefab".
  UIAssets::Loader().UnloadLayout("UI/Demo/PackScreen.prefab");
  EXPECT_EQ(Holds(), 0);
  UIAssets::Loader().UnloadLayout("UI/Demo/PackScreen.prefab");  // nothing more to let go of
  // Starts as a non-null pointer, so the null at the end proves that the callback ran with null
  // and was not merely skipped. It is only compared, never followed, as its layout is already
  // unloaded.
  const engine::ObjectTemplate* missing = got;
  UIAssets::Loader().LoadTemplate("UI/Demo/Nowhere", [&](const engine::ObjectTemplate* t, const std::string&) { missing = t; });
  Frames(2);
  EXPECT_EQ(missing, nullptr);
}

TEST_F(UifwTest, OutletObjectsLookUpByNameAndWarnForMisses) {
  OutletObjects none;
  EXPECT_EQ(none.rootName(), "");
  EXPECT_EQ(none.GetGameObject("a"), nullptr);
  EXPECT_TRUE(Logged("在[]未找到GameObject对象,请在UIOutlet中设置:a"));

  auto* root = engine::GameObject::CreateWith<engine::RectTransform>("feed");
  OutletObjects bare(root);
  EXPECT_TRUE(Logged("[feed]对象未挂载Outlet组件"));
  auto* child = engine::GameObject::CreateWith<engine::RectTransform>("title", &root->transform());
  child->AddComponent<engine::Text>();
  auto* outlet = root->AddComponent<UIOutlet>();
  outlet->Add("Title", child);
  outlet->Add("Label", child->GetComponent<engine::Text>());  // a component: no screen object
  outlet->Add("Title", root);                                  // a repeated name is not entered
  // Title still gives child, not root, and its Text is found through that object. Label was added
  // as a component, so GetGameObject has nothing to return for it.
  OutletObjects found(root);
  EXPECT_EQ(found.GetGameObject("Title"), child);
  EXPECT_NE(found.GetComponen<engine::Text>("Title"), nullptr);
  EXPECT_EQ(found.GetGameObject("Label"), nullptr);
  found.Dispose();
  EXPECT_EQ(found.rootName(), "");
  EXPECT_EQ(found.size(), 0u);
}

// A model's parts by name, from its template's paths; an unknown name is no error.
TEST_F(UifwTest, ModelOutletFindsNamedNodesOfATemplate) {
  // Names and Nodes pair up by position, and paths start below the root: "Lid" is "Body/Lid",
  // "Self" is the root itself, and "Gone" names a node that does not exist, so it reads null.
  auto tpl = engine::ObjectTemplate::FromJson("model", R"({"name": "model",
    "components": [{"type": "ModelOutlet", "Names": ["Lid", "Self", "Gone"], "Nodes": ["Body/Lid", "", "Body/None"]}],
    "children": [{"name": "Body", "children": [{"name": "Lid", "components": [{"type": "Image"}]}]}]})");
  ASSERT_TRUE(tpl);
  auto* root = tpl->Instantiate();
  ASSERT_NE(root, nullptr);
  auto* outlet = root->GetComponent<ModelOutlet>();
  ASSERT_NE(outlet, nullptr);
  auto* lid = root->transform().Find("Body/Lid");
  EXPECT_EQ(outlet->GetNode("Lid"), lid);
  EXPECT_EQ(outlet->GetNode("Self"), &root->transform());
  EXPECT_NE(outlet->GetComponent<engine::Image>("Lid"), nullptr);
  EXPECT_EQ(outlet->GetNode("Gone"), nullptr);
  EXPECT_EQ(outlet->GetNode("Unknown"), nullptr);
  EXPECT_EQ(outlet->GetComponent<engine::Image>("Unknown"), nullptr);
  // Outlets of screens log a miss; this one stays silent, and callers must check for null.
  EXPECT_FALSE(Logged("Unknown"));
}

}  // namespace
}  // namespace uitest

namespace Tolvane::UI::Test {

class PopScreen : public Tolvane::UtilityPopUIBase {
 public:
  int overs = 0;
  // obj is the body that the pop-up base scales. Label can be looked up here because the outlet is
  // already bound when this runs.
  void InitializeComponent() override { obj = Get("Label"); }
  // Counted rather than flagged, so a callback that fires on more than one frame would show.
  void OnShowAnimOver() override { ++overs; }
};

}  // namespace Tolvane::UI::Test

namespace uitest {
namespace {

TEST_F(UifwTest, PopUpBodyPopsInAfterOpeningInRealTime) {
  auto s = std::make_shared<FakeUILoader::State>();
  FakeUILoader::Add(*s, "UI/UIRoot", R"({"name": "UIRoot", "rect": "stretch", "children": [{"name": "UIWindow", "rect": "stretch"}]})");
  FakeUILoader::Add(*s, "UI/Test/PopScreen", R"({"name": "PopScreen", "rect": "stretch",
    "components": [{"type": "UIOutlet", "Names": ["Label"], "Objects": ["Label"]}],
    "children": [{"name": "Label", "rect": "center"}]})");
  UIAssets::Install(std::make_unique<FakeUILoader>(s));
  MakeCanvas();
  auto* m = GameFrameEntry::GetModule<UIModule>();
  GameFrameEntry::Initialize(m, [] {});
  FakeUILoader::Deliver(*s);
  auto pop = m->Show<Tolvane::UI::Test::PopScreen>();
  // The first Deliver answered the root; the layout of the pop-up is asked for by Show and needs
  // its own.
  FakeUILoader::Deliver(*s);
  engine::Time::SetTimeScale(0);  // the pop-in does not depend on game time
  Frames(3);
  ASSERT_NE(pop->obj, nullptr);
  EXPECT_TRUE(pop->obj->activeSelf());
  // After 3 frames the pop-in is under way: the scale has reached at least 0.5 and not yet 1.
  EXPECT_LT(pop->obj->transform().localScale().x, 1.0f);
  EXPECT_GE(pop->obj->transform().localScale().x, 0.5f);
  Frames(20);
  EXPECT_FLOAT_EQ(pop->obj->transform().localScale().x, 1.0f);
  EXPECT_EQ(pop->overs, 1);
}

}  // namespace
}  // namespace uitest

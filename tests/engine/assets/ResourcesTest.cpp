/*
 * Loads small files through the resource system and checks the objects, the nulls and the timing
 * that come back. The fixture writes a fresh folder of materials, text, a template, images, an
 * atlas and a font before each test, then makes it the root, so the test bodies name paths
 * relative to it and without extensions. Which file a path means depends on the requested type as
 * well. assettest::Reset runs on both sides of each test because the loader is reached through
 * static calls.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "AssetTestUtil.h"
#include "engine/assets/AssetBundleWriter.h"
#include "engine/assets/AssetLookup.h"
#include "engine/assets/Font.h"
#include "engine/assets/Material.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Parent folders come first because an ofstream does not create them. Binary mode keeps PNG and
// font bytes free of newline translation.
void Write(const fs::path& p, const std::vector<std::uint8_t>& bytes) {
  fs::create_directories(p.parent_path());
  std::ofstream f(p, std::ios::binary);
  f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}
void Write(const fs::path& p, const std::string& text) { Write(p, std::vector<std::uint8_t>(text.begin(), text.end())); }

class AssetsResources : public ::testing::Test {
 protected:
  void SetUp() override {
    assettest::Reset();
    Debug::SetConsoleEnabled(false);
    root_ = assettest::TempDir("resources");
    Write(root_ / "Materials/UIGray.mat.json", std::string(R"({"shader":"UI/Gray","floats":{"_Amount":1}})"));
    Write(root_ / "Materials/UILight.mat.json",
          std::string(R"({"shader":"UI/Light","floats":{"_Bright":1.4},"textures":{"_MainTex":"Textures/Icon"}})"));
    // The text starts with the three bytes of a UTF-8 byte order mark. The load test expects
    // text() to begin at the brace, so the mark has to be dropped on loading.
    Write(root_ / "Config/GFLanguageConfig.json", std::string("\xEF\xBB\xBF{\"Datas\":[]}"));
    Write(root_ / "Domain.txt", std::string("default=a.example"));
    Write(root_ / "UI/EvaluateUI.prefab.json", std::string(R"({"name":"EvaluateUI","rect":"stretch"})"));
    Write(root_ / "Textures/Icon.png", assettest::MakePng(4, 4, [](int, int) { return Color32(1, 2, 3, 255); }));
    Write(root_ / "UIAtlas/Common.spriteatlas.json",
          std::string(R"({"texture":"common.png","sprites":[{"name":"panel","rect":[0,0,2,2]}]})"));
    Write(root_ / "UIAtlas/common.png", assettest::MakePng(4, 4, [](int, int) { return Color32(5, 5, 5, 255); }));
    // The family name check depends on this font being installed at this path; if it cannot be
    // opened, the iterators yield nothing and SIMHEI.ttf is written empty.
    std::ifstream font("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", std::ios::binary);
    Write(root_ / "Font/SIMHEI.ttf", std::vector<std::uint8_t>(std::istreambuf_iterator<char>(font), {}));
    Resources::SetRoot(root_.string());
  }
  void TearDown() override { assettest::Reset(); }
  fs::path root_;
};

TEST_F(AssetsResources, LoadPicksTheFileByPathAndTypeAndKeepsOneObject) {
  auto* gray = Resources::Load<Material>("Materials/UIGray");
  ASSERT_NE(gray, nullptr);
  EXPECT_EQ(gray->shaderName(), "UI/Gray");
  EXPECT_EQ(gray->Name(), "UIGray");
  EXPECT_EQ(Resources::Load<Material>("Materials/UIGray"), gray);
  auto* light = Resources::Load<Material>("Materials/UILight");
  ASSERT_NE(light, nullptr);
  ASSERT_NE(light->mainTexture(), nullptr) << "a material's texture is a resource path";
  EXPECT_EQ(light->mainTexture()->width(), 4);

  auto* table = Resources::Load<TextAsset>("Config/GFLanguageConfig");
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->text(), "{\"Datas\":[]}");
  EXPECT_EQ(Resources::Load<TextAsset>("Domain")->text(), "default=a.example");
  ASSERT_NE(Resources::Load<Font>("Font/SIMHEI"), nullptr);
  EXPECT_EQ(Resources::Load<Font>("Font/SIMHEI")->familyName(), "DejaVu Sans");
  // The same PNG that serves UILight as a texture is asked for as a Sprite here, which then covers
  // the full 4 by 4 image.
  auto* sprite = Resources::Load<Sprite>("Textures/Icon");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->rect(), Rect(0, 0, 4, 4));
  EXPECT_EQ(Resources::Load<SpriteAtlas>("UIAtlas/Common")->spriteCount(), 1);
  EXPECT_EQ(Resources::Load<TextAsset>("UI/EvaluateUI")->text(), R"({"name":"EvaluateUI","rect":"stretch"})")
      << "any text file loads as text";

  auto* tpl = Resources::Load<ObjectTemplate>("UI/EvaluateUI");
  ASSERT_NE(tpl, nullptr);
  GameObject* ui = tpl->Instantiate();
  ASSERT_NE(ui, nullptr);
  EXPECT_EQ(ui->Name(), "EvaluateUI");

  // Case of the last part may differ; a miss is null.
  EXPECT_EQ(Resources::Load<Material>("Materials/uigray"), gray);
  EXPECT_EQ(Resources::Load<Material>("Materials/Missing"), nullptr);
  EXPECT_EQ(Resources::Load<Material>("Config/GFLanguageConfig"), nullptr) << "not a material";

  // Sprites of atlases are reachable by "atlas/sprite" for template references.
  EXPECT_EQ(AssetLookup::Find<Sprite>("UIAtlas/Common/panel"), Resources::Load<SpriteAtlas>("UIAtlas/Common")->GetSprite("panel"));

  // The Ref is taken before the unload so that it can be seen to turn empty. From there on gray
  // must not be dereferenced, and the reload is only checked for being non-null.
  Ref<Material> ref(gray);
  Resources::UnloadAsset(gray);
  EXPECT_FALSE(ref);
  EXPECT_NE(Resources::Load<Material>("Materials/UIGray"), nullptr);
}

TEST_F(AssetsResources, PathsNeverLeaveTheResourcesFolder) {
  // This gives "../secret" and "Config/../../secret" a real file to hit; without it, a null result
  // could simply mean that nothing was there.
  Write(root_.parent_path() / "secret.txt", std::string("no"));
  // "./Domain" points at a file that exists inside the root and is still refused, so the form of
  // the path decides and not only where it ends up.
  for (const char* path : {"../secret", "/etc/passwd", "Config/../../secret", "./Domain", "", "Config\\..\\x"}) {
    EXPECT_EQ(Resources::Load<TextAsset>(path), nullptr) << path;
  }
  EXPECT_TRUE(Resources::LoadAll("..").empty());
  // The second argument filters by type name; the two hits are UIGray and UILight.
  EXPECT_EQ(Resources::LoadAll("Materials", "Material").size(), 2u);
}

TEST_F(AssetsResources, AsyncLoadsAndUnusedAssetsCompleteOnALaterFrame) {
  auto req = Resources::LoadAsync<TextAsset>("Domain");
  // Even a tiny file must not be finished within the call that requests it; completion comes with
  // the next frame.
  EXPECT_FALSE(req->IsDone());
  assettest::Frame();
  ASSERT_TRUE(req->IsDone());
  ASSERT_NE(req->asset(), nullptr);
  auto op = Resources::UnloadUnusedAssets();
  EXPECT_FALSE(op->IsDone());
  assettest::Frame();
  EXPECT_TRUE(op->IsDone());
  EXPECT_NE(req->asset(), nullptr) << "built-in resources are not unused assets";
}

}  // namespace

/*
 * Tests that content has what it names, first on small sources in memory and then on the project's
 * own content. MissingNames gets a map of paths to bytes and a JSON text of further required
 * names, and returns a line for each thing it lacks. The shipped tests run the whole packer and
 * read its output back as loose files, list entries and bundles. They write to separate output
 * folders but share one cache.
 */
#include "tools/packer/ContentNames.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/SpriteAtlas.h"
#include "framework/ciphers/MD5Utils.h"
#include "tools/packer/BundlePacker.h"

namespace fs = std::filesystem;

namespace {

using Sources = std::map<std::string, std::vector<std::uint8_t>>;

std::vector<std::uint8_t> B(const std::string& s) { return {s.begin(), s.end()}; }

// Both texts must stand in the same line, so two unrelated problems that mention one each do not
// pass for the expected one.
bool Has(const std::vector<std::string>& lines, const std::string& a, const std::string& b) {
  for (const auto& l : lines)
    if (l.find(a) != std::string::npos && l.find(b) != std::string::npos) return true;
  return false;
}

// A complete set: an atlas with one sprite, a table that names one sound, and that sound. Four
// bytes do for the sound because the check is about names, not about whether the audio can be
// decoded.
Sources Base() {
  return {
      {"UIAtlas/Icons.spriteatlas.json", B(R"({"texture": "Icons.png", "sprites": [{"name": "star", "rect": [0,0,4,4]}]})")},
      {"data/config/AudioConfig.json", B(R"({"Datas": [{"id": 1101, "ResPath": "Audio/Once/btn_click.wav"}]})")},
      {"Audio/Once/btn_click.wav", B("RIFF")},
  };
}

TEST(MissingNames, NothingMissingWhenEverythingIsThere) {
  auto src = Base();
  // A layout names a sprite as atlas/sprite, here star in Icons. The required list asks for the
  // same one in its own form.
  src["UI/Home.prefab.json"] = B(R"({"name": "Home", "components": [{"type": "Image", "sprite": "Icons/star"}]})");
  EXPECT_TRUE(packer::MissingNames(src, R"({"atlases": {"Icons": ["star"]}})").empty());
}

TEST(MissingNames, EachAskerNamesWhatItLacks) {
  struct Case {
    const char* what;
    Sources extra;
    std::string required;
    std::string a, b;  // both must appear in one line
  };
  // The cases cover a sprite missing from an atlas that exists, an atlas that is missing whole,
  // and names held in tables. A path pattern takes the table's value in place of {}: Icon/{}.png
  // with spuzzle_icon_1 is looked up as Textures/Icon/spuzzle_icon_1.png.
  const std::vector<Case> cases = {
      {"layout sprite", {{"UI/Home.prefab.json", B(R"({"components": [{"type": "Image", "sprite": "Icons/moon"}]})")}}, "",
       "UI/Home.prefab.json", "moon"},
      {"layout atlas", {{"UI/Home.prefab.json", B(R"({"components": [{"type": "Image", "sprite": "Boosters/undo"}]})")}},
       "", "atlas Boosters", "undo"},
      {"required sprite", {}, R"({"atlases": {"Icons": ["sun"]}})", "Icons", "sun"},
      {"required texture", {}, R"({"textures": ["SkinImgs/bg_01.jpg"]})", "texture", "Textures/SkinImgs/bg_01.jpg"},
      {"table column",
       {{"data/config/ItemConfig.json", B(R"({"Datas": [{"IconImgName": "qyx_yx_ch", "IconImgAtlasName": "Icons"}]})")}},
       R"({"tableSprites": [{"table": "ItemConfig", "sprite": "IconImgName", "atlas": "IconImgAtlasName"}]})",
       "ItemConfig", "qyx_yx_ch"},
      {"table texture",
       {{"data/config/SpuzzleLvActivityConfig.json", B(R"({"Datas": [{"iconImgName": "spuzzle_icon_1"}]})")}},
       R"({"tableTextures": [{"table": "SpuzzleLvActivityConfig", "column": "iconImgName", "path": "Icon/{}.png"}]})",
       "SpuzzleLvActivityConfig", "Textures/Icon/spuzzle_icon_1.png"},
      {"language image",
       {{"data/config/MLanguageImageConfig.json", B(R"({"Datas": [{"id": "title", "en": ["logo_en", "ComUI"]}]})")}}, "",
       "ComUI", "logo_en"},
      {"sound",
       {{"data/config/AudioConfig.json",
         B(R"({"Datas": [{"id": 1105, "ResPath": "Audio/Fade/pass_level.ogg"}]})")}},
       "", "1105", "Audio/Fade/pass_level.ogg"},
  };
  for (const auto& c : cases) {
    auto src = Base();
    // Overwrites entries of the same path, so the sound case replaces the base AudioConfig.json
    // instead of adding to it.
    for (const auto& [k, v] : c.extra) src[k] = v;
    auto missing = packer::MissingNames(src, c.required);
    EXPECT_TRUE(Has(missing, c.a, c.b)) << c.what << ": " << (missing.empty() ? "nothing missing" : missing[0]);
  }
}

// The shipped content: every atlas, sprite, texture and sound that the tables,
// the layouts and the art's list name is drawn or synthesized.
TEST(ShippedContent, PacksAndLacksNothingItNames) {
  const char* base = std::getenv("TOLVANE_TEST_TMP");
  packer::PackOptions opt;
  opt.contentDir = std::string(TOLVANE_SOURCE_DIR) + "/content";
  opt.outDir = (fs::path(base ? base : "/tmp") / "shipped").string();
  // Lies in the build tree, not in scratch, so the baked art outlasts this test's output folder.
  opt.cacheDir = std::string(TOLVANE_BINARY_DIR) + "/content-cache";
  auto r = packer::Pack(opt);
  // Non-fatal failures, so one run lists every error and missing name.
  for (const auto& e : r.errors) ADD_FAILURE() << e;
  for (const auto& m : r.missingNames) ADD_FAILURE() << m;
  EXPECT_TRUE(r.ok);
  // The platform's sound engine reads the one-shot sounds as loose files, and
  // the audio preload finds each in the bundle list under its own name.
  const fs::path game = fs::path(opt.outDir) / "Android/tolvane";
  const fs::path sound = game / "audio/once/btn_click.wav";
  ASSERT_TRUE(fs::exists(sound));
  std::ifstream in(game / "ABFiles.txt");
  const std::string list((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The leading newline ties the match to the start of a line, so a longer path that ends the same
  // way is not taken. It also means the entry cannot be the first line of the list.
  const std::string line = "\naudio/once/btn_click.wav|audio/once/btn_click.wav|";
  const auto at = list.find(line);
  ASSERT_NE(at, std::string::npos) << list;
  std::ifstream raw(sound, std::ios::binary);
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(raw)), std::istreambuf_iterator<char>());
  // Cuts out what follows the two names. The search for the line's end starts at + 1 to step over
  // the leading newline. The prefix is 51 characters, so with at 100 and the next newline at 190
  // the rest starts at 151 and is 190 - 100 - 51 = 39 long.
  const std::string rest = list.substr(at + line.size(), list.find('\n', at + 1) - at - line.size());
  // The remaining fields are the MD5 of the loose file's bytes, its size and the resource version,
  // so the list must describe the file exactly as written.
  EXPECT_EQ(rest, GameFramework::MD5Utils::MD5Bytes(bytes.data(), bytes.size()) + "|" + std::to_string(bytes.size()) +
                      "|" + std::to_string(opt.resourceVersion));
}

}  // namespace

namespace {

// What the loaders ask for, read back from the packed bundles as the game's
// road reads them: a clip by the asset name of its ResPath, an atlas with its
// nine-slice borders.
TEST(ShippedContent, BundlesAnswerWithClipsAndAtlases) {
  const char* base = std::getenv("TOLVANE_TEST_TMP");
  packer::PackOptions opt;
  opt.contentDir = std::string(TOLVANE_SOURCE_DIR) + "/content";
  opt.outDir = (fs::path(base ? base : "/tmp") / "shipped-plain").string();
  opt.cacheDir = std::string(TOLVANE_BINARY_DIR) + "/content-cache";
  ASSERT_TRUE(packer::Pack(opt).ok);
  const fs::path game = fs::path(opt.outDir) / "Android/tolvane";
  // Drops bundles that an earlier test in this process may have left loaded, before the new ones
  // are opened.
  engine::AssetBundle::UnloadAllAssetBundles(true);

  struct Clip {
    const char* bundle;
    const char* asset;
  };
  // The bundle keeps the sound's folder and ending and adds .pak3d, while the asset inside goes by
  // the bare file name.
  for (const Clip& c : {Clip{"audio/once/btn_click.wav.pak3d", "btn_click"},
                        Clip{"audio/music/bg_music.ogg.pak3d", "bg_music"},
                        Clip{"audio/fade/pass_level.ogg.pak3d", "pass_level"}}) {
    auto* bundle = engine::AssetBundle::LoadFromFile((game / c.bundle).string());
    ASSERT_TRUE(bundle) << c.bundle;
    auto* clip = bundle->LoadAsset<engine::AudioClip>(c.asset);
    ASSERT_TRUE(clip) << c.asset;
    // Finding the clip by name is not enough; it must also have a real length.
    EXPECT_GT(clip->length(), 0.05f) << c.asset;
  }
  // The bundle's path is in lower case, but the atlas inside is asked for as MainFunUI.
  auto* bundle = engine::AssetBundle::LoadFromFile((game / "uiatlas/mainfunui.spriteatlas.pak3d").string());
  ASSERT_TRUE(bundle);
  auto* atlas = bundle->LoadAsset<engine::SpriteAtlas>("MainFunUI");
  ASSERT_TRUE(atlas);
  auto* button = atlas->GetSprite("anniu_4");
  ASSERT_TRUE(button);
  EXPECT_GT(button->border().x, 0);
  const int w = atlas->texture()->width(), h = atlas->texture()->height();
  EXPECT_EQ(w & (w - 1), 0);
  EXPECT_EQ(h & (h - 1), 0);
  // Comes last because the atlas, the button and the texture used above all belong to a loaded
  // bundle.
  engine::AssetBundle::UnloadAllAssetBundles(true);
}

}  // namespace

/*
 * Writes tiny art folders into scratch, bakes them and checks the files and errors that come back.
 * BakeArt returns its files in memory, keyed by output path, so the tests look there instead of on
 * disk, and the atlas test feeds them to engine::SpriteAtlas as a loader would. The rect packer,
 * the palette step and the cache pruning are also called directly.
 */
#include "tools/packer/ArtBaker.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/assets/SpriteAtlas.h"

namespace fs = std::filesystem;

namespace {

// Empties the folder as well as making it, so asking for the same name again gives a clean start.
// The loop in FaultsNameTheFile relies on this.
fs::path Scratch(const std::string& name) {
  const char* base = std::getenv("TOLVANE_TEST_TMP");
  fs::path p = fs::path(base ? base : "/tmp") / name;
  fs::remove_all(p);
  fs::create_directories(p);
  return p;
}

void Write(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
}

// Puts the size on the root element and the body in as it stands. The fault case without a size
// writes its SVG by hand for that reason.
std::string Svg(int w, int h, const std::string& body) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) + "\" height=\"" +
         std::to_string(h) + "\">" + body + "</svg>";
}

// An art folder whose palette knows red and blue; a drawing that uses another var(--name) would
// bake with an error.
struct Game {
  fs::path dir;
  explicit Game(const std::string& name) : dir(Scratch(name)) {
    Write(dir / "Art/Palette.json", R"({"colours": {"red": "#FF0000", "blue": "#0000FF"}})");
  }
};

TEST(PackRects, EveryRectInsideAPowerOfTwoSheetWithoutTouching) {
  // One rect alone, a mix of long strips with a single pixel, and forty equal squares.
  const std::vector<std::vector<std::pair<int, int>>> cases = {
      {{10, 10}},
      {{100, 30}, {30, 100}, {64, 64}, {1, 1}, {200, 12}},
      std::vector<std::pair<int, int>>(40, {48, 48}),
  };
  for (const auto& sizes : cases) {
    int w = 0, h = 0;
    std::vector<packer::PackedRect> rects;
    ASSERT_TRUE(packer::PackRects(sizes, 2, 4096, w, h, rects));
    // Clearing the lowest set bit leaves zero for a power of two: 64 & 63 is 0, while 96 & 95 is
    // 64. A size of 0 would pass here too, but the bounds below rule it out.
    EXPECT_EQ(w & (w - 1), 0);
    EXPECT_EQ(h & (h - 1), 0);
    for (std::size_t i = 0; i < rects.size(); ++i) {
      const auto& a = rects[i];
      // Compared by index, so the rects must come back in the order of the sizes, wherever they
      // were placed.
      EXPECT_EQ(a.w, sizes[i].first);
      EXPECT_GE(a.x, 2);
      EXPECT_GE(a.y, 2);
      // The padding holds at the sheet's edges too: a rect 10 wide at x 2 needs a sheet at least
      // 14 wide.
      EXPECT_LE(a.x + a.w + 2, w);
      EXPECT_LE(a.y + a.h + 2, h);
      for (std::size_t j = 0; j < i; ++j) {
        const auto& b = rects[j];
        // A gap along one axis is enough. With a at x 2 and 10 wide, b is clear of it from x 14
        // on. The condition reads the same both ways round, so j < i covers each pair.
        bool apart = a.x + a.w + 2 <= b.x || b.x + b.w + 2 <= a.x || a.y + a.h + 2 <= b.y || b.y + b.h + 2 <= a.y;
        EXPECT_TRUE(apart) << "rects " << i << " and " << j << " are closer than the padding";
      }
    }
  }
}

TEST(PackRects, RefusesWhatCannotFit) {
  int w = 0, h = 0;
  std::vector<packer::PackedRect> rects;
  // 300 is wider than the largest allowed side of 256, so no placement exists and the packer must
  // return false instead of growing the sheet.
  EXPECT_FALSE(packer::PackRects({{300, 10}}, 2, 256, w, h, rects));
}

TEST(ApplyPalette, ReplacesNamesAndReportsUnknownOnes) {
  std::vector<std::string> errors;
  // An unknown name becomes magenta, which keeps the SVG valid, and the error carries both the
  // file and the colour name.
  std::string out = packer::ApplyPalette("fill=\"var(--red)\" stroke=\"var(--mauve)\"", {{"red", "#FF0000"}}, "a.svg", errors);
  EXPECT_EQ(out, "fill=\"#FF0000\" stroke=\"#FF00FF\"");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("a.svg"), std::string::npos);
  EXPECT_NE(errors[0].find("mauve"), std::string::npos);
}

TEST(BakeArt, AtlasOfFilesAndSheetsLoadsWithItsColoursAndBorders) {
  Game g("bake_atlas");
  Write(g.dir / "Art/Atlases/Icons/plate.svg", Svg(40, 20, "<rect width=\"40\" height=\"20\" fill=\"var(--red)\"/>"));
  // Each group of class sprite becomes a sprite named by its id and sized by what it draws: dotB
  // must come out 16x24, though the sheet is 100x50 and the rect stands at 50,10.
  Write(g.dir / "Art/Atlases/Icons/Pair.sheet.svg",
        Svg(100, 50,
            "<g class=\"sprite\" id=\"dotA\"><rect x=\"0\" y=\"0\" width=\"30\" height=\"30\" fill=\"var(--blue)\"/></g>"
            "<g class=\"sprite\" id=\"dotB\"><rect x=\"50\" y=\"10\" width=\"16\" height=\"24\" fill=\"var(--red)\"/></g>"));
  Write(g.dir / "Art/Atlases/Icons/Atlas.json", R"({"sprites": {"plate": {"border": [8, 4, 8, 4]}}})");
  std::vector<std::string> errors;
  auto baked = packer::BakeArt({g.dir.string(), ""}, errors);
  ASSERT_TRUE(errors.empty()) << errors.front();
  ASSERT_TRUE(baked.files.count("UIAtlas/Icons.spriteatlas.json"));
  const auto& sheet = baked.files.at("UIAtlas/Icons.spriteatlas.json");
  // The sheet names its texture without a folder, so the loader adds UIAtlas/ to find the bytes in
  // the baked map.
  auto atlas = engine::SpriteAtlas::FromSheet("Icons", sheet, [&](const std::string& name, std::vector<std::uint8_t>& out) {
    auto it = baked.files.find("UIAtlas/" + name);
    if (it == baked.files.end()) return false;
    out = it->second;
    return true;
  });
  ASSERT_TRUE(atlas);
  struct Want {
    const char* name;
    float w, h;
    engine::Color32 centre;
  };
  for (const Want& want : {Want{"plate", 40, 20, {255, 0, 0, 255}}, Want{"dotA", 30, 30, {0, 0, 255, 255}},
                           Want{"dotB", 16, 24, {255, 0, 0, 255}}}) {
    auto* s = atlas->GetSprite(want.name);
    ASSERT_TRUE(s) << want.name;
    EXPECT_EQ(s->rect().width, want.w) << want.name;
    EXPECT_EQ(s->rect().height, want.h) << want.name;
    // Reads the middle of the sprite, away from smoothed edges: for plate that is 20 right and 10
    // along from its rect's corner. The tolerance of 0.02 is about five steps of 255.
    auto px = atlas->texture()->GetPixel(static_cast<int>(s->rect().x + want.w / 2), static_cast<int>(s->rect().y + want.h / 2));
    EXPECT_NEAR(px.r, want.centre.r / 255.0f, 0.02f) << want.name;
    EXPECT_NEAR(px.b, want.centre.b / 255.0f, 0.02f) << want.name;
  }
  EXPECT_EQ(atlas->GetSprite("plate")->border().x, 8);
  EXPECT_EQ(atlas->GetSprite("plate")->border().y, 4);
}

TEST(BakeArt, TexturesKeepTheirImageKind) {
  Game g("bake_textures");
  // Just the .svg is dropped here, and the inner .jpg chooses the format; logo.svg has no inner
  // ending and becomes a PNG.
  Write(g.dir / "Art/Textures/Bg/sky.jpg.svg", Svg(64, 32, "<rect width=\"64\" height=\"32\" fill=\"var(--blue)\"/>"));
  Write(g.dir / "Art/Textures/logo.svg", Svg(16, 16, "<circle cx=\"8\" cy=\"8\" r=\"6\" fill=\"var(--red)\"/>"));
  std::vector<std::string> errors;
  auto baked = packer::BakeArt({g.dir.string(), ""}, errors);
  ASSERT_TRUE(errors.empty()) << errors.front();
  ASSERT_TRUE(baked.files.count("Textures/Bg/sky.jpg"));
  ASSERT_TRUE(baked.files.count("Textures/logo.png"));
  EXPECT_EQ(baked.files.at("Textures/Bg/sky.jpg")[0], 0xFF);  // JPEG start of image
  EXPECT_EQ(baked.files.at("Textures/logo.png")[1], 'P');
}

TEST(BakeArt, FaultsNameTheFile) {
  struct Case {
    const char* file;
    std::string text;
    const char* says;
  };
  // In turn: broken XML, a root without a size, a sheet without sprite groups, and settings for a
  // sprite that no file draws.
  const std::vector<Case> cases = {
      {"Art/Atlases/A/broken.svg", "<svg", "broken.svg"},
      {"Art/Atlases/A/nosize.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect/></svg>", "nosize.svg"},
      {"Art/Atlases/A/empty.sheet.svg", Svg(10, 10, "<rect width=\"4\" height=\"4\"/>"), "empty.sheet.svg"},
      {"Art/Atlases/A/Atlas.json", R"({"sprites": {"ghost": {"border": [1, 1, 1, 1]}}})", "ghost"},
  };
  for (const auto& c : cases) {
    Game g("bake_fault");
    // A good sprite stands beside each fault, so the error cannot come from the atlas being empty.
    Write(g.dir / "Art/Atlases/A/ok.svg", Svg(8, 8, "<rect width=\"8\" height=\"8\" fill=\"var(--red)\"/>"));
    Write(g.dir / c.file, c.text);
    std::vector<std::string> errors;
    packer::BakeArt({g.dir.string(), ""}, errors);
    ASSERT_FALSE(errors.empty()) << c.file;
    EXPECT_NE(errors[0].find(c.says), std::string::npos) << errors[0];
  }
}

TEST(BakeArt, CachedBakeGivesTheSameBytes) {
  Game g("bake_cache");
  Write(g.dir / "Art/Atlases/A/ok.svg", Svg(8, 8, "<rect width=\"8\" height=\"8\" fill=\"var(--red)\"/>"));
  const std::string cache = (g.dir / "cache").string();
  std::vector<std::string> errors;
  auto first = packer::BakeArt({g.dir.string(), cache}, errors);
  // Shows that the first bake stored something, so the second one starts with a filled cache.
  ASSERT_FALSE(fs::is_empty(cache));
  auto second = packer::BakeArt({g.dir.string(), cache}, errors);
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(first.files, second.files);
}

}  // namespace

namespace {

TEST(PruneCache, RemovesOnlyEntriesNotInUse) {
  auto dir = Scratch("prune");
  for (const char* f : {"aaa.img", "aaa.json", "bbb.img", "bbb.json", "ccc"}) Write(dir / f, "x");
  // Keys are names without an ending: aaa keeps both of its files, and ccc matches a file that has
  // no ending.
  packer::PruneCache(dir.string(), {"aaa", "ccc"});
  EXPECT_TRUE(fs::exists(dir / "aaa.img"));
  EXPECT_TRUE(fs::exists(dir / "aaa.json"));
  EXPECT_TRUE(fs::exists(dir / "ccc"));
  EXPECT_FALSE(fs::exists(dir / "bbb.img"));
  EXPECT_FALSE(fs::exists(dir / "bbb.json"));
}

}  // namespace

// Draws every sprite of the game's art at 1:1, named, atlas by atlas, through
// the engine's offscreen renderer, for a person to look at:
//   tolvane_contactsheet --content content [--game Tolvane] --out sheet.png [--textures textures.png]
// Each picture is cut into pages: sheet-1.png, sheet-2.png, ...; --preview <png>
// draws a made-up level screen from the art, to judge the look as a whole.
//   tolvane_contactsheet --screens DIR --out screens.png
// lays every PNG screenshot of DIR out small, named, in name order.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/SpriteAtlas.h"
#include "engine/host/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "tools/packer/ArtBaker.h"

using namespace engine;

namespace {

// Pages stay at most kPageHeight tall: the software renderer misdraws large
// triangles on very tall targets.
constexpr int kWidth = 1600, kGap = 12, kLabel = 18, kPageHeight = 2048;

// One picture with its label. The caller fills in the size and leaves x and y at 0 for Layout to
// set. The sprite is borrowed, so its owner must outlive the rendering of the page.
struct Cell {
  std::string label;
  Sprite* sprite = nullptr;
  int x = 0, y = 0, w = 0, h = 0;  // y from the top
};

// A page's height is where its content ends. Layout goes on from there when it is called again,
// and Render makes the picture that tall.
struct Page {
  std::vector<Cell> cells;
  std::vector<std::pair<std::string, int>> headers;  // text, y from the top
  int height = 0;
};

// Rows left to right; a new atlas starts a new row under its header, and a
// row that would cross the page's foot starts the next page.
void Layout(std::vector<Page>& pages, const std::string& header, std::vector<Cell> cells) {
  // Pages carry over between calls, so a small atlas goes below the previous one on the same page.
  if (pages.empty()) pages.emplace_back();
  int y = pages.back().height + kGap;
  // A header needs room for itself (34), a label (18) and 64 of picture under it, so it starts at
  // 1932 at the lowest; this keeps a header from standing alone at the foot of a page.
  if (y + 34 + kLabel + 64 > kPageHeight) {
    pages.emplace_back();
    y = kGap;
  }
  pages.back().headers.push_back({header, y});
  y += 34;
  int x = kGap, row = 0;
  std::vector<Cell> rowCells;
  // A row's height is known only when the row is complete, so its cells wait in rowCells until
  // flush decides which page takes them.
  auto flush = [&]() {
    // The second test is for a row that is already the first on its page, at 46 under a header or
    // at 12 without one. Moving it would gain no room and would leave an empty page behind, so a
    // very tall row stays.
    if (y + row > kPageHeight && y > kGap + 34) {
      pages.back().height = y;
      pages.emplace_back();
      y = kGap;
      // The waiting cells carry the old page's y; their x stays right because the row moves as a
      // whole.
      for (auto& rc : rowCells) rc.y = y;
    }
    for (auto& rc : rowCells) pages.back().cells.push_back(rc);
    rowCells.clear();
    y += row + kGap;
    row = 0;
    x = kGap;
  };
  for (auto& c : cells) {
    // A cell is at least 90 wide to give the label under a narrow sprite some room. A 40x40 sprite
    // takes 90x62: 40 of picture, 18 of label and 4 of space.
    int cw = std::max(c.w, 90), ch = c.h + kLabel + 4;
    // The test on x lets a cell wider than the page have a row of its own instead of flushing an
    // empty one.
    if (x + cw + kGap > kWidth && x > kGap) flush();
    c.x = x;
    c.y = y;
    x += cw + kGap;
    row = std::max(row, ch);
    rowCells.push_back(c);
  }
  if (!rowCells.empty()) flush();
  // Closes the page for now. On a new page with one row 62 high, the header is at 12, the row at
  // 46 and the height 120, so the next header goes to 132.
  pages.back().height = y;
}

// Makes a rectangle placed from the page's top left corner. The UI counts y upwards from the
// bottom left anchor, so y is flipped: yTop 12 and height 30 on a page of 100 give 100 - 12 - 30 =
// 58.
GameObject* Node(const char* name, Transform* parent, float x, float yTop, float w, float h, float pageH) {
  GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
  auto* rt = dynamic_cast<RectTransform*>(&go->transform());
  rt->SetAnchors({0, 0}, {0, 0});
  rt->SetPivot({0, 0});
  rt->SetSizeDelta({w, h});
  rt->SetAnchoredPosition({x, pageH - yTop - h});
  return go;
}

// Draws the UI into the picture file, takes the page down and names the file
// written.
bool Shoot(RenderBackend& backend, GameObject* root, const std::string& path) {
  // The layout has to be up to date before the draw list is built from it.
  UISystem::Instance().UpdateLayout();
  DrawList list;
  UISystem::Instance().BuildDrawList(list);
  backend.Present(list);
  // The result is held back so that the renderer and the page are taken down after a failed save
  // too; otherwise this canvas would still be there when the next page is drawn.
  const bool ok = backend.SaveScreenshot(path);
  backend.Shutdown();
  Object::DestroyImmediate(root);
  if (ok) std::printf("%s\n", path.c_str());
  return ok;
}

// The engine is reset once, before any texture is made: a reset renumbers
// objects, and the renderer knows textures by their number.
bool Render(const Page& page, const std::string& path) {
  // A page with little or nothing on it still gets a picture 64 high.
  const int h = std::max(64, page.height);
  Screen::SetResolution(kWidth, h);
  auto backend = CreateRenderBackend(RenderBackendKind::Offscreen);
  RenderSettings settings;
  settings.width = kWidth;
  settings.height = h;
  if (!backend->Init(settings)) {
    std::fprintf(stderr, "contactsheet: the offscreen renderer could not start\n");
    return false;
  }
  GameObject* root = GameObject::CreateWith<RectTransform>("Canvas");
  root->AddComponent<Canvas>();
  Transform* c = &root->transform();
  // Made first so that it lies behind the rest; in the same way each sprite's grey back is made
  // before the sprite.
  auto* bg = Node("bg", c, 0, 0, kWidth, h, h)->AddComponent<Image>();
  bg->SetColor(Color(0.83f, 0.85f, 0.88f, 1));
  for (const auto& [text, y] : page.headers) {
    auto* t = Node("header", c, kGap, y, kWidth - 2 * kGap, 30, h)->AddComponent<Text>();
    t->SetText(text);
    t->SetFontSize(24);
    t->SetColor(Color(0.1f, 0.14f, 0.25f, 1));
  }
  for (const auto& cell : page.cells) {
    // A checker-free mid grey behind each sprite shows its edges and alpha.
    auto* back = Node("back", c, cell.x, cell.y, cell.w, cell.h, h)->AddComponent<Image>();
    back->SetColor(Color(0.66f, 0.69f, 0.74f, 1));
    auto* img = Node("sprite", c, cell.x, cell.y, cell.w, cell.h, h)->AddComponent<Image>();
    // Drawn at the cell's size, which is the sprite's own for the art but a reduced one for
    // screenshots.
    img->SetSprite(cell.sprite);
    // As wide as the space Layout reserved, so a label may be wider than its sprite without
    // entering the next cell.
    auto* t = Node("label", c, cell.x, cell.y + cell.h + 2, std::max(cell.w, 90), kLabel, h)->AddComponent<Text>();
    t->SetText(cell.label);
    t->SetFontSize(12);
    t->SetColor(Color(0.1f, 0.1f, 0.1f, 1));
  }
  return Shoot(*backend, root, path);
}


// A made-up level screen at 720x1280 from the art alone: the background, a
// coin counter, tubes with water, a capped finished tube, numbered layers as a
// colour-blind level shows them, and the booster buttons.
bool Preview(const packer::BakedArt& baked, const std::vector<std::unique_ptr<SpriteAtlas>>& atlases,
             const std::string& path) {
  constexpr int W = 720, H = 1280;
  Screen::SetResolution(W, H);
  auto backend = CreateRenderBackend(RenderBackendKind::Offscreen);
  RenderSettings settings;
  settings.width = W;
  settings.height = H;
  if (!backend->Init(settings)) return false;
  auto atlas = [&](const std::string& name) -> SpriteAtlas* {
    for (const auto& a : atlases)
      if (a->Name() == name) return a.get();
    return nullptr;
  };
  // A missing atlas gives null, like a failed lookup, and the preview goes on without that
  // picture.
  auto sprite = [&](const std::string& a, const std::string& n) {
    SpriteAtlas* at = atlas(a);
    return at ? at->GetSprite(n) : nullptr;
  };
  // These own the pictures decoded for the preview. The images hold plain pointers into them, so
  // they must live until Shoot has drawn at the end.
  std::vector<std::unique_ptr<Texture2D>> keep;
  std::vector<std::unique_ptr<Sprite>> keepSprites;
  // Gives null when the art has no such file or when it does not decode.
  auto texture = [&](const std::string& rel) -> Sprite* {
    auto it = baked.files.find("Textures/" + rel);
    if (it == baked.files.end()) return nullptr;
    keep.push_back(Texture2D::Decode(rel, it->second));
    if (!keep.back()) return nullptr;
    keepSprites.push_back(Sprite::Create(keep.back().get(), Rect(0, 0, static_cast<float>(keep.back()->width()),
                                                                 static_cast<float>(keep.back()->height()))));
    return keepSprites.back().get();
  };
  GameObject* root = GameObject::CreateWith<RectTransform>("Canvas");
  root->AddComponent<Canvas>();
  Transform* c = &root->transform();
  auto image = [&](Sprite* s, float x, float yTop, float w, float h, Image::Type type = Image::Type::Simple) {
    auto* img = Node("img", c, x, yTop, w, h, H)->AddComponent<Image>();
    img->SetSprite(s);
    img->SetType(type);
    return img;
  };
  auto text = [&](const std::string& t, float x, float yTop, float w, float h, int size, Color col) {
    auto* tx = Node("text", c, x, yTop, w, h, H)->AddComponent<Text>();
    tx->SetText(t);
    tx->SetFontSize(size);
    tx->SetColor(col);
    tx->SetAlignment(TextAnchor::MiddleCenter);
    return tx;
  };
  image(texture("SkinImgs/bg_01.jpg"), 0, 0, W, H);
  // Top bar: level title and coins.
  image(sprite("PublickBK", "title_ribbon"), 180, 40, 360, 90, Image::Type::Sliced);
  text("Level 12", 180, 52, 360, 60, 36, Color(1, 1, 1, 1));
  image(sprite("PublickBK", "panel_inner"), 500, 150, 200, 64, Image::Type::Sliced);
  image(sprite("PublickBK", "jb_d"), 506, 150, 64, 64);
  text("1250", 566, 158, 130, 48, 30, Color(0.17f, 0.23f, 0.33f, 1));
  image(sprite("PublickBtn", "btn_back"), 24, 146, 72, 72);
  // Tubes: four layers each, bottom first; colour ids from the water table.
  const Color water[] = {{1, 0.29f, 0.29f, 1},   {0.25f, 0.48f, 1, 1},   {0.27f, 0.78f, 0.35f, 1},
                         {1, 0.82f, 0.25f, 1},   {0.65f, 0.33f, 0.96f, 1}, {1, 0.54f, 0.17f, 1}};
  // Each number is a colour id from 1 to 6, looked up in water at id - 1; 0 is an empty layer. The
  // third tube is the finished one, the last is empty.
  const int tubes[6][4] = {{1, 2, 3, 1}, {2, 4, 4, 0}, {3, 3, 3, 3}, {5, 1, 2, 6}, {6, 5, 0, 0}, {0, 0, 0, 0}};
  Sprite* frame = texture("SkinImgs/cupFrame_01.png");
  Sprite* fill = sprite("MainFunUI", "waterFill");
  // Four layers of 84 make 336; with the 14 below them they fill 350 of the tube's 390 and leave
  // 40 free at the top.
  const float tw = 105, th = 390, layer = 84;
  for (int t = 0; t < 6; ++t) {
    // Three tubes a row, 230 apart: the fifth (t = 4) is in column 1, so x is 30 + 230 + 30 = 290
    // and the top is 760.
    float x = 30 + (t % 3) * 230 + 30, yTop = t < 3 ? 300 : 760;
    for (int l = 0; l < 4; ++l) {
      // Skipping 0 also keeps the colour lookup below from reading index -1.
      if (!tubes[t][l]) continue;
      // Layers stack upwards while yTop counts down: in the first row the bottom layer's top is
      // 300 + 390 - 14 - 84 = 592, and the next one's is 508.
      auto* img = image(fill, x + 14, yTop + th - 14 - (l + 1) * layer, tw - 28, layer);
      img->SetColor(water[tubes[t][l] - 1]);
      if (t == 3) text(std::to_string(tubes[t][l]), x + 14, yTop + th - 14 - (l + 1) * layer, tw - 28, layer, 34,
                       Color(1, 1, 1, 0.95f));
    }
    // Added after the water so that the glass lies over it.
    image(frame, x, yTop, tw, th);
    // The cap is 6 wider than the tube on either side and begins 12 above its top.
    if (t == 2) image(sprite("MainFunUI", "cupCap_01"), x - 6, yTop - 12, tw + 12, 44);
  }
  // Boosters along the bottom.
  const char* icons[] = {"qyx_yx_ch", "qyx_yx_zxpx01", "qyx_yx_yp1", "qyx_yx_ts"};
  for (int i = 0; i < 4; ++i) {
    // Buttons 140 wide in steps of 165 leave 25 between them; the last ends at 675 of the 720.
    float x = 40 + i * 165;
    image(sprite("MainFunUI", "anniu_4"), x, 1140, 140, 120, Image::Type::Sliced);
    image(sprite("MainFunUI", icons[i]), x + 30, 1150, 80, 80);
    // The counters read 3, 2, 1 and 3.
    text(std::to_string(3 - i % 3), x + 96, 1140, 40, 36, 24, Color(0.17f, 0.23f, 0.33f, 1));
  }
  return Shoot(*backend, root, path);
}

// "sheet.png" -> "sheet-1.png", "sheet-2.png", ...
std::string PagePath(const std::string& base, std::size_t i) {
  // A path without a dot gets the number at its end, so "sheet" becomes "sheet-1". The index
  // counts from 0, the names from 1.
  auto dot = base.rfind('.');
  return base.substr(0, dot) + "-" + std::to_string(i + 1) + (dot == std::string::npos ? "" : base.substr(dot));
}

// Every screenshot of the folder at a quarter of a 720x1280 phone screen (a
// larger screen scales down to the same width), named by its file.
bool ScreenSheet(const std::string& dir, const std::string& out) {
  namespace fs = std::filesystem;
  std::vector<fs::path> files;
  std::error_code ec;
  // With ec, a folder that cannot be opened gives an empty loop and an error code instead of an
  // exception, and is reported below like a folder without screenshots.
  for (const auto& e : fs::directory_iterator(dir, ec))
    if (e.path().extension() == ".png") files.push_back(e.path());
  if (ec || files.empty()) {
    std::fprintf(stderr, "contactsheet: no screenshots in %s\n", dir.c_str());
    return false;
  }
  // The directory comes in no fixed order; sorting makes the sheet the same from run to run.
  std::sort(files.begin(), files.end());
  std::vector<std::unique_ptr<Texture2D>> textures;
  std::vector<std::unique_ptr<Sprite>> sprites;
  std::vector<Cell> cells;
  for (const auto& f : files) {
    std::vector<std::uint8_t> bytes;
    // A file that does not open leaves bytes empty and goes on to the decode check.
    if (FILE* in = std::fopen(f.c_str(), "rb")) {
      std::uint8_t buf[65536];
      for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, in)) > 0;) bytes.insert(bytes.end(), buf, buf + n);
      std::fclose(in);
    }
    auto t = Texture2D::Decode(f.filename().string(), bytes);
    // The width is tested as well because the height below is divided by it.
    if (!t || t->width() <= 0) {
      std::fprintf(stderr, "contactsheet: %s is no picture; left out\n", f.c_str());
      continue;
    }
    auto s = Sprite::Create(t.get(), Rect(0, 0, static_cast<float>(t->width()), static_cast<float>(t->height())));
    // Keeps the proportions at a width of 180: 720x1280 becomes 180x320 and 1080x2340 becomes
    // 180x390. A very flat picture keeps a height of at least 1.
    const int w = 180, h = std::max(1, t->height() * w / t->width());
    cells.push_back({f.stem().string(), s.get(), 0, 0, w, h});
    // The cells point at the sprites themselves, which stay where they are when their owning
    // pointers move into these vectors.
    textures.push_back(std::move(t));
    sprites.push_back(std::move(s));
  }
  std::vector<Page> pages;
  Layout(pages, "Screens (" + std::to_string(cells.size()) + ")", cells);
  bool ok = true;
  // Render stands before "&& ok" so that the remaining pages are still drawn after one has failed.
  for (std::size_t i = 0; i < pages.size(); ++i) ok = Render(pages[i], PagePath(out, i)) && ok;
  return ok;
}

}  // namespace

// Runs in one of two modes: --screens with --out lays out screenshots and ignores the art options,
// otherwise --content and --out are required. Returns 0 when the requested pictures were written,
// 1 on a failure and 2 on missing options.
int main(int argc, char** argv) {
  std::string content, game = "Tolvane", out, texturesOut, cache, preview, screens;
  // Options are read in pairs, so a last one without a value is passed over, and an unknown name
  // is skipped together with its value.
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string a = argv[i];
    if (a == "--content") content = argv[i + 1];
    else if (a == "--game") game = argv[i + 1];
    else if (a == "--out") out = argv[i + 1];
    else if (a == "--textures") texturesOut = argv[i + 1];
    else if (a == "--cache") cache = argv[i + 1];
    else if (a == "--preview") preview = argv[i + 1];
    else if (a == "--screens") screens = argv[i + 1];
  }
  if (!screens.empty() && !out.empty()) {
    ResetForTests();
    if (!FontLibrary::Instance().DefaultLatin()) std::fprintf(stderr, "contactsheet: no system font; labels are blank\n");
    return ScreenSheet(screens, out) ? 0 : 1;
  }
  if (content.empty() || out.empty()) {
    std::fprintf(stderr, "usage: tolvane_contactsheet --content <dir> --out <png> [--textures <png>] [--cache <dir>]\n"
                 "       tolvane_contactsheet --screens <dir of png> --out <png>\n");
    return 2;
  }
  ResetForTests();
  std::vector<std::string> errors;
  auto baked = packer::BakeArt({(std::filesystem::path(content) / game).string(), cache}, errors);
  // Prints the whole list of baking errors before giving up, so they can be dealt with in one go.
  for (const auto& e : errors) std::fprintf(stderr, "contactsheet: %s\n", e.c_str());
  if (!errors.empty()) return 1;

  // Returns a copy of the file's bytes; at() throws if the baked art has no such name.
  auto bytesOf = [&](const std::string& rel) { return baked.files.at(rel); };
  // These three own what the cells point at, so they stand outside the loops and live until the
  // last page and the preview are drawn.
  std::vector<std::unique_ptr<SpriteAtlas>> atlases;
  std::vector<std::unique_ptr<Texture2D>> textures;
  std::vector<std::unique_ptr<Sprite>> loose;
  std::vector<Page> sprites, pictures;
  for (const auto& [name, names] : baked.atlases) {
    auto atlas = SpriteAtlas::FromSheet(name, bytesOf("UIAtlas/" + name + ".spriteatlas.json"),
                                        [&](const std::string& tex, std::vector<std::uint8_t>& b) {
                                          b = bytesOf("UIAtlas/" + tex);
                                          return true;
                                        });
    if (!atlas) return 1;
    std::vector<Cell> cells;
    for (const auto& n : names) {
      Sprite* s = atlas->GetSprite(n);
      // A name the atlas cannot resolve is left off the sheet.
      if (!s) continue;
      cells.push_back({n, s, 0, 0, static_cast<int>(s->rect().width), static_cast<int>(s->rect().height)});
    }
    Layout(sprites, name + "  (" + std::to_string(atlas->texture()->width()) + "x" +
                        std::to_string(atlas->texture()->height()) + ")", cells);
    // Handed over last, because the header above still reads the texture size through atlas, which
    // is null after the move.
    atlases.push_back(std::move(atlas));
  }
  std::vector<Cell> texCells;
  for (const auto& [rel, bytes] : baked.files) {
    // rfind from position 0 can match only at the start, so this is a test for the prefix.
    if (rel.rfind("Textures/", 0) != 0) continue;
    auto t = Texture2D::Decode(rel, bytes);
    if (!t) return 1;
    auto s = Sprite::Create(t.get(), Rect(0, 0, static_cast<float>(t->width()), static_cast<float>(t->height())));
    // 9 is the length of "Textures/": "Textures/SkinImgs/bg_01.jpg" is labelled
    // "SkinImgs/bg_01.jpg".
    texCells.push_back({rel.substr(9), s.get(), 0, 0, t->width(), t->height()});
    textures.push_back(std::move(t));
    loose.push_back(std::move(s));
  }
  Layout(pictures, "Textures", texCells);
  if (!FontLibrary::Instance().DefaultLatin()) std::fprintf(stderr, "contactsheet: no system font; labels are blank\n");
  bool ok = true;
  for (std::size_t i = 0; i < sprites.size(); ++i) ok = Render(sprites[i], PagePath(out, i)) && ok;
  if (!texturesOut.empty())
    for (std::size_t i = 0; i < pictures.size(); ++i) ok = Render(pictures[i], PagePath(texturesOut, i)) && ok;
  if (!preview.empty()) ok = Preview(baked, atlases, preview) && ok;
  return ok ? 0 : 1;
}

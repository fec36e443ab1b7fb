// Draws every sprite of the game's art at 1:1, named, atlas by atlas, through
// the engine's offscreen renderer, for a person to look at:
//   tolvane_contactsheet --content content [--game Tolvane] --out sheet.png [--textures textures.png]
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

constexpr int kWidth = 1600, kGap = 12, kLabel = 18;

struct Cell {
  std::string label;
  Sprite* sprite = nullptr;
  int x = 0, y = 0, w = 0, h = 0;  // y from the top
};

struct Page {
  std::vector<Cell> cells;
  std::vector<std::pair<std::string, int>> headers;  // text, y from the top
  int height = 0;
};

// Rows left to right; a new atlas starts a new row under its header.
void Layout(Page& page, const std::string& header, std::vector<Cell> cells) {
  int y = page.height + kGap;
  page.headers.push_back({header, y});
  y += 34;
  int x = kGap, row = 0;
  for (auto& c : cells) {
    int cw = std::max(c.w, 90), ch = c.h + kLabel + 4;
    if (x + cw + kGap > kWidth && x > kGap) {
      x = kGap;
      y += row + kGap;
      row = 0;
    }
    c.x = x;
    c.y = y;
    x += cw + kGap;
    row = std::max(row, ch);
    page.cells.push_back(c);
  }
  page.height = y + row + kGap;
}

GameObject* Node(const char* name, Transform* parent, float x, float yTop, float w, float h, float pageH) {
  GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
  auto* rt = dynamic_cast<RectTransform*>(&go->transform());
  rt->SetAnchors({0, 0}, {0, 0});
  rt->SetPivot({0, 0});
  rt->SetSizeDelta({w, h});
  rt->SetAnchoredPosition({x, pageH - yTop - h});
  return go;
}

bool Render(const Page& page, const std::string& path) {
  ResetForTests();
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
    img->SetSprite(cell.sprite);
    auto* t = Node("label", c, cell.x, cell.y + cell.h + 2, std::max(cell.w, 90), kLabel, h)->AddComponent<Text>();
    t->SetText(cell.label);
    t->SetFontSize(12);
    t->SetColor(Color(0.1f, 0.1f, 0.1f, 1));
  }
  UISystem::Instance().UpdateLayout();
  DrawList list;
  UISystem::Instance().BuildDrawList(list);
  backend->Present(list);
  bool ok = backend->SaveScreenshot(path);
  backend->Shutdown();
  ResetForTests();
  if (ok) std::printf("%s\n", path.c_str());
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  std::string content, game = "Tolvane", out, texturesOut, cache;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string a = argv[i];
    if (a == "--content") content = argv[i + 1];
    else if (a == "--game") game = argv[i + 1];
    else if (a == "--out") out = argv[i + 1];
    else if (a == "--textures") texturesOut = argv[i + 1];
    else if (a == "--cache") cache = argv[i + 1];
  }
  if (content.empty() || out.empty()) {
    std::fprintf(stderr, "usage: tolvane_contactsheet --content <dir> --out <png> [--textures <png>] [--cache <dir>]\n");
    return 2;
  }
  std::vector<std::string> errors;
  auto baked = packer::BakeArt({(std::filesystem::path(content) / game).string(), cache}, errors);
  for (const auto& e : errors) std::fprintf(stderr, "contactsheet: %s\n", e.c_str());
  if (!errors.empty()) return 1;

  auto bytesOf = [&](const std::string& rel) { return baked.files.at(rel); };
  std::vector<std::unique_ptr<SpriteAtlas>> atlases;
  std::vector<std::unique_ptr<Texture2D>> textures;
  std::vector<std::unique_ptr<Sprite>> loose;
  Page sprites, pictures;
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
      if (!s) continue;
      cells.push_back({n, s, 0, 0, static_cast<int>(s->rect().width), static_cast<int>(s->rect().height)});
    }
    Layout(sprites, name + "  (" + std::to_string(atlas->texture()->width()) + "x" +
                        std::to_string(atlas->texture()->height()) + ")", cells);
    atlases.push_back(std::move(atlas));
  }
  std::vector<Cell> texCells;
  for (const auto& [rel, bytes] : baked.files) {
    if (rel.rfind("Textures/", 0) != 0) continue;
    auto t = Texture2D::Decode(rel, bytes);
    if (!t) return 1;
    auto s = Sprite::Create(t.get(), Rect(0, 0, static_cast<float>(t->width()), static_cast<float>(t->height())));
    texCells.push_back({rel.substr(9), s.get(), 0, 0, t->width(), t->height()});
    textures.push_back(std::move(t));
    loose.push_back(std::move(s));
  }
  Layout(pictures, "Textures", texCells);
  if (!FontLibrary::Instance().DefaultLatin()) std::fprintf(stderr, "contactsheet: no system font; labels are blank\n");
  bool ok = Render(sprites, out);
  if (!texturesOut.empty()) ok = Render(pictures, texturesOut) && ok;
  return ok ? 0 : 1;
}

#include "game/meta/puzzles/views/BlockTexture.h"

#include <vector>

#include "engine/assets/Texture2D.h"

namespace Tolvane {

namespace {

// What each shape has, by where it sits in the grid: a tab into its left or
// lower neighbour, a socket for its right or upper neighbour's tab.
struct Form {
  bool left, down, rightSocket, topSocket;
};
constexpr Form kForms[BlockTexture::kShapes] = {
    {false, false, true, true},   // 1 bottom-left
    {true, false, true, true},    // 2 bottom
    {true, false, true, true},    // 3 bottom
    {true, false, false, true},   // 4 bottom-right
    {false, true, true, true},    // 5 left edge
    {true, true, true, true},     // 6 inside
    {true, true, false, true},    // 7 right edge
    {false, true, true, true},    // 8 left edge
    {true, true, true, true},     // 9 inside
    {true, true, false, true},    // 10 right edge
    {false, true, true, false},   // 11 top-left
    {true, true, true, false},    // 12 top
    {true, true, true, false},    // 13 top
    {true, true, false, false},   // 14 top-right
    {false, false, true, true},   // 15 bottom-left of an even grid
    {true, true, false, false},   // 16 top-right of an even grid
};

// The tab: a knob on a neck, centred on the edge; t runs along the edge
// (0..120), d away from it (0..35).
bool InKnob(float t, float d) {
  if (d < 0 || d >= BlockTexture::kTab) return false;
  const float dt = t - 60, dd = d - 18;
  return dt * dt + dd * dd < 17.0f * 17.0f || (dt > -9 && dt < 9 && d < 18);
}

bool Inside(const Form& f, float x, float yUp) {
  const float L = f.left ? BlockTexture::kTab : 0, B = f.down ? BlockTexture::kTab : 0;
  const float cx = x - L, cy = yUp - B;  // cell coordinates, y up
  const float C = BlockTexture::kCell;
  if (cx >= 0 && cx < C && cy >= 0 && cy < C) {
    if (f.rightSocket && InKnob(cy, C - cx)) return false;
    if (f.topSocket && InKnob(cx, C - cy)) return false;
    return true;
  }
  if (f.left && cx < 0 && cy >= 0 && cy < C && InKnob(cy, -cx)) return true;
  if (f.down && cy < 0 && cx >= 0 && cx < C && InKnob(cx, -cy)) return true;
  return false;
}

}  // namespace

const BlockTexture& BlockTexture::Shared() {
  // Kept to the end of the process: pieces of any screen may still draw with them.
  static const BlockTexture* table = new BlockTexture();
  return *table;
}

const TextureType* BlockTexture::Shape(int number) const {
  return number >= 1 && number <= kShapes ? &textures[static_cast<size_t>(number - 1)] : nullptr;
}

BlockTexture::BlockTexture() {
  for (int k = 0; k < kShapes; ++k) {
    const Form& f = kForms[k];
    const int w = kCell + (f.left ? kTab : 0), h = kCell + (f.down ? kTab : 0);
    // Four samples a pixel keep the edges smooth.
    std::vector<std::uint8_t> cover(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        int in = 0;
        for (float sy : {0.25f, 0.75f})
          for (float sx : {0.25f, 0.75f}) in += Inside(f, x + sx, static_cast<float>(h - 1 - y) + sy);
        cover[static_cast<size_t>(y) * w + x] = static_cast<std::uint8_t>(in * 255 / 4);
      }
    // The outline: the band of the shape within 5 px of its edge.
    std::vector<std::uint8_t> inner(cover);
    for (int pass = 0; pass < 5; ++pass) {
      std::vector<std::uint8_t> next(inner);
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          auto at = [&](int xx, int yy) {
            return xx < 0 || yy < 0 || xx >= w || yy >= h ? 0 : inner[static_cast<size_t>(yy) * w + xx];
          };
          if (at(x - 1, y) < 128 || at(x + 1, y) < 128 || at(x, y - 1) < 128 || at(x, y + 1) < 128)
            next[static_cast<size_t>(y) * w + x] = 0;
        }
      inner.swap(next);
    }
    std::vector<engine::Color32> mask(cover.size()), line(cover.size());
    for (size_t i = 0; i < cover.size(); ++i) {
      mask[i] = {255, 255, 255, cover[i]};
      line[i] = {255, 255, 255, static_cast<std::uint8_t>(inner[i] >= 128 ? 0 : cover[i])};
    }
    auto shape = std::make_unique<engine::Texture2D>(w, h, "BlockShape" + std::to_string(k + 1));
    shape->SetPixels32(mask);
    shape->Apply();
    auto outline = std::make_unique<engine::Texture2D>(w, h, "BlockSelect" + std::to_string(k + 1));
    outline->SetPixels32(line);
    outline->Apply();
    textures[static_cast<size_t>(k)] = {shape.get(),
                                        f.left && f.down ? OutType::LeftAndDown
                                        : f.left         ? OutType::Left
                                        : f.down         ? OutType::Down
                                                         : OutType::Other,
                                        outline.get()};
    owned_[static_cast<size_t>(k) * 2] = std::move(shape);
    owned_[static_cast<size_t>(k) * 2 + 1] = std::move(outline);
  }
}

}  // namespace Tolvane

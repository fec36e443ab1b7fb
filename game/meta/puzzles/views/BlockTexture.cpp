#include "game/meta/puzzles/views/BlockTexture.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>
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

// The mask and the selection outline of one form.
std::pair<std::vector<engine::Color32>, std::vector<engine::Color32>> ShapePixels(const Form& f, int w, int h) {
  const int L = f.left ? BlockTexture::kTab : 0, B = f.down ? BlockTexture::kTab : 0;
  const int C = BlockTexture::kCell, T = BlockTexture::kTab;
  // Four samples a pixel keep the edges smooth. Away from a tab or socket a
  // pixel lies wholly in or out of the cell, so the cell is filled first and
  // only the bands around the middle of its edges are counted.
  std::vector<std::uint8_t> cover(static_cast<size_t>(w) * h, 0);
  for (int y = 0; y < h; ++y) {
    const int cy = h - 1 - y - B;
    if (cy >= 0 && cy < C) std::fill_n(cover.begin() + static_cast<std::ptrdiff_t>(y) * w + L, C, std::uint8_t{255});
  }
  // How many of a pixel's four samples fall in the knob, by the pixel's place
  // along its edge (t) and away from it (d): the same for every edge, the
  // samples lying symmetrically in the pixel.
  constexpr int kFrom = 40, kTo = 80, kNear = -3, kFar = T + 2;
  static const auto knob = [] {
    std::array<std::array<std::uint8_t, kFar - kNear + 1>, kTo - kFrom + 1> k{};
    for (int t = kFrom; t <= kTo; ++t)
      for (int d = kNear; d <= kFar; ++d)
        for (float st : {0.25f, 0.75f})
          for (float sd : {0.25f, 0.75f}) k[t - kFrom][d - kNear] += InKnob(t + st, d + sd);
    return k;
  }();
  auto knobAt = [&](int t, int d) -> int {
    return t < kFrom || t > kTo || d < kNear || d > kFar ? 0 : knob[t - kFrom][d - kNear];
  };
  // Bands around the middle of the edges (cell coordinates, y up, inclusive).
  auto band = [&](int x0, int x1, int cy0, int cy1) {
    for (int cy = std::max(cy0, -B); cy <= std::min(cy1, h - 1 - B); ++cy)
      for (int cx = std::max(x0, -L); cx <= std::min(x1, w - 1 - L); ++cx) {
        int in;
        if (cx >= 0 && cx < C && cy >= 0 && cy < C) {
          // The pixel covering d in [C - cx - 1, C - cx) from the right edge.
          in = 4 - (f.rightSocket ? knobAt(cy, C - cx - 1) : 0) - (f.topSocket ? knobAt(cx, C - cy - 1) : 0);
        } else {
          in = (f.left && cx < 0 && cy >= 0 && cy < C ? knobAt(cy, -cx - 1) : 0) +
               (f.down && cy < 0 && cx >= 0 && cx < C ? knobAt(cx, -cy - 1) : 0);
        }
        cover[static_cast<size_t>(h - 1 - (cy + B)) * w + cx + L] = static_cast<std::uint8_t>(in * 255 / 4);
      }
  };
  if (f.rightSocket) band(C - T - 2, C + 1, kFrom, kTo);
  if (f.topSocket) band(kFrom, kTo, C - T - 2, C + 1);
  if (f.left) band(-T - 2, 1, kFrom, kTo);
  if (f.down) band(kFrom, kTo, -T - 2, 1);
  // The outline: the shape's pixels within 5 steps (left, right, up, down) of
  // one outside it or of the border: a city-block distance in two sweeps over
  // a frame of outside pixels.
  constexpr int kBand = 5;
  const int pw = w + 2;
  std::vector<int> dist(static_cast<size_t>(pw) * (h + 2), 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const size_t i = static_cast<size_t>(y + 1) * pw + x + 1;
      dist[i] = cover[static_cast<size_t>(y) * w + x] < 128 ? 0 : std::min(dist[i - 1], dist[i - pw]) + 1;
    }
  for (int y = h - 1; y >= 0; --y)
    for (int x = w - 1; x >= 0; --x) {
      const size_t i = static_cast<size_t>(y + 1) * pw + x + 1;
      if (dist[i] > 0) dist[i] = std::min(dist[i], std::min(dist[i + 1], dist[i + pw]) + 1);
    }
  std::vector<engine::Color32> mask(cover.size()), line(cover.size());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const size_t i = static_cast<size_t>(y) * w + x;
      mask[i] = {255, 255, 255, cover[i]};
      line[i] = {255, 255, 255, dist[static_cast<size_t>(y + 1) * pw + x + 1] > kBand ? std::uint8_t{0} : cover[i]};
    }
  return {std::move(mask), std::move(line)};
}

}  // namespace

const BlockTexture& BlockTexture::Shared() {
  // Kept to the end of the process: pieces of any screen may still draw with them.
  static const BlockTexture* table = Make().release();
  return *table;
}

std::unique_ptr<BlockTexture> BlockTexture::Make() { return std::unique_ptr<BlockTexture>(new BlockTexture()); }

const TextureType* BlockTexture::Shape(int number) const {
  return number >= 1 && number <= kShapes ? &textures[static_cast<size_t>(number - 1)] : nullptr;
}

BlockTexture::BlockTexture() {
  // Shapes of one form share their pixels, and only the pixels near a tab or
  // socket are sampled: elsewhere a pixel lies wholly in or out of the cell.
  std::map<int, std::pair<std::vector<engine::Color32>, std::vector<engine::Color32>>> made;
  for (int k = 0; k < kShapes; ++k) {
    const Form& f = kForms[k];
    const int w = kCell + (f.left ? kTab : 0), h = kCell + (f.down ? kTab : 0);
    const int key = f.left | f.down << 1 | f.rightSocket << 2 | f.topSocket << 3;
    auto found = made.find(key);
    if (found == made.end()) found = made.emplace(key, ShapePixels(f, w, h)).first;
    const auto& [mask, line] = found->second;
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

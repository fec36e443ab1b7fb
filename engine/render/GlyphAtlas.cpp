/*
 * Packs glyph bitmaps into one square texture, row by row on shelves, and remembers where each one
 * lies. Glyph looks in the map first; on a miss it rasterises, finds a place, writes the pixels
 * and stores the texture coordinates. When no place is left the map and shelves are emptied
 * together, so an entry never outlives its pixels.
 */
#include "engine/render/GlyphAtlas.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/render/FontLibrary.h"

namespace engine {

namespace {
GlyphAtlas*& Slot() {
  static GlyphAtlas* s = nullptr;
  return s;
}
constexpr int kSize = 1024;
}  // namespace

GlyphAtlas& GlyphAtlas::Instance() {
  auto& s = Slot();
  if (!s) s = new GlyphAtlas();
  return *s;
}

GlyphAtlas::GlyphAtlas() : texture_(std::make_unique<Texture2D>(kSize, kSize, "GlyphAtlas")) {
  std::vector<Color32> clear(static_cast<size_t>(kSize) * kSize, Color32{255, 255, 255, 0});
  texture_->SetPixels32(clear);
  texture_->Apply();
}

// Fills the shelf from the left and opens the next one below its tallest block: after blocks 30
// and 40 high, y grows by 40. The x and y are set only on success.
bool GlyphAtlas::Place(int w, int h, int& x, int& y) {
  const int size = texture_->width();
  if (w > size || h > size) return false;
  if (shelfX_ + w > size) {
    shelfY_ += shelfH_;
    shelfX_ = 0;
    shelfH_ = 0;
  }
  if (shelfY_ + h > size) return false;
  x = shelfX_;
  y = shelfY_;
  shelfX_ += w;
  shelfH_ = std::max(shelfH_, h);
  return true;
}

void GlyphAtlas::StartOver() {
  // In place: the pixels keep their buffer, which this frame's draw list may
  // still point at. This frame's glyphs come back on their next use.
  Debug::LogWarning("GlyphAtlas full, starting over");
  // This ends every reference Glyph has returned, so callers must not hold one across another
  // Glyph call.
  glyphs_.clear();
  shelfX_ = shelfY_ = shelfH_ = 0;
  const int size = texture_->width();
  std::vector<Color> clear(static_cast<size_t>(size) * size, Color(1, 1, 1, 0));
  texture_->SetPixels(0, 0, size, size, clear);
  texture_->Apply();
}

const AtlasGlyph& GlyphAtlas::Glyph(const FontFace* face, std::uint32_t cp, int pixelSize, bool bold) {
  // Clamped before the key is built, so sizes 600 and 512 share one entry.
  pixelSize = std::clamp(pixelSize, 1, 512);
  auto key = std::make_tuple(face, cp, pixelSize, bold);
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
  AtlasGlyph g;
  FontFace::Bitmap b;
  if (face) b = face->Rasterize(cp, static_cast<float>(pixelSize));
  const int extra = bold ? 1 : 0;  // bold is drawn one pixel wider
  if (b.width > 0) {
    // A bold 12 by 14 bitmap takes 12 + 1 + 20 = 33 by 34 texels.
    const int w = b.width + extra + 2 * kMargin, h = b.height + 2 * kMargin;
    int x = 0, y = 0;
    if (!Place(w, h, x, y)) {
      StartOver();
      if (!Place(w, h, x, y)) return glyphs_[key] = g;  // larger than the whole texture
    }
    const int size = texture_->width();
    std::vector<Color> block(static_cast<size_t>(b.width + extra) * b.height);
    for (int row = 0; row < b.height; ++row)
      for (int col = 0; col < b.width + extra; ++col) {
        int a = col < b.width ? b.alpha[static_cast<size_t>(row) * b.width + col] : 0;
        // Each pixel takes the stronger of itself and its left neighbour: 0, 200, 80 becomes 0,
        // 200, 200, 80.
        if (bold && col > 0) a = std::max(a, static_cast<int>(b.alpha[static_cast<size_t>(row) * b.width + col - 1]));
        block[static_cast<size_t>(row) * (b.width + extra) + col] = Color(1, 1, 1, a / 255.0f);
      }
    texture_->SetPixels(x + kMargin, y + kMargin, b.width + extra, b.height, block);
    texture_->Apply();
    const float fs = static_cast<float>(size);
    g.left = b.left;
    g.top = -b.top;
    g.width = b.width + extra;
    g.height = b.height;
    g.u0 = (x + kMargin) / fs;
    g.u1 = (x + kMargin + g.width) / fs;
    // v runs against y: at y = 0 and height 14, v1 is 1 - 10/1024 and v0 is 1 - 24/1024.
    g.v1 = 1 - (y + kMargin) / fs;
    g.v0 = 1 - (y + kMargin + g.height) / fs;
  }
  return glyphs_[key] = g;
}

}  // namespace engine

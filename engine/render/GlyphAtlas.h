#pragma once
// Glyphs rasterised once into one shared texture, for text drawn as a mesh
// (glyph by glyph, so mesh effects can move and colour each one). White
// glyphs whose alpha is the coverage; every glyph keeps a transparent margin
// so an outline may grow its quad without reaching a neighbour.

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>

#include "engine/assets/Texture2D.h"

namespace engine {

class FontFace;

struct AtlasGlyph {
  // Texture coordinates of the glyph's bitmap, v up (v0 at its bottom).
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  // The bitmap in pixels from the pen on the baseline: left edge, top edge
  // above the baseline, size. A glyph that draws nothing has width 0.
  int left = 0, top = 0, width = 0, height = 0;
};

// One atlas for the process, like the font library whose faces key its glyphs.
class GlyphAtlas {
 public:
  static GlyphAtlas& Instance();

  static constexpr int kMargin = 10;  // texels around every glyph

  // The glyph at a pixel size, rasterised on first use. When the texture is
  // full it starts over (the texture keeps its size and its pixel buffer).
  const AtlasGlyph& Glyph(const FontFace* face, std::uint32_t codepoint, int pixelSize, bool bold);
  Texture2D& Texture() { return *texture_; }
  int GlyphCount() const { return static_cast<int>(glyphs_.size()); }

 private:
  GlyphAtlas();
  bool Place(int w, int h, int& x, int& y);
  void StartOver();
  std::unique_ptr<Texture2D> texture_;
  std::map<std::tuple<const FontFace*, std::uint32_t, int, bool>, AtlasGlyph> glyphs_;
  int shelfX_ = 0, shelfY_ = 0, shelfH_ = 0;
  bool dirty_ = false;
};

}  // namespace engine

#pragma once
// A text in a rectangle: font, size, style, alignment, colour, rich-text
// colour tags, wrapping or overflow, best fit and line spacing; reports its
// preferred size to layout.

#include <string>

#include "engine/assets/Font.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class Text : public Graphic {
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string t);
  Font* font() const { return font_.Get(); }
  void SetFont(Font* f);
  int fontSize() const { return fontSize_; }
  void SetFontSize(int s);
  FontStyle fontStyle() const { return fontStyle_; }
  void SetFontStyle(FontStyle s) { fontStyle_ = s; }
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor a) { alignment_ = a; }
  bool supportRichText() const { return richText_; }
  void SetSupportRichText(bool on) { richText_ = on; }
  bool resizeTextForBestFit() const { return bestFit_; }
  void SetResizeTextForBestFit(bool on) { bestFit_ = on; }
  int resizeTextMinSize() const { return minSize_; }
  void SetResizeTextMinSize(int s) { minSize_ = s; }
  int resizeTextMaxSize() const { return maxSize_; }
  void SetResizeTextMaxSize(int s) { maxSize_ = s; }
  float lineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float s) { lineSpacing_ = s; }
  HorizontalWrapMode horizontalOverflow() const { return hWrap_; }
  void SetHorizontalOverflow(HorizontalWrapMode m) { hWrap_ = m; }
  VerticalWrapMode verticalOverflow() const { return vWrap_; }
  void SetVerticalOverflow(VerticalWrapMode m) { vWrap_ = m; }

  // Size of the text on one line per line break (width) and wrapped in the
  // current width (height), in canvas units.
  float preferredWidth() const;
  float preferredHeight() const;
  // The layout of the text in its rectangle.
  TextLayoutResult Layout() const;
  // The font size best fit picked last (the font size without best fit).
  int cachedFontSizeUsed() const;

  void Populate(UIDrawContext& ctx) override;

  // Text is drawn glyph by glyph as a mesh when a mesh effect sits on its
  // object (or a subclass asks for it); otherwise as runs.
  virtual bool WantsMesh() const;
  // The glyph mesh of the current text in local space, before mesh effects:
  // four corners and two triangles per glyph, uv0 in the glyph atlas.
  void BuildGlyphMesh(VertexHelper& vh, float screenScale = 1) const;
  // The laid-out glyphs (spaces draw none; a quad tag is one glyph).
  std::vector<TextGlyph> Glyphs() const { return Layout().glyphs; }

 protected:
  // What is laid out: the text as set, or what a subclass made of it.
  virtual const std::string& LayoutSource() const { return text_; }
  // A subclass's own pass over the glyph mesh, before the mesh effects.
  virtual void ModifyGlyphMesh(VertexHelper&) {}

 private:
  void PopulateMesh(UIDrawContext& ctx, float screenScale);
  friend struct UITypeRegistration;
  TextStyle Style() const;
  std::string FontKey() const;

  std::string text_;
  Ref<Font> font_;
  int fontSize_ = 14;
  FontStyle fontStyle_ = FontStyle::Normal;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  bool richText_ = true;
  bool bestFit_ = false;
  int minSize_ = 10, maxSize_ = 40;
  float lineSpacing_ = 1;
  HorizontalWrapMode hWrap_ = HorizontalWrapMode::Wrap;
  VerticalWrapMode vWrap_ = VerticalWrapMode::Truncate;
};

}  // namespace engine

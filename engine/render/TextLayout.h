#pragma once
// Lays text out in a box: rich-text colour tags, wrapping (at spaces, or
// between any two CJK characters), alignment, line spacing, best fit and the
// preferred size. Pure: metrics come from the FontLibrary faces.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

class FontFace;

enum class TextAlignH { Left, Center, Right };
enum class TextAlignV { Top, Middle, Bottom };

struct TextStyle {
  std::string font;  // FontLibrary key; empty = default chain
  int fontSize = 14;
  float lineSpacing = 1.0f;
  TextAlignH alignH = TextAlignH::Left;
  TextAlignV alignV = TextAlignV::Top;
  bool wrap = true;             // horizontal overflow: wrap, else overflow
  bool truncate = false;        // vertical overflow: drop lines below the box
  bool richText = true;
  bool bestFit = false;
  int minSize = 10, maxSize = 40;
  bool bold = false;
  DrawColor color;
};

struct TextRun {
  std::string text;
  const FontFace* face = nullptr;
  DrawColor color;
  float size = 14;
  bool bold = false;
  float x = 0;         // from the box's left edge
  float baseline = 0;  // from the box's top edge, downwards
  float width = 0;
};

// One drawn glyph: spaces draw none; a quad tag ("<quad .../>") reserves one
// placeholder glyph (`quad` its size, no face) that draws nothing itself.
struct TextGlyph {
  std::uint32_t codepoint = 0;
  const FontFace* face = nullptr;
  DrawColor color;
  float size = 14;
  bool bold = false;
  float x = 0;         // pen position from the box's left edge
  float baseline = 0;  // from the box's top edge, downwards
  float advance = 0;
  float quad = 0;
};

struct TextLayoutResult {
  std::vector<TextRun> runs;
  std::vector<TextGlyph> glyphs;
  int lineCount = 0;
  int fontSizeUsed = 0;
  float width = 0;   // widest line
  float height = 0;  // all lines
};

// One piece of rich text: plain characters in a colour and style.
struct RichSpan {
  std::string text;
  DrawColor color;
  bool bold = false;
  int size = 0;  // 0 = the style's size
  int quad = 0;  // a quad tag's placeholder: its size (the style's size when it names none)
};

// Splits text at the tags <color=#rrggbb[aa]|name>, <b>, <i>, <size=n> and
// their closing forms, and <quad ...> (one placeholder each). A tag that is
// not well formed stays literal text.
std::vector<RichSpan> ParseRichText(const std::string& text, DrawColor base, bool richText);
// The text with the tags removed.
std::string StripRichText(const std::string& text);
// Colour from "#rgb", "#rrggbb", "#rrggbbaa" or a few names; false when not one.
bool ParseHtmlColor(const std::string& s, DrawColor& out);

TextLayoutResult LayoutText(const std::string& text, const TextStyle& style, float boxWidth, float boxHeight);
// Size without a box: no wrapping (width = longest line).
TextLayoutResult MeasureText(const std::string& text, const TextStyle& style);

}  // namespace engine

/*
 * Turns marked-up text into positioned runs and glyphs in three stages: parsing into styled spans,
 * breaking the spans into lines at one font size, then placing the lines by alignment. LayoutText
 * and MeasureText both parse first and leave the other two stages to LayoutAtSize. Best fit
 * repeats those two at different sizes over the same spans, so parsing happens once and spans keep
 * their tagged sizes unscaled.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "engine/render/FontLibrary.h"

namespace engine {

namespace {

// Decodes one UTF-8 sequence at text[i]; bad bytes become U+FFFD, one byte each.
std::uint32_t NextCodepoint(const std::string& s, size_t& i) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  // The lead byte's high bits give the length; 0 marks a stray continuation byte or an invalid
  // lead. For C3 A9 the length is 2, the lead keeps 0x03, and (0x03 << 6) | 0x29 gives U+00E9.
  int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
  if (len == 0 || i + len > s.size()) {
    ++i;
    return 0xFFFD;
  }
  std::uint32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
  for (int k = 1; k < len; ++k) {
    unsigned char cc = static_cast<unsigned char>(s[i + k]);
    if ((cc >> 6) != 2) {
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (cc & 0x3F);
  }
  i += len;
  return cp;
}

bool IsCjk(std::uint32_t cp) {
  return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
         (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x3000 && cp <= 0x303F);
}

constexpr std::uint32_t kPlaceholder = 0xFFFC;

struct Glyph {
  std::uint32_t cp;
  std::string bytes;
  const FontFace* face;
  DrawColor color;
  bool bold;
  float size;
  float advance;
  float quad = 0;
};

struct Line {
  std::vector<Glyph> glyphs;
  float width = 0;
  float height = 0;
  float ascent = 0;
};

// The first face in chain order that has the glyph wins. If none has it the first face stands in,
// and null comes back only for an empty chain.
const FontFace* PickFace(const std::vector<const FontFace*>& chain, std::uint32_t cp) {
  for (auto* f : chain)
    if (f->HasGlyph(cp)) return f;
  return chain.empty() ? nullptr : chain.front();
}

// Trailing spaces don't count, so a line that ends in a space still centres and right-aligns on
// its visible text.
float TrimmedWidth(const std::vector<Glyph>& g) {
  float w = 0;
  size_t end = g.size();
  while (end > 0 && g[end - 1].cp == ' ') --end;
  for (size_t i = 0; i < end; ++i) w += g[i].advance;
  return w;
}

// `brokeWord` (optional) is set when a word too long for the box had to be split inside.
TextLayoutResult LayoutAtSize(const std::vector<RichSpan>& spans, const TextStyle& style, int size, bool wrap,
                              float boxWidth, float boxHeight, bool* brokeWord = nullptr) {
  TextLayoutResult out;
  out.fontSizeUsed = size;
  auto chain = FontLibrary::Instance().Chain(style.font);
  const FontFace* primary = chain.empty() ? nullptr : chain.front();

  std::vector<Line> lines(1);
  auto finish = [&](Line& l) { l.width = TrimmedWidth(l.glyphs); };
  for (const auto& span : spans) {
    // Tagged sizes scale with the size being tried: a size tag of 28 in a style of 14, laid out at
    // 10, gives 28 * 10 / 14 = 20.
    float sz = span.size > 0 ? static_cast<float>(span.size) * size / std::max(1, style.fontSize) : size;
    if (span.quad != 0) {
      const float q = span.quad > 0 ? static_cast<float>(span.quad) : sz;
      Line& line = lines.back();
      float width = 0;
      for (auto& x : line.glyphs) width += x.advance;
      if (wrap && !line.glyphs.empty() && width + q > boxWidth + 0.01f) {
        finish(line);
        lines.emplace_back();
      }
      // The glyph's size stays sz while q is its advance, so a quad widens the line without
      // changing its height.
      lines.back().glyphs.push_back(Glyph{kPlaceholder, {}, nullptr, span.color, false, sz, q, q});
      continue;
    }
    for (size_t i = 0; i < span.text.size();) {
      size_t start = i;
      std::uint32_t cp = NextCodepoint(span.text, i);
      if (cp == '\r') continue;
      if (cp == '\n') {
        finish(lines.back());
        lines.emplace_back();
        continue;
      }
      if (cp == '\t') cp = ' ';
      const FontFace* face = PickFace(chain, cp);
      float adv = face ? face->Advance(cp, sz) : sz * 0.5f;
      Glyph g{cp, cp == ' ' ? std::string(" ") : span.text.substr(start, i - start), face, span.color,
              span.bold || style.bold, sz, adv};
      Line& line = lines.back();
      float width = 0;
      for (auto& x : line.glyphs) width += x.advance;
      // A space never triggers a wrap; it hangs past the edge and is trimmed later. An empty line
      // takes any glyph, however wide, or a very narrow box would put an empty line before it. The
      // 0.01 absorbs rounding in the summed advances.
      if (wrap && cp != ' ' && !line.glyphs.empty() && width + adv > boxWidth + 0.01f) {
        // Break after the last space, or between CJK characters, else here.
        size_t cut = line.glyphs.size();
        bool found = false;
        // Scans backwards for the latest break point; cut is the index of the first glyph that
        // moves down. If "ab cd" overflows at an e, k = 3 follows the space, so "cd" moves and the
        // e joins it as "cde".
        for (size_t k = line.glyphs.size(); k > 0 && !found; --k) {
          const Glyph& prev = line.glyphs[k - 1];
          found = prev.cp == ' ' || IsCjk(prev.cp) || (k < line.glyphs.size() && IsCjk(line.glyphs[k].cp));
          if (found) cut = k;
        }
        if (!found && !IsCjk(cp) && brokeWord) *brokeWord = true;
        // A CJK character may start a line itself, so nothing before it moves. Without a break
        // point cut is already the line's end, and the word splits here.
        if (IsCjk(cp) || cut == line.glyphs.size()) cut = line.glyphs.size();
        Line next;
        next.glyphs.assign(line.glyphs.begin() + static_cast<long>(cut), line.glyphs.end());
        line.glyphs.resize(cut);
        while (!line.glyphs.empty() && line.glyphs.back().cp == ' ') line.glyphs.pop_back();
        finish(line);
        // The push may reallocate lines and leave the reference line dangling, so the new glyph
        // goes in through lines.back().
        lines.push_back(std::move(next));
      }
      lines.back().glyphs.push_back(std::move(g));
    }
  }
  finish(lines.back());

  // Vertical metrics per line from the primary face at the line's largest size.
  float total = 0;
  for (auto& l : lines) {
    // Starting from the base size gives an empty line a height too. Only the primary face sets the
    // metrics, so a glyph from a fallback face does not change the line's height; with no face at
    // all, 0.8 and 0.2 of the size stand in.
    float sz = static_cast<float>(size);
    for (auto& g : l.glyphs) sz = std::max(sz, g.size);
    float asc = primary ? primary->Ascent(sz) : sz * 0.8f;
    float desc = primary ? primary->Descent(sz) : sz * 0.2f;
    float gap = primary ? primary->LineGap(sz) : 0.0f;
    l.ascent = asc;
    l.height = (asc + desc + gap) * style.lineSpacing;
    total += l.height;
    out.width = std::max(out.width, l.width);
  }
  // The totals include lines that truncation drops further down, so the best-fit search sees the
  // full height.
  out.height = total;
  out.lineCount = static_cast<int>(lines.size());

  float y = 0;
  switch (style.alignV) {
    case TextAlignV::Top: y = 0; break;
    case TextAlignV::Middle: y = (boxHeight - total) * 0.5f; break;
    case TextAlignV::Bottom: y = boxHeight - total; break;
  }
  for (auto& l : lines) {
    float lineTop = y;
    y += l.height;
    if (style.truncate && y > boxHeight + 0.01f) break;
    float x = 0;
    switch (style.alignH) {
      case TextAlignH::Left: x = 0; break;
      case TextAlignH::Center: x = (boxWidth - l.width) * 0.5f; break;
      case TextAlignH::Right: x = boxWidth - l.width; break;
    }
    float baseline = lineTop + l.ascent;
    // A run joins neighbouring glyphs of one face, colour, boldness and size. It restarts on each
    // line and after a quad, because a run has a single x and could not carry the gap.
    TextRun* run = nullptr;
    for (auto& g : l.glyphs) {
      if (g.cp != ' ')
        out.glyphs.push_back(TextGlyph{g.cp, g.face, g.color, g.size, g.bold, x, baseline, g.advance, g.quad});
      if (g.cp == kPlaceholder) {
        x += g.advance;
        run = nullptr;
        continue;
      }
      if (!run || run->face != g.face || !(run->color == g.color) || run->bold != g.bold || run->size != g.size) {
        out.runs.push_back(TextRun{{}, g.face, g.color, g.size, g.bold, x, baseline, 0});
        run = &out.runs.back();
      }
      run->text += g.bytes;
      run->width += g.advance;
      x += g.advance;
    }
  }
  // Trailing spaces draw nothing; drop runs that are only spaces.
  std::erase_if(out.runs, [](const TextRun& r) { return r.text.find_first_not_of(' ') == std::string::npos; });
  return out;
}

struct NamedColor {
  const char* name;
  DrawColor c;
};
const NamedColor kNames[] = {
    {"red", {1, 0, 0, 1}},   {"green", {0, 0.5f, 0, 1}}, {"blue", {0, 0, 1, 1}},  {"white", {1, 1, 1, 1}},
    {"black", {0, 0, 0, 1}}, {"yellow", {1, 1, 0, 1}},   {"orange", {1, 0.647f, 0, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}},
    {"gray", {0.5f, 0.5f, 0.5f, 1}}, {"lime", {0, 1, 0, 1}}, {"cyan", {0, 1, 1, 1}}, {"magenta", {1, 0, 1, 1}},
};

int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

// Leaves out untouched on failure. A short-form digit is doubled by multiplying by 17, so 8
// becomes 136 (0x88), and a missing alpha becomes 1. Names match in any letter case.
bool ParseHtmlColor(const std::string& s, DrawColor& out) {
  if (!s.empty() && s[0] == '#') {
    std::string h = s.substr(1);
    for (char c : h)
      if (Hex(c) < 0) return false;
    auto byte = [&](size_t i) { return (Hex(h[i]) * 16 + Hex(h[i + 1])) / 255.0f; };
    auto nib = [&](size_t i) { return Hex(h[i]) * 17 / 255.0f; };
    if (h.size() == 3 || h.size() == 4) {
      out = {nib(0), nib(1), nib(2), h.size() == 4 ? nib(3) : 1.0f};
      return true;
    }
    if (h.size() == 6 || h.size() == 8) {
      out = {byte(0), byte(2), byte(4), h.size() == 8 ? byte(6) : 1.0f};
      return true;
    }
    return false;
  }
  std::string lower;
  for (char c : s) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const auto& n : kNames)
    if (lower == n.name) {
      out = n.c;
      return true;
    }
  return false;
}

std::vector<RichSpan> ParseRichText(const std::string& text, DrawColor base, bool richText) {
  std::vector<RichSpan> spans;
  if (!richText) {
    spans.push_back({text, base, false, 0});
    return spans;
  }
  // Colours and sizes are stacks whose bottom entry is the base style and is never popped, so a
  // closing tag with nothing open stays literal text. Size 0 stands for the style's size.
  std::vector<DrawColor> colors{base};
  std::vector<int> sizes{0};
  int bold = 0;
  std::string cur;
  // Has to run before any style change, because the pending text belongs to the style in force
  // when it was read.
  auto flush = [&] {
    if (cur.empty()) return;
    spans.push_back({cur, colors.back(), bold > 0, sizes.back()});
    cur.clear();
  };
  for (size_t i = 0; i < text.size();) {
    if (text[i] == '<') {
      size_t close = text.find('>', i);
      if (close != std::string::npos) {
        std::string tag = text.substr(i + 1, close - i - 1);
        bool handled = true;
        DrawColor c;
        // A colour may be quoted, as the game's own texts write it: <color="#FF9C00">.
        std::string value = tag.rfind("color=", 0) == 0 ? tag.substr(6) : std::string();
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        if (!value.empty() && ParseHtmlColor(value, c)) {
          flush();
          colors.push_back(c);
        } else if (tag == "/color" && colors.size() > 1) {
          flush();
          colors.pop_back();
        } else if (tag == "b") {
          flush();
          ++bold;
        } else if (tag == "/b" && bold > 0) {
          flush();
          --bold;
        } else if (tag == "i" || tag == "/i") {
          flush();
        } else if (tag.rfind("size=", 0) == 0 && tag.size() > 5 &&
                   tag.find_first_not_of("0123456789", 5) == std::string::npos && tag.size() < 9) {
          // The length test lets through one to three digits, so atoi cannot overflow here.
          flush();
          sizes.push_back(std::atoi(tag.c_str() + 5));
        } else if (tag == "/size" && sizes.size() > 1) {
          flush();
          sizes.pop_back();
        } else if (tag.rfind("quad ", 0) == 0 || tag == "quad" || tag == "quad/") {
          flush();
          int q = 0;
          if (size_t at = tag.find("size="); at != std::string::npos) q = std::atoi(tag.c_str() + at + 5);
          // Zero has to keep meaning plain text, so a quad without a positive size gets -1, which
          // LayoutAtSize turns into the span's current size.
          spans.push_back({{}, colors.back(), bold > 0, sizes.back(), q > 0 ? std::min(q, 4096) : -1});
        } else {
          // Only the opening bracket becomes text and scanning goes on at the next character, so a
          // real tag inside what looked like one is still found.
          handled = false;
        }
        if (handled) {
          i = close + 1;
          continue;
        }
      }
    }
    cur += text[i++];
  }
  flush();
  return spans;
}

std::string StripRichText(const std::string& text) {
  std::string out;
  for (auto& s : ParseRichText(text, {}, true))
    if (s.quad == 0) out += s.text;
  return out;
}

TextLayoutResult LayoutText(const std::string& text, const TextStyle& style, float boxWidth, float boxHeight) {
  auto spans = ParseRichText(text, style.color, style.richText);
  if (!style.bestFit) return LayoutAtSize(spans, style, style.fontSize, style.wrap, boxWidth, boxHeight);
  int lo = std::max(1, std::min(style.minSize, style.maxSize)), hi = std::max(lo, style.maxSize);
  // A smaller size that keeps every word whole fits better than a split word.
  auto fits = [&](const TextLayoutResult& r, bool broke) {
    return r.height <= boxHeight + 0.01f && (style.wrap ? !broke : r.width <= boxWidth + 0.01f);
  };
  // The smallest size is the answer when nothing larger fits, even if it overflows the box itself.
  TextLayoutResult best = LayoutAtSize(spans, style, lo, style.wrap, boxWidth, boxHeight);
  while (lo < hi) {
    // Rounding up guarantees progress: with lo 10 and hi 11 mid is 11, while rounding down would
    // try 10 again and never end once it fitted. Between 10 and 40 the first try is 25, and a fit
    // there moves on to 33.
    int mid = (lo + hi + 1) / 2;
    bool broke = false;
    auto r = LayoutAtSize(spans, style, mid, style.wrap, boxWidth, boxHeight, &broke);
    if (fits(r, broke)) {
      lo = mid;
      best = std::move(r);
    } else {
      hi = mid - 1;
    }
  }
  return best;
}

// Best fit is ignored here. The zero-sized box affects only positions and truncation, since width,
// height and lineCount are settled before either.
TextLayoutResult MeasureText(const std::string& text, const TextStyle& style) {
  auto spans = ParseRichText(text, style.color, style.richText);
  return LayoutAtSize(spans, style, style.fontSize, false, 0, 0);
}

}  // namespace engine

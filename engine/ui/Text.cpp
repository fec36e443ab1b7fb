#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/render/FontLibrary.h"

namespace engine {

void Text::SetText(std::string t) {
  if (t == text_) return;
  text_ = std::move(t);
  SetLayoutDirty();
}

void Text::SetFont(Font* f) {
  font_ = f;
  SetLayoutDirty();
}

void Text::SetFontSize(int s) {
  fontSize_ = std::max(0, s);
  SetLayoutDirty();
}

std::string Text::FontKey() const {
  Font* f = font();
  if (!f) return {};
  std::string key = "font:" + std::to_string(f->GetInstanceID());
  auto& lib = FontLibrary::Instance();
  const FontFace* face = lib.Find(key);
  // Registered once per font object; a different font under a reused id is registered afresh.
  if (!face || face->Bytes().size() != f->bytes().size()) lib.Register(key, f->bytes());
  return lib.Find(key) ? key : std::string{};
}

TextStyle Text::Style() const {
  TextStyle s;
  s.font = FontKey();
  s.fontSize = std::max(1, fontSize_);
  s.lineSpacing = lineSpacing_;
  int a = static_cast<int>(alignment_);
  s.alignH = static_cast<TextAlignH>(a % 3);
  s.alignV = static_cast<TextAlignV>(a / 3);
  s.wrap = hWrap_ == HorizontalWrapMode::Wrap;
  s.truncate = vWrap_ == VerticalWrapMode::Truncate;
  s.richText = richText_;
  s.bestFit = bestFit_;
  s.minSize = minSize_;
  s.maxSize = maxSize_;
  s.bold = fontStyle_ == FontStyle::Bold || fontStyle_ == FontStyle::BoldAndItalic;
  Color c = color() * tint();
  s.color = ToDrawColor(c);
  return s;
}

TextLayoutResult Text::Layout() const {
  const Rect& r = rectTransform()->rect();
  return LayoutText(text_, Style(), std::fabs(r.width), std::fabs(r.height));
}

int Text::cachedFontSizeUsed() const { return bestFit_ ? Layout().fontSizeUsed : fontSize_; }

float Text::preferredWidth() const {
  TextStyle s = Style();
  s.bestFit = false;
  return MeasureText(text_, s).width;
}

float Text::preferredHeight() const {
  TextStyle s = Style();
  s.bestFit = false;
  s.truncate = false;
  const Rect& r = rectTransform()->rect();
  return LayoutText(text_, s, std::fabs(r.width), 0).height;
}

void Text::Populate(UIDrawContext& ctx) {
  if (text_.empty()) return;
  const Rect& r = rectTransform()->rect();
  TextLayoutResult lay = LayoutText(text_, Style(), std::fabs(r.width), std::fabs(r.height));
  // Scale and rotation of the world matrix, for the run's size and angle.
  float sx = std::sqrt(ctx.world.m[0][0] * ctx.world.m[0][0] + ctx.world.m[1][0] * ctx.world.m[1][0]);
  float angle = std::atan2(ctx.world.m[1][0], ctx.world.m[0][0]) * 180.0f / 3.14159265f;
  for (const auto& run : lay.runs) {
    DrawText t;
    t.text = run.text;
    t.font = run.face ? run.face->Key() : std::string{};
    t.fontIndex = run.face ? run.face->Index() : 0;
    t.size = run.size;
    Vector2 s = ctx.ToScreen({r.xMin() + run.x, r.yMax() - run.baseline});
    t.x = s.x;
    t.y = s.y;
    t.scale = sx;
    t.angle = std::fabs(angle) < 1e-3f ? 0.0f : angle;
    t.width = run.width;
    Color c = ctx.Resolve(Color(run.color.r, run.color.g, run.color.b, run.color.a));
    t.color = {c.r, c.g, c.b, c.a * ctx.alpha};
    t.clip = ctx.clip;
    t.material = ctx.material;
    t.bold = run.bold;
    t.sourceId = ctx.sourceId;
    ctx.list.AddText(std::move(t));
  }
}

}  // namespace engine

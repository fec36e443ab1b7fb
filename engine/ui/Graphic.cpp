/*
 * Supplies the drawing and hit-test code that graphics share. UIDrawContext transforms local
 * corners, applies colour, clip and material, and appends the quads to its draw list; Texture
 * gives the index those quads refer to. Graphic finds its canvas, tests points against its padded
 * rectangle and fades tint_ while color_ stays as it is. A timed fade is only recorded by
 * CrossFadeColor and moves when StepCrossFade is called.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

DrawColor ToDrawColor(Color c, float alpha) { return {c.r, c.g, c.b, c.a * alpha}; }

// The first match wins, so a shader named "LightGray" gets the grey tint. Properties that are
// neither float nor Color are left out.
DrawMaterial ToDrawMaterial(const Material& m) {
  DrawMaterial d;
  d.shader = m.shaderName();
  std::string lower;
  // The cast to unsigned char is needed because std::tolower is undefined for negative values.
  for (char c : d.shader) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower.find("gray") != std::string::npos || lower.find("grey") != std::string::npos)
    d.tint = DrawTint::Grey;
  else if (lower.find("light") != std::string::npos || lower.find("bright") != std::string::npos)
    d.tint = DrawTint::Light;
  else if (lower.find("flash") != std::string::npos)
    d.tint = DrawTint::Flash;
  for (auto& [name, v] : m.properties())
    if (auto* f = std::get_if<float>(&v))
      d.floats.emplace_back(name, *f);
    else if (auto* c = std::get_if<Color>(&v))
      d.colors.emplace_back(name, DrawColor{c->r, c->g, c->b, c->a});
  return d;
}

Vector2 UIDrawContext::ToScreen(Vector2 local) const {
  Vector3 p = world.MultiplyPoint3x4({local.x, local.y, 0});
  return {p.x, p.y};
}

void UIDrawContext::AddQuad(const Vector2 (&pos)[4], const Vector2 (&uv)[4], Color color, int texture) {
  DrawQuad q;
  for (int i = 0; i < 4; ++i) {
    Vector2 s = ToScreen(pos[i]);
    q.v[i] = {s.x, s.y, uv[i].x, uv[i].y};
  }
  // The effect colour is resolved first, then the group alpha multiplies it. An effect alpha of
  // 0.5 on a graphic alpha of 0.5 gives 0.25, and a context alpha of 0.5 makes it 0.125.
  q.color = ToDrawColor(Resolve(color), alpha);
  q.texture = texture;
  q.material = material;
  q.clip = clip;
  q.sourceId = sourceId;
  list.AddQuad(q);
}

void UIDrawContext::AddRect(const Rect& r, const Rect& uv, Color color, int texture) {
  if (r.width == 0 || r.height == 0) return;
  const Vector2 pos[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
  const Vector2 tc[4] = {{uv.xMin(), uv.yMin()}, {uv.xMin(), uv.yMax()}, {uv.xMax(), uv.yMax()}, {uv.xMax(), uv.yMin()}};
  AddQuad(pos, tc, color, texture);
}

// Returns -1 for a missing or empty texture. Cached indices come from this draw list, so a cache
// must not be shared with another list.
int UIDrawContext::Texture(const Texture2D* t) {
  if (!t || t->width() <= 0 || t->height() <= 0) return -1;
  if (textureCache) {
    auto it = textureCache->find(t);
    if (it != textureCache->end()) return it->second;
  }
  DrawTexture d;
  d.id = t->GetInstanceID();
  d.width = t->width();
  d.height = t->height();
  d.source = t;
  d.version = t->version();
  int index = list.AddTexture(d);
  if (textureCache) (*textureCache)[t] = index;
  return index;
}

void Graphic::OnAttached() { RequireRectTransform(gameObject()); }

void Graphic::SetColor(Color c) { color_ = c; }

// A disabled canvas is passed over and the search goes on above it.
Canvas* Graphic::canvas() const {
  for (const GameObject* g = &gameObject(); g; g = g->ParentObject())
    if (auto* c = g->GetComponent<Canvas>(); c && c->enabled()) return c;
  return nullptr;
}

void Graphic::SetLayoutDirty() {
  if (IsAttached())
    if (auto* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

bool Graphic::HitTest(Vector2) const { return true; }

bool Graphic::ContainsScreenPoint(Vector2 screen, const Matrix4x4& worldToLocal) const {
  auto* rt = rectTransform();
  if (!rt) return false;
  Vector3 l = worldToLocal.MultiplyPoint3x4({screen.x, screen.y, 0});
  const Rect& r = rt->rect();
  // With a width from 0 to 100, a left padding of 10 and a right one of 20 accept x from 10 to 80,
  // edges included.
  float x0 = r.xMin() + raycastPadding_.x, y0 = r.yMin() + raycastPadding_.y;
  float x1 = r.xMax() - raycastPadding_.z, y1 = r.yMax() - raycastPadding_.w;
  if (l.x < x0 || l.x > x1 || l.y < y0 || l.y > y1) return false;
  return HitTest({l.x, l.y});
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
  Color to = useAlpha ? target : Color(target.r, target.g, target.b, tint_.a);
  // Ending here also keeps StepCrossFade from dividing by a zero duration.
  if (duration <= 0) {
    tint_ = to;
    fade_.active = false;
    return;
  }
  // Starts from the present tint, so interrupting a running fade causes no jump.
  fade_ = {true, tint_, to, duration, 0, ignoreTimeScale};
}

// Replaces a running colour fade, whose red, green and blue stop where they are.
void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
  CrossFadeColor(Color(tint_.r, tint_.g, tint_.b, alpha), duration, ignoreTimeScale, true);
}

void Graphic::StepCrossFade(float dt, float unscaledDt) {
  if (!fade_.active) return;
  fade_.elapsed += fade_.unscaled ? unscaledDt : dt;
  // The clamp keeps a long frame from overshooting: 0.6 seconds into a 0.5 second fade gives 1,
  // which ends it.
  float t = std::clamp(fade_.elapsed / fade_.duration, 0.0f, 1.0f);
  tint_ = Color::Lerp(fade_.from, fade_.to, t);
  if (t >= 1) fade_.active = false;
}

}  // namespace engine

/*
 * Draws a sprite as a single quad. LocalBounds sizes the rectangle about the pivot, Populate
 * mirrors it and pairs its corners with texture coordinates, and enabling or disabling the
 * component enters it in UISystem or takes it out.
 */
#include "engine/ui/SpriteRenderer.h"

#include <utility>

#include "engine/ui/Graphic.h"
#include "engine/ui/UISystem.h"

namespace engine {

Rect SpriteRenderer::LocalBounds() const {
  const Sprite* s = sprite_.Get();
  if (!s || s->pixelsPerUnit() <= 0) return Rect(0, 0, 0, 0);
  // At 200 pixels per unit the factor is 0.5, so a sprite 64 pixels wide measures 32 here.
  const float k = kPixelsPerUnit / s->pixelsPerUnit();
  const Vector2 size = s->size(), pivot = s->pivotPixels();
  return Rect(-pivot.x * k, -pivot.y * k, size.x * k, size.y * k);
}

void SpriteRenderer::Populate(UIDrawContext& ctx) const {
  const Sprite* s = sprite_.Get();
  if (!s) return;
  Rect r = LocalBounds();
  // Mirrored about the pivot.
  if (flipX_) r = Rect::MinMaxRect(-r.xMax(), r.yMin(), -r.xMin(), r.yMax());
  // Negation swaps the edges: -2..8 becomes -8..2.
  if (flipY_) r = Rect::MinMaxRect(r.xMin(), -r.yMax(), r.xMax(), -r.yMin());
  const Vector4 top = s->uv();  // (0,0) the texture's top-left
  // The sprite's v runs downwards and the quad's upwards: top 0.25 and bottom 0.5 become v1 0.75
  // and v0 0.5.
  float u0 = top.x, u1 = top.z, v0 = 1.0f - top.w, v1 = 1.0f - top.y;
  // Mirroring the rectangle only moves it; swapping the coordinates turns the picture.
  if (flipX_) std::swap(u0, u1);
  if (flipY_) std::swap(v0, v1);
  const Vector2 pos[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
  const Vector2 uv[4] = {{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}};
  ctx.AddQuad(pos, uv, color_, ctx.Texture(s->texture()));
}

void SpriteRenderer::OnEnable() { UISystem::Instance().AddRenderer(this); }
void SpriteRenderer::OnDisable() { UISystem::Instance().RemoveRenderer(this); }

}  // namespace engine

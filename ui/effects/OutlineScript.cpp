/*
 * Sets up the outline material once in Start and enlarges the triangles on each mesh build.
 * ModifyMesh passes the vertex stream through GrowTriangles, which moves vertices outward and
 * shifts their texture coordinates to match. The original texture box travels in uv1 and uv2, so
 * Start also opens those channels on the canvas.
 */
#include "ui/effects/OutlineScript.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Shadow.h"

namespace GameFramework {

using engine::UIVertex;
using engine::Vector2;

namespace {

// One buffer serves all instances. It has no lock, so mesh builds must not overlap.
std::vector<UIVertex>& Shared() {
  static std::vector<UIVertex> list;
  return list;
}

Vector2 Normalised(Vector2 v) {
  const float len = std::sqrt(v.x * v.x + v.y * v.y);
  return len > 0.00001f ? Vector2{v.x / len, v.y / len} : Vector2{0, 0};
}

}  // namespace

void OutlineScript::Start() {
  // Scales by the tighter side against 1080 x 1920: on a 540 x 1920 screen a width of 4 becomes 2.
  // A width set after Start is used unscaled.
  width_ *= std::min(engine::Screen::width() / 1080.0f, engine::Screen::height() / 1920.0f);
  if (auto* o = gameObject().GetComponent<engine::Outline>()) OutlineColor = o->effectColor;
  auto* g = gameObject().GetComponent<engine::Graphic>();
  if (!g) return engine::Debug::LogError("No Graphic Component !");
  engine::Material* m = g->material();
  if (!m) return engine::Debug::LogError("No Material !");
  if (m->shaderName() != kShader) return engine::Debug::LogError("Shader is Not Unlit/OutlineShader");
  if (engine::Canvas* c = g->canvas())
    c->SetAdditionalShaderChannels(c->additionalShaderChannels() | engine::ShaderChannelTexCoord1 |
                                   engine::ShaderChannelTexCoord2);
  m->SetColor("_OutlineColor", OutlineColor);
  m->SetFloat("_OutlineWidth", width_);
  g->SetLayoutDirty();
}

void OutlineScript::GrowTriangles(std::vector<UIVertex>& s, float w) {
  for (size_t i = 0; i + 2 < s.size(); i += 3) {
    UIVertex* t[3] = {&s[i], &s[i + 1], &s[i + 2]};
    float minX = t[0]->position.x, maxX = minX, minY = t[0]->position.y, maxY = minY;
    for (auto* v : t) {
      minX = std::min(minX, v->position.x), maxX = std::max(maxX, v->position.x);
      minY = std::min(minY, v->position.y), maxY = std::max(maxY, v->position.y);
    }
    // Centre of the bounding box, not of the vertices: the two halves of an upright rectangle
    // share it, so their common corners move alike.
    const Vector2 centre{(minX + maxX) / 2, (minY + maxY) / 2};
    const Vector2 e1{t[1]->position.x - t[0]->position.x, t[1]->position.y - t[0]->position.y};
    const Vector2 e2{t[2]->position.x - t[1]->position.x, t[2]->position.y - t[1]->position.y};
    const Vector2 uv01{t[1]->uv0.x - t[0]->uv0.x, t[1]->uv0.y - t[0]->uv0.y};
    const Vector2 uv12{t[2]->uv0.x - t[1]->uv0.x, t[2]->uv0.y - t[1]->uv0.y};
    const bool firstAlongX = std::fabs(Normalised(e1).x) > std::fabs(Normalised(e2).x);
    const Vector2 triX = firstAlongX ? e1 : e2, triY = firstAlongX ? e2 : e1;
    const Vector2 uvX = firstAlongX ? uv01 : uv12, uvY = firstAlongX ? uv12 : uv01;
    // Taken before uv0 changes below, so the box stays that of the original triangle.
    float uMin = t[0]->uv0.x, uMax = uMin, vMin = t[0]->uv0.y, vMax = vMin;
    for (auto* v : t) {
      uMin = std::min(uMin, v->uv0.x), uMax = std::max(uMax, v->uv0.x);
      vMin = std::min(vMin, v->uv0.y), vMax = std::max(vMax, v->uv0.y);
    }
    const float lenX = std::sqrt(triX.x * triX.x + triX.y * triX.y);
    const float lenY = std::sqrt(triY.x * triY.x + triY.y * triY.y);
    // The signs cancel the direction in which an edge runs, so that offsets count along the
    // positive axes.
    const float sx = triX.x > 0 ? 1.0f : -1.0f, sy = triY.y > 0 ? 1.0f : -1.0f;
    for (auto* v : t) {
      const float xOff = v->position.x > centre.x ? w : -w;
      const float yOff = v->position.y > centre.y ? w : -w;
      v->position.x += xOff;
      v->position.y += yOff;
      // A degenerate side moves no texture coordinate.
      const float du = (lenX > 0 ? uvX.x / lenX * xOff * sx : 0) + (lenY > 0 ? uvY.x / lenY * yOff * sy : 0);
      const float dv = (lenX > 0 ? uvX.y / lenX * xOff * sx : 0) + (lenY > 0 ? uvY.y / lenY * yOff * sy : 0);
      v->uv0 = {v->uv0.x + du, v->uv0.y + dv, 0, 0};
      v->uv1 = {uMin, vMin, 0, 0};
      v->uv2 = {uMax, vMax, 0, 0};
    }
  }
}

void OutlineScript::ModifyMesh(engine::VertexHelper& vh) {
  auto& list = Shared();
  vh.GetUIVertexStream(list);
  GrowTriangles(list, width_);
  // Without this the original triangles would remain beside the grown ones.
  vh.Clear();
  vh.AddUIVertexTriangleStream(list);
}

}  // namespace GameFramework

/*
 * Moves copies of an object along a path joined from sections. HandleSection gives each section a
 * share of [0, 1] and creates the copies; each TestItem then asks it for a point every update, and
 * the matching section works that point out.
 */
#include "game/foundation/path/PathSections.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Tolvane {

namespace {
float Clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }
engine::Vector3 Lerp(engine::Vector3 a, engine::Vector3 b, float t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}
}  // namespace

engine::Vector3 LineScript::GetPoint(float t) const { return Lerp(startPoint, endPoint, Clamp01(t)); }

engine::Vector3 CircleScript::GetPoint(float t) const {
  t = Clamp01(t);
  // Interpolating twice gives the quadratic curve: at t = 0.5 the point is a quarter start, half
  // control and a quarter end.
  return Lerp(Lerp(startPoint, controlPoint, t), Lerp(controlPoint, endPoint, t), t);
}

// Weights 1 and 3 give the ranges [0, 0.25] and [0.25, 1]. Call it again after changing a weight,
// as GetPoint reads the stored ranges.
void HandleSection::Layout() {
  float total = 0;
  for (auto& s : baseScripts)
    if (s) total += s->weight;
  float sum = 0;
  for (auto& s : baseScripts) {
    if (!s) continue;
    s->start = sum;
    // All weights zero: every section is a point at 0 rather than a division by zero.
    sum += total > 0 ? s->weight / total : 0.0f;
    s->end = sum;
  }
}

void HandleSection::Awake() {
  Layout();
  engine::GameObject* original = go.Get();
  if (!original) return;
  for (int i = 0; i < kCopies; ++i) {
    engine::GameObject* copy = engine::Instantiate(*original);
    auto* item = copy->AddComponent<TestItem>();
    item->section = engine::Ref<HandleSection>(this);
    // Spaces the copies evenly: 0, 1/6, 2/6 and so on up to 5/6.
    item->process = static_cast<float>(i) / kCopies;
  }
}

engine::Vector3 HandleSection::GetPoint(float t) const {
  t = Clamp01(t);
  for (auto& s : baseScripts) {
    if (!s || t < s->start || t > s->end) continue;
    float span = s->end - s->start;
    return s->GetPoint(span > 0 ? (t - s->start) / span : 0.0f);
  }
  return {};
}

void TestItem::Update() {
  HandleSection* s = section.Get();
  if (!s) return;
  transform().SetPosition(s->GetPoint(process));
  // At 0.2 per second a full pass takes five seconds.
  process += engine::Time::DeltaTime() * 0.2f;
  if (process > 1.0f) process = 0.0f;
}

}  // namespace Tolvane

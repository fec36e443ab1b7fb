/*
 * Turns a rect description from a layout into anchors, pivot, size delta and anchored position,
 * and writes those to a RectTransform. Parsing starts from a preset, lets explicit keys override
 * it, and only then works out each axis, because whether an axis stretches decides which keys it
 * may have. The first problem ends parsing with a reason and no result.
 */
#include "engine/assets/TemplateRect.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <map>

#include "engine/core/RectTransform.h"

namespace engine {

namespace {

// Values are fractions with y pointing up, so "top" has both anchors at y = 1 and spans x from 0
// to 1.
struct Preset {
  Vector2 min, max, pivot;
};

// The transparent comparator lets Parse look a name up by string_view without making a string.
const std::map<std::string, Preset, std::less<>>& Presets() {
  static const std::map<std::string, Preset, std::less<>> p = {
      {"stretch", {{0, 0}, {1, 1}, {0.5f, 0.5f}}},
      {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}}},
      {"centre", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}}},
      {"middle", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}}},
      {"top", {{0, 1}, {1, 1}, {0.5f, 1}}},
      {"bottom", {{0, 0}, {1, 0}, {0.5f, 0}}},
      {"left", {{0, 0}, {0, 1}, {0, 0.5f}}},
      {"right", {{1, 0}, {1, 1}, {1, 0.5f}}},
      {"top-left", {{0, 1}, {0, 1}, {0, 1}}},
      {"top-right", {{1, 1}, {1, 1}, {1, 1}}},
      {"bottom-left", {{0, 0}, {0, 0}, {0, 0}}},
      {"bottom-right", {{1, 0}, {1, 0}, {1, 0}}},
      {"top-center", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}}},
      {"bottom-center", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}}},
      {"left-center", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}}},
      {"right-center", {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}}},
      {"stretch-h", {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}}},
      {"stretch-v", {{0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}}},
  };
  return p;
}

// Needs exactly two numbers: [1, 2, 3] and an object with a third key are both refused.
bool ReadVec(const nlohmann::json& j, Vector2& out) {
  if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number()) {
    out = {j[0].get<float>(), j[1].get<float>()};
    return true;
  }
  if (j.is_object() && j.size() == 2 && j.contains("x") && j.contains("y") && j["x"].is_number() &&
      j["y"].is_number()) {
    out = {j["x"].get<float>(), j["y"].get<float>()};
    return true;
  }
  return false;
}

}  // namespace

std::optional<TemplateRect> TemplateRect::Parse(const nlohmann::json& desc, std::string* error) {
  auto fail = [&](const std::string& why) -> std::optional<TemplateRect> {
    if (error) *error = why;
    return std::nullopt;
  };
  std::string_view presetName = "center";
  const nlohmann::json* obj = nullptr;
  if (desc.is_string()) {
    presetName = desc.get_ref<const std::string&>();
  } else if (desc.is_object()) {
    obj = &desc;
    if (auto it = desc.find("preset"); it != desc.end()) {
      if (!it->is_string()) return fail("preset: not a name");
      presetName = it->get_ref<const std::string&>();
    }
  } else {
    return fail("not a preset name or an object");
  }
  auto preset = Presets().find(presetName);
  if (preset == Presets().end()) {
    return fail(std::string(obj ? "preset: " : "") + "unknown preset \"" + std::string(presetName) + "\"");
  }
  TemplateRect r;
  r.anchorMin = preset->second.min;
  r.anchorMax = preset->second.max;
  r.pivot = preset->second.pivot;
  float size[2] = {100, 100}, pos[2] = {0, 0}, lo[2] = {0, 0}, hi[2] = {0, 0};
  // Flags, not values, tell whether a key was written, so "left": 0 on an axis that does not
  // stretch is still an error.
  bool sizeSet[2] = {false, false}, insetSet[2] = {false, false};
  if (obj) {
    enum Key { PresetKey, Width, Height, X, Y, Pivot, AnchorMin, AnchorMax, Left, Right, Top, Bottom, Margin, Count };
    static constexpr std::array<std::string_view, Count> known = {
        "preset", "width", "height", "x", "y", "pivot", "anchorMin",
        "anchorMax", "left", "right", "top", "bottom", "margin"};
    for (auto it = obj->begin(); it != obj->end(); ++it) {
      const std::string& key = it.key();
      const nlohmann::json& value = it.value();
      if (key.rfind("//", 0) == 0) continue;
      // A key not in the list gives the index Count, so the names must stay in the order of Key.
      const auto k = static_cast<Key>(std::find(known.begin(), known.end(), key) - known.begin());
      if (k == Count) return fail(key + ": unknown rect key");
      if (k == PresetKey) continue;
      if (k == Pivot || k == AnchorMin || k == AnchorMax) {
        Vector2 v;
        if (!ReadVec(value, v)) return fail(key + ": not [x, y]");
        (k == Pivot ? r.pivot : k == AnchorMin ? r.anchorMin : r.anchorMax) = v;
        continue;
      }
      if (!value.is_number()) return fail(key + ": not a number");
      float f = value.get<float>();
      switch (k) {
        case Width: size[0] = f, sizeSet[0] = true; break;
        case Height: size[1] = f, sizeSet[1] = true; break;
        case X: pos[0] = f; break;
        case Y: pos[1] = f; break;
        case Left: lo[0] = f, insetSet[0] = true; break;
        case Right: hi[0] = f, insetSet[0] = true; break;
        case Bottom: lo[1] = f, insetSet[1] = true; break;
        case Top: hi[1] = f, insetSet[1] = true; break;
        default: break;  // margin: below, once the anchors are known
      }
    }
    // Waits for the loop to end, since anchors may follow it in the object. It fills only the
    // sides not given and skips axes that do not stretch: {"preset": "stretch", "margin": 8,
    // "left": 20} gives insets of 20 on the left and 8 elsewhere.
    if (auto m = obj->find("margin"); m != obj->end()) {
      float f = m->get<float>();
      for (int i = 0; i < 2; ++i) {
        if (r.anchorMin[i] == r.anchorMax[i]) continue;
        if (!obj->contains(i == 0 ? "left" : "bottom")) lo[i] = f;
        if (!obj->contains(i == 0 ? "right" : "top")) hi[i] = f;
        insetSet[i] = true;
      }
    }
  }
  for (int i = 0; i < 2; ++i) {
    const bool stretched = r.anchorMin[i] != r.anchorMax[i];
    const char* sizeKey = i == 0 ? "width" : "height";
    if (stretched && sizeSet[i]) return fail(std::string(sizeKey) + ": the rect stretches along this axis; use insets");
    if (!stretched && insetSet[i]) {
      return fail(std::string(i == 0 ? "left/right" : "top/bottom") + ": the rect does not stretch along this axis");
    }
    if (stretched) {
      // Corners: lower-left lo in from the anchors, upper-right hi in.
      r.sizeDelta[i] = -(lo[i] + hi[i]);
      // With lo 10, hi 20, pivot 0.5 and no offset, the size delta is -30 and the position is 10 -
      // 15 = -5; "x" or "y" then shifts the whole rect.
      r.anchoredPosition[i] = lo[i] + r.sizeDelta[i] * r.pivot[i] + pos[i];
    } else {
      r.sizeDelta[i] = size[i];
      r.anchoredPosition[i] = pos[i];
    }
  }
  return r;
}

// Replaces the whole rect, so a "rect" over a nested template does not merge with the one there:
// {"x": 5} gives a centred 100 by 100 rect at (5, 0).
void TemplateRect::ApplyTo(RectTransform& rect) const {
  rect.SetAnchors(anchorMin, anchorMax);
  rect.SetPivot(pivot);
  rect.SetSizeDelta(sizeDelta);
  rect.SetAnchoredPosition(anchoredPosition);
}

}  // namespace engine

#pragma once
// The "rect" of a template node: a preset name or an object with a preset,
// sizes, insets, pivot and anchors, turned into the numbers a RectTransform takes.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Vector2.h"

namespace engine {

class RectTransform;

struct TemplateRect {
  Vector2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f};
  Vector2 sizeDelta{100, 100}, anchoredPosition{0, 0};

  // Empty with a reason ("key: what is wrong") for a bad desc.
  static std::optional<TemplateRect> Parse(const nlohmann::json& desc, std::string* error);
  void ApplyTo(RectTransform& rect) const;
};

}  // namespace engine

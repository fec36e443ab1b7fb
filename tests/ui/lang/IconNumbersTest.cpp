// A number written beside its icon (a price after its coin, a count after its
// diamond) starts clear of the icon: left-aligned text that begins inside the
// picture draws its first digit over it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/assets/TemplateRect.h"
#include "tests/support/LayoutJson.h"

namespace {

using layoutjson::ComponentOf;

struct Span {
  float left, right, bottom, top;
};

// Only rects pinned to their parent's centre: their spans need no parent size.
bool CentredSpan(const nlohmann::json& node, Span& out) {
  std::string error;
  auto rect = engine::TemplateRect::Parse(node.contains("rect") ? node["rect"] : nlohmann::json("center"), &error);
  if (!rect || rect->anchorMin != rect->anchorMax || rect->anchorMin.x != 0.5f || rect->anchorMin.y != 0.5f)
    return false;
  const float x = rect->anchoredPosition.x - rect->pivot.x * rect->sizeDelta.x;
  const float y = rect->anchoredPosition.y - rect->pivot.y * rect->sizeDelta.y;
  out = {x, x + rect->sizeDelta.x, y, y + rect->sizeDelta.y};
  return true;
}

bool LeftAligned(const nlohmann::json& text) {
  const auto a = text.value("alignment", "UpperLeft");
  return a == "UpperLeft" || a == "MiddleLeft" || a == "LowerLeft";
}

void Check(const nlohmann::json& node, const std::string& layout) {
  const auto kids = node.value("children", nlohmann::json::array());
  for (const auto& icon : kids) {
    const auto* image = ComponentOf(icon, "Image");
    Span is;
    if (!image || image->value("sprite", "").empty() || !CentredSpan(icon, is)) continue;
    for (const auto& label : kids) {
      const auto* text = ComponentOf(label, "Text");
      Span ts;
      if (!text || !LeftAligned(*text) || !CentredSpan(label, ts)) continue;
      const bool sameRow = ts.bottom < is.top && is.bottom < ts.top;
      EXPECT_FALSE(sameRow && is.left < ts.left && ts.left < is.right)
          << layout << ": " << label.value("name", "") << " starts " << is.right - ts.left << " inside "
          << icon.value("name", "");
    }
  }
  for (const auto& c : kids) Check(c, layout);
}

TEST(IconNumbers, StartClearOfTheirIconInEveryLayout) {
  EXPECT_TRUE(layoutjson::ForEachLayout([](const nlohmann::json& layout, const std::string& name) {
    EXPECT_FALSE(layout.is_discarded()) << name;
    if (!layout.is_discarded()) Check(layout, name);
  }));
}

}  // namespace

// A picture drawn mirrored (a "next" arrow made of the "back" arrow) turns
// about its pivot: pinned at a corner it flips out beside its place, off the
// panel or the screen, with the place a tap reaches.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/assets/TemplateRect.h"
#include "tests/support/LayoutJson.h"

namespace {

void Check(const nlohmann::json& node, const std::string& layout) {
  if (const auto scale = node.value("scale", nlohmann::json()); scale.is_array() && !scale.empty()) {
    std::string error;
    const auto rect = engine::TemplateRect::Parse(node.value("rect", nlohmann::json("center")), &error);
    ASSERT_TRUE(rect) << layout << ": " << error;
    if (scale[0].get<float>() < 0) {
      EXPECT_EQ(rect->pivot.x, 0.5f) << layout << ": " << node.value("name", "");
    }
    if (scale.size() > 1 && scale[1].get<float>() < 0) {
      EXPECT_EQ(rect->pivot.y, 0.5f) << layout << ": " << node.value("name", "");
    }
  }
  for (const auto& c : node.value("children", nlohmann::json::array())) Check(c, layout);
}

TEST(MirroredNodes, TurnAboutTheirMiddleInEveryLayout) {
  EXPECT_TRUE(layoutjson::ForEachLayout([](const nlohmann::json& layout, const std::string& name) {
    EXPECT_FALSE(layout.is_discarded()) << name;
    if (!layout.is_discarded()) Check(layout, name);
  }));
}

}  // namespace

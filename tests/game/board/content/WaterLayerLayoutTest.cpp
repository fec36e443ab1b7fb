// The cover of a hidden water layer must hide it whole: a cover narrower than
// the layer shows the hidden colour at its sides, and an icon with no picture
// draws as a plain square over it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/LayoutJson.h"

namespace {

using layoutjson::ComponentOf;
using layoutjson::FindNode;

const std::string kContent = std::string(TOLVANE_SOURCE_DIR) + "/content/Tolvane/";

std::string SpriteOf(const nlohmann::json& node) {
  const auto* image = ComponentOf(node, "Image");
  return image ? image->value("sprite", "") : "";
}

TEST(WaterLayerLayout, HiddenLayerCoverSpansTheLayerAndItsIconHasAPicture) {
  const auto layout = layoutjson::ReadContent("UI/MainMenu/items/wateritem.prefab.json");
  ASSERT_FALSE(layout.is_discarded());
  const auto* cover = FindNode(layout, "imgWaterMask");
  const auto* icon = FindNode(layout, "imgMaskIcon");
  ASSERT_TRUE(cover && icon);

  const auto& rect = (*cover)["rect"];
  const bool stretch = rect == "stretch" || (rect.is_object() && rect.value("preset", "") == "stretch");
  EXPECT_TRUE(stretch);
  if (rect.is_object())
    for (const char* side : {"left", "right", "top", "bottom"}) EXPECT_EQ(rect.value(side, 0.0f), 0.0f) << side;

  // "Atlas/name" names a picture drawn from Art/Atlases/Atlas/name.svg.
  const auto sprite = SpriteOf(*icon);
  const auto slash = sprite.find('/');
  ASSERT_NE(slash, std::string::npos) << "no picture: '" << sprite << "'";
  EXPECT_TRUE(std::filesystem::exists(kContent + "Art/Atlases/" + sprite.substr(0, slash) + "/" +
                                      sprite.substr(slash + 1) + ".svg"))
      << sprite;
}

}  // namespace

// The cover of a hidden water layer must hide it whole: a cover narrower than
// the layer shows the hidden colour at its sides, and an icon with no picture
// draws as a plain square over it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace {

const std::string kContent = std::string(TOLVANE_SOURCE_DIR) + "/content/Tolvane/";

const nlohmann::json* FindNode(const nlohmann::json& node, const std::string& name) {
  if (node.value("name", "") == name) return &node;
  if (auto it = node.find("children"); it != node.end())
    for (const auto& c : *it)
      if (const auto* found = FindNode(c, name)) return found;
  return nullptr;
}

std::string SpriteOf(const nlohmann::json& node) {
  if (auto it = node.find("components"); it != node.end())
    for (const auto& c : *it)
      if (c.value("type", "") == "Image") return c.value("sprite", "");
  return "";
}

TEST(WaterLayerLayout, HiddenLayerCoverSpansTheLayerAndItsIconHasAPicture) {
  std::ifstream in(kContent + "UI/MainMenu/items/wateritem.prefab.json");
  const auto layout = nlohmann::json::parse(in, nullptr, false);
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

// What the three home layouts must carry for their own code to show anything:
// coins under the fly-coins root (the flight moves its children) and a picture
// on every badge dot (an image with no sprite draws as a plain square).
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace hometest {
namespace {

nlohmann::json ReadLayout(const std::string& path) {
  std::ifstream in(std::string(TOLVANE_SOURCE_DIR) + "/content/Tolvane/UI/" + path);
  return nlohmann::json::parse(in, nullptr, false);
}

const nlohmann::json* FindNode(const nlohmann::json& node, const std::string& name) {
  if (node.is_array()) {
    for (const auto& item : node)
      if (const auto* found = FindNode(item, name)) return found;
    return nullptr;
  }
  if (!node.is_object()) return nullptr;
  if (node.value("name", "") == name) return &node;
  if (auto it = node.find("children"); it != node.end()) return FindNode(*it, name);
  return nullptr;
}

std::string SpriteOf(const nlohmann::json& node) {
  for (const auto& c : node.value("components", nlohmann::json::array()))
    if (c.value("type", "") == "Image") return c.value("sprite", "");
  return "";
}

TEST(HomeLayouts, FlyCoinsHaveCoinsAndBadgeDotsHaveThePicture) {
  struct Case {
    const char* layout;
    std::vector<const char*> dots;
  } cases[] = {
      {"MainMenu/HomeMenuUI.prefab.json", {"objSkinRedEff", "AchiTaskRedReportDotObj", "TrophyRedReportDotObj"}},
      {"MainMenu_IOS/HomeMenuUI.prefab.json", {"objSkinRedEff", "AchiTaskRedReportDotObj"}},
      {"MainMenu/HomeMenu_StickModelUI.prefab.json",
       {"objSkinRedEff", "AchiTaskRedReportDotObj", "TolvaneRedReportDotObj"}},
  };
  for (const auto& c : cases) {
    const auto layout = ReadLayout(c.layout);
    ASSERT_FALSE(layout.is_discarded()) << c.layout;
    const auto* fly = FindNode(layout, "objFlyCoins");
    ASSERT_NE(fly, nullptr) << c.layout;
    const auto coins = fly->value("children", nlohmann::json::array());
    EXPECT_FALSE(coins.empty()) << c.layout << ": a coin flight would show nothing";
    for (const auto& coin : coins) EXPECT_EQ(SpriteOf(coin), "PublickIcon/coin") << c.layout;
    for (const char* dot : c.dots) {
      const auto* node = FindNode(layout, dot);
      ASSERT_NE(node, nullptr) << c.layout << " " << dot;
      EXPECT_EQ(SpriteOf(*node), "PublickIcon/red_dot") << c.layout << " " << dot;
    }
  }
}

}  // namespace
}  // namespace hometest

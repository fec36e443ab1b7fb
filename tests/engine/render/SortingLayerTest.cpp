// The project's sorting layers: names, ids and the place a canvas sorts at.

#include "engine/render/SortingLayer.h"

#include <gtest/gtest.h>

namespace {

using engine::SortingLayer;

class SortingLayerTest : public testing::Test {
 protected:
  // The layer list is static and shared by the tests, so a list set in one of them would otherwise
  // carry over into the next.
  void TearDown() override { SortingLayer::Reset(); }
};

TEST_F(SortingLayerTest, TheScreenLayersStackInTheirOrderBetweenDefaultAndTop) {
  const char* const stack[] = {"Default", "UIMain", "UIWindow", "UIPopup", "UITip", "UIAlert", "UIStory", "UIMessage", "Top"};
  // Starting at -1 lets Default sit at 0, and the strict comparison also rules out two layers
  // sharing a place.
  int last = -1;
  for (const char* name : stack) {
    const int at = SortingLayer::GetLayerValueFromName(name);
    EXPECT_GT(at, last) << name;
    EXPECT_EQ(SortingLayer::IDToName(SortingLayer::NameToID(name)), name);
    last = at;
  }
}

TEST_F(SortingLayerTest, UnknownNamesAndIdsFallBackToDefault) {
  EXPECT_EQ(SortingLayer::GetLayerValueFromName("Nope"), SortingLayer::GetLayerValueFromName("Default"));
  EXPECT_EQ(SortingLayer::GetLayerValueFromName(""), SortingLayer::GetLayerValueFromName("Default"));
  // Only the id lookup tells an unknown name apart, by -1; the value lookup gives Default's place
  // instead.
  EXPECT_EQ(SortingLayer::NameToID("Nope"), -1);
  EXPECT_EQ(SortingLayer::IDToName(-1), "Default");
  EXPECT_EQ(SortingLayer::IDToName(1000), "Default");
}

TEST_F(SortingLayerTest, AnotherListKeepsDefaultAndDropsRepeats) {
  SortingLayer::SetLayers({"Back", "Front", "Back"});
  // Default comes first although it was not passed in, and the second "Back" adds no entry.
  EXPECT_EQ(SortingLayer::layers(), (std::vector<std::string>{"Default", "Back", "Front"}));
  EXPECT_LT(SortingLayer::GetLayerValueFromName("Back"), SortingLayer::GetLayerValueFromName("Front"));
  SortingLayer::Reset();
  EXPECT_EQ(SortingLayer::NameToID("Back"), -1);
}

}  // namespace

/*
 * Checks splitting, ASCII lowering, trimming and suffix tests on literal texts, with no state
 * shared between the cases.
 */
#include "framework/text/TextHelpers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Text = GameFramework::Text;

TEST(TextHelpers, SplitKeepsEveryPartEmptyOnesIncluded) {
  struct Case {
    std::string in;
    std::vector<std::string> parts;
  };
  // A text with n commas gives n + 1 parts: ",a," gives three, and the empty text gives one empty
  // part, not an empty list.
  const Case cases[] = {
      {"", {""}}, {"a", {"a"}}, {"a,b", {"a", "b"}}, {"a,,b", {"a", "", "b"}}, {",a,", {"", "a", ""}},
  };
  for (const auto& c : cases) EXPECT_EQ(Text::Split(c.in, ','), c.parts) << c.in;
}

TEST(TextHelpers, LowerTouchesOnlyAsciiLettersAndTrimOnlyBlanks) {
  EXPECT_EQ(Text::Lower("Data/Config_AB.UNITY3D"), "data/config_ab.unity3d");
  EXPECT_EQ(Text::Lower("\xC3\x89t\xC3\xA9"), "\xC3\x89t\xC3\xA9");  // UTF-8 bytes kept
  EXPECT_EQ(Text::Trim(" \t\r\n key = v \f\v"), "key = v");
  EXPECT_EQ(Text::Trim(" \n "), "");
  EXPECT_TRUE(Text::EndsWith("level.json", ".json"));
  EXPECT_FALSE(Text::EndsWith("json", ".json"));
}

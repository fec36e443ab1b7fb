// The festival screens' titles: each screen names its own festival (that the
// titles fit their ribbons is checked with every other ribbon's).

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/support/LayoutJson.h"

namespace {

using layoutjson::ComponentOf;
using layoutjson::FindNode;

TEST(FestivalTitles, EachScreenNamesItsOwnFestival) {
  const struct {
    const char* screen;
    const char* key;
  } cases[] = {
      {"NewYearActivityUI", "NewYearActi_Title"},     {"NewYearLvGameSucUI", "NewYearActi_Title"},
      {"NewYearNoticeUI", "NewYearActi_Title"},       {"ValentineActivityUI", "ValentineActi_Title03"},
      {"ValentineGameSucUI", "ValentineActi_Title03"}, {"ValentineNoticeUI", "ValentineActi_Title03"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screen);
    const auto layout = layoutjson::ReadContent(std::string("UI/MainMenu/") + c.screen + ".prefab.json");
    ASSERT_FALSE(layout.is_discarded());
    const auto* ribbon = FindNode(layout, "title");
    const auto* label = ribbon ? FindNode(*ribbon, "Label") : nullptr;
    const auto* langText = label ? ComponentOf(*label, "UILangText") : nullptr;
    ASSERT_NE(langText, nullptr);
    EXPECT_EQ(langText->value("key", ""), c.key);
  }
}

// Both festivals' pages put one shared text before each challenge's name: it
// may name neither festival, and in English it keeps a space before the name.
TEST(FestivalTitles, TheChallengeRowsShareAPrefixThatNamesNoFestival) {
  const auto lang = layoutjson::ReadContent("data/config/LanguageConfig.json");
  ASSERT_FALSE(lang.is_discarded());
  std::map<std::string, nlohmann::json> rows;
  for (const auto& r : lang["Datas"]) rows[r.value("id", "")] = r;
  ASSERT_TRUE(rows.count("NewYearActi_Title03"));
  const auto& prefix = rows["NewYearActi_Title03"];
  for (const char* language : {"zh_cn", "zh_tw", "en"}) {
    const auto text = prefix.value(language, "");
    EXPECT_FALSE(text.empty()) << language;
    for (const char* festival : {"NewYearActi_Title", "ValentineActi_Title03"})
      EXPECT_NE(text, rows[festival].value(language, "")) << language << " " << festival;
  }
  EXPECT_EQ(prefix.value("en", "").back(), ' ');
}

}  // namespace

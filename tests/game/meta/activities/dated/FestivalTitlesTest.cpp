// The festival screens' ribbon titles: each screen names its own festival, and
// the title stays on one line inside its ribbon in every language the game
// ships (a wrapped title spills over the ribbon's edges).

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/render/FontLibrary.h"
#include "engine/render/TextLayout.h"

namespace {

nlohmann::json ReadJson(const std::string& path) {
  std::ifstream in(std::string(TOLVANE_SOURCE_DIR) + "/content/Tolvane/" + path);
  return nlohmann::json::parse(in, nullptr, false);
}

const nlohmann::json* ComponentOf(const nlohmann::json& node, const std::string& type) {
  if (auto it = node.find("components"); it != node.end())
    for (const auto& c : *it)
      if (c.value("type", "") == type) return &c;
  return nullptr;
}

const nlohmann::json* FindNode(const nlohmann::json& node, const std::string& name) {
  if (node.value("name", "") == name) return &node;
  if (auto it = node.find("children"); it != node.end())
    for (const auto& c : *it)
      if (const auto* found = FindNode(c, name)) return found;
  return nullptr;
}

TEST(FestivalTitles, NameTheirFestivalAndFitTheRibbonInEveryLanguage) {
  if (!engine::FontLibrary::Instance().DefaultLatin() || !engine::FontLibrary::Instance().DefaultCjk())
    GTEST_SKIP() << "system fonts missing";
  const auto lang = ReadJson("data/config/LanguageConfig.json");
  ASSERT_FALSE(lang.is_discarded());
  auto row = [&](const std::string& key) -> const nlohmann::json* {
    for (const auto& r : lang["Datas"])
      if (r.value("id", "") == key) return &r;
    return nullptr;
  };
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
    const auto layout = ReadJson(std::string("UI/MainMenu/") + c.screen + ".prefab.json");
    ASSERT_FALSE(layout.is_discarded());
    const auto* panel = FindNode(layout, "obj");
    const auto* ribbon = FindNode(layout, "title");
    ASSERT_TRUE(panel && ribbon);
    const auto* label = FindNode(*ribbon, "Label");
    ASSERT_NE(label, nullptr);
    const auto* text = ComponentOf(*label, "Text");
    const auto* langText = ComponentOf(*label, "UILangText");
    ASSERT_TRUE(text && langText);
    EXPECT_EQ(langText->value("key", ""), c.key);

    // The ribbon spans the panel less its side insets, the label the ribbon less its own.
    const auto& box = (*ribbon)["rect"];
    const auto& inner = (*label)["rect"];
    const float width = (*panel)["rect"].value("width", 0.0f) - box.value("left", 0.0f) - box.value("right", 0.0f) -
                        inner.value("left", 0.0f) - inner.value("right", 0.0f);
    const float height = box.value("height", 0.0f);
    engine::TextStyle style;
    style.fontSize = text->value("fontSize", 14);
    style.bestFit = text->value("resizeTextForBestFit", false);
    style.minSize = text->value("resizeTextMinSize", 10);
    style.maxSize = text->value("resizeTextMaxSize", 40);
    style.wrap = text->value("horizontalOverflow", "Wrap") != "Overflow";
    const auto* words = row(langText->value("key", ""));
    ASSERT_NE(words, nullptr);
    for (const char* language : {"zh_cn", "zh_tw", "en"}) {
      const auto title = words->value(language, "");
      const auto r = engine::LayoutText(title, style, width, height);
      EXPECT_EQ(r.lineCount, 1) << language << ": " << title;
      EXPECT_LE(r.width, width) << language << ": " << title;
    }
  }
}

// Both festivals' pages put one shared text before each challenge's name: it
// may name neither festival, and in English it keeps a space before the name.
TEST(FestivalTitles, TheChallengeRowsShareAPrefixThatNamesNoFestival) {
  const auto lang = ReadJson("data/config/LanguageConfig.json");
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

// Small labels that must read right in every language: a button caption keeps
// its words whole, and the wheel's prize numbers stay apart from their
// neighbours' around the rim.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <numbers>
#include <string>

#include "engine/render/FontLibrary.h"
#include "engine/render/TextLayout.h"
#include "tests/support/LayoutJson.h"

namespace {

using layoutjson::ComponentOf;
using layoutjson::FindNode;
using layoutjson::ReadContent;

bool FontsMissing() {
  return !engine::FontLibrary::Instance().DefaultLatin() || !engine::FontLibrary::Instance().DefaultCjk();
}

engine::TextStyle StyleOf(const nlohmann::json& text) {
  engine::TextStyle style;
  style.fontSize = text.value("fontSize", 14);
  style.bestFit = text.value("resizeTextForBestFit", false);
  style.minSize = text.value("resizeTextMinSize", 10);
  style.maxSize = text.value("resizeTextMaxSize", 40);
  style.wrap = text.value("horizontalOverflow", "Wrap") != "Overflow";
  style.bold = text.value("fontStyle", "") == "Bold";
  return style;
}

std::string Row(const std::string& key, const char* language) {
  static const auto table = ReadContent("data/config/LanguageConfig.json");
  for (const auto& r : table["Datas"])
    if (r.value("id", "") == key) return r.value(language, "");
  return {};
}

TEST(LabelFit, ThePuzzleRewardCaptionKeepsItsWordsWholeInsideItsButton) {
  if (FontsMissing()) GTEST_SKIP() << "system fonts missing";
  const auto layout = ReadContent("UI/MainMenu/LevelPuzzleUI.prefab.json");
  const auto* button = FindNode(layout, "btnReward");
  ASSERT_NE(button, nullptr);
  const auto* label = FindNode(*button, "Label");
  ASSERT_NE(label, nullptr);
  float w = (*button)["rect"].value("width", 0.0f);
  const float h = (*button)["rect"].value("height", 0.0f);
  if ((*label)["rect"].is_object()) w -= (*label)["rect"].value("left", 0.0f) + (*label)["rect"].value("right", 0.0f);
  const auto style = StyleOf(*ComponentOf(*label, "Text"));
  const std::string key = ComponentOf(*label, "UILangText")->value("key", "");
  for (const char* language : {"zh_cn", "zh_tw", "en"}) {
    const std::string words = Row(key, language);
    ASSERT_FALSE(words.empty()) << key << " " << language;
    const auto r = engine::LayoutText(words, style, w, h);
    EXPECT_LE(r.height, h + 0.5f) << language;
    EXPECT_LE(r.width, w + 0.5f) << language;
    if (std::string(language) == "en") {
      for (const auto& run : r.runs) {
        EXPECT_TRUE(run.text == words || words.find(" " + run.text) != words.find(run.text + " "))
            << "\"" << run.text << "\" is a piece of a word";
      }
    }
  }
}

// Two-word names that wrapped sat higher than one-word ones in the next cell.
TEST(LabelFit, DragonMarketRewardNamesStayOnOneLineInEveryLanguage) {
  if (FontsMissing()) GTEST_SKIP() << "system fonts missing";
  const auto layout = ReadContent("UI/MainMenu/items/DragonRewardItem.prefab.json");
  const auto* name = FindNode(layout, "texName");
  ASSERT_NE(name, nullptr);
  const float w = (*name)["rect"].value("width", 0.0f), h = (*name)["rect"].value("height", 0.0f);
  const auto style = StyleOf(*ComponentOf(*name, "Text"));
  for (const char* key : {"DragonMarket_RewardCup", "DragonMarket_RewardBg", "DragonMarket_RewardHF", "DragonMarket_RewardH"})
    for (const char* language : {"zh_cn", "zh_tw", "en"}) {
      const std::string words = Row(key, language);
      const auto r = engine::LayoutText(words, style, w, h);
      EXPECT_EQ(r.lineCount, 1) << key << " " << language << ": \"" << words << "\"";
      EXPECT_LE(r.width, w + 0.5f) << key << " " << language;
    }
}

// The home's level tag: its slanted ends leave a narrower middle for the word.
TEST(LabelFit, LevelTagWordsStayInsideTheTagInEveryLanguage) {
  if (FontsMissing()) GTEST_SKIP() << "system fonts missing";
  const auto layout = ReadContent("UI/MainMenu/items/homelevelItem.prefab.json");
  const auto* bg = FindNode(layout, "Img_DiffBg");
  const auto* text = FindNode(layout, "txt_difficult");
  ASSERT_TRUE(bg && text);
  const auto& rect = (*text)["rect"];
  ASSERT_TRUE(rect.is_object()) << "the word keeps clear of the tag's ends";
  const float w = (*bg)["rect"].value("width", 0.0f) - rect.value("left", 0.0f) - rect.value("right", 0.0f);
  const float h = (*bg)["rect"].value("height", 0.0f);
  EXPECT_LE(w, (*bg)["rect"].value("width", 0.0f) - 24);
  const auto style = StyleOf(*ComponentOf(*text, "Text"));
  for (int k = 1; k <= 7; ++k)
    for (const char* language : {"zh_cn", "zh_tw", "en"}) {
      const std::string key = "Home_Diff0" + std::to_string(k), words = Row(key, language);
      const auto r = engine::LayoutText(words, style, w, h);
      EXPECT_EQ(r.lineCount, 1) << key << " " << language;
      EXPECT_LE(r.width, w + 0.5f) << key << " " << language << ": \"" << words << "\"";
    }
}

TEST(LabelFit, WheelNumbersLeaveAGapToTheNextSlotWithEverySlotFilled) {
  if (FontsMissing()) GTEST_SKIP() << "system fonts missing";
  const auto prizes = ReadContent("data/config/WheelEvAwardConfig.json")["Datas"];
  ASSERT_TRUE(prizes.is_array());
  const auto layout = ReadContent("UI/MainMenu/items/WheelItem.prefab.json");
  const auto* label = FindNode(layout, "texOutLineNum");
  ASSERT_NE(label, nullptr);
  const float width = (*label)["rect"].value("width", 0.0f), height = (*label)["rect"].value("height", 0.0f);
  const float radius = (*label)["rect"].value("y", 0.0f);
  // The most slots the wheel can show: every prize of the table at once.
  const float arc = 2 * std::numbers::pi_v<float> * radius / static_cast<float>(prizes.size());
  const auto style = StyleOf(*ComponentOf(*label, "Text"));
  int widest = 0;
  for (const auto& p : prizes) widest = std::max(widest, p.value("num", 0));
  const auto r = engine::LayoutText(std::to_string(widest), style, width, height);
  EXPECT_EQ(r.lineCount, 1);
  EXPECT_LE(r.width, width + 0.5f);
  EXPECT_GE(arc - r.width, 8.0f) << "\"" << widest << "\" takes " << r.width << " of a " << arc << " slot";
}

}  // namespace

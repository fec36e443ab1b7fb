// Small labels that must read right in every language: a button caption keeps
// its words whole, and the wheel's prize numbers stay apart from their
// neighbours' around the rim.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <fstream>
#include <iterator>
#include <numbers>
#include <regex>
#include <string>
#include <vector>

#include "engine/assets/TemplateRect.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/TextLayout.h"
#include "tests/support/LayoutJson.h"

namespace {

using layoutjson::ComponentOf;
using layoutjson::FindNode;
using layoutjson::ReadContent;

// Reads layout files and config tables, lays the real words or numbers out with the engine's text
// layout and compares the result with the space the layout gives them. The usual path is FindNode
// for the node, StyleOf for its text settings, Row for the words in a language, then LayoutText.
// Num, SizeOf and Across turn rect fields into sizes and edges. Tests are skipped when either
// default font is missing, since measured widths depend on the fonts.
bool FontsMissing() {
  return !engine::FontLibrary::Instance().DefaultLatin() || !engine::FontLibrary::Instance().DefaultCjk();
}

// Fields the layout omits take the defaults given here. Wrapping is on unless the value is exactly
// "Overflow", and only "Bold" counts as bold, so a combined style would be measured as regular.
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

// Returns an empty string both for an unknown key and for a row without that language, so callers
// that need words have to check. The first row with the key wins.
std::string Row(const std::string& key, const char* language) {
  // Static, so the table is parsed once for the many lookups in the loops below.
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
  // The label stretches over the button, so its insets are taken off the width. A rect given as a
  // preset name has no insets to subtract.
  if ((*label)["rect"].is_object()) w -= (*label)["rect"].value("left", 0.0f) + (*label)["rect"].value("right", 0.0f);
  const auto style = StyleOf(*ComponentOf(*label, "Text"));
  const std::string key = ComponentOf(*label, "UILangText")->value("key", "");
  for (const char* language : {"zh_cn", "zh_tw", "en"}) {
    const std::string words = Row(key, language);
    ASSERT_FALSE(words.empty()) << key << " " << language;
    const auto r = engine::LayoutText(words, style, w, h);
    EXPECT_LE(r.height, h + 0.5f) << language;
    EXPECT_LE(r.width, w + 0.5f) << language;
    // Only English is checked for broken words, as Chinese may wrap between any two characters.
    if (std::string(language) == "en") {
      for (const auto& run : r.runs) {
        // A whole word has a space before or after it, or is the entire caption. If "Claim Reward"
        // broke into "Claim Rewa" and "rd", then "rd" is found with neither space; both searches
        // return npos, are equal, and the check fails.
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
      // Width and height both come from the name's own rect, so a name that wraps shows up as a
      // second line even if it would fit in height.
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
  // The insets are read from this rect, so a preset name, which carries none, has to stop the test
  // here.
  ASSERT_TRUE(rect.is_object()) << "the word keeps clear of the tag's ends";
  const float w = (*bg)["rect"].value("width", 0.0f) - rect.value("left", 0.0f) - rect.value("right", 0.0f);
  const float h = (*bg)["rect"].value("height", 0.0f);
  // The two insets together must take at least 24 off the tag: one 120 wide leaves the word no
  // more than 96.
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

// Every title the table names, as the title screen's rows and the rank page's
// player panel show it.
std::vector<std::string> TitleNameKeys() {
  std::vector<std::string> keys;
  const auto table = ReadContent("data/config/PlayerTitleConfig.json");
  for (const auto& r : table["Datas"])
    keys.push_back(r.value("titleNameLangeKey", ""));
  return keys;
}

// An absent field counts as 0. The node must have a rect written as an object: value() throws on a
// preset name, and a missing rect is not caught here.
float Num(const nlohmann::json& node, const char* field) { return node["rect"].value(field, 0.0f); }

// The longest English names ran into the row's use mark, and on the player
// panel the badge's icon, shown at its picture's size, covered the name's start.
TEST(LabelFit, TitleNamesStayClearOfTheRowMarkAndTheBadgeIcon) {
  if (FontsMissing()) GTEST_SKIP() << "system fonts missing";
  const auto keys = TitleNameKeys();
  ASSERT_FALSE(keys.empty());
  const auto screen = ReadContent("UI/MainMenu/PlayerTitleUI.prefab.json");
  const auto row = ReadContent("UI/MainMenu/items/TitleItem.prefab.json");
  const auto* panel = FindNode(screen, "obj");
  const auto* scroll = FindNode(screen, "objScroll");
  ASSERT_TRUE(panel && scroll);
  // The row stretches inside the scroll area, which stretches inside the panel, so its width is
  // the panel's less both pairs of insets.
  const float rowWidth =
      Num(*panel, "width") - Num(*scroll, "left") - Num(*scroll, "right") - Num(row, "left") - Num(row, "right");
  const auto* name = FindNode(row, "texPlayerTitle02");
  ASSERT_NE(name, nullptr);
  for (const char* mark : {"btnUse", "btnNoGet", "objUseFlg"}) {
    const auto* m = FindNode(row, mark);
    ASSERT_NE(m, nullptr) << mark;
    // Marks are pinned by their right edge to the row's right end. In a row 600 wide, a mark with
    // x -20 and width 100 begins at 480, so a name at x 100 may be at most 380 wide.
    EXPECT_LE(Num(*name, "x") + Num(*name, "width"), rowWidth + Num(*m, "x") - Num(*m, "width")) << mark;
  }

  const auto rank = ReadContent("UI/MainMenu/RankList_insertUI.prefab.json");
  const auto* info = FindNode(rank, "objPlayerInfoShow");
  ASSERT_NE(info, nullptr);
  const auto* icon = FindNode(*info, "imgTitleFlg");
  const auto* badge = FindNode(*info, "imgTitleBg");
  ASSERT_TRUE(icon && badge);
  // The icon is shown at its picture's own size.
  const std::string sprite = ComponentOf(*icon, "Image")->value("sprite", "");
  std::ifstream svg(std::string(TOLVANE_SOURCE_DIR) + "/content/Tolvane/Art/Atlases/" + sprite + ".svg");
  std::smatch size;
  // A file that cannot be opened leaves this empty and the search below fails. The string needs a
  // name because the match results point into it.
  const std::string head((std::istreambuf_iterator<char>(svg)), {});
  ASSERT_TRUE(std::regex_search(head, size, std::regex(R"re(width="([0-9.]+)")re"))) << sprite;
  // Takes the wider of the node and its picture: at x 10, a node 40 wide with a picture of 64
  // reaches to 74.
  const float iconRight = Num(*icon, "x") + std::max(Num(*icon, "width"), std::stof(size[1].str()));

  struct Place {
    const nlohmann::json* text;
    const char* where;
  };
  // The entries point into row and rank, which must stay alive until the loop below is done.
  std::vector<Place> places{{name, "title row"}};
  for (const char* n : {"texPlayerTitle01", "texPlayerTitle02"}) {
    const auto* t = FindNode(*info, n);
    ASSERT_NE(t, nullptr) << n;
    EXPECT_GE(Num(*t, "x"), iconRight) << n << " starts under the badge's icon";
    EXPECT_LE(Num(*t, "x") + Num(*t, "width"), Num(*badge, "x") + Num(*badge, "width")) << n;
    places.push_back({t, n});
  }
  for (const auto& p : places) {
    const float w = Num(*p.text, "width"), h = Num(*p.text, "height");
    const auto style = StyleOf(*ComponentOf(*p.text, "Text"));
    for (const auto& key : keys)
      for (const char* language : {"zh_cn", "zh_tw", "en"}) {
        const std::string words = Row(key, language);
        ASSERT_FALSE(words.empty()) << key << " " << language;
        // Height is checked as well as width, because a name that wraps can pass on width and
        // still spill out of its row.
        const auto r = engine::LayoutText(words, style, w, h);
        EXPECT_LE(r.width, w + 0.5f) << p.where << " " << key << " " << language << ": \"" << words << "\"";
        EXPECT_LE(r.height, h + 0.5f) << p.where << " " << key << " " << language << ": \"" << words << "\"";
      }
  }
}

// The node's size on a 720x1280 screen, its parents' sizes resolved on the way down.
bool SizeOf(const nlohmann::json& node, const std::string& name, engine::Vector2 parent, engine::Vector2& out) {
  std::string error;
  const auto rect = engine::TemplateRect::Parse(node.contains("rect") ? node["rect"] : nlohmann::json("center"), &error);
  if (!rect) return false;
  const engine::Vector2 size{parent.x * (rect->anchorMax.x - rect->anchorMin.x) + rect->sizeDelta.x,
                             parent.y * (rect->anchorMax.y - rect->anchorMin.y) + rect->sizeDelta.y};
  if (node.value("name", "") == name) {
    out = size;
    return true;
  }
  for (const auto& c : node.value("children", nlohmann::json::array()))
    if (SizeOf(c, name, size, out)) return true;
  return false;
}

// A player's coins past five digits wrapped in the wallet: the sixth digit
// went under the bar and the rest rose off its middle; a booster's count past
// three digits rose out of its badge the same way.
TEST(LabelFit, CountsStayOnOneLineInsideTheirBarOrBadge) {
  if (FontsMissing()) GTEST_SKIP() << "system fonts missing";
  struct Count {
    const char* layout;
    const char* node;
    std::vector<const char*> values;
  };
  // The larger values go beyond the five and three digits that used to fit, so both kinds of count
  // are measured past their old limit.
  const std::vector<const char*> coins{"100", "987654", "9999999"}, boosters{"1", "99", "999", "12345"};
  for (const auto& c : {Count{"MainMenu/HomeMenuUI", "texCoinNum", coins},
                        Count{"MainMenu_IOS/HomeMenuUI", "texCoinNum", coins},
                        Count{"MainMenu/HomeMenu_StickModelUI", "texCoinNum", coins},
                        Count{"MainMenu/NewSkinUI", "texCoinNum", coins},
                        Count{"MainMenu/HeadSkinUI", "texCoinNum", coins},
                        Count{"MainMenu/DeadReplayUI", "texCoinNum", coins},
                        Count{"MainMenu/SavePortUI", "texCoinNum", coins},
                        Count{"MainMenu/SpecialGiftUI", "texCoinNum", coins},
                        Count{"MainMenu/items/MainFunPropItem", "texItemNum", boosters},
                        Count{"MainMenu/items/MainFunPropItem", "texItemNumGray", boosters}}) {
    const auto layout = ReadContent(std::string("UI/") + c.layout + ".prefab.json");
    const auto* count = FindNode(layout, c.node);
    ASSERT_NE(count, nullptr) << c.layout << " " << c.node;
    engine::Vector2 box;
    // The size is resolved from the screen down because a count may stretch with its parents and
    // then has no width of its own to read.
    ASSERT_TRUE(SizeOf(layout, c.node, {720, 1280}, box)) << c.layout;
    const auto style = StyleOf(*ComponentOf(*count, "Text"));
    for (const char* value : c.values) {
      const auto r = engine::LayoutText(value, style, box.x, box.y);
      EXPECT_EQ(r.lineCount, 1) << c.layout << " " << c.node << " " << value;
      EXPECT_LE(r.width, box.x + 0.5f) << c.layout << " " << c.node << " " << value;
    }
  }
}

// The pop-ups with a wallet in their top-left corner: its count ends before
// the centred title begins, in every language.
TEST(LabelFit, PopUpWalletsEndBeforeTheirTitle) {
  if (FontsMissing()) GTEST_SKIP() << "system fonts missing";
  for (const char* path : {"MainMenu/SavePortUI", "MainMenu/SpecialGiftUI"}) {
    const auto layout = ReadContent(std::string("UI/") + path + ".prefab.json");
    const auto* panel = FindNode(layout, "obj");
    ASSERT_NE(panel, nullptr) << path;
    const nlohmann::json* title = nullptr;
    // Only the panel's direct children are looked at, so a node called Title deeper in the layout
    // cannot be picked by mistake.
    for (const auto& c : (*panel)["children"])
      if (c.value("name", "") == "Title") title = &c;
    const auto* wallet = FindNode(*panel, "objCoin");
    const auto* count = wallet ? FindNode(*wallet, "texCoinNum") : nullptr;
    ASSERT_TRUE(title && count) << path;
    // The wallet is pinned at the panel's top left, its count at the wallet's middle.
    const float countRight = Num(*wallet, "x") + Num(*wallet, "width") / 2 + Num(*count, "x") + Num(*count, "width") / 2;
    const float width = Num(*panel, "width");
    const auto style = StyleOf(*ComponentOf(*title, "Text"));
    const std::string key = ComponentOf(*title, "UILangText")->value("key", "");
    for (const char* language : {"zh_cn", "zh_tw", "en"}) {
      // Laid out across the whole panel, since only the drawn width matters: 240 wide in a 640
      // panel, the centred title starts at 200.
      const auto r = engine::LayoutText(Row(key, language), style, width, Num(*title, "height"));
      EXPECT_LT(countRight, (width - r.width) / 2) << path << " " << language;
    }
  }
}

// Where a child of a full-width bar lies across a screen of the given width.
std::pair<float, float> Across(const nlohmann::json& node, float width) {
  std::string error;
  const auto r = engine::TemplateRect::Parse(node["rect"], &error);
  if (!r) return {0, 0};
  const float w = width * (r->anchorMax.x - r->anchorMin.x) + r->sizeDelta.x;
  const float pivotX = width * (r->anchorMin.x + (r->anchorMax.x - r->anchorMin.x) * r->pivot.x) + r->anchoredPosition.x;
  const float left = pivotX - r->pivot.x * w;
  return {left, left + w};
}

// The skin shop opened on its own shows its coin counter in the top bar's
// right corner: the centred title ends before it, and starts after the back
// button, in every language.
TEST(LabelFit, SkinShopTitleStaysBetweenTheBackButtonAndTheCoinCounter) {
  if (FontsMissing()) GTEST_SKIP() << "system fonts missing";
  const auto layout = ReadContent("UI/MainMenu/NewSkinUI.prefab.json");
  const auto* title = FindNode(layout, "texTitle_C");
  const auto* coin = FindNode(layout, "objCoin");
  const auto* back = FindNode(layout, "btnBack");
  ASSERT_TRUE(title && coin && back);
  const auto [titleLeft, titleRight] = Across(*title, 720);
  const float coinLeft = Across(*coin, 720).first, backRight = Across(*back, 720).second;
  const auto style = StyleOf(*ComponentOf(*title, "Text"));
  for (const char* language : {"zh_cn", "zh_tw", "en"}) {
    const auto r = engine::LayoutText(Row("SkinUI_Title", language), style, titleRight - titleLeft, Num(*title, "height"));
    // The text is centred in its node, so its drawn edges lie half its width to each side of this
    // point, usually well inside the node's own edges.
    const float middle = (titleLeft + titleRight) / 2;
    EXPECT_EQ(r.lineCount, 1) << language;
    EXPECT_LT(middle + r.width / 2, coinLeft) << language;
    EXPECT_GT(middle - r.width / 2, backRight) << language;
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
  // The label's height above the wheel's centre is the radius of the circle the numbers sit on. At
  // radius 200 with 10 prizes, each slot gets about 125.7 of the rim.
  const float radius = (*label)["rect"].value("y", 0.0f);
  // The most slots the wheel can show: every prize of the table at once.
  const float arc = 2 * std::numbers::pi_v<float> * radius / static_cast<float>(prizes.size());
  const auto style = StyleOf(*ComponentOf(*label, "Text"));
  int widest = 0;
  // The largest number stands for the widest one, as it has the most digits. A prize without a num
  // counts as 0.
  for (const auto& p : prizes) widest = std::max(widest, p.value("num", 0));
  const auto r = engine::LayoutText(std::to_string(widest), style, width, height);
  EXPECT_EQ(r.lineCount, 1);
  EXPECT_LE(r.width, width + 0.5f);
  // At least 8 units of the slot must stay free: in a slot of 125.7 the number may take up to
  // 117.7.
  EXPECT_GE(arc - r.width, 8.0f) << "\"" << widest << "\" takes " << r.width << " of a " << arc << " slot";
}

}  // namespace

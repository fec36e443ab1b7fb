// Every pop-up title drawn on the red ribbon stays on one line inside it, in
// every language the game ships: a wrapped title spills over the ribbon's top
// and bottom edges.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/assets/TemplateRect.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/TextLayout.h"
#include "tests/support/LayoutJson.h"

namespace {

namespace fs = std::filesystem;
// Walks the layout files under the UI folder, gathers the language texts that sit on a ribbon
// image, and lays out each one's wording with the engine's own text layout. Collect carries the
// parent's width and the ribbon state down the node tree and records a Title for each match. The
// test then joins titles to language rows by key and measures them, so the layouts have to stay in
// memory until the last measurement.
const std::string kContent = std::string(TOLVANE_SOURCE_DIR) + "/content/Tolvane/";
constexpr float kScreenWidth = 720;

// With exceptions off, a missing or malformed file gives a discarded value, which the caller must
// test before walking it.
nlohmann::json ReadJson(const std::string& path) {
  std::ifstream in(path);
  return nlohmann::json::parse(in, nullptr, false);
}

using layoutjson::ComponentOf;

bool IsRibbon(const nlohmann::json& node) {
  const auto* image = ComponentOf(node, "Image");
  return image && image->value("sprite", "").find("title_ribbon") != std::string::npos;
}

// The anchors' share of the parent plus sizeDelta: anchors 0 to 1 in a 720 parent with sizeDelta
// -40 give 680, while equal anchors give sizeDelta alone. A rect that cannot be parsed takes the
// parent's width.
float WidthIn(const nlohmann::json& node, float parentWidth) {
  std::string error;
  auto rect = engine::TemplateRect::Parse(node.contains("rect") ? node["rect"] : nlohmann::json("center"), &error);
  if (!rect) return parentWidth;
  return (rect->anchorMax.x - rect->anchorMin.x) * parentWidth + rect->sizeDelta.x;
}

struct Title {
  std::string layout, key;
  // Points into a parsed layout and owns nothing.
  const nlohmann::json* text;
  float width, height;
};

void Collect(const nlohmann::json& node, float parentWidth, bool onRibbon, const std::string& layout,
             std::vector<Title>& out) {
  const float width = WidthIn(node, parentWidth);
  // Passed by value, so a ribbon marks its own node and all its descendants but not its siblings.
  onRibbon = onRibbon || IsRibbon(node);
  const auto* text = ComponentOf(node, "Text");
  const auto* lang = ComponentOf(node, "UILangText");
  if (onRibbon && text && lang) {
    float height = 100;
    if (node.contains("rect") && node["rect"].is_object()) height = node["rect"].value("height", height);
    out.push_back({layout, lang->value("key", ""), text, width, height});
  }
  if (auto it = node.find("children"); it != node.end() && it->is_array())
    for (const auto& c : *it) Collect(c, width, onRibbon, layout, out);
}

TEST(RibbonTitles, StayOnOneLineInsideTheRibbonInEveryLanguage) {
  if (!engine::FontLibrary::Instance().DefaultLatin() || !engine::FontLibrary::Instance().DefaultCjk())
    GTEST_SKIP() << "system fonts missing";
  const auto table = layoutjson::ReadContent("data/config/LanguageConfig.json");
  ASSERT_FALSE(table.is_discarded());
  std::map<std::string, nlohmann::json> rows;
  for (const auto& r : table["Datas"]) rows[r.value("id", "")] = r;

  std::vector<nlohmann::json> layouts;
  std::vector<Title> titles;
  layouts.reserve(512);
  for (const auto& e : fs::recursive_directory_iterator(kContent + "UI")) {
    const auto path = e.path().string();
    if (!e.is_regular_file() || e.path().filename().string().find(".prefab.json") == std::string::npos) continue;
    layouts.push_back(ReadJson(path));
    if (!layouts.back().is_discarded())
      Collect(layouts.back(), kScreenWidth, false, fs::relative(e.path(), kContent).string(), titles);
  }
  // Without this, a moved folder or renamed sprite would leave nothing to measure and the test
  // would pass.
  ASSERT_FALSE(titles.empty());
  for (const auto& t : titles) {
    if (!rows.count(t.key)) continue;  // a missing key fails the table's own test
    engine::TextStyle style;
    style.fontSize = t.text->value("fontSize", 14);
    style.bestFit = t.text->value("resizeTextForBestFit", false);
    style.minSize = t.text->value("resizeTextMinSize", 10);
    style.maxSize = t.text->value("resizeTextMaxSize", 40);
    style.wrap = t.text->value("horizontalOverflow", "Wrap") != "Overflow";
    style.bold = t.text->value("fontStyle", "") == "Bold";
    for (const char* language : {"zh_cn", "zh_tw", "en"}) {
      const auto words = rows[t.key].value(language, "");
      const auto r = engine::LayoutText(words, style, t.width, t.height);
      // Both parts are needed: a text set to Overflow stays on one line however long it is, and
      // only its width shows that it leaves the box. The half unit allows for rounding, so a 300
      // wide box accepts 300.5.
      EXPECT_TRUE(r.lineCount == 1 && r.width <= t.width + 0.5f)
          << t.layout << " " << t.key << " " << language << ": \"" << words << "\" takes " << r.lineCount
          << " lines, " << r.width << " of " << t.width;
    }
  }
}

}  // namespace

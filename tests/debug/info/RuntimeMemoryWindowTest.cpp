// The per-kind memory page: largest first, equal neighbours highlighted, at
// most 300 rows drawn while the counts cover every object.

#include <gtest/gtest.h>

#include <algorithm>

#include "debug/gui/GuiRecorder.h"
#include "debug/info/RuntimeMemoryInformationWindow.h"

namespace {

using CommonGameModule::Debugger::RuntimeMemoryInformationWindow;
using Record = RuntimeMemoryInformationWindow::ObjectRecord;

struct Page : RuntimeMemoryInformationWindow {
  using RuntimeMemoryInformationWindow::RuntimeMemoryInformationWindow;
  GameFramework::GuiRecorder& Draw() {
    rec.BeginPass();
    GameFramework::SetGui(&rec);
    OnDraw();
    GameFramework::SetGui(nullptr);
    return rec;
  }
  GameFramework::GuiRecorder rec;
};

size_t CountWith(const std::vector<std::string>& texts, const std::string& part) {
  return static_cast<size_t>(
      std::count_if(texts.begin(), texts.end(), [&](const std::string& t) { return t.find(part) != t.npos; }));
}

TEST(RuntimeMemoryWindow, BeforeTheFirstSampleOnlyTheButtonAndThePromptShow) {
  Page page("Texture2D", [] { return std::vector<Record>{{"a", "Texture2D", 10}}; });
  auto& rec = page.Draw();
  EXPECT_TRUE(rec.Drew("Button", "Take Sample for Texture2D"));
  EXPECT_TRUE(rec.Drew("Label", "<b>Please take sample for Texture2D first.</b>"));
}

TEST(RuntimeMemoryWindow, ThreeEqualTexturesGiveTwoHighlightedRowsAndAnotherSizeIsNotMarked) {
  Page page("Texture2D", [] {
    return std::vector<Record>{{"tube", "Texture2D", 4096}, {"tube", "Texture2D", 4096},
                               {"tube", "Texture2D", 2048}, {"tube", "Texture2D", 4096}};
  });
  page.rec.Press("Take Sample for Texture2D");
  const auto labels = page.Draw().Texts("Label");
  EXPECT_EQ(page.duplicateSampleCount(), 2);
  EXPECT_EQ(CountWith(labels, "<color=yellow>tube</color>"), 2u);
  EXPECT_EQ(CountWith(labels, "might be duplicated"), 1u);
  EXPECT_EQ(page.samples().back().Size, 2048);
  EXPECT_FALSE(page.samples().back().Highlight);
}

TEST(RuntimeMemoryWindow, FourHundredFiftyObjectsDrawThreeHundredRowsAndCountAll) {
  Page page("Mesh", [] {
    std::vector<Record> v;
    for (int i = 0; i < 450; ++i) v.push_back({"m" + std::to_string(i), "Mesh", i});
    return v;
  });
  page.rec.Press("Take Sample for Mesh");
  const auto labels = page.Draw().Texts("Label");
  EXPECT_EQ(CountWith(labels, "<b>450 Meshs ("), 1u);
  EXPECT_EQ(std::count(labels.begin(), labels.end(), "Mesh"), 300);  // the rows' type column
  EXPECT_EQ(page.samples().front().Size, 449);
}

TEST(RuntimeMemoryWindow, AnEmptyKindGivesZeroRecordsAndNoHeader) {
  Page page("Font", [] { return std::vector<Record>{}; });
  page.rec.Press("Take Sample for Font");
  auto& rec = page.Draw();
  EXPECT_EQ(CountWith(rec.Texts("Label"), "<b>0 Fonts (0 Bytes) obtained at "), 1u);
  EXPECT_FALSE(rec.Drew("Label", "<b>Font Name</b>"));
}

}  // namespace

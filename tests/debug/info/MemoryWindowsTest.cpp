// The memory summary by type, the per-kind windows over the engine's live
// objects, and the reference pool's table grouped by library.

#include <gtest/gtest.h>

#include <memory>

#include "debug/gui/GuiRecorder.h"
#include "debug/info/MemoryWindows.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/Texture2D.h"

namespace {

using namespace CommonGameModule::Debugger;

template <class W>
struct Drawn : W {
  using W::W;
  GameFramework::GuiRecorder& Draw() {
    rec.BeginPass();
    GameFramework::SetGui(&rec);
    this->OnDraw();
    GameFramework::SetGui(nullptr);
    return rec;
  }
  GameFramework::GuiRecorder rec;
};

TEST(MemorySummaryWindow, TotalsByTypeLargestFirstThenFewerThenByName) {
  Drawn<RuntimeMemorySummaryWindow> page([] {
    return std::vector<std::pair<std::string, std::int64_t>>{
        {"Font", 100}, {"Sprite", 50}, {"Sprite", 50}, {"Material", 100}, {"AudioClip", 100}, {"Font", 0}};
  });
  auto& before = page.Draw();
  EXPECT_TRUE(before.Drew("Label", "<b>Please take sample first.</b>"));
  page.rec.Press("Take Sample");
  auto& rec = page.Draw();
  ASSERT_EQ(page.records().size(), 4u);
  // All four hold 100 bytes: one object before two, then by name.
  EXPECT_EQ(page.records()[0].Name, "AudioClip");
  EXPECT_EQ(page.records()[1].Name, "Material");
  EXPECT_EQ(page.records()[2].Name, "Font");
  EXPECT_EQ(page.records()[2].Count, 2);
  EXPECT_EQ(page.records()[3].Name, "Sprite");
  EXPECT_TRUE(rec.Drew("Label", "<b>Type</b>"));
}

TEST(MemorySummaryWindow, AnEmptySampleStillDrawsItsHeader) {
  Drawn<RuntimeMemorySummaryWindow> page([] { return std::vector<std::pair<std::string, std::int64_t>>{}; });
  page.rec.Press("Take Sample");
  auto& rec = page.Draw();
  EXPECT_TRUE(rec.Drew("Label", "<b>Type</b>"));
  EXPECT_TRUE(page.records().empty());
}

TEST(MemoryKindWindows, TheTenKindsSampleTheEnginesLiveObjectsWithTheirSizes) {
  auto windows = RuntimeMemoryKindWindows();
  ASSERT_EQ(windows.size(), 10u);
  EXPECT_EQ(windows.front().first, "Profiler/Memory/All");
  EXPECT_EQ(windows.back().first, "Profiler/Memory/序列化");

  auto small = std::make_unique<engine::Texture2D>(4, 4, "probe_small");
  auto big = std::make_unique<engine::Texture2D>(16, 16, "probe_big");
  auto text = std::make_unique<engine::TextAsset>("probe_text", std::string(1000, 'x'));
  auto& textures = *windows[1].second;
  textures.TakeSample();
  std::vector<std::string> names;
  for (const auto& r : textures.samples())
    if (r.Name.rfind("probe_", 0) == 0) names.push_back(r.Name);
  EXPECT_EQ(names, (std::vector<std::string>{"probe_big", "probe_small"}));  // the larger first
  for (const auto& r : textures.samples()) EXPECT_EQ(r.Type, "Texture2D");

  auto& texts = *windows[8].second;
  texts.TakeSample();
  bool found = false;
  for (const auto& r : texts.samples())
    if (r.Name == "probe_text") found = r.Size >= 1000;
  EXPECT_TRUE(found);

  big.reset();
  textures.TakeSample();
  for (const auto& r : textures.samples()) EXPECT_NE(r.Name, "probe_big");  // a destroyed object leaves the list
}

TEST(ReferencePoolWindow, TypesGroupByTheirOutermostNamespace) {
  EXPECT_EQ(ReferencePoolInformationWindow::AssemblyOf("GameFramework.Debugger.LogNode"), "GameFramework");
  EXPECT_EQ(ReferencePoolInformationWindow::AssemblyOf("Plain"), "(global)");
  const GameFramework::ReferencePoolInfo a("X.Zeta", 0, 0, 0, 0, 0, 0), b("A.Beta", 0, 0, 0, 0, 0, 0);
  EXPECT_GT(ReferencePoolInformationWindow::CompareInfos(a, b, false), 0);  // "Zeta" after "Beta"
  EXPECT_GT(ReferencePoolInformationWindow::CompareInfos(a, b, true), 0);   // "X." after "A."
  Drawn<ReferencePoolInformationWindow> page;
  auto& rec = page.Draw();
  EXPECT_TRUE(rec.Drew("Label", "<b>Reference Pool Information</b>"));
  EXPECT_TRUE(rec.Drew("Toggle", "Show Full Class Name"));
}

}  // namespace

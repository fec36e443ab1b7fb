// The overlay through Dear ImGui: its triangles join the frame's draw list
// over the game, with the atlas as one texture, and synthetic input presses
// its controls as a finger would.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "debug/core/DebuggerSystem.h"
#include "debug/core/IDebuggerWindow.h"
#include "debug/reporter/ReporterWindow.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "tests/debug/DebugFixture.h"
#ifdef TOLVANE_DEBUG_IMGUI
#include <imgui.h>

#include "debug/gui/ImGuiGui.h"
#include "debug/gui/ImGuiOverlay.h"
#endif

namespace {

#ifdef TOLVANE_DEBUG_IMGUI
class ImGuiPath : public debugtest::DebugFixture {
 protected:
  engine::DrawList Frame() {
    engine::DrawList list;
    list.SetScreenSize(720, 1280);
    GameFramework::ImGuiOverlay::Instance().Frame(list);
    return list;
  }
};

TEST_F(ImGuiPath, TheIconIsDrawnAsTexturedTrianglesOverTheGameAndItsButtonOpensTheFullWindow) {
  auto& d = Overlay();
  engine::DrawList list = Frame();
  ASSERT_FALSE(list.Meshes().empty());
  ASSERT_EQ(list.Textures().size(), 1u);
  EXPECT_GT(list.Textures()[0].width, 0);
  EXPECT_NE(list.AllText().find("FPS: "), std::string::npos) << list.AllText();
  for (const auto& m : list.Meshes()) EXPECT_TRUE(m.clip.enabled);

  // The icon sits at (10, 320) from the top; its button 40 units below that.
  const float x = 60, y = 1280 - (320 + 60);
  engine::Input::Synthetic().Press(x, y);
  engine::Engine::Step();
  Frame();
  engine::Input::Synthetic().Release(x, y);
  engine::Engine::Step();
  Frame();
  EXPECT_TRUE(d.ShowFullWindow());
  list = Frame();
  EXPECT_NE(list.AllText().find("游戏日志"), std::string::npos) << list.AllText();
}

TEST_F(ImGuiPath, ACharacterTheAtlasLacksIsAddedAtTheNextFrameOnce) {
  auto& d = Overlay();
  d.RegisterDebuggerWindow("全屏", std::make_shared<GameFramework::ReporterWindow>(), {});
  d.SetShowFullWindow(true);
  const std::uint64_t before = Frame().Textures().at(0).version;
  const std::uint64_t after = Frame().Textures().at(0).version;
  EXPECT_GT(after, before);
  EXPECT_EQ(Frame().Textures().at(0).version, after);  // nothing new to add
}

// Headless frames pass far faster than the wall clock: the wait between two
// rebuilds is counted in the game's frames, or a fast run never gets its glyphs.
TEST_F(ImGuiPath, ALaterMissingCharacterIsAddedOnceASecondOfFramesHasPassed) {
  auto& d = Overlay();
  d.RegisterDebuggerWindow("全屏", std::make_shared<GameFramework::ReporterWindow>(), {});
  d.SetShowFullWindow(true);
  Frame();
  const std::uint64_t first = Frame().Textures().at(0).version;
  d.RegisterDebuggerWindow("卓", std::make_shared<GameFramework::ReporterWindow>(), {});
  Frame();
  EXPECT_EQ(Frame().Textures().at(0).version, first) << "within a second of the last rebuild";
  for (int i = 0; i < 61; ++i) engine::Engine::Step();
  Frame();
  EXPECT_GT(Frame().Textures().at(0).version, first);
}

TEST_F(ImGuiPath, AnInactiveOverlayAddsNothing) {
  Overlay().SetActiveWindow(false);
  EXPECT_TRUE(Frame().Commands().empty());
}

// A flexible space in a row puts what follows at the row's right end (from the
// second pass on, once their width is known); fixed-width columns keep their
// width whatever their text, so rows line up.
// A bare ImGui context of a 720x1280 screen with its default font.
struct BareImGui {
  ImGuiContext* context = ImGui::CreateContext();
  BareImGui() {
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.DisplaySize = {720, 1280};
    io.DeltaTime = 1.0f / 60;
    io.Fonts->AddFontDefault();
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
  }
  ~BareImGui() { ImGui::DestroyContext(context); }
};

TEST(ImGuiLayout, AFlexibleSpacePutsTheRestOfTheRowAtItsRightEndAndColumnsKeepTheirWidth) {
  BareImGui bare;
  GameFramework::ImGuiGui imgui;
  GameFramework::IDebugGui& gui = imgui;
  float closeRight = 0, rowRight = 0, sizeLeft[2] = {0, 0};
  for (int pass = 0; pass < 2; ++pass) {
    ImGui::NewFrame();
    imgui.BeginPass();
    gui.Window(0, {0, 0, 720, 1280}, "t", [&] {
      rowRight = ImGui::GetWindowPos().x + ImGui::GetWindowContentRegionMax().x;
      gui.BeginHorizontal();
      gui.FlexibleSpace();
      GameFramework::GuiOptions o;
      o.width = 50;
      o.height = 50;
      gui.Button("close", o);
      closeRight = ImGui::GetItemRectMax().x;
      gui.EndHorizontal();
      int row = 0;
      for (const char* name : {"a", "a much longer name than the other"}) {
        gui.BeginHorizontal();
        gui.Label(name);
        gui.FlexibleSpace();
        GameFramework::GuiOptions col;
        col.width = 120;
        gui.Label(row ? "a count far wider than its column" : "1", col);
        gui.Label("2 KB", col);
        sizeLeft[row++] = ImGui::GetItemRectMin().x;
        gui.EndHorizontal();
      }
    });
    ImGui::Render();
  }
  EXPECT_NEAR(closeRight, rowRight, 2) << "the button sits at the row's right end";
  EXPECT_NEAR(sizeLeft[0], sizeLeft[1], 1) << "the size column lines up";
}

// A field with no width in a row takes what the controls after it leave, so a
// button with a long caption after it stays inside the window.
TEST(ImGuiLayout, AFieldWithoutWidthLeavesItsRowsButtonInsideTheWindow) {
  BareImGui bare;
  GameFramework::ImGuiGui imgui;
  GameFramework::IDebugGui& gui = imgui;
  for (const char* caption : {"ok", "a button caption far too long to sit beside a field of the usual width"}) {
    SCOPED_TRACE(caption);
    float rowRight = 0, fieldLeft = 0, fieldRight = 0, buttonLeft = 0, buttonRight = 0;
    for (int pass = 0; pass < 3; ++pass) {
      ImGui::NewFrame();
      imgui.BeginPass();
      gui.Window(0, {0, 0, 720, 1280}, "t", [&] {
        rowRight = ImGui::GetWindowPos().x + ImGui::GetWindowContentRegionMax().x;
        gui.BeginHorizontal();
        gui.TextField("100");
        fieldLeft = ImGui::GetItemRectMin().x;
        fieldRight = ImGui::GetItemRectMax().x;
        gui.Button(caption);
        buttonLeft = ImGui::GetItemRectMin().x;
        buttonRight = ImGui::GetItemRectMax().x;
        gui.EndHorizontal();
      });
      ImGui::Render();
    }
    EXPECT_NEAR(buttonRight, rowRight, 2) << "the button ends at the row's right end";
    EXPECT_LT(fieldRight, buttonLeft) << "the field stops before the button";
    EXPECT_GT(fieldRight - fieldLeft, 20) << "the field keeps some room";
  }
}

// A page that draws a few looks and measures them as ImGui laid them out.
class LooksPage final : public GameFramework::IDebuggerWindow {
 public:
  struct Drawn {
    float height = 0, width = 0;
  };
  std::vector<Drawn> drawn;
  void Initialize(const GameFramework::ArgList&) override {}
  void Shutdown() override {}
  void OnEnter() override {}
  void OnLeave() override {}
  void OnUpdate(float, float) override {}
  void OnDraw() override {
    drawn.clear();
    for (const Look& l : looks) {
      GameFramework::GuiStyle s;
      s.fontSize = l.points;
      s.bold = l.bold;
      GameFramework::GuiOptions o;
      o.style = &s;
      GameFramework::Gui().Label(l.rich ? "<b>Wide text</b>" : "Wide text", o);
      const ImVec2 size = ImGui::GetItemRectSize();
      drawn.push_back({size.y, size.x});
    }
  }
  struct Look {
    int points;
    bool bold, rich;
  };
  std::vector<Look> looks = {{15, false, false}, {10, false, false}, {30, false, false},
                             {34, false, false}, {10, true, false},  {15, false, true}};
};

// A style's size is drawn at that size (1.2 pixels a point at scale 1, the
// plain 15 points as ever), and bold, asked by the style or by "<b>", in a
// heavier face that runs wider than the same text plain.
TEST_F(ImGuiPath, LabelsDrawInTheirStylesSizeAndWeight) {
  auto& d = Overlay();
  auto page = std::make_shared<LooksPage>();
  d.RegisterDebuggerWindow("Looks", page, {});
  d.SetShowFullWindow(true);
  ASSERT_TRUE(d.SelectDebuggerWindow("Looks"));
  Frame();
  Frame();
  ASSERT_EQ(page->drawn.size(), 6u);
  const float plain = page->drawn[0].height;
  EXPECT_NEAR(plain, 18, 1);
  EXPECT_NEAR(page->drawn[1].height, 12, 1);
  EXPECT_NEAR(page->drawn[2].height, 36, 1);
  EXPECT_NEAR(page->drawn[3].height, 34 * 1.2f, 1);
  EXPECT_NEAR(page->drawn[4].height, 12, 1) << "bold keeps its size";
  EXPECT_GT(page->drawn[4].width, page->drawn[1].width + 2) << "bold runs wider";
  EXPECT_GT(page->drawn[5].width, page->drawn[0].width + 2) << "<b> is bold too";
}

// A picture shows pixel for pixel at the largest side painted that fits its
// room; a room smaller than all of them takes the smallest.
TEST(ImGuiPictures, APictureTakesTheLargestPaintedSideThatFits) {
  GameFramework::ImGuiGui::Picture picture;
  for (int side : {12, 16, 20}) picture.sizes.push_back({side});
  const struct {
    float room;
    int side;
  } cases[] = {{19.9f, 20}, {19, 16}, {16, 16}, {12.2f, 12}, {5, 12}, {200, 20}};
  for (const auto& c : cases) {
    ASSERT_NE(picture.Fit(c.room), nullptr);
    EXPECT_EQ(picture.Fit(c.room)->side, c.side) << "room " << c.room;
  }
  EXPECT_EQ(GameFramework::ImGuiGui::Picture{}.Fit(20), nullptr) << "nothing painted";
}

// What the overlay covers is where its windows were drawn: the icon, then the
// whole full window; nothing once its object is hidden or it is inactive.
TEST_F(ImGuiPath, ItCoversWhereItsWindowsWereDrawnAndNothingWhenHidden) {
  auto& d = Overlay();
  auto& overlay = GameFramework::ImGuiOverlay::Instance();
  Frame();
  EXPECT_TRUE(overlay.Covers({60, 1280 - 370}));  // on the icon (10, 320, 100, 100 from the top)
  EXPECT_FALSE(overlay.Covers({360, 270})) << "the home's level button lies beside it";
  d.SetShowFullWindow(true);
  Frame();
  EXPECT_TRUE(overlay.Covers({360, 270}));
  d.gameObject().SetActive(false);
  Frame();
  EXPECT_FALSE(overlay.Covers({360, 270})) << "hidden, it takes nothing";
  d.gameObject().SetActive(true);
  d.SetActiveWindow(false);
  Frame();
  EXPECT_FALSE(overlay.Covers({60, 1280 - 370}));
}
#endif

}  // namespace

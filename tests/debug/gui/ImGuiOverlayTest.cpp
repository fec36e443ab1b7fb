// The overlay through Dear ImGui: its triangles join the frame's draw list
// over the game, with the atlas as one texture, and synthetic input presses
// its controls as a finger would.

#include <gtest/gtest.h>

#include "debug/core/DebuggerSystem.h"
#include "debug/reporter/ReporterWindow.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "tests/debug/DebugFixture.h"
#ifdef TOLVANE_DEBUG_IMGUI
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

TEST_F(ImGuiPath, AnInactiveOverlayAddsNothing) {
  Overlay().SetActiveWindow(false);
  EXPECT_TRUE(Frame().Commands().empty());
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

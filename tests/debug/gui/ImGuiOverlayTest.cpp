// The overlay through Dear ImGui: its triangles join the frame's draw list
// over the game, with the atlas as one texture, and synthetic input presses
// its controls as a finger would.

#include <gtest/gtest.h>

#include "debug/core/DebuggerSystem.h"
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

TEST_F(ImGuiPath, AnInactiveOverlayAddsNothing) {
  Overlay().SetActiveWindow(false);
  EXPECT_TRUE(Frame().Commands().empty());
}
#endif

}  // namespace

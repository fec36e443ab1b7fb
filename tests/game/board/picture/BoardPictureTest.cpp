// A loaded twelve-colour level in the headless renderer, compared with
// tests/game/board/reference/Level427.png (TOLVANE_UPDATE_REFERENCE=1 rewrites it).

#include "tests/game/board/BoardFixture.h"

#ifdef TOLVANE_WITH_SDL
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#include <stb_image.h>

#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"
#endif

namespace boardtest {
namespace {

class BoardPictureTest : public BoardFixture {};

#ifdef TOLVANE_WITH_SDL
struct Picture {
  int w = 0, h = 0;
  std::vector<unsigned char> rgba;
};
Picture LoadPng(const std::string& path) {
  Picture p;
  int n = 0;
  if (unsigned char* data = stbi_load(path.c_str(), &p.w, &p.h, &n, 4)) {
    p.rgba.assign(data, data + static_cast<size_t>(p.w) * p.h * 4);
    stbi_image_free(data);
  }
  return p;
}

TEST_F(BoardPictureTest, TwelveColourLevelMatchesTheReference) {
  UseShippedLevel(427);
  Load();
  ASSERT_TRUE(Settle());
  auto backend = engine::CreateRenderBackend(engine::RenderBackendKind::Offscreen);
  engine::RenderSettings settings;
  settings.width = 720;
  settings.height = 1280;
  if (!backend->Init(settings)) GTEST_SKIP() << "SDL offscreen video could not start";
  engine::UISystem::Instance().UpdateLayout();
  engine::DrawList list;
  engine::UISystem::Instance().BuildDrawList(list);
  backend->Present(list);
  const char* tmp = std::getenv("TOLVANE_TEST_TMP");
  std::filesystem::path dir = tmp ? tmp : std::filesystem::temp_directory_path();
  std::filesystem::create_directories(dir);
  const std::string shot = (dir / "Level427.png").string();
  ASSERT_TRUE(backend->SaveScreenshot(shot));
  backend->Shutdown();

  const std::string ref = std::string(TOLVANE_SOURCE_DIR) + "/tests/game/board/reference/Level427.png";
  if (const char* up = std::getenv("TOLVANE_UPDATE_REFERENCE"); up && std::string(up) == "1")
    std::filesystem::copy_file(shot, ref, std::filesystem::copy_options::overwrite_existing);
  Picture got = LoadPng(shot), want = LoadPng(ref);
  ASSERT_EQ(got.w, 720);
  ASSERT_EQ(got.h, 1280);
  ASSERT_EQ(want.w, 720) << "reference missing: " << ref;
  int off = 0;
  for (size_t i = 0; i < got.rgba.size(); i += 4)
    for (int k = 0; k < 4; ++k)
      if (std::abs(int(got.rgba[i + k]) - int(want.rgba[i + k])) > 24) {
        ++off;
        break;
      }
  EXPECT_LE(off, 720 * 1280 / 200) << "pixels off: " << off << " (see " << shot << ")";

  // Independent of the reference: the bottom layer of the first tube shows its table colour.
  const engine::Color want0 = ConfigHelper::Instance().NameToColor(RecordOf(0).front());
  auto* layer = Tube(0).waterItemCtrl->At(0)->WaterImg();
  auto corners = static_cast<engine::RectTransform&>(layer->transform()).GetWorldCorners();
  const float cx = (corners[0].x + corners[2].x) / 2.0f, cy = (corners[0].y + corners[2].y) / 2.0f;
  const float scale = 720.0f / static_cast<float>(engine::Screen::width());
  const int px = static_cast<int>(cx * scale), py = static_cast<int>(cy * scale);
  ASSERT_TRUE(px >= 0 && px < 720 && py >= 0 && py < 1280) << px << "," << py;
  const unsigned char* at = &got.rgba[(static_cast<size_t>(1280 - 1 - py) * 720 + px) * 4];
  EXPECT_NEAR(at[0], want0.r * 255, 30);
  EXPECT_NEAR(at[1], want0.g * 255, 30);
  EXPECT_NEAR(at[2], want0.b * 255, 30);
}
#endif

}  // namespace
}  // namespace boardtest

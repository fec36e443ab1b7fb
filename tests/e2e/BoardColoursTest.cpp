// The running game draws the water its level starts with in the table's
// colours: level 1 (red and blue layers, one empty tube) entered from the
// home hub, its board photographed once loaded.

#include <gtest/gtest.h>
#include <sys/wait.h>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#include <stb_image.h>

#include <algorithm>
#include <cstdlib>
#include <vector>
#include <filesystem>
#include <string>

#include "HostProcess.h"

namespace {

namespace fs = std::filesystem;

struct Shot {
  int w = 0, h = 0;
  std::vector<unsigned char> rgba;
  // Pixels near the colour in the rows [y0, y1) of the picture (top down).
  int Count(int r, int g, int b, int tol, int y0, int y1) const {
    int n = 0;
    for (int y = std::max(0, y0); y < std::min(h, y1); ++y)
      for (int x = 0; x < w; ++x) {
        const unsigned char* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
        if (std::abs(p[0] - r) <= tol && std::abs(p[1] - g) <= tol && std::abs(p[2] - b) <= tol) ++n;
      }
    return n;
  }
};

TEST(BoardColours, LevelOneStartsWithItsWaterInTheTableColours) {
  const char* base = std::getenv("TOLVANE_TEST_TMP");
  const fs::path dir = fs::path(base ? base : "/tmp/tolvane-e2e") / "board-colours";
  fs::remove_all(dir);
  fs::create_directories(dir / "data");
  const fs::path png = dir / "level.png", out = dir / "out.txt";
  const std::string cmd = e2e::Quote(TOLVANE_EXE) + " --headless --seed 1 --frames 420 --data-dir " +
                          e2e::Quote((dir / "data").string()) + " --input " +
                          e2e::Quote(std::string(TOLVANE_SOURCE_DIR) + "/tests/e2e/input/home-start-level.txt") +
                          " --screenshot " + e2e::Quote(png.string()) + " >" + e2e::Quote(out.string()) +
                          " 2>&1 </dev/null";
  const int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << e2e::Slurp(out);
  const std::string log = e2e::Slurp(out);
  ASSERT_NE(log.find("关卡加载完成"), std::string::npos) << log;
  Shot shot;
  int n = 0;
  unsigned char* data = stbi_load(png.string().c_str(), &shot.w, &shot.h, &n, 4);
  ASSERT_NE(data, nullptr) << png;
  shot.rgba.assign(data, data + static_cast<size_t>(shot.w) * shot.h * 4);
  stbi_image_free(data);
  // The board stands in the middle band of the screen. Two tubes of four
  // layers: each colour fills about four layer areas there.
  const int y0 = shot.h / 4, y1 = shot.h * 4 / 5;
  const int layerPixels = shot.w * shot.h / 200;
  EXPECT_GT(shot.Count(0xFF, 0x4B, 0x4B, 40, y0, y1), layerPixels) << "red layers (colour 1) missing; see " << png;
  EXPECT_GT(shot.Count(0x3F, 0x7B, 0xFF, 40, y0, y1), layerPixels) << "blue layers (colour 2) missing; see " << png;
  EXPECT_LT(shot.Count(0xFF, 0xFF, 0xFF, 6, y0, y1), layerPixels / 4) << "white blocks on the board; see " << png;
  // Every board sprite the level asks for is packed.
  EXPECT_EQ(log.find("cupcap"), std::string::npos) << log;
  EXPECT_EQ(log.find("图集[MainFunUI]中没有精灵"), std::string::npos) << log;
}

}  // namespace

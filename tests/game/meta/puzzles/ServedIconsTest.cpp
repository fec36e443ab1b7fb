// The round icons the picture host serves sit on round home buttons: their
// corners are clear and their middle is solid, so no square shows behind them.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/assets/Texture2D.h"

namespace {

std::vector<std::uint8_t> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ServedIcons, RoundIconsHaveClearCornersAndASolidMiddle) {
  for (const char* name : {"ActivityIcons/1_icon.png", "ActivityIcons/2_icon.png", "h5GameIcon.png"}) {
    SCOPED_TRACE(name);
    auto tex = engine::Texture2D::Decode(name, ReadFile(std::string(TOLVANE_SOURCE_DIR) + "/content/Cdn/" + name));
    ASSERT_TRUE(tex);
    const int w = tex->width(), h = tex->height();
    for (auto [x, y] : {std::pair{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}, {w / 10, h / 10}})
      EXPECT_EQ(tex->GetPixel(x, y).a, 0.0f) << "corner pixel " << x << "," << y;
    for (auto [x, y] : {std::pair{w / 2, h / 2}, {w / 2, h / 10}, {w / 10, h / 2}})
      EXPECT_EQ(tex->GetPixel(x, y).a, 1.0f) << "inner pixel " << x << "," << y;
  }
}

}  // namespace

/*
 * Writes small flat pictures to disk and has ComparePng read them back, to pin down where the
 * tolerance ends and how pictures that cannot be compared are told from pictures that differ.
 */
#include "tests/support/ScreenCompare.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace {

// Fills all four channels with 100, then adds by to the first channel of the first changed pixels
// in row order. Keep changed within w * h and 100 + by within 255. A second call with the same
// name overwrites the picture.
std::string Png(const std::string& name, int w, int h, int changed, int by) {
  const char* base = std::getenv("TOLVANE_TEST_TMP");
  std::filesystem::path dir = std::filesystem::path(base ? base : "/tmp") / "compare";
  std::filesystem::create_directories(dir);
  std::vector<unsigned char> px(static_cast<std::size_t>(w) * h * 4, 100);
  for (int i = 0; i < changed; ++i) px[static_cast<std::size_t>(i) * 4] = static_cast<unsigned char>(100 + by);
  std::string path = (dir / name).string();
  stbi_write_png(path.c_str(), w, h, 4, px.data(), w * 4);
  return path;
}

TEST(ComparePng, CountsOnlyPixelsBeyondTheTolerance) {
  struct Case {
    int changed, by, off;
  };
  // The tolerance of 24 is inclusive: 124 against 100 counts no pixel, while 125 against 100
  // counts all ten.
  for (const Case& c : {Case{0, 0, 0}, Case{10, 24, 0}, Case{10, 25, 10}, Case{64, 100, 64}}) {
    auto diff = testsupport::ComparePng(Png("shot.png", 16, 8, c.changed, c.by), Png("ref.png", 16, 8, 0, 0), 24);
    ASSERT_TRUE(diff.loaded) << diff.problem;
    EXPECT_EQ(diff.pixelsOff, c.off) << c.changed << " pixels changed by " << c.by;
  }
}

TEST(ComparePng, SizeAndMissingFilesAreProblemsNotMatches) {
  auto size = testsupport::ComparePng(Png("a.png", 16, 8, 0, 0), Png("b.png", 8, 8, 0, 0));
  EXPECT_FALSE(size.loaded);
  EXPECT_NE(size.problem.find("16x8"), std::string::npos);
  auto missing = testsupport::ComparePng(Png("a.png", 4, 4, 0, 0), "/nonexistent/ref.png");
  EXPECT_FALSE(missing.loaded);
  EXPECT_NE(missing.problem.find("screen-reference.sh"), std::string::npos);
}

}  // namespace

/*
 * Decodes two pictures into RGBA bytes, counts the pixels that differ beyond a tolerance and turns
 * the count into a gtest result. Both matchers end in Judge, which runs ComparePng and holds its
 * count against a share of the picture's area. Pictures that cannot be read or differ in size fail
 * with a problem text before a pixel is compared.
 */
#include "tests/support/ScreenCompare.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace testsupport {

namespace {

struct Picture {
  int w = 0, h = 0;
  std::vector<unsigned char> rgba;
};

// Asking stb for 4 channels makes the buffer w * h * 4 bytes whatever the file holds; n receives
// the file's own channel count and goes unused. On failure p.rgba stays empty.
bool Load(const std::string& path, Picture& p) {
  int n = 0;
  unsigned char* data = stbi_load(path.c_str(), &p.w, &p.h, &n, 4);
  if (!data) return false;
  p.rgba.assign(data, data + static_cast<std::size_t>(p.w) * p.h * 4);
  stbi_image_free(data);
  return true;
}

}  // namespace

ScreenDiff ComparePng(const std::string& shotPng, const std::string& referencePng, int channelTolerance,
                      const std::string& diffPng) {
  ScreenDiff d;
  Picture got, want;
  if (!Load(shotPng, got)) {
    d.problem = "cannot read the screenshot " + shotPng;
    return d;
  }
  if (!Load(referencePng, want)) {
    d.problem = "no reference picture " + referencePng + " (write it with scripts/screen-reference.sh)";
    return d;
  }
  if (got.w != want.w || got.h != want.h) {
    d.problem = "size " + std::to_string(got.w) + "x" + std::to_string(got.h) + " differs from the reference's " +
                std::to_string(want.w) + "x" + std::to_string(want.h);
    return d;
  }
  // The sizes are equal from here on, so one index serves both buffers.
  d.loaded = true;
  d.width = got.w;
  d.height = got.h;
  std::vector<unsigned char> diff = got.rgba;
  for (std::size_t i = 0; i < got.rgba.size(); i += 4) {
    bool off = false;
    // Stops at the first channel beyond the tolerance, so a pixel counts once. Alpha is compared
    // too. With a tolerance of 24, a difference of 24 passes and 25 is off.
    for (int k = 0; k < 4 && !off; ++k) off = std::abs(int(got.rgba[i + k]) - int(want.rgba[i + k])) > channelTolerance;
    if (off) ++d.pixelsOff;
    if (off) {
      diff[i] = 255, diff[i + 1] = 0, diff[i + 2] = 255, diff[i + 3] = 255;
    } else {
      for (int k = 0; k < 3; ++k) diff[i + k] = static_cast<unsigned char>(diff[i + k] / 3);
    }
  }
  if (!diffPng.empty() && d.pixelsOff > 0) stbi_write_png(diffPng.c_str(), got.w, got.h, 4, diff.data(), got.w * 4);
  return d;
}

std::string ReferencePath(const std::string& screen) {
  return std::string(TOLVANE_SOURCE_DIR) + "/tests/screens/reference/" + screen + ".png";
}

namespace {

::testing::AssertionResult Judge(const std::string& shotPng, const std::string& referencePng, const std::string& what,
                                 double allowedFraction, int channelTolerance) {
  const std::string diffPng = shotPng + ".diff.png";
  ScreenDiff d = ComparePng(shotPng, referencePng, channelTolerance, diffPng);
  if (!d.loaded) return ::testing::AssertionFailure() << what << ": " << d.problem;
  // Rounds down: a 30x30 picture at 0.005 gives 4.5, so 4 off pixels pass and a fifth fails.
  const int allowed = static_cast<int>(allowedFraction * d.width * d.height);
  if (d.pixelsOff > allowed)
    return ::testing::AssertionFailure() << what << ": " << d.pixelsOff << " pixels differ from " << referencePng
                                         << " (at most " << allowed << " may); see " << diffPng;
  return ::testing::AssertionSuccess();
}

}  // namespace

::testing::AssertionResult MatchesReference(const std::string& shotPng, const std::string& screen,
                                            double allowedFraction, int channelTolerance) {
  return Judge(shotPng, ReferencePath(screen), "screen " + screen, allowedFraction, channelTolerance);
}

::testing::AssertionResult MatchesPicture(const std::string& shotPng, const std::string& referencePng,
                                          double allowedFraction, int channelTolerance) {
  // Comes before the existence check, so that an update run can create a reference that is not
  // there yet. The copy throws when it fails; after it, Judge compares the shot with its own copy.
  if (const char* up = std::getenv("TOLVANE_UPDATE_REFERENCE"); up && std::string(up) == "1")
    std::filesystem::copy_file(shotPng, referencePng, std::filesystem::copy_options::overwrite_existing);
  if (!std::filesystem::exists(referencePng))
    return ::testing::AssertionFailure() << "reference missing: " << referencePng
                                         << " (TOLVANE_UPDATE_REFERENCE=1 writes it)";
  return Judge(shotPng, referencePng, "shot " + shotPng, allowedFraction, channelTolerance);
}

}  // namespace testsupport

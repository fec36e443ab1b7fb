#pragma once
// Screen tests compare a screenshot with the screen's reference picture,
// tests/screens/reference/<screen>.png. The references are written only by a
// deliberate run of scripts/screen-reference.sh; a test never rewrites them.

#include <gtest/gtest.h>

#include <string>

namespace testsupport {

struct ScreenDiff {
  bool loaded = false;  // both pictures read and of one size
  int width = 0, height = 0;
  int pixelsOff = 0;    // pixels with a channel further than the tolerance
  std::string problem;  // why the pictures could not be compared
};

// Per pixel, a pixel is off when any channel differs by more than
// `channelTolerance`. When `diffPng` is given, writes the shot dimmed with the
// off pixels in magenta, to look at.
ScreenDiff ComparePng(const std::string& shotPng, const std::string& referencePng, int channelTolerance = 24,
                      const std::string& diffPng = "");

std::string ReferencePath(const std::string& screen);

// Passes when at most `allowedFraction` of the pixels are off (font smoothing
// may differ a little between library builds). The failure names the screen,
// the count and the diff picture written beside the shot.
::testing::AssertionResult MatchesReference(const std::string& shotPng, const std::string& screen,
                                            double allowedFraction = 0.005, int channelTolerance = 24);

// The same for a picture test's own reference file; with
// TOLVANE_UPDATE_REFERENCE=1 the shot first becomes the reference.
::testing::AssertionResult MatchesPicture(const std::string& shotPng, const std::string& referencePng,
                                          double allowedFraction = 0.005, int channelTolerance = 24);

}  // namespace testsupport

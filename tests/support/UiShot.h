#pragma once
// The picture tests' one way to take a shot: the UI as it stands, laid out,
// drawn into an offscreen window and saved as a PNG in the test scratch folder.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/OffscreenRender.h"

namespace testsupport {

// <scratch>/<sub>/<file>, the folder made; scratch is $TOLVANE_TEST_TMP or the system's temporary folder.
inline std::string ShotPath(const std::string& sub, const std::string& file) {
  const char* tmp = std::getenv("TOLVANE_TEST_TMP");
  std::filesystem::path dir = tmp ? std::filesystem::path(tmp) : std::filesystem::temp_directory_path();
  if (!sub.empty()) dir /= sub;
  std::filesystem::create_directories(dir);
  return (dir / file).string();
}

// False when no offscreen video could start (the caller skips); a shot that
// could not be written is a failure of the test.
inline bool ShootUi(const std::string& png, int width = 720, int height = 1280) {
  OffscreenRender render;
  if (!render.Start(width, height)) return false;
  render.ShootUi(png);  // an absolute path stays as it is
  return true;
}

}  // namespace testsupport

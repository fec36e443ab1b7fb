#pragma once
// The picture tests' one way to take a shot: the UI as it stands, laid out,
// drawn into an offscreen window and saved as a PNG in the test scratch folder.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"
#include "engine/ui/UISystem.h"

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
  auto backend = engine::CreateRenderBackend(engine::RenderBackendKind::Offscreen);
  engine::RenderSettings settings;
  settings.width = width;
  settings.height = height;
  if (!backend->Init(settings)) return false;
  engine::UISystem::Instance().UpdateLayout();
  engine::DrawList list;
  engine::UISystem::Instance().BuildDrawList(list);
  backend->Present(list);
  EXPECT_TRUE(backend->SaveScreenshot(png)) << "the shot could not be written: " << png;
  backend->Shutdown();
  return true;
}

}  // namespace testsupport

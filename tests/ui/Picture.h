#pragma once
// Renders the current UI through a pixel backend and reads the picture back.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/ui/UISystem.h"

namespace uitest {

// Decodes a PNG into RGBA rows, top row first (defined beside the tests that use it).
bool LoadPng(const std::string& path, int& w, int& h, std::vector<unsigned char>& rgba);

struct Picture {
  int w = 0, h = 0;
  std::vector<unsigned char> rgba;
  std::string path;
  // The pixel at x and y counted from the bottom (the UI's screen space).
  const unsigned char* At(int x, int yUp) const {
    return &rgba[(static_cast<size_t>(h - 1 - yUp) * w + x) * 4];
  }
};

inline Picture Render(engine::RenderBackend& backend, const std::string& name) {
  engine::UISystem::Instance().UpdateLayout();
  engine::DrawList list;
  engine::UISystem::Instance().BuildDrawList(list);
  backend.Present(list);
  const char* tmp = std::getenv("TOLVANE_TEST_TMP");
  std::filesystem::path dir = tmp ? tmp : std::filesystem::temp_directory_path();
  std::filesystem::create_directories(dir);
  Picture p;
  p.path = (dir / name).string();
  if (!backend.SaveScreenshot(p.path)) return p;
  LoadPng(p.path, p.w, p.h, p.rgba);
  return p;
}

}  // namespace uitest

#pragma once
// Small builders of asset bytes for the asset tests.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/FrameLoop.h"
#include "engine/host/Engine.h"

namespace assettest {

// A PNG whose pixel (x, y) (top-left origin) has colour f(x, y).
std::vector<std::uint8_t> MakePng(int w, int h, engine::Color32 (*f)(int x, int y));
std::vector<std::uint8_t> MakeWav(int channels, int rate, int bits, const std::vector<int>& samples);
// An Ogg Vorbis stream skeleton: identification page, then pages with the given granules.
std::vector<std::uint8_t> MakeOgg(int channels, int rate, const std::vector<std::uint64_t>& granules);

inline std::filesystem::path TempDir(const std::string& sub) {
  const char* base = std::getenv("TOLVANE_TEST_TMP");
  std::filesystem::path p = std::filesystem::path(base ? base : "/tmp/tolvane-assets-test") / sub;
  std::filesystem::remove_all(p);
  std::filesystem::create_directories(p);
  return p;
}

inline void Frame() { engine::FrameLoop::Instance().RunFrame(1.0 / 60.0); }
inline void Reset() { engine::ResetForTests(); }

}  // namespace assettest

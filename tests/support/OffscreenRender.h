#pragma once
// Render tests draw through SDL's offscreen renderer at a chosen screen size.
// OffscreenRender starts and stops the backend and takes the shots;
// OffscreenRenderTest<Base> wraps a fixture so that each test starts on a
// fresh engine with the renderer up, and skips where no offscreen video can
// start.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/host/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Screen.h"

namespace testsupport {

// A saved shot read back: RGBA, top row first.
struct Shot {
  int w = 0, h = 0;
  std::vector<unsigned char> rgba;
  // The pixel at column x, `yUp` rows above the bottom.
  const unsigned char* At(int x, int yUp) const {
    return &rgba[(static_cast<std::size_t>(h - 1 - yUp) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4];
  }
};

class OffscreenRender {
 public:
  ~OffscreenRender() { Stop(); }
  // Sets the screen size and starts the backend; false where no offscreen video can start.
  bool Start(int width, int height);
  void Stop();
  bool running() const { return backend_ != nullptr; }
  int width() const { return width_; }
  int height() const { return height_; }
  // Draws `list` and saves the frame in the scratch folder as `file`; returns
  // the path, or "" (and fails the test) when it could not be written.
  std::string Shoot(engine::DrawList& list, const std::string& file);
  // The UI as it stands, laid out, shot the same way.
  std::string ShootUi(const std::string& file);
  // Reads a shot; an empty one (w == 0) when it cannot be read.
  static Shot Load(const std::string& png);

 private:
  std::unique_ptr<engine::RenderBackend> backend_;
  int width_ = 0, height_ = 0;
};

template <class Base = ::testing::Test>
class OffscreenRenderTest : public Base {
 protected:
  OffscreenRenderTest(int width, int height) : width_(width), height_(height) {}
  void SetUp() override {
    Base::SetUp();
    if (::testing::Test::IsSkipped() || ::testing::Test::HasFatalFailure()) return;
    engine::Screen::SetResolution(width_, height_);
    if (!render.Start(width_, height_)) GTEST_SKIP() << "SDL offscreen video could not start";
  }
  void TearDown() override {
    render.Stop();
    Base::TearDown();
  }
  OffscreenRender render;

 private:
  int width_, height_;
};

// The plain form: a fresh engine before and after each test.
class FreshEngine : public ::testing::Test {
 protected:
  void SetUp() override { engine::ResetForTests(); }
  void TearDown() override {
    engine::ResetForTests();
    engine::Screen::Reset();
  }
};

}  // namespace testsupport

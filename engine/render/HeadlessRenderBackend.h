#pragma once
// Keeps the draw list of the last frame; draws nothing.

#include "engine/render/RenderBackend.h"

namespace engine {

class HeadlessRenderBackend : public RenderBackend {
 public:
  RenderBackendKind Kind() const override { return RenderBackendKind::Headless; }
  bool Init(const RenderSettings& settings) override;
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  void Resize(int width, int height) override;
  void Present(const DrawList& list) override;
  // No pixels headless: logs a warning and returns false.
  bool SaveScreenshot(const std::string& path) override;
  const DrawList& LastFrame() const override { return last_; }
  int FramesPresented() const { return frames_; }

 private:
  int width_ = 720, height_ = 1280;
  int frames_ = 0;
  DrawList last_;
};

}  // namespace engine

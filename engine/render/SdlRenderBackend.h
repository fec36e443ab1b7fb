#pragma once
// SDL2 backend: a window (or the offscreen video driver with a software
// renderer), SDL_ttf text from the FontLibrary's faces, PNG screenshots.
// Built into library engine_sdl.

#include <memory>

#include "engine/render/RenderBackend.h"

namespace engine {

class SdlRenderBackend : public RenderBackend {
 public:
  // offscreen: SDL's offscreen video driver and a software renderer.
  explicit SdlRenderBackend(bool offscreen);
  ~SdlRenderBackend() override;

  RenderBackendKind Kind() const override;
  bool Init(const RenderSettings& settings) override;
  void Shutdown() override;
  int Width() const override;
  int Height() const override;
  void Resize(int width, int height) override;
  void Present(const DrawList& list) override;
  // Draws the last presented list again into the renderer and writes it.
  bool SaveScreenshot(const std::string& path) override;
  const DrawList& LastFrame() const override;

  // The SDL_Window* of a running backend (the window app polls its events).
  void* NativeWindow() const;
  // The window's size changed under us: update the output size.
  void OnWindowResized();

 private:
  void NoteDisplayModes();
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine

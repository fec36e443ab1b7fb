#pragma once
// The seam between the engine's draw list and whatever shows it: a headless
// backend that keeps the list (tests, simulations) or an SDL2 window.

#include <memory>
#include <string>

#include "engine/render/DrawList.h"

namespace engine {

enum class RenderBackendKind {
  Headless,   // keeps the draw list, draws nothing
  Window,     // SDL2 window
  Offscreen,  // SDL2 through the offscreen video driver: real pixels, no window
};

struct RenderSettings {
  int width = 720;
  int height = 1280;
  std::string title = "Tolvane";
  bool resizable = true;
};

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;

  virtual RenderBackendKind Kind() const = 0;
  // False when the backend cannot start (no video driver, no renderer).
  virtual bool Init(const RenderSettings& settings) = 0;
  virtual void Shutdown() {}
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  // A window may be resized by the user; headless backends resize on request.
  virtual void Resize(int width, int height) = 0;

  // Draws one frame.
  virtual void Present(const DrawList& list) = 0;
  // Writes the last presented frame as PNG; false when the backend has no
  // pixels or the file cannot be written.
  virtual bool SaveScreenshot(const std::string& path) = 0;
  // The last presented list (the headless backend's whole purpose).
  virtual const DrawList& LastFrame() const = 0;
};

// Creates a backend of a kind. Defined in library engine_sdl (which links
// SDL2); a program without it uses HeadlessRenderBackend directly.
std::unique_ptr<RenderBackend> CreateRenderBackend(RenderBackendKind kind);

}  // namespace engine

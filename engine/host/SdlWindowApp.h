#pragma once
// The window side of the host program: SDL events into engine/input (the
// mouse as touch 0, the wheel, keys with Escape as the phone's back key,
// typed text), focus and minimise into Application, closing the window as a
// phone going to the background (focus lost, then paused) and then Quit, and
// resizes into the screen size the canvas scalers fit to.
// Built into library engine_sdl.

#include "engine/render/SdlRenderBackend.h"

namespace engine {

class SdlWindowApp {
 public:
  // Pumps events at the start of every frame (FramePhase::Input, before input
  // is applied) and draws through RenderLoop; the backend must be started.
  static void Attach(SdlRenderBackend& backend);
  static void Detach();
  // One pump by hand (tests); returns false once the window asked to close.
  static bool PumpEvents();
};

}  // namespace engine

#pragma once
// Draws the UI every frame: in FramePhase::Draw the canvases are walked into
// a draw list and handed to the attached backend (headless or window).
// Screenshots asked for are written right after the frame is presented.

#include <functional>
#include <string>

#include "engine/render/DrawList.h"

namespace engine {

class RenderBackend;

class RenderLoop {
 public:
  // The backend stays owned by the caller and must outlive the attachment.
  static void Attach(RenderBackend* backend);
  static void Detach();
  static RenderBackend* Backend();
  // The list drawn last frame.
  static const DrawList& LastList();
  // Writes a PNG after the next frame; the result is logged.
  static void RequestScreenshot(const std::string& path);
  // Drawers called after the UI's list is built, before it is presented: what
  // they add lies over the game (the tester's overlay). Returns an id.
  static int AddOverlay(std::function<void(DrawList&)> draw);
  static void RemoveOverlay(int id);
  // Builds and presents one frame now (the Draw phase calls this).
  static void DrawFrame();
};

}  // namespace engine

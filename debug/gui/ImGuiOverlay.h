#pragma once
// Runs the overlay's GUI pass through Dear ImGui once per drawn frame and
// puts ImGui's triangles into the frame's draw list, over the game: pointer
// input comes from engine/input (so synthetic input drives it too), the font
// atlas is one texture of the list.

#include <memory>
#include <string>

#include "engine/core/Vector2.h"

namespace engine {
class DrawList;
}

namespace GameFramework {

class ImGuiOverlay {
 public:
  static ImGuiOverlay& Instance();
  ~ImGuiOverlay();
  // One GUI pass of the overlay, drawn into list.
  void Frame(engine::DrawList& list);
  // A point of the screen (engine space, y up) lies on a window of the last
  // pass: a press there belongs to the overlay, not to the game.
  bool Covers(engine::Vector2 position) const;
  // The plain texts of the last pass.
  const std::string& LastText() const;
  // Drops the ImGui context (the next frame makes a new one).
  void Reset();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace GameFramework

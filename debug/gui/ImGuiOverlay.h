#pragma once
// Runs the overlay's GUI pass through Dear ImGui once per drawn frame and
// puts ImGui's triangles into the frame's draw list, over the game: pointer
// input comes from engine/input (so synthetic input drives it too), the font
// atlas is one texture of the list.

#include <memory>
#include <string>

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
  // The plain texts of the last pass.
  const std::string& LastText() const;
  // Drops the ImGui context (the next frame makes a new one).
  void Reset();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace GameFramework

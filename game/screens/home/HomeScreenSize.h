#pragma once
// The size of the screen in canvas units (LevelControl.UIScreenHeight and
// UIScreenWidth): the UI root's rect, which the canvas scales to the screen,
// or the screen's pixels while no UI root is loaded.

namespace Tolvane {

struct HomeScreenSize {
  static float UIScreenHeight();
  static float UIScreenWidth();
};

}  // namespace Tolvane

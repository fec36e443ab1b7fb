#pragma once
// What the home's mode entries do when tapped: each opens its mode's screen.

namespace Tolvane {

struct ModeScreenEntries {
  static void OpenEveryChall();
  static void OpenEndgameSelect();
  static void OpenTrophyChall();
  static void OpenChampionship();
  static void OpenDragonMarket();
  static void OpenDiamondPuzzle();
  // Registers the mode screens with the UI module's screen list.
  static void RegisterScreens();
};

}  // namespace Tolvane

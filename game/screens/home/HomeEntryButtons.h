#pragma once
// The mode and feature entries of the home page: each shows while its switch
// is on and the player has reached its unlock level. A click on an entry
// whose feature is not in the game yet floats the "Coming soon" tip.

#include <functional>
#include <string>
#include <vector>

namespace Tolvane {

struct CurProcessData;

struct HomeEntry {
  std::string outlet;
  std::string feature;
  bool CurProcessData::*switchOn = nullptr;  // null: no switch
  int unlockLevel = 1;
  std::function<void()> click;  // empty: the feature is not built
  std::function<bool()> unlocked;  // the feature's own unlock check; empty: the unlock level
};

class HomeEntryButtons {
 public:
  static const std::vector<HomeEntry>& Entries();
  static bool Shown(const HomeEntry& e, const CurProcessData& d, int maxLevel);
  // Runs the entry's click, or logs that its feature is missing.
  static void Click(const HomeEntry& e);
  // The endless entry: the open home starts endless play and leaves.
  static void EnterEndless();
};

}  // namespace Tolvane

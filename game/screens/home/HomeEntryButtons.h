#pragma once
// The mode and feature entries of the home page: each asks its own feature
// whether it shows, and fills its count-down text and red dot from it; a
// click opens the feature's screen or mode.

#include <functional>
#include <string>
#include <vector>

namespace Tolvane {

struct CurProcessData;

struct HomeEntry {
  std::string outlet;
  std::string feature;
  bool CurProcessData::*switchOn = nullptr;  // null: no process switch
  std::function<bool()> shown;               // the feature's own check
  std::function<void()> click;               // opens the feature (empty: an error is logged)
  std::string textOutlet;                    // count-down text, empty: none
  std::function<std::string()> text;
  std::string dotOutlet;                     // red dot, empty: none
  std::function<bool()> dot;
};

// What one refresh makes of an entry.
struct HomeEntryLook {
  bool shown = false;
  std::string text;  // meaningful when the entry has a text outlet and shows
  bool dot = false;  // likewise for the red dot
};

class HomeEntryButtons {
 public:
  static const std::vector<HomeEntry>& Entries();
  static const HomeEntry* Find(const std::string& outlet);
  static HomeEntryLook Look(const HomeEntry& e, const CurProcessData& d);
  // Runs the entry's click; an entry without one is logged as an error.
  static void Click(const HomeEntry& e);
  // The endless entries: the open home starts endless play and leaves.
  static void EnterEndless();
  static void OpenWheel();
  // The online chapters: the start pop-up, told whether the activity is only announced.
  static void OpenOnlineLevel();
  static std::string OnlineLevelTime();
  // The treasure entry.
  static void OpenTreasure();
};

}  // namespace Tolvane

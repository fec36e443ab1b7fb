#pragma once
// The engine's quality levels: the names from the project's quality settings
// and the current one. The draw list has no quality tiers, so a change is
// only recorded; the settings rows show this machine's fixed values.

#include <string>
#include <vector>

namespace CommonGameModule::Debugger {

class QualityLevels {
 public:
  static const std::vector<std::string>& names();
  static int GetQualityLevel();
  static void SetQualityLevel(int index, bool applyExpensiveChanges);
  // Changes made since the last reset, and the option of the last one.
  static int changeCount();
  static bool lastApplyExpensiveChanges();
  static void Reset();
};

}  // namespace CommonGameModule::Debugger

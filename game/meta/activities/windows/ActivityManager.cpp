/*
 * Keeps one optional activity record: entering replaces it whole, and a progress change overwrites
 * both numbers of the record held.
 */
#include "game/meta/activities/windows/ActivityManager.h"

#include <utility>

#include "framework/CLog.h"

namespace GameFramework::Activity {

void ActivityManager::EnterActivity(std::string first, std::string second, std::string third, int progressFirst,
                                    int progressSecond) {
  EnterActivity(Activity{std::move(first), std::move(second), std::move(third), progressFirst, progressSecond});
}

void ActivityManager::EnterActivity(Activity activity) { currentActivity = std::move(activity); }

void ActivityManager::ChangeProgress(int progressFirst, int progressSecond) {
  // Before the first EnterActivity there is no record to write to; the log text asks to enter an
  // activity first.
  if (!currentActivity) {
    CLog::Log("Activity:请先进入某个活动");
    return;
  }
  currentActivity->progressFirst = progressFirst;
  currentActivity->progressSecond = progressSecond;
}

}  // namespace GameFramework::Activity

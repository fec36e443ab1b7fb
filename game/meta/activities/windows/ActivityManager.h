#pragma once
// The framework's holder of the activity the player is in: one current
// record with three texts and two progress numbers.

#include <optional>
#include <string>

namespace GameFramework::Activity {

struct Activity {
  std::string textFirst, textSecond, textThird;
  int progressFirst = 0;
  int progressSecond = 0;
};

class ActivityManager {
 public:
  void EnterActivity(std::string first, std::string second, std::string third, int progressFirst, int progressSecond);
  void EnterActivity(Activity activity);
  const std::optional<Activity>& CurrentActivity() const { return currentActivity; }
  // Without a current activity only a log line is written.
  void ChangeProgress(int progressFirst, int progressSecond);

 private:
  std::optional<Activity> currentActivity;
};

}  // namespace GameFramework::Activity

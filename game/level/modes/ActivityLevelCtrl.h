/*
 * Compares the player's level with a saved window and calls virtual hooks when the player enters,
 * stays in or leaves it. CheckStartActivityLevel handles entering and leaving, and
 * CheckEndActivityLevel handles finishing. The window and the running flag live in the manager's
 * data, read through Data() and written through Set, which saves each change. Apart from this, a
 * small list collects occupied level numbers until SkipOccupyLevels uses it up.
 */
#pragma once
// The base of the activities that run inside the normal line: a window of
// level numbers that starts when the highest level enters it and ends when
// the player passes its end, and the list of levels other activities hold.

#include <algorithm>
#include <string>
#include <vector>

#include "framework/CLog.h"
#include "game/foundation/util/ExtesionMethod.h"
#include "game/level/LevelControl.h"
#include "game/level/modes/ModeManagers.h"
#include "game/foundation/services/AdServices.h"

namespace Tolvane {


template <class T>
class ActivityLevelCtrl {
 public:
  virtual ~ActivityLevelCtrl() = default;

  // May be null: reads and writes then go to fallback_ and nothing is saved.
  ActivityLevelManagerBase<T>* manager = nullptr;
  std::string reportLevelName;
  ActivityLevelType activityLevelType = ActivityLevelType::RaceLevel;
  bool isOpenAcitivityFunc = false;
  std::vector<int> tempList;

  int startLevelIndex() { return Data().startLevelIndex; }
  void SetStartLevelIndex(int v) { Set(Data().startLevelIndex, v); }
  int endLevelIndex() { return Data().endLevelIndex; }
  void SetEndLevelIndex(int v) { Set(Data().endLevelIndex, v); }
  // With the activity switched off this is false even if the saved flag is still true.
  bool IsInActivity() { return isOpenAcitivityFunc && Data().isInActivity; }
  void SetIsInActivity(bool v) { Set(Data().isInActivity, v); }

  virtual void RefreshActivityPro() {}
  virtual void CheckStartActivityLevel() {
    if (!isOpenAcitivityFunc) return;
    auto* hub = LevelControl::I();
    // The higher of the two counts, so playing a level below the highest one does not move the
    // player out of the window.
    const int top = std::max(hub->CurLevelIndex(), hub->CurMaxLevelIndex());
    GameFramework::CLog::Log("宝箱关卡" + std::to_string(top) + ":" + std::to_string(startLevelIndex()) + ":" +
                             std::to_string(endLevelIndex()) + ":" + (IsInActivity() ? "True" : "False"));
    // Both ends belong to the window: for 20 to 30, level 30 is inside and 31 is outside.
    const bool inside = top >= startLevelIndex() && top <= endLevelIndex();
    if (inside && !IsInActivity()) {
      PreStartActivity();
    } else if (!inside && IsInActivity()) {
      // False tells the override that the window was left without the completed path of
      // CheckEndActivityLevel.
      EndActivity(false);
    } else if (inside && IsInActivity()) {
      StartActivity();
    }
  }
  virtual void Disable() {}
  virtual void OnStartActivityLevel() {}
  virtual void UpdateActivityLevelIndex() {}
  virtual void StartActivity() {
    if (isOpenAcitivityFunc) SetIsInActivity(true);
  }
  virtual void EndActivity(bool /*completed*/) {}
  virtual void CheckEndActivityLevel() {
    if (!isOpenAcitivityFunc || !IsInActivity() || !IsReachActivityLevel()) return;
    RefreshActivityPro();
    // The last level must be passed, not just reached: with an end of 30 this fires at 31.
    // Progress is refreshed first, while the activity still counts as running.
    if (LevelControl::I()->CurLevelIndex() > endLevelIndex()) EndActivity(true);
  }
  virtual bool IsReachActivityLevel() {
    auto* hub = LevelControl::I();
    return isOpenAcitivityFunc && hub->CurLevelModelType() == LevelModelType::NormalModel &&
           hub->CurLevelIndex() >= startLevelIndex();
  }
  virtual void PreStartActivity() {}

  bool StartActivityLevel() {
    if (!isOpenAcitivityFunc || !IsInActivity() || !IsReachActivityLevel()) return false;
    OnStartActivityLevel();
    return true;
  }
  void ReportActivityReward() {
    if (isOpenAcitivityFunc) AdServices()->ReportActivityReward(static_cast<int>(activityLevelType), -1);
  }
  void AddOccupyLevel(int level) {
    if (tempList.empty() || level >= tempList.back()) {
      tempList.push_back(level);
    } else {
      tempList.insert(tempList.begin(), level);
    }
  }
  // Moves level past the listed numbers in list order: with 5 and 6 listed, 5 becomes 6 and then
  // 7. The list is emptied afterwards, so it has to be filled again before the next use.
  void SkipOccupyLevels(int& level) {
    for (int v : tempList)
      if (v == level) ++level;
    tempList.clear();
  }

 private:
  T& Data() { return manager && manager->data ? *manager->data : fallback_; }
  template <class V>
  void Set(V& field, const V& v) {
    // Setting the same value again costs no save.
    if (field == v) return;
    field = v;
    if (manager) manager->OnSave();
  }
  T fallback_{};
};

}  // namespace Tolvane

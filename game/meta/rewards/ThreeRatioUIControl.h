#pragma once
// The triple pour-speed offer: from a configured level on, a watched video
// pours three times faster for a configured number of seconds, a count-down
// that survives pauses and restarts through the saved record; or, in its
// settings form, a fixed factor of 1, 2 or 3 that stays in force.

#include <cstdint>

#include "framework/ControlBase.h"
#include "framework/IControl.h"
#include "framework/MsgDispatcher.h"
#include "game/foundation/util/NormalTimeHelper.h"

namespace Tolvane {

class ThreeRatioUIManager;
struct ThreeRatioUIData;

class ThreeRatioUIControl : public GameFramework::ControlBase<ThreeRatioUIControl>, public GameFramework::IControl {
 public:
  ThreeRatioUIControl();
  ~ThreeRatioUIControl() override;
  bool ActiveUpdate() const override { return activeUpdate_; }
  void SetActiveUpdate(bool on) override { activeUpdate_ = on; }
  void OnInit() override;
  void Updata(float, float) override {}
  void OnDispose() override;

  // The feature switch and the record's flag.
  bool isUnlock() const;
  void SetIsUnlock(bool on);
  // The booster guide's factor while its demonstration runs, else the record's.
  int CurRatio() const;
  void SetCurRatio(int ratio);
  int CurTimeCount() const;
  void SetCurTimeCount(int seconds);
  void SetLastTimeSpan(std::int64_t stamp);
  std::int64_t LastTimeSpan() const;
  int timeCountStartT() const;

  void CheckUnlockThreeRatioModel();
  void OpenThreeRatio(int factor);
  void StopThreeRatio();
  void AddTimeCount(int seconds);

  bool isStart = false;

 private:
  ThreeRatioUIData* Data() const;
  void SaveRecord();
  void OnTick();
  void OnGamePause(const GameFramework::ArgList& args);
  // Subtracts the time away since the count-down was suspended and runs on.
  void ResumeTimeCount();
  void RefreshPlayScreen();

  ThreeRatioUIManager* manager_ = nullptr;
  NormalTimeHelper timer_;
  GameFramework::MsgDispatcher::EventHandler pauseHandler_;
  bool activeUpdate_ = true;
};

}  // namespace Tolvane

#pragma once
// The input pages of the overlay: keyboard and mouse summary, touches, and
// the sensors. This machine has no location service, accelerometer,
// gyroscope or compass: their switches are kept and the readings stay empty.

#include <string>
#include <vector>

#include "debug/core/ScrollableDebuggerWindowBase.h"
#include "engine/core/Vector3.h"
#include "engine/input/Touch.h"

namespace CommonGameModule::Debugger {

using GameFramework::ScrollableDebuggerWindowBase;

struct AccelerationEvent {
  engine::Vector3 acceleration;
  float deltaTime = 0;
};

// The sensor switches the pages set; they outlive the pages, like a phone's.
struct SensorSwitches {
  static inline bool locationRunning = false;
  static inline bool gyroEnabled = false;
  static inline bool compassEnabled = false;
  static void Reset();
};

class InputSummaryInformationWindow : public ScrollableDebuggerWindowBase {
 protected:
  void DrawWindowContent() override;
};

class InputTouchInformationWindow : public ScrollableDebuggerWindowBase {
 public:
  static std::string GetTouchText(const engine::Touch& t);
  static std::string GetTouchesText(const std::vector<engine::Touch>& touches);

 protected:
  void DrawWindowContent() override;
};

class InputLocationInformationWindow : public ScrollableDebuggerWindowBase {
 protected:
  void DrawWindowContent() override;
};

class InputAccelerationInformationWindow : public ScrollableDebuggerWindowBase {
 public:
  static std::string GetAccelerationEventText(const AccelerationEvent& e);
  static std::string GetAccelerationEventsText(const std::vector<AccelerationEvent>& events);

 protected:
  void DrawWindowContent() override;
};

class InputGyroscopeInformationWindow : public ScrollableDebuggerWindowBase {
 public:
  // Euler angles brought into 0 to 360.
  static float WrapDegrees(float degrees);

 protected:
  void DrawWindowContent() override;
};

class InputCompassInformationWindow : public ScrollableDebuggerWindowBase {
 protected:
  void DrawWindowContent() override;
};

}  // namespace CommonGameModule::Debugger

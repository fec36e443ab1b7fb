#include "debug/info/InputInformationWindows.h"

#include <cmath>

#include "debug/info/InfoItems.h"
#include "debug/info/InfoText.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Vector2.h"
#include "engine/input/Input.h"

namespace CommonGameModule::Debugger {
namespace {

using GameFramework::Gui;
using namespace InfoText;

using namespace InfoItems;

const char* PhaseName(engine::TouchPhase p) {
  switch (p) {
    case engine::TouchPhase::Began: return "Began";
    case engine::TouchPhase::Moved: return "Moved";
    case engine::TouchPhase::Stationary: return "Stationary";
    case engine::TouchPhase::Ended: return "Ended";
    case engine::TouchPhase::Canceled: return "Canceled";
  }
  return "Began";
}

void RegisterSwitchReset() {
  static const bool registered = [] {
    engine::FrameLoop::Instance().AddResetHandler(&SensorSwitches::Reset);
    return true;
  }();
  (void)registered;
}

// "Enable" and "Disable" on one line; a click acts before the rows are read.
void SwitchButtons(bool& flag) {
  RegisterSwitchReset();
  GameFramework::GuiOptions o;
  o.height = 30;
  Gui().BeginHorizontal();
  if (Gui().Button("Enable", o)) flag = true;
  if (Gui().Button("Disable", o)) flag = false;
  Gui().EndHorizontal();
}

}  // namespace

void SensorSwitches::Reset() {
  locationRunning = false;
  gyroEnabled = false;
  compassEnabled = false;
}

void InputSummaryInformationWindow::DrawWindowContent() {
  using engine::Input;
  BeginBox("<b>Input Summary Information</b>");
  Item("Back Button Leaves App", false);
  Item("Device Orientation", "Portrait");
  Item("Mouse Present", true);
  Item("Mouse Position", Vector(Input::mousePosition()));
  Item("Mouse Scroll Delta", Vector(Input::mouseScrollDelta()));
  Item("Any Key", Input::anyKey());
  Item("Any Key Down", Input::anyKeyDown());
  Item("Input String", Input::inputString());
  Item("IME Is Selected", false);
  Item("IME Composition Mode", "Auto");
  Item("Compensate Sensors", true);
  Item("Composition Cursor Position", Vector(engine::Vector2{0, 0}));
  Item("Composition String", "");
  EndBox();
}

std::string InputTouchInformationWindow::GetTouchText(const engine::Touch& t) {
  return Vector(t.position) + ", " + Vector(t.deltaPosition) + ", " + Vector(t.rawPosition) + ", " + Real(1.0) +
         ", " + PhaseName(t.phase);
}

std::string InputTouchInformationWindow::GetTouchesText(const std::vector<engine::Touch>& touches) {
  std::string out;
  for (size_t i = 0; i < touches.size(); ++i) out += (i ? "; " : "") + GetTouchText(touches[i]);
  return out;
}

void InputTouchInformationWindow::DrawWindowContent() {
  using engine::Input;
  BeginBox("<b>Input Touch Information</b>");
  Item("Touch Supported", Input::touchSupported());
  Item("Touch Pressure Supported", false);
  Item("Stylus Touch Supported", false);
  Item("Simulate Mouse With Touches", true);
  Item("Multi Touch Enabled", Input::multiTouchEnabled());
  Item("Touch Count", Input::touchCount());
  Item("Touches", GetTouchesText(Input::touches()));
  EndBox();
}

void InputLocationInformationWindow::DrawWindowContent() {
  BeginBox("<b>Input Location Information</b>");
  SwitchButtons(SensorSwitches::locationRunning);
  Item("Is Enabled By User", false);
  // Starting a service this machine lacks fails at once.
  Item("Status", SensorSwitches::locationRunning ? "Failed" : "Stopped");
  EndBox();
}

std::string InputAccelerationInformationWindow::GetAccelerationEventText(const AccelerationEvent& e) {
  return Vector(e.acceleration) + ", " + Real(e.deltaTime);
}

std::string InputAccelerationInformationWindow::GetAccelerationEventsText(
    const std::vector<AccelerationEvent>& events) {
  std::string out;
  for (size_t i = 0; i < events.size(); ++i) out += (i ? "; " : "") + GetAccelerationEventText(events[i]);
  return out;
}

void InputAccelerationInformationWindow::DrawWindowContent() {
  BeginBox("<b>Input Acceleration Information</b>");
  Item("Acceleration", Vector(engine::Vector3{0, 0, 0}));
  Item("Acceleration Event Count", 0);
  Item("Acceleration Events", GetAccelerationEventsText({}));
  EndBox();
}

float InputGyroscopeInformationWindow::WrapDegrees(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d < 0) d += 360.0f;
  return d >= 360.0f ? 0.0f : d;
}

void InputGyroscopeInformationWindow::DrawWindowContent() {
  BeginBox("<b>Input Gyroscope Information</b>");
  SwitchButtons(SensorSwitches::gyroEnabled);
  Item("Enabled", SensorSwitches::gyroEnabled);
  if (SensorSwitches::gyroEnabled) {
    const engine::Vector3 zero{0, 0, 0};
    RealItem("Update Interval", 0.0166667f);
    Item("Attitude", Vector(engine::Vector3{WrapDegrees(0), WrapDegrees(0), WrapDegrees(0)}));
    Item("Gravity", Vector(zero));
    Item("Rotation Rate", Vector(zero));
    Item("Rotation Rate Unbiased", Vector(zero));
    Item("User Acceleration", Vector(zero));
  }
  EndBox();
}

void InputCompassInformationWindow::DrawWindowContent() {
  BeginBox("<b>Input Compass Information</b>");
  SwitchButtons(SensorSwitches::compassEnabled);
  Item("Enabled", SensorSwitches::compassEnabled);
  if (SensorSwitches::compassEnabled) {
    RealItem("Heading Accuracy", 0);
    RealItem("Magnetic Heading", 0);
    Item("Raw Vector", Vector(engine::Vector3{0, 0, 0}));
    RealItem("Timestamp", 0.0);
    RealItem("True Heading", 0);
  }
  EndBox();
}

}  // namespace CommonGameModule::Debugger

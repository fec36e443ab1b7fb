/*
 * Holds the screen's values in one static state that all the accessors share. Size changes go
 * through SetResolution, which raises a stamp others can compare with the one they last saw.
 */
#include "engine/render/Screen.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {
struct ScreenState {
  int width = 720;
  int height = 1280;
  float dpi = 96;
  int sleepTimeout = SleepTimeout::SystemSetting;
  std::uint64_t stamp = 1;
  std::vector<DisplayMode> modes;
  int refreshRate = 60;
};
ScreenState& S() {
  static ScreenState s;
  return s;
}
}  // namespace

int Screen::width() { return S().width; }
int Screen::height() { return S().height; }
float Screen::dpi() { return S().dpi; }
void Screen::SetDpi(float dpi) { S().dpi = dpi; }
Rect Screen::safeArea() { return Rect(0, 0, static_cast<float>(S().width), static_cast<float>(S().height)); }
int Screen::sleepTimeout() { return S().sleepTimeout; }
void Screen::SetSleepTimeout(int value) { S().sleepTimeout = value; }

void Screen::SetResolution(int width, int height) {
  width = std::max(1, width);
  height = std::max(1, height);
  // An unchanged size, compared after clamping, leaves the stamp alone, so no needless refit
  // follows.
  if (width == S().width && height == S().height) return;
  S().width = width;
  S().height = height;
  ++S().stamp;
}

const std::vector<DisplayMode>& Screen::displayModes() { return S().modes; }
int Screen::refreshRate() { return S().refreshRate; }
void Screen::SetDisplayModes(std::vector<DisplayMode> modes, int refreshRate) {
  S().modes = std::move(modes);
  // A rate of zero or less, meaning unknown, becomes 60.
  S().refreshRate = refreshRate > 0 ? refreshRate : 60;
}

std::uint64_t Screen::ChangeStamp() { return S().stamp; }

void Screen::Reset() {
  // The stamp goes on from its old value, 5 to 6, since falling back to 1 could match a stamp seen
  // earlier.
  auto stamp = S().stamp + 1;
  S() = ScreenState{};
  S().stamp = stamp;
}

}  // namespace engine

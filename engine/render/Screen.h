#pragma once
// The size of the screen the UI draws on, in pixels. The window backend sets
// it from the window; headless runs keep the configured size.

#include <cstdint>
#include <vector>

#include "engine/core/Rect.h"

namespace engine {

namespace SleepTimeout {
inline constexpr int NeverSleep = -1;
inline constexpr int SystemSetting = -2;
}  // namespace SleepTimeout

// One mode the display offers.
struct DisplayMode {
  int width = 0, height = 0, refreshRate = 0;
};

class Screen {
 public:
  static int width();
  static int height();
  static float dpi();
  static void SetDpi(float dpi);
  // The area not covered by notches and rounded corners; the whole screen here.
  static Rect safeArea();
  static int sleepTimeout();
  static void SetSleepTimeout(int value);
  static void SetResolution(int width, int height);
  // The modes of the display the window is on, as its backend lists them;
  // empty without a display (headless).
  static const std::vector<DisplayMode>& displayModes();
  // The display's current refresh rate (60 without a display).
  static int refreshRate();
  static void SetDisplayModes(std::vector<DisplayMode> modes, int refreshRate);
  // Bumped on every size change, so canvases know when to fit again.
  static std::uint64_t ChangeStamp();
  static void Reset();
};

}  // namespace engine

#pragma once
// The size of the screen the UI draws on, in pixels. The window backend sets
// it from the window; headless runs keep the configured size.

#include <cstdint>

#include "engine/core/Rect.h"

namespace engine {

namespace SleepTimeout {
inline constexpr int NeverSleep = -1;
inline constexpr int SystemSetting = -2;
}  // namespace SleepTimeout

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
  // Bumped on every size change, so canvases know when to fit again.
  static std::uint64_t ChangeStamp();
  static void Reset();
};

}  // namespace engine

#pragma once
// Page and flag positions of the chapter screens: pages 816 wide with 100
// between; the collection's window of at most five flags; the diamond
// screen's flag row (144 wide, the current one 216, 40 between).

#include <utility>
#include <vector>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Tolvane {

class ChapterLayout {
 public:
  static constexpr float pageWidth = 816, pageSpace = 100;
  static constexpr float flagSpace = 40, flagWidth = 144, flagSelectWidth = 216, flagPadding = 0,
                         flagViewWidth = 1030;

  static float PageX(int page) { return static_cast<float>(page) * (pageWidth + pageSpace); }
  // Puts a chapter page (0-based) under the strip at its slot, the picture
  // centred in its page width from the strip's lower left.
  static void PlacePage(engine::GameObject& go, engine::Transform& strip, int page);
  // First and last chapter number the collection's flags show (c chapters, n current).
  static std::pair<int, int> FlagWindow(int c, int n);
  // The diamond flags' x positions (`current` 1-based) and the row's width.
  static std::vector<float> DiamondFlagX(int count, int current);
  static float DiamondFlagContentWidth(int count);
};

}  // namespace Tolvane

#include "game/screens/home/ActivityViews.h"

namespace Tolvane {

GameFramework::Seam<IActivityViews>& ActivityViews() {
  static GameFramework::Seam<IActivityViews> s("ActivityViews", [] { return std::make_unique<NoActivityViews>(); });
  return s;
}

namespace {
[[maybe_unused]] const bool kListed = (ActivityViews(), true);  // listed from the program's start
}  // namespace

}  // namespace Tolvane

#include "game/level/services/LevelHomeServices.h"

#include <algorithm>

namespace Tolvane {

bool ClassicHomeQueue::AddInPopUI(PopUIType type) {
  if (std::find(queue.begin(), queue.end(), type) != queue.end()) return false;
  queue.push_back(type);
  return true;
}

bool ClassicHomeQueue::IsQueued(PopUIType type) {
  return std::find(queue.begin(), queue.end(), type) != queue.end();
}

GameFramework::Seam<ILevelHomeServices>& LevelHomeServices() {
  static GameFramework::Seam<ILevelHomeServices> s("LevelHomeServices", [] { return std::make_unique<ClassicHomeQueue>(); });
  return s;
}

namespace {
// Listed from the program's start, so the start-up check sees every seam.
[[maybe_unused]] const bool kListed = (LevelHomeServices(), true);
}  // namespace

}  // namespace Tolvane

/*
 * Stands in for the UI where there is no window: one list holds the class names of open screens,
 * another the tips shown, and each open request and tip is also logged.
 */
#include "game/level/services/LevelUiServices.h"

#include <algorithm>

#include "framework/CLog.h"

namespace Tolvane {

void HeadlessLevelUi::Open(const std::string& nameSpace, const std::string& className, const std::vector<std::any>&) {
  GameFramework::CLog::Log("open screen " + nameSpace + "." + className);
  // A repeated Open is logged again but adds no second entry. The namespace is not part of the
  // key, so equal class names count as one screen.
  if (!IsOpen(className)) open.push_back(className);
}

bool HeadlessLevelUi::IsOpen(const std::string& className) {
  return std::find(open.begin(), open.end(), className) != open.end();
}

void HeadlessLevelUi::Close(const std::string& className) {
  // A name that is not in the list leaves it unchanged.
  open.erase(std::remove(open.begin(), open.end(), className), open.end());
}

void HeadlessLevelUi::ShowTips(const std::string& text) {
  GameFramework::CLog::Log("tip: " + text);
  tips.push_back(text);
}

GameFramework::Seam<ILevelUiServices>& LevelUiServices() {
  static GameFramework::Seam<ILevelUiServices> s("LevelUiServices", [] { return std::make_unique<HeadlessLevelUi>(); });
  return s;
}

namespace {
// Listed from the program's start, so the start-up check sees every seam.
[[maybe_unused]] const bool kListed = (LevelUiServices(), true);
}  // namespace

}  // namespace Tolvane

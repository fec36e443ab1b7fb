/*
 * Answers requests for home screens when there are none: each is logged as a warning, and a
 * waiting callback still gets its reply.
 */
#include "game/foundation/services/HomeServices.h"

#include <memory>

#include "framework/CLog.h"

namespace Tolvane {

void NoHome::OpenHomeScreen(const std::string& nameSpace, const std::string& className, const std::vector<std::any>&) {
  GameFramework::CLog::Warning("no home screens: " + nameSpace + "." + className + " is not opened");
}

// Calls back once, before returning, with a null cell and stage 0, so onLoaded must check the
// pointer before using it.
void NoHome::LoadSettleStageItems(std::function<void(engine::GameObject*, int)> onLoaded) {
  GameFramework::CLog::Warning("no home screens: no stage cells for the settle screen");
  if (onLoaded) onLoaded(nullptr, 0);
}

GameFramework::Seam<IHomeServices>& HomeServices() {
  static GameFramework::Seam<IHomeServices> s("HomeServices", [] { return std::make_unique<NoHome>(); });
  return s;
}

namespace {
// Listed from the program's start, so the start-up check sees every seam.
[[maybe_unused]] const bool kListed = (HomeServices(), true);
}  // namespace

}  // namespace Tolvane

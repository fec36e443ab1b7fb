#include "game/foundation/services/StickLineServices.h"

#include <memory>
#include <string>

#include "framework/CLog.h"

namespace Tolvane {

void NoStickLine::EnterModel() {
  GameFramework::CLog::Warning("no ball line: ball level " + std::to_string(select) + " is not entered");
}

GameFramework::Seam<IStickLineServices>& StickLineServices() {
  static GameFramework::Seam<IStickLineServices> s("StickLineServices", [] { return std::make_unique<NoStickLine>(); });
  return s;
}

namespace {
// Listed from the program's start, so the start-up check sees every seam.
[[maybe_unused]] const bool kListed = (StickLineServices(), true);
}  // namespace

}  // namespace Tolvane

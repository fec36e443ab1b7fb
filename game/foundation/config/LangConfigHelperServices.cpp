#include "game/foundation/config/LangConfigHelperServices.h"

#include <memory>

namespace Tolvane {

namespace {
// Before level control is installed no mode is being played: the common tip.
struct Unset final : ILangConfigHelperServices {
  bool IsInEndlessMode() override { return false; }
  int CurEndlessType() override { return 0; }
  bool IsInEndgameMode() override { return false; }
};
}  // namespace

GameFramework::Seam<ILangConfigHelperServices>& LangConfigHelperServices() {
  static GameFramework::Seam<ILangConfigHelperServices> s("LangConfigHelperServices",
                                                          [] { return std::make_unique<Unset>(); });
  return s;
}

namespace {
// Listed from the program's start, so the start-up check sees every seam.
[[maybe_unused]] const bool kListed = (LangConfigHelperServices(), true);
}  // namespace

}  // namespace Tolvane

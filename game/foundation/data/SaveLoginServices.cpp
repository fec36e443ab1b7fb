#include "game/foundation/data/SaveLoginServices.h"

#include <memory>

namespace GameFramework {

namespace {
// Before the SDK is installed: as if no login had run, the safe answer for saves.
struct Unset final : NoLoginSaveServices {};
}  // namespace

Seam<ISaveLoginServices>& SaveLoginServices() {
  static Seam<ISaveLoginServices> s("SaveLoginServices", [] { return std::make_unique<Unset>(); });
  return s;
}

namespace {
// Listed from the program's start, so the start-up check sees every seam.
[[maybe_unused]] const bool kListed = (SaveLoginServices(), true);
}  // namespace

}  // namespace GameFramework

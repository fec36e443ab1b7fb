#include "game/foundation/services/PatchServices.h"

#include <memory>

#include "framework/CLog.h"

namespace Tolvane {

void NoPatching::StartPatch(std::function<void(PatchEnd)> done) {
  GameFramework::CLog::Log("no patch module: the shipped bundles stay in force");
  if (done) done(PatchEnd::NothingAdopted);
}

GameFramework::Seam<IPatchServices>& PatchServices() {
  static GameFramework::Seam<IPatchServices> s("PatchServices", [] { return std::make_unique<NoPatching>(); });
  return s;
}

namespace {
// Listed from the program's start, so the start-up check sees every seam.
[[maybe_unused]] const bool kListed = (PatchServices(), true);
}  // namespace

}  // namespace Tolvane

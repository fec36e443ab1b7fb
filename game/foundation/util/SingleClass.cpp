#include "game/foundation/util/SingleClass.h"
#include "framework/services/TestResets.h"

namespace Tolvane {
namespace {
std::vector<std::function<void()>>& Resets() {
  static std::vector<std::function<void()>> r;
  [[maybe_unused]] static const bool reset = GameFramework::TestResets::Add("SingleClassExit", [] { SingleClassExit::AllSingleClassToNull(); });
  return r;
}
}  // namespace

void SingleClassExit::Add(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void SingleClassExit::AllSingleClassToNull() {
  // A reset may create another singleton's first use; run what was there.
  auto resets = std::move(Resets());
  Resets().clear();
  for (auto& r : resets) r();
}

size_t SingleClassExit::Count() { return Resets().size(); }

}  // namespace Tolvane

#include "game/foundation/services/HomeServices.h"

#include <memory>

namespace Tolvane {

namespace {
// Before the home screens are installed: the usual home.
struct Unset final : IHomeServices {
  bool NHomeMenuIsOpen() override { return false; }
  std::string GetHomeUINamespace() override { return "Tolvane.UI.MainMenu"; }
  void OpenHomeScreen(const std::string&, const std::string&, const std::vector<std::any>&) override {}
  void SetSpuzzleUnlockLv(int) override {}
};
}  // namespace

GameFramework::Seam<IHomeServices>& HomeServices() {
  static GameFramework::Seam<IHomeServices> s("HomeServices", [] { return std::make_unique<Unset>(); });
  return s;
}

namespace {
// Listed from the program's start, so the start-up check sees every seam.
[[maybe_unused]] const bool kListed = (HomeServices(), true);
}  // namespace

}  // namespace Tolvane

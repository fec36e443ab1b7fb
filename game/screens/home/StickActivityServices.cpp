/*
 * Holds the one seam through which activity marks are read; its default answers with closed
 * activities and a treasure time of 0.
 */
#include "game/screens/home/StickActivityServices.h"

#include <memory>

namespace Tolvane {

namespace {
struct Unset final : IStickActivityServices {
  LevelMarkActivity Race() override { return {}; }
  LevelMarkActivity Treasure() override { return {}; }
  LevelMarkActivity Gift() override { return {}; }
  int TreasureTimeCount() override { return 0; }
};
}  // namespace

GameFramework::Seam<IStickActivityServices>& StickActivityServices() {
  static GameFramework::Seam<IStickActivityServices> s("StickActivityServices",
                                                        [] { return std::make_unique<Unset>(); });
  return s;
}

namespace {
// Calls the accessor during static initialisation, so the seam is built then and not at its first
// use.
[[maybe_unused]] const bool kListed = (StickActivityServices(), true);
}  // namespace

}  // namespace Tolvane

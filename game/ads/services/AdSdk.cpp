/*
 * Keeps the single IAdSdk that the ad side calls, building SdkManagerAds on first use unless
 * SetAdSdk put another there, and names the mode numbers.
 */
#include "game/ads/services/AdSdk.h"

#include "framework/services/TestResets.h"
#include "game/ads/services/SdkManagerAds.h"

namespace Tolvane {
namespace {
std::unique_ptr<IAdSdk>& Slot() {
  static std::unique_ptr<IAdSdk> slot;
  [[maybe_unused]] static const bool reset = GameFramework::TestResets::Add("AdSdk", [] { Slot().reset(); });
  return slot;
}
}  // namespace

IAdSdk& AdSdk() {
  auto& s = Slot();
  if (!s) s = std::make_unique<SdkManagerAds>();
  return *s;
}

void SetAdSdk(std::unique_ptr<IAdSdk> sdk) { Slot() = std::move(sdk); }

namespace {
// Indexed by mode number, so the order and the bound of 5 below belong together: 2 gives
// "InterminableModel", 7 gives "7".
constexpr const char* kModelNames[] = {"None", "LevelModel", "InterminableModel", "PVPModel", "Customize"};
}

std::string MineGameModelName(int model) {
  return model >= 0 && model < 5 ? kModelNames[model] : std::to_string(model);
}

}  // namespace Tolvane

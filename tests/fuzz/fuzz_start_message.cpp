// deps: game_startup
// The platform layer's start-game message and the reward texts of the
// tables: any text gives a name (or none) and a list of records, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/startup/boot/SdkStartStandIn.h"
#include "game/foundation/rewards/ComRewardData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  std::string name = Tolvane::SdkStartStandIn::GameNameOf(text);
  (void)name;
  auto rewards = Tolvane::ComRewardData::ParseList(text);
  for (auto& r : rewards) (void)r.RewardNum;
  return 0;
}

/*
 * Holds the one IAdGame that callers share and builds the live one on first use.
 */
#include "game/ads/services/AdGame.h"

#include "framework/services/TestResets.h"
#include "game/ads/services/LiveAdGame.h"

namespace Tolvane {
namespace {
std::unique_ptr<IAdGame>& Slot() {
  static std::unique_ptr<IAdGame> slot;
  [[maybe_unused]] static const bool reset = GameFramework::TestResets::Add("AdGame", [] { Slot().reset(); });
  return slot;
}
}  // namespace

IAdGame& AdGame() {
  auto& s = Slot();
  if (!s) s = std::make_unique<LiveAdGame>();
  return *s;
}

// Destroys the previous game, so references to it end here; null brings the live game back.
void SetAdGame(std::unique_ptr<IAdGame> game) { Slot() = std::move(game); }

}  // namespace Tolvane

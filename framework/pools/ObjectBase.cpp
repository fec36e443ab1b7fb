/*
 * Supplies the time that the ObjectBase constructor stamps as last use: Now calls the function
 * given to Set, or reads the system clock when there is none, as after Reset.
 */
#include "framework/pools/ObjectBase.h"
#include "framework/services/TestResets.h"

namespace GameFramework {
namespace {
std::function<PoolDateTime()>& Clock() {
  static std::function<PoolDateTime()> clock;
  [[maybe_unused]] static const bool reset = GameFramework::TestResets::Add("ObjectPoolClock", [] { ObjectPoolClock::Reset(); });
  return clock;
}
}  // namespace

PoolDateTime ObjectPoolClock::Now() { return Clock() ? Clock()() : std::chrono::system_clock::now(); }
void ObjectPoolClock::Set(std::function<PoolDateTime()> clock) { Clock() = std::move(clock); }
void ObjectPoolClock::Reset() { Clock() = nullptr; }

}  // namespace GameFramework

#pragma once
// Process-wide bookkeeping shared by bundles and built-in resources: the queue
// of asynchronous loads (run in EarlyUpdate of a later frame) and the objects
// left behind by bundles unloaded without their objects.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class AssetStore {
 public:
  // Runs job in EarlyUpdate of the next frame (a later one than now).
  static void Schedule(std::function<void()> job);
  // Runs due jobs now (the EarlyUpdate system; tests may call it).
  static void RunDue();
  static void AddOrphans(std::vector<std::unique_ptr<Object>> objects);
  // Destroys the orphans; returns how many there were.
  static std::size_t FreeOrphans();
  // Registers the poll system and the reset handler once.
  static void EnsureStarted();
  // Adds a reset step run by the engine reset (bundles, resources).
  static void OnReset(std::function<void()> reset);
};

}  // namespace engine

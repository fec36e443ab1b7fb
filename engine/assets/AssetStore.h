#pragma once
// Process-wide bookkeeping shared by bundles and built-in resources: the queue
// of asynchronous loads (run in EarlyUpdate of a later frame, in the order
// queued, at most a frame's budget of them per frame so that many loads in
// flight spread over frames) and the objects left behind by bundles unloaded
// without their objects.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class AssetStore {
 public:
  // Runs job in EarlyUpdate of the next frame (a later one than now).
  static void Schedule(std::function<void()> job);
  // Runs due jobs now, up to the frame's budget (the EarlyUpdate system; tests may call it).
  static void RunDue();
  // Jobs run per frame at most; 0 or less: every due job. A count, not a
  // time, so that a headless run stays the same from run to run.
  static constexpr int kJobsPerFrame = 24;
  static void SetJobsPerFrame(int jobs);
  static int JobsPerFrame();
  // Jobs queued and not yet run.
  static std::size_t Pending();
  static void AddOrphans(std::vector<std::unique_ptr<Object>> objects);
  // Destroys the orphans; returns how many there were.
  static std::size_t FreeOrphans();
  // Registers the poll system and the reset handler once, and has large
  // blocks (pixels, bundle bytes) mapped on their own, so that an unload hands
  // their memory back to the system at once instead of leaving it in the heap.
  static void EnsureStarted();
  // Adds a reset step run by the engine reset (bundles, resources).
  static void OnReset(std::function<void()> reset);
};

}  // namespace engine

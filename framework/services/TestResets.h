#pragma once
// One reset for every piece of process-wide state. Each singleton and static
// registry adds its reset here when it is first created, so a test fixture
// calls TestResets::RunAll() instead of keeping a list by hand. A reset added
// twice under one name runs once. The game itself never calls RunAll.

#include <functional>
#include <string>

namespace GameFramework {

class TestResets {
 public:
  // Returns true, so a storage accessor can register once with
  // `[[maybe_unused]] static const bool reset = TestResets::Add(...);`.
  static bool Add(const std::string& name, std::function<void()> reset);
  // Runs every reset, newest first (what was created last may hold on to what
  // was created before it), and keeps them registered for the next run.
  static void RunAll();
  // Runs the one reset registered under `name` (a test that restarts one
  // piece, as a new process would find it); false when none is registered.
  static bool Run(const std::string& name);
  static size_t Count();
};

}  // namespace GameFramework

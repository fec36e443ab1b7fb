#pragma once
// One clean start for every test: the engine's own state and the framework's
// modules (their teardown may still write into other singletons), then every
// reset that the framework's and the game's singletons and registries
// registered when they were created (seams included), and strict seams, as
// every test binary starts (tests/support/StrictSeams.cpp), whatever the test
// before switched.

#include "engine/core/Debug.h"
#include "engine/host/Engine.h"
#include "framework/GameFrameEntry.h"
#include "framework/services/Seam.h"
#include "framework/services/TestResets.h"

namespace testsupport {

inline void ResetProcess() {
  engine::ResetForTests();
  engine::Debug::SetConsoleEnabled(false);
  GameFramework::TestResets::Run("GameFrameEntry");
  GameFramework::TestResets::RunAll();
  GameFramework::SeamRegistry::SetStrict(true);
}

}  // namespace testsupport

// Linked into every test binary that links the framework: a test that reaches
// a seam nobody installed fails instead of being served by the stand-in.
#include "framework/services/Seam.h"

namespace {
const bool kStrict = [] {
  GameFramework::SeamRegistry::SetStrict(true);
  return true;
}();
}  // namespace

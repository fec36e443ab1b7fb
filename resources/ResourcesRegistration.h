#pragma once
// Registers the resource pipeline's modules with the framework registry and
// installs its seam for the start-up entry. Call once at start-up (and again
// after a registry reset in tests).

namespace GameFramework {

void RegisterResourceModules();

}  // namespace GameFramework

#pragma once
// Enters the UI framework's component types (for layouts), its modules (for
// the module registry) in their registries. Safe to call again, e.g. after a
// test reset the registries.

namespace GameFramework {

void RegisterUIFrameworkTypes();

}  // namespace GameFramework

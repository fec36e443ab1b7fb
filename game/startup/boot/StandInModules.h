#pragma once
// Framework modules of the UI layer and the effects in their least form: each
// completes its initialisation at once and does nothing else. They hold the
// places (and priorities) of the real modules on the start-up road until those
// are registered; a module type registered later under the same simple name
// takes the role.

namespace GameFramework::Standin {

void RegisterStandInModules();

}  // namespace GameFramework::Standin

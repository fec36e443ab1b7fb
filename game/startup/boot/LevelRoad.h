#pragma once
// Level control on the start-up road: its saved records, its two logic
// controls, the level tables over the bundle road, and the answers it needs
// of the feature switches and of the subsystems not built yet.

namespace Tolvane {

void InstallLevelControl();

}  // namespace Tolvane

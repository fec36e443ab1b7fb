#pragma once
// The game's effect front plays through the framework's effect module.

namespace GameFramework {

// Installs the effect module as the game's effect player.
void InstallEffectPlayer();

}  // namespace GameFramework

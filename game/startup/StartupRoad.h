#pragma once
// Puts the game's start-up road into the engine: the load hook, the boot
// scene "GameFrameworkLoad", the game scene "MineGameMain", the resource
// modules over the streaming assets (bundle list, bundles, the configuration
// bundle "data/config"), the stand-ins of the pieces not built yet and the
// feature switches' seat in the configuration manager. Real pieces installed afterwards replace the
// stand-ins (module types by simple name, services by installing over them).

#include <string>

namespace Tolvane {

class StartupRoad {
 public:
  static constexpr const char* BootScene = "GameFrameworkLoad";
  static constexpr const char* GameScene = "MineGameMain";

  // Once per process, before the first scene loads. Returns the boot scene's name.
  static std::string Install();
};

}  // namespace Tolvane

#pragma once
// The host's own small scene, run until the game's boot scene is there: a few
// cups that log taps and keys.

namespace tolvane_app {

inline constexpr const char* kDemoScene = "HostDemo";
void RegisterDemoScene();

}  // namespace tolvane_app

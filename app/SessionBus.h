#pragma once
// The desktop's session bus as a window's toolkit finds it.

namespace tolvane_app {

// Called before any thread starts. A window reaches the desktop's session bus
// (screensaver, input methods); where there is none, its bus library would
// fork a helper to start one, from a process whose threads may hold locks the
// child then waits on for ever, and for a bus nothing listens on. The library
// is then told of a bus that cannot exist, which it fails to reach at once.
// A bus named in the environment, or the user's bus socket, is left as it is.
void NoSessionBusToAutolaunch();

// The address told of when there is no bus: a socket under a file.
inline constexpr const char* kNoSessionBus = "unix:path=/dev/null/no-session-bus";

}  // namespace tolvane_app

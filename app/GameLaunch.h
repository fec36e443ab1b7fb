#pragma once
// Starting the game inside a process: what the host program does between the
// engine's start and its frame loop, shared with the tests that run the real
// game in their own process.

#include <cstdint>
#include <string>

namespace tolvane_app {

// The packed content of the build tree and the source content folder.
std::string DefaultContentFolder();
std::string SourceContentFolder();

// The folder that holds platform/desktop-java.json: the content run on; the
// build's own packed content may leave it in the source folder.
std::string PlatformContentRoot(const std::string& content, bool given);

// Seeds the game's own random draws (names, ranks, rewards) as the engine's
// are seeded, so that a run with this seed replays: the host with --seed and
// the code player both call it before the engine starts.
void SeedGameDraws(std::uint32_t seed);

// Headless frames run as fast as they can; a run that talks to a server gives
// its replies a moment of real time each frame while a transfer is under way
// (the frame goes on as soon as one moves), so the game's time-outs (in game
// time) measure the server and not the CPU, and a loaded machine does not
// spend a run's frames waiting. The host and the code player both call it.
void WaitForTransfersEachFrame();

// Installs the game's road and the pieces built so far, and returns the scene
// to start with (the host's own small scene with demo, or when the game is not
// built).
std::string InstallGame(bool demo);

// Installs the game, has the desktop Java layer send the start-game message
// and loads the first scene. Call after engine::Engine::Init. A flow other
// than 0 is the release flow of the process table to play.
void LaunchGame(const std::string& platformRoot, bool demo, int flow = 0, const std::string& titleLook = "",
                const std::string& settingsLook = "");

// Starts the game's clocks (the local one and the device's UTC seconds) at
// this local time, then runs them on the game's own time (fixed frames
// headless): a run on a chosen day, or one that crosses its midnight.
void StartClockAt(int year, int month, int day, int hour = 12, int minute = 0, int second = 0);

// Drops the game's singletons while the framework they reach is still there
// (left to the exit, a race in progress asked a module already destroyed).
// Call after engine::Engine::Shutdown.
void StopGame();

// True once the home hub is up with its level map loaded: the frame a player
// first sees the hub whole.
bool HomeHubShown();

// Taps the title screen's start button as a player would, if it is up and
// shown and the hub is not open yet; true when it tapped.
bool TapTitleStart();

// True once the game's road stopped on a file it could not use; the message
// says which.
bool StartFailed();
std::string StartFailureMessage();
int StartFailureExitCode();

}  // namespace tolvane_app

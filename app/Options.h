#pragma once
// Command line of the host program.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tolvane_app {

struct Options {
  bool headless = false;
  bool help = false;
  bool demo = false;  // the host's own small scene instead of the game
  int frames = -1;  // -1: not given
  std::string dataDir;
  std::string contentDir;  // streaming assets; empty: the build's packed content
  // The canvas size; a window run without --window opens at kWindowWidth x
  // kWindowHeight, which fits a 1080-pixel-high screen.
  int width = 720;
  int height = 1280;
  bool sizeGiven = false;
  std::string inputFile;
  std::string recordFile;
  std::string screenshotFile;
  std::string frameTimesFile;  // each frame's wall time, for the benchmarks
  // End the run at the home hub's first frame with its level map, saying so on stdout.
  bool untilHome = false;
  // --today: the game's calendar day (year, month, day); 0 keeps the device's clock.
  int todayYear = 0, todayMonth = 0, todayDay = 0;
  std::optional<std::uint32_t> seed;
  // A window steps 1/60 s per frame instead of the wall clock.
  bool fixedStep = false;
  // A release flow of the process table to play instead of the platform's own (0: its own).
  int flow = 0;
  // A release platform to run as instead of the build's own (0: its own; 1: Android).
  int releasePlatform = 0;
  // The title screen's look: "base", "ios" or "fixed" (empty: base).
  std::string title;
  // The settings pop-up's layout: "new" or "old" (empty: new).
  std::string settings;
  // Where resources load from: "bundles" (the bundle list, default) or "package".
  std::string res;
  // Log in to the game server and keep cloud copies of the saves.
  bool online = false;
  // The game server's URL when the SDK names none (with --online).
  std::string server;
  // The patch host's base: keep the bundles up to date from it.
  std::string patch;
  // With --patch: download the patch and use it in this start.
  bool patchNow = false;
  // Saved records (key -> record, JSON) written into the data folder before the start.
  std::string playerFile;
  // The log collector's host (http or https): the game's log lines are posted to it.
  std::string logCollector;
  // Java answers laid over the desktop's (as TOLVANE_JAVA_ANSWERS, which this replaces).
  std::string javaAnswersFile;
};

constexpr int kWindowWidth = 540;
constexpr int kWindowHeight = 960;

struct ParseResult {
  Options options;
  std::string error;  // empty when the line was fine
};

ParseResult ParseOptions(const std::vector<std::string>& args);
// http:// or https://, a host, an optional port; no spaces or user part.
bool IsHttpUrl(const std::string& url);
const char* HelpText();

}  // namespace tolvane_app

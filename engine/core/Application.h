#pragma once
// The running application: its folders, platform, frame-rate target, the
// focus / pause / quit notices to behaviours, and the quit request the loop obeys.

#include <string>

#include "engine/core/Multicast.h"

namespace engine {

enum class RuntimePlatform { LinuxPlayer, Android, IPhonePlayer, WindowsPlayer, OSXPlayer, WebGLPlayer };

struct ApplicationSettings {
  // Writable data folder. Empty: $XDG_DATA_HOME/tolvane, else ~/.local/share/tolvane.
  std::string persistentDataPath;
  // Read-only content that ships with the app. Empty: "content" beside the executable.
  std::string streamingAssetsPath;
  // Scratch folder. Empty: "cache" inside the persistent folder.
  std::string temporaryCachePath;
  // Report the phone platform ("Android") so game code takes its phone road.
  bool reportAndroid = false;
  std::string productName = "tolvane";
  std::string companyName = "tolvane";
  std::string identifier = "com.tolvane.game";
  std::string version = "1.0.0";
  std::string systemLanguage = "English";
};

class Application {
 public:
  static void Configure(const ApplicationSettings& settings);
  static const ApplicationSettings& Settings();

  static const std::string& persistentDataPath();
  static const std::string& streamingAssetsPath();
  static const std::string& temporaryCachePath();
  static RuntimePlatform platform();
  // "Android", "LinuxPlayer", ... (the platform's name).
  static std::string platformName();
  static bool isMobilePlatform();
  static bool isEditor() { return false; }
  static bool isPlaying() { return true; }
  static const std::string& productName() { return Settings().productName; }
  static const std::string& companyName() { return Settings().companyName; }
  static const std::string& identifier() { return Settings().identifier; }
  static const std::string& version() { return Settings().version; }
  static const std::string& systemLanguage() { return Settings().systemLanguage; }

  // -1: as fast as the loop can (headless) / the display's pace (window).
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
  static bool runInBackground();
  static void SetRunInBackground(bool on);

  // Asks the loop to stop after the current frame.
  static void Quit(int exitCode = 0);
  static bool quitRequested();
  static int exitCode();

  static bool isFocused();
  static bool isPaused();
  // Delivered by the window backend (or tests): every live behaviour gets
  // OnApplicationFocus / OnApplicationPause; repeated equal values are sent again.
  static void NotifyFocus(bool hasFocus);
  static void NotifyPause(bool paused);
  // OnApplicationQuit to every live behaviour, then quitting(); once per run.
  static void NotifyQuit();

  static Multicast<bool>& focusChanged();
  static Multicast<bool>& pauseChanged();
  static Multicast<>& quitting();

  static void Reset();
};

}  // namespace engine

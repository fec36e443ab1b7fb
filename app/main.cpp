// The host program: reads the command line, starts the engine with a window
// or headless, names the scene to start and runs the frame loop.

#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/DataFolderLock.h"
#include "app/GameLaunch.h"
#include "app/Options.h"
#include "app/PlayerRecords.h"
#include "app/SessionBus.h"
#include "net/base/NetSettings.h"
#include "app/StartChecks.h"
#include "app/StdoutLog.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/host/Engine.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/net/WebRequestManager.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/HeadlessRenderBackend.h"
#include "engine/render/RenderBackend.h"
#include "engine/host/RenderLoop.h"
#include "engine/render/Screen.h"
#include "framework/logging/RemoteLogManager.h"
#include "framework/settings/AppSetting.h"
#include "framework/settings/FrameworkSettings.h"
#include "game/foundation/data/DataManagerPool.h"
#include "game/foundation/config/ConfigRead.h"
#include "game/foundation/data/GameConsts.h"
#include "game/startup/boot/TablesAhead.h"
#include "platform/DesktopPlatform.h"
#include "resources/ShippedBundleCheck.h"

#ifdef TOLVANE_APP_SDL
#include "app/WindowModule.h"
#include "engine/audio/AudioMixer.h"
#endif

namespace {

using tolvane_app::Options;

bool HasDisplay() {
  for (const char* var : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* v = std::getenv(var);
    if (v && *v) return true;
  }
  // SDL's own drivers (offscreen, dummy) stand for a display when asked for.
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  return driver && *driver;
}

std::unique_ptr<engine::RenderBackend> MakeBackend(const Options& o) {
  engine::RenderSettings rs;
  rs.width = o.width;
  rs.height = o.height;
  std::unique_ptr<engine::RenderBackend> backend;
#ifdef TOLVANE_APP_SDL
  // Headless runs that want a screenshot draw real pixels offscreen.
  if (!o.headless || !o.screenshotFile.empty()) {
    std::string why;
    if (const auto* window = tolvane_app::LoadWindowModule(&why))
      backend = window->createBackend(o.headless ? engine::RenderBackendKind::Offscreen
                                                 : engine::RenderBackendKind::Window);
    else
      engine::Debug::LogWarning(why);
  }
  if (backend && !backend->Init(rs)) {
    engine::Debug::LogWarning("the window could not start; running headless");
    backend.reset();
  }
#else
  if (!o.headless) engine::Debug::LogWarning("built without the window backend; running headless");
#endif
  if (!backend) {
    backend = std::make_unique<engine::HeadlessRenderBackend>();
    backend->Init(rs);
  }
  return backend;
}

// A window is pumped and drawn by the engine's window host; any other backend
// (headless, offscreen) is only drawn.
void AttachBackend(engine::RenderBackend& backend) {
#ifdef TOLVANE_APP_SDL
  if (backend.Kind() == engine::RenderBackendKind::Window)
    if (const auto* window = tolvane_app::LoadWindowModule(); window && window->attachWindow(backend)) return;
#endif
  engine::RenderLoop::Attach(&backend);
}

void DetachBackend() {
#ifdef TOLVANE_APP_SDL
  // Only a run that loaded the module attached a window.
  if (const auto* window = tolvane_app::LoadedWindowModule()) window->detachWindow();
#endif
  engine::RenderLoop::Detach();
}

bool ReadFile(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::stringstream ss;
  ss << in.rdbuf();
  out = ss.str();
  return true;
}

// A start that cannot go on: the line on stderr, once, and, for a window run,
// in a message box; the program exits non-zero once it is closed.
void ShowRefusal(const std::string& line, bool window) {
  tolvane_app::StdoutLog::Flush();  // after the log lines before it, as they happened
  std::fprintf(stderr, "tolvane: %s\n", line.c_str());
#ifdef TOLVANE_APP_SDL
  if (window)
    if (const auto* module = tolvane_app::LoadWindowModule()) module->showError("Tolvane cannot start", line.c_str());
#else
  (void)window;
#endif
}

int RefuseStart(const std::string& why, bool window) {
  ShowRefusal("cannot start: " + why, window);
  return 3;
}

}  // namespace

int main(int argc, char** argv) {
  const auto mainStarted = std::chrono::steady_clock::now();
  // However the run ends, what it printed is on stdout.
  tolvane_app::StdoutLog::InstallExitHooks();
  std::vector<std::string> args(argv + 1, argv + argc);
  auto parsed = tolvane_app::ParseOptions(args);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "tolvane: %s\n%s", parsed.error.c_str(), tolvane_app::HelpText());
    return 2;
  }
  Options o = parsed.options;
  if (o.help) {
    std::fputs(tolvane_app::HelpText(), stdout);
    return 0;
  }

  engine::Debug::SetConsoleEnabled(false);
  tolvane_app::StdoutLog::PrintEngineLog();

  // Without a display there is no window to open: play headless and say so.
  if (!o.headless && !HasDisplay()) {
    tolvane_app::StdoutLog::Add({"tolvane: no display found; running headless\n"});
    tolvane_app::StdoutLog::Flush();
    o.headless = true;
  }

  if (!o.headless) tolvane_app::NoSessionBusToAutolaunch();

  // The files the options name are checked before anything starts.
  std::string text;
  if (!o.inputFile.empty()) {
    std::string why = tolvane_app::CheckInputFile(o.inputFile);
    if (why.empty() && !ReadFile(o.inputFile, text)) why = "cannot read input script '" + o.inputFile + "'";
    if (!why.empty()) {
      std::fprintf(stderr, "tolvane: %s\n", why.c_str());
      return 2;
    }
  }
  tolvane_app::PlayerRecords player;
  if (!o.playerFile.empty()) player = tolvane_app::ReadPlayerRecords(o.playerFile);
  for (const std::string& why : {player.error, o.javaAnswersFile.empty() ? std::string()
                                                                        : tolvane_app::CheckJavaAnswers(o.javaAnswersFile)})
    if (!why.empty()) {
      std::fprintf(stderr, "tolvane: %s\n", why.c_str());
      return 2;
    }
  for (auto [file, what] : {std::pair{o.screenshotFile, "screenshot"}, std::pair{o.recordFile, "recording"},
                            std::pair{o.frameTimesFile, "frame times"}}) {
    if (file.empty()) continue;
    std::string why = tolvane_app::CheckOutputFile(file, what);
    if (!why.empty()) {
      std::fprintf(stderr, "tolvane: %s\n", why.c_str());
      return 2;
    }
  }

  engine::EngineSettings settings;
  settings.headless = o.headless;
  settings.seed = o.seed ? o.seed : std::optional<std::uint32_t>(0);
  // A given seed also fixes the game's own draws (names, ranks, rewards), so a run replays.
  if (o.seed) tolvane_app::SeedGameDraws(*o.seed);
  if (!o.dataDir.empty()) settings.application.persistentDataPath = std::filesystem::absolute(o.dataDir).string();
  const std::string content =
      o.contentDir.empty() ? tolvane_app::DefaultContentFolder() : std::filesystem::absolute(o.contentDir).string();
  settings.application.streamingAssetsPath = content;

  // The data folder: usable, and this process's alone for its whole life.
  engine::Application::Configure(settings.application);
  const std::string dataDir = engine::Application::persistentDataPath();
  tolvane_app::DataFolderLock lock;
  std::string why = tolvane_app::PrepareDataFolder(dataDir);
  if (why.empty()) why = lock.Acquire(dataDir);
  if (why.empty()) why = tolvane_app::CheckContentFolder(content);
  // Read by the desktop Java layer when the game starts it.
  if (!o.javaAnswersFile.empty())
    setenv(platform::DesktopPlatform::kAnswersVariable, std::filesystem::absolute(o.javaAnswersFile).c_str(), 1);
  const std::string platformRoot = tolvane_app::PlatformContentRoot(content, !o.contentDir.empty());
  if (why.empty() && !o.demo) why = tolvane_app::CheckDesktopJava(platformRoot + "/platform/desktop-java.json");
  if (!why.empty()) return RefuseStart(why, !o.headless);
  // A first start checks every shipped bundle in full: their digests are
  // taken while the engine and the game's first frames start.
  // Only the game's own folder is on its bundle list; with several games, the
  // road's choice is not known yet and the whole content folder is read.
  if (!o.demo) {
    const auto config = Tolvane::TablesAhead::ShippedConfigBundle(content);
    GameFramework::ShippedBundleCheck::TakeDigestsAhead(
        config ? std::filesystem::path(*config).parent_path().parent_path().string() : content,
        dataDir + "/" + GameFramework::ShippedBundleCheck::kRecordName);
  }
  // The tables are parsed meanwhile too, ready for the road's tables step, and
  // the default fonts read for the first screen's text.
  if (!o.demo) Tolvane::TablesAhead::Start(content);
  engine::FontLibrary::ReadDefaultsAhead();
  // However the run ends, their threads are done before the process's own clean-up.
  struct ReadsAheadDone {
    ~ReadsAheadDone() {
      GameFramework::ShippedBundleCheck::WaitForDigestsAhead();
      GameFramework::ConfigRead::WaitForReadAhead();
    }
  } readsAheadDone;

  // A window opens at a size that fits a common screen; the canvas scales.
  if (!o.headless && !o.sizeGiven) {
    o.width = tolvane_app::kWindowWidth;
    o.height = tolvane_app::kWindowHeight;
  }
  auto backend = MakeBackend(o);
  if (!o.headless && backend->Kind() != engine::RenderBackendKind::Window) o.headless = true;
  // Stopped from outside (SIGTERM, Ctrl-C), a headless run still writes its
  // lines; a window closes on them as its player would close it.
  if (o.headless) tolvane_app::StdoutLog::InstallStopHooks();
  settings.headless = o.headless;
  // A window on the fixed step runs the frames a headless run does.
  settings.fixedStepInWindow = o.fixedStep;
  engine::Engine::Init(settings);
  engine::Screen::SetResolution(o.width, o.height);

  std::unique_ptr<engine::InputScript> script;
  if (!o.inputFile.empty()) script = std::make_unique<engine::InputScript>(engine::InputScript::Parse(text));
  std::unique_ptr<engine::InputRecorder> recorder;
  if (!o.recordFile.empty()) recorder = std::make_unique<engine::InputRecorder>();

  // The script's events enter before the input phase applies them, beside the
  // window's (which the engine's window host pumps); the recorder hears both
  // as they are applied.
  engine::FrameLoop::Instance().AddSystem(engine::FramePhase::Input, [&] {
    if (script) script->Feed(engine::Time::FrameCount());
  }, -100);
  // The game server, the patch host and the log collector reply in real time.
  if ((o.online || !o.patch.empty() || !o.logCollector.empty()) && o.headless) tolvane_app::WaitForTransfersEachFrame();
  // Runs that go to the web load its library on a thread of their own meanwhile.
  if (o.online || !o.patch.empty() || !o.logCollector.empty()) engine::WebRequestManager::LoadWebAhead();
  AttachBackend(*backend);

  // A frame's wall time runs from one input phase to the next: everything the
  // frame does, drawing included.
  std::vector<long> frameMicros;
  std::chrono::steady_clock::time_point frameStart{};
  if (!o.frameTimesFile.empty())
    engine::FrameLoop::Instance().AddSystem(engine::FramePhase::Input, [&] {
      const auto now = std::chrono::steady_clock::now();
      if (frameStart.time_since_epoch().count() != 0)
        frameMicros.push_back(
            static_cast<long>(std::chrono::duration_cast<std::chrono::microseconds>(now - frameStart).count()));
      frameStart = now;
    }, -1000);

  // Headless, a run must end on its own: without --frames it stops 600 frames
  // after the script's last event.
  int frames = o.frames;
  if (frames < 0 && o.headless) frames = (script ? script->LastFrame() : 0) + 600;

#ifdef TOLVANE_APP_SDL
  if (!o.headless)
    if (const auto* window = tolvane_app::LoadWindowModule()) engine::AudioMixer::Instance().SetOutput(window->openAudio());
#endif
  auto& net = GameFramework::NetSettings::Instance();
  net.online = o.online;
  if (!o.server.empty()) net.fallbackUserDataUrl = o.server;
  net.patchBaseUrl = o.patch;
  net.patchForced = o.patchNow;
  // A fixed day: noon of it, then the game's own real time (fixed frames headless).
  if (o.todayYear) tolvane_app::StartClockAt(o.todayYear, o.todayMonth, o.todayDay);
  GameFramework::AppSetting::SetReleasePlatformChoice(static_cast<GameFramework::EReleasePlatform>(o.releasePlatform));
  GameFramework::AppSetting::SetUseNewRes(o.res == "package");
  tolvane_app::LaunchGame(platformRoot, o.demo, o.flow, o.title, o.settings);
  // The player's records, once the game has named the records it keeps and
  // before it reads them: a key it does not keep, or a field its fresh record
  // lacks or holds as another kind, writes nothing.
  if (!o.playerFile.empty()) {
    std::string bad = tolvane_app::CheckPlayerRecordKeys(
        player, GameFramework::DataManagerPool::TypeNames(Tolvane::GameIdentity::Name));
    if (bad.empty())
      bad = tolvane_app::CheckPlayerRecordFields(player, [](const std::string& key) {
        return GameFramework::DataManagerPool::FreshRecord(Tolvane::GameIdentity::Name, key);
      });
    const int refusal = bad.empty() ? 3 : 2;
    if (bad.empty()) bad = tolvane_app::WritePlayerRecords(player, dataDir);
    if (!bad.empty()) {
      engine::Engine::Shutdown();
      tolvane_app::StopGame();
      DetachBackend();
      backend->Shutdown();
      if (refusal == 2) {
        tolvane_app::StdoutLog::Flush();
        std::fprintf(stderr, "tolvane: %s\n", bad.c_str());
        return 2;
      }
      return RefuseStart(bad, !o.headless);
    }
  }
  // On request only: every log line leaves the machine.
  if (!o.logCollector.empty()) {
    std::string host = o.logCollector;
    while (!host.empty() && host.back() == '/') host.pop_back();
    GameFramework::FrameworkSettings::Instance().logCollectorHost = host;
    GameFramework::RemoteLogManager::Instance();
  }
  // The start as a player in a hurry sees it: the title's start tapped the
  // frame it shows (again each half second while the hub is not open), and the
  // run ends at the hub's first whole frame, with the time since main.
  int nextTitleTap = 0;
  if (o.untilHome)
    engine::FrameLoop::Instance().AddSystem(engine::FramePhase::Draw, [mainStarted, &nextTitleTap] {
      if (engine::Application::quitRequested()) return;
      if (tolvane_app::HomeHubShown()) {
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - mainStarted).count();
        char line[96];
        const int n = std::snprintf(line, sizeof line, "[%d] home hub shown %.3f ms after main\n",
                                    engine::Time::FrameCount(), ms);
        // Read off the pipe the moment it comes.
        tolvane_app::StdoutLog::Add({std::string_view(line, static_cast<size_t>(n))});
        tolvane_app::StdoutLog::Flush();
        engine::Application::Quit(0);
      } else if (engine::Time::FrameCount() >= nextTitleTap && tolvane_app::TapTitleStart()) {
        nextTitleTap = engine::Time::FrameCount() + 30;
      }
    }, 1000000);
  engine::Engine::Run(frames);
  engine::Engine::Shutdown();
  tolvane_app::StopGame();
  DetachBackend();
  tolvane_app::StdoutLog::Flush();  // before anything on stderr

  int rc = engine::Application::exitCode();
  // The road stopped on a file it could not use, or on an option the content lacks.
  if (tolvane_app::StartFailed()) {
    ShowRefusal(tolvane_app::StartFailureMessage(), !o.headless);
    rc = rc ? rc : tolvane_app::StartFailureExitCode();
  }
  if (!o.screenshotFile.empty() && !backend->SaveScreenshot(o.screenshotFile)) {
    std::fprintf(stderr, "tolvane: could not write the screenshot '%s'\n", o.screenshotFile.c_str());
    rc = rc ? rc : 1;
  }
  if (!o.frameTimesFile.empty()) {
    std::ofstream out(o.frameTimesFile, std::ios::trunc);
    for (long us : frameMicros) out << us << "\n";
    if (!out) {
      std::fprintf(stderr, "tolvane: could not write the frame times '%s'\n", o.frameTimesFile.c_str());
      rc = rc ? rc : 1;
    }
  }
  if (recorder) {
    std::ofstream out(o.recordFile, std::ios::binary | std::ios::trunc);
    out << recorder->Text();
    if (!out) {
      std::fprintf(stderr, "tolvane: could not write the recording '%s'\n", o.recordFile.c_str());
      rc = rc ? rc : 1;
    }
  }
  backend->Shutdown();
  return rc;
}

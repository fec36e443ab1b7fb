/*
 * Runs the whole game in the calling process with a fixed seed and a 720x1280 picture, and gives
 * look control after each engine step. The engine is initialised first, then a render backend is
 * attached, and only then is the game launched.
 */
#include "tests/e2e/driver/GameInProcess.h"

#include <filesystem>
#include <fstream>
#include <memory>

#include "app/GameLaunch.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/host/Engine.h"
#include "engine/host/RenderLoop.h"
#include "engine/render/HeadlessRenderBackend.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Screen.h"

namespace e2e {

int RunGameInProcess(const std::string& dataDir, const std::string& notesFile,
                     const std::function<bool(int frame)>& look, int flow) {
  engine::Debug::SetConsoleEnabled(false);
  engine::EngineSettings settings;
  settings.headless = true;
  settings.seed = 1;
  settings.application.persistentDataPath = std::filesystem::absolute(dataDir).string();
  const std::string content = tolvane_app::DefaultContentFolder();
  settings.application.streamingAssetsPath = content;
  engine::Engine::Init(settings);
  engine::Screen::SetResolution(720, 1280);
  engine::RenderSettings rs;
  rs.width = 720;
  rs.height = 1280;
  std::unique_ptr<engine::RenderBackend> backend;
#if TOLVANE_E2E_SDL
  backend = engine::CreateRenderBackend(engine::RenderBackendKind::Offscreen);
#endif
  // Headless where no offscreen video starts.
  if (!backend || !backend->Init(rs)) {
    // Reached both when no offscreen backend was built in or created and when its Init failed.
    backend = std::make_unique<engine::HeadlessRenderBackend>();
    backend->Init(rs);
  }
  engine::RenderLoop::Attach(backend.get());
  tolvane_app::LaunchGame(tolvane_app::PlatformContentRoot(content, false), false, flow);
  // Frames count from 1, and the end of the game is checked before look, which therefore never
  // sees a step on which the game ended. If look returns false at frame 3, the engine makes 6
  // steps in all, with the three below.
  for (int frame = 1;; ++frame) {
    engine::Engine::Step();
    if (tolvane_app::StartFailed() || engine::Application::quitRequested()) {
      // Appended, so notes already in the file stay.
      std::ofstream(notesFile, std::ios::app) << "stop the game ended\n";
      break;
    }
    if (!look(frame)) break;
  }
  for (int i = 0; i < 3; ++i) engine::Engine::Step();  // a picture asked for last is written
  engine::Engine::Shutdown();
  // The loop was given a plain pointer, so it lets go of the backend before this function shuts it
  // down and frees it.
  engine::RenderLoop::Detach();
  backend->Shutdown();
  // Also 0 when the start failed: only the note tells the caller.
  return 0;
}

}  // namespace e2e

// The window module's side: SDL's render backend, window host and sound
// behind the table the host program looks up. Linked into the module only;
// the engine it calls is the host's own.

#include <SDL.h>

#include "app/WindowModule.h"
#include "engine/audio/AudioOutputSdl.h"
#include "engine/host/SdlWindowApp.h"
#include "engine/render/SdlRenderBackend.h"

namespace {

bool AttachWindow(engine::RenderBackend& backend) {
  if (backend.Kind() != engine::RenderBackendKind::Window) return false;
  auto* sdl = dynamic_cast<engine::SdlRenderBackend*>(&backend);
  if (!sdl) return false;
  engine::SdlWindowApp::Attach(*sdl);
  return true;
}

const tolvane_app::WindowModule kModule{
    [](engine::RenderBackendKind kind) { return engine::CreateRenderBackend(kind); },
    AttachWindow,
    [] { engine::SdlWindowApp::Detach(); },
    []() -> std::unique_ptr<engine::AudioOutput> { return engine::AudioOutputSdl::Open(); },
    [](const char* title, const char* text) { SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, text, nullptr); },
};

}  // namespace

extern "C" __attribute__((visibility("default"))) const tolvane_app::WindowModule* tolvane_window_module() {
  return &kModule;
}

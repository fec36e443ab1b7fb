#pragma once
// The window backend as a module of its own: the SDL libraries (video, audio,
// images, fonts) and everything they pull in load only when a run draws real
// pixels, so a headless start pays for none of them. The host and the module
// are built together from one tree, so C++ types cross between them as they are.

#include <memory>
#include <string>

#include "engine/audio/AudioOutput.h"
#include "engine/render/RenderBackend.h"

namespace tolvane_app {

struct WindowModule {
  // A window or offscreen backend, not yet started.
  std::unique_ptr<engine::RenderBackend> (*createBackend)(engine::RenderBackendKind kind);
  // A started window backend is pumped and drawn by the window host: false for
  // any other backend, which the caller attaches to the render loop itself.
  bool (*attachWindow)(engine::RenderBackend& backend);
  void (*detachWindow)();
  // The sound device; nullptr (with a log line) when there is none.
  std::unique_ptr<engine::AudioOutput> (*openAudio)();
  void (*showError)(const char* title, const char* text);
};

// The module's one entry point, looked up by this name.
inline constexpr const char* kWindowModuleEntry = "tolvane_window_module";
using WindowModuleEntry = const WindowModule* (*)();

// The module beside the running program, loaded on the first call; nullptr
// (with the reason in `why`) when it is missing or does not load.
const WindowModule* LoadWindowModule(std::string* why = nullptr);
// The module if an earlier call loaded it; never loads it.
const WindowModule* LoadedWindowModule();

}  // namespace tolvane_app

// Finds the window module beside the running program and loads it once.

#include <dlfcn.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/WindowModule.h"

namespace tolvane_app {

namespace {

struct Loaded {
  const WindowModule* module = nullptr;
  std::string why;
};

Loaded Load() {
  Loaded out;
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) {
    out.why = "the program's own folder is unknown (" + ec.message() + ")";
    return out;
  }
  const std::string path = (exe.parent_path() / "tolvane_window.so").string();
  // Bound now, so a module that does not fit this program fails here, not at a later call.
  void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* e = ::dlerror();
    out.why = "the window module did not load: " + std::string(e ? e : path);
    return out;
  }
  auto entry = reinterpret_cast<WindowModuleEntry>(::dlsym(handle, kWindowModuleEntry));
  out.module = entry ? entry() : nullptr;
  if (!out.module) out.why = "the window module '" + path + "' has no entry point";
  // Kept for the process's life: SDL's own clean-up runs at exit.
  return out;
}

std::atomic<const WindowModule*> loadedModule{nullptr};

}  // namespace

const WindowModule* LoadWindowModule(std::string* why) {
  static const Loaded loaded = [] {
    Loaded l = Load();
    loadedModule = l.module;
    return l;
  }();
  if (why) *why = loaded.why;
  return loaded.module;
}

const WindowModule* LoadedWindowModule() { return loadedModule; }

}  // namespace tolvane_app

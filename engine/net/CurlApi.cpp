#include "engine/net/CurlApi.h"

#include <dlfcn.h>

#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <type_traits>

#include "engine/core/Debug.h"

namespace engine::detail {

namespace {

constexpr const char* kLibrary = "libcurl.so.4";

struct State {
  std::string library = kLibrary;
  std::once_flag once;
  CurlApi api{};
  bool loaded = false;
  std::string error;
};
// Never destroyed: the transfer thread may still use the table while the
// exit's destructors run.
State* state = new State();

struct Ahead {
  std::mutex mutex;
  std::condition_variable done;
  bool started = false;
  bool running = false;
};
Ahead& AheadLoad() {
  static Ahead* ahead = new Ahead();
  return *ahead;
}
thread_local bool onAheadThread = false;

void Load(State& s) {
  s.loaded = LoadCurlFrom(s.library.c_str(), s.api, s.error);
  if (s.loaded && s.api.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
    s.loaded = false;
    s.error = "curl_global_init failed";
  }
  if (!s.loaded) {
    Debug::LogError("WebRequest: no web library (" + s.error + "); every web request fails, local files still read");
    return;
  }
  // The exit waits for the load before the TLS library's own clean-up, which
  // the set-up above has just registered and which runs first.
  if (onAheadThread) std::atexit(&WaitForCurlAhead);
}

}  // namespace

bool LoadCurlFrom(const char* library, CurlApi& api, std::string& error) {
  void* lib = ::dlopen(library, RTLD_NOW | RTLD_LOCAL);
  if (!lib) {
    const char* why = ::dlerror();
    error = why ? why : std::string("cannot load ") + library;
    return false;
  }
  bool whole = true;
  auto resolve = [&](auto& fn, const char* name) {
    void* symbol = ::dlsym(lib, name);
    if (!symbol && whole) {
      error = std::string(library) + " has no " + name;
      whole = false;
    }
    fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(symbol);
  };
  resolve(api.global_init, "curl_global_init");
  resolve(api.easy_init, "curl_easy_init");
  resolve(api.easy_setopt, "curl_easy_setopt");
  resolve(api.easy_getinfo, "curl_easy_getinfo");
  resolve(api.easy_pause, "curl_easy_pause");
  resolve(api.easy_cleanup, "curl_easy_cleanup");
  resolve(api.slist_append, "curl_slist_append");
  resolve(api.slist_free_all, "curl_slist_free_all");
  resolve(api.multi_init, "curl_multi_init");
  resolve(api.multi_add_handle, "curl_multi_add_handle");
  resolve(api.multi_remove_handle, "curl_multi_remove_handle");
  resolve(api.multi_perform, "curl_multi_perform");
  resolve(api.multi_info_read, "curl_multi_info_read");
  resolve(api.multi_poll, "curl_multi_poll");
  resolve(api.multi_wakeup, "curl_multi_wakeup");
  resolve(api.multi_cleanup, "curl_multi_cleanup");
  if (!whole) {
    ::dlclose(lib);
    api = {};
  }
  // A loaded library stays for the process: curl has no way back from its
  // global set-up.
  return whole;
}

const CurlApi* Curl() {
  State& s = *state;
  std::call_once(s.once, Load, std::ref(s));
  return s.loaded ? &s.api : nullptr;
}

const std::string& CurlLoadError() {
  Curl();
  return state->error;
}

void LoadCurlAhead() {
  Ahead& a = AheadLoad();
  {
    std::lock_guard lock(a.mutex);
    if (a.started) return;
    a.started = a.running = true;
  }
  // A run that ends while the load is still under way waits for it, rather
  // than tearing down the libraries under the loading thread.
  std::atexit(&WaitForCurlAhead);
  std::thread([] {
    onAheadThread = true;
    Curl();
    Ahead& a = AheadLoad();
    std::lock_guard lock(a.mutex);
    a.running = false;
    a.done.notify_all();
  }).detach();
}

void WaitForCurlAhead() {
  Ahead& a = AheadLoad();
  std::unique_lock lock(a.mutex);
  a.done.wait(lock, [&] { return !a.running; });
}

void ReloadCurlForTest(const char* library) {
  state = new State();
  state->library = library;
}

}  // namespace engine::detail

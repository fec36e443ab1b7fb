/*
 * Loads, unloads and tracks scenes through one process-wide state. A name is resolved to a builder
 * when the load is requested; DoLoad then unloads old scenes if needed, runs the builder and
 * raises the events. Synchronous requests made inside a frame or during a load wait in a queue for
 * DrainSync, and asynchronous ones wait for PollAsync, both driven by the frame loop. The scene
 * for surviving objects is held apart from the ordinary list.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/CoreSystems.h"
#include "engine/core/Debug.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {
// A queued request. Synchronous loads carry no op, and unloads carry no builder.
struct Pending {
  std::string name;
  LoadSceneMode mode;
  SceneBuilder builder;
  AsyncOperationPtr op;
  bool unload = false;
};

struct State {
  std::unordered_map<std::string, SceneBuilder> builders;
  std::vector<std::pair<int, SceneProvider>> providers;
  int nextProvider = 1;
  std::vector<std::unique_ptr<Scene>> scenes;
  // Kept out of scenes so that counting, lookup by name and single loads pass over it.
  std::unique_ptr<Scene> keep;
  Scene* active = nullptr;
  int nextBuildIndex = 0;
  // Nesting depth of loads in progress; above zero, LoadScene queues instead of loading at once.
  int loading = 0;
  std::vector<Pending> sync, async;
  std::vector<std::function<void()>> beforeHooks, afterHooks;
  bool firstLoadDone = false;
  Multicast<Scene&, LoadSceneMode> loaded;
  Multicast<Scene&> unloaded;
  Multicast<Scene*, Scene*> activeChanged;
};
// Never destroyed: objects still alive at exit must not outlive it.
State& S() {
  static State* s = new State;
  return *s;
}

SceneBuilder Resolve(const std::string& name) {
  auto& s = S();
  if (auto it = s.builders.find(name); it != s.builders.end()) return it->second;
  // Iterates over a copy, so a provider that adds or removes providers while being asked does not
  // invalidate the loop.
  auto providers = s.providers;
  for (auto& [id, p] : providers)
    if (SceneBuilder b = p(name)) return b;
  return nullptr;
}

void LogUnknown(const std::string& name) {
  Debug::LogError("Scene '" + name +
                  "' couldn't be loaded because it has not been registered and no asset bundle provides it.");
}

void SetActive(Scene* scene) {
  auto& s = S();
  if (s.active == scene) return;
  Scene* old = s.active;
  s.active = scene;
  s.activeChanged.Invoke(old, scene);
}

void Unload(Scene* scene) {
  auto& s = S();
  // Runs while the scene is still listed, so destroy callbacks can still look it up.
  scene->DestroyAll();
  scene->SetLoaded(false);
  auto it = std::find_if(s.scenes.begin(), s.scenes.end(), [&](auto& p) { return p.get() == scene; });
  if (it == s.scenes.end()) return;
  // Holds the scene past its removal from the list, so unload listeners receive a live object; it
  // is deleted on return.
  std::unique_ptr<Scene> owned = std::move(*it);
  s.scenes.erase(it);
  // Falls back to the oldest remaining scene. Unloading A then B from a list of both, with A
  // active, makes B active and then nothing.
  if (s.active == scene) s.active = s.scenes.empty() ? nullptr : s.scenes.front().get();
  s.unloaded.Invoke(*owned);
}

void RunHooks(std::vector<std::function<void()>>& hooks) {
  // Taken out first, so each hook runs once and the list can be touched safely from inside a hook.
  auto list = std::move(hooks);
  hooks.clear();
  for (auto& h : list) {
    try {
      h();
    } catch (const std::exception& e) {
      // A hook that throws a std::exception is logged and the remaining ones still run.
      Debug::LogException(e);
    }
  }
}

void DoLoad(const std::string& name, LoadSceneMode mode, const SceneBuilder& builder) {
  auto& s = S();
  const bool first = !s.firstLoadDone;
  // Set before the hooks run, so a load started by a hook is not taken for the first one again.
  s.firstLoadDone = true;
  if (first) RunHooks(s.beforeHooks);
  ++s.loading;
  // Weak, because a single load destroys the old active scene; listeners then get nullptr as the
  // old scene, not a dangling pointer.
  Ref<Scene> before(s.active);
  if (mode == LoadSceneMode::Single) {
    std::vector<Scene*> old;
    // Unload erases from s.scenes, so the pointers are copied before the loop.
    for (auto& sc : s.scenes) old.push_back(sc.get());
    for (Scene* sc : old) Unload(sc);
  }
  // An additive load leaves the active scene as it was, unless there was none, in which case the
  // new scene takes over.
  Scene* restore = mode == LoadSceneMode::Additive ? s.active : nullptr;
  s.scenes.push_back(std::make_unique<Scene>(name, s.nextBuildIndex++));
  Scene* scene = s.scenes.back().get();
  {
    ConstructionScope scope;
    s.active = scene;  // roots made by the builder land here
    try {
      builder(*scene);
    } catch (const std::exception& e) {
      // A failed builder does not cancel the load: whatever it built stays and the events below
      // still fire.
      Debug::LogException(e);
    }
    scene->SetLoaded(true);
    // Done before the scope closes, so during Awake in an additive load the active scene is
    // already the earlier one again.
    s.active = restore ? restore : scene;
  }  // Awake and OnEnable run here
  if (first) RunHooks(s.afterHooks);
  --s.loading;
  // Compares the states before and after the whole load, so an additive load that restored the
  // active scene raises no change event.
  if (s.active != before.Get()) s.activeChanged.Invoke(before.Get(), s.active);
  s.loaded.Invoke(*scene, mode);
}

// Runs queued synchronous loads (end of frame, or after a load that queued more).
void DrainSync() {
  auto& s = S();
  // Each load may queue another from its Awake. The limit of 16 stops scenes that keep loading
  // each other from hanging the frame; the rest stay queued.
  for (int guard = 0; guard < 16 && !s.sync.empty(); ++guard) {
    // Moved out and erased first, since DoLoad holds references to the name and builder while new
    // requests may reallocate the queue.
    Pending p = std::move(s.sync.front());
    s.sync.erase(s.sync.begin());
    DoLoad(p.name, p.mode, p.builder);
  }
}

void PollAsync() {
  auto& s = S();
  if (s.async.empty()) return;
  // Requests made while this batch runs go into the emptied queue and wait for a later poll.
  auto list = std::move(s.async);
  s.async.clear();
  std::vector<Pending> keepWaiting;
  for (auto& p : list) {
    p.op->SetProgress(0.9f);
    // Only loads can be held back by the activation flag; unloads go ahead regardless.
    if (!p.unload && !p.op->AllowSceneActivation()) {
      keepWaiting.push_back(std::move(p));
      continue;
    }
    if (p.unload) {
      // Looked up again because the scene may have gone since the request; the operation completes
      // either way.
      if (Scene* sc = SceneManager::GetSceneByName(p.name)) Unload(sc);
    } else {
      DoLoad(p.name, p.mode, p.builder);
    }
    p.op->Complete();
  }
  for (auto& p : keepWaiting) s.async.insert(s.async.begin(), std::move(p));
}

bool g_registered = false;
void EnsureRegistered() {
  if (g_registered) return;
  g_registered = true;
  auto& loop = FrameLoop::Instance();
  loop.AddSystem(FramePhase::EarlyUpdate, PollAsync, 100);
  loop.AddSystem(FramePhase::Destroy, DrainSync, 100);
}
}  // namespace

void SceneManager::RegisterScene(const std::string& name, SceneBuilder builder) {
  S().builders[name] = std::move(builder);
}

bool SceneManager::CanLoad(const std::string& name) { return static_cast<bool>(Resolve(name)); }

int SceneManager::AddSceneProvider(SceneProvider provider) {
  int id = S().nextProvider++;
  S().providers.emplace_back(id, std::move(provider));
  return id;
}

void SceneManager::AddLoadHook(LoadHook when, std::function<void()> hook) {
  auto& s = S();
  // Late hooks are dropped, as their moment has passed.
  if (s.firstLoadDone) return;
  (when == LoadHook::BeforeSceneLoad ? s.beforeHooks : s.afterHooks).push_back(std::move(hook));
}

void SceneManager::RemoveSceneProvider(int id) {
  std::erase_if(S().providers, [id](auto& p) { return p.first == id; });
}

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
  EnsureRegistered();
  SceneBuilder builder = Resolve(name);
  if (!builder) {
    LogUnknown(name);
    return;
  }
  auto& s = S();
  if (FrameLoop::Instance().InFrame() || s.loading > 0) {
    // The builder is stored already resolved, so registering the name again before the queue
    // drains does not change what gets loaded.
    s.sync.push_back({name, mode, std::move(builder), nullptr, false});
    return;
  }
  DoLoad(name, mode, builder);
  // Picks up loads that the builder, Awake or an after-load hook queued while this one was
  // running.
  DrainSync();
}

AsyncOperationPtr SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
  EnsureRegistered();
  CoreSystems::Ensure();
  SceneBuilder builder = Resolve(name);
  if (!builder) {
    LogUnknown(name);
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  S().async.push_back({name, mode, std::move(builder), op, false});
  return op;
}

AsyncOperationPtr SceneManager::UnloadSceneAsync(const std::string& name) {
  EnsureRegistered();
  if (!GetSceneByName(name)) {
    Debug::LogError("Scene '" + name + "' is not loaded and cannot be unloaded.");
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  S().async.push_back({name, LoadSceneMode::Additive, nullptr, op, true});
  return op;
}

Scene* SceneManager::CreateScene(const std::string& name) {
  auto& s = S();
  s.scenes.push_back(std::make_unique<Scene>(name, -1));
  Scene* scene = s.scenes.back().get();
  scene->SetLoaded(true);
  // Becomes active only when nothing else is. This path raises no sceneLoaded event and does not
  // use up the first-load hooks.
  if (!s.active) SetActive(scene);
  return scene;
}

Scene* SceneManager::GetActiveScene() {
  auto& s = S();
  if (!s.active) {
    // Objects made before any load live in an empty default scene.
    if (s.scenes.empty()) {
      s.scenes.push_back(std::make_unique<Scene>("Untitled", -1));
      s.scenes.back()->SetLoaded(true);
    }
    s.active = s.scenes.front().get();
  }
  return s.active;
}

bool SceneManager::SetActiveScene(Scene* scene) {
  auto& s = S();
  // A scene still being built is not yet marked loaded, so it is refused, as is the one for
  // surviving objects.
  if (!scene || !scene->isLoaded() || scene == s.keep.get()) return false;
  SetActive(scene);
  return true;
}

Scene* SceneManager::GetSceneByName(const std::string& name) {
  for (auto& sc : S().scenes)
    if (sc->Name() == name) return sc.get();
  return nullptr;
}

int SceneManager::sceneCount() { return static_cast<int>(S().scenes.size()); }

Scene* SceneManager::GetSceneAt(int index) {
  auto& s = S();
  return index >= 0 && index < static_cast<int>(s.scenes.size()) ? s.scenes[index].get() : nullptr;
}

Scene* SceneManager::DontDestroyOnLoadScene() {
  auto& s = S();
  if (!s.keep) {
    s.keep = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    s.keep->SetLoaded(true);
  }
  return s.keep.get();
}

std::vector<Scene*> SceneManager::AllScenes() {
  auto& s = S();
  std::vector<Scene*> out;
  for (auto& sc : s.scenes) out.push_back(sc.get());
  if (s.keep) out.push_back(s.keep.get());
  return out;
}

Multicast<Scene&, LoadSceneMode>& SceneManager::sceneLoaded() { return S().loaded; }
Multicast<Scene&>& SceneManager::sceneUnloaded() { return S().unloaded; }
Multicast<Scene*, Scene*>& SceneManager::activeSceneChanged() { return S().activeChanged; }

void SceneManager::UnloadAll() {
  auto& s = S();
  // Dropped first, so that no waiting load can bring a scene back after the teardown.
  s.sync.clear();
  s.async.clear();
  std::vector<Scene*> loaded;
  for (auto& sc : s.scenes) loaded.push_back(sc.get());
  // Newest scene first, from a copied list because Unload erases entries; the surviving objects go
  // last.
  for (auto it = loaded.rbegin(); it != loaded.rend(); ++it) Unload(*it);
  if (s.keep) s.keep->DestroyAll();
  s.active = nullptr;
}

void SceneManager::Reset() {
  auto& s = S();
  s.sync.clear();
  s.async.clear();
  s.active = nullptr;
  // Plain deletion: no callbacks into code that is being reset too.
  auto scenes = std::move(s.scenes);
  // The list is already empty while the scenes are deleted, so code run by their destructors finds
  // none of them through it.
  s.scenes.clear();
  scenes.clear();
  s.keep.reset();
  s.builders.clear();
  s.providers.clear();
  s.loaded.Clear();
  s.unloaded.Clear();
  s.activeChanged.Clear();
  s.nextBuildIndex = 0;
  s.loading = 0;
  s.beforeHooks.clear();
  s.afterHooks.clear();
  s.firstLoadDone = false;
}

}  // namespace engine

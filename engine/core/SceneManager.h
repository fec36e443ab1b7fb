#pragma once
// Named scenes built by registered builders (or scene templates supplied by
// providers such as asset bundles); single and additive loads, synchronous and
// asynchronous; the scene that survives loads.

#include <functional>
#include <string>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Multicast.h"
#include "engine/core/Scene.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

// Run-on-load hooks: once per run, around the first scene load.
enum class LoadHook {
  BeforeSceneLoad,  // before the first scene is built
  AfterSceneLoad,   // after its objects' Awake/OnEnable, before sceneLoaded and Start
};

// Fills a freshly created scene; the scene is the active one while it runs,
// so GameObject::Create puts roots into it. Awake runs after the builder.
using SceneBuilder = std::function<void(Scene&)>;
// Returns a builder for a scene name it knows, or an empty function.
using SceneProvider = std::function<SceneBuilder(const std::string& name)>;

class SceneManager {
 public:
  static void RegisterScene(const std::string& name, SceneBuilder builder);
  static bool CanLoad(const std::string& name);
  // Providers are asked in the order added for names not registered.
  static int AddSceneProvider(SceneProvider provider);
  // Hooks added after the first load never run.
  static void AddLoadHook(LoadHook when, std::function<void()> hook);
  static void RemoveSceneProvider(int id);

  // Outside a frame the load happens at once; inside a frame it happens at
  // the end of the frame, after deferred destroys (so the caller is never
  // destroyed under its own feet). Unknown names: an error line, no change.
  static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  // Completes on a later frame; holds at progress 0.9 while the operation's
  // scene activation is not allowed. nullptr (and an error line) when the
  // name is unknown.
  static AsyncOperationPtr LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  static AsyncOperationPtr UnloadSceneAsync(const std::string& name);
  // An empty scene added beside the loaded ones.
  static Scene* CreateScene(const std::string& name);

  static Scene* GetActiveScene();
  static bool SetActiveScene(Scene* scene);
  static Scene* GetSceneByName(const std::string& name);
  static int sceneCount();
  static Scene* GetSceneAt(int index);
  // The scene that holds DontDestroyOnLoad objects (never counted or unloaded).
  static Scene* DontDestroyOnLoadScene();

  static Multicast<Scene&, LoadSceneMode>& sceneLoaded();
  static Multicast<Scene&>& sceneUnloaded();
  static Multicast<Scene*, Scene*>& activeSceneChanged();

  // Destroys every object of every scene, the DontDestroyOnLoad one too, with
  // OnDisable/OnDestroy (the program is ending).
  static void UnloadAll();
  // Destroys every scene and forgets builders, providers and listeners.
  static void Reset();
  // Every loaded scene plus the DontDestroyOnLoad one, in load order.
  static std::vector<Scene*> AllScenes();
};

}  // namespace engine

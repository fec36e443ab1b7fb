#pragma once
// The process-wide module registry and frame loop of the framework. Modules
// are created on first request, kept in descending priority (creation order
// among equals), initialised through completion callbacks, started, ticked
// every frame head to tail and shut down tail to head.
//
// Reflection stands in as an explicit registry: a module type must live in
// the framework's namespaces ("GameFramework." + ...) and be registered with
// RegisterModuleType<T>() by the library that defines it. The framework's own
// modules are registered on first use.

#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "framework/Delegate.h"
#include "framework/GameFrameModule.h"
#include "framework/base/TypeName.h"

namespace GameFramework {

class GameFrameEntry {
 public:
  using Factory = std::function<std::unique_ptr<GameFrameModule>()>;

  template <class T>
  static void RegisterModuleType() {
    static_assert(std::is_base_of_v<GameFrameModule, T>);
    RegisterModuleType(TypeName::Of<T>(), [] { return std::unique_ptr<GameFrameModule>(new T()); });
  }
  static void RegisterModuleType(const std::string& fullName, Factory factory);

  // The module of exact type T, created and registered when there is none (never initialised here).
  template <class T>
  static T* GetModule() {
    GameFrameModule* m = GetModuleByKey(ResolveType(TypeName::Of<T>()), &typeid(T));
    T* typed = dynamic_cast<T*>(m);
    if (!typed) throw std::bad_cast();
    return typed;
  }
  template <class T>
  static T* HaveModule() {
    return dynamic_cast<T*>(HaveModuleByKey(ResolveType(TypeName::Of<T>())));
  }
  template <class T>
  static void ShutdownModule() {
    ShutdownModuleByKey(ResolveType(TypeName::Of<T>()));
  }
  // The same by type name ("TimeModule" or a dotted full name), for callers that
  // cannot see the module's class (the start-up chain reaches the resource and UI modules so).
  static GameFrameModule* GetModule(std::string_view typeName);
  static GameFrameModule* HaveModule(std::string_view typeName);

  // All modules, head (highest priority) first.
  static std::deque<GameFrameModule*> GetAllModule();
  static void Initialize(GameFrameModule* module, std::function<void()> onInitialised, const ArgList& args = {});

  static void Start();
  static void Update(float elapseSeconds, float realElapseSeconds);
  static void LateUpdate();
  static void ResourcesModuleUpdate(float elapseSeconds, float realElapseSeconds);
  static void Shutdown();
  static bool IsStarted();

  static void PauseGame(bool pause, bool setTimeScale);
  static bool IsPauseGame();
  static void CommonSettings();
  static void StartGame(const std::string& appName, const std::string& gameMenuScene);
  static void StartOtherEngineGame(int engineType, const std::string& gameName);
  static void BackToGameGameMenu();
  static void EnterHomeUI();
  static int HomeEntryCount();

  static std::string GameMenuSceneName;
  static bool IsGoGameMenu;
  static MulticastDelegate<void()> disposableActions;

 private:
  // Checks the framework namespaces and the registry; returns the registry key.
  static const std::string& ResolveType(const std::string& fullName);
  // expected: the exact type a new module must have (checked before it joins the list).
  static GameFrameModule* GetModuleByKey(const std::string& key, const std::type_info* expected = nullptr);
  static GameFrameModule* HaveModuleByKey(const std::string& key);
  static void ShutdownModuleByKey(const std::string& key);
  static void ShutdownOne(std::unique_ptr<GameFrameModule>& module);
};

}  // namespace GameFramework

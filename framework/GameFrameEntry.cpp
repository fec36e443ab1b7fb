/*
 * Creates framework modules by name, steps them in priority order and switches the application
 * between games. Lookups go through a registry of factories to one process-wide list, and Start,
 * Update and LateUpdate run over a snapshot of that list, so a callback may add or remove modules.
 * A module that is shut down is marked unregistered and parked in the removed list, which keeps
 * pointers held by a running walk valid. Update and LateUpdate do nothing until Start has
 * finished. The scene-switching methods announce the exit before they set the application name and
 * load the loading scene.
 */
#include "framework/GameFrameEntry.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <typeinfo>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "framework/CLog.h"
#include "framework/GameFrameWorkMono.h"
#include "framework/GlobalEventType.h"
#include "framework/MsgDispatcher.h"
#include "framework/services/FoundationServices.h"
#include "framework/services/ResourceServices.h"
#include "framework/services/SdkServices.h"
#include "framework/services/UiServices.h"
#include "framework/settings/AppSetting.h"
#include "framework/settings/ResourceCollection.h"
#include "framework/input/InputManager.h"
#include "framework/text/Utility.h"
#include "framework/services/TestResets.h"

namespace GameFramework {

void RegisterFrameworkModules();  // entry/FrameworkModules.cpp

std::string GameFrameEntry::GameMenuSceneName;
bool GameFrameEntry::IsGoGameMenu = false;
MulticastDelegate<void()> GameFrameEntry::disposableActions;

namespace {
struct Registry {
  std::map<std::string, GameFrameEntry::Factory, std::less<>> types;
  std::map<std::string, std::uint64_t, std::less<>> order;  // registration sequence
  std::uint64_t seq = 0;
  bool frameworkRegistered = false;
};
// The registry and the module list are never destroyed: modules may reach
// other process-wide state from their destructors, which must not run during
// the exit's static teardown.
Registry& Types() {
  static Registry& r = *new Registry();
  if (!r.frameworkRegistered) {
    // Set before the call: a RegisterModuleType made from inside it comes back to Types() and
    // would otherwise start the registration again.
    r.frameworkRegistered = true;
    RegisterFrameworkModules();
  }
  return r;
}

struct State {
  std::list<std::unique_ptr<GameFrameModule>> modules;  // head = highest priority
  bool started = false;
  int homeEntries = 0;
  // Above zero while a walk or a shutdown is running; parked modules must not be freed then.
  int walkDepth = 0;
  std::vector<GameFrameModule*> walk;                     // reused snapshot of the outer walk
  // Modules taken out of the list. They stay alive (shut down) until the next
  // whole-registry shutdown, so callers holding one never hold a dangling pointer.
  std::vector<std::unique_ptr<GameFrameModule>> removed;
};
void ResetEntry();
State& S() {
  static State& s = *new State();
  // The static makes the reset hook register once, on the first use of the state.
  [[maybe_unused]] static const bool reset = GameFramework::TestResets::Add("GameFrameEntry", [] { ResetEntry(); });
  return s;
}
// Empty list, started flag off, fields back to their first values.
void ResetEntry() {
  State& s = S();
  // The list is emptied before the modules are destroyed, so a destructor that looks one up does
  // not meet a half-destroyed list. Their Shutdown is not called here, and the registered types
  // stay.
  auto modules = std::move(s.modules);
  s.modules.clear();
  if (s.walkDepth == 0) {
    modules.clear();
    s.removed.clear();
  } else {
    // A walk further up the stack still holds plain pointers to these modules, so they are parked
    // instead of freed.
    for (auto& m : modules) s.removed.push_back(std::move(m));
  }
  s.started = false;
  s.homeEntries = 0;
  GameFrameEntry::GameMenuSceneName.clear();
  GameFrameEntry::IsGoGameMenu = false;
  GameFrameEntry::disposableActions.Clear();
}

void FreeRemoved() {}

// Runs fn on every module of the list as it stands now, head to tail; a module
// taken out meanwhile is skipped, one added waits for the next walk.
template <class Fn>
void Walk(Fn&& fn) {
  State& s = S();
  std::vector<GameFrameModule*> local;
  // The outermost walk reuses one shared vector to spare an allocation per frame; a nested walk
  // needs its own, or it would overwrite the snapshot the outer one is still reading.
  std::vector<GameFrameModule*>& snap = s.walkDepth == 0 ? s.walk : local;
  snap.clear();
  for (auto& m : s.modules) snap.push_back(m.get());
  ++s.walkDepth;
  try {
    for (std::size_t i = 0; i < snap.size(); ++i) {
      GameFrameModule* m = snap[i];
      if (!m->IsRegistered()) continue;  // taken out during this walk
      fn(*m);
    }
  } catch (...) {
    // The depth must be restored on a throw as well, or later walks would count as nested; the
    // modules behind the failing one are not visited.
    --s.walkDepth;
    FreeRemoved();
    throw;
  }
  --s.walkDepth;
  FreeRemoved();
}

const char* const kNotInitialised = "模块没有初始化，不进行Shutdown操作";
}  // namespace

void GameFrameEntry::RegisterModuleType(const std::string& fullName, Factory factory) {
  auto& r = Types();
  r.types[fullName] = std::move(factory);
  // Registering a name again replaces its factory and renews its number: with X of namespace A at
  // 1 and X of namespace B at 2, registering the first again gives it 3, and a lookup by the
  // simple name X then picks it. A module already created is not affected.
  r.order[fullName] = ++r.seq;
}

const std::string& GameFrameEntry::ResolveType(const std::string& fullName) {
  // rfind with position 0 tests only the start of the string, and the dot is part of the prefix,
  // so "GameFrameworkX.Foo" is refused.
  if (fullName.rfind("GameFramework.", 0) != 0)
    throw std::runtime_error("You must get a Game Framework module, but '" + fullName + "' is not.");
  std::string built = std::string(TypeName::Namespace(fullName)) + "." + std::string(TypeName::Simple(fullName));
  auto& types = Types().types;
  auto it = types.find(built);
  if (it == types.end()) throw std::runtime_error("Can not find Game Framework module type '" + built + "'.");
  // The reference points at the map's own key, which stays valid because entries are never erased.
  return it->first;
}

GameFrameModule* GameFrameEntry::GetModuleByKey(const std::string& key, const std::type_info* expected) {
  State& s = S();
  for (auto it = s.modules.rbegin(); it != s.modules.rend(); ++it)
    if ((*it)->TypeKey() == key) return it->get();

  auto& types = Types().types;
  auto f = types.find(key);
  // An unknown key, an empty factory and a factory that returns null all end in the same exception
  // below.
  std::unique_ptr<GameFrameModule> module = (f != types.end() && f->second) ? f->second() : nullptr;
  if (!module) throw std::runtime_error("Can not create module '" + key + "'.");
  // Checked before the module joins the list, so one of the wrong type is freed by the throw and
  // leaves no trace there.
  if (GameFrameModule& made = *module; expected && typeid(made) != *expected) throw std::bad_cast();
  module->typeKey_ = key;
  module->registered_ = true;
  CLog::FrameworkLog("创建模块===" + std::string(TypeName::Simple(key)));

  GameFrameModule* raw = module.get();
  int priority = raw->Priority();
  // The new module goes behind those of equal or higher priority: a new 80 in the list 100, 80, 50
  // lands between 80 and 50. It is neither initialised nor started here.
  auto pos = s.modules.begin();
  while (pos != s.modules.end() && (*pos)->Priority() >= priority) ++pos;
  s.modules.insert(pos, std::move(module));
  return raw;
}

GameFrameModule* GameFrameEntry::HaveModuleByKey(const std::string& key) {
  for (auto& m : S().modules)
    if (m->TypeKey() == key) return m.get();
  return nullptr;
}

void GameFrameEntry::ShutdownOne(std::unique_ptr<GameFrameModule>& module) {
  if (module->IsInitialized())
    module->Shutdown();
  else
    engine::Debug::LogWarning(std::string(TypeName::Simple(module->TypeKey())) + kNotInitialised);
}

void GameFrameEntry::ShutdownModuleByKey(const std::string& key) {
  State& s = S();
  auto it = std::find_if(s.modules.begin(), s.modules.end(), [&](auto& m) { return m->TypeKey() == key; });
  if (it == s.modules.end()) return;  // nothing registered: nothing to do
  std::unique_ptr<GameFrameModule> module = std::move(*it);
  s.modules.erase(it);
  // Unregistered and out of the list before its Shutdown runs, so a running walk skips it and a
  // lookup no longer finds it.
  module->registered_ = false;
  s.removed.push_back(std::move(module));
  ++s.walkDepth;  // keep it alive through its own Shutdown
  try {
    ShutdownOne(s.removed.back());
  } catch (...) {
    --s.walkDepth;
    FreeRemoved();
    throw;
  }
  --s.walkDepth;
  FreeRemoved();
}

// A dotted name must pass the namespace check of ResolveType; a simple name is compared with the
// registered types directly. Either way the module is created when there is none.
GameFrameModule* GameFrameEntry::GetModule(std::string_view typeName) {
  auto& types = Types().types;
  if (typeName.find('.') != std::string_view::npos) return GetModuleByKey(ResolveType(std::string(typeName)));
  // Among types of the same simple name the one registered last wins, so a
  // game or a test can put its own module in a role.
  const std::string* best = nullptr;
  std::uint64_t bestSeq = 0;
  for (auto& [key, f] : types) {
    if (TypeName::Simple(key) != typeName) continue;
    std::uint64_t seq = Types().order[key];
    if (!best || seq > bestSeq) {
      best = &key;
      bestSeq = seq;
    }
  }
  if (best) return GetModuleByKey(*best);
  throw std::runtime_error("Can not find Game Framework module type '" + std::string(typeName) + "'.");
}

// Looks only at existing modules and never creates one. If two share a simple name, the one nearer
// the head is returned, whatever their registration order.
GameFrameModule* GameFrameEntry::HaveModule(std::string_view typeName) {
  for (auto& m : S().modules) {
    const std::string& key = m->TypeKey();
    if (key == typeName || TypeName::Simple(key) == typeName) return m.get();
  }
  return nullptr;
}

std::deque<GameFrameModule*> GameFrameEntry::GetAllModule() {
  std::deque<GameFrameModule*> out;
  for (auto& m : S().modules) out.push_back(m.get());
  return out;
}

void GameFrameEntry::Initialize(GameFrameModule* module, std::function<void()> onInitialised,
                                const ArgList& args) {
  if (!module) return;
  // Stored before Init because a module may complete inside that call, as FsmManager does.
  module->onInitialised_ = std::move(onInitialised);
  module->Init(args);
}

void GameFrameEntry::Start() {
  Walk([](GameFrameModule& m) { m.Start(); });
  // Set only after the walk, so on the first start an Update made from a module's Start is
  // ignored, and a throw leaves the frame loop off.
  S().started = true;
}

void GameFrameEntry::Update(float elapseSeconds, float realElapseSeconds) {
  if (!S().started) return;
  Walk([&](GameFrameModule& m) { m.Update(elapseSeconds, realElapseSeconds); });
}

void GameFrameEntry::LateUpdate() {
  if (!S().started) return;
  Walk([](GameFrameModule& m) { m.LateUpdate(); });
}

void GameFrameEntry::ResourcesModuleUpdate(float elapseSeconds, float realElapseSeconds) {
  if (AppSetting::UseNewRes() || !S().started) return;
  // Goes through GetModule, so the module is created here if it does not exist yet.
  GetModule("ResourcesModule")->Update(elapseSeconds, realElapseSeconds);
}

void GameFrameEntry::Shutdown() {
  State& s = S();
  if (s.walkDepth == 0) s.removed.clear();  // the generation before the last one
  // Every module stays alive until all have shut down: a module may still
  // reach a lower one from its own Shutdown.
  std::list<std::unique_ptr<GameFrameModule>> modules = std::move(s.modules);
  s.modules.clear();
  // Done for all modules before the first Shutdown: if this call came from a module's Update, the
  // interrupted walk then skips the rest.
  for (auto& m : modules) m->registered_ = false;
  ++s.walkDepth;
  try {
    // Tail to head, so the lowest priority ends first and the modules it may depend on are still
    // working.
    for (auto it = modules.rbegin(); it != modules.rend(); ++it) ShutdownOne(*it);
  } catch (...) {
    --s.walkDepth;
    // After a throw the modules not yet reached are parked without a Shutdown, and the service
    // clean-up and disposableActions below do not run.
    for (auto& m : modules) s.removed.push_back(std::move(m));
    FreeRemoved();
    throw;
  }
  --s.walkDepth;
  for (auto& m : modules) s.removed.push_back(std::move(m));
  FreeRemoved();

  InputManager::Shutdown();
  SdkServices().Get().ClearPermissions();
  FoundationServices().Get().ResetConfigReadJsonUtility();
  // The list is not cleared by the call, so a handler that stays added runs again at the next
  // shutdown.
  disposableActions.Invoke();
}

bool GameFrameEntry::IsStarted() { return S().started; }

void GameFrameEntry::PauseGame(bool pause, bool setTimeScale) {
  // Resuming sets the scale to 1, not to the value it had before the pause. This happens even when
  // there is no GameFrameWorkMono to tell.
  if (setTimeScale) engine::Time::SetTimeScale(pause ? 0.0f : 1.0f);
  GameFrameWorkMono* mono = GameFrameWorkMono::Instance();
  if (mono && mono->IsInitialized()) mono->SetPause(pause, PauseSource::ActiveTriggerPause);
}

bool GameFrameEntry::IsPauseGame() {
  GameFrameWorkMono* mono = GameFrameWorkMono::Instance();
  // Reads the state of GameFrameWorkMono, not the time scale, and answers false when there is no
  // instance.
  return mono && mono->State() == PauseState::Pause;
}

void GameFrameEntry::CommonSettings() {
  auto& sdk = SdkServices().Get();
  sdk.InitSDK();
  float dpi = engine::Screen::dpi();
  // A dpi of zero or less is replaced by 96, so the converter gets a positive value.
  Utility::Converter::SetScreenDpi(dpi <= 0 ? 96.0f : dpi);
  engine::Application::SetTargetFrameRate(60);
  engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
  if (sdk.HasAdsManager()) sdk.SetAdsGameName(AppSetting::MineGameName() + "," + AppSetting::mineGameModelName);
  bool release = FoundationServices().Get().IsReleaseVersion();
  // Builds other than release always log; a release build logs only if the SDK allows it, and then
  // the toast and the report below make that visible.
  bool logOn = release ? sdk.IsSupportLog() : true;
  CLog::SetIsShowLog(logOn);
  if (release && logOn) {
    sdk.ShowToast("警告：正式包开启了日志");
    sdk.ReportGMLogOpen();
  }
  if (auto collection = ResourceCollection::Load()) collection->CheckDomainGroup();
}

void GameFrameEntry::StartGame(const std::string& appName, const std::string& gameMenuScene) {
  // Both strings are captured by value, since the callback may run after the caller's arguments
  // are gone.
  UiServices().Get().TransitionHide([appName, gameMenuScene] {
    // An empty scene name keeps the one set by an earlier call.
    if (!gameMenuScene.empty()) GameMenuSceneName = gameMenuScene;
    MsgDispatcher::SendMessage(GlobalEventType::ReadyExitGame);
    auto& sdk = SdkServices().Get();
    if (sdk.HasAdsManager()) sdk.HideBanner();
    IsGoGameMenu = false;
    FoundationServices().Get().SetMineAppName(appName);
    ResourceServices().Get().LoadScene("GameFrameworkLoad");
  });
}

void GameFrameEntry::StartOtherEngineGame(int engineType, const std::string& gameName) {
  // Refused before anything is changed: no message is sent and the current game goes on.
  if (engineType == 1) {
    CLog::Error("引擎类型为1的游戏属于本引擎，请使用StartGame启动:", gameName);
    return;
  }
  MsgDispatcher::SendMessage(GlobalEventType::ReadyExitGame);
  IsGoGameMenu = false;
  auto& foundation = FoundationServices().Get();
  foundation.SetMineAppName("-1");
  // The target game is handed over separately, because the application name is set to "-1" and
  // does not identify it.
  foundation.SetOtherEngineGame(engineType, gameName);
  ResourceServices().Get().LoadScene("GameFrameworkLoad");
}

void GameFrameEntry::BackToGameGameMenu() {
  UiServices().Get().TransitionHide([] {
    auto& sdk = SdkServices().Get();
    if (sdk.HasAdsManager()) sdk.HideBanner();
    MsgDispatcher::SendMessage(GlobalEventType::ReadyExitGame);
    // Set before the load, as the same scene is used for starting a game and for going back;
    // StartGame sets it to false.
    IsGoGameMenu = true;
    FoundationServices().Get().SetMineAppName(sdk.IsGameHomeEngineGame() ? "0" : "-1");
    ResourceServices().Get().LoadScene("GameFrameworkLoad");
  });
}

void GameFrameEntry::EnterHomeUI() {
  // Counted before use, so the first entry passes 1; only ResetEntry sets the count back to zero.
  int count = ++S().homeEntries;
  SdkServices().Get().TryRequestPermission(count, engine::Time::GameTime());
  SdkServices().Get().ShowUpdateDialog();
}

int GameFrameEntry::HomeEntryCount() { return S().homeEntries; }

}  // namespace GameFramework

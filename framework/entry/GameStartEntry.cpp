#include "framework/entry/GameStartEntry.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/CLog.h"
#include "framework/FsmManager.h"
#include "framework/GameFrameEntry.h"
#include "framework/GlobalEventType.h"
#include "framework/MineGameLogicModule.h"
#include "framework/TimeModule.h"
#include "framework/UpdateManager.h"
#include "framework/procedure/ProcedureManager.h"
#include "framework/services/FoundationServices.h"
#include "framework/services/ResourceServices.h"
#include "framework/services/SdkServices.h"
#include "framework/services/UiServices.h"
#include "framework/settings/AppSetting.h"
#include "framework/files/GamePath.h"
#include "framework/services/TestResets.h"

namespace GameFramework {

namespace {
// Process-wide statics: their reset is registered when the program starts.
[[maybe_unused]] const bool kReset = GameFramework::TestResets::Add("GameStartEntry", [] { GameStartEntry::EnterGame = false; });
}  // namespace

bool GameStartEntry::EnterGame = false;

void IGameStart::LoadingUIShow() {
  if (entry_) entry_->LoadingUIShow();
}

void IGameStart::InitConfigOver() {
  if (entry_) entry_->InitConfigOver();
}

GameStartEntry::GameStartEntry() { exitHandler_ = MsgDispatcher::EventHandler::Bind(this, &GameStartEntry::OnExitGame); }

GameStartEntry::~GameStartEntry() { MsgDispatcher::RemoveEventListener(GlobalEventType::ExitGame, exitHandler_); }

void GameStartEntry::StartupLog(const std::string& line) const {
  if (isShowInitGameLog) CLog::Log(line);
}

namespace {
// A failing step is logged as the engine logs an exception thrown from a
// callback; start-up stops there, the process goes on.
template <class Fn>
void Logged(Fn&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    engine::Debug::LogException(e);
  }
}

// A chain step that runs only while the entry is alive.
template <class Fn>
std::function<void()> Guarded(GameStartEntry* self, Fn fn) {
  engine::Ref<GameStartEntry> ref(self);
  return [ref, fn] {
    if (GameStartEntry* e = ref.Get()) Logged([&] { (e->*fn)(); });
  };
}
}  // namespace

void GameStartEntry::Awake() {
  if (!gameStart) gameStart = gameObject().GetComponent<IGameStart>();
  if (!gameStart) {
    CLog::Error("游戏启动失败，缺少游戏启动入口脚本");
    return;
  }
  gameStart->entry_ = this;
  auto& foundation = FoundationServices().Get();
  if (AppSetting::IsGameColletion()) {
    AppName = foundation.MineAppName();
    langLibrary = foundation.LocalLangLibrary();
    appDefaultLangType = foundation.AppDefaultLangType();
  }
  AppSetting::SetMineGameName(AppName);
  engine::Object::DontDestroyOnLoad(&gameObject());
  foundation.UserDataPrefsOnInit();
  Logged([this] {
    GameFrameEntry::Initialize(GameFrameEntry::GetModule("VersionMondule"), Guarded(this, &GameStartEntry::StepA));
  });
}

void GameStartEntry::StepA() {
  StartupLog("VersionMondule初始化完成");
  if (AppSetting::UseNewRes()) {
    GameFrameEntry::Initialize(GameFrameEntry::GetModule("YOResourcesModule"), Guarded(this, &GameStartEntry::StepB),
                               {3, 0});
  } else {
    GameFrameEntry::Initialize(GameFrameEntry::GetModule("AssetbundleModule"), Guarded(this, &GameStartEntry::StepB));
  }
}

void GameStartEntry::StepB() {
  StartupLog("资源模块初始化完成");
  if (!AppSetting::UseNewRes())
    GameFrameEntry::Initialize(GameFrameEntry::GetModule("ResourcesModule"), nullptr);
  GameFrameEntry::Initialize(GameFrameEntry::GetModule("UIModule"), Guarded(this, &GameStartEntry::StepC));
}

void GameStartEntry::StepC() {
  StartupLog("UI模块初始化完成，开始初始化其他次级模块");
  GameFrameEntry::Initialize(GameFrameEntry::GetModule("LangModule"), nullptr);
  GameFrameEntry::Initialize(GameFrameEntry::GetModule<FsmManager>(), nullptr);
  GameFrameEntry::Initialize(GameFrameEntry::GetModule<MineGameLogicModule>(), nullptr);
  GameFrameEntry::Initialize(GameFrameEntry::GetModule<TimeModule>(), nullptr);
  GameFrameEntry::Initialize(GameFrameEntry::GetModule("EffectModule"), nullptr);
  GameFrameEntry::Initialize(GameFrameEntry::GetModule("ObjectPoolManager"), nullptr);
  GameFrameEntry::Initialize(GameFrameEntry::GetModule<Procedure::ProcedureManager>(),
                             Guarded(this, &GameStartEntry::StepD));
}

void GameStartEntry::StepD() {
  GameFrameEntry::Start();
  StartupLog("核心模块初始化完成");
  GamePath::Instance().FindMineGamePath();
  resourceTick_ = true;
  UiServices().Get().SetLocalLangLibrary(langLibrary, appDefaultLangType);
  gameStart->InitPatchManager();
}

void GameStartEntry::LoadingUIShow() {
  StartupLog("LoadingUIOpen");
  SdkServices().Get().NotifyGameStarted();
  if (AppSetting::UseNewRes()) {
    gameStart->InitConfig_newRes();
    return;
  }
  engine::Ref<GameStartEntry> ref(this);
  ResourceServices().Get().LoadAsset("data/config", [ref](ResourcesInfo* info) {
    if (GameStartEntry* e = ref.Get()) e->ConfigLoaded(info);
  });
}

void GameStartEntry::ConfigLoaded(ResourcesInfo* info) {
  StartupLog("ConfigLoadOver");
  gameStart->InitConfig(info);
}

void GameStartEntry::InitConfigOver() {
  StartupLog("开始初始化进游戏前的逻辑");
  if (AppSetting::IsGameColletion()) {
    // The physics and quality defaults of a hosting app; the engine layer has the fixed step only.
    engine::Time::SetFixedDeltaTime(0.02f);
  }
  gameStart->SetLayerCollisionMatrix();
  gameStart->MnieGameProjectSetting();
  gameStart->RegisterProcedure();
  gameStart->RegisterLogicCtr();
  FoundationServices().Get().AudioManagerInit();
  GameFrameEntry::GetModule<MineGameLogicModule>()->InitCtrl(!m_Fastmode);
  started_ = true;
  resourceTick_ = false;
  StartupLog("开始游戏");
  SdkServices().Get().SetGameId(gameId);
  GameFrameEntry::CommonSettings();
  SdkServices().Get().StartMineGame();
  MsgDispatcher::AddEventListener(GlobalEventType::ExitGame, exitHandler_);
  gameStart->StartGame();
}

void GameStartEntry::Update() {
  if (exiting_) return;
  float dt = engine::Time::DeltaTime();
  float real = engine::Time::UnscaledDeltaTime();
  if (resourceTick_) GameFrameEntry::ResourcesModuleUpdate(dt, real);
  if (started_) GameFrameEntry::Update(dt, real);
}

void GameStartEntry::OnDestroy() { MsgDispatcher::RemoveEventListener(GlobalEventType::ExitGame, exitHandler_); }

void GameStartEntry::SaveAll() {
  auto& foundation = FoundationServices().Get();
  foundation.UserDataPrefsOnSave();
  foundation.DataManagerPoolSaveData();
}

void GameStartEntry::OnApplicationFocus(bool hasFocus) {
  CLog::Log(std::string("OnApplicationFocus：") + (hasFocus ? "True" : "False"));
  if (!EnterGame) return;
  if (!FoundationServices().Get().IsLookVideo())
    MsgDispatcher::SendMessage(GlobalEventType::GamePause, {!hasFocus});
  if (!hasFocus) {
    SaveAll();
    CLog::Log("数据存储完成");
  }
}

void GameStartEntry::OnApplicationQuit() { SaveAll(); }

void GameStartEntry::OnExitGame(const ArgList&) {
  CLog::Log("客户端逻辑退出完成，开始释放资源");
  FoundationServices().Get().AudioManagerDestroy();
  exiting_ = true;
  engine::Object::Destroy(&gameObject());
  if (UpdateManager* host = UpdateManager::Existing()) engine::Object::Destroy(&host->gameObject());
  FoundationServices().Get().UserDataPrefsOnSave();
  MsgDispatcher::ClearEvent();
  EnterGame = false;
}

}  // namespace GameFramework

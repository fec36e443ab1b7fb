/*
 * Drives the whole start-up through GameStartEntry with fake modules, fake services and a fake
 * entry script, and checks which step follows which. Modules and script write their calls to one
 * journal, read through J(), while the log lines give a second view of the same chain. The
 * configuration load is held back in Services::pendingConfig, so a test sees the chain stop there
 * and lets it go on by calling that function. The service fakes reach the fixture's Services
 * through the pointer svc, which has to be set before the chain starts.
 */
#include "engine/core/Application.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "framework/entry/GameStartEntry.h"
#include "framework/GlobalEventType.h"
#include "framework/MineGameLogicModule.h"
#include "framework/procedure/ProcedureManager.h"
#include "framework/settings/AppSetting.h"
#include "tests/framework/core/CoreFixture.h"
#include "tests/framework/core/FakeModules.h"
#include "tests/support/QuietCoreServices.h"
#include "framework/services/TestResets.h"

using namespace GameFramework;

// Stand-ins for the resource, UI and pool modules, found by their simple names.
namespace GameFramework::Test {
// The template numbers match the order of the expected Start and Update lists, highest first: 130,
// 120, 119, 70, 40, 30, 20. Init follows the start-up chain instead, so the pool with its 70 comes
// last there.
class VersionMondule : public Recorder<130> {};
class AssetbundleModule : public Recorder<120> {};
class ResourcesModule : public Recorder<119> {};
class UIModule : public Recorder<40> {};
class LangModule : public Recorder<30> {};
class EffectModule : public Recorder<20> {};
class ObjectPoolManager : public Recorder<70> {};
}  // namespace GameFramework::Test

namespace startuptest {
// Kept in a named namespace because the procedure's log line is expected to read
// 'startuptest.ProcedurePreLoad'.
class ProcedurePreLoad : public GameFramework::Procedure::ProcedureBase {};
}  // namespace startuptest

namespace {

std::vector<std::string>& J() { return fwtest::Journal(); }

// The game's side of the start-up. Its steps note themselves in the journal, and the two that the
// chain waits for report back immediately, so no frame has to pass between them.
class FakeGameStart : public IGameStart {
 public:
  void InitPatchManager() override {
    J().push_back("script.InitPatchManager");
    // Tells the base class that the loading screen is up. The chain resumes from this call, so
    // leaving it out would stop start-up after the patch step.
    LoadingUIShow();
  }
  // The bundle is never read, which lets a test complete the load with a null pointer.
  void InitConfig(ResourcesInfo* bundle) override {
    J().push_back("script.InitConfig");
    // Hands control back; the steps from the collision matrix to StartGame follow from it.
    InitConfigOver();
  }
  void StartGame() override {
    J().push_back("script.StartGame");
    // Needs the procedure that RegisterProcedure added, which the chain calls two steps earlier.
    GameFrameEntry::GetModule<Procedure::ProcedureManager>()->StartProcedure<startuptest::ProcedurePreLoad>();
  }
  void MnieGameProjectSetting() override { J().push_back("script.MnieGameProjectSetting"); }
  void RegisterProcedure() override {
    J().push_back("script.RegisterProcedure");
    GameFrameEntry::GetModule<Procedure::ProcedureManager>()->Register(
        std::make_unique<startuptest::ProcedurePreLoad>());
  }
  void RegisterLogicCtr() override { J().push_back("script.RegisterLogicCtr"); }
  void SetLayerCollisionMatrix() override { J().push_back("script.SetLayerCollisionMatrix"); }
};

// What the service fakes record and the answers they give. gameId starts at -1 so that the 3456
// set in Create can be told from a value that was never passed on.
struct Services {
  std::function<void(ResourcesInfo*)> pendingConfig;
  std::string configPath;
  bool lookVideo = false;
  int prefsSaves = 0, poolSaves = 0, gameId = -1;
};
Services* svc = nullptr;

class FakeResources : public testsupport::QuietResources {
 public:
  void LoadAsset(const std::string& path, std::function<void(ResourcesInfo*)> onLoaded) override {
    svc->configPath = path;
    // Stored instead of called: the load stays open for as long as the test likes, and frames can
    // be run in the meantime.
    svc->pendingConfig = std::move(onLoaded);
  }
  void LoadScene(const std::string&) override {}
};
class FakeFoundation : public testsupport::QuietFoundation {
 public:
  void UserDataPrefsOnSave() override { ++svc->prefsSaves; }
  void DataManagerPoolSaveData() override { ++svc->poolSaves; }
  bool IsLookVideo() override { return svc->lookVideo; }
};
class FakeSdk : public testsupport::QuietSdk {
 public:
  void SetGameId(int id) override { svc->gameId = id; }
};

class StartupEntryTest : public fwtest::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    using namespace GameFramework::Test;
    // The procedure manager is not among the fakes, so the tests run the framework's own one
    // beside them.
    GameFrameEntry::RegisterModuleType<VersionMondule>();
    GameFrameEntry::RegisterModuleType<AssetbundleModule>();
    GameFrameEntry::RegisterModuleType<ResourcesModule>();
    GameFrameEntry::RegisterModuleType<UIModule>();
    GameFrameEntry::RegisterModuleType<LangModule>();
    GameFrameEntry::RegisterModuleType<EffectModule>();
    GameFrameEntry::RegisterModuleType<ObjectPoolManager>();
    // A static flag that outlives the fixture. Left at true by an earlier test, it would hold up
    // the next start-up, so it is cleared here and again in TearDown.
    UIModule::hold = false;
    svc = &services;
    ResourceServices().Install(std::make_unique<FakeResources>());
    FoundationServices().Install(std::make_unique<FakeFoundation>());
    SdkServices().Install(std::make_unique<FakeSdk>());
    testsupport::InstallFake<testsupport::QuietSdkApp>(SdkAppServices()).netGroup = "A";
    engine::Engine::EnsureSystems();
    GameStartEntry::EnterGame = false;
    // Done last, so the journal begins with what the test itself sets off.
    J().clear();
  }
  void TearDown() override {
    GameStartEntry::EnterGame = false;
    GameFramework::Test::UIModule::hold = false;
    // Runs before svc is cleared, because the fakes count saves through that pointer without
    // checking it.
    CoreFixture::TearDown();
    svc = nullptr;
  }
  GameStartEntry* Create(bool withScript = true, bool showLog = true) {
    auto* go = engine::GameObject::Create("GameStart");
    // Holds back the components' start-up until this function returns, so the fields set below are
    // in place when the chain reads them. By the time the caller has the pointer, the chain has
    // already run as far as it can without a callback.
    engine::ConstructionScope scope;
    // Without the script, the entry has nothing to hand its steps to, which is the failure that
    // MissingScriptAndSilentStartup looks for.
    if (withScript) go->AddComponent<FakeGameStart>();
    auto* entry = go->AddComponent<GameStartEntry>();
    entry->isShowInitGameLog = showLog;
    entry->gameId = 3456;
    entry->AppName = "water";
    return entry;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::FrameLoop::Instance().RunFrame(1.0 / 60.0);
  }
  // Picks the eight known start-up messages out of the log, in the order they were written. A line
  // matches by its ending, so text put in front of the message does not matter. The length test
  // comes first because the subtraction is unsigned and would wrap for a line shorter than the
  // message.
  std::vector<std::string> StartupLines() {
    static const char* const kLines[] = {"VersionMondule初始化完成", "资源模块初始化完成",
                                         "UI模块初始化完成，开始初始化其他次级模块", "核心模块初始化完成",
                                         "LoadingUIOpen", "ConfigLoadOver", "开始初始化进游戏前的逻辑", "开始游戏"};
    std::vector<std::string> out;
    for (auto& l : Texts(engine::LogType::Log))
      for (const char* k : kLines)
        if (l.size() >= std::strlen(k) && l.compare(l.size() - std::strlen(k), std::string::npos, k) == 0)
          out.push_back(k);
    return out;
  }
  Services services;
};

TEST_F(StartupEntryTest, ChainRunsStepByStepThroughCompletionCallbacks) {
  auto* entry = Create();
  EXPECT_EQ(AppSetting::MineGameName(), "water");
  EXPECT_EQ(services.configPath, "data/config");
  // The half-way state: modules are up and the configuration is still loading, so the resources
  // module is ticked but the game does not count as started.
  EXPECT_TRUE(entry->IsResourceTick());
  EXPECT_FALSE(entry->IsStarted());
  EXPECT_EQ(StartupLines(), (std::vector<std::string>{"VersionMondule初始化完成", "资源模块初始化完成",
                                                      "UI模块初始化完成，开始初始化其他次级模块", "核心模块初始化完成",
                                                      "LoadingUIOpen"}));
  EXPECT_EQ(J(), (std::vector<std::string>{
                     "VersionMondule.Init", "AssetbundleModule.Init", "ResourcesModule.Init", "UIModule.Init",
                     "LangModule.Init", "EffectModule.Init", "ObjectPoolManager.Init",
                     // GameFrameEntry.Start, head to tail
                     "VersionMondule.Start", "AssetbundleModule.Start", "ResourcesModule.Start",
                     "ObjectPoolManager.Start", "UIModule.Start", "LangModule.Start", "EffectModule.Start",
                     "script.InitPatchManager"}));

  J().clear();
  Frames(1);  // while the configuration loads only the resources module ticks
  EXPECT_EQ(J(), (std::vector<std::string>{"ResourcesModule.Update"}));

  J().clear();
  // Completes the load. The six script calls checked next happen inside this one call, with no
  // frame in between.
  services.pendingConfig(nullptr);
  EXPECT_EQ(J(), (std::vector<std::string>{"script.InitConfig", "script.SetLayerCollisionMatrix",
                                           "script.MnieGameProjectSetting", "script.RegisterProcedure",
                                           "script.RegisterLogicCtr", "script.StartGame"}));
  EXPECT_EQ(StartupLines().size(), 8u);
  EXPECT_EQ(StartupLines().back(), "开始游戏");
  EXPECT_TRUE(entry->IsStarted());
  EXPECT_FALSE(entry->IsResourceTick());
  EXPECT_EQ(services.gameId, 3456);
  EXPECT_EQ(engine::Application::targetFrameRate(), 60);
  EXPECT_TRUE(MsgDispatcher::HasEventListener(GlobalEventType::ExitGame));

  EXPECT_EQ(CountContaining("Enter 'startuptest.ProcedurePreLoad' procedure."), 1);

  J().clear();
  Frames(1);  // now the whole list ticks, head to tail
  EXPECT_EQ(J(), (std::vector<std::string>{"VersionMondule.Update", "AssetbundleModule.Update", "ResourcesModule.Update",
                                           "ObjectPoolManager.Update", "UIModule.Update", "LangModule.Update",
                                           "EffectModule.Update"}));
  // The state-machine manager steps the procedure machine in the same walk.
  auto* procedures = GameFrameEntry::GetModule<Procedure::ProcedureManager>();
  // One frame has run since the procedure was entered, so its time equals one delta. Twice that
  // would mean the machine is stepped twice in a frame.
  EXPECT_FLOAT_EQ(procedures->CurrentProcedureTime(), engine::Time::DeltaTime());
}

TEST_F(StartupEntryTest, AModuleThatNeverCallsBackStopsTheChain) {
  GameFramework::Test::UIModule::hold = true;
  Create();
  Frames(10);
  EXPECT_EQ(StartupLines(), (std::vector<std::string>{"VersionMondule初始化完成", "资源模块初始化完成"}));
  // The journal still ends with Init after ten frames, so neither a later module nor an Update has
  // run while the UI module holds its callback.
  EXPECT_EQ(J().back(), "UIModule.Init");
  EXPECT_FALSE(GameFrameEntry::IsStarted());
  // The chain waits for the callback only: completing late continues it.
  GameFrameEntry::GetModule<GameFramework::Test::UIModule>()->Finish();
  EXPECT_EQ(StartupLines().back(), "LoadingUIOpen");
}

TEST_F(StartupEntryTest, AMissingModuleTypeStopsStartUpWithAnErrorLine) {
  // Replaces the factory registered in SetUp under the same full name with one that yields null.
  GameFrameEntry::RegisterModuleType("GameFramework.Test.UIModule", [] { return std::unique_ptr<GameFrameModule>(); });
  Create();
  EXPECT_EQ(CountContaining("Can not create module 'GameFramework.Test.UIModule'."), 1);
  EXPECT_EQ(StartupLines(), (std::vector<std::string>{"VersionMondule初始化完成", "资源模块初始化完成"}));
  // Ticks the half-built framework twice; there is nothing to compare, the frames just have to
  // pass without a crash.
  Frames(2);
}

TEST_F(StartupEntryTest, MissingScriptAndSilentStartup) {
  Create(false);
  EXPECT_EQ(CountContaining("游戏启动失败，缺少游戏启动入口脚本"), 1);
  // The script is looked for before modules are created, so a failed start leaves none behind.
  EXPECT_TRUE(GameFrameEntry::GetAllModule().empty());

  // Clears what the failed start left in GameFrameEntry, so that the second Create begins from the
  // beginning within the same test.
  GameFramework::TestResets::Run("GameFrameEntry");
  ClearLines();
  Create(true, false);
  EXPECT_TRUE(StartupLines().empty());
  EXPECT_EQ(services.configPath, "data/config");  // it still started
}

TEST_F(StartupEntryTest, FocusChangesSaveAndPause) {
  auto* entry = Create();
  services.pendingConfig(nullptr);
  std::vector<bool> pauses;
  // The message carries "paused", the opposite of the focus value: losing focus sends true. The
  // cast demands a bool exactly and throws for another type.
  MsgDispatcher::AddEventListener(GlobalEventType::GamePause,
                                  [&](const ArgList& a) { pauses.push_back(std::any_cast<bool>(a.at(0))); });
  struct Case {
    bool enterGame, lookVideo, focus;
    std::vector<bool> pauses;
    int saves;
  } cases[] = {
      {false, false, false, {}, 0},     // before the game procedure: only the log line
      {true, false, false, {true}, 1},  // focus lost in game: pause notice and saves
      {true, true, false, {}, 1},       // a video is showing: saves, no pause notice
      {true, false, true, {false}, 0},  // focus gained: notice, nothing saved
  };
  for (auto& c : cases) {
    pauses.clear();
    // Zeroed for each case, so the expected number of saves is that of one focus change and not a
    // running total.
    services.prefsSaves = services.poolSaves = 0;
    ClearLines();
    GameStartEntry::EnterGame = c.enterGame;
    services.lookVideo = c.lookVideo;
    entry->OnApplicationFocus(c.focus);
    EXPECT_EQ(pauses, c.pauses);
    EXPECT_EQ(services.prefsSaves, c.saves);
    EXPECT_EQ(services.poolSaves, c.saves);
    EXPECT_EQ(CountContaining(std::string("OnApplicationFocus：") + (c.focus ? "True" : "False")), 1);
    EXPECT_EQ(CountContaining("数据存储完成"), c.saves);
  }
  services.prefsSaves = services.poolSaves = 0;
  // Quitting saves once through each service. EnterGame is still true from the last case.
  engine::Application::NotifyQuit();
  EXPECT_EQ(services.prefsSaves, 1);
  EXPECT_EQ(services.poolSaves, 1);
}

TEST_F(StartupEntryTest, ExitGameStopsTheFrameWorkAndClearsTheBus) {
  auto* entry = Create();
  services.pendingConfig(nullptr);
  GameStartEntry::EnterGame = true;
  // A listener that has nothing to do with start-up. Its absence afterwards shows that the whole
  // bus was cleared and not just the framework's own entries.
  MsgDispatcher::AddEventListener("Other", [](const ArgList&) {});
  services.prefsSaves = 0;
  // The bus is emptied while this send is still under way, so sending has to cope with its
  // listeners disappearing under it.
  MsgDispatcher::SendMessage(GlobalEventType::ExitGame);
  EXPECT_TRUE(entry->IsExiting());
  EXPECT_FALSE(GameStartEntry::EnterGame);
  EXPECT_EQ(services.prefsSaves, 1);
  EXPECT_FALSE(MsgDispatcher::HasEventListener("Other"));
  EXPECT_EQ(CountContaining("客户端逻辑退出完成，开始释放资源"), 1);
  J().clear();
  entry->Update();  // before the destroy takes effect: no more ticks
  EXPECT_TRUE(J().empty());
  // The destroy takes effect during the next frame, after which the raw pointer dangles; the
  // reference can still be asked and then reports false.
  engine::Ref<GameStartEntry> ref(entry);
  Frames(1);
  EXPECT_FALSE(ref);
  EXPECT_TRUE(J().empty());
}

}  // namespace

/*
 * Loads, stacks and unloads scenes that are built by callbacks, and compares the order of what
 * happens. The fixture registers three scenes, each a root with one child that carries a Probe.
 * Probe and the sceneLoaded listener write to the same log, so one list shows how teardown,
 * building and notices follow each other.
 */
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "tests/engine/core/EngineFixture.h"

namespace {

using engine::Behaviour;
using engine::GameObject;
using engine::LoadSceneMode;
using engine::Scene;
using engine::SceneManager;

// Probe writes through this without a null check, so it must be set before a Probe awakes and stay
// set until the last one is destroyed.
std::vector<std::string>* g_log = nullptr;

struct Probe : Behaviour {
  std::function<void()> onUpdate;
  void Awake() override { g_log->push_back("Awake " + Name()); }
  void Update() override {
    if (onUpdate) onUpdate();
  }
  void OnDestroy() override { g_log->push_back("OnDestroy " + Name()); }
};

class SceneTest : public enginetest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    g_log = &log;
    for (std::string name : {"Boot", "Home", "Extra"}) {
      // The name is captured by value because the builder runs at load time, long after the loop
      // variable is gone.
      SceneManager::RegisterScene(name, [name](Scene&) {
        auto* root = GameObject::Create(name + "Root");
        GameObject::Create(name + "Child", &root->transform())->AddComponent<Probe>();
      });
    }
    SceneManager::sceneLoaded().Add(
        [this](Scene& s, LoadSceneMode m) { log.push_back("loaded " + s.name() + (m == LoadSceneMode::Single ? " single" : " additive")); });
  }
  void TearDown() override {
    // The base teardown comes first, while g_log still points at the log, for any Probe destroyed
    // by it.
    EngineTest::TearDown();
    g_log = nullptr;
  }
  std::vector<std::string> log;
};

TEST_F(SceneTest, SingleLoadReplacesScenesButKeepsDontDestroyOnLoad) {
  SceneManager::LoadScene("Boot");
  auto* keep = GameObject::Create("Keeper");
  engine::Object::DontDestroyOnLoad(keep);
  SceneManager::LoadScene("Home");
  // The old scene is torn down before the new one is built, and the loaded notice comes after the
  // new objects have awoken.
  EXPECT_EQ(log, (std::vector<std::string>{"Awake BootChild", "loaded Boot single", "OnDestroy BootChild",
                                           "Awake HomeChild", "loaded Home single"}));
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Home");
  // The scene that holds Keeper is not counted.
  EXPECT_EQ(SceneManager::sceneCount(), 1);
  EXPECT_EQ(GameObject::Find("BootRoot"), nullptr);
  EXPECT_EQ(GameObject::Find("Keeper"), keep);
  EXPECT_EQ(keep->scene(), SceneManager::DontDestroyOnLoadScene());
}

TEST_F(SceneTest, AdditiveLoadKeepsTheActiveScene) {
  SceneManager::LoadScene("Boot");
  SceneManager::LoadScene("Extra", LoadSceneMode::Additive);
  EXPECT_EQ(SceneManager::sceneCount(), 2);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Boot");
  ASSERT_NE(GameObject::Find("ExtraRoot"), nullptr);
  EXPECT_EQ(GameObject::Find("ExtraRoot")->scene()->name(), "Extra");
  auto op = SceneManager::UnloadSceneAsync("Extra");
  ASSERT_TRUE(op);
  // The unload is checked one frame after the request, when the operation must be done and the
  // scene's objects gone.
  Frames();
  EXPECT_TRUE(op->IsDone());
  EXPECT_EQ(SceneManager::sceneCount(), 1);
  EXPECT_EQ(GameObject::Find("ExtraRoot"), nullptr);
}

TEST_F(SceneTest, LoadFromInsideUpdateWaitsForTheEndOfTheFrame) {
  SceneManager::LoadScene("Boot");
  auto* probe = GameObject::Find("BootRoot/BootChild")->GetComponent<Probe>();
  bool callerAliveAfterCall = false;
  probe->onUpdate = [&] {
    SceneManager::LoadScene("Home");
    // Outside a frame LoadScene takes effect before it returns. From inside Update it is put off,
    // so the scene of the caller must still be there on this line.
    callerAliveAfterCall = GameObject::Find("BootRoot") != nullptr;
    probe->onUpdate = nullptr;
  };
  Frames();
  EXPECT_TRUE(callerAliveAfterCall);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Home");
}

TEST_F(SceneTest, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
  auto op = SceneManager::LoadSceneAsync("Home");
  ASSERT_TRUE(op);
  // Set before the first frame, so the load cannot activate the scene on its own.
  op->SetAllowSceneActivation(false);
  bool completed = false;
  op->OnCompleted([&](engine::AsyncOperation&) { completed = true; });
  Frames(3);
  EXPECT_FALSE(op->IsDone());
  // Held at 0.9 the scene is not built at all, which is why HomeRoot cannot be found yet.
  EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
  EXPECT_EQ(GameObject::Find("HomeRoot"), nullptr);
  op->SetAllowSceneActivation(true);
  Frames();
  EXPECT_TRUE(completed);
  EXPECT_NE(GameObject::Find("HomeRoot"), nullptr);
}

TEST_F(SceneTest, ProvidersSupplyUnregisteredScenesAndUnknownNamesFailCleanly) {
  SceneManager::AddSceneProvider([](const std::string& name) -> engine::SceneBuilder {
    // A null builder tells the manager that this provider does not know the name.
    if (name != "FromBundle") return nullptr;
    return [](Scene&) { GameObject::Create("BundleRoot"); };
  });
  EXPECT_TRUE(SceneManager::CanLoad("FromBundle"));
  SceneManager::LoadScene("FromBundle");
  EXPECT_NE(GameObject::Find("BundleRoot"), nullptr);
  // The async call reports an unknown scene by returning null. The plain call logs an error and
  // leaves the active scene in place.
  EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
  SceneManager::LoadScene("Nowhere");
  EXPECT_TRUE(Logged("E: Scene 'Nowhere' couldn't be loaded"));
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "FromBundle");
}

TEST_F(SceneTest, LoadRequestedFromSceneLoadedCallbackRunsAfterIt) {
  int chained = 0;
  SceneManager::sceneLoaded().Add([&](Scene& s, LoadSceneMode) {
    // The load asked for here waits for the callback to end, yet it is finished when the outer
    // LoadScene returns, as no frame runs before the checks.
    if (s.name() == "Boot" && chained++ == 0) SceneManager::LoadScene("Home");
  });
  SceneManager::LoadScene("Boot");
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Home");
  EXPECT_EQ(GameObject::Find("BootRoot"), nullptr);
}

TEST_F(SceneTest, LoadHooksRunOnceAroundTheFirstLoad) {
  // Added in the opposite order to the one they run in, so it is the phase that decides.
  SceneManager::AddLoadHook(engine::LoadHook::AfterSceneLoad, [this] { log.push_back("after"); });
  SceneManager::AddLoadHook(engine::LoadHook::BeforeSceneLoad, [this] {
    log.push_back("before");
    // A persistent object made here survives the load, as the app's load hook needs.
    engine::Object::DontDestroyOnLoad(GameObject::Create("Persistent"));
  });
  SceneManager::LoadScene("Boot");
  SceneManager::LoadScene("Home");
  // The after hook runs once the scene's objects are awake but ahead of the loaded notice. The
  // second load runs neither hook.
  EXPECT_EQ(log, (std::vector<std::string>{"before", "Awake BootChild", "after", "loaded Boot single",
                                           "OnDestroy BootChild", "Awake HomeChild", "loaded Home single"}));
  EXPECT_NE(GameObject::Find("Persistent"), nullptr);
}

}  // namespace

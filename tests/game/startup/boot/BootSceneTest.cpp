/*
 * Loads the boot scene in a clean process and checks when the resource modules are initialised,
 * when the game scene appears and what is asked of the SDK tools instead. Recording modules write
 * their name and frame into one static list, and a recording SDK service writes its calls into the
 * fixture. A test starts the boot either by posting a start message or by setting the app name
 * before the scene loads. It then runs frames and compares the list, the engine log and the loaded
 * scenes.
 */
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/core/Time.h"
#include "framework/GameFrameModule.h"
#include "game/foundation/data/GlobalData.h"
#include "game/startup/StartupRoad.h"
#include "platform/JavaMessageQueue.h"
#include "tests/game/startup/StartupFixture.h"

using namespace GameFramework;

namespace {
// A function-local static, so the module template and the tests write and read the same list. It
// outlives a single test, which is why SetUp empties it.
std::vector<std::pair<std::string, int>>& Inits() {
  static std::vector<std::pair<std::string, int>> inits;
  return inits;
}
bool& VersionHangs() {
  static bool hangs = false;
  return hangs;
}
}  // namespace

// Resource modules that write down the frame of their initialisation.
namespace GameFramework::BootTest {
// The template argument is the module's priority. The tests expect initialisation from the highest
// number down: 130, 120, 119.
template <int P>
class Rec : public GameFrameModule {
 public:
  int Priority() const override { return P; }
  void Init(const ArgList&) override {
    if (IsInitialized()) return Complete();  // already initialised: reports at once
    // The name recorded is that of the derived class, not of Rec, so the tests can tell the
    // modules apart.
    Inits().push_back({std::string(TypeName::Simple(TypeKey())), engine::Time::FrameCount()});
    // The entry above is already written when this returns, so a hanging module still shows up
    // once in the list.
    if (P == 130 && VersionHangs()) return;  // never completes
    Complete();
  }
  void Start() override {}
  void Update(float, float) override {}
  void Shutdown() override {}
};
// The tests compare these class names as text, so renaming one changes the expected lists too.
class VersionMondule : public Rec<130> {};
class AssetbundleModule : public Rec<120> {};
class ResourcesModule : public Rec<119> {};
}  // namespace GameFramework::BootTest

namespace {

// Holds a reference to the fixture's list, because the object itself is moved into the service and
// the test keeps no pointer to it.
struct LobbyRecorder : Tolvane::NoSdkTools {
  explicit LobbyRecorder(std::vector<std::string>& c) : calls(c) {}
  void ShowUnionGameStatic(int, const std::string& name) override { calls.push_back("list:" + name); }
  void GoUnionGameHomeStatic() override { calls.push_back("lobby"); }
  std::vector<std::string>& calls;
};

class BootScene : public startuptest::StartupFixture {
 protected:
  // The base set-up comes first because it prepares the clean process; the recorder is installed
  // after it so that it is the one in force when the scene runs.
  void SetUp() override {
    StartupFixture::SetUp();
    Inits().clear();
    VersionHangs() = false;
    boot_ = Tolvane::StartupRoad::Install();
    GameFrameEntry::RegisterModuleType<BootTest::VersionMondule>();
    GameFrameEntry::RegisterModuleType<BootTest::AssetbundleModule>();
    GameFrameEntry::RegisterModuleType<BootTest::ResourcesModule>();
    Tolvane::SdkToolServices().Install(std::make_unique<LobbyRecorder>(calls_));
  }
  // Speaks to the boot as the Java side would. The tests run frames afterwards before they look
  // for an effect.
  void Name(const std::string& message) {
    platform::JavaMessageQueue::Instance().Post("ZanthSDKManager", "showEngineGame", message);
  }
  bool GameSceneLoaded() const { return engine::SceneManager::GetSceneByName("MineGameMain") != nullptr; }

  std::string boot_;
  std::vector<std::string> calls_;
};

TEST_F(BootScene, WaitsForTheGameNameThenInitialisesTheModulesOnePerFrame) {
  engine::SceneManager::LoadScene(boot_);
  Frames(5);
  EXPECT_TRUE(Inits().empty());
  EXPECT_TRUE(GameFrameEntry::GetAllModule().empty());
  EXPECT_TRUE(calls_.empty());

  Name(R"({"gameName":"Tolvane"})");
  Frames(1);
  // Read after the frame that handled the message, so it is that frame's number. With f at 10, the
  // list must hold 10, 10 and 11.
  const int f = engine::Time::FrameCount();
  Frames(4);
  // The callback's frame starts the first module and the same frame's update the
  // second; after that one per frame, in list order, then the game scene.
  std::vector<std::pair<std::string, int>> want = {
      {"VersionMondule", f}, {"AssetbundleModule", f}, {"ResourcesModule", f + 1}};
  EXPECT_EQ(Inits(), want);
  EXPECT_EQ(Count("模块Initialize完成"), 1);
  EXPECT_EQ(AppSetting::MineGameName(), "Tolvane");
  EXPECT_TRUE(GameSceneLoaded());
}

TEST_F(BootScene, AModuleThatNeverCompletesHaltsTheBoot) {
  VersionHangs() = true;
  engine::SceneManager::LoadScene(boot_);
  Name(R"({"gameName":"Tolvane"})");
  // Far more frames than a complete boot needs in the test above, so a missing game scene means a
  // halt and not a slow start.
  Frames(30);
  ASSERT_EQ(Inits().size(), 1u);
  EXPECT_EQ(Inits()[0].first, "VersionMondule");
  EXPECT_EQ(Count("模块Initialize完成"), 0);
  EXPECT_FALSE(GameSceneLoaded());
}

TEST_F(BootScene, StartMessagesThatNameNoUsableGameStartNothing) {
  const char* messages[] = {"not json", R"({"gameName":""})", R"({"gameName":7})", R"({"other":"Tolvane"})",
                            R"({"gameName":"../outside"})", R"({"gameName":"a/b"})"};
  engine::SceneManager::LoadScene(boot_);
  for (const char* m : messages) {
    Name(m);
    Frames(3);
    EXPECT_TRUE(Inits().empty()) << m;
  }
  // Text that is not JSON, an empty name, a number and a missing key make the four; the two names
  // with a slash make the refused ones.
  EXPECT_EQ(Count("showEngineGame: no gameName"), 4);
  EXPECT_EQ(Count("refused app name"), 2);  // names that would leave the game's folder
  EXPECT_FALSE(GameSceneLoaded());
}

TEST_F(BootScene, ALaterVisitWithoutANameAsksForTheHostedGameList) {
  // Both statics are set before the scene loads, so the boot takes this for a later visit and
  // passes GameName on to the game list.
  GameFrameworkLoad::firstEntry = false;
  GlobalData::GameName = "Other";
  engine::SceneManager::LoadScene(boot_);
  Frames(2);
  EXPECT_EQ(calls_, std::vector<std::string>{"list:Other"});
  EXPECT_TRUE(Inits().empty());
}

TEST_F(BootScene, GoToGameMenuReturnsToTheLobbyOrTheMenuScene) {
  GameFrameEntry::IsGoGameMenu = true;
  engine::SceneManager::LoadScene(boot_);
  Frames(2);
  EXPECT_EQ(calls_, std::vector<std::string>{"lobby"});

  // With an app named, the return goes to the menu scene instead of the lobby. Its name is cleared
  // here, so the road logs that it is empty and no module starts.
  GlobalData::MineAppName = "Tolvane";
  GameFrameEntry::GameMenuSceneName.clear();
  engine::SceneManager::LoadScene(boot_);
  Frames(2);
  EXPECT_EQ(Count("游戏菜单场景是空的"), 1);
  EXPECT_TRUE(Inits().empty());
}

TEST_F(BootScene, ANamedAppStartsAtOnceWithoutWaiting) {
  GlobalData::MineAppName = "Tolvane";
  engine::SceneManager::LoadScene(boot_);
  Frames(4);
  ASSERT_EQ(Inits().size(), 3u);
  EXPECT_TRUE(GameSceneLoaded());
}

// The game scene's world camera keeps the design width in view; the UI camera
// grows with a screen taller than the design.
struct CameraCase {
  int w, h;
  // Half the visible height in world units. The design of 720 by 1280 is 7.2 by 12.8 units, giving
  // 6.4. At 1080 by 2340 the width stays 7.2, the height becomes 7.2 * 2340 / 1080 = 15.6, and
  // half of that is 7.8.
  float mainSize, uiSize;
};
class BootSceneCameras : public BootScene, public testing::WithParamInterface<CameraCase> {};

TEST_P(BootSceneCameras, FitTheScreenOnTheirFirstFrame) {
  const CameraCase& c = GetParam();
  // Set before the scene loads, since the cameras fit themselves on their first frame.
  engine::Screen::SetResolution(c.w, c.h);
  GlobalData::MineAppName = "Tolvane";
  engine::SceneManager::LoadScene(boot_);
  Frames(6);
  ASSERT_TRUE(GameSceneLoaded());
  engine::Camera* main = engine::Camera::main();
  ASSERT_NE(main, nullptr);
  EXPECT_NEAR(main->orthographicSize, c.mainSize, 1e-4f);
  auto* canvas = engine::GameObject::FindWithTag("GFUICanvas");
  ASSERT_NE(canvas, nullptr);
  engine::Camera* ui = nullptr;
  // Looks at the canvas's direct children only; a UI camera nested deeper would leave the pointer
  // null and stop the test below.
  for (int i = 0; i < canvas->transform().childCount(); ++i)
    if (canvas->transform().GetChild(i)->gameObject().Name() == "UICamera")
      ui = canvas->transform().GetChild(i)->gameObject().GetComponent<engine::Camera>();
  ASSERT_NE(ui, nullptr);
  EXPECT_NEAR(ui->orthographicSize, c.uiSize, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Screens, BootSceneCameras,
                         testing::Values(CameraCase{720, 1280, 6.4f, 6.4f}, CameraCase{1080, 2340, 7.8f, 7.8f}));

}  // namespace

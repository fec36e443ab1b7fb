/*
 * Checks the module registry: creation on demand, ordering by priority, type checks, and the
 * start, update and shutdown passes. The recorder modules write each call to the journal, and the
 * tests compare it with the expected order. Registering a type only makes it known; GetModule
 * creates the instance, Initialize runs its Init, and ticks reach modules only after Start.
 * Updates run from high to low priority and shutdown runs the other way.
 */
#include "tests/framework/core/CoreFixture.h"
#include "tests/framework/core/FakeModules.h"

using namespace GameFramework;
using namespace GameFramework::Test;

namespace GameFramework::Test {
// A module that removes another one, and adds a third, while the list is being walked.
class Remover : public Recorder<70> {
 public:
  // Runs first because of priority 70, so both changes hit the part of the list not yet walked. On
  // later frames HighA is already gone and Low exists, so both calls change nothing.
  void Update(float e, float r) override {
    Recorder::Update(e, r);
    GameFrameEntry::ShutdownModule<HighA>();
    GameFrameEntry::GetModule<Low>();
  }
};
}  // namespace GameFramework::Test

namespace {

class ModuleRegistryTest : public fwtest::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    // Makes the types known without creating any module, so each test chooses the order of
    // creation itself.
    RegisterRecorders();
    fwtest::Journal().clear();
  }
  // Lists the modules as the registry holds them, which is also the order in which they are
  // updated.
  std::vector<std::string> Order() {
    std::vector<std::string> names;
    for (auto* m : GameFrameEntry::GetAllModule()) names.emplace_back(TypeName::Simple(m->TypeKey()));
    return names;
  }
};

TEST_F(ModuleRegistryTest, DescendingPriorityWithCreationOrderAmongEquals) {
  GameFrameEntry::GetModule<Low>();
  GameFrameEntry::GetModule<HighA>();
  GameFrameEntry::GetModule<HighB>();
  GameFrameEntry::GetModule<Higher>();
  // Created as Low 5, HighA 50, HighB 50, Higher 60. Sorting gives 60, 50, 50, 5, and the two
  // equal ones keep the order in which they were created.
  EXPECT_EQ(Order(), (std::vector<std::string>{"Higher", "HighA", "HighB", "Low"}));
}

TEST_F(ModuleRegistryTest, SameInstanceAndOneCreationLine) {
  auto* a = GameFrameEntry::GetModule<HighA>();
  EXPECT_EQ(GameFrameEntry::GetModule<HighA>(), a);
  EXPECT_EQ(GameFrameEntry::HaveModule<HighA>(), a);
  EXPECT_EQ(GameFrameEntry::HaveModule<HighB>(), nullptr);
  // The short name finds the module already created through its type, so no second one is made and
  // the creation line stays at one.
  EXPECT_EQ(GameFrameEntry::GetModule("HighA"), a);
  EXPECT_EQ(CountContaining("创建模块===HighA"), 1);
  EXPECT_FALSE(a->IsInitialized());  // GetModule never initialises
}

TEST_F(ModuleRegistryTest, TypeChecksRefuseWithTheRegistryMessages) {
  const std::string foreign = "You must get a Game Framework module, but 'Tolvane.ForeignModule' is not.";
  // Returns the exception text for comparison. The fixed text for the case without an exception
  // matches none of the expected messages, so a call that does not throw fails the test.
  auto message = [](auto fn) {
    try {
      fn();
    } catch (const std::runtime_error& e) {
      return std::string(e.what());
    }
    return std::string("<no throw>");
  };
  EXPECT_EQ(message([] { GameFrameEntry::GetModule<Tolvane::ForeignModule>(); }), foreign);
  // HaveModule and ShutdownModule check the type as well: a foreign type throws, where a valid
  // type without an instance gives null or does nothing.
  EXPECT_EQ(message([] { GameFrameEntry::HaveModule<Tolvane::ForeignModule>(); }), foreign);
  EXPECT_EQ(message([] { GameFrameEntry::ShutdownModule<Tolvane::ForeignModule>(); }), foreign);
  EXPECT_EQ(message([] { GameFrameEntry::GetModule<Unregistered>(); }),
            "Can not find Game Framework module type 'GameFramework.Test.Unregistered'.");
  EXPECT_EQ(message([] { GameFrameEntry::GetModule("NoSuchModule"); }),
            "Can not find Game Framework module type 'NoSuchModule'.");
  // A registered factory that returns null gets its own message, distinct from an unknown type.
  GameFrameEntry::RegisterModuleType("GameFramework.Test.Null", [] { return std::unique_ptr<GameFrameModule>(); });
  EXPECT_EQ(message([] { GameFrameEntry::GetModule("GameFramework.Test.Null"); }),
            "Can not create module 'GameFramework.Test.Null'.");
  // None of the failed requests left an entry behind in the module list.
  EXPECT_TRUE(GameFrameEntry::GetAllModule().empty());
}

TEST_F(ModuleRegistryTest, InitialiseStartUpdateAndShutdown) {
  auto* low = GameFrameEntry::GetModule<Low>();
  auto* high = GameFrameEntry::GetModule<HighA>();
  auto* uninit = GameFrameEntry::GetModule<HighB>();
  int completed = 0;
  // Init completes at once here, so the callback has already run when Initialize returns. The list
  // {7} reaches the module as its Init arguments.
  GameFrameEntry::Initialize(low, [&] { ++completed; }, {7});
  GameFrameEntry::Initialize(high, nullptr);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(std::any_cast<int>(low->lastArgs.at(0)), 7);
  EXPECT_TRUE(low->IsInitialized());

  GameFrameEntry::Update(0.1f, 0.1f);  // before Start nothing ticks
  GameFrameEntry::ResourcesModuleUpdate(0.1f, 0.1f);
  EXPECT_EQ(high->lastElapse, -1);

  fwtest::Journal().clear();
  GameFrameEntry::Start();
  GameFrameEntry::Update(0.25f, 0.5f);
  // HighB was not initialised, yet it is started and updated like the others; only shutdown looks
  // at that state.
  EXPECT_EQ(fwtest::Journal(), (std::vector<std::string>{"HighA.Start", "HighB.Start", "Low.Start", "HighA.Update",
                                                          "HighB.Update", "Low.Update"}));
  EXPECT_EQ(high->lastElapse, 0.25f);

  fwtest::Journal().clear();
  ClearLines();
  (void)uninit;
  GameFrameEntry::Shutdown();
  // Shutdown goes from the lowest priority up: Low, then HighB, which is skipped with a warning,
  // then HighA. The skipped module is still removed from the list.
  EXPECT_EQ(fwtest::Journal(), (std::vector<std::string>{"Low.Shutdown", "HighA.Shutdown"}));
  EXPECT_EQ(Texts(engine::LogType::Warning), (std::vector<std::string>{"HighB模块没有初始化，不进行Shutdown操作"}));
  EXPECT_TRUE(GameFrameEntry::GetAllModule().empty());
  EXPECT_TRUE(GameFrameEntry::IsStarted());  // the started flag outlives a shutdown
}

TEST_F(ModuleRegistryTest, ShutdownModuleAndDisposableActions) {
  auto* a = GameFrameEntry::GetModule<HighA>();
  GameFrameEntry::Initialize(a, nullptr);
  GameFrameEntry::GetModule<HighB>();
  fwtest::Journal().clear();
  GameFrameEntry::ShutdownModule<HighA>();
  GameFrameEntry::ShutdownModule<HighB>();
  GameFrameEntry::ShutdownModule<Low>();  // none registered: nothing happens
  // Both modules are removed, but only the initialised one has its Shutdown called.
  EXPECT_EQ(fwtest::Journal(), (std::vector<std::string>{"HighA.Shutdown"}));
  EXPECT_EQ(CountContaining("HighB模块没有初始化"), 1);
  EXPECT_TRUE(GameFrameEntry::GetAllModule().empty());

  int disposed = 0;
  // Runs during Shutdown even though no module is left in the registry.
  GameFrameEntry::disposableActions.Add([&] { ++disposed; });
  GameFrameEntry::Shutdown();
  EXPECT_EQ(disposed, 1);
}

TEST_F(ModuleRegistryTest, ChangesDuringTheWalkAreSafe) {
  GameFrameEntry::RegisterModuleType<Remover>();
  GameFrameEntry::Initialize(GameFrameEntry::GetModule<Remover>(), nullptr);
  GameFrameEntry::Initialize(GameFrameEntry::GetModule<HighA>(), nullptr);
  GameFrameEntry::Start();
  fwtest::Journal().clear();
  GameFrameEntry::Update(0.1f, 0.1f);
  // HighA is shut down before its turn and gets no Update. Low is created during the walk but has
  // to wait for the next frame.
  EXPECT_EQ(fwtest::Journal(), (std::vector<std::string>{"Remover.Update", "HighA.Shutdown"}));
  fwtest::Journal().clear();
  GameFrameEntry::Update(0.1f, 0.1f);
  EXPECT_EQ(fwtest::Journal(), (std::vector<std::string>{"Remover.Update", "Low.Update"}));
}

}  // namespace

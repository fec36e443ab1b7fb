/*
 * Checks how the game logic module registers, initialises, updates and disposes its controls, and
 * when it calls the data manager pool. The controls and a fake foundation service write into one
 * shared list, so the tests can compare the order of pool and control calls together. The fake
 * service is installed before the module is initialised. InitCtrl is the central step: its flag
 * decides whether the controls are initialised or only the pool.
 */
#include "framework/ControlBase.h"
#include "framework/MineGameLogicModule.h"
#include "tests/framework/core/CoreFixture.h"
#include "tests/support/QuietCoreServices.h"

using namespace GameFramework;

namespace ctrltest {
std::vector<std::string>& Calls() {
  static std::vector<std::string> c;
  return c;
}

template <char C>
class Ctrl : public ControlBase<Ctrl<C>>, public IControl {
 public:
  bool ActiveUpdate() const override { return active; }
  void SetActiveUpdate(bool on) override { active = on; }
  void OnInit() override {
    Calls().push_back(std::string(1, C) + ".init");
    if (onInit) onInit();
  }
  void Updata(float, float) override { Calls().push_back(std::string(1, C) + ".update"); }
  void OnDispose() override {
    Calls().push_back(std::string(1, C) + ".dispose");
    // Drops the singleton, so the next call to I() builds a new control with an inactive flag and
    // no onInit hook.
    ControlBase<Ctrl<C>>::ResetInstance();
  }
  bool active = false;
  // Runs inside OnInit, which lets a test register another control during the initialisation pass.
  std::function<void()> onInit;
};
using A = Ctrl<'A'>;
using B = Ctrl<'B'>;
}  // namespace ctrltest

namespace {
using ctrltest::A;
using ctrltest::B;
using ctrltest::Calls;

// Overrides only the three pool calls; everything else comes from the quiet base class. The log
// pointer has no default, so it has to be set before the object is installed.
struct PoolRecorder : testsupport::QuietFoundation {
  std::vector<std::string>* log;
  void DataManagerPoolSetAutoCreate(bool on) override { log->push_back(on ? "pool.auto" : "pool.manual"); }
  void DataManagerPoolOnInit() override { log->push_back("pool.init"); }
  void DataManagerPoolOnRelease() override { log->push_back("pool.release"); }
};

class LogicControlTest : public fwtest::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    auto pool = std::make_unique<PoolRecorder>();
    pool->log = &Calls();
    FoundationServices().Install(std::move(pool));
    m = GameFrameEntry::GetModule<MineGameLogicModule>();
    GameFrameEntry::Initialize(m, nullptr);
    // Discards whatever the set-up logged, so each test starts from an empty list.
    Calls().clear();
  }
  MineGameLogicModule* m = nullptr;
};

TEST_F(LogicControlTest, RegistrationInitialisationAndUpdates) {
  // With true the control is initialised at once, which gives the first A.init. The second
  // registration of A is refused with a log line.
  m->RegisterLogicCtr(A::I(), true);
  m->RegisterLogicCtr(A::I(), false);
  EXPECT_EQ(CountContaining("逻辑控制类[Ctrl<(char)65>]已经被注册"), 1);
  B::I()->onInit = [&] { m->RegisterLogicCtr(ctrltest::Ctrl<'C'>::I(), false); };
  m->RegisterLogicCtr(B::I(), false);
  m->InitCtrl(true);  // C, registered by B's OnInit, joins the same pass
  // The pool is set up before any control. A is initialised a second time here, because the pass
  // does not skip controls already initialised at registration.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"A.init", "pool.auto", "pool.init", "A.init", "B.init", "C.init"}));
  Calls().clear();
  m->Update(0.1f, 0.1f);  // every control, whatever ActiveUpdate says, once each
  EXPECT_EQ(Calls(), (std::vector<std::string>{"A.update", "B.update", "C.update"}));

  Calls().clear();
  A* before = A::I();
  m->Shutdown();
  // The pool is released before the controls are disposed, and the controls go in registration
  // order.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"pool.release", "A.dispose", "B.dispose", "C.dispose"}));
  EXPECT_TRUE(m->Controls().empty());
  EXPECT_NE(A::I(), before);  // dropped in OnDispose: a fresh one next time
  EXPECT_EQ(A::I(), A::I());
}

TEST_F(LogicControlTest, FastModeInitialisesNoControl) {
  m->RegisterLogicCtr(A::I(), false);
  m->InitCtrl(false);
  // The false flag switches the pool's automatic creation off but still initialises it; A gets no
  // OnInit.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"pool.manual", "pool.init"}));
  EXPECT_EQ(CountContaining("[GameTAG1:] </color>框架急速模式启动"), 1);
  GameFrameEntry::Initialize(m, nullptr);  // Init drops earlier registrations
  EXPECT_TRUE(m->Controls().empty());
}

}  // namespace

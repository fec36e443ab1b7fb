/*
 * Checks that procedures run as states of a machine owned by the procedure manager and stepped by
 * the state machine manager. Both modules are initialised by the fixture; a test then registers
 * its procedures, which creates the machine, and starts one of them. From there the registry's
 * Update drives the state machine manager, which drives the current procedure. The enter and leave
 * log lines show when each change happens and that shutdown ends a procedure only once.
 */
#include "framework/FsmManager.h"
#include "framework/procedure/ProcedureManager.h"
#include "tests/framework/core/CoreFixture.h"

using namespace GameFramework;
using namespace GameFramework::Procedure;

namespace proctest {
class ProcedureA : public ProcedureBase {
 public:
  // Defined below ProcedureB, because the change of state needs that type to be declared.
  void OnUpdate(ProcedureOwner* fsm, float e, float r) override;
};
class ProcedureB : public ProcedureBase {};
void ProcedureA::OnUpdate(ProcedureOwner* fsm, float e, float r) {
  ProcedureBase::OnUpdate(fsm, e, r);
  // With steps of 0.3 the first update gives 0.3 and stays; the second gives 0.6, which passes 0.5
  // and moves on to ProcedureB.
  if (fsm->CurrentStateTime() >= 0.5f) ChangeState<ProcedureB>(fsm);
}
class NotRegistered : public ProcedureBase {};
}  // namespace proctest

namespace {
using proctest::ProcedureA;
using proctest::ProcedureB;

class ProcedureTest : public fwtest::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    fsm = GameFrameEntry::GetModule<FsmManager>();
    pm = GameFrameEntry::GetModule<ProcedureManager>();
    // Both managers are ready before any test registers procedures, since Register creates a
    // machine in the state machine manager.
    GameFrameEntry::Initialize(fsm, nullptr);
    GameFrameEntry::Initialize(pm, nullptr);
  }
  FsmManager* fsm = nullptr;
  ProcedureManager* pm = nullptr;
};

TEST_F(ProcedureTest, QueriesBeforeRegisterFail) {
  // Until Register has been called there is no machine to ask, so all five calls throw, including
  // the ones that only query.
  const std::string first = "You must initialize procedure first.";
  EXPECT_EQ(Msg([&] { pm->CurrentProcedure(); }), first);
  EXPECT_EQ(Msg([&] { pm->CurrentProcedureTime(); }), first);
  EXPECT_EQ(Msg([&] { pm->StartProcedure<ProcedureA>(); }), first);
  EXPECT_EQ(Msg([&] { pm->HasProcedure<ProcedureA>(); }), first);
  EXPECT_EQ(Msg([&] { pm->GetProcedure<ProcedureA>(); }), first);
}

TEST_F(ProcedureTest, RunsThroughTheStateMachineManager) {
  pm->Register(std::make_unique<ProcedureA>(), std::make_unique<ProcedureB>());
  // Registering creates the machine without starting it, so there is no current procedure and its
  // time is zero.
  EXPECT_EQ(pm->CurrentProcedure(), nullptr);
  EXPECT_EQ(pm->CurrentProcedureTime(), 0.0f);
  EXPECT_TRUE(pm->HasProcedure<ProcedureB>());
  EXPECT_FALSE(pm->HasProcedure<proctest::NotRegistered>());
  // The machine is keyed by the manager's interface type, which is why that name appears in the
  // message. The failed start leaves the machine idle, so the real start below still works.
  EXPECT_EQ(Msg([&] { pm->StartProcedure<proctest::NotRegistered>(); }),
            "FSM 'GameFramework.Procedure.IProcedureManager' can not start state 'proctest.NotRegistered' which is not "
            "exist.");
  // A second Register meets the same key and is refused, so a manager has one set of procedures at
  // a time.
  EXPECT_EQ(Msg([&] { pm->Register(std::make_unique<ProcedureA>()); }),
            "Already exist FSM 'GameFramework.Procedure.IProcedureManager'.");

  ClearLines();
  pm->StartProcedure<ProcedureA>();
  EXPECT_EQ(Msg([&] { pm->StartProcedure<ProcedureB>(); }), "FSM is running, can not start again.");
  // The registry passes no updates on before Start, and the procedure's time would stay at zero.
  GameFrameEntry::Start();
  GameFrameEntry::Update(0.3f, 0.3f);
  EXPECT_EQ(pm->CurrentProcedure(), pm->GetProcedure<ProcedureA>());
  EXPECT_FLOAT_EQ(pm->CurrentProcedureTime(), 0.3f);
  GameFrameEntry::Update(0.3f, 0.3f);
  EXPECT_EQ(pm->CurrentProcedure(), pm->GetProcedure<ProcedureB>());
  // The change happened inside the second update, and the time already counts for the new
  // procedure, starting at zero.
  EXPECT_EQ(pm->CurrentProcedureTime(), 0.0f);
  EXPECT_EQ(Texts(engine::LogType::Log),
            (std::vector<std::string>{"<color=#4688BC>[Fsm:]Enter 'proctest.ProcedureA' procedure.</color>",
                                      "<color=#4688BC>[Fsm:]Leave 'proctest.ProcedureA' procedure.</color>",
                                      "<color=#4688BC>[Fsm:]Enter 'proctest.ProcedureB' procedure.</color>"}));

  ClearLines();
  GameFrameEntry::ShutdownModule<ProcedureManager>();
  EXPECT_EQ(Texts(engine::LogType::Log),
            (std::vector<std::string>{"<color=#4688BC>[Fsm:]Leave 'proctest.ProcedureB' procedure.</color>"}));
  EXPECT_EQ(Msg([&] { pm->CurrentProcedure(); }), "You must initialize procedure first.");
  // Shutting down the procedure manager also removes its machine from the state machine manager,
  // which itself stays in place.
  EXPECT_EQ(fsm->Count(), 0);
}

TEST_F(ProcedureTest, WholeRegistryShutdownEndsTheMachineOnce) {
  pm->Register(std::make_unique<ProcedureA>(), std::make_unique<ProcedureB>());
  pm->StartProcedure<ProcedureB>();
  ClearLines();
  GameFrameEntry::Shutdown();  // the state-machine manager (lower priority) ends it first
  // One leave line shows that the procedure manager, shut down second, does not end the machine
  // again.
  EXPECT_EQ(CountContaining("Leave 'proctest.ProcedureB' procedure."), 1);
}

}  // namespace

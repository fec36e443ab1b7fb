/*
 * Checks state machines and their manager through states that write each callback into their
 * owner's log. The owner also carries a hook that state A runs inside OnUpdate, which lets a test
 * change state, or destroy and create machines, in the middle of the manager's walk. The fixture
 * initialises the manager and builds two-state machines; the tests then compare whole logs, which
 * pins down both the order of the callbacks and the state time seen in each. Machines are keyed by
 * owner type plus name, so one owner object can serve several of them.
 */
#include "framework/FsmManager.h"
#include "tests/framework/core/CoreFixture.h"

using namespace GameFramework;

namespace fsmtest {

struct Owner {
  std::vector<std::string> log;
  std::function<void(IFsm<Owner>*, float)> onUpdate;  // what state A does in OnUpdate
};

// The letter is part of the type, so A and B are distinct states although they share all their
// code. A machine finds its states by type, which is why two A states in one machine are refused.
template <char C>
class Step : public FsmState<Owner> {
 public:
  std::string N(const char* what) const { return std::string(1, C) + "." + what; }
  void OnInit(IFsm<Owner>* f) override { f->Owner()->log.push_back(N("init")); }
  void OnEnter(IFsm<Owner>* f) override {
    f->Owner()->log.push_back(N("enter") + "@" + std::to_string(f->CurrentStateTime()));
  }
  void OnUpdate(IFsm<Owner>* f, float e, float r) override {
    f->Owner()->log.push_back(N("update") + "@" + std::to_string(f->CurrentStateTime()));
    // The entry above is written before the hook runs, so whatever the hook causes appears after
    // A.update in the log. B ignores the hook, so a change to B cannot trigger it again.
    if (C == 'A' && f->Owner()->onUpdate) f->Owner()->onUpdate(f, e);
  }
  void OnLeave(IFsm<Owner>* f, bool shutdown) override {
    f->Owner()->log.push_back(N(shutdown ? "leave(shutdown)" : "leave"));
  }
  void OnDestroy(IFsm<Owner>* f) override {
    FsmState::OnDestroy(f);
    f->Owner()->log.push_back(N("destroy"));
  }
  // Lets a test ask for a state change from outside the state's own callbacks; Sub and Unsub do
  // the same for event subscriptions.
  template <class S>
  void Go(IFsm<Owner>* f) {
    ChangeState<S>(f);
  }
  void Sub(int id, const FsmEventHandler<Owner>& h) { SubscribeEvent(id, h); }
  void Unsub(int id, const FsmEventHandler<Owner>& h) { UnsubscribeEvent(id, h); }
};
using A = Step<'A'>;
using B = Step<'B'>;

// Asks for a change to B while its machine is being shut down. That change calls OnLeave a second
// time with shutdown false, and the check on the flag keeps this second call from asking again.
class Hopper : public FsmState<Owner> {
 public:
  void OnLeave(IFsm<Owner>* f, bool shutdown) override {
    f->Owner()->log.push_back(shutdown ? "H.leave(shutdown)" : "H.leave");
    if (shutdown) ChangeState<B>(f);
  }
  void OnDestroy(IFsm<Owner>* f) override {
    FsmState::OnDestroy(f);
    f->Owner()->log.push_back("H.destroy");
  }
};

}  // namespace fsmtest

namespace {

using fsmtest::A;
using fsmtest::B;
using fsmtest::Owner;

class FsmTest : public fwtest::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    mgr = GameFrameEntry::GetModule<FsmManager>();
    GameFrameEntry::Initialize(mgr, nullptr);
  }
  // Builds fresh A and B states for each call, since the machine takes ownership of them, while
  // the owner is passed by address. Without a name the key is fsmtest.Owner; with the name a it is
  // fsmtest.Owner.a.
  IFsm<Owner>* Make(Owner& o, const std::string& name = {}) {
    return mgr->CreateFsm<Owner>(name, &o, MakeStates<Owner>(std::make_unique<A>(), std::make_unique<B>()));
  }
  FsmManager* mgr = nullptr;
};

TEST_F(FsmTest, KeysNamesAndCreationErrors) {
  Owner o;
  auto* f = Make(o);
  EXPECT_EQ(f->FullName(), "fsmtest.Owner");
  EXPECT_EQ(Msg([&] { Make(o); }), "Already exist FSM 'fsmtest.Owner'.");
  auto* fa = Make(o, "a");
  auto* fb = Make(o, "b");
  EXPECT_EQ(fa->FullName(), "fsmtest.Owner.a");
  EXPECT_EQ(mgr->GetFsm<Owner>("b"), fb);
  EXPECT_EQ(mgr->Count(), 3);
  // Three machines give three pairs of entries. The refused second Make(o) left none, so a taken
  // key is detected before any state gets OnInit.
  EXPECT_EQ(o.log, (std::vector<std::string>{"A.init", "B.init", "A.init", "B.init", "A.init", "B.init"}));

  o.log.clear();
  // State names come from the type name, where the template argument 'A' is written as its
  // character code, 65.
  EXPECT_EQ(Msg([&] { mgr->CreateFsm<Owner>("dup", &o, MakeStates<Owner>(std::make_unique<A>(), std::make_unique<A>())); }),
            "FSM 'fsmtest.Owner.dup' state 'fsmtest.Step<(char)65>' is already exist.");
  EXPECT_EQ(o.log, (std::vector<std::string>{"A.init"}));  // the first got OnInit, nothing registered
  EXPECT_FALSE(mgr->HasFsm<Owner>("dup"));
  EXPECT_EQ(Msg([&] { mgr->CreateFsm<Owner>("n", nullptr, MakeStates<Owner>(std::make_unique<A>())); }),
            "FSM owner is invalid.");
  EXPECT_EQ(Msg([&] { mgr->CreateFsm<Owner>("e", &o, {}); }), "FSM states is invalid.");
  Fsm<Owner>::StateList withNull;
  withNull.push_back(nullptr);
  EXPECT_EQ(Msg([&] { mgr->CreateFsm<Owner>("z", &o, std::move(withNull)); }), "FSM states is invalid.");
  // The typed null selects the overload that takes a machine; the other one takes a name.
  EXPECT_EQ(Msg([&] { mgr->DestroyFsm<Owner>(static_cast<IFsm<Owner>*>(nullptr)); }), "FSM is invalid.");
  // None of the failed calls above changed the number of machines.
  EXPECT_EQ(mgr->Count(), 3);
}

TEST_F(FsmTest, StartUpdateChangeAndTime) {
  Owner o;
  auto* f = Make(o);
  EXPECT_FALSE(f->IsRunning());
  EXPECT_EQ(Msg([&] { f->FireEvent(nullptr, 1); }), "Current state is invalid.");
  f->Start<A>();
  EXPECT_EQ(f->CurrentStateName(), "fsmtest.Step<(char)65>");
  EXPECT_EQ(Msg([&] { f->Start<B>(); }), "FSM is running, can not start again.");
  // State time grows by the first argument, not the second: 0.25 after this call, then 0.25 + 0.5
  // = 0.75 after the next. These values are exact in binary, so the logged text is exact too.
  mgr->Update(0.25f, 0.5f);
  // Set only now, so the first update leaves the machine in A. The change happens inside the
  // second update, and B is entered in that step but gets no OnUpdate until a later one.
  o.onUpdate = [](IFsm<Owner>* fsm, float) { fsm->GetState<A>()->Go<B>(fsm); };
  mgr->Update(0.5f, 0.5f);
  EXPECT_EQ(o.log, (std::vector<std::string>{"A.init", "B.init", "A.enter@0.000000", "A.update@0.250000",
                                             "A.update@0.750000", "A.leave", "B.enter@0.000000"}));
  EXPECT_EQ(f->CurrentStateTime(), 0.0f);

  // Re-entering the current state leaves and enters the same object.
  o.log.clear();
  f->GetState<B>()->Go<B>(f);
  EXPECT_EQ(o.log, (std::vector<std::string>{"B.leave", "B.enter@0.000000"}));

  class Other : public FsmState<Owner> {};
  // The name of a local class is awkward to spell out, so the expected text is built with
  // TypeName::Of. A refused change is reported by exception.
  EXPECT_EQ(Msg([&] { f->GetState<B>()->Go<Other>(f); }),
            "FSM 'fsmtest.Owner' can not change state to '" + TypeName::Of<Other>() + "' which is not exist.");
  Owner o2;
  // A second machine is needed because f is already running, and Start refuses a running machine
  // whatever state is asked for.
  auto* g = Make(o2, "g");
  EXPECT_EQ(Msg([&] { g->Start<Other>(); }),
            "FSM 'fsmtest.Owner.g' can not start state '" + TypeName::Of<Other>() + "' which is not exist.");
}

TEST_F(FsmTest, EventsReachOnlyTheCurrentState) {
  Owner o;
  auto* f = Make(o);
  std::vector<std::string> heard;
  FsmEventHandler<Owner> onA = [&](IFsm<Owner>*, const std::any& sender, const std::any& data) {
    heard.push_back("A:" + std::to_string(std::any_cast<int>(sender)) + ":" +
                    (data.has_value() ? std::to_string(std::any_cast<int>(data)) : "none"));
  };
  FsmEventHandler<Owner> onB = [&](IFsm<Owner>*, const std::any&, const std::any&) { heard.push_back("B"); };
  f->GetState<A>()->Sub(1, onA);
  // The same handler is added twice on purpose of the count below: duplicates are kept, and one
  // event then calls it twice.
  f->GetState<A>()->Sub(1, onA);
  f->GetState<B>()->Sub(1, onB);
  EXPECT_THROW(f->GetState<A>()->Sub(1, FsmEventHandler<Owner>()), GameFrameworkException);
  f->Start<A>();
  // A is current, so only its handlers run and B's subscription to the same id stays silent.
  // Sender 7 and data 9 give A:7:9, once per subscription.
  f->FireEvent(7, 1, 9);
  f->FireEvent(7, 2);  // nobody subscribed to 2
  EXPECT_EQ(heard, (std::vector<std::string>{"A:7:9", "A:7:9"}));
  heard.clear();
  // Removes one of the two subscriptions, so the next event is heard once. Removing from id 5,
  // which has no subscribers, does nothing.
  f->GetState<A>()->Unsub(1, onA);
  f->GetState<A>()->Unsub(5, onA);
  // With the data argument left out, the handler receives an empty std::any, logged as none.
  f->FireEvent(7, 1);
  EXPECT_EQ(heard, (std::vector<std::string>{"A:7:none"}));
}

TEST_F(FsmTest, DataOperations) {
  Owner o;
  auto* f = Make(o);
  EXPECT_EQ(f->GetData("x"), nullptr);
  EXPECT_FALSE(f->RemoveData("x"));
  f->SetData("x", std::make_unique<Variable<int>>(5));
  EXPECT_TRUE(f->HasData("x"));
  EXPECT_EQ(f->GetData<Variable<int>>("x")->Value, 5);
  // Asking for the wrong type throws instead of returning null; null is what a missing name gives.
  EXPECT_THROW(f->GetData<Variable<float>>("x"), std::bad_cast);
  EXPECT_TRUE(f->RemoveData("x"));
  // All four data operations refuse an empty name with the same message, even the ones that only
  // read.
  for (auto op : std::vector<std::function<void()>>{[&] { f->HasData(""); }, [&] { f->GetData(""); },
                                                    [&] { f->RemoveData(""); },
                                                    [&] { f->SetData("", std::make_unique<Variable<int>>()); }})
    EXPECT_EQ(Msg(op), "Data name is invalid.");
}

TEST_F(FsmTest, MachineDestroyingItselfFromItsUpdateStaysAliveAndTheNextOneMissesTheFrame) {
  Owner o1, o2, o3;
  auto* f1 = Make(o1, "1");
  Make(o2, "2");
  Make(o3, "3");
  // The list holds machines of any owner type through a common base. The downcast is valid because
  // this test creates only machines owned by Owner.
  for (auto* f : mgr->GetAllFsms()) static_cast<IFsm<Owner>*>(f)->Start<A>();
  // Only o1 gets the hook, so the first machine ends itself while the other two just log their
  // updates.
  o1.onUpdate = [this](IFsm<Owner>* fsm, float) {
    EXPECT_TRUE(mgr->DestroyFsm<Owner>(fsm));
    // Still usable until this call returns.
    fsm->Owner()->log.push_back("after-destroy:" + std::to_string(fsm->IsDestroyed()) + std::to_string(fsm->IsRunning()));
  };
  o1.log.clear();
  o2.log.clear();
  o3.log.clear();
  // The machines sit at positions 0, 1 and 2. Removing the first moves machine 2 to position 0 and
  // machine 3 to position 1, and the walk goes on at 1, so machine 3 is stepped and machine 2 is
  // passed over.
  mgr->Update(0.1f, 0.1f);
  // The final 10 is IsDestroyed 1 followed by IsRunning 0. All shutdown callbacks finish inside
  // DestroyFsm, before the hook's own line is written.
  EXPECT_EQ(o1.log, (std::vector<std::string>{"A.update@0.100000", "A.leave(shutdown)", "A.destroy", "B.destroy",
                                              "after-destroy:10"}));
  EXPECT_TRUE(o2.log.empty());  // moved up into the walk's position and missed this frame
  EXPECT_EQ(o3.log, (std::vector<std::string>{"A.update@0.100000"}));
  EXPECT_EQ(mgr->Count(), 2);
  EXPECT_FALSE(mgr->HasFsm<Owner>("1"));
  EXPECT_FALSE(mgr->DestroyFsm<Owner>("1"));
  // The pointer can still be used here because an ended machine is kept until the next Update.
  // After that call f1 must not be touched.
  EXPECT_EQ(Msg([&] { f1->FireEvent(nullptr, 1); }), "Current state is invalid.");
  Make(o1, "1");  // the key is free again
  mgr->Update(0.1f, 0.1f);  // frees the ended machine
  // The time is 0.1 and not 0.2: the missed frame is not made up later.
  EXPECT_EQ(o2.log, (std::vector<std::string>{"A.update@0.100000"}));
}

TEST_F(FsmTest, MachineCreatedDuringTheWalkIsSteppedInTheSameWalk) {
  Owner o1, o2;
  auto* f1 = Make(o1, "1");
  f1->Start<A>();
  o1.onUpdate = [&](IFsm<Owner>*, float) {
    // The hook runs on each update of machine 1, so without this check a second pass would try to
    // create machine 2 again and throw.
    if (mgr->HasFsm<Owner>("2")) return;
    Make(o2, "2")->Start<B>();
  };
  mgr->Update(0.1f, 0.1f);
  // B.update in the same call shows that the walk notices a machine added behind the current one,
  // and it already receives the full 0.1 step.
  EXPECT_EQ(o2.log, (std::vector<std::string>{"A.init", "B.init", "B.enter@0.000000", "B.update@0.100000"}));
}

TEST_F(FsmTest, ChangeRequestedFromTheShutdownLeaveRuns) {
  Owner o;
  auto* f = mgr->CreateFsm<Owner>("h", &o, MakeStates<Owner>(std::make_unique<fsmtest::Hopper>(), std::make_unique<B>()));
  f->Start<fsmtest::Hopper>();
  o.log.clear();
  EXPECT_TRUE(mgr->DestroyFsm<Owner>("h"));
  // B is entered during the shutdown but gets no leave of its own; the states are then destroyed
  // in the order they were given.
  EXPECT_EQ(o.log, (std::vector<std::string>{"H.leave(shutdown)", "H.leave", "B.enter@0.000000", "H.destroy",
                                             "B.destroy"}));
  // The machine is ended but not yet freed, since no Update has run since DestroyFsm, so f can
  // still be queried.
  EXPECT_FALSE(f->IsRunning());
  EXPECT_EQ(f->FsmStateCount(), 0);
}

TEST_F(FsmTest, ManagerShutdownEndsEveryMachine) {
  Owner o1, o2;
  Make(o1, "1")->Start<A>();
  Make(o2, "2");
  o1.log.clear();
  o2.log.clear();
  mgr->Shutdown();
  EXPECT_EQ(o1.log, (std::vector<std::string>{"A.leave(shutdown)", "A.destroy", "B.destroy"}));
  // The second machine was not started, so it has no current state to leave and its states get
  // only OnDestroy.
  EXPECT_EQ(o2.log, (std::vector<std::string>{"A.destroy", "B.destroy"}));
  EXPECT_EQ(mgr->Count(), 0);
  EXPECT_FALSE(mgr->IsInitialized());
}

}  // namespace

/*
 * Steps the frame loop by hand and checks when coroutines resume, end and report failures. A test
 * starts coroutines on the scheduler, runs a fixed number of frames, then reads logs, counters or
 * flags that the coroutines wrote through pointers to the test's locals. Scheduler, clock and
 * frame loop are process-wide, so the fixture resets the loop before and after each test. A
 * routine that holds a Sentinel must end while the flag it points at is still in scope.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"
#include "engine/routine/RoutineScheduler.h"

namespace {

using namespace engine;

// Half a second is 30 of these steps, or 60 at half time scale; the frame numbers in the wait
// table depend on it.
constexpr double kStep = 1.0 / 60.0;

// Lets a test mark a host destroyed while its memory stays valid. Deleting the C++ object is the
// other way a host can go, and both must end its routines.
struct Host : Object {
  using Object::Object;
  void Kill() { MarkDestroyed(); }
};

// Sets a flag when destroyed: shows that a routine's frame went away.
struct Sentinel {
  bool* gone;
  explicit Sentinel(bool* g) : gone(g) {}
  // As a local of a coroutine body this runs on a normal end, on an exception and when a suspended
  // frame is destroyed, so the flag covers every way out.
  ~Sentinel() { *gone = true; }
};

// Collects Error and Exception messages in errors_, so a test can show that a failure was logged
// once or not at all. Other log types are dropped.
class RoutineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Debug::SetConsoleEnabled(false);
    FrameLoop::Instance().ResetAll();
    listener_ = Debug::AddListener([this](const std::string& m, const std::string&, LogType t) {
      if (t == LogType::Exception || t == LogType::Error) errors_.push_back(m);
    });
  }
  void TearDown() override {
    // The listener captures this, so it has to go before the fixture object does.
    Debug::RemoveListener(listener_);
    FrameLoop::Instance().ResetAll();
    Debug::SetConsoleEnabled(true);
  }
  static void Frames(int n) {
    // No real time passes: even a realtime wait is driven by this step, which is why half a real
    // second ends on frame 30 below.
    for (int i = 0; i < n; ++i) FrameLoop::Instance().RunFrame(kStep);
  }
  std::vector<std::string> errors_;
  int listener_ = 0;
};

// Where (frame, phase) a routine resumed.
struct Resumed {
  // The defaults are values no resumed routine writes: frame counts start at 0, and Count stands
  // for no phase.
  int frame = -1;
  FramePhase phase = FramePhase::Count;
};

// The awaiter is taken by value so that it lives in the coroutine frame across the suspension. If
// the wait is already over, both fields are written inside Start, with frame 0.
Routine AwaitThen(detail::WaitAwaiter wait, Resumed* out) {
  co_await std::move(wait);
  out->frame = Time::FrameCount();
  out->phase = FrameLoop::Instance().CurrentPhase();
}

TEST_F(RoutineTest, EachWaitResumesInTheExpectedFrameAndPhase) {
  struct Case {
    const char* name;
    // A factory rather than a ready awaiter: each wait is moved into its coroutine, and it must be
    // made after the loop was reset and the time scale set for its case.
    std::function<detail::WaitAwaiter()> wait;
    float timeScale;
    int frame;  // -1: not within 100 frames; 0: did not suspend
    FramePhase phase;
  };
  const std::vector<Case> cases = {
      {"next frame", [] { return NextFrame(); }, 1, 1, FramePhase::Routines},
      {"three frames", [] { return WaitFrames(3); }, 1, 3, FramePhase::Routines},
      {"zero frames", [] { return WaitFrames(0); }, 1, 0, FramePhase::Count},
      {"end of frame", [] { return EndOfFrame(); }, 1, 1, FramePhase::EndOfFrame},
      {"half a second", [] { return WaitForSeconds(0.5f); }, 1, 30, FramePhase::Routines},
      {"half a second at half speed", [] { return WaitForSeconds(0.5f); }, 0.5f, 60, FramePhase::Routines},
      {"scaled time stands still", [] { return WaitForSeconds(0.1f); }, 0, -1, FramePhase::Count},
      {"zero seconds waits a frame", [] { return WaitForSeconds(0); }, 1, 1, FramePhase::Routines},
      {"real time ignores the scale", [] { return WaitForSecondsRealtime(0.5f); }, 0, 30, FramePhase::Routines},
      {"condition already true", [] { return WaitUntil([] { return true; }); }, 1, 0, FramePhase::Count},
      {"condition on frame 5", [] { return WaitUntil([] { return Time::FrameCount() >= 5; }); }, 1, 5,
       FramePhase::Routines},
      {"while on frame 4", [] { return WaitWhile([] { return Time::FrameCount() < 4; }); }, 1, 4,
       FramePhase::Routines},
      {"no operation", [] { return Await(nullptr); }, 1, 0, FramePhase::Count},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FrameLoop::Instance().ResetAll();
    Time::SetTimeScale(c.timeScale);
    Resumed at;
    // Means "not resumed yet". It differs from 0, which a wait that never suspends records, and
    // from the -1 the table uses for waits that outlast the loop.
    at.frame = -2;
    auto r = AwaitThen(c.wait(), &at);
    RoutineScheduler::Start(std::move(r));
    // The routine finished inside Start, so there is no frame to run and no phase to compare.
    if (at.frame == 0) {
      EXPECT_EQ(c.frame, 0);
      continue;
    }
    EXPECT_EQ(at.frame, -2) << "resumed inside Start";
    // Stops at the first resume; the bound of 100 ends the case where scaled time stands still.
    for (int i = 0; i < 100 && at.frame < 0; ++i) Frames(1);
    EXPECT_EQ(at.frame < 0 ? -1 : at.frame, c.frame);
    // Rows with frame 0 or -1 carry Count only as a filler, so their phase is not compared.
    if (c.frame > 0) {
      EXPECT_EQ(at.phase, c.phase);
    }
  }
}

// Start runs a body synchronously, even when called from a routine that is itself being resumed.
// In frame 1 the inner routine therefore logs before the outer one continues. Although it joined
// during that walk, its own wait must last until frame 2.
TEST_F(RoutineTest, StartRunsToTheFirstSuspensionAndLaterStartsWaitForTheNextFrame) {
  std::vector<std::string> log;
  // State comes in as parameters, which are copied into the coroutine frame. Captures would stay
  // in the lambda object, and a coroutine that outlived that object would read freed memory.
  auto inner = [](std::vector<std::string>* log) -> Routine {
    log->push_back("inner start " + std::to_string(Time::FrameCount()));
    co_await NextFrame();
    log->push_back("inner resumed " + std::to_string(Time::FrameCount()));
  };
  auto outer = [](std::vector<std::string>* log, decltype(inner) inner) -> Routine {
    log->push_back("outer start");
    co_await NextFrame();
    RoutineScheduler::Start(inner(log));  // during the walk
    log->push_back("outer after start");
  };
  RoutineScheduler::Start(outer(&log, inner));
  EXPECT_EQ(log, std::vector<std::string>{"outer start"});
  Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start 1", "outer after start"}));
  Frames(1);
  EXPECT_EQ(log.back(), "inner resumed 2");
}

// Records the native stack position where the innermost routine runs.
struct StackProbe {
  // Stack addresses taken before the descent, at the deepest level and after the whole chain has
  // returned. Only the distances between them matter.
  std::uintptr_t atStart = 0, innermost = 0, afterChain = 0;
  int resumedFrame = -1;
};

std::uintptr_t StackHere() { return reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0)); }

// Recurses through co_await and returns its own depth. Nest(2) builds three coroutine frames; the
// innermost returns 0 after one frame, then its parents return 1 and 2.
Task<int> Nest(int depth, StackProbe* probe, int* alive) {
  ++*alive;
  // Counting down in a destructor catches frames destroyed while suspended as well as those that
  // ran to their end.
  struct Count {
    int* n;
    ~Count() { --*n; }
  } count{alive};
  if (depth == 0) {
    probe->innermost = StackHere();
    co_await NextFrame();
    probe->resumedFrame = Time::FrameCount();
    co_return 0;
  }
  int below = co_await Nest(depth - 1, probe, alive);
  co_return below + 1;
}

// Takes atStart under Start but afterChain under RunFrame, when the result has come back up.
Routine DeepRoot(int depth, StackProbe* probe, int* alive, int* result) {
  probe->atStart = StackHere();
  *result = co_await Nest(depth, probe, alive);
  probe->afterChain = StackHere();
}

TEST_F(RoutineTest, TenThousandNestedAwaitsDoNotGrowTheStack) {
  StackProbe probe;
  int alive = 0, result = -1;
  RoutineScheduler::Start(DeepRoot(10000, &probe, &alive, &result));
  // Depths 10000 down to 0 give 10001 live frames, all built inside Start before any frame has
  // run.
  EXPECT_EQ(alive, 10001);
  // The addresses are unsigned, so the smaller is subtracted from the larger to avoid wrapping.
  // The 4096 byte limit allows under half a byte per level, which no real call per level could
  // meet.
  auto distance = [](std::uintptr_t a, std::uintptr_t b) { return a > b ? a - b : b - a; };
  // Nested resumption would sit ~10,000 frames deeper; a trampoline stays put.
  EXPECT_LT(distance(probe.atStart, probe.innermost), 4096u);
  Frames(1);
  EXPECT_EQ(probe.resumedFrame, 1);
  EXPECT_EQ(result, 10000);  // every parent resumed in the same frame as the child ended
  EXPECT_LT(distance(probe.atStart, probe.afterChain), 4096u);
  EXPECT_EQ(alive, 0);
  EXPECT_EQ(RoutineScheduler::Count(), 0);
}

TEST_F(RoutineTest, StoppingADeepChainDestroysEveryFrame) {
  StackProbe probe;
  int alive = 0, result = -1;
  auto handle = RoutineScheduler::Start(DeepRoot(10000, &probe, &alive, &result));
  ASSERT_TRUE(handle.IsRunning());
  // Called from outside the routine, so it acts at once: the whole chain is gone before another
  // frame runs.
  handle.Stop();
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(alive, 0);
  // Frames run after the stop show that no wait of the chain is still queued; result and
  // resumedFrame keep their initial -1.
  Frames(2);
  EXPECT_EQ(result, -1);
  EXPECT_EQ(probe.resumedFrame, -1);
}

// Ticks once inside Start and once per frame after that, so n frames give n + 1 ticks. It never
// returns, so gone turns true only when something else destroys it.
Routine Forever(int* ticks, bool* gone) {
  Sentinel s(gone);
  for (;;) {
    ++*ticks;
    co_await NextFrame();
  }
}

TEST_F(RoutineTest, ARoutineDiesWithItsHost) {
  auto a = std::make_unique<Host>("a");
  Host b("b");
  int ticksA = 0, ticksB = 0;
  bool goneA = false, goneB = false;
  RoutineScheduler::Start(Ref<Object>(a.get()), Forever(&ticksA, &goneA));
  RoutineScheduler::Start(Ref<Object>(&b), Forever(&ticksB, &goneB));
  Frames(2);
  EXPECT_EQ(ticksA, 3);
  a.reset();  // deleted: its routine must not run again
  Frames(2);
  EXPECT_EQ(ticksA, 3);
  EXPECT_TRUE(goneA);
  // One tick from Start and one for each of the four frames; losing host a did not disturb this
  // routine.
  EXPECT_EQ(ticksB, 5);
  EXPECT_FALSE(goneB);
  b.Kill();  // destroyed, object still in memory
  // The host is checked before the routine is resumed, so this frame drops it without a sixth
  // tick.
  Frames(1);
  EXPECT_EQ(ticksB, 5);
  EXPECT_TRUE(goneB);
  EXPECT_EQ(RoutineScheduler::Count(), 0);

  Host dead("dead");
  dead.Kill();
  int ticks = 0;
  bool gone = false;
  // A host that is already destroyed is refused: the returned handle tests false and the body does
  // not run even to its first wait.
  EXPECT_FALSE(RoutineScheduler::Start(Ref<Object>(&dead), Forever(&ticks, &gone)));
  EXPECT_EQ(ticks, 0);
  EXPECT_EQ(RoutineScheduler::Count(), 0);
}

TEST_F(RoutineTest, StopAllForAHostLeavesOtherHostsRunning) {
  Host a("a"), b("b");
  int ta = 0, tb = 0, tg = 0;
  bool ga1 = false, ga2 = false, gb = false, gg = false;
  RoutineScheduler::Start(Ref<Object>(&a), Forever(&ta, &ga1));
  RoutineScheduler::Start(Ref<Object>(&a), Forever(&ta, &ga2));
  RoutineScheduler::Start(Ref<Object>(&b), Forever(&tb, &gb));
  RoutineScheduler::Start(Forever(&tg, &gg));
  EXPECT_EQ(RoutineScheduler::Count(Ref<Object>(&a)), 2);
  RoutineScheduler::StopAll(Ref<Object>(&a));
  // No frame has run since StopAll, so both frames were destroyed within the call.
  EXPECT_TRUE(ga1 && ga2);
  EXPECT_FALSE(gb || gg);
  Frames(1);
  // Both routines of a share this counter: one tick each from Start and none afterwards. The
  // others have one from Start and one from the frame.
  EXPECT_EQ(ta, 2);
  EXPECT_EQ(tb, 2);
  EXPECT_EQ(tg, 2);
  // Ends the two remaining routines while gb and gg are still in scope for their Sentinels to
  // write.
  RoutineScheduler::Reset();
  EXPECT_TRUE(gb && gg);
}

TEST_F(RoutineTest, StopFromInsideIsDeferredToTheNextSuspension) {
  struct State {
    RoutineHandle self, other;
    std::vector<std::string> log;
    bool selfGone = false, otherGone = false;
  } st;
  auto other = [](State* st) -> Routine {
    Sentinel s(&st->otherGone);
    co_await NextFrame();
    st->log.push_back("other resumed");
  };
  auto self = [](State* st) -> Routine {
    Sentinel s(&st->selfGone);
    // Lets both Start calls return first, so that st->self and st->other are assigned before the
    // body uses them.
    co_await NextFrame();
    st->other.Stop();  // another routine: at once
    st->log.push_back(st->otherGone ? "other gone" : "other alive");
    st->self.Stop();  // itself: runs on to the next suspension
    st->log.push_back(st->self.IsRunning() ? "self running" : "self stopping");
    // The pending stop takes effect here: the frame is destroyed and the body does not go on to
    // log again.
    co_await NextFrame();
    st->log.push_back("self resumed");
  };
  // Started first, so it comes first in the walk of frame 1 and stops the other routine before
  // that one can resume and log.
  st.self = RoutineScheduler::Start(self(&st));
  st.other = RoutineScheduler::Start(other(&st));
  Frames(3);
  EXPECT_EQ(st.log, (std::vector<std::string>{"other gone", "self stopping"}));
  EXPECT_TRUE(st.selfGone);
}

// With 0 frames the wait does not suspend, so the exception is raised inside Start; with 1 it
// comes a frame later.
Task<int> Fails(int frames) {
  co_await WaitFrames(frames);
  throw std::runtime_error("load failed");
  co_return 1;
}

Routine Child(bool fail) {
  co_await NextFrame();
  if (fail) throw std::runtime_error("child failed");
}

TEST_F(RoutineTest, ExceptionsReachTheAwaiterAndUncaughtOnesAreLogged) {
  std::string caught;
  auto catcher = [](std::string* caught) -> Routine {
    try {
      co_await Fails(1);
    } catch (const std::exception& e) {
      *caught = e.what();
    }
    try {
      co_await Child(true);
    } catch (const std::exception& e) {
      *caught += std::string("|") + e.what();
    }
  };
  // The task fails in frame 1 and the child routine in frame 2. Both exceptions surface at the
  // co_await, and as they are caught there, errors_ stays empty.
  RoutineScheduler::Start(catcher(&caught));
  Frames(3);
  EXPECT_EQ(caught, "load failed|child failed");
  EXPECT_TRUE(errors_.empty());

  bool after = false;
  auto uncaught = [](bool* after) -> Routine {
    co_await Fails(1);
    *after = true;
  };
  // With no handler the exception leaves the root routine: it ends, the statement after the await
  // is skipped and the message is logged once.
  auto h = RoutineScheduler::Start(uncaught(&after));
  Frames(2);
  EXPECT_FALSE(after);
  EXPECT_FALSE(h.IsRunning());
  EXPECT_EQ(errors_, std::vector<std::string>{"load failed"});

  // Fire-and-forget task: logged once as well.
  RoutineScheduler::Start(Fails(0));
  EXPECT_EQ(errors_.size(), 2u);
  // A throwing wait condition is raised inside the routine.
  auto badCondition = [](std::string* out) -> Routine {
    try {
      co_await WaitUntil([] {
        if (Time::FrameCount() > 1) throw std::runtime_error("bad condition");
        return false;
      });
    } catch (const std::exception& e) {
      *out = e.what();
    }
  };
  std::string out;
  RoutineScheduler::Start(badCondition(&out));
  Frames(3);
  EXPECT_EQ(out, "bad condition");
}

TEST_F(RoutineTest, TasksHandBackValuesWithinTheAwaitingFrame) {
  auto twice = [](int v) -> Task<int> {
    co_await NextFrame();
    co_return v * 2;
  };
  // Finishes without suspending and returns a move-only type, so the result has to be moved out to
  // the awaiter, not copied.
  auto text = []() -> Task<std::unique_ptr<std::string>> { co_return std::make_unique<std::string>("moved"); };
  std::vector<int> seen;
  std::string moved;
  auto root = [](decltype(twice) twice, decltype(text) text, std::vector<int>* seen, std::string* moved) -> Routine {
    int a = co_await twice(3);
    seen->push_back(a);
    seen->push_back(Time::FrameCount());
    auto p = co_await text();
    *moved = *p;
  };
  RoutineScheduler::Start(root(twice, text, &seen, &moved));
  Frames(1);
  // The task doubles 3 after one frame, and the awaiter receives 6 while the frame count is still
  // 1, so handing back a value costs no extra frame.
  EXPECT_EQ(seen, (std::vector<int>{6, 1}));
  EXPECT_EQ(moved, "moved");
}

TEST_F(RoutineTest, CancellationEndsWaitsWithAnExceptionThatIsNotLogged) {
  CancellationTokenSource source;
  std::vector<std::string> log;
  auto waiter = [](CancellationToken token, std::vector<std::string>* log) -> Routine {
    try {
      // Ten seconds are 600 steps, so within the four frames run here only the cancellation can
      // end this wait.
      co_await WaitForSeconds(10, token);
      log->push_back("waited");
    } catch (const OperationCanceledException&) {
      log->push_back("cancelled " + std::to_string(Time::FrameCount()));
    }
    co_await WaitForSeconds(10, token);  // already cancelled: throws at once, uncaught
    log->push_back("unreachable");
  };
  auto h = RoutineScheduler::Start(waiter(source.Token(), &log));
  Frames(3);
  // Cancel does not resume the waiter itself. The waiter notices in the next frame's walk, which
  // is why it logs frame 4 and not 3.
  source.Cancel();
  Frames(1);
  EXPECT_EQ(log, std::vector<std::string>{"cancelled 4"});
  EXPECT_FALSE(h.IsRunning());
  EXPECT_TRUE(errors_.empty());
}

TEST_F(RoutineTest, AwaitsAsyncOperationsAndOtherRoutines) {
  auto op = std::make_shared<AsyncOperation>();
  std::vector<int> frames;
  auto loader = [](AsyncOperationPtr op, std::vector<int>* frames) -> Routine {
    co_await op;
    frames->push_back(Time::FrameCount());
  };
  auto h = RoutineScheduler::Start(loader(op, &frames));
  auto watcher = [](RoutineHandle h, std::vector<int>* frames) -> Routine {
    co_await h;
    // The added 100 tells the watcher's entries from the loader's in the shared list.
    frames->push_back(100 + Time::FrameCount());
  };
  RoutineScheduler::Start(watcher(h, &frames));
  Frames(3);
  EXPECT_TRUE(frames.empty());
  // Completing only marks the operation; the loader goes on in the next walk, in frame 4.
  op->Complete();
  Frames(1);
  // The watcher comes later in the same walk and sees the loader ended.
  EXPECT_EQ(frames, (std::vector<int>{4, 104}));
  RoutineScheduler::Start(loader(op, &frames));  // done already: continues at once
  // The last entry was 104, so a 4 here is new, and it was written inside Start because no frame
  // has run since.
  EXPECT_EQ(frames.back(), 4);
}

TEST_F(RoutineTest, DestroyingTheHostFromItsOwnRoutineEndsItAtTheNextSuspension) {
  auto host = std::make_unique<Host>("h");
  bool gone = false, after = false;
  auto body = [](std::unique_ptr<Host>* host, bool* gone, bool* after) -> Routine {
    Sentinel s(gone);
    co_await NextFrame();
    // The routine is running on the very frame its host's death condemns, so that frame may only
    // be freed once the body suspends again.
    host->reset();
    co_await NextFrame();
    *after = true;
  };
  RoutineScheduler::Start(Ref<Object>(host.get()), body(&host, &gone, &after));
  Frames(3);
  EXPECT_TRUE(gone);
  EXPECT_FALSE(after);
}

TEST_F(RoutineTest, EndOfFrameWaitsFromUpdateAndFromTheEndOfFrameItself) {
  std::vector<std::pair<int, FramePhase>> seen;
  auto twice = [](std::vector<std::pair<int, FramePhase>>* seen) -> Routine {
    for (int i = 0; i < 2; ++i) {
      co_await EndOfFrame();
      seen->emplace_back(Time::FrameCount(), FrameLoop::Instance().CurrentPhase());
    }
  };
  // Started from an update in frame 1: the first wait ends in that frame.
  bool started = false;
  // Update comes before the end of the same frame, so the first wait ends in frame 1. The second
  // begins during that end-of-frame phase and must last until frame 2; resuming in the same walk
  // would give {1, 1}.
  const int id = FrameLoop::Instance().AddSystem(FramePhase::Update, [&] {
    if (started) return;
    started = true;
    RoutineScheduler::Start(twice(&seen));
  });
  Frames(3);
  // The system's lambda refers to locals of this test, so it must not stay registered after they
  // are gone.
  FrameLoop::Instance().RemoveSystem(id);
  EXPECT_EQ(seen, (std::vector<std::pair<int, FramePhase>>{{1, FramePhase::EndOfFrame}, {2, FramePhase::EndOfFrame}}));
}

TEST_F(RoutineTest, AConditionMayStopItsOwnRoutine) {
  RoutineHandle self;
  bool gone = false;
  auto body = [](RoutineHandle* self, bool* gone) -> Routine {
    Sentinel s(gone);
    // The first check happens inside Start, while self is still an empty handle, so that Stop has
    // nothing to act on. A check in a later frame stops the routine from within its own condition;
    // returning false leaves no other way out.
    co_await WaitUntil([self] {
      self->Stop();
      return false;
    });
  };
  self = RoutineScheduler::Start(body(&self, &gone));
  Frames(2);
  EXPECT_TRUE(gone);
  EXPECT_FALSE(self.IsRunning());
}

TEST_F(RoutineTest, TasksAndRoutinesAwaitEachOther) {
  std::vector<int> order;
  auto step = [](std::vector<int>* order, int n) -> Routine {
    co_await NextFrame();
    order->push_back(n);
  };
  auto task = [](std::vector<int>* order, decltype(step) step) -> Task<> {
    co_await step(order, 1);
    co_await step(order, 2);
  };
  auto root = [](std::vector<int>* order, decltype(step) step, decltype(task) task) -> Routine {
    co_await task(order, step);
    order->push_back(3);
  };
  RoutineScheduler::Start(root(&order, step, task));
  // Step 1 ends in frame 1 and the task starts step 2 in the same frame, which then waits for
  // frame 2. There 2 and 3 are added together, as each awaiter resumes in the frame its child
  // ends.
  Frames(1);
  EXPECT_EQ(order, std::vector<int>{1});
  Frames(1);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(RoutineTest, ATaskCanHandItsResultToACallback) {
  auto load = [](int v) -> Task<int> {
    co_await NextFrame();
    co_return v + 1;
  };
  int got = 0;
  bool done = false;
  RoutineScheduler::Start(load(41), std::function<void(int)>([&](int v) { got = v; }));
  auto nothing = []() -> Task<> { co_return; };
  // This task never suspends, so its callback fires before Start returns, while the result of load
  // is still a frame away.
  RoutineScheduler::Start(nothing(), [&] { done = true; });
  EXPECT_TRUE(done);
  EXPECT_EQ(got, 0);
  Frames(1);
  EXPECT_EQ(got, 42);
  // A failing task never calls back; its error is logged.
  bool called = false;
  RoutineScheduler::Start(Fails(0), std::function<void(int)>([&](int) { called = true; }));
  EXPECT_FALSE(called);
  EXPECT_EQ(errors_, std::vector<std::string>{"load failed"});
}

}  // namespace

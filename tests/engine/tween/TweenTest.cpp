/*
 * Drives tweens with hand-made time steps and checks the values their setters write, the callbacks
 * they fire and when their handles go inactive. Step feeds the Normal update directly; where time
 * scale or update type matters, a test runs whole frames instead. The manager is shared by all
 * tests, so the fixture resets the frame loop around each one. Getters and setters refer to locals
 * of the test, so a tween must not be stepped once its variable is gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Debug.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/Vector2.h"
#include "engine/tween/Tweens.h"

namespace {

using namespace engine;

// A tween target that counts the writes to it, so a test can tell "not touched" from "written with
// the same value".
struct Box : Object {
  using Object::Object;
  float value = 0;
  Vector3 pos;
  int writes = 0;
  void Kill() { MarkDestroyed(); }
};

class TweenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Debug::SetConsoleEnabled(false);
    FrameLoop::Instance().ResetAll();
  }
  void TearDown() override {
    FrameLoop::Instance().ResetAll();
    Debug::SetConsoleEnabled(true);
  }
  // A negative unscaled value means "same as dt". Tweens set to another update type do not move
  // under this call.
  static void Step(float dt, float unscaled = -1) {
    TweenManager::Instance().Update(UpdateType::Normal, dt, unscaled < 0 ? dt : unscaled);
  }
  // A linear float tween of v from its value to `to`.
  static Tweener<float> Linear(float* v, float to, float duration) {
    Tweener<float> t = Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, to, duration);
    // With a linear ease the value is proportional to elapsed time, so expected numbers can be
    // worked out by hand.
    t.SetEase(Ease::Linear);
    return t;
  }
  static Tweener<float> OnBox(Box& b, float to, float duration) {
    Box* p = &b;
    // Naming the box as target ties the tween to its life: the raw pointer in the lambdas is used
    // only while the target is alive.
    Tweener<float> t = Tweens::To(
        Ref<Object>(p), [p] { return p->value; },
        [p](float x) {
          p->value = x;
          ++p->writes;
        },
        to, duration);
    t.SetEase(Ease::Linear);
    return t;
  }
};

TEST(Ease, CurvesMeetTheirEndsAndKnownPoints) {
  // Relies on the built-in curves being numbered from 0 up to Custom; a curve placed after Custom
  // would not be covered.
  for (int e = 0; e < static_cast<int>(Ease::Custom); ++e) {
    SCOPED_TRACE(e);
    EXPECT_FLOAT_EQ(EvaluateEase(static_cast<Ease>(e), 0), 0);
    EXPECT_FLOAT_EQ(EvaluateEase(static_cast<Ease>(e), 1), 1);
  }
  // Values follow from the curve formulas: OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, and InCirc at
  // 0.6 is 1 - sqrt(1 - 0.36) = 0.2.
  struct Case {
    Ease ease;
    float t, expected;
  } cases[] = {
      {Ease::Linear, 0.3f, 0.3f},        {Ease::InQuad, 0.5f, 0.25f},     {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},  {Ease::InCubic, 0.5f, 0.125f},   {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.5f, 0.5f},    {Ease::InQuart, 0.5f, 0.0625f},  {Ease::OutQuart, 0.5f, 0.9375f},
      {Ease::InQuint, 0.5f, 0.03125f},   {Ease::InSine, 0.5f, 0.29289322f}, {Ease::OutSine, 0.5f, 0.70710677f},
      {Ease::InOutSine, 0.5f, 0.5f},     {Ease::InExpo, 0.5f, 0.03125f},  {Ease::OutExpo, 0.5f, 0.96875f},
      {Ease::InCirc, 0.6f, 0.2f},        {Ease::OutCirc, 0.4f, 0.8f},     {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::InBounce, 0.5f, 0.234375f}, {Ease::InOutBounce, 0.5f, 0.5f}, {Ease::InBack, 0.5f, -0.0876975f},
      {Ease::OutBack, 0.5f, 1.0876975f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ease));
    EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-5f);
  }
  // Elastic curves overshoot on the way out.
  float peak = 0;
  for (float t = 0; t < 1; t += 0.01f) peak = std::max(peak, EvaluateEase(Ease::OutElastic, t));
  EXPECT_GT(peak, 1.0f);
}

TEST_F(TweenTest, AFloatTweenReachesItsEndCompletesOnceAndLetsGo) {
  float v = 2;
  int updates = 0, completes = 0, kills = 0, starts = 0;
  // Going from 2 to 10 in 1 s covers 8 units a second: 4 after 0.25 s and 8 after 0.75 s. The
  // third step overshoots to 1.25 s and is held at 10. It still counts as an update, then
  // completes and kills the tween.
  Tween t = Linear(&v, 10, 1)
                .OnStart([&] { ++starts; })
                .OnUpdate([&] { ++updates; })
                .OnComplete([&] { ++completes; })
                .OnKill([&] { ++kills; });
  EXPECT_TRUE(t.IsPlaying());
  Step(0.25f);
  EXPECT_FLOAT_EQ(v, 4);
  Step(0.5f);
  EXPECT_FLOAT_EQ(v, 8);
  Step(0.5f);
  EXPECT_FLOAT_EQ(v, 10);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(updates, 3);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(kills, 1);
  EXPECT_FALSE(t.IsActive());
  t.Kill(true);  // a finished handle does nothing
  Step(1);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

// Four steps make one loop, so the ninth lies beyond two loops. A finite tween holds its last
// value there, while the endless yoyo is already moving forward again at 2.5. Incremental starts
// its second loop from 10 and ends at 20.
TEST_F(TweenTest, LoopTypesShapeTheValueOverTime) {
  struct Case {
    const char* name;
    int loops;
    LoopType type;
    std::vector<float> expected;  // at 0.25 s steps, from 0 to 10 in 1 s
    int steps;
  } cases[] = {
      {"restart", 2, LoopType::Restart, {2.5f, 5, 7.5f, 10, 2.5f, 5, 7.5f, 10, 10}, 2},
      {"yoyo", 2, LoopType::Yoyo, {2.5f, 5, 7.5f, 10, 7.5f, 5, 2.5f, 0, 0}, 2},
      {"incremental", 2, LoopType::Incremental, {2.5f, 5, 7.5f, 10, 12.5f, 15, 17.5f, 20, 20}, 2},
      {"endless yoyo", -1, LoopType::Yoyo, {2.5f, 5, 7.5f, 10, 7.5f, 5, 2.5f, 0, 2.5f}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FrameLoop::Instance().ResetAll();
    float v = 0;
    int stepsDone = 0, completes = 0;
    Tween t = Linear(&v, 10, 1).SetLoops(c.loops, c.type);
    t.OnStepComplete([&] { ++stepsDone; }).OnComplete([&] { ++completes; });
    std::vector<float> got;
    for (size_t i = 0; i < c.expected.size(); ++i) {
      Step(0.25f);
      got.push_back(v);
    }
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.expected[i], 1e-4f) << "step " << i;
    EXPECT_EQ(stepsDone, c.steps);
    // An endless tween never completes by itself, yet it reports the end of each loop through
    // OnStepComplete.
    EXPECT_EQ(completes, c.loops < 0 ? 0 : 1);
    EXPECT_EQ(t.IsActive(), c.loops < 0);
  }
}

TEST_F(TweenTest, DelayAndTimeSourceDecideWhenTweensMove) {
  float game = 0, real = 0, late = 0;
  Linear(&game, 1, 1).SetDelay(0.5f);
  // The bool overload selects unscaled time; the UpdateType overload used for late selects the
  // phase.
  Linear(&real, 1, 1).SetUpdate(true);
  Linear(&late, 1, 1).SetUpdate(UpdateType::Late);
  Time::SetTimeScale(0);
  // With a time scale of 0 this frame moves only the unscaled tween. The three that follow give
  // 0.75 s of game time: game spends 0.5 s on its delay and reaches 0.25, late reaches 0.75 and
  // real gets to 1.
  FrameLoop::Instance().RunFrame(0.25);
  EXPECT_FLOAT_EQ(game, 0);
  EXPECT_FLOAT_EQ(real, 0.25f);
  EXPECT_FLOAT_EQ(late, 0);
  Time::SetTimeScale(1);
  for (int i = 0; i < 3; ++i) FrameLoop::Instance().RunFrame(0.25);  // the delay takes 0.5 s of game time
  EXPECT_FLOAT_EQ(game, 0.25f);
  EXPECT_FLOAT_EQ(late, 0.75f);
  EXPECT_FLOAT_EQ(real, 1);
}

TEST_F(TweenTest, KillWithOrWithoutCompleting) {
  for (bool complete : {false, true}) {
    SCOPED_TRACE(complete);
    float v = 0;
    int completes = 0, kills = 0;
    Tween t = Linear(&v, 10, 1).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
    Step(0.5f);
    // Completing first moves the value to 10 and fires OnComplete; a plain kill leaves it at 5.
    // OnKill fires once either way.
    t.Kill(complete);
    EXPECT_FLOAT_EQ(v, complete ? 10 : 5);
    EXPECT_EQ(completes, complete ? 1 : 0);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(t.IsActive());
    Step(0.5f);
    EXPECT_FLOAT_EQ(v, complete ? 10 : 5);
  }
  // Completing an endless loop finishes the loop it is in.
  float w = 0;
  int completes = 0;
  Tween endless = Linear(&w, 10, 1).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completes; });
  // 1.25 s is a quarter into the second loop, which a yoyo plays backwards, so that loop ends at 0
  // and not at 10.
  Step(1.25f);
  endless.Complete();
  EXPECT_FLOAT_EQ(w, 0);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(endless.IsActive());
}

TEST_F(TweenTest, CallbacksMayKillTheirOwnAndOtherTweens) {
  float a = 0, b = 0, c = 0, d = 0;
  int aUpdates = 0, bCompletes = 0, cKills = 0;
  // Declared before the callbacks that capture them by reference; they are assigned before the
  // first step, so each callback sees valid handles.
  Tween tb, tc;
  Tween ta = Linear(&a, 1, 1);
  ta.OnUpdate([&] {
    ++aUpdates;
    ta.Kill();  // itself, mid-walk
    tc.Kill();  // a later tween of the same walk
  });
  tb = Linear(&b, 1, 0.5f).OnComplete([&] {
    ++bCompletes;
    tb.Kill(true);  // completing itself from its completion: nothing more happens
    Linear(&d, 1, 1);  // made during the walk: first stepped in the next one
  });
  tc = Linear(&c, 1, 1).OnKill([&] { ++cKills; });
  // The walk goes in creation order. The first tween kills itself and tc before tc is reached, so
  // c is never written although its OnKill still fires. tb completes in the same walk and creates
  // the tween of d, the only one left at the end.
  Step(0.5f);
  EXPECT_EQ(aUpdates, 1);
  EXPECT_FALSE(ta.IsActive());
  EXPECT_FLOAT_EQ(c, 0);
  EXPECT_EQ(cKills, 1);
  EXPECT_EQ(bCompletes, 1);
  EXPECT_FLOAT_EQ(d, 0);
  Step(0.5f);
  EXPECT_FLOAT_EQ(d, 0.5f);
  EXPECT_EQ(aUpdates, 1);
  EXPECT_EQ(Tweens::ActiveCount(), 1);

  // Killing everything from a start callback.
  float e = 0;
  // The start callback comes before the first write, so killing everything there leaves e at 0.
  Linear(&e, 1, 1).OnStart([] { Tweens::KillAll(); });
  Step(0.5f);
  EXPECT_FLOAT_EQ(e, 0);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, ATweenDiesWithItsTargetWithoutTouchingIt) {
  auto box = std::make_unique<Box>("box");
  int completes = 0, kills = 0;
  Tween t = OnBox(*box, 10, 1).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
  Step(0.5f);
  const int writes = box->writes;
  // The box is only marked destroyed and its memory stays valid, so its write count can still be
  // read afterwards.
  box->Kill();
  Step(0.5f);
  EXPECT_EQ(box->writes, writes);
  EXPECT_FALSE(t.IsActive());
  // A tween that loses its target ends silently: unlike Kill, this fires neither OnComplete nor
  // OnKill.
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(kills, 0);

  // Kill by target and by id touch only their own tweens.
  Box x("x"), y("y");
  OnBox(x, 1, 1);
  OnBox(x, 2, 1).SetId("pulse");
  OnBox(y, 1, 1).SetId(7);
  EXPECT_TRUE(Tweens::IsTweening(Ref<Object>(&x)));
  EXPECT_EQ(Tweens::KillById(7), 1);
  // Both tweens of x go, the one with an id included; the tween of y was already removed by its
  // own id.
  EXPECT_EQ(Tweens::Kill(Ref<Object>(&x)), 2);
  EXPECT_FALSE(Tweens::IsTweening(Ref<Object>(&x)));
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, SequencesPlaceTweensIntervalsAndCallbacksOnOneTimeline) {
  float a = 0, b = 0, c = 0;
  std::vector<std::string> log;
  Sequence s = Tweens::NewSequence();
  s.Append(Linear(&a, 1, 1))                        // 0.5 .. 1.5 (after the prepended interval)
      .Join(Linear(&b, 1, 0.5f))                    // 0.5 .. 1.0
      .AppendInterval(0.5f)                         // 1.5 .. 2.0
      .Append(Linear(&c, 1, 1))                     // 2.0 .. 3.0
      .AppendCallback([&] { log.push_back("end"); })
      .InsertCallback(1, [&] { log.push_back("at 1"); })  // 1.5 once shifted
      .PrependInterval(0.5f);
  s.OnComplete([&] { log.push_back("done"); });
  // 0.5 prepended, 1 for a, 0.5 of interval and 1 for c. The joined tween of b runs beside a and
  // adds nothing.
  EXPECT_FLOAT_EQ(s.Duration(), 3);
  struct Sample {
    float a, b, c;
  };
  // Samples are taken at 0.5, 1.0 and so on up to 3.0. The first falls on the end of the prepended
  // interval, so nothing has moved yet; at 1.0, a is halfway while b, half as long, is done.
  const Sample expected[] = {{0, 0, 0}, {0.5f, 1, 0}, {1, 1, 0}, {1, 1, 0}, {1, 1, 0.5f}, {1, 1, 1}};
  for (int i = 0; i < 6; ++i) {
    Step(0.5f);
    SCOPED_TRACE(i);
    EXPECT_FLOAT_EQ(a, expected[i].a);
    EXPECT_FLOAT_EQ(b, expected[i].b);
    EXPECT_FLOAT_EQ(c, expected[i].c);
  }
  // "end" and "done" both fall at 3.0; callbacks on the timeline run before the sequence reports
  // its own completion.
  EXPECT_EQ(log, (std::vector<std::string>{"at 1", "end", "done"}));
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, SequenceStepsOnOneValueChainAndLoopsRestartTheChain) {
  float v = 0;
  int innerCompletes = 0;
  Sequence inner = Tweens::NewSequence();
  inner.Append(Linear(&v, 10, 1).OnComplete([&] { ++innerCompletes; }));
  Sequence outer = Tweens::NewSequence();
  // One pass lasts 2 s: the nested sequence takes v from 0 to 10, then the second tween goes from
  // 10 to 4. On restart the first tween uses its original start of 0 again, not the 4 left behind,
  // so the second pass repeats the same four values.
  outer.Append(inner).Append(Linear(&v, 4, 1)).SetLoops(2, LoopType::Restart);
  std::vector<float> got;
  for (int i = 0; i < 8; ++i) {
    Step(0.5f);
    got.push_back(v);
  }
  // The second tween starts from where the first left the value.
  const std::vector<float> expected = {5, 10, 7, 4, 5, 10, 7, 4};
  for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], expected[i], 1e-4f) << i;
  // A nested tween fires its completion once for each pass of the outer sequence.
  EXPECT_EQ(innerCompletes, 2);
  EXPECT_FALSE(outer.IsActive());

  // A yoyo sequence plays its timeline backwards on odd loops.
  float w = 0;
  Sequence yoyo = Tweens::NewSequence();
  yoyo.Append(Linear(&w, 1, 1)).SetLoops(2, LoopType::Yoyo);
  Step(0.75f);
  EXPECT_FLOAT_EQ(w, 0.75f);
  // 1.25 s is 0.25 s into the backward loop, so w is 1 - 0.25 = 0.75 once more. The next step
  // passes the end at 2 s and holds 0.
  Step(0.5f);
  EXPECT_FLOAT_EQ(w, 0.75f);
  Step(1);
  EXPECT_FLOAT_EQ(w, 0);
}

TEST_F(TweenTest, ASequenceRefusesTweensThatCannotJoinIt) {
  float v = 0, w = 0;
  Tween running = Linear(&v, 1, 1);
  Step(0.25f);
  Tween fresh = Linear(&w, 1, 1);
  Sequence s = Tweens::NewSequence();
  // Two of these are refused: running has already been stepped, and a sequence cannot contain
  // itself. Only fresh is added, hence the duration of 1.
  s.Append(running).Append(s).Append(fresh);
  Sequence other = Tweens::NewSequence();
  other.Append(fresh);  // already in s
  EXPECT_FLOAT_EQ(s.Duration(), 1);
  EXPECT_FLOAT_EQ(other.Duration(), 0);
  fresh.Kill();  // nested tweens follow their sequence
  Step(0.5f);
  EXPECT_FLOAT_EQ(w, 0.5f);
  // The refused tween keeps running by itself: 0.25 s before and 0.5 s after.
  EXPECT_FLOAT_EQ(v, 0.75f);
  // Killing the sequence also ends its nested tweens, which is the only way to end fresh before
  // its time.
  s.Kill();
  EXPECT_FALSE(fresh.IsActive());
}

TEST_F(TweenTest, KillingASequenceFromANestedCallbackIsSafe) {
  float a = 0, b = 0;
  int kills = 0;
  Sequence s = Tweens::NewSequence();
  Tween first = Linear(&a, 1, 0.5f);
  first.OnComplete([&] { s.Kill(); });
  Tween second = Linear(&b, 1, 0.5f).OnKill([&] { ++kills; });
  // Both start at 0, with first ahead of second. Its completion kills the sequence in the middle
  // of the step, so second must not be written any more but still gets its OnKill.
  s.Join(first).Join(second);
  Step(1);
  EXPECT_FLOAT_EQ(a, 1);
  EXPECT_FLOAT_EQ(b, 0);
  EXPECT_EQ(kills, 1);
  EXPECT_FALSE(s.IsActive());
  EXPECT_FALSE(second.IsActive());
}

// All cases start with v at 2 and a target of 10. SetRelative moves the end to 12. From swaps the
// ends and writes the new start at once, so atCreation already differs; From(4) keeps the end and
// replaces only the start.
TEST_F(TweenTest, FromAndRelativeSetTheStartAndEnd) {
  struct Case {
    const char* name;
    std::function<void(Tweener<float>&)> setup;
    float atCreation, atHalf, atEnd;
  } cases[] = {
      {"to", [](Tweener<float>&) {}, 2, 6, 10},
      {"relative", [](Tweener<float>& t) { t.SetRelative(); }, 2, 7, 12},
      {"from end", [](Tweener<float>& t) { t.From(); }, 10, 6, 2},
      {"from end relative", [](Tweener<float>& t) { t.SetRelative(); t.From(); }, 12, 7, 2},
      {"from value", [](Tweener<float>& t) { t.From(4); }, 4, 7, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FrameLoop::Instance().ResetAll();
    float v = 2;
    Tweener<float> t = Linear(&v, 10, 1);
    c.setup(t);
    EXPECT_FLOAT_EQ(v, c.atCreation);
    Step(0.5f);
    EXPECT_FLOAT_EQ(v, c.atHalf);
    Step(0.5f);
    EXPECT_FLOAT_EQ(v, c.atEnd);
  }
}

TEST_F(TweenTest, PauseRestartAndRewindMoveThePlayHead) {
  float v = 0;
  // Without auto-kill the tween outlives its completion, which Restart, Rewind and Goto need. The
  // first 0.5 s goes half to the delay and half to the value, giving 0.25.
  Tween t = Linear(&v, 1, 1).SetAutoKill(false).SetDelay(0.25f);
  Step(0.5f);
  EXPECT_FLOAT_EQ(v, 0.25f);
  t.Pause();
  EXPECT_FALSE(t.IsPlaying());
  Step(0.5f);
  EXPECT_FLOAT_EQ(v, 0.25f);
  t.Play();
  Step(1);
  EXPECT_FLOAT_EQ(v, 1);
  EXPECT_TRUE(t.IsActive());  // no auto-kill: stays, complete and paused
  EXPECT_TRUE(t.IsComplete());
  t.Restart();
  EXPECT_FLOAT_EQ(v, 0);
  Step(0.5f);  // the delay plays again
  EXPECT_FLOAT_EQ(v, 0.25f);
  t.Rewind();
  EXPECT_FLOAT_EQ(v, 0);
  EXPECT_FALSE(t.IsPlaying());
  // The position does not include the delay: 0.75 gives a value of 0.75. The second argument sets
  // the tween playing after the jump.
  t.Goto(0.75f, true);
  EXPECT_FLOAT_EQ(v, 0.75f);
  EXPECT_TRUE(t.IsPlaying());
}

TEST_F(TweenTest, PunchSettlesBackAndPathFollowsItsSegments) {
  Vector3 p{1, 1, 0};
  Tween punch = Tweens::Punch([&] { return p; }, [&](const Vector3& v) { p = v; }, {0, 0, 30}, 1, 4, 1);
  float farthest = 0;
  // Nine steps make 1.125 s, enough to pass the end of the 1 s punch and let it settle on its
  // start value.
  for (int i = 0; i < 9; ++i) {
    Step(0.125f);
    farthest = std::max(farthest, std::abs(p.z));
  }
  EXPECT_GT(farthest, 5.0f);
  EXPECT_EQ(p, (Vector3{1, 1, 0}));
  EXPECT_FALSE(punch.IsActive());

  Vector3 q{0, 0, 0};
  // The path starts at the current value, so its segments are 3 and 1 units long. Progress is
  // shared out by length, not by waypoint: 0.375 of 4 units is 1.5, still on the first segment.
  Tween path = Tweens::Path([&] { return q; }, [&](const Vector3& v) { q = v; }, {{3, 0, 0}, {3, 1, 0}}, 1);
  path.SetEase(Ease::Linear);
  Step(0.375f);  // 1.5 of 4 units
  EXPECT_EQ(q, (Vector3{1.5f, 0, 0}));
  Step(0.5f);  // 3.5 of 4
  EXPECT_EQ(q, (Vector3{3, 0.5f, 0}));
  Step(0.5f);
  EXPECT_EQ(q, (Vector3{3, 1, 0}));
}

TEST_F(TweenTest, DelayedCallsAndZeroDurationTweensCannotHang) {
  int calls = 0;
  Tweens::DelayedCall(0.5f, [&] { ++calls; });
  Step(0.25f);
  EXPECT_EQ(calls, 0);
  Step(0.25f);
  EXPECT_EQ(calls, 1);

  float v = 0;
  int completes = 0;
  // With no duration, endless loops would never use up the time step. Such a tween writes its end
  // value once, completes and goes.
  Linear(&v, 3, 0).SetLoops(-1).OnComplete([&] { ++completes; });
  Step(0.1f);
  EXPECT_FLOAT_EQ(v, 3);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, AThrowingCallbackIsLoggedAndStopsNothingElse) {
  std::vector<std::string> errors;
  const int listener = Debug::AddListener([&](const std::string& m, const std::string&, LogType type) {
    if (type == LogType::Exception) errors.push_back(m);
  });
  float a = 0, b = 0;
  int completes = 0;
  Tween ta = Linear(&a, 1, 0.5f);
  // The update callback throws in both steps and is logged each time, yet the tween still reaches
  // its end and fires its completion.
  ta.OnUpdate([] { throw std::runtime_error("bad update"); }).OnComplete([&] {
    ++completes;
    ta.OnComplete([] {});  // replaces itself while it runs
  });
  Linear(&b, 1, 0.5f);
  Step(0.25f);
  Step(0.25f);
  EXPECT_FLOAT_EQ(a, 1);
  EXPECT_FLOAT_EQ(b, 1);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(errors, (std::vector<std::string>{"bad update", "bad update"}));

  // A setter that throws ends its own tween only.
  float c = 0;
  Tween bad = Tweens::To([] { return 0.0f; }, [](float) { throw std::runtime_error("bad setter"); }, 1.0f, 1);
  Tween good = Linear(&c, 1, 1);
  Step(0.5f);
  EXPECT_FALSE(bad.IsActive());
  EXPECT_TRUE(good.IsActive());
  EXPECT_FLOAT_EQ(c, 0.5f);
  // The listener refers to the local errors, so it must be removed before the test returns.
  Debug::RemoveListener(listener);
}

TEST_F(TweenTest, SequenceCallbacksRunOncePerPass) {
  int atStart = 0, atMiddle = 0, loopsDone = 0;
  Sequence s = Tweens::NewSequence();
  s.AppendCallback([&] { ++atStart; }).AppendInterval(1).InsertCallback(0.5f, [&] { ++atMiddle; });
  // Twelve quarter steps are exactly three passes of 1 s. The callback at time 0 sits where one
  // pass ends and the next begins, and must still run once per pass. Auto-kill is off so that the
  // finished sequence can be rewound.
  s.SetLoops(3).SetAutoKill(false).OnStepComplete([&] { ++loopsDone; });
  for (int i = 0; i < 12; ++i) Step(0.25f);
  EXPECT_EQ(atStart, 3);
  EXPECT_EQ(atMiddle, 3);
  EXPECT_EQ(loopsDone, 3);
  s.Rewind();  // back onto the first callback without running it
  EXPECT_EQ(atStart, 3);
  s.Play();
  // Playing on from the start runs the first callback a fourth time; the middle one lies at 0.5 s
  // and is not reached.
  Step(0.25f);
  EXPECT_EQ(atStart, 4);
  EXPECT_EQ(atMiddle, 3);

  // A sequence of nothing but a callback runs it once and ends.
  int calls = 0;
  Sequence only = Tweens::NewSequence();
  // The sequence has no length, so the first step must both run the callback and end it; the
  // second step shows that it does not repeat.
  only.AppendCallback([&] { ++calls; });
  Step(0.25f);
  Step(0.25f);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(only.IsActive());
}

TEST_F(TweenTest, RotationsTurnAlongTheShortestArc) {
  Quaternion q = Quaternion::identity();
  Tweens::To([&] { return q; }, [&](const Quaternion& v) { q = v; }, Quaternion::Euler(0, 0, 90), 1)
      .SetEase(Ease::Linear);
  Step(0.5f);
  // Compared by the angle between rotations, with a tolerance, instead of component by component.
  EXPECT_NEAR(Quaternion::Angle(q, Quaternion::Euler(0, 0, 45)), 0, 0.1f);
  Step(0.5f);
  EXPECT_NEAR(Quaternion::Angle(q, Quaternion::Euler(0, 0, 90)), 0, 0.1f);
}

// Halfway values of a linear tween for each kind of value the shortcuts use.
template <class T>
T Halfway(T from, T to) {
  T v = from;
  Tweens::To([&] { return v; }, [&](const T& x) { v = x; }, to, 1).SetEase(Ease::Linear);
  // Half of the 1 s tween. As a free function this has no access to the fixture's Step and calls
  // the manager itself.
  TweenManager::Instance().Update(UpdateType::Normal, 0.5f, 0.5f);
  // The lambdas refer to the local v, so no tween may be left when this returns. KillAll does not
  // complete, so v keeps its halfway value.
  Tweens::KillAll();
  return v;
}

TEST_F(TweenTest, EachValueKindBlendsComponentWise) {
  EXPECT_FLOAT_EQ(Halfway(1.0f, 3.0f), 2.0f);
  // The midpoint of 0 and 5 is 2.5, which becomes 3; cutting off the fraction would give 2.
  EXPECT_EQ(Halfway(0, 5), 3);  // whole numbers round
  EXPECT_EQ(Halfway(Vector2{0, 2}, Vector2{4, 0}), (Vector2{2, 1}));
  EXPECT_EQ(Halfway(Vector3{0, 2, 4}, Vector3{4, 0, 0}), (Vector3{2, 1, 2}));
  EXPECT_EQ(Halfway(Color{1, 1, 1, 1}, Color{1, 0, 0, 0}), (Color{1, 0.5f, 0.5f, 0.5f}));
}

}  // namespace

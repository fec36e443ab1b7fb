/*
 * Exercises the small shared helpers: singletons, a double-ended queue, stack weights, the state
 * machine owner, timer handles, date checks and the choice of an A/B channel. Several of them read
 * process-wide sources, such as the clock or the timer module, which a test replaces and sets back
 * to null at its end. The A/B tests use a fake SDK that reads its answers from the fixture and
 * records channel writes there. In them Create comes before SetAB, and the choice is kept in the
 * stored preferences, which a later start reads again.
 */
#include "framework/services/TestResets.h"
#include "game/foundation/util/ABTest.h"
#include "game/foundation/util/ComFsmManager.h"
#include "game/foundation/util/NormalTimeHelper.h"
#include "game/foundation/util/QueueStack.h"
#include "game/foundation/util/RandomData.h"
#include "game/foundation/util/UtilityWays.h"
#include "game/foundation/services/SdkCoreServices.h"
#include "tests/game/foundation/FoundationTestSupport.h"

namespace foundation_test {
namespace {

using namespace Tolvane;

// Each construction takes the next serial, so a rebuilt object can be told from the one before it.
struct Counted {
  static inline int made = 0;
  int serial = ++made;
};

class BasesTest : public FoundationTest {};

TEST_F(BasesTest, SingletonsAreRebuiltAfterTheExitReset) {
  // The first serial is read rather than assumed to be 1, because the counter runs on for the
  // whole process.
  int first = SingleClass<Counted>::Instance().serial;
  EXPECT_EQ(SingleClass<Counted>::Instance().serial, first);
  SingleClassExit::AllSingleClassToNull();
  // HasInstance only looks, while the Instance call on the next line builds the object again.
  EXPECT_FALSE(SingleClass<Counted>::HasInstance());
  EXPECT_EQ(SingleClass<Counted>::Instance().serial, first + 1);
  EXPECT_EQ(SingleClassExit::Count(), 1u);  // one reset per live singleton
}

// The flag true means the front, which is index 0, and false means the back. Pushing 1 and 2 in
// front and 3 at the back gives 2, 1, 3.
TEST_F(BasesTest, QueueStackReachesBothEnds) {
  QueueStack<int> q;
  q.Push(1, true);
  q.Push(2, true);
  q.Push(3, false);
  EXPECT_EQ(q[0], 2);
  EXPECT_EQ(q[2], 3);
  EXPECT_EQ(q.Pop(false), 3);
  EXPECT_EQ(q.Count(), 2);
  EXPECT_EQ(q.Pop(true), 2);
  EXPECT_EQ(q.Pop(true), 1);
  // The queue is empty here, so 4 lands in the same place whichever end it is pushed to, and 5
  // then goes behind it.
  q.Push(4);
  q.Push(5, false);
  EXPECT_EQ(q.Peek(false), 5);
  EXPECT_EQ(q.Peek(true), 4);
}

TEST_F(BasesTest, StackWeightCountsTheRepeatsOfTheTop) {
  std::stack<int> s;
  for (int v : {4, 7, 4, 4}) s.push(v);  // top first: 4, 4, 7, 4
  RandomStackData d(s, 1);
  d.UpdateW();
  // The whole stack is counted, not just the run at the top: the 4 below the 7 makes the weight 3
  // instead of 2.
  EXPECT_EQ(d.Weight(), 3);
  EXPECT_EQ(d.topValue, 4);
  EXPECT_EQ(d.snapshot, (std::vector<int>{4, 4, 7, 4}));
  RandomStackData empty(std::stack<int>{}, 5);
  // The 9 is a marker: an empty stack gives weight 0 but leaves topValue as it was.
  empty.topValue = 9;
  empty.UpdateW();
  EXPECT_EQ(empty.Weight(), 0);
  EXPECT_EQ(empty.topValue, 9);
}

// An owner with no behaviour of its own; the base is a template over the class that derives from
// it.
class Owner : public ComFsmManager<Owner> {};

TEST_F(BasesTest, StateMachineOwnerBeforeRegistrationDoesNothing) {
  Owner owner;
  // Before Regist there is no machine, so starting a state, asking for the current one and
  // destroying must all be harmless.
  owner.StartState<GameFramework::FsmState<Owner>>();
  EXPECT_EQ(owner.GetCurState(), nullptr);
  owner.DestoryFsm();
  // Registering is different: without a manager it cannot do its work, so it throws instead of
  // returning quietly.
  ComFsmManager<Owner>::managerSource = [] { return static_cast<GameFramework::IFsmManager*>(nullptr); };
  EXPECT_THROW(owner.Regist("x", {}), GameFramework::GameFrameworkException);
  // The source is static and would otherwise carry over into later tests.
  ComFsmManager<Owner>::managerSource = nullptr;
}

TEST_F(BasesTest, TimerHandleStartsEachKindOnceAndStops) {
  GameFramework::TimeModule time;
  NormalTimeHelper::moduleSource = [&] { return &time; };
  auto done = [](int) {};
  auto every = [](int, int) {};
  struct Case {
    TimeType type;
    float duration;
    bool starts;
  };
  // A count-down starts only when its duration is large enough for its type: 0.9 seconds and 0.5
  // milliseconds do not start, 2.5 and 300 do, and the engine type accepts 0.6 but not 0. The
  // repeating types have no end and ignore the duration, so -1 starts them.
  const Case cases[] = {
      {TimeType::SecTimeCount, 0.9f, false}, {TimeType::SecTimeCount, 2.5f, true},
      {TimeType::SecTimeCount_Engine, 0.0f, false}, {TimeType::SecTimeCount_Engine, 0.6f, true},
      {TimeType::MillTimeCount, 0.5f, false}, {TimeType::MillTimeCount, 300.0f, true},
      {TimeType::EverySec, -1.0f, true}, {TimeType::EverySec_Engine, -1.0f, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    NormalTimeHelper h(c.type, c.duration, false);
    h.AddTimeCount(done, every, [] {});
    // An id of -1 means that no timer is running.
    EXPECT_EQ(h.timeId() != -1, c.starts);
    int id = h.timeId();
    h.AddTimeCount(done, every, [] {});
    EXPECT_EQ(h.timeId(), id);  // a running handle keeps its timer
    h.RemoveTimeCount();
    EXPECT_EQ(h.timeId(), -1);
    h.RemoveTimeCount();  // idle: nothing
  }
  // The source returns the address of the local module, so it has to be cleared before the module
  // goes out of scope.
  NormalTimeHelper::moduleSource = nullptr;
}

TEST_F(BasesTest, FestivalPeriodIncludesTheLastSecondOfTheEndDay) {
  using GameFramework::LocalDateTime;
  LocalDateTime now = LocalDateTime::FromCivil(2027, 2, 20, 23, 59, 59);
  // The lambda reads the variable by reference, so assigning to it moves the clock for the checks
  // below.
  GameFramework::LocalClock::SetSource([&] { return now; });
  bool over = true;
  EXPECT_TRUE(UtilityWays::Instance().CheckCurDayInDuring_newYear(2027, 2, 1, 2027, 2, 20, over));
  EXPECT_FALSE(over);
  // One second later it is midnight of 21 February, the first moment outside the period, and the
  // flag turns to over.
  now = now.AddSeconds(1);
  EXPECT_FALSE(UtilityWays::Instance().CheckCurDayInDuring_newYear(2027, 2, 1, 2027, 2, 20, over));
  EXPECT_TRUE(over);
  now = LocalDateTime::FromCivil(2027, 1, 31, 23, 59, 59);
  // Before the first day the answer is also false, but the flag is false too, which is how a
  // caller tells "not yet" from "over". The flag was true until this call, so the call must write
  // it.
  EXPECT_FALSE(UtilityWays::Instance().CheckCurDayInDuring_newYear(2027, 2, 1, 2027, 2, 20, over));
  EXPECT_FALSE(over);
  // The gap is 61.9 seconds; the fraction is dropped, not rounded.
  EXPECT_EQ(UtilityWays::Instance().GetGapTimeSec(LocalDateTime::FromCivil(2027, 1, 1, 0, 0, 0),
                                                  LocalDateTime::FromCivil(2027, 1, 1, 0, 1, 1).AddMilliseconds(900)),
            61);
  // The source refers to a local variable, so it must not stay installed after the test.
  GameFramework::LocalClock::SetSource(nullptr);
}

// Each test sets the channel and the first-install flag, runs SetAB and checks the returned
// channel together with what was written to the SDK.
class ABTestTest : public FoundationTest {
 protected:
  void SetUp() override {
    FoundationTest::SetUp();
    GameFramework::UserDataPrefs::OnInit();
    InstallServices();
  }
  // The SDK core's channel and version as the test sets them.
  struct Sdk final : Tolvane::ISdkCoreServices {
    // Points back to the fixture, so a test can change the channel after the fake is installed.
    ABTestTest* t = nullptr;
    void InitSDK() override {}
    void AdddStartGameAction(std::function<void(const std::string&)>) override {}
    bool IsInstallVersion() override { return t->firstVersion; }
    std::pair<int, int> GetAppChannel_Override() override { return {0, 0}; }
    int GetAppChannelId() override { return t->sdkChannel; }
    // A write is only recorded and does not change sdkChannel, so GetAppChannelId keeps returning
    // what the test chose.
    void SetAppChannelId(int c) override { t->sdkWrites.push_back(c); }
    std::string GetVersionName() override { return "2.1.0"; }
  };
  void InstallServices() { testsupport::InstallFake<Sdk>(Tolvane::SdkCoreServices()).t = this; }
  static AbElement E(int c) { return {static_cast<ChannelID>(c)}; }
  int sdkChannel = 1;
  bool firstVersion = false;
  std::vector<int> sdkWrites;
};

TEST_F(ABTestTest, FirstInstalledVersionKeepsAChannelOfTheCurrentList) {
  firstVersion = true;
  // The first list holds the pairs of old and new channel, the second the channels of the current
  // version.
  ABTestRunTime::Create(ABMappingData{{}, {E(0), E(1)}});
  EXPECT_EQ(ABTestRunTime::I()->SetAB(), 1);
  EXPECT_TRUE(sdkWrites.empty());
  sdkChannel = 5;
  // Channel 5 is not in the list, yet the answer stays 1, because the first call stored its choice
  // and a stored choice wins over the SDK.
  EXPECT_EQ(ABTestRunTime::I()->SetAB(), 1);  // stored selection
}

TEST_F(ABTestTest, AMappingFromNoneSendsEveryUpgradeToItsTarget) {
  // A pair whose old channel is -1 matches whatever channel is present: the SDK reports 1, which
  // no pair names, and the result is 2.
  ABTestRunTime::Create(ABMappingData{{{E(-1), E(2)}}, {E(2)}});
  EXPECT_EQ(ABTestRunTime::I()->SetAB(), 2);
  // The SDK is given -1 here and not the target channel.
  EXPECT_EQ(sdkWrites, std::vector<int>{-1});
}

TEST_F(ABTestTest, UpgradeMapsOnTheFirstStartOfAVersionOnly) {
  ABTestRunTime::Create(ABMappingData{{{E(1), E(3)}, {E(4), E(0)}}, {E(0), E(3)}});
  // Channel 1 maps to 3, and 3 is in the current list, so it is both returned and written to the
  // SDK.
  EXPECT_EQ(ABTestRunTime::I()->SetAB(), 3);
  EXPECT_EQ(sdkWrites, std::vector<int>{3});
  // The version name is itself the key that marks this version as already started, which is what
  // makes the next start a later one.
  EXPECT_EQ(GameFramework::UserDataPrefs::GetInt("2.1.0"), 1);
  // A later start of the same version (same stored settings) with an unmapped
  // channel takes the first mapping's target.
  GameFramework::TestResets::Run("ABTestRunTime");
  // Only the A/B objects are dropped; the preferences stay, so the mark of version 2.1.0 is still
  // found.
  GameFramework::TestResets::Run("ABTestManager");
  InstallServices();
  sdkWrites.clear();
  sdkChannel = 9;
  ABTestRunTime::Create(ABMappingData{{{E(1), E(3)}, {E(4), E(0)}}, {E(0), E(3)}});
  EXPECT_EQ(ABTestRunTime::I()->SetAB(), 3);
  EXPECT_EQ(ErrorsWith("AB测试编辑器没连渠道号为：9的线，返回渠道号ID3,渠道号设置为-1"), 1);
  EXPECT_EQ(sdkWrites, std::vector<int>{-1});
}

TEST_F(ABTestTest, AnUnmappedChannelOnTheFirstStartFallsBackToTheCurrentList) {
  sdkChannel = 7;
  ABTestRunTime::Create(ABMappingData{{{E(1), E(3)}}, {E(3)}});
  // Channel 7 is neither mapped nor in the current list. On a first start this gives -1, while a
  // later start would take the first pair's target.
  EXPECT_EQ(ABTestRunTime::I()->SetAB(), -1);
  EXPECT_EQ(ErrorsWith("AB测试编辑器当前版本中不包含渠道号7"), 1);
  EXPECT_EQ(sdkWrites, std::vector<int>{-1});
}

TEST_F(ABTestTest, ElementNamesAndTheFullChannelList) {
  // The letter follows the channel number, from 0 for A to 25 for Z; a number outside the letters
  // gives an empty name.
  EXPECT_EQ(E(0).name(), "A包");
  EXPECT_EQ(E(25).name(), "Z包");
  EXPECT_EQ(E(-1).name(), "");
  ABData data;
  // The 26 letters are followed by one closing entry for no channel.
  ASSERT_EQ(data.abElements.size(), 27u);
  EXPECT_EQ(data.abElements.back().channelID, ChannelID::None);
  auto& m = ABTestManager::Instance();
  m.SetMappingData(E(1), E(2));
  // The old channel is the key, so the second pair for channel 1 does not add an entry.
  m.SetMappingData(E(1), E(4));
  EXPECT_EQ(m.elementDic.size(), 1u);
  EXPECT_TRUE(m.RemoveConnection(E(1)));
  m.RemoveMappingData(E(1));
  // The return value tells whether there was a connection to remove, so after the removals above
  // it is false.
  EXPECT_FALSE(m.RemoveConnection(E(1)));
}

}  // namespace
}  // namespace foundation_test

/*
 * Checks how one row of the flow table becomes the switches the game runs on. A channel row and a
 * flow row go into the shared tables, InitChannelData picks the flow for the platform, and its
 * columns turn into switches, ratios and the list of active controls. The rows must be in place
 * before InitChannelData is called. Tables and ProcessControl are shared state, so a test that
 * runs through several flows resets both in between.
 */
#include <string>
#include <vector>

#include "framework/base/GameFrameworkException.h"
#include "framework/MineGameLogicModule.h"
#include "framework/services/TestResets.h"
#include "tests/game/startup/StartupFixture.h"

using namespace Tolvane;
using GameFramework::EReleasePlatform;

namespace {

// Columns other than the id keep their defaults, so a test sets only what it is about.
ProcessDyConfig Flow(int id) {
  ProcessDyConfig row;
  row.ProcessID = id;
  return row;
}

class FeatureSwitches : public startuptest::StartupFixture {
 protected:
  // Channel row of the platform pointing at flow 1001 (channelA) / 1002 (channelB).
  void Ship(ProcessDyConfig flow, int platform = 2) {
    // The id is the platform's number: the tests pair 2 with RPGoogle and 1 with RPAndroid. Only
    // the given flow is added, so a flow with another id leaves the channel pointing at nothing.
    ProcesChannelConfig ch;
    ch.ChannelID = platform;
    ch.channelA = 1001;
    ch.channelB = 1002;
    ConfigMgr::Instance().dicProcesChannel.Add(ch);
    ConfigMgr::Instance().dicProcessDy.Add(flow);
  }
};

// A column switches something on when it equals 1, so 2 and -1 are both off. The endless type is
// the exception: it is a kind and not a flag, so 2 opens the mode and 0 does not.
TEST(CurProcessDataRules, ColumnsBecomeSwitchesByTheEqualsOneRule) {
  struct Case {
    const char* what;
    void (*set)(ProcessDyConfig&);
    bool (*check)(const CurProcessData&);
  } cases[] = {
      {"2 is off", [](ProcessDyConfig& r) { r.isOpenDairlyModel = 2; }, [](const CurProcessData& d) { return !d.isOpenDairlyModel; }},
      {"-1 is off", [](ProcessDyConfig& r) { r.isOpenSpecialGift = -1; }, [](const CurProcessData& d) { return !d.isOpenSpecialGift; }},
      {"1 is on", [](ProcessDyConfig& r) { r.IsOpenTrophyChall_N = 1; }, [](const CurProcessData& d) { return d.isOpenTrophyChall_N; }},
      {"arch rank forces achievements and rank",
       [](ProcessDyConfig& r) { r.isOpenArchRank = 1; },
       [](const CurProcessData& d) { return d.isOpenArchieve && d.isShowRank && d.isOpenArchRank; }},
      {"three ratio 2 opens nothing",
       [](ProcessDyConfig& r) { r.isOpenThreeRatio = 2; },
       [](const CurProcessData& d) { return !d.isOpenThreeRatioInMainFun && !d.isOpenThreeRatioCtrl; }},
      {"three ratio in settings opens the control",
       [](ProcessDyConfig& r) { r.isOpenThreeRatioInSet = 1; },
       [](const CurProcessData& d) { return d.isOpenThreeRatioCtrl && !d.isOpenThreeRatioInMainFun; }},
      {"any endless type opens endless", [](ProcessDyConfig& r) { r.endlessModelType = 2; },
       [](const CurProcessData& d) { return d.isOpenEndlessModel; }},
      {"no endless type", [](ProcessDyConfig& r) { r.endlessModelType = 0; },
       [](const CurProcessData& d) { return !d.isOpenEndlessModel; }},
      {"setting screen name", [](ProcessDyConfig&) {},
       [](const CurProcessData& d) { return d.settingUIName == "Tolvane.UI.MainMenu"; }},
  };
  for (auto& c : cases) {
    // A fresh row for each case, so one case's column cannot open another's switch.
    ProcessDyConfig row = Flow(1);
    c.set(row);
    EXPECT_TRUE(c.check(CurProcessData::From(row, false))) << c.what;
  }
  // The second argument marks the alternative home; no column is set here, so achievements open
  // through it alone.
  EXPECT_TRUE(CurProcessData::From(Flow(1), true).isOpenArchieve) << "the alternative home opens achievements";
}

TEST_F(FeatureSwitches, TheFlowIsChosenByPlatformAndChannel) {
  ProcessDyConfig flow = Flow(1001);
  // The rank column is off while arch rank forces the rank switch on. That separates the two:
  // isShowRank reads the forced result, raceModelNeedFrame the raw 0.
  flow.isShowRank = 0;
  flow.isOpenArchRank = 1;
  flow.isRemoveHomeUI = 1;
  flow.cupBaseSpRatio = 150;
  flow.evdayRewardModel = 2;
  Ship(flow);
  GameFramework::AppSetting::SetEPlatformType(EReleasePlatform::RPGoogle);
  ProcessControl* pc = ProcessControl::I();
  pc->InitChannelData();
  ASSERT_NE(pc->curDyProcessConfig, nullptr);
  EXPECT_EQ(pc->curDyProcessConfig->ProcessID, 1001);
  EXPECT_EQ(Count("当前发布平台为：RPGoogle 渠道为：ChannelA 流程为：1001"), 1);
  EXPECT_TRUE(pc->curProcessData.isRemoveHome);
  EXPECT_TRUE(pc->curProcessData.isShowRank);
  EXPECT_TRUE(pc->raceModelNeedFrame) << "follows the rank column, not the forced switch";
  // The column holds a percentage: 150 becomes 1.5.
  EXPECT_FLOAT_EQ(pc->cupSpeeaRatioBase(), 1.5f);
  EXPECT_EQ(pc->evdayRewardModel(), 2);
}

TEST_F(FeatureSwitches, ANonGooglePlatformLosesTheHomeRemovalInTheSharedRow) {
  ProcessDyConfig flow = Flow(1001);
  flow.isRemoveHomeUI = 1;
  Ship(flow, 1);
  GameFramework::AppSetting::SetEPlatformType(EReleasePlatform::RPAndroid);
  ProcessControl::I()->InitChannelData();
  EXPECT_FALSE(ProcessControl::I()->curProcessData.isRemoveHome);
  // The change is made in the table's own row and not in a copy, so later readers of flow 1001 see
  // 0 as well.
  EXPECT_EQ(ConfigMgr::Instance().dicProcessDy.Find(1001)->isRemoveHomeUI, 0);
}

TEST_F(FeatureSwitches, AMissingChannelOrFlowRowStopsTheSetUp) {
  GameFramework::AppSetting::SetEPlatformType(EReleasePlatform::RPGoogle);
  // No channel row exists yet, so this fails at the first lookup. The second call gets past it and
  // fails at the flow.
  EXPECT_THROW(ProcessControl::I()->InitChannelData(), GameFramework::GameFrameworkException);
  Ship(Flow(7), 2);  // the channel row names 1001, which is not there
  EXPECT_THROW(ProcessControl::I()->InitChannelData(), GameFramework::GameFrameworkException);
}

TEST_F(FeatureSwitches, VolumesAreStoredAndBroadcast) {
  std::vector<std::pair<int, float>> events;
  GameFramework::MsgDispatcher::AddEventListener("GlobalVolumeChange", [&](const GameFramework::ArgList& a) {
    // any_cast demands the exact type: the event must carry an int and a float, and a double would
    // throw here.
    events.push_back({std::any_cast<int>(a[0]), std::any_cast<float>(a[1])});
  });
  ProcessControl::I()->SetSoundGameVolume(0.25f);
  ProcessControl::I()->SetMusicGameVolume(0.5f);
  // The stored music volume stays at 0.5 although 0.75 is sent out. In the events 2 stands for
  // sound and 1 for music.
  AudioManager::Instance().SetMusicGameVolume(0, 0.75f);  // stores nothing, still broadcast
  EXPECT_FLOAT_EQ(GameFramework::GlobalData::SoundGameVolume(), 0.25f);
  EXPECT_FLOAT_EQ(GameFramework::GlobalData::MusicGameVolume(), 0.5f);
  std::vector<std::pair<int, float>> want = {{2, 0.25f}, {1, 0.5f}, {0, 0.75f}};
  EXPECT_EQ(events, want);
}

TEST_F(FeatureSwitches, QueriesReadTheRowAndGiveZeroForUnknownIds) {
  ProcessDyConfig flow = Flow(1001);
  // The row's number picks the column to read: 2 leads to rawIndex02 and so to 42, and in the same
  // way to isOpenOnline02 and "two".
  flow.skinRawIndex = 2;
  flow.isOpenOnline = 2;
  Ship(flow);
  NewSkinConfig skin;
  skin.id = 5;
  skin.rawIndex02 = 42;
  ConfigMgr::Instance().dicNewSkin.Add(skin);
  OnlineValueConfig online;
  online.ID = 9;
  online.isOpenOnline01 = "one";
  online.isOpenOnline02 = "two";
  ConfigMgr::Instance().dicOnlineValue.Add(online);
  ProcessControl::I()->InitChannelData();
  EXPECT_EQ(ProcessControl::I()->GetSkinRawIndex(5), 42);
  EXPECT_EQ(ProcessControl::I()->GetSkinRawIndex(6), 0);
  // A null item is answered with 0, like an unknown skin id; an unknown online id gives an empty
  // text.
  EXPECT_EQ(ProcessControl::I()->GetItemRawIndex(nullptr), 0);
  EXPECT_EQ(ProcessControl::I()->GetIsOpenOnline(9), "two");
  EXPECT_EQ(ProcessControl::I()->GetIsOpenOnline(10), "");
}

TEST_F(FeatureSwitches, TheControlListFollowsTheSwitches) {
  struct Case {
    int evday;
    // 2 brings EndlessLevelControl, 1 brings EndLessTLevelControl and 0 neither.
    int endlessColumn;  // the endless type of the flow row: it picks the endless control
    std::vector<std::string> present, absent;
  } cases[] = {
      {0, 0, {}, {"WheelEvDayRewardControl", "EvDayRewardCtrl", "EndlessLevelControl", "EndLessTLevelControl"}},
      {1, 2, {"EvDayRewardCtrl", "EndlessLevelControl"}, {"WheelEvDayRewardControl", "EndLessTLevelControl"}},
      {2, 1, {"WheelEvDayRewardControl", "EndLessTLevelControl"}, {"EvDayRewardCtrl", "EndlessLevelControl"}},
      {2, 0, {"WheelEvDayRewardControl"}, {"EndlessLevelControl", "EndLessTLevelControl"}},
  };
  for (auto& c : cases) {
    // Each case ships rows with the same ids, so the tables and the chosen flow of the case before
    // must go first.
    GameFramework::TestResets::Run("ConfigMgr");
    GameFramework::ControlBase<ProcessControl>::ResetInstance();
    ProcessDyConfig flow = Flow(1001);
    flow.evdayRewardModel = c.evday;
    flow.endlessModelType = c.endlessColumn;
    Ship(flow);
    ProcessControl::I()->InitChannelData();
    auto names = LogicControlList::ActiveNames();
    for (auto& p : c.present) EXPECT_NE(std::find(names.begin(), names.end(), p), names.end()) << p;
    for (auto& a : c.absent) EXPECT_EQ(std::find(names.begin(), names.end(), a), names.end()) << a;
    // Guards front() and back() below, which need a list that is not empty. Those two names hold
    // for each combination of switches.
    ASSERT_GE(names.size(), 2u);
    EXPECT_EQ(names.front(), "LevelControl");
    EXPECT_EQ(names.back(), "DiamondSpuzzleControl");
  }
}

// Counts OnInit calls and otherwise does nothing, so a test can see whether registering also
// initialises.
class FakeControl : public GameFramework::IControl {
 public:
  bool ActiveUpdate() const override { return true; }
  void SetActiveUpdate(bool) override {}
  void OnInit() override { ++inits; }
  void Updata(float, float) override {}
  void OnDispose() override {}
  int inits = 0;
};

TEST_F(FeatureSwitches, ExistingControlsAreRegisteredInListOrderWithoutInit) {
  Ship(Flow(1001));
  ProcessControl::I()->InitChannelData();
  FakeControl level, guide, task;
  // Given in the order task, level, guide, but expected as level, guide, task: the list decides
  // the order, not the calls. Names without a getter are passed over, and a name outside the list
  // is refused with false.
  LogicControlList::SetControl("TaskControl", [&] { return &task; });
  LogicControlList::SetControl("LevelControl", [&] { return &level; });
  LogicControlList::SetControl("GuideControl", [&] { return &guide; });
  EXPECT_FALSE(LogicControlList::SetControl("NoSuchControl", [&] { return &task; }));
  auto* logic = GameFramework::GameFrameEntry::GetModule<GameFramework::MineGameLogicModule>();
  LogicControlList::RegisterAll();
  // Compares addresses: the module must hold the very objects the getters returned, which live on
  // this test's stack.
  std::vector<GameFramework::IControl*> want = {&level, &guide, &task};
  EXPECT_EQ(logic->Controls(), want);
  EXPECT_EQ(level.inits + guide.inits + task.inits, 0);
}

}  // namespace

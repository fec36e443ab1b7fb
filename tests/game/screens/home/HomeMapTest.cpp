// The hub's level map: its geometry, the nodes' looks following the highest
// reached level, the back-to-level button, and the hub's taps.
#include "tests/game/screens/home/HomeStage.h"

#include "engine/assets/Texture2D.h"
#include "engine/ui/Image.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/services/PuzzleServices.h"
#include "engine/ui/Text.h"
#include "game/board/control/AdjustToolMono.h"
#include "framework/GameFrameEntry.h"
#include "game/startup/process/ProcessControl.h"
#include "ui/lang/LangModule.h"

namespace hometest {
namespace {

// Checks the map first as plain arithmetic and then as an opened hub whose nodes, water and start
// button must agree with the level line. A test sets cur and max before OpenHub, and the
// controller turns them into a first level, a number of nodes and a selected level. Later changes
// reach the nodes when frames are stepped, so checks on looks come after Frames. Process flags are
// read from shared data, which is why tests set them ahead of opening.
TEST(HomeMapGeometry, ItemCountFirstLevelScrollPositionAndWave) {
  // The count is the number of steps needed to cover the height, rounded up, times two. A height
  // of 952 over 476 is exactly 2 steps and gives 4 items; 953 needs a third step and gives 6; 1280
  // over 317.33 is just above 4, so 5 steps give 10.
  struct Count {
    float h, step;
    int items;
  } counts[] = {{1280, 476, 6}, {952, 476, 4}, {953, 476, 6}, {1280, 317.33f, 10}, {1920, 476, 10}};
  for (const auto& c : counts) EXPECT_EQ(HomeMenuUICtrl::ItemCountFor(c.h, c.step), c.items) << c.h << "/" << c.step;
  // The first loaded level is four below the current one and not less than 1, so 5 still gives 1
  // while 9 gives 5.
  for (int cur : {0, 1, 2, 3, 4, 5}) EXPECT_EQ(HomeMenuUICtrl::LoadMinLevelFor(cur), 1) << cur;
  EXPECT_EQ(HomeMenuUICtrl::LoadMinLevelFor(9), 5);
  // The two calls sit on either side of a threshold: a height of 1200 still takes the first
  // offset, and 1201 takes the second.
  EXPECT_FLOAT_EQ(UI::MainMenu::HomeMenuUI::WaveY(1200), -600);
  EXPECT_FLOAT_EQ(UI::MainMenu::HomeMenuUI::WaveY(1201), -1000);
}

class HomeMap : public HomeStage {};

TEST_F(HomeMap, NodesBelowTheHighestLevelArePassedItIsCurrentAndAboveAreLockedAndFollowARaise) {
  cur = max = 10;
  auto home = OpenHub();
  auto& ctrl = HomeMenuUICtrl::Instance();
  ASSERT_EQ(static_cast<int>(ctrl.homeLevelItems.size()), ctrl.needLoadHomeItemNum);
  EXPECT_EQ(ctrl.loadMinLevelIndex, 6);
  // With level 10 as the highest, loading starts at 6, so the list holds passed, current and
  // locked nodes and the loop meets all three states.
  for (auto* item : ctrl.homeLevelItems) {
    const int i = item->ShowIndex();
    const LevelShowState want = i < 10 ? LevelShowState::Com : i == 10 ? LevelShowState::UnlockNoCom : LevelShowState::Lock;
    EXPECT_EQ(item->showState(), want) << "level " << i;
    EXPECT_EQ(item->view()->Shown("imgLock"), i > 10) << "level " << i;
    EXPECT_EQ(item->IsSelect(), i == 10) << "level " << i;
  }
  // The unlock effect after a won level raises the highest level; the nodes follow a frame later.
  cur = 11;
  auto* node10 = ctrl.GetHomeLevelItemCtrlByIndex(10);
  auto* node11 = ctrl.GetHomeLevelItemCtrlByIndex(11);
  ASSERT_NE(node11, nullptr);
  // Raises max from 10 to 11 during the call itself, while the nodes' states are read only after
  // frames have passed. Node 10 then turns from current to passed and node 11 from locked to
  // current.
  node11->PlayUnlockEffect();
  EXPECT_EQ(max, 11);
  EXPECT_EQ(effects->shown, std::vector<int>{1004});
  EXPECT_EQ(effects->layers, std::vector<std::string>{"UIWindow"});
  Frames(2);
  EXPECT_EQ(node10->showState(), LevelShowState::Com);
  EXPECT_EQ(node11->showState(), LevelShowState::UnlockNoCom);
}

TEST_F(HomeMap, EachNodeOnTheMapFollowsTheBackgroundUntilItIsRecycled) {
  cur = max = 10;
  auto home = OpenHub();
  ASSERT_NE(home, nullptr);
  // Registrations are keyed by a number and a name. The rfind call with position 0 tests whether
  // the name starts with the prefix, so other followers of the background are not counted.
  auto nodesFollowing = [&] {
    int n = 0;
    for (const auto& [key, action] : skins->following)
      if (key.first == 1 && key.second.rfind("HomeLevelItem.", 0) == 0) ++n;
    return n;
  };
  const int nodes = static_cast<int>(HomeMenuUICtrl::Instance().homeLevelItems.size());
  ASSERT_GT(nodes, 0);
  EXPECT_EQ(nodesFollowing(), nodes) << "one registration per node, however often its data is set";
  // The actions are copied out before they run, so an action that registers or removes a follower
  // cannot upset the loop over the map.
  std::vector<std::function<void()>> repaints;
  for (const auto& [key, action] : skins->following) repaints.push_back(action);
  for (auto& r : repaints) r();  // a background change while the map shows
  ui->CloseAllNow();
  Frames(3);
  EXPECT_EQ(nodesFollowing(), 0) << "a recycled node no longer follows the background";
}

TEST_F(HomeMap, WithoutTheScenesTuningToolTheSpawnedNodesGoBackToThePool) {
  ASSERT_NE(Tolvane::AdjustToolMono::instance(), nullptr);
  // Destroyed at once and before the hub opens, so the map's loading finds no tool. The node list
  // must then end up empty and the map must not count as loaded.
  engine::Object::DestroyImmediate(&Tolvane::AdjustToolMono::instance()->gameObject());
  cur = max = 10;
  auto home = std::dynamic_pointer_cast<UI::MainMenu::HomeMenuUI>(
      ui->Open("Tolvane.UI.MainMenu", "HomeMenuUI", {false, 2}));
  ASSERT_NE(home, nullptr);
  Frames(30);
  EXPECT_TRUE(HomeMenuUICtrl::Instance().homeLevelItems.empty());
  EXPECT_FALSE(home->levelListLoaded());
}

TEST_F(HomeMap, TheWaterReachesTheCurrentLevelsNodeAndTheStartButtonEntersIt) {
  cur = max = 3;
  auto home = OpenHub();
  auto& ctrl = HomeMenuUICtrl::Instance();
  auto* node = ctrl.GetHomeLevelItemCtrlByIndex(3);
  ASSERT_NE(node, nullptr);
  auto* water = home->Get<engine::Image>("imgCupV");
  ASSERT_NE(water, nullptr);
  // The water's top stands at the middle of the current level's node.
  auto* wr = water->rectTransform();
  // Turns the top middle of the water's own rectangle into world space, so that it can be compared
  // with the node's centre. The two may differ by up to 2 units.
  const engine::Vector3 top = wr->TransformPoint({0, wr->rect().yMax(), 0});
  const engine::Vector2 mid = CenterOf(&node->RectTrans()->gameObject());
  EXPECT_NEAR(top.y, mid.y, 2.0f);
  TapOutlet(*home, "btnStart");
  EXPECT_EQ(entered, std::vector<int>{3});
}

// A login that restores the cloud's records finds the home already open.
TEST_F(HomeMap, RecordsReadAgainUnderTheOpenHomeMoveItsMapLevelAndStartThere) {
  auto home = OpenHub();
  auto& ctrl = HomeMenuUICtrl::Instance();
  // The hub was opened with the stage's earlier levels. The records change underneath it, and
  // nothing on the map is expected to move until ReloadFromRecords is called.
  cur = max = 12;
  home->ReloadFromRecords();
  // The reload builds the map over several frames, so the test waits for it, at most 120 frames,
  // and then gives the nodes two more to settle.
  for (int i = 0; i < 120 && !home->levelListLoaded(); ++i) Frames(1);
  Frames(2);
  EXPECT_EQ(ctrl.curSelectLevelIndex, 12);
  EXPECT_EQ(ctrl.loadMinLevelIndex, HomeMenuUICtrl::LoadMinLevelFor(12));
  // Nodes left over from the first map would push the count above the number needed. For level 12
  // the new map starts at 8.
  EXPECT_EQ(static_cast<int>(ctrl.homeLevelItems.size()), ctrl.needLoadHomeItemNum) << "the old map's nodes are gone";
  auto* node = ctrl.GetHomeLevelItemCtrlByIndex(12);
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->showState(), LevelShowState::UnlockNoCom);
  EXPECT_TRUE(node->IsSelect());
  auto* level = home->Get<engine::Text>("texLevelNum");
  ASSERT_NE(level, nullptr);
  EXPECT_NE(level->text().find("12"), std::string::npos) << level->text();
  TapOutlet(*home, "btnStart");
  EXPECT_EQ(entered, std::vector<int>{12});
}

TEST_F(HomeMap, ALevelPickedOnTheMapIsTheOneStartedWhenLevelSelectionIsOn) {
  // Set before the hub opens. The taps below then move the selection, and the start button follows
  // that selection instead of the level line's current level.
  ProcessControl::I()->curProcessData.isOpenSelectLevel = true;
  cur = max = 4;
  auto home = OpenHub();
  auto& ctrl = HomeMenuUICtrl::Instance();
  auto* passed = ctrl.GetHomeLevelItemCtrlByIndex(3);
  auto* locked = ctrl.GetHomeLevelItemCtrlByIndex(5);
  ASSERT_NE(passed, nullptr);
  ASSERT_NE(locked, nullptr);
  // The locked node is tapped first, while 4 is still selected, so a selection that wrongly moved
  // to 5 would show up here.
  TapAt(CenterOf(locked->view()->Get("Img_LevelBG")));
  EXPECT_EQ(ctrl.curSelectLevelIndex, 4) << "a locked level is not selectable";
  TapAt(CenterOf(passed->view()->Get("Img_LevelBG")));
  EXPECT_EQ(ctrl.curSelectLevelIndex, 3);
  Frames(2);
  EXPECT_TRUE(passed->IsSelect());
  TapOutlet(*home, "btnStart");
  EXPECT_EQ(entered, std::vector<int>{3});
  ProcessControl::I()->curProcessData.isOpenSelectLevel = false;
}

// Each node wears the badge of its level's difficulty, as the level line answers it.
TEST_F(HomeMap, EachNodeShowsTheBadgeAndEffectOfItsLevelsDifficulty) {
  auto& d = ProcessControl::I()->curProcessData;
  // Here d refers to the shared process data and saved is a full copy of it, so the assignment at
  // the end puts back all the fields at once.
  const CurProcessData saved = d;
  d.isOpenWaterMask = true;
  d.isMergeDiffLvFlag = false;
  cur = max = 4;
  // Pairs of level and difficulty. Level 1 has no entry and must show no badge; level 6 has a
  // badge but none of the five effects.
  diffs = {{2, 1}, {3, 3}, {4, 2}, {5, 4}, {6, 8}};
  auto home = OpenHub();
  auto& ctrl = HomeMenuUICtrl::Instance();
  struct Case {
    int level;
    bool badge;
    const char* effect;  // nullptr: none
  } cases[] = {{1, false, nullptr},          {2, true, "objDiffEff"},      {3, true, "objMaskEff"},
               {4, true, "objSuperDiffEff"}, {5, true, "objMutliDiffEff"}, {6, true, nullptr}};
  for (const auto& c : cases) {
    auto* node = ctrl.GetHomeLevelItemCtrlByIndex(c.level);
    ASSERT_NE(node, nullptr) << c.level;
    auto* view = node->view();
    EXPECT_EQ(view->Shown("objDifficult"), c.badge) << "level " << c.level;
    // Goes through the five effects for each level, so the expected one must be on and the others
    // off. The null test on c.effect comes first because a string cannot be compared with a null
    // pointer.
    for (const char* e : {"objDiffEff", "objSuperDiffEff", "objMaskEff", "objMutliDiffEff", "objFifWaterEff"})
      EXPECT_EQ(view->Shown(e), c.effect && std::string(e) == c.effect) << "level " << c.level << " " << e;
  }
  auto text = [&](int level) { return ctrl.GetHomeLevelItemCtrlByIndex(level)->view()->Get<engine::Text>("txt_difficult")->text(); };
  EXPECT_NE(text(2), text(4)) << "hard and very hard read apart";
  // A timed level reads as timed on the ball line's timed badge.
  auto* lang = GameFramework::GameFrameEntry::HaveModule<GameFramework::LangModule>();
  // When no language module is present the badge shows the key itself, so the expected text
  // depends on whether the module exists.
  EXPECT_EQ(text(6), lang ? lang->Get("Home_Diff07") : "Home_Diff07");
  d = saved;
}

// The world-travel chapters unlocked by a coming level show their icon on
// its node; passed levels and levels without a chapter show none.
TEST_F(HomeMap, AComingLevelThatUnlocksAPictureChapterShowsItsIconOnTheNode) {
  // Keeps the names asked for and answers within the call with one small texture it owns, so a
  // node can show the icon without waiting for a load.
  struct IconPuzzles final : StagePuzzles {
    engine::Texture2D picture{4, 4, "world_icon_2"};
    std::vector<std::string> asked;
    void LoadChapterIcon(const std::string& name, std::function<void(engine::Texture2D*)> done) override {
      asked.push_back(name);
      if (done) done(&picture);
    }
  };
  auto p = std::make_unique<IconPuzzles>();
  auto* icons = p.get();
  PuzzleServices().Install(std::move(p));
  WorldSpuzzleAConfig coming, passed;
  coming.iconImgName = "world_icon_2";
  passed.iconImgName = "world_icon_1";
  auto& unlocks = ConfigMgr::Instance().diamondSpuzzleUnlockDic;
  // The table keeps pointers to the two local configs, so it has to be emptied before they go out
  // of scope at the end of the test. With level 10 current, 12 is still to come, 8 is already
  // passed and 10 unlocks no chapter.
  unlocks = {{12, &coming}, {8, &passed}};
  ProcessControl::I()->curProcessData.isOpenWorldTraActivity = true;
  cur = max = 10;
  auto home = OpenHub();
  Frames(3);
  auto& ctrl = HomeMenuUICtrl::Instance();
  for (int level : {8, 10, 12}) {
    auto* node = ctrl.GetHomeLevelItemCtrlByIndex(level);
    ASSERT_NE(node, nullptr) << level;
    auto* icon = node->view()->Get<engine::RawImage>("imgSpuzzleIcon");
    ASSERT_NE(icon, nullptr);
    // An icon can be active and still be invisible through its alpha, so both are checked. Hiding
    // it after the activity ends is seen as an alpha of 0.
    const bool shown = icon->gameObject().activeInHierarchy() && icon->color().a > 0;
    EXPECT_EQ(shown, level == 12) << "level " << level;
    EXPECT_EQ(node->view()->Shown("BoxAndGift"), level == 12) << "level " << level;
    if (level == 12) {
      EXPECT_EQ(icon->texture(), &icons->picture);
    }
  }
  // The list holds one name, which also shows that the passed chapter at level 8 was never
  // requested.
  EXPECT_EQ(icons->asked, std::vector<std::string>{"world_icon_2"}) << "asked once, not every frame";
  // Without the activity the icon goes.
  ProcessControl::I()->curProcessData.isOpenWorldTraActivity = false;
  Frames(2);
  auto* icon = ctrl.GetHomeLevelItemCtrlByIndex(12)->view()->Get<engine::RawImage>("imgSpuzzleIcon");
  EXPECT_FLOAT_EQ(icon->color().a, 0);
  unlocks.clear();
}

TEST_F(HomeMap, TheSettingsButtonOpensTheSettingsScreen) {
  // The name is set before the hub opens, so that pressing the button can find the screen to open.
  ProcessControl::I()->curProcessData.settingUIName = "Tolvane.UI.MainMenu";
  auto home = OpenHub();
  TapOutlet(*home, "btnSetting");
  Frames(3);
  EXPECT_EQ(homeServices->opened, std::vector<std::string>{"NewSettingUI"});
  EXPECT_NE(ui->GetUI("NewSettingUI"), nullptr);
}

TEST_F(HomeMap, AQueuedPopUpOpensWhenTheMapHasLoadedAndTheMaskFollowsTheQueue) {
  auto& ctrl = HomeMenuUICtrl::Instance();
  std::vector<std::string> opened;
  // Records the class names in order instead of opening screens. Entries leave the queue in the
  // order they were added.
  ctrl.openScreen = [&](const std::string& cls, const std::vector<std::any>&) { opened.push_back(cls); };
  ctrl.AddInPopUI(static_cast<int>(HomePopUI::EndgameLevelUnlockPopUI));
  ctrl.AddInPopUI(static_cast<int>(HomePopUI::StickLevelUnlockPopUI));
  auto home = OpenHub();
  EXPECT_EQ(opened, std::vector<std::string>{"EndgameLevelUnlockPopUI"});
  EXPECT_TRUE(home->Get("imgfullMask")->activeSelf()) << "one entry still waits";
  // With the mask up, the gate opens nothing.
  home->CheckShowPopUI(false);
  EXPECT_EQ(opened.size(), 1u);
  // The pop-up closing asks for the next one.
  ctrl.ShowPopUI();
  // The class opened for this entry is spelled differently from its enum value, so the check uses
  // the class name.
  EXPECT_EQ(opened.back(), "StickModelUnlockPopUI");
  // Asking once more with an empty queue opens nothing and takes the mask down, so the number of
  // opened screens stays at 2.
  ctrl.ShowPopUI();
  EXPECT_FALSE(home->Get("imgfullMask")->activeSelf()) << "the queue is empty";
  EXPECT_EQ(opened.size(), 2u);
}

TEST_F(HomeMap, ABackToLevelTripEndsAndASecondOneInTheSameVisitScrollsBackToo) {
  cur = max = 8;
  auto home = OpenHub();
  auto& ctrl = HomeMenuUICtrl::Instance();
  // The second trip starts from the state the first one left, so a timer or flag that was not
  // reset would make it fail.
  for (int trip = 0; trip < 2; ++trip) {
    ctrl.ScrollBackToCurLevel();
    EXPECT_TRUE(ctrl.levelProTimerRunning());
    // The timer is done within 90 frames, a second and a half, but isShowLevelPro is checked only
    // after 30 more, so the two need not end together.
    Frames(90);
    EXPECT_FALSE(ctrl.levelProTimerRunning()) << "trip " << trip;
    Frames(30);
    EXPECT_FALSE(ctrl.isShowLevelPro) << "trip " << trip;
  }
}

}  // namespace
}  // namespace hometest

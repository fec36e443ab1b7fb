// The ball line's screens: the circular list's numbering for short and tall
// lists, the level nodes' look and listeners, the selection screen opened
// from the hub, the unlock notice and the ball-mode home.
#include "tests/game/screens/home/HomeStage.h"

#include <map>
#include <set>

#include "engine/ui/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/input/EventListener.h"
#include "game/screens/home/FirstScreen.h"
#include "game/screens/home/HomeMenu_StickModelUI.h"
#include "game/screens/home/NHomeMenuUICtrl.h"
#include "game/foundation/services/ActivityServices.h"
#include "game/foundation/services/SkinServices.h"
#include "game/screens/home/StickLevelItem.h"
#include "game/foundation/services/StickLineServices.h"
#include "game/screens/home/StickModelLevelUI.h"
#include "game/screens/home/StickModelLevelUICtrl.h"
#include "game/screens/home/StickModelUnlockPopUI.h"
#include "game/startup/process/ProcessControl.h"
#include "ui/widgets/NorSliderHorMono.h"

namespace hometest {
namespace {

using UI::MainMenu::HomeMenu_StickModelUI;
using UI::MainMenu::StickModelLevelUI;

// The cases fit one row for each started 300 units of height and a request of twice the rows, but
// at least ten. So 1200 gives 4 rows and 10 objects, 1201 already gives 5 rows, and 1501 gives 6
// rows and 12 objects.
TEST(StickListNumbers, AListAsksForEnoughObjectsThatOneWrapsWhateverItsHeight) {
  struct Case {
    float height;
    int rows, requested;
  } cases[] = {
      {600, 2, 10}, {900, 3, 10}, {1200, 4, 10},   // short lists: ten, not 2n
      {1201, 5, 10}, {1500, 5, 10},                // the usual portrait list
      {1501, 6, 12}, {2100, 7, 14},                // tall lists: 2n as before
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StickModelLevelUICtrl::RowsFor(c.height), c.rows) << c.height;
    // The request is computed from the expected row count, not from the result of RowsFor, so an
    // error in one function does not show up as a failure of the other.
    EXPECT_EQ(StickModelLevelUICtrl::RequestCountFor(c.rows), c.requested) << c.height;
  }
}

// With these arguments a step is worth 300 units. The sign of the offset picks the side, x stops
// at 300 after the first step, and y goes on growing with the distance: offset 2 lands at (300,
// 600) and offset -4 at (-300, 1200).
TEST(StickListNumbers, TheSnapPlacesTheMiddleLevelInTheBowlAndTheOthersUpTheLines) {
  struct Case {
    int offset;
    engine::Vector2 at;
  } cases[] = {{0, {0, 0}},      {1, {300, 300}},   {-1, {-300, 300}}, {2, {300, 600}},
               {-2, {-300, 600}}, {5, {300, 1500}}, {-4, {-300, 1200}}};
  for (const auto& c : cases) {
    const engine::Vector2 p = StickModelLevelUICtrl::SnapPos(c.offset, 1500, 0.25f);
    EXPECT_FLOAT_EQ(p.x, c.at.x) << c.offset;
    EXPECT_FLOAT_EQ(p.y, c.at.y) << c.offset;
  }
}

// The background's x follows the node's x at one twenty-fifth, so 150 gives 6. The icon is not
// symmetrical: from -10 at the middle it moves 8 units to reach -2 on the right, but 14 units to
// reach -24 on the left. Both y values stay fixed.
TEST(StickListNumbers, ANodeLeansItsBackgroundAndIconToTheSideOfTheTrackItIsOn) {
  struct Case {
    float x;
    engine::Vector2 bg, icon;
  } cases[] = {{300, {12, -50}, {-2, 35}},  {150, {6, -50}, {-6, 35}},     {0, {0, -50}, {-10, 35}},
               {-150, {-6, -50}, {-17, 35}}, {-300, {-12, -50}, {-24, 35}}};
  for (const auto& c : cases) {
    const auto lean = StickLevelItem::LeanFor(c.x);
    EXPECT_FLOAT_EQ(lean.bg.x, c.bg.x) << c.x;
    EXPECT_FLOAT_EQ(lean.bg.y, c.bg.y) << c.x;
    EXPECT_FLOAT_EQ(lean.icon.x, c.icon.x) << c.x;
    EXPECT_FLOAT_EQ(lean.icon.y, c.icon.y) << c.x;
  }
}

// The home page is on the map whatever is locked, and the unlocked pages close up around it. With
// only the skin page unlocked the order is skin, home, so home is page 2 of 2; with only the last
// two unlocked, home is page 1 of 3.
TEST(StickHomePages, ThePageMapFollowsTheUnlockedPages) {
  namespace P = NPage;
  using U = HomeMenu_StickModelUI::Unlocks;
  struct Case {
    // The four flags stand in page order without the home page: archive, skin, rank, Tolvane. The
    // cases with some flags off show which flag belongs to which page.
    U u;
    NPageType pages[5];
    int count, home;
  } cases[] = {
      {{true, true, true, true}, {P::Archieve, P::SkinPage, P::HomePage, P::RankPage, P::TolvanePage}, 5, 3},
      {{false, false, false, false}, {P::HomePage, P::None, P::None, P::None, P::None}, 1, 1},
      {{false, true, false, false}, {P::SkinPage, P::HomePage, P::None, P::None, P::None}, 2, 2},
      {{false, false, true, true}, {P::HomePage, P::RankPage, P::TolvanePage, P::None, P::None}, 3, 1},
  };
  for (const auto& c : cases) {
    // Page numbers start at 1 while the expected array starts at 0. All five numbers are asked
    // even when fewer pages exist, so that the ones past the count are checked to give None.
    for (int page = 1; page <= 5; ++page)
      EXPECT_EQ(HomeMenu_StickModelUI::PageAt(page, c.u), c.pages[page - 1]) << "page " << page;
    EXPECT_EQ(HomeMenu_StickModelUI::PageCount(c.u), c.count);
    EXPECT_EQ(HomeMenu_StickModelUI::PageOf(P::HomePage, c.u), c.home);
  }
  // A type not on the map is its own page number.
  EXPECT_EQ(HomeMenu_StickModelUI::PageOf(P::RankPage, U{}), 4);
}

// The expected values fit the larger of the third argument and the first minus half the space left
// by the panel. With 400, 620 and 1280 that space is (1280 - 620) / 2 = 330, so the panel rises by
// 400 - 330 = 70; a third argument of 100 is larger and wins.
TEST(StickUnlockPopUp, ThePanelRisesOnlyWhenTheBannerWouldCoverIt) {
  EXPECT_FLOAT_EQ(UI::MainMenu::StickModelUnlockPopUI::PanelY(0, 620, 0, 1280), 0);
  EXPECT_FLOAT_EQ(UI::MainMenu::StickModelUnlockPopUI::PanelY(400, 620, 0, 1280), 70);
  EXPECT_FLOAT_EQ(UI::MainMenu::StickModelUnlockPopUI::PanelY(400, 620, 100, 1280), 100);
}

// The home's activities with the level-marking ones a test can switch on.
struct TestActivities final : hometest::StageActivities {
  // The getters below return copies made at the moment of the call, so a test may assign these
  // fields after the service is installed and the next call sees the new values.
  LevelMarkActivity race, treasure, gift;
  // Whole seconds left for the treasure. The level node turns them into minutes and seconds, so 75
  // is shown as 01:15.
  int seconds = 0;
  LevelMarkActivity Race() override { return race; }
  LevelMarkActivity Treasure() override { return treasure; }
  LevelMarkActivity Gift() override { return gift; }
  int TreasureCurTimeCount() override { return seconds; }
  int windowChecks = 0;  // the home asked the gift level to check its start
  void HomeCheckWindows() override { ++windowChecks; }
};

// Fixture that replaces the activities and the ball line's services with fakes whose state lives
// in its own fields. Tests set those fields to arrange a situation and read them back to see what
// the screens wrote. The list controller is a singleton, so whatever a test builds in it has to be
// closed before the next test starts.
class StickStage : public HomeStage {
 protected:
  // The ball line as the stage's fields say.
  struct StageLine final : NoStickLine {
    // The fake holds a reference to the fixture, not a copy of its values. Changes to the fields
    // reach the screens on their next call, and the fake may be used only while the fixture lives.
    explicit StageLine(StickStage& stage) : s(stage) {}
    StickStage& s;
    int CurSelectLevelIndex() override { return s.select; }
    void SetCurSelectLevelIndex(int v) override { s.select = v; }
    int CurMaxLevelIndex() override { return s.stickMax; }
    bool IsInGuiding() override { return s.guiding; }
    void SetInGuiding(bool on) override { s.guiding = on; }
    bool IsComGuide() override { return s.guideDone; }
    bool IsAreadyUnlock() override { return s.unlocked; }
    void SetIsAreadyUnlock(bool on) override { s.unlocked = on; }
    bool LevelUp() override { return s.levelUp; }
    void SetLevelUp(bool on) override { s.levelUp = on; }
    // Records the level selected at the moment of entry, one element per call, so a test can check
    // both which level was started and that a double click started it once.
    void EnterModel() override { s.stickEntered.push_back(s.select); }
  };
  void SetUp() override {
    HomeStage::SetUp();
    auto a = std::make_unique<TestActivities>();
    // The raw pointer is taken before the move, which leaves the unique_ptr empty. From then on
    // the service owns the object, and acts and activities only borrow it.
    acts = a.get();
    activities = acts;
    ActivityServices().Install(std::move(a));
    StickLineServices().Install(std::make_unique<StageLine>(*this));
    // Pictures are answered at once with a null texture, so code that waits for the callback goes
    // on without loading a file. The callback is tested first because calling an empty
    // std::function throws.
    StickModelLevelUICtrl::Instance().pictures.loadTexture = [](const std::string&,
                                                                std::function<void(engine::Object*)> done) {
      if (done) done(nullptr);
    };
  }
  void TearDown() override {
    // The controller gives its nodes back to the pool first, while the list object that holds them
    // still exists. Only then is the list destroyed, and the base stage goes last.
    StickModelLevelUICtrl::Instance().CloseBefore();
    if (listGo) engine::Object::DestroyImmediate(listGo);
    HomeStage::TearDown();
  }

  // A bare list of a given height on the canvas, built by the controller.
  engine::RectTransform* BuildList(float height, bool* ready) {
    // Only the latest list is remembered for TearDown. A test that builds a second one must close
    // the controller and destroy the first list before it calls this again.
    listGo = engine::GameObject::CreateWith<engine::RectTransform>("objMiddle", &canvas->transform());
    auto* rt = dynamic_cast<engine::RectTransform*>(&listGo->transform());
    // Anchor and pivot both sit at the bottom centre, so the list grows upwards from the canvas's
    // lower edge and its height does not shift its foot.
    rt->SetAnchors({0.5f, 0}, {0.5f, 0});
    rt->SetPivot({0.5f, 0});
    rt->SetSizeDelta({720, height});
    // The callback keeps the caller's pointer, so the bool must still exist when the list reports
    // that it is ready.
    StickModelLevelUICtrl::Instance().InstanceLevelItems(rt, [ready] { *ready = true; });
    return rt;
  }
  // Keeps the controller's own order instead of sorting, because the order along the track is part
  // of what is checked.
  static std::vector<int> Levels() {
    std::vector<int> out;
    for (auto* item : StickModelLevelUICtrl::Instance().levelItems) out.push_back(item->levelIndex);
    return out;
  }
  // Looks for the node by its position, within half a unit of (0, 0), which is where a snapped
  // level of offset 0 lies. It does not ask the controller, so tests can compare the two answers.
  // The result is null when no node rests there, for example during a move.
  static StickLevelItem* AtMiddle() {
    for (auto* item : StickModelLevelUICtrl::Instance().levelItems) {
      const auto p = item->rectTransform()->anchoredPosition();
      if (std::fabs(p.x) < 0.5f && std::fabs(p.y) < 0.5f) return item;
    }
    return nullptr;
  }
  std::shared_ptr<StickModelLevelUI> OpenSelection(bool autoPop = false) {
    // The cast yields null when nothing was opened or the screen has another type, so callers
    // assert on the result before they use it.
    auto s = std::dynamic_pointer_cast<StickModelLevelUI>(ui->Open("Tolvane.UI.MainMenu", "StickModelLevelUI", {autoPop}));
    Frames(5);
    return s;
  }

  TestActivities* acts = nullptr;
  engine::GameObject* listGo = nullptr;
  // Several tests rely on these defaults: with 9 as the highest level, 8 counts as passed, 9 as
  // current and 10 as locked, while 7 starts out selected.
  int select = 7, stickMax = 9;
  bool guiding = false, guideDone = true, unlocked = true, levelUp = false;
  std::vector<int> stickEntered;
};

// The three heights give different row counts, yet each list must end up with the same ten levels
// in the same order. By the request rule above, the 1800 list asks for more than ten objects, so
// the number of levels held must not simply follow the number requested.
TEST_F(StickStage, ShortAndTallListsFillTheTrackWithTenLevelsCentredOnTheSelectedOne) {
  for (float height : {900.0f, 1380.0f, 1800.0f}) {
    SCOPED_TRACE(height);
    bool ready = false;
    BuildList(height, &ready);
    auto& ctrl = StickModelLevelUICtrl::Instance();
    EXPECT_TRUE(ready) << "the track never filled";
    ASSERT_EQ(ctrl.levelItems.size(), 10u);
    auto* mid = AtMiddle();
    ASSERT_NE(mid, nullptr);
    EXPECT_EQ(mid->levelIndex, 7);
    EXPECT_EQ(ctrl.curMidLevelIndex, 7);
    // Down the right line the levels fall by one to the middle, then on up the left line;
    // the wrapped tenth sits at the right top above them all.
    EXPECT_EQ(Levels(), (std::vector<int>{11, 10, 9, 8, 7, 6, 5, 4, 3, 12}));
    // Ten levels around 7 means four below and five above it: 7 - 4 = 3 and 7 + 5 = 12.
    EXPECT_EQ(ctrl.curMaxIndex, 12);
    EXPECT_EQ(ctrl.curMinIndex, 3);
    // The pool's counter runs on through the loop, so each pass compares against the value it had
    // just before closing.
    const int returned = levelHub->pool->returned;
    ctrl.CloseBefore();
    EXPECT_EQ(levelHub->pool->returned, returned + 10) << "every object goes back to the pool";
    engine::Object::DestroyImmediate(listGo);
    // Cleared so that TearDown does not destroy the same list a second time after the last pass.
    listGo = nullptr;
  }
}

TEST_F(StickStage, NodesShowPassedCurrentAndLockedAndATapSelectsOnlyAnUnlockedLevel) {
  bool ready = false;
  BuildList(1380, &ready);
  auto& ctrl = StickModelLevelUICtrl::Instance();
  auto* passed = ctrl.GetHomeLevelItemCtrlByIndex(8);
  auto* current = ctrl.GetHomeLevelItemCtrlByIndex(9);
  auto* locked = ctrl.GetHomeLevelItemCtrlByIndex(10);
  // A fatal check, because the three nodes are dereferenced right below and a level outside the
  // track's range has none.
  ASSERT_TRUE(passed && current && locked);
  EXPECT_EQ(passed->showState(), LevelShowState::Com);
  EXPECT_EQ(current->showState(), LevelShowState::UnlockNoCom);
  EXPECT_EQ(locked->showState(), LevelShowState::Lock);
  EXPECT_TRUE(locked->Shown("imgLock"));
  EXPECT_TRUE(ctrl.GetHomeLevelItemCtrlByIndex(7)->Shown("objSelectFlag"));
  Frames(2);
  // Calls the node's listener directly and so leaves out hit testing. A failed ASSERT inside the
  // lambda returns only from the lambda, not from the test.
  auto tapItem = [&](StickLevelItem* item) {
    auto* go = item->gameObject();
    auto* listener = go->GetComponent<GameFramework::EventListener>();
    ASSERT_NE(listener, nullptr);
    engine::PointerEventData e;
    listener->OnPointerClick(e);
  };
  // The locked level goes first: the selection must still be 7 afterwards, which also makes the
  // change to 8 below the work of the second tap alone.
  tapItem(locked);
  EXPECT_EQ(select, 7);
  tapItem(passed);
  EXPECT_EQ(select, 8);
  EXPECT_TRUE(passed->Shown("objSelectFlag"));
  EXPECT_FALSE(ctrl.GetHomeLevelItemCtrlByIndex(7)->Shown("objSelectFlag"));
}

TEST_F(StickStage, ARecycledNodeDropsItsCountDownListenerAndIgnoresTaps) {
  // The activity has to be in place before the list is built, since the nodes are expected to show
  // it as soon as they are filled. The last value, 8, is the level whose ball carries the key.
  acts->treasure = {true, true, 1, 8};
  acts->seconds = 75;
  bool ready = false;
  BuildList(1380, &ready);
  auto& ctrl = StickModelLevelUICtrl::Instance();
  auto* keyed = ctrl.GetHomeLevelItemCtrlByIndex(8);
  ASSERT_NE(keyed, nullptr);
  EXPECT_TRUE(keyed->Shown("Img_Key"));
  EXPECT_EQ(keyed->Get<engine::Text>("txt_LevelTime")->text(), "01:15");
  auto& listeners = NHomeMenuUICtrl::Instance().RefreshTreasureTimeAction;
  // Ten nodes were built but only the one with the key registers for the count-down.
  EXPECT_EQ(listeners.Count(), 1u);
  listeners.Invoke("00:09");
  EXPECT_EQ(keyed->Get<engine::Text>("txt_LevelTime")->text(), "00:09");
  // The game object and its listener are fetched while the node is still in use, because after
  // CloseBefore the node must no longer be asked for anything; the object itself goes back to the
  // pool.
  engine::GameObject* pooled = keyed->gameObject();
  auto* listener = pooled->GetComponent<GameFramework::EventListener>();
  ctrl.CloseBefore();
  EXPECT_EQ(listeners.Count(), 0u) << "a recycled node must not hear the count-down";
  listeners.Invoke("00:01");  // nothing left to call into
  engine::PointerEventData e;
  ASSERT_NE(listener, nullptr);
  listener->OnPointerClick(e);  // the pooled object no longer reaches the old node
  // Level 8 is unlocked, so a tap that still reached the old node would have changed the selection
  // from 7 to 8.
  EXPECT_EQ(select, 7);
}

TEST_F(StickStage, BadgesFollowTheNormalLineDifficultyAndMergeSuperHard) {
  // Pairs of level and difficulty. Level 8 gets the super-hard badge from 2 and level 6 the
  // time-limited one from 8. All three levels lie within the 3 to 12 that a list centred on 7
  // holds.
  diffs = {{8, 2}, {6, 8}, {5, -1}};
  bool ready = false;
  BuildList(1380, &ready);
  auto& ctrl = StickModelLevelUICtrl::Instance();
  auto* hard = ctrl.GetHomeLevelItemCtrlByIndex(8);
  EXPECT_TRUE(hard->Shown("objDifficult"));
  EXPECT_TRUE(hard->Shown("objSuperDiffEff"));
  // The label reads "super hard"; further down, the merged one reads plain "hard", and the timed
  // one means "limited time".
  EXPECT_EQ(hard->Get<engine::Text>("txt_difficult")->text(), "超难");
  auto* timed = ctrl.GetHomeLevelItemCtrlByIndex(6);
  EXPECT_TRUE(timed->Shown("objLimitTimeEff"));
  EXPECT_EQ(timed->Get<engine::Text>("txt_difficult")->text(), "限时");
  // The flag alone changes nothing on a node that is already filled, so the badge is refreshed by
  // hand after it is set.
  ProcessControl::I()->curProcessData.isMergeDiffLvFlag = true;
  hard->RefreshDiffFlag(DiffType::SuperDiff);
  EXPECT_EQ(hard->Get<engine::Text>("txt_difficult")->text(), "困难");
  EXPECT_TRUE(hard->Shown("objDiffEff"));
  EXPECT_FALSE(hard->Shown("objSuperDiffEff"));
  // The process data is shared by the whole program, so the flag is put back for the tests that
  // follow.
  ProcessControl::I()->curProcessData.isMergeDiffLvFlag = false;
}

TEST_F(StickStage, DragsAreDampedAtTheEndsAndASnapCentresTheNearestLevel) {
  select = 1;
  stickMax = 1;
  bool ready = false;
  BuildList(1380, &ready);
  auto& ctrl = StickModelLevelUICtrl::Instance();
  // Level 1 sits in the middle: a backward drag moves at 1 % and is handed on.
  auto* one = ctrl.GetHomeLevelItemCtrlByIndex(1);
  const auto before = one->rectTransform()->anchoredPosition();
  // The result tells whether the drag was held back at an end: true when damped, false when the
  // list moved freely.
  EXPECT_TRUE(ctrl.SetItemPos(-0.1f, false, false));
  const auto after = one->rectTransform()->anchoredPosition();
  EXPECT_NEAR(after.x, before.x, 3.0f) << "damped to a hundredth";
  // Forward, level 5 (above 1 + 3) is on the track: damped too.
  EXPECT_TRUE(ctrl.SetItemPos(0.1f, false, false));
  // A free move, then the snap.
  select = stickMax = 20;
  // Same order as in TearDown: nodes back to the pool, then the list object, then a new list that
  // reads the changed selection.
  ctrl.CloseBefore();
  engine::Object::DestroyImmediate(listGo);
  BuildList(1380, &ready);
  // Forward, level 24 is already past 20 + 3: damped as well; backward is free.
  EXPECT_TRUE(ctrl.SetItemPos(0.1f, false, false));
  EXPECT_FALSE(ctrl.SetItemPos(-0.1f, false, false));
  // The snap is spread over frames, so the middle is looked at only after twenty of them. The node
  // found by position must then agree with the controller's own middle level.
  ctrl.NormalItemPos();
  Frames(20);
  auto* mid = AtMiddle();
  ASSERT_NE(mid, nullptr);
  EXPECT_EQ(mid->levelIndex, ctrl.curMidLevelIndex);
  // Going to the level already in the middle ends at once.
  bool ended = false;
  ctrl.GotoLevel(ctrl.curMidLevelIndex, [&ended] { ended = true; });
  // Checked without running a frame in between, so the callback has to come from inside GotoLevel
  // itself.
  EXPECT_TRUE(ended);
  EXPECT_FALSE(ctrl.circleList->isGoto);
}

TEST_F(StickStage, TheHubsBallEntryOpensTheSelectionWhoseStartPlaysTheChosenLevel) {
  ProcessControl::I()->curProcessData.isOpenStickLevelModel = true;
  auto home = OpenHub();
  ASSERT_TRUE(home->Get("btnStickLevelModel")->activeSelf());
  TapOutlet(*home, "btnStickLevelModel");
  Frames(10);
  auto sel = ui->GetUI<StickModelLevelUI>();
  ASSERT_NE(sel, nullptr);
  EXPECT_EQ(ui->GetUI("HomeMenuUI"), nullptr) << "the hub is left";
  EXPECT_EQ(StickModelLevelUICtrl::Instance().levelItems.size(), 10u);
  // Level 6 is on the track of a list centred on 7 and below the highest level 9, so it is both
  // reachable and unlocked.
  auto* passed = StickModelLevelUICtrl::Instance().GetHomeLevelItemCtrlByIndex(6);
  ASSERT_NE(passed, nullptr);
  // Taps the screen where the picture is drawn, so unlike a direct call to the listener this also
  // fails when something covers the ball or the hit area is wrong.
  TapAt(CenterOf(passed->Get("Img_LevelBG")));
  EXPECT_EQ(select, 6);
  auto* start = sel->Get<engine::Button>("btnStart");
  start->onClick.Invoke();
  start->onClick.Invoke();
  // Two clicks came in before any frame ran, yet only one entry may be recorded, and it must carry
  // the level just chosen.
  EXPECT_EQ(stickEntered, std::vector<int>{6});
  Frames(3);
  EXPECT_EQ(ui->GetUI("StickModelLevelUI"), nullptr);
  EXPECT_TRUE(StickModelLevelUICtrl::Instance().levelItems.empty());
  ProcessControl::I()->curProcessData.isOpenStickLevelModel = false;
}

TEST_F(StickStage, TheBallEntryStaysHiddenUntilTheLineIsUnlocked) {
  ProcessControl::I()->curProcessData.isOpenStickLevelModel = true;
  // The switch is on and the stage's cur and max are both at 50, so the missing unlock is the one
  // thing left that can hide the entry.
  unlocked = false;
  cur = max = 50;
  auto home = OpenHub();
  EXPECT_FALSE(home->Get("btnStickLevelModel")->activeSelf());
  ProcessControl::I()->curProcessData.isOpenStickLevelModel = false;
}

TEST_F(StickStage, TheBackButtonReturnsToTheHubAndGoToBringsTheHighestLevelBack) {
  select = 2;
  stickMax = 9;
  auto sel = OpenSelection();
  ASSERT_NE(sel, nullptr);
  auto* go = sel->Get("btnGoto");
  EXPECT_TRUE(go->activeSelf()) << "level 9 is off the screen";
  Click(*sel, "btnGoto");
  // The selection changes with the click itself, while the list needs the following frames to
  // travel from level 2 to 9.
  EXPECT_EQ(select, 9);
  Frames(40);
  auto* mid = AtMiddle();
  ASSERT_NE(mid, nullptr);
  EXPECT_EQ(mid->levelIndex, 9);
  Click(*sel, "btnBack");
  Frames(10);
  EXPECT_NE(ui->GetUI("HomeMenuUI"), nullptr);
  EXPECT_EQ(ui->GetUI("StickModelLevelUI"), nullptr);
}

TEST_F(StickStage, TheGuideHandBouncesOverTheStartButtonWhileTheGuideRuns) {
  guiding = true;
  auto sel = OpenSelection();
  ASSERT_NE(sel, nullptr);
  auto* hand = dynamic_cast<engine::RectTransform*>(&sel->Get("objStickTipGuide")->transform());
  EXPECT_TRUE(hand->gameObject().activeSelf());
  // The limits start the wrong way round, so that the first sample replaces both of them.
  float lo = 1000, hi = -1000;
  for (int i = 0; i < 80; ++i) {
    Frames(1);
    lo = std::min(lo, hand->anchoredPosition().y);
    hi = std::max(hi, hand->anchoredPosition().y);
  }
  // The hand swings 15 units to either side of 150. The samples are taken once per frame and may
  // miss the exact turning points, hence the tolerance of 2.
  EXPECT_NEAR(lo, 135, 2);
  EXPECT_NEAR(hi, 165, 2);
  // Ending the animation must hide the hand and also put its height back to 0, so that it does not
  // stay wherever the bounce was stopped.
  sel->EndStickModelGuideAnim();
  EXPECT_FALSE(hand->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(hand->anchoredPosition().y, 0);
}

TEST_F(StickStage, TheLevelInFocusAndTheGuideHandsShowWhole) {
  guiding = true;
  auto sel = OpenSelection();
  ASSERT_NE(sel, nullptr);
  Frames(30);
  auto* mid = AtMiddle();
  ASSERT_NE(mid, nullptr);
  auto* down = dynamic_cast<engine::RectTransform*>(&sel->Get("objDown")->transform());
  // As the corners are used here, index 0 is the bottom left, 1 the top left and 2 the top right.
  // Taking world corners lets rectangles with different parents be compared; the half unit allows
  // for rounding.
  const float bandTop = down->GetWorldCorners()[1].y;
  EXPECT_GE(mid->rectTransform()->GetWorldCorners()[0].y, bandTop - 0.5f) << "the level in focus is under the band";
  // Both hands over the start button stay on the screen.
  auto guide = ui->GetUI("ForceGuideUI");
  ASSERT_NE(guide, nullptr);
  // The hand belongs to a separate guide screen, so it is found by its path there and measured
  // against the selection screen's lower edge.
  auto* handAt = guide->gameObject()->transform().Find("Finger/imgHand");
  ASSERT_NE(handAt, nullptr);
  auto* hand = dynamic_cast<engine::RectTransform*>(handAt);
  auto* screen = dynamic_cast<engine::RectTransform*>(&sel->gameObject()->transform());
  const float screenBottom = screen->GetWorldCorners()[0].y;
  EXPECT_GE(hand->GetWorldCorners()[0].y, screenBottom - 0.5f) << "the forced guide's hand is cut at the bottom";
  auto* own = dynamic_cast<engine::RectTransform*>(&sel->Get("objStickTipGuide")->transform());
  EXPECT_GE(own->GetWorldCorners()[0].y, screenBottom - 0.5f);
}

TEST_F(StickStage, TheUnlockNoticeFromTheHubQueueOpensTheLineAndStartsItsGuide) {
  guideDone = false;
  unlocked = false;
  ProcessControl::I()->curProcessData.isOpenStickLevelModel = true;
  // Queued before the hub opens, so the hub finds the notice waiting and shows it by itself. The
  // queue holds plain ints, hence the cast.
  HomeMenuUICtrl::Instance().AddInPopUI(static_cast<int>(HomePopUI::StickLevelUnlockPopUI));
  auto home = OpenHub();
  Frames(30);
  auto pop = ui->GetUI<UI::MainMenu::StickModelUnlockPopUI>();
  ASSERT_NE(pop, nullptr);
  // The line is already unlocked while the notice is still on the screen; the click on OK below is
  // what starts the guide.
  EXPECT_TRUE(unlocked);
  EXPECT_TRUE(pop->buttonsBound());
  // Fatal, because back() on an empty vector is undefined.
  ASSERT_FALSE(effects->layers.empty());
  EXPECT_EQ(effects->layers.back(), "UITip") << "the notice's effect is drawn over its panel";
  Click(*pop, "btnOK");
  Frames(10);
  EXPECT_EQ(ui->GetUI("StickModelUnlockPopUI"), nullptr);
  EXPECT_TRUE(guiding) << "the ball line's guide is due";
  EXPECT_TRUE(home->Get("btnStickLevelModel")->activeSelf()) << "the entry shows once unlocked";
  // The guide's tip sits whole on the screen, left of the entry it points at.
  auto* tip = dynamic_cast<engine::RectTransform*>(&home->Get("objStickTipGuide")->transform());
  ASSERT_TRUE(tip->gameObject().activeInHierarchy());
  auto* entry = dynamic_cast<engine::RectTransform*>(&home->Get("btnStickLevelModel")->transform());
  auto* screen = dynamic_cast<engine::RectTransform*>(&home->gameObject()->transform());
  const auto t = tip->GetWorldCorners(), e = entry->GetWorldCorners(), sc = screen->GetWorldCorners();
  EXPECT_GE(t[0].x, sc[0].x);
  EXPECT_GE(t[0].y, sc[0].y);
  EXPECT_LE(t[2].x, e[0].x + 0.5f);
  EXPECT_LE(t[2].y, sc[2].y);
  // Together with the next check this says that the two rectangles overlap in height. A tip from
  // 100 to 200 beside an entry from 150 to 250 passes, since 100 < 250 and 200 > 150.
  EXPECT_LT(t[0].y, e[2].y);
  EXPECT_GT(t[2].y, e[0].y);
  ProcessControl::I()->curProcessData.isOpenStickLevelModel = false;
}

// The alternative home, as start-up opens it when it is switched on.
struct StickHomeServices final : NoHome {
  // Answering true makes the start-up code choose the alternative home. The actual opening is then
  // forwarded to the UI module, and nothing opens when there is no such module.
  bool NHomeMenuIsOpen() override { return true; }
  std::string GetHomeUINamespace() override { return "Tolvane.UI.MainMenu"; }
  void OpenHomeScreen(const std::string& ns, const std::string& cls, const std::vector<std::any>& args) override {
    if (auto* ui = Tolvane::UtilityHelper::UIModule()) ui->Open(ns, cls, GameFramework::ArgList(args.begin(), args.end()));
  }
  // Drops the level it is given. A test that needs the value stored must set it through the home's
  // real services before this object is installed in their place.
  void SetSpuzzleUnlockLv(int) override {}
};

class StickHome : public StickStage {
 protected:
  // Goes through the start-up entry point instead of opening the screen directly, so the choice
  // between the two homes is exercised as well. Each call installs new services.
  std::shared_ptr<HomeMenu_StickModelUI> OpenStickHome() {
    HomeServices().Install(std::make_unique<StickHomeServices>());
    FirstScreen::OpenHomeHub();
    Frames(30);
    auto home = ui->GetUI<HomeMenu_StickModelUI>();
    // ASSERT cannot be used in a function that returns a value, so this only records the failure
    // and the callers assert again before using the pointer.
    EXPECT_NE(home, nullptr);
    return home;
  }
};

TEST_F(StickHome, SwitchedOnItOpensOnTheMiddleOfFivePagesWithTheBallList) {
  auto home = OpenStickHome();
  ASSERT_NE(home, nullptr);
  ASSERT_NE(home->pager(), nullptr);
  // Page 3 is the home page only when all five pages are unlocked, which the hidden locks below
  // confirm.
  EXPECT_EQ(home->pager()->CurrentPage(), 3);
  EXPECT_EQ(home->curShowPageType, NPage::HomePage);
  EXPECT_TRUE(home->Get("objHome")->activeInHierarchy());
  EXPECT_EQ(StickModelLevelUICtrl::Instance().levelItems.size(), 10u);
  EXPECT_TRUE(home->buttonsBound());
  EXPECT_EQ(TextOf(*home, "texCoinNum"), "120");
  for (const char* lock : {"imgArchieveLock", "imgSkinLock", "imgRankLock", "imgSpuzzleLock"})
    EXPECT_FALSE(home->Get(lock)->activeSelf()) << lock;
}

// Created, the ball home has the gift level check its start; its empty queue
// asks the festival for its next skin try-out, also when the picture-puzzle
// screen closes.
TEST_F(StickHome, CreatedItChecksTheGiftLevelAndItsEmptyQueueOffersTheNextTryOut) {
  auto home = OpenStickHome();
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(acts->windowChecks, 1);
  // The home may already have asked while it was opening, so only the increase from here on is
  // compared. The same is done again below, after the puzzle screen has opened.
  const int asked = acts->tryOutAsks;
  NHomeMenuUICtrl::Instance().ShowPopUI();
  EXPECT_EQ(acts->tryOutAsks, asked + 1);
  // A screen closing over it, here the picture-puzzle screen, hands back to it.
  ui->Open("Tolvane.UI.MainMenu", "DiamondPuzzleUI");
  Frames(5);
  ASSERT_NE(ui->GetUI("DiamondPuzzleUI"), nullptr);
  const int open = acts->tryOutAsks;
  ui->CloseForName("DiamondPuzzleUI");
  Frames(5);
  EXPECT_EQ(acts->tryOutAsks, open + 1);
}

// A login that restores the cloud's records finds the ball home already open.
TEST_F(StickHome, RecordsReadAgainUnderTheOpenHomeMoveTheBallListToTheRestoredLevel) {
  auto home = OpenStickHome();
  ASSERT_NE(home, nullptr);
  // Changed only after the home is up. Level 14 lies outside the 3 to 12 held by the list centred
  // on 7, so the list has to be moved or filled anew, not just shifted to a ball it already has.
  select = 14;
  stickMax = 15;
  home->ReloadFromRecords();
  Frames(60);
  ASSERT_NE(AtMiddle(), nullptr);
  EXPECT_EQ(AtMiddle()->levelIndex, 14);
  EXPECT_EQ(TextOf(*home, "texCoinNum"), "120");
  home->Get<engine::Button>("btnStart")->onClick.Invoke();
  // The ball home's start is recorded in the stage's entered list, not in stickEntered, which the
  // selection screen's start fills.
  EXPECT_EQ(entered, std::vector<int>{14});
}

// The configuration sets the puzzle unlock level through the home's own
// services; the ball home's puzzle lock tip reads it.
TEST_F(StickHome, ThePuzzleUnlockLevelSetThroughTheHomeIsTheOneItsLockTipShows) {
  HomeScreens::Install();
  // Must come before OpenStickHome, which installs services that ignore this call. The number
  // survives that change because it is kept in the controller's singleton.
  HomeServices()->SetSpuzzleUnlockLv(37);
  EXPECT_EQ(NHomeMenuUICtrl::Instance().spuzzleUnlockLv, 37);
  auto home = OpenStickHome();
  ASSERT_NE(home, nullptr);
  home->ShowPageLockTip(NPage::TolvanePage);
  EXPECT_NE(TextOf(*home, "texPageLockTip").find("37"), std::string::npos) << TextOf(*home, "texPageLockTip");
}

TEST_F(StickHome, ATabMovesThePagerAndItsHighlightAndTheStartPlaysTheBallLevelOnce) {
  auto home = OpenStickHome();
  ASSERT_NE(home, nullptr);
  Click(*home, "btnRank");
  Frames(30);
  EXPECT_EQ(home->curShowPageType, NPage::RankPage);
  auto* flag = dynamic_cast<engine::RectTransform*>(&home->Get("imgSelectFlg")->transform());
  auto* rank = dynamic_cast<engine::RectTransform*>(&home->Get("btnRank")->transform());
  // The highlight travels with the pager, so it must have arrived over the rank tab after the
  // thirty frames.
  EXPECT_NEAR(flag->anchoredPosition().x, rank->anchoredPosition().x, 0.5f);
  EXPECT_FALSE(NHomeMenuUICtrl::Instance().tempClick);
  Click(*home, "btnHome");
  Frames(30);
  EXPECT_EQ(home->curShowPageType, NPage::HomePage);
  // Set while the home is already open, so the start has to read the selection at the click and
  // not keep the one from opening.
  select = 6;
  auto* start = home->Get<engine::Button>("btnStart");
  start->onClick.Invoke();
  start->onClick.Invoke();
  EXPECT_EQ(entered, std::vector<int>{6}) << "the ball home enters its selected level once";
}

// The ball home's idle check shakes the full pot as the hub's does.
TEST_F(StickHome, AFullPotShakesAtTheIdleCheckThenWaitsItsCoolDownAndNeverOverAQueue) {
  potUnlocked = potFull = true;
  auto home = OpenStickHome();
  ASSERT_NE(home, nullptr);
  auto* anim = home->Get("imgSavePortIcon")->GetComponent<engine::Animation>();
  ASSERT_NE(anim, nullptr) << "the pot icon carries its shake";
  EXPECT_EQ(lastShake, now) << "no stored shake: the first idle check shakes";
  Frames(60);
  // The first shake must have run out by now, otherwise the isPlaying checks below could be seeing
  // its remains.
  EXPECT_FALSE(anim->isPlaying());
  now += 4'000;
  home->CheckShowPopUI(false);
  EXPECT_FALSE(anim->isPlaying()) << "4 of 5 seconds";
  // Together with the 4'000 before, this makes exactly 5 seconds since the last shake, so the
  // check after the queue is emptied also proves that the limit itself is enough.
  now += 1'000;
  // Any entry will do: the check must hold back while something waits in the queue, even though
  // the cool-down is over.
  NHomeMenuUICtrl::Instance().popUITypes.push_back(0);
  home->SetImgFillMask(false);
  home->CheckShowPopUI(false);
  EXPECT_NE(lastShake, now) << "not while a pop-up waits";
  NHomeMenuUICtrl::Instance().popUITypes.clear();
  home->SetImgFillMask(false);
  home->CheckShowPopUI(false);
  // The clock has not moved since the refused check, so the emptied queue is what lets the shake
  // through.
  EXPECT_EQ(lastShake, now);
  EXPECT_TRUE(anim->isPlaying());
}

TEST_F(StickHome, TheAddCoinButtonWorksOnlyWhileACoinSkinIsLeftToBuy) {
  struct AllBought final : NoSkins {
    bool all = false;
    bool IsUnlockAllCoinSkin() override { return all; }
  };
  auto skins = std::make_unique<AllBought>();
  // Kept so the answer can be flipped after the service has taken ownership of the object.
  auto* fake = skins.get();
  SkinServices().Install(std::move(skins));
  auto home = OpenStickHome();
  ASSERT_NE(home, nullptr);
  auto* img = home->Get<engine::Image>("btnAddCoin");
  ASSERT_NE(img, nullptr);
  for (bool all : {false, true}) {
    fake->all = all;
    home->RefreshCoinBtn(true);
    EXPECT_EQ(img->enabled(), !all) << all;
  }
  home->RefreshCoinBtn(false);
  EXPECT_FALSE(img->enabled());
}

// The treasure box's key journey: the ball list travels to the activity's
// end level, rests a second there, and comes back to the current level.
TEST_F(StickHome, TheKeyJourneyRestsASecondAtTheTreasuresEndLevelThenComesBack) {
  // The stage's selection stays at 7, so coming back to 4 shows that the journey returns to the
  // current level of the normal line and not to the selected ball.
  cur = 4;
  auto home = OpenStickHome();
  ASSERT_NE(home, nullptr);
  auto& list = StickModelLevelUICtrl::Instance();
  auto& ctrl = NHomeMenuUICtrl::Instance();
  ctrl.ShowKeyLevel();
  EXPECT_FALSE(ctrl.isShowLevelPro) << "no treasure runs: no journey";
  acts->treasure = {true, true, 1, 8};
  ctrl.ShowKeyLevel();
  EXPECT_TRUE(ctrl.isShowLevelPro);
  // The controller's middle level is already the target when the call returns, before a single
  // frame has moved the list.
  EXPECT_EQ(list.curMidLevelIndex, 8);
  int frames = 0;
  // Counts the frames until the list turns back. The bound of 600 makes a list that stays there
  // fail the check below instead of looping for ever.
  while (list.curMidLevelIndex == 8 && frames < 600) {
    Frames(1);
    ++frames;
  }
  EXPECT_EQ(list.curMidLevelIndex, 4) << "the list never came back";
  // The 60 frames stand for the second of rest. The count also includes the way there, so this is
  // a lower bound and not the exact stay.
  EXPECT_GE(frames, 60) << "it left the end level before its second there";
  Frames(300);
  EXPECT_FALSE(ctrl.isShowLevelPro);
}

// After the box was accepted the home's key flies onto its level's ball and the
// list comes back.
TEST_F(StickHome, TheAcceptedBoxsKeyLandsOnItsBallWhichShowsItsKey) {
  cur = 4;
  acts->treasure = {true, true, 1, 8};
  auto home = OpenStickHome();
  ASSERT_NE(home, nullptr);
  auto& ctrl = NHomeMenuUICtrl::Instance();
  // The journey is started from inside the helper, which is also given the box's key, so the
  // flight can be followed from its start until it lands.
  FlyKeyAndLand(ctrl.boxKeyRect.Get(), [&] { ctrl.ShowKeyLevelPro(); });
  auto* ball = StickModelLevelUICtrl::Instance().GetHomeLevelItemCtrlByIndex(8);
  ASSERT_NE(ball, nullptr);
  EXPECT_TRUE(ball->imgKeyRect()->gameObject().activeInHierarchy()) << "the ball shows its key";
  Frames(300);
  EXPECT_FALSE(ctrl.isShowLevelPro) << "the list came back";
}

// Every button the ball home shows does something the player sees; a page
// shows its root, with no coming-soon note while its screen comes.
TEST_F(StickHome, EveryShownButtonDoesSomethingVisible) {
  struct Row {
    const char* button;
    const char* before;  // pressed first, or none
    // The last two fields decide what is checked: a page if one is given, otherwise a screen, and
    // with neither of them one entry into the ball level.
    NPageType page;      // the page it shows, or none
    const char* opens;   // the screen it opens, or none
  } rows[] = {
      {"btnArchieve", nullptr, NPage::Archieve, nullptr},    {"btnSkin", nullptr, NPage::SkinPage, nullptr},
      {"btnRank", nullptr, NPage::RankPage, nullptr},        {"btnTolvane", nullptr, NPage::TolvanePage, nullptr},
      {"btnHome", "btnRank", NPage::HomePage, nullptr},      {"btnAddCoin", nullptr, NPage::SkinPage, nullptr},
      {"btnSetting", nullptr, NPage::None, "NewSettingUI"}, {"btnStart", nullptr, NPage::None, nullptr},
  };
  // The home page has no entry here, so for btnHome only the page type is checked.
  const std::map<NPageType, const char*> contents = {{NPage::Archieve, "objAchievei"},
                                                     {NPage::SkinPage, "objSkin"},
                                                     {NPage::RankPage, "objRank"},
                                                     {NPage::TolvanePage, "objTolvane"}};
  // Saved and put back at the end because the process data is shared with the other tests.
  const std::string settingsWere = ProcessControl::I()->curProcessData.settingUIName;
  ProcessControl::I()->curProcessData.settingUIName = "Tolvane.UI.MainMenu";
  std::set<std::string> listed;
  for (const auto& r : rows) listed.insert(r.button);
  for (const auto& r : rows) {
    SCOPED_TRACE(r.button);
    // Each row starts from a newly opened home and an empty entered list, so nothing a former
    // button did can satisfy this one's check.
    ui->CloseAllNow();
    Frames(3);
    entered.clear();
    auto home = OpenStickHome();
    ASSERT_NE(home, nullptr);
    // Looks for buttons the table does not know. A new button that is visible and can be pressed
    // fails here until it gets its own row.
    for (auto* b : home->gameObject()->GetComponentsInChildren<engine::Button>(false)) {
      if (b->gameObject().activeInHierarchy() && b->interactable()) {
        EXPECT_TRUE(listed.count(b->gameObject().Name())) << b->gameObject().Name() << " has no row";
      }
    }
    if (r.before) {
      // btnHome needs another page first: the home opens on its own page, so pressing the button
      // there would prove nothing.
      Click(*home, r.before);
      Frames(30);
    }
    Click(*home, r.button);
    Frames(30);
    if (r.page != NPage::None) {
      EXPECT_EQ(home->curShowPageType, r.page);
      if (auto it = contents.find(r.page); it != contents.end()) {
        auto* page = home->Get(it->second);
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(page->activeInHierarchy());
        EXPECT_EQ(page->transform().Find("Note"), nullptr) << "a page waits for its screen without a coming-soon note";
      }
    } else if (r.opens) {
      EXPECT_NE(ui->GetUI(r.opens), nullptr);
    } else {
      EXPECT_EQ(entered.size(), 1u) << "the start plays the ball level";
    }
  }
  ProcessControl::I()->curProcessData.settingUIName = settingsWere;
}

#ifdef TOLVANE_WITH_SDL
// Built only with SDL. The frames here come on top of the thirty in OpenStickHome, giving the
// opening movements time to finish before the picture is taken.
TEST_F(StickHome, LooksAsItsReference) {
  auto home = OpenStickHome();
  ASSERT_NE(home, nullptr);
  Frames(30);
  Shoot("Home_StickModelUI");
}

// Taken with the fixture's defaults, level 7 selected and 9 the highest, so changing those
// defaults also changes this picture.
TEST_F(StickStage, TheSelectionLooksAsItsReference) {
  auto sel = OpenSelection();
  ASSERT_NE(sel, nullptr);
  Frames(30);
  Shoot("Home_StickModelLevelUI");
}
#endif

}  // namespace
}  // namespace hometest

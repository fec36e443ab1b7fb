/*
 * Exercises the five boosters reached through props() on boards written as text, checking that
 * held count, item report, board and saved record agree after each use. A use normally starts at
 * Use, changes the board or waits for a pour, and ends when isUsing and isStartUse drop again.
 * Restart stands for a new start of the game, so what is checked after it has come back from the
 * save files. The button tests drive each booster's state machine by hand through fsm()->Update
 * with a fake view, and the last two tests read the content files without the level fixture.
 */
#include "game/level/boosters/MainFunPropData.h"
#include "game/level/boosters/MainFunPropItemOutlets.h"
#include "tests/game/level/LevelTestSupport.h"

namespace level_test {
namespace {

class BoosterTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    // The level has to be in place before OnLevelStart, which decides the unlocks from it.
    hub().SetCurLevelIndex(10);
    hub().SetCurMaxLevelIndex(10);
    props().OnLevelStart();  // unlocks everything at level 10
    hub().SetCurLevelModelType(LevelModelType::NormalModel);
  }
  // Reads the value back from the saved text and not from the live booster, so a change that
  // stayed in memory fails the test. Empty or broken text makes parse throw, which also fails it.
  template <class T>
  T Saved(const std::string& key) {
    return nlohmann::json::parse(ReadSaved(key)).get<T>();
  }
  // Needs at least one report: back() on an empty list is undefined. Use it only after an action
  // that must have reported.
  const ItemReport& LastReport() { return reports->items.back(); }
};

TEST_F(BoosterTest, UsingOneSpendsItReportsTheCostAndSavesTheCount) {
  auto& undo = *props().revo;
  ASSERT_TRUE(undo.IsUnlock());
  // Tubes are written bottom to top, "#" being an empty one. The pour moves the top 2 of tube 0
  // onto the 2 in tube 1 and gives the undo a step to take back.
  auto& b = Board({"1/1/2", "2", "#"});
  ASSERT_TRUE(b.Pour(0, 1));
  undo.SetCurHaveNum(1);
  undo.Use(1, true);
  EXPECT_EQ(undo.curHaveNum(), 0);
  EXPECT_EQ(Saved<RevoItemData>("RevoItemManager").curHaveNum, 0);
  EXPECT_EQ(LastReport().eventName, "item_cost");
  EXPECT_EQ(LastReport().num, -1);
  EXPECT_EQ(LastReport().count, 0);
  EXPECT_EQ(LastReport().itemId, undo.itemConfig->ItemID);
  EXPECT_EQ(LastReport().level, 10);
  EXPECT_EQ(b.Recoder().curCupDatas()[0], (std::vector<int>{1, 1, 2}));  // the pour was taken back
  const size_t before = reports->items.size();
  undo.Use(1, true);  // none held: nothing happens
  EXPECT_EQ(reports->items.size(), before);
}

// addNumByAD decides what a watched video does. At 2 the count goes from 0 to 2 and an "item_get"
// is reported; at 0 the booster is used on the spot, with neither a count change nor a report.
TEST_F(BoosterTest, AVideoEitherGrantsItsCountOrUsesTheBoosterAtOnce) {
  auto& hint = *props().tip;
  Board({"1/2", "2/1", "#", "#"});
  hint.SetCurHaveNum(0);
  hint.addNumByAD = 2;
  hint.UseItemByAD();
  EXPECT_EQ(hint.curHaveNum(), 2);
  EXPECT_EQ(LastReport().eventName, "item_get");
  EXPECT_EQ(LastReport().num, 2);
  auto& rearr = *props().rearr;
  rearr.addNumByAD = 0;
  const size_t before = reports->items.size();
  const int held = rearr.curHaveNum();
  rearr.UseItemByAD();
  EXPECT_EQ(rearr.curHaveNum(), held);
  EXPECT_EQ(reports->items.size(), before);
  EXPECT_FALSE(rearr.isStartUse);  // the re-rank ended at once without a screen
}

TEST_F(BoosterTest, BoostersUnlockAtTheirLevelWithTheirInitialCount) {
  Restart();
  auto& hint = *props().tip;
  hint.SetIsUnlock(false);
  // Starting from zero, the count after the unlock must be exactly initNum. The check at unlockLv
  // - 1 before it shows that the limit itself is the first level that unlocks.
  hint.SetCurHaveNum(0);
  hub().SetCurLevelIndex(hint.unlockLv - 1);
  hint.CheckUnlockItem();
  EXPECT_FALSE(hint.IsUnlock());
  hub().SetCurLevelIndex(hint.unlockLv);
  hint.CheckUnlockItem();
  EXPECT_TRUE(hint.IsUnlock());
  EXPECT_EQ(hint.curHaveNum(), hint.initNum);
  switches->rearr = false;
  props().rearr->CheckUnlockItem();
  EXPECT_FALSE(props().rearr->IsUnlock());  // locked again without its switch
}

TEST_F(BoosterTest, ADamagedBoosterFileIsKeptAsACopyAndTheFreshRecordIsSaved) {
  // An array that is never closed, so parsing fails at the next start. The exact bytes are read
  // back first, to be compared with the copy later.
  WriteSaved("TipItemManager", "[1,2");
  const std::string before = foundation_test::ReadFile(SaveFile("TipItemManager"));
  Restart();
  EXPECT_GE(ErrorsWith("MainFunPropManager数据解析出错："), 1);
  props().tip->SetCurHaveNum(5);
  GameFramework::DataManagerPool::Instance().SaveData();
  // Compared after SaveData has written the fresh record, so the copy must still hold the old
  // bytes at that point.
  EXPECT_EQ(foundation_test::ReadFile(SaveFile("TipItemManager") + ".damaged"), before);
  Restart();
  EXPECT_EQ(props().tip->curHaveNum(), 5);
}

TEST_F(BoosterTest, TheOlderBoosterRecordIsTakenOverAtStart) {
  // The counts sit under other key names than in the boosters' own records. Level 4 is listed
  // twice on purpose: the takeover keeps one entry for each level, giving 4 and 9.
  WriteSaved("PropManager", R"({"revocItemNum":7,"tipItemNum":4,"addCupItemNum":2,"curHaveTapItemNum":3,)"
                            R"("tapGuideShowT":1,"isAlreadyAddCupLevels":[4,9,4]})");
  Restart();
  EXPECT_EQ(props().revo->curHaveNum(), 7);
  EXPECT_EQ(props().tip->curHaveNum(), 4);
  EXPECT_EQ(props().tap->curHaveNum(), 3);
  EXPECT_EQ(props().tap->ShowGuideTime(), 1);
  EXPECT_EQ(props().addCup->UseAddCupLevels(), (std::vector<int>{4, 9}));
}

// Nothing on the road from a fresh player to the booster's first press may
// use up its guide: the unlock's save, a full save, restarts, and an older
// record whose file the first save emptied.
TEST_F(BoosterTest, TheTapGuideCountSurvivesUnlockSavesRestartsAndAnEmptiedOlderRecord) {
  // A stored 0 must be taken over as 0. A fresh record starts at 2, so treating 0 as "not set"
  // would show up as 2 here.
  WriteSaved("PropManager", R"({"curHaveTapItemNum":4,"tapGuideShowT":0})");
  Restart();
  EXPECT_EQ(props().tap->ShowGuideTime(), 0);  // taken over once
  props().tap->SetShowGuideTime(2);
  GameFramework::DataManagerPool::Instance().SaveData();  // empties the older record's file
  EXPECT_EQ(ReadSaved("PropManager"), "");
  // The second pass starts from what the first one saved, after an unlock check and a full save. A
  // value lost or reset on the way through saving therefore shows at the second start even if the
  // first was right.
  for (int start = 0; start < 2; ++start) {
    Restart();
    EXPECT_EQ(props().tap->ShowGuideTime(), 2) << start;
    EXPECT_EQ(props().tap->curHaveNum(), 4) << start;
    props().OnLevelStart();
    GameFramework::DataManagerPool::Instance().SaveData();
    EXPECT_EQ(Saved<TapItemData>("TapItemManager").showGuideTime, 2) << start;
  }
}

// While guide showings are left, a press with true only opens the guide, and the confirm with
// false spends. Counts run 5, 4, 3 over the two guided uses; the third press finds none left and
// spends at once, leaving 2.
TEST_F(BoosterTest, TheTapGuideOpensTwiceThenTheButtonSpendsDirectly) {
  auto& tap = *props().tap;
  EXPECT_EQ(tap.ShowGuideTime(), 2);  // a fresh record
  auto& b = Board({"1/2/2", "1", "#"});
  tap.SetCurHaveNum(5);
  for (int i = 0; i < 2; ++i) {
    tap.Use(1, true);
    EXPECT_TRUE(ui->IsOpen("ItemUseGuideUI"));
    EXPECT_EQ(tap.curHaveNum(), 5 - i);
    ui->CloseAllNow();
    tap.Use(1, false);  // the guide's confirm
    EXPECT_EQ(tap.curHaveNum(), 4 - i);
    // No pour is made in the loop, so the tap is ended by hand before the next press.
    tap.UseOver();
  }
  tap.Use(1, true);
  EXPECT_FALSE(ui->IsOpen("ItemUseGuideUI"));
  EXPECT_EQ(tap.curHaveNum(), 2);
  EXPECT_TRUE(tap.isUsing);
  // One pour from the bottom: colour 1 of tube 0 onto tube 1's top 1.
  ASSERT_TRUE(b.Pour(0, 1));
  EXPECT_EQ(b.Recoder().curCupDatas()[0], (std::vector<int>{2, 2}));
  // The fields are source 0, target 1, amount 1, colour 1, push type 1 for a tap pour, tube
  // capacity 4 and kind 0.
  EXPECT_EQ(props().revo->cupStepRecoder().back(), "0_1_1_1_1_4_0");
  EXPECT_FALSE(tap.isUsing);
  EXPECT_EQ(Saved<TapItemData>("TapItemManager").showGuideTime, 0);
}

// The use is remembered by level number, here 10. Entering the same level after a restart
// therefore brings the extra tube back without another Use, and the booster already counts as
// started.
TEST_F(BoosterTest, AddingATubeIsSavedForTheLevelAndComesBackOnARestart) {
  auto& add = *props().addCup;
  auto& b = EnterNormal();
  const int tubes = b.CupCount();
  add.SetCurHaveNum(1);
  add.Use(1, true);
  EXPECT_EQ(b.CupCount(), tubes + 1);
  EXPECT_TRUE(add.isUsing);
  EXPECT_EQ(add.curHaveNum(), 0);
  EXPECT_EQ(Saved<AddCupItemData>("AddCupManager").useAddCupLevels, (std::vector<int>{10}));
  EXPECT_EQ(LastReport().itemType, 4);
  Restart();
  auto& again = EnterNormal();
  EXPECT_EQ(again.CupCount(), tubes + 1);
  EXPECT_TRUE(props().addCup->isStartUse);
  EXPECT_EQ(props().addCup->GetGrayTipStr(), LangSource::Get("MainFunUI_AddTip"));
}

// Tubes 0 and 1 are mixed and hold two units of each colour from 1 to 4; tube 2 is pure.
TEST_F(BoosterTest, RearrangingDealsTheMixedColoursAgainAndKeepsPureTubes) {
  auto& rearr = *props().rearr;
  auto& b = Board({"1/2/3/4", "4/3/2/1", "3/3/3", "#"});
  rearr.SetCurHaveNum(1);
  rearr.Use(1, true);
  EXPECT_EQ(rearr.curHaveNum(), 0);
  EXPECT_FALSE(rearr.isStartUse);
  EXPECT_FALSE(b.rearrAnim);
  EXPECT_EQ(b.Recoder().curCupDatas()[2], (std::vector<int>{3, 3, 3}));
  // The new order isn't fixed, so both tubes are joined and sorted before the comparison. Eight
  // values in the result also mean that nothing was dealt into the empty tube.
  std::vector<int> mixed = b.Recoder().curCupDatas()[0];
  mixed.insert(mixed.end(), b.Recoder().curCupDatas()[1].begin(), b.Recoder().curCupDatas()[1].end());
  std::sort(mixed.begin(), mixed.end());
  EXPECT_EQ(mixed, (std::vector<int>{1, 1, 2, 2, 3, 3, 4, 4}));
  EXPECT_EQ(Saved<RearrItemData>("RearrItemManager").curHaveNum, 0);
  EXPECT_EQ(LastReport().itemType, 5);
}

// --- the button's machine ---

struct FakeButton : IPropButtonView {
  void RefreshCurItemState(ItemState s) override { shown = s; }
  void SetMask(bool b) override { mask = b; }
  void RefreshTipGuideAima() override {}
  void ForgetControl() override {}
  ItemState shown = ItemState::None;
  bool mask = false;
};

// Two questions give four looks: a held count above zero picks the normal button over the video
// one, and a running use picks the grey version. Holding 2 while using gives NormalBtnGray.
TEST_F(BoosterTest, TheButtonStartsInTheLookOfItsCountAndUse) {
  auto& undo = *props().revo;
  FakeButton button;
  struct Case {
    int held;
    bool using_;
    ItemState look;
  };
  for (const Case c : {Case{0, false, ItemState::VideoBtn}, Case{2, true, ItemState::NormalBtnGray},
                       Case{0, true, ItemState::VideoBtnGray}, Case{3, false, ItemState::NormalBtn}}) {
    // Count and use are set before SetButton because the look is read right after it, with no
    // Update in between.
    undo.SetCurHaveNum(c.held);
    undo.isUsing = c.using_;
    undo.SetButton(&button);
    EXPECT_EQ(button.shown, c.look) << c.held << c.using_;
  }
  undo.isUsing = false;
  // The button is a local whose address the booster was given, so it is recycled while the button
  // still exists.
  undo.RecycleItem();
}

// Every look is read after an fsm()->Update: changing the count or the flags alone doesn't redraw
// the button. The order is NormalBtn with one held, VideoBtnGray once the answer has spent it, and
// VideoBtn after UseOver.
TEST_F(BoosterTest, SpendingTheLastOneGoesToTheGreyVideoLookThenToTheVideoLook) {
  auto& hint = *props().tip;
  Board({"1/2/1/2", "2/1/2/1", "#", "#"});
  FakeButton button;
  hint.SetCurHaveNum(1);
  hint.SetButton(&button);
  ASSERT_EQ(button.shown, ItemState::NormalBtn);
  hint.Use(1, true);  // the answer spends the last one
  SortArithmetic::Instance().ResumeUntilDone(100000);
  EXPECT_EQ(hint.curHaveNum(), 0);
  hint.fsm()->Update();
  EXPECT_EQ(button.shown, ItemState::VideoBtnGray);
  EXPECT_FALSE(button.mask);  // the video grants counts, so it stays clickable
  hint.UseOver();
  hint.fsm()->Update();
  EXPECT_EQ(button.shown, ItemState::VideoBtn);
  // At 0 a video would use the hint at once instead of adding to the count. The mask then depends
  // on whether a use is already starting: off while idle, on once isStartUse is set.
  hint.addNumByAD = 0;
  hint.fsm()->Update();
  EXPECT_FALSE(button.mask);
  hint.isStartUse = true;
  hint.fsm()->Update();
  EXPECT_TRUE(button.mask);  // a use is starting
  hint.RecycleItem();
}

// The forced guide's look wins over the normal one while no use has started. When isStartUse is
// set, the next Update clears isStartForceGuide itself and shows the grey normal look, as one is
// still held.
TEST_F(BoosterTest, TheForcedGuideLookEndsTheGuideWhenTheUseStarts) {
  auto& add = *props().addCup;
  FakeButton button;
  add.isUsing = add.isStartUse = false;
  add.SetCurHaveNum(1);
  add.SetButton(&button);
  add.isStartForceGuide = true;
  add.fsm()->Update();
  EXPECT_EQ(button.shown, ItemState::ForceGuide);
  add.isStartUse = true;
  add.fsm()->Update();
  EXPECT_EQ(button.shown, ItemState::NormalBtnGray);
  EXPECT_FALSE(add.isStartForceGuide);
  add.RecycleItem();
}

}  // namespace
}  // namespace level_test

namespace level_test {
namespace {

// Element names are counted over the whole layout tree. A missing name reads as 0 and a repeated
// one as 2 or more, so both fail against the 1 expected.
TEST(BoosterContent, TheButtonLayoutHoldsEveryElementTheButtonBindsOnce) {
  const std::string path = std::string(TOLVANE_SOURCE_DIR) + "/content/Tolvane/UI/MainMenu/items/MainFunPropItem.prefab.json";
  const auto layout = nlohmann::json::parse(foundation_test::ReadFile(path));
  std::map<std::string, int> seen;
  // A std::function, because the lambda calls itself by name. Nodes without a name are counted
  // under the empty string, and nodes without children end the descent.
  std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& n) {
    ++seen[n.value("name", "")];
    for (const auto& c : n.value("children", nlohmann::json::array())) walk(c);
  };
  walk(layout);
  for (const char* name : MainFunPropOutlet::kAll) EXPECT_EQ(seen[name], 1) << name;
}

TEST(BoosterContent, EveryBoosterHasItsItemRowAndItsIconInTheAtlasList) {
  const auto items = nlohmann::json::parse(
      foundation_test::ReadFile(std::string(TOLVANE_SOURCE_DIR) + "/content/Tolvane/data/config/ItemConfig.json"));
  const auto art = nlohmann::json::parse(
      foundation_test::ReadFile(std::string(TOLVANE_SOURCE_DIR) + "/content/Tolvane/Art/Required.json"));
  const auto& atlas = art["atlases"]["MainFunUI"];
  // Item types run from 1 to 5; the added tube reports itself as 4 and the rearranging as 5. A
  // type without a row stops the test before the pointer is read.
  for (int type = 1; type <= 5; ++type) {
    const nlohmann::json* row = nullptr;
    for (const auto& r : items["Datas"])
      if (r["ItemType"] == type) row = &r;
    ASSERT_NE(row, nullptr) << type;
    EXPECT_NE(std::find(atlas.begin(), atlas.end(), (*row)["IconImgName"]), atlas.end()) << type;
  }
  for (const char* sprite : {"anniu_4", "anniu_5", "anniu_44", "qyx_yx_sk", "qyx_yx_zxpx02"})
    EXPECT_NE(std::find(atlas.begin(), atlas.end(), sprite), atlas.end()) << sprite;
}

}  // namespace
}  // namespace level_test

// The skin kinds: set-up over the shipped tables, random coin purchases and
// their failures, the lipstick tube, damaged and legacy records, and the
// pictures and names the skin in use gives the board.

#include <algorithm>
#include <string>

#include "framework/MsgDispatcher.h"
#include "game/foundation/data/LegacyDataManagers.h"
#include "game/level/modes/LipstickLevelControl.h"
#include "tests/game/meta/skins/SkinTestSupport.h"

namespace skins_test {
namespace {

// Checks how each skin kind decides which skins are owned, worn and shown, and how that state
// survives on disk. The tests change tables, coins or records first, then act through a kind's
// control and compare its state, the saved text or the names it builds. Cup() gives the tube's
// control and Skins() the other kinds. RestartGame separates what was really saved from what was
// only in memory, so a kind's control is fetched again after it.
class NewSkinControlTest : public SkinTest {};

TEST_F(NewSkinControlTest, AFreshPlayerWearsTheDefaultsAndOwnsTheFreeCoinSkins) {
  auto& cup = Cup();
  EXPECT_EQ(cup.CurUseSkinId(), 101);
  EXPECT_TRUE(cup.CheckIsUnlock(101));
  EXPECT_EQ(Skins().bgSkinControl->CurUseSkinId(), 201);
  EXPECT_EQ(Skins().headSkinControl->CurUseSkinId(), 301);
  EXPECT_EQ(Skins().headFrameSkinControl->CurUseSkinId(), 401);
  EXPECT_EQ(Skins().comEffectSkinControl->CurUseSkinId(), 501);
  // The last coin row of the table names the price.
  EXPECT_EQ(cup.unlockCoinParam, 2400);
  EXPECT_EQ(cup.lockedCoinSkinIds(), (std::vector<int>{102, 103, 105, 108}));
  EXPECT_FALSE(cup.isUnlockAllCoinSkin());
  // The raw index is a position in the kind's list, not a skin id; a position past the end gives
  // -1.
  EXPECT_EQ(cup.GetRawSkinId(0), 101);
  EXPECT_EQ(cup.GetRawSkinId(99), -1);
}

TEST_F(NewSkinControlTest, ANewSkinRaisesTheTaskBadgeOnlyWhileTheSkinTaskIsComplete) {
  auto& cup = Cup();
  std::vector<bool> badges;
  // The listener collects each badge message in order, so both the number of messages and their
  // values can be checked.
  GameFramework::MsgDispatcher::AddEventListener("RrfreshTaskRedPointShow", [&](const GameFramework::ArgList& a) {
    badges.push_back(!a.empty() && std::any_cast<bool>(a[0]));
  });
  cup.AddUnlockSkinId(102);
  EXPECT_TRUE(badges.empty()) << "the skin task is not complete yet";
  taskRewards->skinTaskDone = true;
  cup.AddUnlockSkinId(103);
  cup.AddUnlockSkinId(103);  // already owned
  // One entry rules out two errors: the skin gained before the task was complete sent nothing, and
  // adding 103 a second time sent nothing more.
  EXPECT_EQ(badges, std::vector<bool>{true});
}

TEST_F(NewSkinControlTest, CoinSkinsOfPriceZeroAreOwnedAtStart) {
  // The price is cleared on all four coin rows before the control is first used here. No purchase
  // is made, so ownership can only come from the set-up.
  for (int id : {102, 103, 105, 108}) Row(id).unlockParam01 = 0;
  auto& cup = Cup();
  for (int id : {102, 103, 105, 108}) EXPECT_TRUE(cup.CheckIsUnlock(id)) << id;
  EXPECT_TRUE(cup.isUnlockAllCoinSkin());
  EXPECT_EQ(cup.unlockCoinParam, 0);
}

TEST_F(NewSkinControlTest, ABuyWithTooFewCoinsShowsTheTipAndChangesNothing) {
  auto& cup = Cup();
  // One coin below the price of 2400, the closest balance that must still fail.
  hub().SetCurCoinNum(2399);
  // The whole saved text is kept for comparison, so a refused purchase may not alter any field of
  // the record.
  const std::string saved = ReadSaved("CupSkinManager");
  EXPECT_FALSE(cup.CheckRandomIsCanUnlockByCoin(nullptr));
  EXPECT_EQ(hub().CurCoinNum(), 2399);
  EXPECT_EQ(cup.unlockSkinNums(), 1);
  EXPECT_EQ(cup.CurUseSkinId(), 101);
  EXPECT_EQ(ReadSaved("CupSkinManager"), saved);
}

TEST_F(NewSkinControlTest, ABuyPaysOnceUnlocksOneCoinSkinPutsItInUseAndSavesIt) {
  auto& cup = Cup();
  hub().SetCurCoinNum(3000);
  int changes = 0, grantedRes = 0;
  // The same key is registered twice on purpose. If both callbacks stayed, one purchase would
  // count two changes instead of one.
  cup.AddRefreshSkinAction("board", [&] { ++changes; });
  cup.AddRefreshSkinAction("board", [&] { ++changes; });  // one registration per key
  EXPECT_TRUE(cup.CheckRandomIsCanUnlockByCoin([&](SkinType t, int res) {
    EXPECT_EQ(t, SkinType::cupSkin);
    grantedRes = res;
  }));
  // 3000 - 2400 = 600, so the price is taken once.
  EXPECT_EQ(hub().CurCoinNum(), 600);
  // The purchase picks at random, so the checks below are written in terms of whichever id came
  // out. Four coin skins were locked before, and three must be left.
  const int bought = cup.CurUseSkinId();
  EXPECT_NE(bought, 101);
  EXPECT_TRUE(cup.CheckIsUnlock(bought));
  EXPECT_EQ(grantedRes, Row(bought).resIndex);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(cup.lockedCoinSkinIds().size(), 3u);
  RestartGame();
  EXPECT_EQ(Cup().CurUseSkinId(), bought);
  EXPECT_TRUE(Cup().CheckIsUnlock(bought));
}

TEST_F(NewSkinControlTest, ABuyWithNoCoinSkinLeftTakesNoCoins) {
  auto& cup = Cup();
  cup.UnlockAllSkin();
  ASSERT_TRUE(cup.isUnlockAllCoinSkin());
  // The balance is well above the price, so the refusal can only come from there being no skin
  // left to sell.
  hub().SetCurCoinNum(5000);
  EXPECT_FALSE(cup.CheckRandomIsCanUnlockByCoin(nullptr));
  EXPECT_EQ(hub().CurCoinNum(), 5000);
}

TEST_F(NewSkinControlTest, InLipstickModeTheTubeReadsItsOwnSkinAndTheSaveStays) {
  auto& cup = Cup();
  cup.UseSkin(101);
  const std::string saved = ReadSaved("CupSkinManager");
  // The flag only changes which id is read while it is set. The stored choice is untouched, which
  // is why clearing it brings 101 back and the saved text stays equal.
  LipstickLevelControl::I()->isInModelState = true;
  EXPECT_EQ(cup.CurUseSkinId(), 1001);
  EXPECT_EQ(cup.curResId(), 1001);  // the lipstick tube's own row and pictures
  EXPECT_EQ(ReadSaved("CupSkinManager"), saved);
  LipstickLevelControl::I()->isInModelState = false;
  EXPECT_EQ(cup.CurUseSkinId(), 101);
  for (int id : cup.displayOrder()) EXPECT_NE(id, 1001) << "the lipstick tube is never offered on a page";
}

TEST_F(NewSkinControlTest, ADamagedRecordIsKeptAndNeverWrittenOver) {
  // The closing brace is missing, so the text cannot be read as a JSON object.
  const std::string damaged = "{\"curUseSkinId\":10";
  // The pool is saved before the damaged text is written, so that text is what lies on disk when
  // the restart reads it.
  GameFramework::DataManagerPool::Instance().SaveData();
  WriteSaved("CupSkinManager", damaged);
  Restart();
  auto& cup = Cup();
  EXPECT_EQ(cup.CurUseSkinId(), 101);
  hub().SetCurCoinNum(3000);
  // The game goes on from the defaults and the purchase succeeds in memory, which gives the save
  // below something it could write. The text on disk must still be the damaged one.
  EXPECT_TRUE(cup.CheckRandomIsCanUnlockByCoin(nullptr));
  GameFramework::DataManagerPool::Instance().SaveData();
  EXPECT_EQ(ReadSaved("CupSkinManager"), damaged);
}

TEST_F(NewSkinControlTest, TheLegacyRecordMigratesOnce) {
  // The old list is split at the underscores and each id goes to its own kind: 102 to the tubes,
  // 203 to the backgrounds. The x is not a number and must not stop the ids around it. Background
  // 77 is not in the table, so the default 201 is worn instead.
  WriteSaved("SkinManager", R"({"alreadyUnLockSkinInfo":"102_203_x_999","curUseCupSkinId":102,"curUseBgSkinId":77})");
  Restart();
  EXPECT_TRUE(Cup().CheckIsUnlock(102));
  EXPECT_EQ(Cup().CurUseSkinId(), 102);
  EXPECT_TRUE(Skins().bgSkinControl->CheckIsUnlock(203));
  EXPECT_FALSE(Cup().CheckIsUnlock(203));  // a background id is no tube
  // A lost background falls back to the table's default.
  EXPECT_NE(Skins().bgSkinControl->GetCurSkinConfig(), nullptr);
  EXPECT_EQ(Skins().bgSkinControl->CurUseSkinId(), 201);
  // The player's later choice is not overridden by the old record again.
  Cup().UseSkin(101);
  // A second run of the migration would put 102 back in use; 101 shows that the old record is no
  // longer applied.
  RestartGame();
  EXPECT_EQ(Cup().CurUseSkinId(), 101);
  EXPECT_TRUE(Cup().CheckIsUnlock(102));
}

TEST_F(NewSkinControlTest, NamesHaveTwoDigitsAndADarkBackgroundTakesTheDarkFrame) {
  // Numbers are padded to two digits and never cut: 5 becomes 05, while 105 stays as it is.
  EXPECT_EQ(NewSkinConst::GetHeadName(5), "head_05");
  EXPECT_EQ(NewSkinConst::GetCupFramePath(5), "SkinImgs/cupFrame_05.png");
  EXPECT_EQ(NewSkinConst::GetCupFramePath(105), "SkinImgs/cupFrame_105.png");
  EXPECT_EQ(NewSkinConst::GetBgPath(3), "SkinImgs/bg_03.jpg");
  EXPECT_EQ(NewSkinConst::GetTipGuideArrow(2), "qyx_yd_jt02");
  auto& cup = Cup();
  // UnlockSkin also puts the skin in use, which is why the cap's name follows it at once.
  cup.UnlockSkin(102, nullptr);  // its size row has a soft cap
  EXPECT_EQ(cup.GetCurCapName(), "cupCap_02");
  Skins().bgSkinControl->UnlockSkin(205, nullptr);  // the night background
  EXPECT_EQ(Skins().bgSkinControl->colorAdjustType(), NewSkinConst::BgColorAdjustType::Dark);
  // The same tube now asks for 102 in place of 02. Tube 101 below keeps 01 although the dark
  // background is still worn, because the dark variant applies only to a soft cap.
  EXPECT_EQ(cup.GetCurCapName(), "cupCap_102");
  cup.UseSkin(101);  // no soft cap
  EXPECT_EQ(cup.GetCurCapName(), "cupCap_01");
  EXPECT_EQ(cup.GetReceiveWaveEffABPath(), "effect/ui/qyx_effect_shuihua") << "the size row names its splash";
}

TEST_F(NewSkinControlTest, ASpecialActivitySkinIsShownOnlyOnceOwned) {
  auto& bg = *Skins().bgSkinControl;
  // Reads the display order anew on each call, since unlocking a skin changes it.
  const auto shown = [&](int id) {
    const auto& order = bg.displayOrder();
    return std::find(order.begin(), order.end(), id) != order.end();
  };
  EXPECT_FALSE(shown(205));
  const int before = bg.canShowItemNum;
  bg.UnlockSkin(205, nullptr);
  EXPECT_TRUE(shown(205));
  EXPECT_EQ(bg.canShowItemNum, before + 1);
  // Rebuilding the list must come to the same result as the unlock did, so the owned skin stays in
  // it.
  bg.ResetSkinIdRaw(true);
  EXPECT_TRUE(shown(205));
}

}  // namespace
}  // namespace skins_test

namespace skins_test {
namespace {

// The dragon-year festival's skins: shown while it runs, the player's own
// choice kept through a try-out and given back after it.
class FestivalSkinTest : public SkinTest {
 protected:
  BgSkinControl& Bg() { return *Skins().bgSkinControl; }
  static bool Shown(const NewSkinControlBase& kind, int id) {
    const auto& order = kind.displayOrder();
    return std::find(order.begin(), order.end(), id) != order.end();
  }
};

TEST_F(FestivalSkinTest, TheFestivalsSkinsShowOnlyWhileItRuns) {
  EXPECT_FALSE(Shown(Bg(), 207));
  EXPECT_FALSE(Shown(*Skins().headSkinControl, 313));
  dragon->inAct = true;
  // The display lists are built ahead of time, so they are rebuilt after the festival's state
  // changes.
  for (auto* kind : {Skins().Kind(SkinType::bgSkin), Skins().Kind(SkinType::headSkin)}) kind->ResetSkinIdRaw(true);
  EXPECT_TRUE(Shown(Bg(), 207));
  EXPECT_TRUE(Shown(*Skins().headSkinControl, 313));
  EXPECT_FALSE(Bg().CheckIsUnlock(207)) << "shown is not owned";
}

// A try-out skin still worn when the game starts again.
TEST_F(FestivalSkinTest, AtStartAFinishedTryOutGivesBackTheSkinFromBeforeIt) {
  struct Case {
    const char* name;
    bool festivalRuns, stillTried;
    int before;  // the after-try-out skin the festival remembers
    bool beforeOwned;
    int worn;  // the background worn after the start
    std::vector<int> overs;
  };
  // The remembered skin comes back only if it is owned: 202 does, 203 is not owned and gives the
  // default 201, and so does 0 for nothing remembered. While the festival runs, 207 stays on; once
  // its try-out has ended, the festival is told so for slot 1, the backgrounds' slot.
  const Case cases[] = {
      {"festival over, earlier skin owned", false, false, 202, true, 202, {}},
      {"festival over, earlier skin not owned", false, false, 203, false, 201, {}},
      {"festival over, nothing remembered", false, false, 0, false, 201, {}},
      {"festival on, try-out still running", true, true, 202, true, 207, {}},
      {"festival on, try-out over", true, false, 202, true, 207, {1}},  // the festival puts the skin back
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.beforeOwned) Bg().AddUnlockSkinId(c.before);
    // Puts 207 in use without owning it, the state a try-out leaves behind. The last check of the
    // loop makes sure that the restart has not turned wearing it into owning it.
    Bg().SetCurUseSkinId(207);
    dragon->inAct = dragon->open = c.festivalRuns;
    dragon->tryoutId[1] = 207;
    dragon->trying[1] = c.stillTried;
    dragon->after[1] = c.before;
    // The festival object is shared by all the cases, so the calls recorded in the one before are
    // dropped.
    dragon->overs.clear();
    RestartGame();
    EXPECT_EQ(Bg().CurUseSkinId(), c.worn);
    EXPECT_EQ(dragon->overs, c.overs);
    EXPECT_FALSE(Bg().CheckIsUnlock(207));
  }
}

TEST_F(FestivalSkinTest, APickDuringATryOutIsRememberedAndBuyingTheTriedSkinEndsIt) {
  dragon->Trying(1, 207);
  Bg().UseSkin(207);
  Bg().AddUnlockSkinId(202);
  // Picking an owned skin during the try-out changes what the festival will give back, so the
  // remembered id becomes 202.
  Bg().UseSkin(202);
  EXPECT_EQ(dragon->after[1], 202) << "the player's own pick comes back after the try-out";
  Bg().UseSkin(207);
  Bg().UnlockSkin(207, nullptr);  // bought in the market
  EXPECT_EQ(dragon->overs, std::vector<int>{1});
  EXPECT_EQ(Bg().CurUseSkinId(), 207);
  EXPECT_TRUE(Bg().CheckIsUnlock(207));
  // Other kinds are never tried out.
  Skins().headSkinControl->UnlockSkin(302, nullptr);
  // The list still holds the single entry from the background, so unlocking a head reported
  // nothing to the festival.
  EXPECT_EQ(dragon->overs, std::vector<int>{1});
}

}  // namespace
}  // namespace skins_test

namespace skins_test {
namespace {

TEST_F(NewSkinControlTest, TaskRewardIconsOfTubesAndBackgroundsHaveTheirOwnPictures) {
  std::vector<std::string> asked;
  // The loader is replaced by one that notes the path and answers at once without a texture, so
  // the test needs no picture files and checks only which paths are asked for.
  Skins().pictures.loadTexture = [&](const std::string& path, std::function<void(engine::Object*)> done) {
    asked.push_back(path);
    done(nullptr);
  };
  Cup().LoadTaskIconSprite(4, nullptr);
  Skins().bgSkinControl->LoadTaskIconSprite(7, nullptr);
  EXPECT_EQ(asked, (std::vector<std::string>{"SkinImgs/cupTask_04.png", "SkinImgs/bgTask_07.png"}));
}

}  // namespace
}  // namespace skins_test

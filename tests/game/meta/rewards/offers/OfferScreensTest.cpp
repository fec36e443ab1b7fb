// The offers' screens on the real UI module with the shipped layouts.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "engine/assets/Font.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/config/ConfigMgr.h"
#include "framework/services/TestResets.h"
#include "framework/settings/AppSetting.h"
#include "game/foundation/data/DataManagerPool.h"
#include "game/level/LevelControl.h"
#include "game/meta/rewards/offers/HomePopQueue.h"
#include "game/screens/home/HomeListPool.h"
#include "game/meta/rewards/offers/OnlineRewardControl.h"
#include "game/meta/rewards/offers/OnlineRewardUI.h"
#include "game/meta/rewards/offers/SpecialGiftUIControl.h"
#include "game/screens/home/HomeMenuUICtrl.h"
#include "game/screens/home/NHomeMenuUICtrl.h"
#include "game/startup/process/ProcessControl.h"
#include "ui/core/UtilityHelper.h"
#include "ui/lang/LangModule.h"
#include "game/meta/rewards/offers/SavePortUI.h"
#include "game/meta/rewards/offers/SpecialGiftUI.h"
#include "tests/game/board/picture/PackedArt.h"
#include "tests/game/screens/home/HomeStage.h"
#include "tests/support/UiShot.h"
#include "tests/support/SaveFolders.h"

namespace hometest {
namespace {

// Opens the offers' pop-ups, the pot's screens and the ball home on the stage's UI, then checks
// what they show and what they pay. A test first puts the controls, config and records into a
// known state, opens a screen by module and name, runs frames so that loading, layout and
// animation can settle, and reads parts by their layout names. Restart gives an offer's test a
// fresh record pool before its control's OnInit looks for the data. LevelControl, ProcessControl
// and the offer controls are reached through shared instances, so a test sets the values it
// depends on before opening its screen.
class OfferScreensTest : public HomeStage {
 protected:
  // The sprite hook goes in last, after the base set-up and the three registrations. It captures
  // this, so it is only valid while the fixture lives.
  void SetUp() override {
    HomeStage::SetUp();
    UI::MainMenu::SpecialGiftUI::Register();
    UI::MainMenu::OnlineRewardUI::Register();
    UI::MainMenu::SavePortUI::Register();
    // The shipped art, so the pictures show the sprites.
    boardtest::BoardStage::ui->atlasSprite = [this](const std::string& atlas, const std::string& name) {
      return art.AtlasSprite(atlas, name);
    };
  }
  // Held as a member because the sprite hook reads it on each call, long after SetUp has returned.
  boardtest::PackedArt art;
  // The pool starts again with the offer's record registered (read from an empty disk: a new record).
  void Restart(const std::function<void()>& registerRecord) {
    // Without the environment variable the records go under /tmp. The folder name is the same for
    // each test that calls Restart, so it is emptied before the paths are pointed at it.
    const char* base = std::getenv("TOLVANE_TEST_TMP");
    const auto dir = std::filesystem::path(base ? base : "/tmp") / "offer-records";
    testsupport::RemoveSaveFolder(dir);
    GameFramework::AppSetting::SetEngineDataPath(dir.string());
    GameFramework::TestResets::Run("GamePath");
    GameFramework::AppSetting::SetMineGameName("Tolvane");
    // The record has to be registered between the pool's reset and OnInit: registered earlier it
    // would belong to the pool's old state, and later it would miss the load.
    GameFramework::TestResets::Run("DataManagerPool");
    registerRecord();
    GameFramework::DataManagerPool::Instance().OnInit();
  }
  // Without TOLVANE_WITH_SDL this does nothing, so no check may depend on a picture having been
  // taken.
  void Look(const std::string& name) {
#ifdef TOLVANE_WITH_SDL
    testsupport::ShootUi(testsupport::ShotPath("offer-shots", name + ".png"));
#endif
  }
};

TEST_F(OfferScreensTest, EachOfferScreenOpensWithItsParts) {
  struct Case {
    const char* screen;
    std::vector<const char*> parts;
  };
  // Each case names a screen and the layout parts that must be found on it. The names are looked
  // up as strings, so renaming a part in a layout shows up here and not when compiling.
  for (const Case& c : {Case{"SpecialGiftUI", {"btnCoinGet", "btnAdGet", "textCountDown", "objCoinProps"}},
                        Case{"OnlineRewardUI", {"btnGet", "imgValue", "itemContent", "texOnlineTip"}},
                        Case{"SavePortUI", {"btnAddCoinAD", "btnBuyOpenAD", "texSavePortCoinNum", "imgPig"}},
                        Case{"SavePortUnlockPopUI", {"btnOK", "imgPig"}}}) {
    auto screen = ui->Open("Tolvane.UI.MainMenu", c.screen);
    Frames(30);
    ASSERT_NE(screen, nullptr) << c.screen;
    for (const char* part : c.parts) EXPECT_NE(screen->Get(part), nullptr) << c.screen << " " << part;
    Look(c.screen);
    // Closed before the next case opens, so that the screens do not pile up on each other while
    // their parts are looked up and pictured.
    screen->CloseSelf();
    Frames(5);
  }
}

TEST_F(OfferScreensTest, ACoinPackPaysTheCoinsItShowsBesideItsBoosters) {
  // The offer's switch is turned on before the restart and before OnInit, so the control already
  // finds the offer open when it sets itself up.
  ProcessControl::I()->curProcessData.isOpenSpecialGift = true;
  Restart([] { RegisterSpecialGiftDataManager(); });
  auto* ctrl = SpecialGiftUIControl::I();
  ctrl->OnInit();
  ASSERT_NE(ctrl->Data(), nullptr);
  auto& d = *ctrl->Data();
  // The running offer is written straight into the record, so the pack's content and price are
  // fixed numbers and do not depend on what the config would have picked.
  d.isStart = true;
  d.curTimeCount = 600;
  d.specialGiftConfig_coin.gift1 = {0, 500};
  d.specialGiftConfig_coin.gift2 = {1, 2};
  d.specialGiftConfig_coin.giftNum = 2;
  d.specialGiftConfig_coin.GiftPrice = 300;
  LevelControl::I()->SetCurCoinNum(1000);
  // The cast to the concrete screen lets the test call the purchase handler directly, without a
  // click. A screen of another type gives null and stops at the assert.
  auto screen = std::dynamic_pointer_cast<UI::MainMenu::SpecialGiftUI>(ui->Open("Tolvane.UI.MainMenu", "SpecialGiftUI"));
  ASSERT_NE(screen, nullptr);
  Frames(30);
  screen->OnCoinGet();
  EXPECT_EQ(LevelControl::I()->CurCoinNum(), 1000 - 300 + 500) << "the price is paid and the pack's coins are counted in";
  EXPECT_TRUE(d.isSellOut1);
  // No frame runs between the purchase and this read, so the label has to be updated within
  // OnCoinGet itself: 1000 - 300 = 700, and 700 + 500 = 1200.
  auto* shown = screen->Get<engine::Text>("texCoinNum");
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->text(), "1200");
  // A second sale would move the balance again by -300 + 500, to 1400. The sold-out flag set by
  // the first call is what keeps it at 1200.
  screen->OnCoinGet();
  EXPECT_EQ(LevelControl::I()->CurCoinNum(), 1200) << "a taken pack is not sold twice";
  screen->CloseSelf();
  Frames(5);
}

// The pot screen over the hub: the full pot glows, emptying it pays the
// balance with a coin flight and ends the glow, and closing it redraws the
// hub's pot entry; the unlock pop-up shines on the tip layer.
TEST_F(OfferScreensTest, EmptyingTheFullPotPaysWithAFlightAndClosingRedrawsTheHubEntry) {
  // These stage values feed the hub's pot entry and must be set before the hub opens. The pot
  // screen is checked against LevelControl's own balance and pot, which are set separately below.
  potUnlocked = potFull = true;
  potCoins = 900;
  auto home = OpenHub();
  ASSERT_TRUE(home->Get("texFill")->activeSelf());
  auto& hub = *LevelControl::I();
  hub.SetCurCoinNum(100);
  // The pot is filled to exactly the amount that counts as full, so the assert below also covers
  // the border. The amount is read back into pot, and the later sums follow the config instead of
  // a fixed number.
  hub.SetCurSavePortCoinNum(hub.savePortFillCoin());
  const int pot = hub.CurSavePortCoinNum();
  ASSERT_TRUE(hub.savePortIsFill());
  auto screen = std::dynamic_pointer_cast<UI::MainMenu::SavePortUI>(ui->Open("Tolvane.UI.MainMenu", "SavePortUI"));
  ASSERT_NE(screen, nullptr);
  Frames(30);
  // An id of -1 stands for no glow running. The shown list keeps growing as effects start, so its
  // last entry is the latest one.
  EXPECT_NE(screen->fillEffectId, -1) << "a full pot glows";
  EXPECT_EQ(effects->shown.back(), 1005);
  EXPECT_TRUE(screen->Get("objFillFlag")->activeSelf());
  EXPECT_FALSE(screen->Get("btnNoBuyOpenAD")->activeSelf());

  // The claim is called directly and the checks follow without a frame between them: balance, pot,
  // glow and button must all have changed when the call returns. Only the coin label is read
  // later, after the flight has had its frames.
  screen->GetCurSavePortCoin();
  EXPECT_EQ(hub.CurCoinNum(), 100 + pot);
  EXPECT_EQ(hub.CurSavePortCoinNum(), 0);
  EXPECT_EQ(screen->fillEffectId, -1) << "the glow ends with the full pot";
  EXPECT_TRUE(screen->Get("btnNoBuyOpenAD")->activeSelf());
  auto* fly = screen->Get("objFlyCoins");
  EXPECT_TRUE(fly->activeSelf()) << "the coins fly to the balance";
  const auto coins = fly->GetComponentsInChildren<engine::Image>();
  ASSERT_FALSE(coins.empty()) << "the flight has coins to show";
  // Taken before any frame runs, as the point from which the movement is measured. The first image
  // stands for the whole flight.
  const engine::Vector3 start = coins.front()->transform().position();
  Frames(12);
  Look("SavePortUI-emptied");
  const engine::Vector3 moved = coins.front()->transform().position() - start;
  // The squared distance is compared, so the direction does not matter and no root is needed. A
  // shift of (0.6, 0.9) gives 0.36 + 0.81 = 1.17 and passes, while (0.6, 0.6) gives 0.72 and
  // fails.
  EXPECT_GT(moved.x * moved.x + moved.y * moved.y, 1.0f) << "and they move";
  Frames(120);
  EXPECT_EQ(screen->Get<engine::Text>("texCoinNum")->text(), std::to_string(100 + pot));

  // The stage's pot has to be emptied before the screen closes, because closing is what redraws
  // the hub's entry. Changed afterwards, the entry would have been redrawn from the old values.
  potCoins = 0;
  potFull = false;
  screen->CloseSelf();
  Frames(5);
  EXPECT_FALSE(home->Get("texFill")->activeSelf()) << "the hub's entry shows the emptied pot";
  EXPECT_EQ(home->Get<engine::Text>("texSavePortCoin")->text(), "0");

  // The count is taken first so that the pop-up must start an effect of its own. Looking at the
  // last entry alone could not tell a new effect from one left by the pot screen.
  const size_t before = effects->shown.size();
  auto unlock = ui->Open("Tolvane.UI.MainMenu", "SavePortUnlockPopUI");
  Frames(30);
  ASSERT_GT(effects->shown.size(), before);
  EXPECT_EQ(effects->shown.back(), 1006);
  EXPECT_EQ(effects->layers.back(), "UITip");
  EXPECT_TRUE(hub.IsUnlockSavePort());
  unlock->CloseSelf();
  Frames(5);
}

// The ball home's left column stretched its one entry, the pot, to the
// column's height: a tall oval with the pot's icon in its middle.
TEST_F(OfferScreensTest, TheBallHomesPotKeepsItsSizeInItsColumn) {
  // The pot must be unlocked before the home opens, or its entry would not be there to measure.
  potUnlocked = true;
  auto stick = ui->Open("Tolvane.UI.MainMenu", "HomeMenu_StickModelUI");
  ASSERT_NE(stick, nullptr);
  Frames(30);
  auto* pot = stick->Get("btnSavePort");
  ASSERT_NE(pot, nullptr);
  ASSERT_TRUE(pot->activeSelf());
  // The rect is the size after layout, so it includes whatever the column does to its children.
  // Width and height are both checked, because stretching along the column would show only in the
  // height.
  const auto* rect = dynamic_cast<const engine::RectTransform*>(&pot->transform());
  ASSERT_NE(rect, nullptr);
  EXPECT_FLOAT_EQ(rect->rect().width, 110);
  EXPECT_FLOAT_EQ(rect->rect().height, 110);
  stick->CloseSelf();
  Frames(5);
}

TEST_F(OfferScreensTest, TheOnlineRewardStripShowsTheNextStageInItsWindow) {
  ProcessControl::I()->curProcessData.isOpenOnlineReward = true;
  // The stages are in minutes while the record counts seconds, so the five stages are reached at
  // 300, 600, 1200, 1800 and 3600 seconds.
  ConfigMgr::Instance().settingConfig->onlineRewardTL = {5, 10, 20, 30, 60};
  Restart([] { RegisterOnlineRewardDataManager(); });
  auto* reward = OnlineRewardControl::I();
  reward->OnInit();
  ASSERT_NE(reward->Data(), nullptr);
  // Stage index reached -> the strip's left edge, one step (1384 / 5) per stage, never past the last pair.
  // The stage reached and the next one lie wholly inside the strip's window.
  struct Case {
    int seconds;
    float x;
    int firstShown, lastShown;
  };
  // 60 s reaches no stage, so the strip stays at 0. 400 s has passed one stage: 1 * 276.8. 1300 s
  // has passed three: 3 * 276.8 = 830.4. 4000 s has passed all five, yet the shift stops at three
  // steps, where the last box is still in view.
  for (const Case& c : {Case{60, 0.f, 0, 0}, Case{400, -276.8f, 0, 1}, Case{1300, -830.4f, 2, 3}, Case{4000, -830.4f, 4, 4}}) {
    // The time is set before the screen opens, and each case opens it anew, so the strip's place
    // comes from opening the screen and not from a move left over from the case before.
    reward->Data()->curDayOnlienTime = c.seconds;
    auto screen = ui->Open("Tolvane.UI.MainMenu", "OnlineRewardUI");
    ASSERT_NE(screen, nullptr);
    Frames(10);
    auto* content = screen->Get("itemContent");
    ASSERT_NE(content, nullptr);
    // The strip and its window have no names to look up here; they are reached as the parent and
    // grandparent of the box container. A change of that nesting in the layout breaks these casts.
    auto* strip = dynamic_cast<engine::RectTransform*>(content->transform().parent());
    ASSERT_NE(strip, nullptr);
    EXPECT_NEAR(strip->anchoredPosition().x, c.x, 0.01f) << c.seconds << " s online";
    auto* window = dynamic_cast<engine::RectTransform*>(strip->parent());
    ASSERT_NE(window, nullptr);
    // World corners let a box be compared with the window although they have different parents.
    // Corner 0 gives the left edge and corner 2 the right.
    const auto w = window->GetWorldCorners();
    std::vector<engine::GameObject*> boxes;
    // Only children with a closed-box picture count as stage boxes. The size check below also
    // guards the indexing by stage that follows.
    for (int i = 0; i < content->transform().childCount(); ++i)
      if (auto* box = content->transform().GetChild(i)->gameObject().transform().Find("CloseBoxImage"))
        boxes.push_back(&box->gameObject());
    ASSERT_EQ(boxes.size(), 5u);
    for (int k = c.firstShown; k <= c.lastShown; ++k) {
      const auto b = dynamic_cast<engine::RectTransform&>(boxes[static_cast<size_t>(k)]->transform()).GetWorldCorners();
      EXPECT_GE(b[0].x, w[0].x) << c.seconds << " s, box " << k;
      EXPECT_LE(b[2].x, w[2].x) << c.seconds << " s, box " << k;
    }
    auto* bar = screen->Get("imgValue");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->transform().GetSiblingIndex(), 0) << "the bar lies under the boxes";
    screen->CloseSelf();
    Frames(5);
  }
}

// The boxes load after the pop-up has opened: they still take the language's
// font (not in the languages that keep the layout's own) and the pop-up layer.
TEST_F(OfferScreensTest, OnlineRewardBoxesTakeTheLanguageFontAndThePopupLayer) {
  ProcessControl::I()->curProcessData.isOpenOnlineReward = true;
  ConfigMgr::Instance().settingConfig->onlineRewardTL = {5, 10, 20};
  Restart([] { RegisterOnlineRewardDataManager(); });
  OnlineRewardControl::I()->OnInit();
  auto screen = ui->Open("Tolvane.UI.MainMenu", "OnlineRewardUI");
  ASSERT_NE(screen, nullptr);
  Frames(10);
  auto* content = screen->Get("itemContent");
  ASSERT_NE(content, nullptr);
  // Boxes are counted as well as checked, because a loop over no boxes would pass without testing
  // anything. Three stages in the config must give three.
  int boxes = 0;
  for (int i = 0; i < content->transform().childCount(); ++i) {
    auto* closed = content->transform().GetChild(i)->Find("CloseBoxImage");
    if (!closed) continue;
    ++boxes;
    auto* canvas = closed->gameObject().GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr) << "box " << i;
    EXPECT_EQ(canvas->sortingLayerName(), "UIPopup");
  }
  EXPECT_EQ(boxes, 3);
  screen->CloseSelf();
  Frames(5);

  // Two separate font objects let the checks compare pointers, which tells at once whether the
  // layout's font was kept or replaced.
  engine::Font layoutFont("LayoutFont", {}, "LayoutFont"), languageFont("LanguageFont", {}, "LanguageFont");
  auto keptFont = UtilityHelper::defaultFont;
  UtilityHelper::defaultFont = [&languageFont] { return &languageFont; };
  auto* lang = GameFramework::GameFrameEntry::HaveModule<GameFramework::LangModule>();
  // The module may be absent, in which case the static language is the one to keep.
  const GameFramework::ELangType keptLang = lang ? lang->LangType() : GameFramework::LangModule::LangTypeStatic;
  const auto keptLibrary = GameFramework::LangModule::LangLibraryStatic;
  // The bits are added to the library, so the languages already in it stay available.
  GameFramework::LangModule::LangLibraryStatic |= GameFramework::LangBit(GameFramework::ELangType::RU) |
                                                 GameFramework::LangBit(GameFramework::ELangType::EN) |
                                                 GameFramework::LangBit(GameFramework::ELangType::Th);
  for (auto l : {GameFramework::ELangType::EN, GameFramework::ELangType::RU, GameFramework::ELangType::Th}) {
    // The language is set on the module, if there is one, and in the static as well, so both ways
    // of reading it agree.
    if (lang) lang->SetLangType(l);
    GameFramework::LangModule::LangTypeStatic = l;
    engine::GameObject* spawned = nullptr;
    // The item arrives through a callback that may come some frames later, hence the frames and
    // the null check before it is used.
    SpawnHomeListItem("ui/mainmenu/items/OnlineRewardItem", [&spawned](engine::GameObject* go) { spawned = go; });
    Frames(3);
    ASSERT_NE(spawned, nullptr);
    auto* text = spawned->transform().Find("TargetValueText")->gameObject().GetComponent<engine::Text>();
    ASSERT_NE(text, nullptr);
    // The layout font has to be on the text before the item object is built, because building it
    // is the step that may swap the font. Russian takes the language's font; English and Thai keep
    // the layout's.
    text->SetFont(&layoutFont);
    text->SetText("Ten minutes");
    UI::MainMenu::OnlineRewardItem box(spawned);
    EXPECT_EQ(text->font(), l == GameFramework::ELangType::RU ? &languageFont : &layoutFont) << static_cast<int>(l);
    // The fonts are locals of this test, so the text lets go of its pointer before the box is
    // recycled.
    text->SetFont(nullptr);
    box.Recycle();
  }
  if (lang) lang->SetLangType(keptLang);
  GameFramework::LangModule::LangTypeStatic = keptLang;
  GameFramework::LangModule::LangLibraryStatic = keptLibrary;
  UtilityHelper::defaultFont = keptFont;
}

// A daily pop-up queued while the ball home is open waits for the hub: the
// ball home has no queue to show it from, so its mask must stay down.
TEST_F(OfferScreensTest, ADailyPopUpQueuedUnderTheBallHomeLeavesItsMaskDown) {
  auto stick = ui->Open("Tolvane.UI.MainMenu", "HomeMenu_StickModelUI");
  Frames(30);
  ASSERT_NE(stick, nullptr);
  auto* mask = stick->Get("imgfullMask");
  ASSERT_NE(mask, nullptr);
  ASSERT_FALSE(mask->activeSelf());
  // Both daily pop-ups are queued, so the check below covers their order as well as the queue they
  // land in.
  for (HomePopUI t : {HomePopUI::EvDayReward, HomePopUI::WheelEvDayReward}) QueueHomePopUI(static_cast<int>(t));
  Frames(5);
  EXPECT_FALSE(mask->activeSelf());
  EXPECT_TRUE(NHomeMenuUICtrl::Instance().popUITypes.empty());
  EXPECT_EQ(HomeMenuUICtrl::Instance().popUITypes,
            (std::vector<int>{static_cast<int>(HomePopUI::EvDayReward), static_cast<int>(HomePopUI::WheelEvDayReward)}));
  // The queue belongs to a shared instance and would otherwise carry these two entries on past
  // this test.
  HomeMenuUICtrl::Instance().popUITypes.clear();
  stick->CloseSelf();
  Frames(5);
}

// The online reward's control: it unlocks past its level, a day outside the
// record's window starts the count again, and a claim pays every stage reached
// once.
TEST_F(OfferScreensTest, TheOnlineRewardUnlocksPastItsLevelPaysEachReachedStageOnceAndStartsAgainEachDay) {
  ProcessControl::I()->curProcessData.isOpenOnlineReward = true;
  auto& s = *ConfigMgr::Instance().settingConfig;
  // Stages at 1, 2 and 5 minutes pay 30, 40 and 50 coins, the number after the underscore.
  s.onlineRewardTL = {1, 2, 5};
  s.onlineRewards = {"0_30", "0_40", "0_50"};
  Restart([] { RegisterOnlineRewardDataManager(); });
  auto& hub = *LevelControl::I();
  // The highest level equal to the unlock level is the border case and still counts as locked; one
  // level more opens the reward once CheckIsUnlock has run.
  hub.SetCurLevelIndex(s.onlineRewardUnlockLv);
  hub.SetCurMaxLevelIndex(s.onlineRewardUnlockLv);
  auto* reward = OnlineRewardControl::I();
  reward->OnInit();
  ASSERT_NE(reward->Data(), nullptr);
  EXPECT_FALSE(reward->isAreadyUnlock()) << "not before passing its level";
  hub.SetCurMaxLevelIndex(s.onlineRewardUnlockLv + 1);
  reward->CheckIsUnlock();
  ASSERT_TRUE(reward->isAreadyUnlock());

  const int coins = levelHub->coins;
  // 150 s lies past 60 and 120 but short of 300, so stages 0 and 1 are due and a single claim pays
  // 30 + 40 = 70. The balance is compared with the one read just before, so its starting value
  // does not matter.
  reward->AddTimeCount(150);  // two stages reached
  EXPECT_TRUE(reward->CheckHaveRewardGet());
  reward->GetCurGift();
  EXPECT_EQ(levelHub->coins, coins + 30 + 40);
  EXPECT_EQ(reward->Data()->curAlreadGetStage, (std::vector<int>{0, 1}));
  EXPECT_FALSE(reward->CheckHaveRewardGet());
  reward->GetCurGift();
  EXPECT_EQ(levelHub->coins, coins + 70) << "a stage pays once";

  // The record's day lies behind: the next second starts the day afresh.
  reward->Data()->getDayLimitTimeSpam_Max = reward->Data()->getDayLimitTimeSpam_Min - 1;
  Frames(90);
  // The 150 s counted before must be gone. A small count is allowed because the new day's time
  // already runs during these frames.
  EXPECT_LE(reward->Data()->curDayOnlienTime, 2);
  EXPECT_TRUE(reward->Data()->curAlreadGetStage.empty());
  EXPECT_GE(reward->Data()->getDayLimitTimeSpam_Max, reward->Data()->getDayLimitTimeSpam_Min);
  reward->OnDispose();
}

}  // namespace
}  // namespace hometest

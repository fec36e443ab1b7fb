// The skin screens' rules: which page an index stands for, the try-out
// lengths offered, the avatar pages of eight, the prices the screens show
// and the rest after a coin video.

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "framework/FsmManager.h"
#include "framework/GameFrameEntry.h"
#include "ui/widgets/AutoLayouts.h"
#include "ui/lang/LangModule.h"
#include "game/level/LevelControlHubServices.h"
#include "game/meta/skins/HeadPageItem.h"
#include "game/meta/skins/HeadSkinUI.h"
#include "game/meta/skins/NewSkinItem.h"
#include "game/meta/skins/NewSkinUI.h"
#include "game/meta/skins/SkinPopUps.h"
#include "game/screens/level/LevelPopIn.h"
#include "tests/game/meta/skins/SkinTestSupport.h"

namespace skins_test {
namespace {

using Page = SkinUIPageType;
using UI::MainMenu::NewSkinUI;

TEST(SkinScreenPages, ThePagesFollowTheSwitchesInTheirOrder) {
  struct Case {
    bool cup, effect, food, head;
    std::vector<Page> pages;
  };
  const Case cases[] = {
      {true, true, false, true, {Page::CupSkinPage, Page::ComEffSkinPage, Page::BgSkinPage, Page::HeadSkinPage}},
      {true, false, false, false, {Page::CupSkinPage, Page::BgSkinPage}},
      {false, false, false, false, {Page::BgSkinPage}},
      {true, true, true, true,
       {Page::CupSkinPage, Page::ComEffSkinPage, Page::BgSkinPage, Page::FoodPage, Page::HeadSkinPage}},
  };
  for (const auto& c : cases) {
    const auto map = NewSkinUI::BuildPageMap(c.cup, c.effect, c.food, c.head);
    std::vector<Page> got;
    for (const auto& [index, type] : map) {
      EXPECT_EQ(index, static_cast<int>(got.size()) + 1);
      got.push_back(type);
    }
    EXPECT_EQ(got, c.pages);
  }
  // Four pages put the avatar tab at index 4; a page not shown keeps its own number.
  const auto four = NewSkinUI::BuildPageMap(true, true, false, true);
  EXPECT_EQ(NewSkinUI::PageIndexOf(four, Page::HeadSkinPage), 4);
  EXPECT_EQ(NewSkinUI::PageIndexOf(four, Page::FoodPage), 4);
  EXPECT_EQ(NewSkinUI::PageIndexOf(NewSkinUI::BuildPageMap(true, false, false, false), Page::ComEffSkinPage), 2);
}

TEST(SkinTryOut, EachContinuationOffersMoreUntilTheLongestTryOut) {
  struct Case {
    bool first;
    int lastMinutes;
    int offeredMinutes;
    bool mark;
  };
  const Case cases[] = {
      {true, 0, 10, false},    // the first offer
      {false, 10, 15, true},   // 10 minutes tried: 5 more
      {false, 30, 30, false},  // the longest reached
      {false, 28, 33, true},   // below the cap, it may end above it
  };
  for (const auto& c : cases) {
    TryoutUIInfo info;
    info.isFirst = c.first;
    info.startTimespan = 1'000'000;
    info.endTimespan = info.startTimespan + c.lastMinutes * 60000LL;
    const TryoutOffer o = TryoutOffer::For(info, 10, 30, 5);
    EXPECT_EQ(o.ms, c.offeredMinutes * 60000LL) << c.lastMinutes;
    EXPECT_EQ(o.addMark, c.mark) << c.lastMinutes;
  }
}

class SkinScreensTest : public SkinTest {
 protected:
  void SetUp() override {
    SkinTest::SetUp();
    GameFramework::GameFrameEntry::RegisterModuleType<GameFramework::LangModule>();  // the cells' font
    ComFsmManager<SkinItemCtrl>::managerSource = [this] { return static_cast<GameFramework::IFsmManager*>(&fsm); };
    LevelHubServices().Install(std::make_unique<LevelControlHubServices>());
    hub().poolSpawn = [](const std::string&, std::function<void(engine::GameObject*)> done) { done(Cell()); };
    hub().poolUnSpawn = [this](engine::GameObject* go) { returned.push_back(go); };
  }
  void TearDown() override {
    ComFsmManager<SkinItemCtrl>::managerSource = nullptr;
    SkinTest::TearDown();
  }
  static engine::GameObject* Cell() { return engine::GameObject::CreateWith<engine::RectTransform>("NewSkinItem"); }
  GameFramework::FsmManager fsm;
  std::vector<engine::GameObject*> returned;
};

TEST_F(SkinScreensTest, TheSecondOfTwoAvatarPagesOfElevenHeadsMakesThreeCells) {
  ProcessControl::I()->curProcessData.isOpenPlayerInfo = true;
  ProcessControl::I()->curProcessData.isOpenArchieve = true;  // the task heads show too
  Row(312).unlockType = static_cast<int>(NewSkinConst::UnlockType::DragonAct);  // no dragon year: not shown
  auto& heads = *Skins().headSkinControl;
  heads.ResetSkinIdRaw(true);
  ASSERT_EQ(heads.canShowItemNum, 11);
  ASSERT_EQ(HeadSkinUIControl::PagesFor(heads.canShowItemNum), 2);

  auto* pageObject = engine::GameObject::CreateWith<engine::RectTransform>("HeadPageItem");
  HeadPageItem page(pageObject);
  page.kind = SkinType::headSkin;
  page.pageIndex = 1;
  page.firstSkin = HeadSkinUIControl::onePageItemNum;
  for (int c = 0; c < HeadSkinUIControl::onePageItemNum; ++c) page.OnCellSpawned(Cell());
  ASSERT_EQ(page.cells.size(), 3u);
  EXPECT_EQ(returned.size(), 5u) << "the objects past the last head go back to the pool";
  EXPECT_EQ(page.cells[0]->skinID(), heads.GetRawSkinId(8));
  // A page recycled while it spawns gives every later object straight back.
  page.Recycle();
  returned.clear();
  page.OnCellSpawned(Cell());
  EXPECT_EQ(returned.size(), 1u);
  EXPECT_TRUE(page.cells.empty());
}

// Heads arrive one by one in a grid that centres its last row: each arrival lays the whole
// row out again, so the cells stand one step apart around the grid's middle.
TEST_F(SkinScreensTest, HeadsArrivingOneByOneStandEvenlyInTheirCentredRow) {
  auto* content = engine::GameObject::CreateWith<engine::RectTransform>("HeadContent");
  auto* grid = content->AddComponent<GameFramework::GridLayout_M>();
  grid->itemRowNum = 4;
  grid->perItemW = grid->perItemH = 70;
  grid->itemGapW = 30;
  grid->isLineMid = true;
  auto* container = dynamic_cast<engine::RectTransform*>(&content->transform());
  std::vector<engine::RectTransform*> cells;
  for (int i = 0; i < 3; ++i) {
    auto* cell = engine::GameObject::CreateWith<engine::RectTransform>("NewSkinItem", &content->transform());
    cells.push_back(dynamic_cast<engine::RectTransform*>(&cell->transform()));
    NewSkinUI::LayOutCell(container, cells.back());
  }
  const float width = 4 * 70 + 3 * 30;
  EXPECT_NEAR(cells[1]->anchoredPosition().x, width / 2, 0.01f) << "the row of three stands in the middle";
  EXPECT_NEAR(cells[1]->anchoredPosition().x - cells[0]->anchoredPosition().x, 100, 0.01f);
  EXPECT_NEAR(cells[2]->anchoredPosition().x - cells[1]->anchoredPosition().x, 100, 0.01f);
  EXPECT_NEAR(cells[0]->localScale().x, 720.0f / 1080.0f, 1e-4f) << "a cell shows at the page's scale";
  engine::Object::DestroyImmediate(content);
}

TEST_F(SkinScreensTest, TheAvatarPageShowsThePriceOfTheKindWhoseCoinSkinsAreLeft) {
  auto& heads = *Skins().headSkinControl;
  auto& frames = *Skins().headFrameSkinControl;
  heads.unlockCoinParam = 200;
  frames.unlockCoinParam = 300;
  EXPECT_EQ(NewSkinUIControl::AvatarPagePrice(&heads, &frames), 200);
  // The avatar pop-up's buy button: the price its tab's kind takes, not the setting.
  EXPECT_EQ(UI::MainMenu::HeadSkinUI::PriceShown(SkinType::headFramSkin), 300);
  heads.UnlockAllSkin();
  EXPECT_EQ(NewSkinUIControl::AvatarPagePrice(&heads, &frames), 300) << "only frames are left: the buy takes theirs";
  frames.UnlockAllSkin();
  EXPECT_EQ(NewSkinUIControl::AvatarPagePrice(&heads, &frames), 0);
}

TEST_F(SkinScreensTest, TheRestAfterACoinVideoCountsFromItsUtcStampAcrossARestart) {
  auto& skins = Skins();
  const int rest = skins.adGetCoinTimeCount;
  ASSERT_GT(rest, 100);
  skins.StartCoinVideoRest();
  EXPECT_EQ(skins.StartTimeSpan(), nowMs) << "UTC milliseconds, the base the restore compares with";
  EXPECT_EQ(skins.CurTimeCount(), rest);
  RestartGame(100);
  Skins().OpenUI_init();
  EXPECT_EQ(Skins().CurTimeCount(), rest - 100);
  Skins().CloseNewSkinUI();
}

// A try-out's time left on its cell: whole minutes from a minute up, then seconds.
TEST(SkinTryOut, ATryOutsTimeLeftShowsWholeMinutesThenSeconds) {
  struct Case {
    int seconds;
    std::string key;
    int shown;
  };
  for (const Case& c : {Case{125, "SkinUI_DragonSkinTMinF", 2}, Case{60, "SkinUI_DragonSkinTMinF", 1},
                        Case{59, "SkinUI_DragonSkinTSecF", 59}, Case{-5, "SkinUI_DragonSkinTSecF", 0}}) {
    const auto [key, n] = NewSkinItem::TryoutTime(c.seconds);
    EXPECT_EQ(key, c.key) << c.seconds;
    EXPECT_EQ(n, c.shown) << c.seconds;
  }
}

}  // namespace
}  // namespace skins_test

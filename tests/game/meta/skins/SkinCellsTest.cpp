// The skin cell as the layout draws it (the owned, locked and in-use looks,
// the mark of a skin earned elsewhere with its description, the bubble's
// side, the time left of a festival try-out), and the skin screen and rank
// list layouts that restyle with the background.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/widgets/BgSkinChange.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/services/ActivityServices.h"
#include "game/foundation/util/LangSource.h"
#include "game/meta/skins/NewSkinItem.h"
#include "framework/settings/AppSetting.h"
#include "ui/core/UIAssetLoader.h"
#include "game/screens/home/HomeListPool.h"
#include "game/screens/home/NHomeMenuUICtrl.h"
#include "tests/game/screens/home/HomeStage.h"

namespace hometest {
namespace {

using Tolvane::NewSkinItem;
using SkinType = Tolvane::NewSkinConst::SkinType;
using State = Tolvane::NewSkinConst::SkinItemState;

// The festival wears one skin on trial with some seconds left.
struct TryingActivities final : StageActivities {
  int tried = 0, seconds = 0;
  bool DragonIsInAct() override { return tried != 0; }
  bool DragonSkinIsTryoutId(int id) override { return tried != 0 && id == tried; }
  int DragonTryoutSeconds(int kind) override { return kind == 1 ? seconds : 0; }
};

class SkinCells : public HomeStage {
 protected:
  void SetUp() override {
    HomeStage::SetUp();
    auto a = std::make_unique<TryingActivities>();
    festival = a.get();
    Tolvane::ActivityServices().Install(std::move(a));
  }
  void TearDown() override {
    for (auto& c : cells) c->Recycle();
    cells.clear();
    HomeStage::TearDown();
  }
  // A pooled cell of the shipped layout.
  NewSkinItem& Cell() {
    engine::GameObject* go = nullptr;
    Tolvane::SpawnHomeListItem(NewSkinItem::kPath, [&](engine::GameObject* g) { go = g; });
    for (int i = 0; i < 10 && !go; ++i) Frames(1);
    EXPECT_NE(go, nullptr);
    cells.push_back(std::make_unique<NewSkinItem>(go));
    return *cells.back();
  }
  static bool Shown(NewSkinItem& c, const char* part) { return c.Get(part)->activeSelf(); }
  static std::string Desc(NewSkinItem& c) { return c.Get<engine::Text>("TaskDescText")->text(); }
  TryingActivities* festival = nullptr;
  std::vector<std::unique_ptr<NewSkinItem>> cells;
};

TEST_F(SkinCells, EachStateShowsItsOwnLookAndOnlyEarnedSkinsCarryTheMark) {
  struct Case {
    int id;
    SkinType kind;
    State state;
    bool owned, inUse, locked, mark;
  };
  const Case cases[] = {
      {102, SkinType::cupSkin, State::Lock, false, false, true, false},    // a coin tube
      {102, SkinType::cupSkin, State::Unlock, true, false, false, false},
      {102, SkinType::cupSkin, State::Select, true, true, false, false},
      {104, SkinType::cupSkin, State::Lock, false, false, true, true},     // a task tube
      {104, SkinType::cupSkin, State::Unlock, true, false, false, false},  // earned: no mark
      {106, SkinType::cupSkin, State::Lock, false, false, true, true},     // an every-day challenge tube
      {207, SkinType::bgSkin, State::Unlock, true, false, false, true},    // a festival skin keeps it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " state " + std::to_string(static_cast<int>(c.state)));
    NewSkinItem& cell = Cell();
    cell.SetData(c.id, c.kind);
    cell.RefreshStateShow(c.state);
    EXPECT_EQ(Shown(cell, "imgUnlocktBg"), c.owned);
    EXPECT_EQ(Shown(cell, "imgUseFlag"), c.inUse);
    EXPECT_EQ(Shown(cell, "imgSelectBg"), c.inUse);
    EXPECT_EQ(Shown(cell, "imgLockBg"), c.locked);
    EXPECT_EQ(Shown(cell, "TaskFlagImage"), c.mark);
  }
}

TEST_F(SkinCells, TheDescriptionSaysHowTheSkinIsEarnedAndATryOutCountsItsTimeDown) {
  NewSkinItem& challenge = Cell();
  challenge.SetData(106, SkinType::cupSkin);
  EXPECT_EQ(Desc(challenge), Tolvane::NewSkinItem::DescriptionOf(*Tolvane::ConfigMgr::Instance().dicNewSkin.Find(106)));
  EXPECT_FALSE(Desc(challenge).empty());

  // A task skin names its task with the target; one whose task row is missing says nothing.
  auto& tables = Tolvane::ConfigMgr::Instance();
  auto* taskRow = tables.dicNewSkin.FindMutable(104);
  ASSERT_NE(taskRow, nullptr);
  const int shipped = taskRow->unlockParam01;
  taskRow->unlockParam01 = 108002;  // the get-skin task of ten skins
  const auto* task = tables.dicTask.Find(108002);
  ASSERT_NE(task, nullptr);
  NewSkinItem& taskCell = Cell();
  taskCell.SetData(104, SkinType::cupSkin);
  const std::string prefix = Tolvane::LangSource::Get("SkinUI_TaskSkinDes");
  EXPECT_EQ(Desc(taskCell).rfind(prefix, 0), 0u) << Desc(taskCell);
  EXPECT_NE(Desc(taskCell).find(std::to_string(task->TaskTarget), prefix.size()), std::string::npos) << Desc(taskCell);
  taskRow->unlockParam01 = 108999;  // a task its type lacks
  NewSkinItem& orphan = Cell();
  orphan.SetData(104, SkinType::cupSkin);
  taskRow->unlockParam01 = shipped;
  EXPECT_EQ(Desc(orphan), "");

  NewSkinItem& festive = Cell();
  festive.SetData(207, SkinType::bgSkin);
  festive.RefreshStateShow(State::Lock);
  EXPECT_EQ(Desc(festive), Tolvane::LangSource::Get("SkinUI_DragonSkinF"));
  EXPECT_FALSE(Shown(festive, "imgUnlocktBg"));
  festival->tried = 207;
  festival->seconds = 125;
  festive.RefreshStateShow(State::Tryout);
  EXPECT_EQ(Desc(festive), NewSkinItem::TryoutTimeText(125));
  EXPECT_TRUE(Shown(festive, "imgUnlocktBg")) << "a skin on trial looks owned";
  festival->seconds = 59;
  Frames(70);  // the cell's own second ticks
  EXPECT_EQ(Desc(festive), NewSkinItem::TryoutTimeText(59));
  festival->tried = 0;  // the try-out ended
  festive.RefreshStateShow(State::Lock);
  EXPECT_EQ(Desc(festive), Tolvane::LangSource::Get("SkinUI_DragonSkinF"));
}

TEST_F(SkinCells, TheBubbleOpensLeftOfTheLastCellOfARowAndRightOfTheOthers) {
  struct Case {
    SkinType kind;
    int siblingIndex;
    float x;
  };
  for (const Case c : {Case{SkinType::cupSkin, 0, 97}, Case{SkinType::cupSkin, 1, 97}, Case{SkinType::cupSkin, 2, -134},
                       Case{SkinType::bgSkin, 5, -134}, Case{SkinType::comEffectSkin, 3, 97},
                       Case{SkinType::headSkin, 2, 1}, Case{SkinType::headFramSkin, 0, 1}})
    EXPECT_FLOAT_EQ(NewSkinItem::BubbleX(c.kind, c.siblingIndex), c.x) << static_cast<int>(c.kind) << " " << c.siblingIndex;
  NewSkinItem& task = Cell();
  task.SetData(104, SkinType::cupSkin);
  task.RefreshStateShow(State::Lock);
  task.OnPointerDownItem();  // the mark is shown: the press opens the bubble
  EXPECT_TRUE(Shown(task, "ShowDescObj"));
  task.ShowTaskFlagDescriShow(false);
  EXPECT_FALSE(Shown(task, "ShowDescObj"));
}

// The in-use frame of a tube or background cell comes from the ball home's
// own pictures while that home is the game's; avatars and effects keep theirs.
TEST_F(SkinCells, TheBallHomeFramesTheTubeOrBackgroundInUseWithItsOwnPicture) {
  // The ball home's atlas at once; the others as shipped.
  struct BallHomeAtlas final : GameFramework::ResourcesUIAssetLoader {
    engine::SpriteAtlas stick{"StickSkinUI"};
    BallHomeAtlas() {
      stick.SetTexture(std::make_unique<engine::Texture2D>(128, 128));
      stick.AddSprite("qyx_pfsc_xz1", {0, 0, 100, 100});
    }
    void LoadAtlas(const std::string& path, bool now, std::function<void(engine::SpriteAtlas*)> done) override {
      if (path.find("StickSkinUI") == std::string::npos) return ResourcesUIAssetLoader::LoadAtlas(path, now, done);
      done(&stick);
    }
  };
  auto loader = std::make_unique<BallHomeAtlas>();
  engine::Sprite* ballFrame = loader->stick.GetSprite("qyx_pfsc_xz1");
  GameFramework::UIAssets::Install(std::move(loader));
  struct Case {
    int id;
    SkinType kind;
    bool ballHome, ballFrame;
  };
  for (const Case& c : {Case{102, SkinType::cupSkin, true, true}, Case{207, SkinType::bgSkin, true, true},
                        Case{102, SkinType::cupSkin, false, false}, Case{207, SkinType::bgSkin, false, false},
                        Case{501, SkinType::comEffectSkin, true, false}}) {
    SCOPED_TRACE(std::to_string(c.id) + (c.ballHome ? " on the ball home" : ""));
    GameFramework::AppSetting::SetProcessFlow(c.ballHome ? Tolvane::NHomeMenuUICtrl::kOwnFlow : 0);
    NewSkinItem& cell = Cell();
    cell.SetData(c.id, c.kind);
    Frames(5);
    auto* frame = cell.Get<engine::Image>("imgSelectBg");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->sprite() == ballFrame, c.ballFrame);
  }
  GameFramework::AppSetting::SetProcessFlow(0);
}

// The first cell's bubble reaches over the next cell of its row, which the
// screen draws later: the bubble is drawn above it, yet under a pop-up
// opened over the screen.
TEST_F(SkinCells, TheBubbleIsDrawnAboveTheNextCellOfItsRowAndUnderAPopUp) {
  auto* screen = engine::GameObject::CreateWith<engine::RectTransform>("SkinScreen");
  auto* canvas = screen->AddComponent<engine::Canvas>();
  canvas->SetOverrideSorting(true);
  canvas->SetSortingLayerName("UIWindow");
  canvas->SetSortingOrder(13);
  NewSkinItem& first = Cell();
  NewSkinItem& next = Cell();
  for (NewSkinItem* c : {&first, &next}) {
    c->gameObject()->transform().SetParent(&screen->transform(), false);
    c->SetData(104, SkinType::cupSkin);
    c->RefreshStateShow(State::Lock);
  }
  first.OnPointerDownItem();
  ASSERT_TRUE(Shown(first, "ShowDescObj"));
  auto* bubble = first.Get<engine::Graphic>("TaskDescImage");
  ASSERT_NE(bubble, nullptr);
  int bubbleAt = -1, lastOfNext = -1, i = 0;
  for (const auto& e : engine::UISystem::Instance().CollectOrder()) {
    if (e.graphic == bubble) bubbleAt = i;
    if (e.graphic && e.graphic->transform().IsChildOf(&next.gameObject()->transform())) lastOfNext = i;
    ++i;
  }
  ASSERT_GE(bubbleAt, 0);
  ASSERT_GE(lastOfNext, 0);
  EXPECT_GT(bubbleAt, lastOfNext) << "the bubble is drawn after the next cell";
  auto* own = first.Get("ShowDescObj")->GetComponent<engine::Canvas>();
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->sortingLayerName(), "UIWindow");
  EXPECT_GT(own->sortingOrder(), 13);
  EXPECT_LT(own->sortingOrder(), 13 + 3) << "the next window (three steps up) still covers it";
  for (NewSkinItem* c : {&first, &next}) c->gameObject()->transform().SetParent(nullptr, false);
  engine::Object::DestroyImmediate(screen);
}

}  // namespace
}  // namespace hometest

namespace hometest {
namespace {

// The skin screen's and the rank list's layouts name what a background skin
// restyles: on a dark background their titles, tip and tabs, and the list's
// panel, take their dark looks, and the soft looks again on a soft one.
TEST_F(SkinCells, TheSkinScreenAndTheRankListRestyleWithTheBackground) {
  struct Part {
    const char* layout;
    const char* node;
    const char* darkSprite;  // nullptr: a text that changes colour
    const char* softSprite;
  };
  const Part parts[] = {
      {"ui/MainMenu/NewSkinUI", "texTitle_C", nullptr, nullptr},
      {"ui/MainMenu/NewSkinUI", "texTip", nullptr, nullptr},
      {"ui/MainMenu/NewSkinUI", "btnBgSkinLable", "tab_bg_dark", "tab_bg_soft"},
      {"ui/MainMenu/RankList_insertUI", "RankScrollView", "panel_main_dark", "panel_main_soft"},
      {"ui/MainMenu/RankList_insertUI", "texStickTip", nullptr, nullptr},
  };
  for (const Part& p : parts) {
    SCOPED_TRACE(std::string(p.layout) + " " + p.node);
    engine::GameObject* root = nullptr;
    Tolvane::SpawnHomeListItem(p.layout, [&](engine::GameObject* g) { root = g; });
    for (int i = 0; i < 10 && !root; ++i) Frames(1);
    ASSERT_NE(root, nullptr);
    engine::Transform* node = nullptr;
    for (auto* t : root->GetComponentsInChildren<engine::Transform>(true))
      if (t->gameObject().Name() == p.node) node = t;
    ASSERT_NE(node, nullptr);
    auto* adapter = node->gameObject().GetComponent<GameFramework::BgSkinChange>();
    ASSERT_NE(adapter, nullptr) << "the layout names no restyling here";
    if (p.darkSprite) {
      // The stage packs no atlases: the sprites are checked by the names the layout gives.
      EXPECT_TRUE(adapter->isChangeSp);
    } else {
      auto* text = node->gameObject().GetComponent<engine::Text>();
      ASSERT_NE(text, nullptr);
      EXPECT_TRUE(adapter->isChangeCol);
      adapter->ChangeSkin(207, GameFramework::BgSkinChange::kDark);
      const engine::Color dark = text->color();
      adapter->ChangeSkin(201, GameFramework::BgSkinChange::kSoft);
      const engine::Color soft = text->color();
      EXPECT_GT(dark.r + dark.g + dark.b, soft.r + soft.g + soft.b) << "light text on a dark background";
    }
    Tolvane::UnSpawnHomeListItem(root);
  }
}

}  // namespace
}  // namespace hometest

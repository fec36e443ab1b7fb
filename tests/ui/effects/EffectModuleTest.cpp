// The effect module over the shipped effect table and templates: UIDs,
// timing, closing, sorting, the three kinds and their failures.

#include "framework/services/TestResets.h"
#include "engine/core/Time.h"
#include "engine/render/SortingLayer.h"
#include "engine/ui/Canvas.h"
#include "game/foundation/config/ConfigRead.h"
#include "tests/ui/widgets/WidgetFixture.h"
#include "ui/effects/EffectModule.h"

namespace uitest {
namespace {

using namespace GameFramework;

// The tests drive an EffectModule over the config folder of the source tree and judge Show by what
// it leaves: a UID, an effect that Get finds and, some frames later, an instance. SetUp has to
// install the config source before the module is used, because Show looks its ids up in that
// table. Instances arrive after Show has returned, so the tests step frames before they touch
// instance(). The box named screen has a canvas of its own at order 200 on layer "UI", and the
// inherited sorting values are measured from it.
class EffectModuleTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    GameFramework::TestResets::Run("ConfigRead");
    ConfigRead::SetConfigRes(
        std::make_unique<FolderConfigSource>(std::string(TOLVANE_SOURCE_DIR) + "/content/Tolvane/data/config"));
    effects = GameFrameEntry::GetModule<EffectModule>();
    GameFrameEntry::Initialize(effects, [] {});
    screen = Box("Screen", &canvas->transform(), {720, 1280});
    auto* c = screen->gameObject().AddComponent<engine::Canvas>();
    c->SetOverrideSorting(true);
    c->SetSortingOrder(200);
    c->SetSortingLayerName("UI");
  }
  void TearDown() override {
    GameFramework::TestResets::Run("ConfigRead");
    WidgetTest::TearDown();
  }
  // Null stands both for an unknown UID and for an instance that has not arrived, so one null
  // check in the caller covers the two.
  engine::Canvas* EffectCanvas(int uid) {
    auto* e = effects->Get(uid);
    return e && e->instance() ? e->instance()->GetComponent<engine::Canvas>() : nullptr;
  }
  EffectModule* effects = nullptr;
  engine::RectTransform* screen = nullptr;
};

TEST_F(EffectModuleTest, EffectsGetConsecutiveUidsAndEndByTheirDuration) {
  int a = effects->Show(1015, screen);
  int b = effects->Show(1016, screen);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(effects->GetEffectDuration(a), 1.0);
  Frames(3);
  ASSERT_NE(effects->Get(a)->instance(), nullptr);
  EXPECT_EQ(&effects->Get(a)->instance()->transform().parent()->gameObject(), &screen->gameObject());
  int ended = 0;
  // The callback already in place is copied before it is replaced, and the replacement calls it,
  // so whatever it does at the end of an effect still happens; the counter is only added to it.
  auto keep = effects->Get(a)->onComplete;
  effects->Get(a)->onComplete = [&, keep](BaseEffect* e) {
    ++ended;
    keep(e);
  };
  // With the three frames above this has to outlast both effects, since PlayingCount must drop to
  // 0 as well.
  Frames(65);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(effects->Get(a), nullptr);
  EXPECT_EQ(effects->GetEffectDuration(a), 0);
  EXPECT_EQ(effects->PlayingCount(), 0u);
}

TEST_F(EffectModuleTest, CloseStopsWithoutCompletionAndUnknownUidsAreIgnored) {
  int line = effects->Show(3001, screen);
  Frames(3);
  int ended = 0;
  // The earlier callback is not chained here: after Close no completion may arrive at all.
  effects->Get(line)->onComplete = [&](BaseEffect*) { ++ended; };
  effects->Close(line);
  effects->Close(12345);
  Frames(60);
  EXPECT_EQ(ended, 0);
  EXPECT_EQ(effects->Get(line), nullptr);
}

TEST_F(EffectModuleTest, SortingFollowsTheScreenOrAnExplicitOrder) {
  struct Case {
    int layerId, order;
    std::string layer;
    int expected;
  };
  // Layer -1 with order -1 follows the screen: its layer and 200 + 1 = 201. An explicit order
  // without a layer lands on "Top", while an explicit layer id, 0 included, is kept. NoSorting
  // leaves the canvas at "Default" and 0.
  for (const Case& c : {Case{-1, -1, "UI", 201}, Case{-1, 50, "Top", 50}, Case{0, 7, "Default", 7},
                        Case{engine::SortingLayer::NameToID("UIPopup"), 9, "UIPopup", 9},
                        Case{-1, EffectModule::NoSorting, "Default", 0}}) {
    // Effects from earlier rows are not closed, so the canvas is looked up by this row's UID.
    int uid = effects->Show(1017, {}, screen, c.layerId, c.order);
    Frames(3);
    auto* canvas = EffectCanvas(uid);
    ASSERT_NE(canvas, nullptr) << c.order;
    EXPECT_EQ(canvas->sortingOrder(), c.expected) << c.order;
    EXPECT_EQ(canvas->sortingLayerName(), c.layer) << c.order;
    EXPECT_FALSE(effects->Get(uid)->m_orderPending);
  }
}

TEST_F(EffectModuleTest, ALineStretchesBetweenItsEnds) {
  StartUi();  // the line root hangs under the UI root
  auto* from = Box("From", &canvas->transform(), {10, 10}, {0, 0}, {100, 100});
  // The box's position is only meaningful after a layout pass, and the start and target below are
  // both derived from it.
  engine::UISystem::Instance().UpdateLayout();
  engine::Vector3 start = from->position();
  // The target lies 512 straight above the start, so a y scale of 2 means that one unit of scale
  // spans 256.
  int uid = effects->Show(3001, {}, {}, start + engine::Vector3{0, 512, 0}, 0, from, -1, -1);
  Frames(3);
  auto* go = effects->Get(uid)->instance();
  ASSERT_NE(go, nullptr);
  EXPECT_NEAR(go->transform().localScale().y, 2.0f, 1e-4);
  EXPECT_NEAR(go->transform().position().x, start.x, 1e-3);
  EXPECT_NEAR(go->transform().position().y, start.y, 1e-3);
  EXPECT_NEAR(go->transform().eulerAngles().z, 0, 1e-3);  // up points at the target
  EXPECT_EQ(&effects->LineEffectRoot()->parent()->gameObject(), &GameFrameEntry::GetModule<UIModule>()->UIRoot()->gameObject());
  EXPECT_EQ(effects->Show(3001, nullptr), -1);  // a line needs its start
}

TEST_F(EffectModuleTest, AFlyEffectTravelsToItsTargetAndEnds) {
  int uid = effects->Show(2001, {}, {}, {600, 900, 0}, 0.5f, nullptr, -1, -1);
  Frames(3);
  auto* go = effects->Get(uid)->instance();
  ASSERT_NE(go, nullptr);
  // The Ref turns false once the object is destroyed, which the raw pointer could not show after
  // the flight ends.
  engine::Ref<engine::GameObject> coin = go;
  // 18 frames into a flight of 0.5 the coin must still exist; after 48 both it and its effect must
  // be gone.
  Frames(15);
  EXPECT_TRUE(coin);
  EXPECT_GT(coin->transform().position().y, 0);
  Frames(30);
  EXPECT_FALSE(coin);
  EXPECT_EQ(effects->Get(uid), nullptr);
}

TEST_F(EffectModuleTest, UnknownIdsAndMissingTablesMakeNothing) {
  EXPECT_EQ(effects->Show(9, screen), -1);
  EXPECT_TRUE(Logged("未找到ID[9]为的特效"));

  GameFramework::TestResets::Run("ConfigRead");
  // Removing the source does not touch anything the module may already hold, so it is restarted
  // too.
  effects->Shutdown();
  GameFrameEntry::Initialize(effects, [] {});
  EXPECT_EQ(effects->Show(1015, screen), -1);
  EXPECT_TRUE(Logged("Effect:配置文件AB资源为null"));
  // The module is deliberately not restarted this time: a failed load must not be remembered, and
  // the next Show has to read the table again.
  ConfigRead::SetConfigRes(
      std::make_unique<FolderConfigSource>(std::string(TOLVANE_SOURCE_DIR) + "/content/Tolvane/data/config"));
  EXPECT_GT(effects->Show(1015, screen), 0);  // tried again
}

TEST_F(EffectModuleTest, AnInstanceThatArrivesAfterItsEffectClosedIsDestroyed) {
  int uid = effects->Show(1015, screen);
  // No frame has run yet, so the instance is still on its way when its effect closes; the frames
  // below let it arrive.
  effects->Close(uid);
  Frames(3);
  EXPECT_EQ(screen->childCount(), 0);
  EXPECT_EQ(engine::GameObject::Find("Sparkle"), nullptr);
}

TEST_F(EffectModuleTest, EveryRowOfTheShippedTableHasItsTemplate) {
  // The line effect 3001 is not in this list; ALineStretchesBetweenItsEnds shows it with the start
  // it needs.
  for (int id : {1015, 1016, 1017, 1018, 2001, 4001}) {
    int uid = effects->Show(id, {}, {}, {0, 0, 0}, 5, screen, -1, -1);
    Frames(3);
    // A missing row stops the test here, before the pointer is used; a missing template only fails
    // the next check.
    ASSERT_NE(effects->Get(uid), nullptr) << id;
    EXPECT_NE(effects->Get(uid)->instance(), nullptr) << effects->Get(uid)->TemplatePath();
  }
}

// The ids the game's code shows: tube appear and cap (1012, 1002), lipstick
// wave and light (1021, 1022), the map's level unlock (1004), the mode unlock
// pop-ups (1006), the endgame celebrations (1008, 1014) and the completion set.
TEST_F(EffectModuleTest, EveryEffectTheGameShowsIsShippedWithItsTemplate) {
  for (int id : {1002, 1004, 1006, 1008, 1012, 1014, 1015, 1016, 1017, 1018, 1021, 1022}) {
    int uid = effects->Show(id, screen);
    Frames(3);
    ASSERT_NE(effects->Get(uid), nullptr) << "effect " << id << " is not in the table";
    EXPECT_NE(effects->Get(uid)->instance(), nullptr) << id << " " << effects->Get(uid)->TemplatePath();
  }
  // The text carries no id, so it stands for a miss on any id of the list.
  EXPECT_FALSE(Logged("未找到ID"));
}

}  // namespace
}  // namespace uitest

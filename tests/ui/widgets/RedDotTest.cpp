// Red-dot badges: triggers registered for this game only, the last one of a
// type winning, and redraws only when a badge's state changes.

#include "framework/settings/AppSetting.h"
#include "tests/ui/widgets/WidgetFixture.h"
#include "ui/widgets/RedDotModule.h"

namespace uitest {
namespace {

using namespace GameFramework;

// Arguments a notification can carry; TriggerOne lets them override its global flag.
struct Due : RedDotArgsBase {
  bool due = false;
};
// The registry makes the triggers from their types, so the tests steer them through globals
// instead of through instances.
bool g_one = false, g_two = false;
struct TriggerOne : RedDotTriggerBase {
  bool ShowRedDot(const RedDotArgsBase* a) override {
    // A null argument, or one of another type, casts to null and the global flag decides.
    auto* d = dynamic_cast<const Due*>(a);
    return d ? d->due : g_one;
  }
};
struct TriggerTwo : RedDotTriggerBase {
  bool ShowRedDot(const RedDotArgsBase*) override { return g_two; }
};
struct Never : RedDotTriggerBase {};

class Badge : public RedDotItemBase {
 public:
  // AddComponent takes no arguments, so the followed types wait here for SaveRedDotTyoes to copy.
  // They must be set before the badge is created, as MakeBadge does.
  static std::vector<int> nextTypes;
  void SaveRedDotTyoes() override { redDotTypes = nextTypes; }
  void RefreshRedDot(bool show) override { redraws.push_back(show); }
  std::vector<bool> redraws;
};
std::vector<int> Badge::nextTypes;

class RedDotTest : public WidgetTest {
 protected:
  // Never and TriggerOne share type 1 and are registered in that order, so TriggerOne should win.
  // The game name is set before the module starts, and the trigger of the other game, type 3, must
  // be left out.
  void SetUp() override {
    WidgetTest::SetUp();
    g_one = g_two = false;
    AppSetting::SetMineGameName("Tolvane");
    RedDotTriggerRegistry::Register<Never>("Game.Never", {"Tolvane", 1});
    RedDotTriggerRegistry::Register<TriggerOne>("Game.TriggerOne", {"Tolvane", 1});
    RedDotTriggerRegistry::Register<TriggerTwo>("Game.TriggerTwo", {"Tolvane", 2});
    RedDotTriggerRegistry::Register<TriggerTwo>("Other.Trigger", {"OtherGame", 3});
    GameFrameEntry::RegisterModuleType<RedDotModule>();
    module = GameFrameEntry::GetModule<RedDotModule>();
    GameFrameEntry::Initialize(module, [] {});
    module->Start();
  }
  Badge* MakeBadge(std::vector<int> types) {
    Badge::nextTypes = std::move(types);
    return engine::GameObject::Create("Badge")->AddComponent<Badge>();
  }
  RedDotModule* module = nullptr;
};

TEST_F(RedDotTest, TriggersOfThisGameRegisterAndTheLastOfATypeWins) {
  EXPECT_TRUE(Logged("初始化RedDotModule完成"));
  EXPECT_TRUE(Logged("RedDotModule---注册红点触发器时，检测到有红点类型【1】有重复的触发器，程序将使用最新的触发器"));
  EXPECT_FALSE(module->HasTrigger(3));
  g_one = true;
  EXPECT_TRUE(module->CheckShowRedDot({1}, nullptr));  // TriggerOne, not Never
  // Type 3 has no trigger and counts as not due, while type 2 is off, so neither asks for a dot.
  EXPECT_FALSE(module->CheckShowRedDot({3, 2}, nullptr));
}

// A notification names one type, but a badge works out its state from all the types it follows.
// Each redraw is recorded, so the list sizes show whether an unchanged state was drawn again.
TEST_F(RedDotTest, OnlyBadgesWhoseStateChangedAreRedrawn) {
  Badge* both = MakeBadge({1, 2});
  Badge* one = MakeBadge({1});
  Frames(1);  // first frame: every badge draws its state once
  EXPECT_EQ(both->redraws, std::vector<bool>{false});
  EXPECT_EQ(one->redraws, std::vector<bool>{false});

  module->NotifyAll(1);  // nothing changed
  EXPECT_EQ(both->redraws.size(), 1u);
  g_two = true;
  module->NotifyAll(1);  // type 2 is due: the badge following both shows
  EXPECT_EQ(both->redraws, (std::vector<bool>{false, true}));
  EXPECT_EQ(one->redraws.size(), 1u);
  Due due;
  due.due = true;
  // g_one is still false here: the dot shows because the argument says so.
  module->NotifyAll(1, &due);
  EXPECT_EQ(one->redraws, (std::vector<bool>{false, true}));
  module->NotifyAll(7);  // no badges: nothing

  // The badge followed types 1 and 2, so both are notified afterwards to show that neither still
  // reaches the destroyed object.
  engine::Object::DestroyImmediate(&both->gameObject());
  g_two = false;
  EXPECT_NO_THROW(module->NotifyAll(1));
  EXPECT_NO_THROW(module->NotifyAll(2));
}

}  // namespace
}  // namespace uitest

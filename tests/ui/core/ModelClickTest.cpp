// A press on a model fires its event list unless UI drawn over it takes the
// press; the framework's click test asks the UI layer about the first touch.

#include "engine/input/Input.h"
#include "engine/input/SyntheticInput.h"
#include "engine/ui/Image.h"
#include "engine/ui/PolygonCollider2D.h"
#include "framework/random/Utils.h"
#include "tests/ui/UiTestFixture.h"
#include "ui/core/ModelClick.h"
#include "ui/install/UiModuleServices.h"

namespace uitest {
namespace {

class ModelClickTest : public UifwTest {
 protected:
  void SetUp() override {
    UifwTest::SetUp();
    UiServices().Install(std::make_unique<UiModuleServices>());
    auto* canvas = MakeCanvas();
    // A UI panel over the lower left 100x100 of the screen.
    auto* panel = engine::GameObject::CreateWith<engine::RectTransform>("panel", &canvas->transform());
    auto* rt = dynamic_cast<engine::RectTransform*>(&panel->transform());
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0, 0});
    rt->SetSizeDelta({100, 100});
    panel->AddComponent<engine::Image>();
    // The model: a 200x200 collider from the origin, half under the panel.
    auto* model = engine::GameObject::Create("model");
    model->AddComponent<engine::PolygonCollider2D>()->points = {{0, 0}, {200, 0}, {200, 200}, {0, 200}};
    click = model->AddComponent<ModelClick>();
    click->clickEvent.AddListener([this] { ++fired; });
    engine::UISystem::Instance().UpdateLayout();
  }
  void Press(float x, float y) {
    engine::Input::Synthetic().TouchDown(0, x, y);
    Frames(1);
  }
  ModelClick* click = nullptr;
  int fired = 0;
};

struct PressCase {
  const char* name;
  engine::Vector2 at;
  bool needCheck;
  bool fires;
};

class ModelClickPress : public ModelClickTest, public testing::WithParamInterface<PressCase> {};

TEST_P(ModelClickPress, FiresUnlessTheUiOverTheModelTakesThePress) {
  const PressCase& c = GetParam();
  click->needCheck = c.needCheck;
  Press(c.at.x, c.at.y);
  EXPECT_EQ(fired, c.fires ? 1 : 0);
  // Holding the touch is no second press.
  Frames(2);
  EXPECT_EQ(fired, c.fires ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Presses, ModelClickPress,
                         testing::Values(PressCase{"OnTheBareModel", {150, 150}, true, true},
                                         PressCase{"UnderThePanel", {50, 50}, true, false},
                                         PressCase{"UnderThePanelUnchecked", {50, 50}, false, true},
                                         PressCase{"BesideTheModel", {500, 500}, true, false},
                                         PressCase{"BesideTheModelUnchecked", {500, 500}, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ModelClickTest, ClickOnUiReadsTheFirstTouch) {
  EXPECT_FALSE(Utils::IsClickOnUI());  // no touches
  engine::Input::Synthetic().TouchDown(0, 50, 50);
  Frames(1);
  EXPECT_TRUE(Utils::IsClickOnUI());
  engine::Input::Synthetic().TouchDown(1, 600, 600);
  Frames(1);
  EXPECT_TRUE(Utils::IsClickOnUI());  // the second finger is not asked
}

}  // namespace
}  // namespace uitest

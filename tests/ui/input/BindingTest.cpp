// Pointer binders, the button binder and the drag listener, driven through
// the engine's event system.

#include <any>

#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/ui/UiTestFixture.h"
#include "ui/input/DragEventListener.h"
#include "ui/input/UIExtension.h"

namespace uitest {
namespace {

using Phase = engine::EventSystem::PointerPhase;

// Sends real pointer phases through the event system and checks what the bound callbacks report.
// SetUp builds a canvas and one 300 x 300 image, the tests bind handlers to it, and Tap or
// DragAcross produce the input. Handlers append to the shared list got, so comparing it checks
// both which callbacks ran and in what order. The drop-down test brings its own stage and collects
// picked indices instead.
class UiBindingTest : public UifwTest {
 protected:
  void SetUp() override {
    UifwTest::SetUp();
    canvas = MakeCanvas();
    box = Box("box");
  }
  // Pivot and anchors sit at the bottom-left corner, so the box covers 0..300 on both axes and the
  // default tap at (100, 100) lands in it. The Image gives the pointer something to hit.
  engine::Image* Box(const char* name) {
    auto* go = engine::GameObject::CreateWith<engine::RectTransform>(name, &canvas->transform());
    auto* rt = dynamic_cast<engine::RectTransform*>(&go->transform());
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0, 0});
    rt->SetSizeDelta({300, 300});
    rt->SetAnchoredPosition({0, 0});
    return go->AddComponent<engine::Image>();
  }
  // Layout is refreshed first so that the pointer is tested against rects set since the last
  // frame.
  void Tap(engine::Vector2 at = {100, 100}) {
    engine::UISystem::Instance().UpdateLayout();
    eventSystem->ProcessPointer(0, at, Phase::Began);
    eventSystem->ProcessPointer(0, at, Phase::Ended);
  }
  // The pointer travels from x 100 to 180 and so stays inside the box; a missing click is then due
  // to the drag and not to leaving the object.
  void DragAcross() {
    engine::UISystem::Instance().UpdateLayout();
    eventSystem->ProcessPointer(0, {100, 100}, Phase::Began);
    eventSystem->ProcessPointer(0, {140, 100}, Phase::Moved);
    eventSystem->ProcessPointer(0, {180, 100}, Phase::Moved);
    eventSystem->ProcessPointer(0, {180, 100}, Phase::Ended);
  }
  engine::GameObject* canvas = nullptr;
  engine::Image* box = nullptr;
  std::vector<std::string> got;
};

// A drop-down at the screen's bottom-left (300 x 60) whose list template
// hangs below it; rows are 40 high, the first at y 460..500.
struct DropdownStage {
  engine::Dropdown* dd = nullptr;
  engine::Text* caption = nullptr;
  static engine::RectTransform* Rect(engine::GameObject* go, engine::Vector2 pos, engine::Vector2 size) {
    auto* rt = dynamic_cast<engine::RectTransform*>(&go->transform());
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0, 0});
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
  }
  // Wires the parts before adding options, so the caption can show the first one at once. The
  // template is switched off last, once its item and label are in place.
  explicit DropdownStage(engine::GameObject* canvas) {
    using engine::GameObject;
    using engine::RectTransform;
    auto* go = GameObject::CreateWith<RectTransform>("dd", &canvas->transform());
    Rect(go, {0, 500}, {300, 60});
    go->AddComponent<engine::Image>();
    dd = go->AddComponent<engine::Dropdown>();
    auto* cap = GameObject::CreateWith<RectTransform>("Label", &go->transform());
    Rect(cap, {0, 0}, {300, 60});
    caption = cap->AddComponent<engine::Text>();
    auto* tpl = GameObject::CreateWith<RectTransform>("Template", &go->transform());
    Rect(tpl, {0, -160}, {300, 160});
    auto* item = GameObject::CreateWith<RectTransform>("Item", &tpl->transform());
    // The template spans y 340..500 on screen and the item starts 120 above its bottom, which
    // gives 460..500. The third row is two heights lower, at 380..420.
    Rect(item, {0, 120}, {300, 40});
    item->AddComponent<engine::Image>();
    item->AddComponent<engine::Toggle>();
    auto* label = GameObject::CreateWith<RectTransform>("ItemLabel", &item->transform());
    Rect(label, {0, 0}, {300, 40});
    dd->captionText = caption;
    dd->itemText = label->AddComponent<engine::Text>();
    dd->template_ = dynamic_cast<RectTransform*>(&tpl->transform());
    tpl->SetActive(false);
    dd->AddOptions({"Red", "Green", "Blue"});
  }
  // Rows that are null or have no text are left out, so the result can be shorter than the item
  // list.
  std::vector<std::string> ItemTexts() const {
    std::vector<std::string> out;
    for (const auto& row : dd->items())
      if (auto* t = row ? row->GetComponentInChildren<engine::Text>() : nullptr) out.push_back(t->text());
    return out;
  }
};

TEST_F(UiBindingTest, TheDropDownBinderGetsTheIndexPickedFromTheOpenedList) {
  DropdownStage stage(canvas);
  std::vector<int> picked;
  GameFramework::UIExtension::AddChange(stage.dd, [&](int i) { picked.push_back(i); });
  EXPECT_EQ(stage.caption->text(), "Red");
  // The drop-down covers y 500..560, clear of the fixture's box, which ends at 300.
  Tap({150, 530});
  ASSERT_TRUE(stage.dd->IsExpanded());
  EXPECT_EQ(stage.ItemTexts(), (std::vector<std::string>{"Red", "Green", "Blue"}));
  EXPECT_TRUE(stage.dd->items()[0]->GetComponent<engine::Toggle>()->isOn());
  EXPECT_FALSE(stage.dd->items()[2]->GetComponent<engine::Toggle>()->isOn());
  Tap({150, 400});  // the third row
  EXPECT_FALSE(stage.dd->IsExpanded());
  EXPECT_EQ(picked, std::vector<int>{2});
  EXPECT_EQ(stage.dd->value(), 2);
  EXPECT_EQ(stage.caption->text(), "Blue");
  Frames(1);

  // A tap beside the open list closes it and changes nothing.
  Tap({150, 530});
  ASSERT_TRUE(stage.dd->IsExpanded());
  Tap({600, 1000});
  EXPECT_FALSE(stage.dd->IsExpanded());
  Frames(1);
  EXPECT_EQ(picked, std::vector<int>{2});

  // Values are held within the options; only a change is reported.
  stage.dd->SetValue(9);
  EXPECT_EQ(stage.dd->value(), 2);
  // With three options 9 is held to 2, already the value, so nothing is reported. Here -1 is held
  // to 0, which differs from 2 and adds one report.
  stage.dd->SetValue(-1);
  EXPECT_EQ(stage.dd->value(), 0);
  EXPECT_EQ(picked, (std::vector<int>{2, 0}));
  stage.dd->ClearOptions();
  EXPECT_EQ(stage.caption->text(), "");
}

// Click, down and up binders all use one EventListener on the object. A second click binding takes
// the place of the first, so "a" never appears.
TEST_F(UiBindingTest, ObjectBindersReplaceAndShareOneListener) {
  engine::GameObject* go = &box->gameObject();
  UIExtension::AddClick(go, [this] { got.push_back("a"); });
  UIExtension::AddClick(go, [this] { got.push_back("b"); });
  UIExtension::AddDown(go, [this] { got.push_back("down"); });
  int value = 1;
  // The lambda copies value when it is created, so the later change to 2 does not show and the
  // release logs "up1".
  UIExtension::AddUp(go, [this, value] { got.push_back("up" + std::to_string(value)); });
  value = 2;
  EXPECT_EQ(go->GetComponents<EventListener>().size(), 1u);
  Tap();
  EXPECT_EQ(got, (std::vector<std::string>{"down", "up1", "b"}));
}

TEST_F(UiBindingTest, ArgumentFormsCaptureTheirValuesAtBindingTime) {
  std::string word = "first";
  // The binder stores its own copy of the arguments: word changes before the tap, yet the callback
  // still receives "first" and 3.
  UIExtension::AddClick(box, [this](std::string w, int n) { got.push_back(w + std::to_string(n)); }, word, 3);
  word = "changed";
  Tap();
  // Binding through the game object replaces the callback bound through the image. Otherwise the
  // second tap would log "first3" again.
  UIExtension::AddClick(&box->gameObject(), PointerDataArgDelegate([this](const std::any& v, engine::PointerEventData& e) {
                          got.push_back(std::any_cast<std::string>(v) + (e.pointerPress ? "@" : "?"));
                        }),
                        std::any(std::string("v")));
  Tap();
  EXPECT_EQ(got, (std::vector<std::string>{"first3", "v@"}));
}

// Unlike the object binders, the button binder keeps earlier callbacks. Two bindings therefore
// give two calls and two messages for a single tap.
TEST_F(UiBindingTest, ButtonBinderAddsAndSendsTheClickEventEachTime) {
  auto* button = box->gameObject().AddComponent<engine::Button>();
  std::vector<engine::Button*> sent;
  MsgDispatcher::AddEventListener("GF_UIButtonClick", [&sent](const ArgList& a) {
    ASSERT_EQ(a.size(), 1u);
    // The cast needs the exact stored type; an argument held as another pointer type would throw.
    sent.push_back(std::any_cast<engine::Button*>(a[0]));
  });
  UIExtension::AddClick(button, [this] { got.push_back("a"); });
  UIExtension::AddClick(button, [this] { got.push_back("a"); });
  Tap();
  EXPECT_EQ(got, (std::vector<std::string>{"a", "a"}));
  EXPECT_EQ(sent, (std::vector<engine::Button*>{button, button}));

  // Drops both earlier callbacks before adding its own, so one tap logs a single entry.
  ButtonExtension::AddRemoveListener(button, [this] { got.push_back("only"); });
  got.clear();
  Tap();
  EXPECT_EQ(got, (std::vector<std::string>{"only"}));
  // A plain event list is left the same way with one listener.
  engine::UIEvent<> list;
  list.AddListener([this] { got.push_back("x"); });
  list.AddListener([this] { got.push_back("y"); });
  ButtonExtension::AddRemoveListener(list, [this] { got.push_back("z"); });
  got.clear();
  list.Invoke();
  EXPECT_EQ(got, (std::vector<std::string>{"z"}));
}

// The first move of 40 units both begins the drag and reports it, the second only reports it,
// hence one "begin" and two "drag". The click is dropped for that press alone.
TEST_F(UiBindingTest, ADragSwallowsItsClickAndTheNextTapClicks) {
  auto* drag = DragEventListener::Get(&box->gameObject(), std::any(5));
  drag->onBeginDrag = [this](engine::PointerEventData&) { got.push_back("begin"); };
  drag->onDrag = [this](engine::PointerEventData&) { got.push_back("drag"); };
  drag->onClick = [this](engine::PointerEventData&) { got.push_back("click"); };
  // Reuses the listener fetched above, so the handlers already set on it stay in force.
  UIExtension::AddDragEnd(&box->gameObject(), [this] { got.push_back("end"); });
  EXPECT_FALSE(drag->arg.has_value());  // AddDragEnd clears it
  DragAcross();
  EXPECT_EQ(got, (std::vector<std::string>{"begin", "drag", "drag", "end"}));
  got.clear();
  Tap();
  EXPECT_EQ(got, (std::vector<std::string>{"click"}));
}

TEST_F(UiBindingTest, DestroyingTheObjectFromItsOwnClickIsSafe) {
  engine::GameObject* go = &box->gameObject();
  UIExtension::AddClick(go, [this, go] {
    got.push_back("bye");
    engine::Object::Destroy(go);
  });
  Tap();
  // Gives the destruction requested inside the click a frame to take effect. After it box and go
  // must not be used, so the object is looked up by name.
  Frames(1);
  EXPECT_EQ(engine::GameObject::Find("box"), nullptr);
  Tap();
  EXPECT_EQ(got, (std::vector<std::string>{"bye"}));
}

}  // namespace
}  // namespace uitest

/*
 * Takes UI components through type registration, cloning, a change of transform and JSON layouts,
 * and checks that their state comes out intact. Two of the tests call RegisterUITypes first
 * because they look types up by name or build them from text; the one that adds an Image to a
 * plain object works without it. The scenes come from the fixture's helpers, which place images by
 * pixel, so expected sizes and hit points can be worked out by hand. The layout test validates the
 * JSON before it instantiates it, and then feeds in two broken layouts for their error texts.
 */
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITypes.h"
#include "tests/engine/ui/UiFixture.h"

namespace uitest {
namespace {

TEST_F(UiFixture, UiTypesAreRegisteredAndCopiedByInstantiate) {
  RegisterUITypes();
  auto& reg = TypeRegistry::Instance();
  // EXPECT rather than ASSERT lets one run report each name that is missing.
  for (const char* name : {"RectTransform", "Canvas", "CanvasScaler", "CanvasGroup", "GraphicRaycaster", "EventSystem",
                           "Image", "RawImage", "Text", "Mask", "RectMask2D", "Outline", "Button", "Toggle",
                           "ToggleGroup", "Slider", "Scrollbar", "ScrollRect", "InputField", "LayoutElement",
                           "HorizontalLayoutGroup", "VerticalLayoutGroup", "GridLayoutGroup", "ContentSizeFitter"})
    EXPECT_NE(reg.Find(name), nullptr) << name;
  // Graphic and Selectable are not in the list above, so IsA has to follow inheritance here, not
  // compare names.
  EXPECT_TRUE(reg.IsA("Image", "Graphic"));
  EXPECT_TRUE(reg.IsA("Button", "Selectable"));

  Texture2D tex(4, 4, "t");
  Sprite sprite("s", Ref<Texture2D>(&tex), Rect(0, 0, 4, 4));
  auto* canvas = MakeCanvas("canvas");
  auto* img = MakeImage("original", canvas, 10, 20, 30, 40);
  img->SetSprite(&sprite);
  // Filled and 0.3 differ from a new image's state (a layout without a type gives Simple), so a
  // clone that merely built a fresh Image would fail below.
  img->SetType(Image::Type::Filled);
  img->SetFillAmount(0.3f);
  auto* button = img->gameObject().AddComponent<Button>();
  // Unlike the sprite, which lies outside the object and stays shared by address, this pointer
  // leads to a component inside the object being cloned. Instantiate must tell the two apart.
  button->SetTargetGraphic(img);
  GameObject* labelGo = GameObject::CreateWith<RectTransform>("label", &img->transform());
  labelGo->AddComponent<Text>()->SetText("Go");

  // The enum is written by name, not as a number. The key here is "type", while layouts use
  // "imageType" for the same property.
  nlohmann::json fields = reg.WriteFields(*img);
  EXPECT_EQ(fields["type"], "Filled");
  EXPECT_FLOAT_EQ(fields["fillAmount"].get<float>(), 0.3f);

  GameObject* copy = Instantiate(img->gameObject(), &canvas->transform());
  auto* copyImg = copy->GetComponent<Image>();
  ASSERT_NE(copyImg, nullptr);
  EXPECT_EQ(copyImg->sprite(), &sprite);
  EXPECT_EQ(copyImg->type(), Image::Type::Filled);
  EXPECT_FLOAT_EQ(copyImg->fillAmount(), 0.3f);
  // MakeImage turned 10, 20, 30, 40 into anchored position (10, 20) and size (30, 40). The clone
  // goes under the same canvas, so the numbers carry over unchanged.
  EXPECT_EQ(copyImg->rectTransform()->sizeDelta(), Vector2(30, 40));
  EXPECT_EQ(copyImg->rectTransform()->anchoredPosition(), Vector2(10, 20));
  EXPECT_EQ(copy->GetComponent<Button>()->targetGraphic(), copyImg);  // remapped into the copy
  EXPECT_EQ(copy->transform().Find("label")->GetComponent<Text>()->text(), "Go");
}

}  // namespace
}  // namespace uitest

namespace uitest {
namespace {

// A plain object starts with an ordinary transform, and adding a graphic replaces it. Parent,
// child link and local position must move to the new one. The checks fetch plain->transform()
// again after AddComponent, since a reference taken earlier could refer to the replaced transform.
TEST_F(UiFixture, AddingAGraphicToAPlainObjectGivesItARectTransformInPlace) {
  auto* canvas = MakeCanvas("canvas");
  GameObject* plain = GameObject::Create("plain", &canvas->transform());
  GameObject* child = GameObject::Create("child", &plain->transform());
  plain->transform().SetLocalPosition({5, 6, 0});
  auto* img = plain->AddComponent<Image>();
  ASSERT_NE(img->rectTransform(), nullptr);
  EXPECT_EQ(&plain->transform(), img->rectTransform());
  EXPECT_EQ(plain->transform().parent(), &canvas->transform());
  EXPECT_EQ(child->transform().parent(), &plain->transform());
  EXPECT_EQ(plain->transform().localPosition(), Vector3(5, 6, 0));
  // The 800x600 screen has its centre at (400, 300), so the image's centre is at (405, 306). The
  // hit also shows that the new transform takes part in layout.
  EXPECT_EQ(HitNames({405, 306}), std::vector<std::string>{"plain"});  // canvas centre + (5, 6)
}

}  // namespace
}  // namespace uitest

#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/ui/Image.h"

namespace uitest {
namespace {

// "type" names a component's kind in a layout, so an image's own type has its own key.
TEST_F(UiFixture, LayoutsSetTheImageTypeUnderItsOwnKey) {
  RegisterUITypes();
  struct Case {
    const char* component;
    Image::Type want;
  };
  const Case cases[] = {
      {R"({"type":"Image"})", Image::Type::Simple},
      {R"({"type":"Image","imageType":"Sliced","fillCenter":false})", Image::Type::Sliced},
      {R"({"type":"Image","imageType":"Filled","fillAmount":0.25})", Image::Type::Filled},
      {R"({"type":"Image","imageType":"Tiled"})", Image::Type::Tiled},
  };
  for (const Case& c : cases) {
    // The case is spliced in as the sole entry of the components array, which is why errors below
    // speak of components[0].
    const std::string json = std::string(R"({"name":"Panel","rect":"stretch","components":[)") + c.component + "]}";
    EXPECT_TRUE(ValidateTemplate("UI/Panel.json", json, nullptr, nullptr).empty()) << c.component;
    auto tpl = ObjectTemplate::FromJson("Panel", json);
    ASSERT_NE(tpl, nullptr);
    GameObject* g = tpl->Instantiate();
    ASSERT_NE(g, nullptr);
    auto* img = g->GetComponent<Image>();
    ASSERT_NE(img, nullptr) << "the kind still comes from \"type\": " << c.component;
    EXPECT_EQ(img->type(), c.want) << c.component;
    // Each pass removes its own panel, so objects do not pile up across the cases.
    Object::DestroyImmediate(g);
  }
  // With no errors this gives an empty string, so the searches below fail as ordinary expectations
  // instead of calling front() on an empty vector.
  auto firstError = [](const char* component) {
    auto errors = ValidateTemplate("UI/Panel.json", std::string(R"({"components":[)") + component + "]}", nullptr, nullptr);
    return errors.empty() ? std::string() : errors.front();
  };
  // A known key with a misspelt value and a key the component lacks must give different messages,
  // both with the path to the field.
  EXPECT_NE(firstError(R"({"type":"Image","imageType":"Slicd"})").find("components[0].imageType: bad value for Image.imageType"),
            std::string::npos);
  EXPECT_NE(firstError(R"({"type":"Text","imageType":"Sliced"})").find("components[0].imageType: unknown field of Text"),
            std::string::npos);
}

}  // namespace
}  // namespace uitest

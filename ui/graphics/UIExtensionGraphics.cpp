// Greying, lighting and flashing through shared materials, and the small
// graphic helpers of UIExtension.

#include "engine/assets/Font.h"
#include "engine/assets/Material.h"
#include "engine/assets/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "framework/services/TestResets.h"
#include "ui/input/UIExtension.h"

namespace GameFramework {

namespace {
// One slot per shared asset, empty until its getter is first called.
struct Caches {
  engine::Ref<engine::Material> gray, markGray, light, flash;
  engine::Ref<engine::Font> font;
};
// The first call also registers the test reset, exactly once through the second static. The reset
// assigns empty slots, so the next getter loads afresh.
Caches& C() {
  static Caches c;
  static bool once = [] {
    TestResets::Add("UIExtension.materials", [] { c = Caches(); });
    return true;
  }();
  (void)once;
  return c;
}
// Loads only while the slot is empty. A load that gives null leaves it empty, so the next call
// tries again.
template <class T>
T* Cached(engine::Ref<T>& slot, const char* path) {
  if (!slot) slot = engine::Resources::Load<T>(path);
  return slot.Get();
}
// A null object gives an empty list, which lets the setters loop without a check of their own.
std::vector<engine::Graphic*> ActiveGraphics(engine::GameObject* go) {
  return go ? go->GetComponentsInChildren<engine::Graphic>(false) : std::vector<engine::Graphic*>{};
}
std::vector<engine::Image*> ActiveImages(engine::GameObject* go) {
  return go ? go->GetComponentsInChildren<engine::Image>(false) : std::vector<engine::Image*>{};
}
}  // namespace

engine::Material* UIExtension::grayMaterial() { return Cached(C().gray, "Materials/UIGray"); }
engine::Material* UIExtension::markGrayMaterial() { return Cached(C().markGray, "Materials/UIMarkGray"); }
engine::Material* UIExtension::lightMaterial() { return Cached(C().light, "Materials/UILight"); }
engine::Material* UIExtension::flashMaterial() { return Cached(C().flash, "Materials/UIFlash"); }
engine::Font* UIExtension::defaultFont() { return Cached(C().font, "Font/SIMHEI"); }
// Graphics that already carry a cached material are not touched; only later getter calls load
// again.
void UIExtension::ResetCaches() { C() = Caches(); }

// Grey, light and flash share the image's one material slot, so the latest call wins. Turning grey
// off puts null there and does not bring back a material set before it.
void UIExtension::SetGray(engine::Image* image, bool gray) {
  if (image) image->SetMaterial(gray ? grayMaterial() : nullptr);
}

// Covers every kind of graphic found, text included. Ungreying enables all shadows on those
// objects, also one that was off before the greying.
void UIExtension::SetGray(engine::GameObject* go, bool gray) {
  auto graphics = ActiveGraphics(go);
  engine::Material* m = gray ? grayMaterial() : nullptr;
  for (auto* g : graphics) {
    // An outline is a shadow too: both are off while grey.
    for (auto* s : g->gameObject().GetComponents<engine::Shadow>()) s->SetEnabled(!gray);
    g->SetMaterial(m);
  }
}

// Reaches images only: the button's texts and shadows keep their look, unlike with the GameObject
// form.
void UIExtension::SetGray(engine::Button* button, bool gray) {
  if (!button) return;
  SetGray(button->gameObject().GetComponent<engine::Image>(), gray);
  for (auto* i : ActiveImages(&button->gameObject())) SetGray(i, gray);
}

void UIExtension::SetGrayByUIMark(engine::Image* image, bool gray) {
  if (image) image->SetMaterial(gray ? markGrayMaterial() : nullptr);
}

// Swaps materials only; shadows and outlines stay as they are.
void UIExtension::SetGrayByUIMark(engine::GameObject* go, bool gray) {
  engine::Material* m = gray ? markGrayMaterial() : nullptr;
  for (auto* g : ActiveGraphics(go)) g->SetMaterial(m);
}

void UIExtension::SetLight(engine::Image* image, bool light, float bright) {
  if (!image) return;
  if (!light) {
    image->SetMaterial(nullptr);
    return;
  }
  // The material may be null if its load failed; the image then gets null and no brightness is
  // written.
  engine::Material* m = lightMaterial();
  image->SetMaterial(m);
  if (m) m->SetFloat("_Bright", bright);  // shared: the last value holds for every lit image
}

// Brightness is fixed at 1.5 here. As the material is shared, an image lit earlier at 1.2 also
// changes to 1.5.
void UIExtension::SetLight(engine::Button* button, bool light) {
  if (!button) return;
  SetLight(button->gameObject().GetComponent<engine::Image>(), light, 1.5f);
  for (auto* i : ActiveImages(&button->gameObject())) SetLight(i, light, 1.5f);
}

void UIExtension::Setflash(engine::Image* image, bool flash) {
  if (image) image->SetMaterial(flash ? flashMaterial() : nullptr);
}

void UIExtension::Setflash(engine::Button* button, bool flash) {
  if (!button) return;
  Setflash(button->gameObject().GetComponent<engine::Image>(), flash);
  for (auto* i : ActiveImages(&button->gameObject())) Setflash(i, flash);
}

// Empties the material slot whatever it holds, so grey and flash end here too.
void UIExtension::CloseAllLight(engine::Image* image) {
  if (image) image->SetMaterial(nullptr);
}

// Replaces alpha and keeps red, green and blue; the value is passed on unclamped.
void UIExtension::SetAlpha(engine::Graphic* graphic, float alpha) {
  if (!graphic) return;
  engine::Color c = graphic->color();
  graphic->SetColor({c.r, c.g, c.b, alpha});
}

// Affects the image on the button's own object, not those of its children. With a threshold of
// 0.3, a spot of alpha 0.2 lets the pointer through and one of 0.5 takes it.
void UIExtension::AlphaUnClick(engine::Button* button) {
  if (!button) return;
  if (auto* image = button->gameObject().GetComponent<engine::Image>()) image->SetAlphaHitTestMinimumThreshold(0.3f);
}

// Fills in a missing font only; one already chosen stays.
void UIExtension::SetDefultFont(engine::Text* text) {
  if (text && !text->font()) text->SetFont(defaultFont());
}

// Direct children in child order, without grandchildren.
std::vector<engine::Transform*> UIExtension::GetChildrenTransform(engine::GameObject* go) {
  std::vector<engine::Transform*> out;
  if (!go) return out;
  for (int i = 0; i < go->transform().childCount(); ++i) out.push_back(go->transform().GetChild(i));
  return out;
}

// The result order is top left, bottom left, top right, bottom right; null gives an empty list.
// Corners are measured around the local origin, so they match the rectangle only when its pivot is
// the centre. A 200 by 100 rectangle starts from (-100, 50), (-100, -50), (100, 50) and (100,
// -50).
std::vector<engine::Vector2> UIExtension::GetRect4ScreenPointPoint(engine::RectTransform* rect) {
  std::vector<engine::Vector2> out;
  if (!rect) return out;
  float w = rect->rect().width, h = rect->rect().height;
  const engine::Vector3 local[4] = {{-w / 2, h / 2, 0}, {-w / 2, -h / 2, 0}, {w / 2, h / 2, 0}, {w / 2, -h / 2, 0}};
  for (const auto& p : local) {
    engine::Vector3 world = rect->TransformPoint(p);
    // World depth is dropped before the projection, so only x and y count.
    out.push_back(engine::RectTransformUtility::WorldToScreenPoint({world.x, world.y, 0}));
  }
  return out;
}

}  // namespace GameFramework

#pragma once
// The framework's extension operations on screen elements: pointer-event
// binders (each replaces its listener field, so the last binding wins), the
// button binder (adds, and sends "GF_UIButtonClick"), value-change binders,
// and the sprite and texture setters (ui/graphics/UIExtensionSprites.cpp).

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/routine/Task.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UIEvent.h"
#include "ui/input/EventListener.h"

namespace engine {
class Button;
class Dropdown;
class Toggle;
class Slider;
class ScrollRect;
class InputField;
class Image;
class RawImage;
class Graphic;
class Text;
class Material;
class Font;
class RectTransform;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace GameFramework {

class YOAssetHandle;

// A click handler that gets a caller-chosen value and the pointer event.
using PointerDataArgDelegate = std::function<void(const std::any& value, engine::PointerEventData& e)>;

class UIExtension {
 public:
  // Pointer binders on an object or on a component's object.
  static void AddClick(engine::GameObject* go, std::function<void()> action);
  static void AddClick(engine::Component* c, std::function<void()> action) { AddClick(ObjectOf(c), std::move(action)); }
  template <class F, class A>
    requires std::is_invocable_v<F, A>
  static void AddClick(engine::GameObject* go, F action, A first) {
    AddClick(go, std::function<void()>([action = std::move(action), first]() { action(first); }));
  }
  template <class F, class A>
    requires std::is_invocable_v<F, A>
  static void AddClick(engine::Component* c, F action, A first) {
    AddClick(ObjectOf(c), std::move(action), std::move(first));
  }
  template <class F, class A, class B>
    requires std::is_invocable_v<F, A, B>
  static void AddClick(engine::GameObject* go, F action, A first, B second) {
    AddClick(go, std::function<void()>([action = std::move(action), first, second]() { action(first, second); }));
  }
  template <class F, class A, class B>
    requires std::is_invocable_v<F, A, B>
  static void AddClick(engine::Component* c, F action, A first, B second) {
    AddClick(ObjectOf(c), std::move(action), std::move(first), std::move(second));
  }
  static void AddClick(engine::GameObject* go, PointerDataArgDelegate callback, std::any value);
  static void AddClick(engine::Component* c, PointerDataArgDelegate callback, std::any value) {
    AddClick(ObjectOf(c), std::move(callback), std::move(value));
  }
  static void AddEnter(engine::GameObject* go, std::function<void()> action);
  static void AddEnter(engine::Component* c, std::function<void()> action) { AddEnter(ObjectOf(c), std::move(action)); }
  static void AddExit(engine::GameObject* go, std::function<void()> action);
  static void AddExit(engine::Component* c, std::function<void()> action) { AddExit(ObjectOf(c), std::move(action)); }
  static void AddDown(engine::GameObject* go, std::function<void()> action);
  static void AddUp(engine::GameObject* go, std::function<void()> action);
  static void AddDragEnd(engine::GameObject* go, std::function<void()> action);

  // Appends to the button's click list: action, then "GF_UIButtonClick" with [button].
  static void AddClick(engine::Button* button, std::function<void()> action);

  // Value-change binders append to the widget's list.
  static void AddChange(engine::Dropdown* dropdown, std::function<void(int)> action);
  static void AddChange(engine::Toggle* toggle, std::function<void(bool, engine::Toggle*)> action);
  static void AddChange(engine::ScrollRect* scroll, std::function<void(engine::Vector2)> action);
  static void AddChange(engine::Slider* slider, std::function<void(float)> action);
  static void AddChange(engine::InputField* input, std::function<void(const std::string&)> action);

  // Sprites of "UIAtlas/" + atlas + ".spriteatlas"; set when the load completes.
  static void SetSprite(engine::Image* image, const std::string& spriteName, const std::string& uiAtlas,
                        bool autoSetSize = false);
  static void SetSpriteNow(engine::Image* image, const std::string& spriteName, const std::string& uiAtlas,
                           bool autoSetSize = false);
  static void SetSpriteImage(engine::SpriteRenderer* renderer, const std::string& spriteName,
                             const std::string& uiAtlas);
  // Package pipeline only; otherwise an error and nothing is loaded. The
  // handle holds the atlas until released (autoRelease: once the sprite is set).
  static std::shared_ptr<YOAssetHandle> SetSpriteForNewRes(engine::Image* image, const std::string& spriteName,
                                                           const std::string& uiAtlas, bool autoSetSize,
                                                           bool autoRelease);
  static std::shared_ptr<YOAssetHandle> SetSpriteImageForNewRes(engine::SpriteRenderer* renderer,
                                                                const std::string& spriteName,
                                                                const std::string& uiAtlas, bool autoSetSize,
                                                                bool autoRelease);
  // Single textures by name.
  static void SetTexturesSprite(engine::Image* image, const std::string& assetBundleName, bool autoSetSize = false);
  static void SetTextures(engine::RawImage* rawImage, const std::string& imgName);
  // From the shared sprite bundle, in either pipeline.
  static void SetTexturesSpriteForAll(engine::Image* image, const std::string& assetBundleName, bool autoSetSize = false);
  // As SetTextures; the task completes once the texture (or none) is set.
  static engine::Task<> SetTexturesAwait(engine::RawImage* rawImage, std::string imgName);

  // Shared special materials (ui/graphics/UIExtensionGraphics.cpp): true
  // applies the material, false sets none.
  static void SetGray(engine::Image* image, bool gray);
  static void SetGray(engine::GameObject* go, bool gray);
  static void SetGray(engine::Button* button, bool gray);
  static void SetGrayButton(engine::Button*, bool) {}
  static void SetGrayByUIMark(engine::Image* image, bool gray);
  static void SetGrayByUIMark(engine::GameObject* go, bool gray);
  static void SetLight(engine::Image* image, bool light, float bright = 1.5f);
  static void SetLight(engine::Button* button, bool light);
  static void Setflash(engine::Image* image, bool flash);
  static void Setflash(engine::Button* button, bool flash);
  static void CloseAllLight(engine::Image* image);
  // Only the alpha of the graphic's colour changes.
  static void SetAlpha(engine::Graphic* graphic, float alpha);
  static void AlphaUnClick(engine::Button* button);
  static void SetDefultFont(engine::Text* text);
  static std::vector<engine::Transform*> GetChildrenTransform(engine::GameObject* go);
  // Corners top-left, bottom-left, top-right, bottom-right of a rectangle of
  // the same size centred on the pivot, on the screen.
  static std::vector<engine::Vector2> GetRect4ScreenPointPoint(engine::RectTransform* rect);
  template <class T>
  static void Dispose(std::vector<T>& list) {
    for (auto& e : list)
      if (e) e->Dispose();
    list.clear();
  }
  // The cached materials and font (loaded on first need from the built-in resources).
  static engine::Material* grayMaterial();
  static engine::Material* markGrayMaterial();
  static engine::Material* lightMaterial();
  static engine::Material* flashMaterial();
  static engine::Font* defaultFont();
  static void ResetCaches();

 private:
  static engine::GameObject* ObjectOf(engine::Component* c) { return c ? &c->gameObject() : nullptr; }
};

// Leaves exactly one code listener on a button's click list, or on a parameterless event list.
class ButtonExtension {
 public:
  static void AddRemoveListener(engine::Button* button, std::function<void()> action);
  static void AddRemoveListener(engine::UIEvent<>& list, std::function<void()> action);
};

}  // namespace GameFramework

#pragma once
// The root of the view model: a plain object bound to one screen object
// built from a layout. Binding reads the layout's outlets and runs the hooks
// in a fixed order; views are shown and hidden by local scale.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "framework/CLog.h"
#include "framework/base/TypeName.h"

namespace engine {
class Image;
class SpriteRenderer;
}

namespace GameFramework {

class YOAssetHandle;

class UIObject {
 public:
  UIObject() = default;
  // The view's sprites go with it.
  virtual ~UIObject();
  UIObject(const UIObject&) = delete;
  UIObject& operator=(const UIObject&) = delete;

  // Hooks and operations in the order of the model.
  virtual void Awake() {}
  virtual void VisibleBefore(bool visible) {}
  virtual void Initialize() {}
  virtual void InitializeComponent() {}
  virtual void SetVisible(bool visible);
  virtual void Dispose();
  virtual void Normalize();
  virtual void InitializeSkin() {}
  virtual void VisibleImp(bool visible);

  void initGameObject(engine::GameObject* go);

  engine::GameObject* Get(const std::string& name) const;
  template <class T>
  T* Get(const std::string& name) const {
    engine::GameObject* g = Get(name);
    return g ? g->GetComponent<T>() : nullptr;
  }
  // Component T of the child at `path` under parent (the view's own transform by default).
  template <class T>
  T* GetComponen(const std::string& path, engine::Transform* parent = nullptr) const {
    engine::Transform* p = parent ? parent : transform();
    engine::Transform* child = p ? p->Find(path) : nullptr;
    T* found = child ? child->gameObject().GetComponent<T>() : nullptr;
    if (!found) {
      CLog::Error("父对象[" + (p ? p->gameObject().Name() : std::string()) + "],子路径[" + path + "]下未找到[" +
                  TypeLabel<T>() + "]类型的对象");
    }
    return found;
  }
  template <class T>
  T* GetComponen(const std::string& path, engine::Component* parent) const {
    return GetComponen<T>(path, parent ? &parent->transform() : nullptr);
  }
  template <class T>
  T* GetComponen(const std::string& path, engine::GameObject* parent) const {
    return GetComponen<T>(path, parent ? &parent->transform() : nullptr);
  }

  // Package pipeline only: the sprite's handle is kept under the widget (a
  // widget's older handle is released) until the view is disposed or
  // ReleaseDynamicResLoad runs.
  void SetSprite(engine::Image* image, const std::string& spriteName, const std::string& uiAtlas,
                 bool autoSetSize = false);
  void SetSprite(engine::SpriteRenderer* renderer, const std::string& spriteName, const std::string& uiAtlas,
                 bool autoSetSize = false);
  // Releases every kept handle and has the package unload what nothing holds.
  void ReleaseDynamicResLoad();
  size_t DynamicHandleCount() const { return dynamicHandles_ ? dynamicHandles_->size() : 0; }

  void HideAllObject();
  void ShowObject(const std::vector<engine::GameObject*>& objects);
  bool IsVisible() const { return isVisible_; }
  bool IsDisposed() const { return isDispose_; }
  bool IsInstance() const { return isInstance_; }

  engine::GameObject* gameObject() const { return gameObject_.Get(); }
  engine::Transform* transform() const { return transform_.Get(); }
  engine::RectTransform* rectTransform() const { return rectTransform_.Get(); }
  const std::map<std::string, engine::Ref<engine::GameObject>>& objectList() const { return objectList_; }

 protected:
  template <class T>
  static std::string TypeLabel() {
    const std::string& full = TypeName::Of<T>();
    size_t dot = full.rfind('.');
    return dot == std::string::npos ? full : full.substr(dot + 1);
  }
  std::map<std::string, engine::Ref<engine::GameObject>> objectList_;
  engine::Ref<engine::GameObject> gameObject_;
  engine::Ref<engine::Transform> transform_;
  engine::Ref<engine::RectTransform> rectTransform_;
  bool isVisible_ = true;
  bool isInstance_ = false;
  bool isDispose_ = false;

 private:
  void KeepHandle(const engine::Component* widget, std::shared_ptr<YOAssetHandle> handle);
  void ReleaseDynamicHandles();
  // Widget → handle of the sprite set through SetSprite; made on first use.
  std::unique_ptr<std::map<const engine::Component*, std::shared_ptr<YOAssetHandle>>> dynamicHandles_;
};

// Shows or hides by scale, keeping the object active.
void SetVisibleByScale(engine::GameObject* go, bool visible);

}  // namespace GameFramework

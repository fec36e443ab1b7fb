#include "ui/core/UIObject.h"

#include "framework/settings/AppSetting.h"
#include "ui/core/UIOutlet.h"
#include "ui/input/UIExtension.h"

namespace GameFramework {

void SetVisibleByScale(engine::GameObject* go, bool visible) {
  if (!go) return;
  if (!go->activeSelf()) go->SetActive(true);
  float s = visible ? 1.0f : 0.0f;
  go->transform().SetLocalScale({s, s, s});
}

void UIObject::SetVisible(bool visible) {
  VisibleBefore(visible);
  VisibleImp(visible);
  isVisible_ = visible;
}

void UIObject::Dispose() {
  gameObject_ = nullptr;
  transform_ = nullptr;
  objectList_.clear();
  isDispose_ = true;
}

void UIObject::Normalize() {
  if (auto* t = transform()) t->SetLocalScale({1, 1, 1});
}

void UIObject::VisibleImp(bool visible) {
  if (gameObject()) SetVisibleByScale(gameObject(), visible);
}

void UIObject::initGameObject(engine::GameObject* go) {
  gameObject_ = go;
  transform_ = go ? &go->transform() : nullptr;
  Normalize();
  rectTransform_ = go ? dynamic_cast<engine::RectTransform*>(&go->transform()) : nullptr;
  if (go) {
    if (auto* outlet = go->GetComponent<UIOutlet>()) {
      for (const auto& info : outlet->OutletInfos()) {
        if (objectList_.count(info.Name)) {
          CLog::Error("UIOutlet重复的名字:" + info.Name);
          continue;
        }
        objectList_[info.Name] = engine::Ref<engine::GameObject>(dynamic_cast<engine::GameObject*>(info.Object.Get()));
      }
    }
    go->SetActive(true);
  }
  isInstance_ = true;
  InitializeComponent();
  Initialize();
  SetVisible(isVisible_);
  InitializeSkin();
  Awake();
}

engine::GameObject* UIObject::Get(const std::string& name) const {
  auto it = objectList_.find(name);
  if (it == objectList_.end() || !it->second) {
    CLog::Error("未找到GameObject对象,请在UIOutlet中设置:" + name);
    return nullptr;
  }
  return it->second.Get();
}

void UIObject::SetSprite(engine::Image* image, const std::string& spriteName, const std::string& uiAtlas,
                         bool autoSetSize) {
  if (!AppSetting::UseNewRes()) {
    CLog::Error("仅支持新资源加载");
    return;
  }
  UIExtension::SetSprite(image, spriteName, uiAtlas, autoSetSize);
}

void UIObject::HideAllObject() {
  for (auto& [name, obj] : objectList_) SetVisibleByScale(obj.Get(), false);
}

void UIObject::ShowObject(const std::vector<engine::GameObject*>& objects) {
  for (auto* g : objects) SetVisibleByScale(g, true);
}

}  // namespace GameFramework

/*
 * Binds a script object to an instantiated layout: initGameObject collects the named objects from
 * its outlet, runs the initialisation hooks and applies the visibility kept in isVisible_, which
 * may have been set before the layout arrived. SetSprite stores asset handles in dynamicHandles_,
 * one per widget, and they stay there until replaced or until Dispose, the destructor or
 * ReleaseDynamicResLoad releases them.
 */
#include "ui/core/UIObject.h"

#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"
#include "framework/settings/AppSetting.h"
#include "resources/package/NewResLoadHelper.h"
#include "ui/core/UIOutlet.h"
#include "ui/input/UIExtension.h"

namespace GameFramework {

void SetVisibleByScale(engine::GameObject* go, bool visible) {
  if (!go) return;
  // Hiding means scale zero on an active object, so even a hide switches an inactive object on.
  if (!go->activeSelf()) go->SetActive(true);
  float s = visible ? 1.0f : 0.0f;
  go->transform().SetLocalScale({s, s, s});
}

void UIObject::SetVisible(bool visible) {
  VisibleBefore(visible);
  VisibleImp(visible);
  isVisible_ = visible;
}

UIObject::~UIObject() { ReleaseDynamicHandles(); }

void UIObject::Dispose() {
  ReleaseDynamicHandles();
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
        // The first entry of a name wins. An entry that is not a GameObject is stored as an empty
        // reference, and Get then reports it as missing.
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
  // Must follow Normalize, which would put a hidden object's scale back to one. The skin and Awake
  // hooks run with the visibility already applied.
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
  KeepHandle(image, UIExtension::SetSpriteForNewRes(image, spriteName, uiAtlas, autoSetSize, false));
}

void UIObject::SetSprite(engine::SpriteRenderer* renderer, const std::string& spriteName, const std::string& uiAtlas,
                         bool autoSetSize) {
  if (!AppSetting::UseNewRes()) {
    CLog::Error("仅支持新资源加载");
    return;
  }
  KeepHandle(renderer, UIExtension::SetSpriteImageForNewRes(renderer, spriteName, uiAtlas, autoSetSize, false));
}

void UIObject::KeepHandle(const engine::Component* widget, std::shared_ptr<YOAssetHandle> handle) {
  if (!widget) return;
  if (!dynamicHandles_) dynamicHandles_ = std::make_unique<std::map<const engine::Component*, std::shared_ptr<YOAssetHandle>>>();
  auto& slot = (*dynamicHandles_)[widget];
  // A second sprite on the same widget replaces the first one's handle. The caller has already
  // requested the new handle by the time the old one is released.
  if (slot) slot->Release();
  slot = std::move(handle);
}

void UIObject::ReleaseDynamicHandles() {
  if (!dynamicHandles_) return;
  for (auto& [widget, handle] : *dynamicHandles_)
    if (handle) handle->Release();
  // Dropping the map makes a second call do nothing, as when the destructor follows Dispose.
  dynamicHandles_.reset();
}

void UIObject::ReleaseDynamicResLoad() {
  if (!dynamicHandles_) return;
  // The handles go first, since assets they still hold would not count as unused in the unload
  // below.
  ReleaseDynamicHandles();
  NewResLoadHelper::UnloadUnusedAssets();
}

void UIObject::HideAllObject() {
  // A listed object that has since been destroyed yields null here, which SetVisibleByScale
  // ignores.
  for (auto& [name, obj] : objectList_) SetVisibleByScale(obj.Get(), false);
}

void UIObject::ShowObject(const std::vector<engine::GameObject*>& objects) {
  for (auto* g : objects) SetVisibleByScale(g, true);
}

}  // namespace GameFramework

/*
 * Creates, shows, hides and destroys pooled instances; each step does nothing when its asset or
 * target is null.
 */
#include "framework/pools/UIFormObject.h"

namespace GameFramework {

engine::GameObject* UIFormHelper::InstantiateUIForm(const engine::GameObject* asset) {
  return asset ? engine::Instantiate(*asset) : nullptr;
}

void UIFormHelper::ReleaseUIForm(const engine::GameObject*, engine::GameObject* instance) {
  if (instance) engine::Object::Destroy(instance);
}

void UIFormObject::OnSpawn() {
  engine::GameObject* go = target_.Get();
  if (!go) return;
  // Before the first unspawn no parent is recorded, so the object stays where it is.
  if (lastParent_) go->transform().SetParent(lastParent_.Get(), false);
  go->SetActive(true);
}

void UIFormObject::OnUnspawn() {
  engine::GameObject* go = target_.Get();
  if (!go) return;
  // The parent must be read before the move below, or the pool root would be recorded instead.
  lastParent_ = go->transform().parent();
  go->SetActive(false);
  go->transform().SetParent(poolRoot_.Get(), false);
}

void UIFormObject::Release() {
  UIFormHelper::ReleaseUIForm(formAsset_, target_.Get());
}

}  // namespace GameFramework

#include "framework/pools/UIFormObject.h"

namespace GameFramework {

void UIFormObject::OnSpawn() {
  engine::GameObject* go = target_.Get();
  if (!go) return;
  if (lastParent_) go->transform().SetParent(lastParent_.Get(), false);
  go->SetActive(true);
}

void UIFormObject::OnUnspawn() {
  engine::GameObject* go = target_.Get();
  if (!go) return;
  lastParent_ = go->transform().parent();
  go->SetActive(false);
  go->transform().SetParent(poolRoot_.Get(), false);
}

void UIFormObject::Release() {
  // The helper's release: destroy the instance (the asset stays).
  if (engine::GameObject* go = target_.Get()) engine::Object::Destroy(go);
}

}  // namespace GameFramework

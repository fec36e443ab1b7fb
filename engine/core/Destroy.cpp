// Object::Destroy, DestroyImmediate and DontDestroyOnLoad.
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {

// A null or already dead object is ignored, so callers need not check first.
void Object::Destroy(Object* object, float delay) {
  if (!object || !object->IsAlive()) return;
  Lifecycle::QueueDestroy(object, delay);
}

void Object::DestroyImmediate(Object* object) {
  if (!object || !object->IsAlive()) return;
  Lifecycle::DestroyNow(object);
}

void Object::DontDestroyOnLoad(Object* object) {
  if (!object || !object->IsAlive()) return;
  GameObject* g = dynamic_cast<GameObject*>(object);
  // A component stands for the object it is attached to; an unattached one leaves g null and the
  // call ends without effect.
  if (auto* c = dynamic_cast<Component*>(object); c && c->IsAttached()) g = &c->gameObject();
  if (!g) return;
  Transform& root = *g->transform().root();
  GameObject& top = root.gameObject();
  if (&top != g) Debug::LogWarning("DontDestroyOnLoad only works for root GameObjects; moving the root '" + top.Name() + "'");
  Scene* keep = SceneManager::DontDestroyOnLoadScene();
  Scene* from = top.scene_;
  if (from == keep || !from) return;
  for (auto it = from->roots_.begin(); it != from->roots_.end(); ++it) {
    if (it->get() == &top) {
      // Taken out of the slot before the erase, since erasing a unique_ptr that still owned the
      // object would delete it.
      auto owned = std::move(*it);
      from->roots_.erase(it);
      keep->roots_.push_back(std::move(owned));
      break;
    }
  }
  // Descendants hold their own scene pointer, so moving the root's ownership alone would leave
  // them naming the old scene.
  top.SetSceneRecursive(keep);
}

}  // namespace engine

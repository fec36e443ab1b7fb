/*
 * Forwards a component's name, tag and messages to its owning object, and takes the component
 * apart when it is destroyed. Destruction sends the closing callbacks first, then unregisters the
 * behaviour, marks it destroyed and finally frees it from the owner's list.
 */
#include "engine/core/Component.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

Component::~Component() = default;

// Needs an attached component; unlike Name and tag, there is no fallback for a null owner.
Transform& Component::transform() const { return gameObject_->transform(); }

const std::string& Component::Name() const { return gameObject_ ? gameObject_->Name() : Object::Name(); }

void Component::SetName(std::string name) {
  if (gameObject_)
    gameObject_->SetName(std::move(name));
  else
    Object::SetName(std::move(name));
}

const std::string& Component::tag() const {
  static const std::string untagged = "Untagged";
  return gameObject_ ? gameObject_->tag() : untagged;
}

bool Component::CompareTag(const std::string& tag) const { return this->tag() == tag; }

void Component::SendMessage(const std::string& method, const std::any& arg) const {
  if (gameObject_) gameObject_->SendMessage(method, arg);
}

std::string Component::TypeName() const {
  const TypeInfo* info = TypeRegistry::Instance().FindFor(*this);
  return info ? info->name : std::string();
}

void Component::DestroyObject() {
  GameObject* owner = gameObject_;
  if (!owner) {
    MarkDestroyed();
    return;
  }
  // The transform is refused before any state changes, so the object stays whole.
  if (owner->transform_ == this) {
    Debug::LogError("Can't destroy Transform component of '" + owner->Name() +
                    "'. If you want to destroy the game object, please call 'Destroy' on the game object instead.");
    return;
  }
  // The callbacks below can destroy the owner and this component with it; the Ref tells afterwards
  // whether this is still alive.
  Ref<Component> self(this);
  if (auto* b = dynamic_cast<Behaviour*>(this)) {
    if (b->destroying_) return;
    // Set before the callbacks, so a destroy requested from inside them returns at once.
    b->destroying_ = true;
    if (b->enableSent_) {
      // Cleared before the call, so OnDisable answers each OnEnable once.
      b->enableSent_ = false;
      try {
        b->OnDisable();
      } catch (const std::exception& e) {
        Debug::LogException(e);
      }
    }
    // A behaviour that never woke gets no OnDestroy.
    if (b->awoken_) {
      try {
        b->OnDestroy();
      } catch (const std::exception& e) {
        Debug::LogException(e);
      }
    }
    Lifecycle::Unregister(b);
  }
  if (!self) return;  // already gone with its object
  MarkDestroyed();
  auto& list = owner->components_;
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->get() == this) {
      // Ownership leaves the list before the entry is erased, so the destructor runs when the list
      // is already consistent.
      std::unique_ptr<Component> doomed = std::move(*it);
      list.erase(it);
      return;  // doomed deletes this
    }
  }
}

}  // namespace engine

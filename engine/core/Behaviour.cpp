/*
 * Connects a behaviour's enabled switch to the Lifecycle registry and delivers named messages to
 * handlers held in a per-instance table. Handlers of each argument shape are wrapped into one
 * std::any signature, so ReceiveMessage can call them alike. Registering a name again replaces its
 * earlier handler.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Debug.h"
#include "engine/core/Lifecycle.h"

namespace engine {

Behaviour::~Behaviour() { Lifecycle::Unregister(this); }

void Behaviour::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  Lifecycle::Reconcile(this);
}

bool Behaviour::isActiveAndEnabled() const {
  // IsAttached comes first because gameObject() dereferences the owner pointer.
  return enabled_ && IsAttached() && gameObject().activeInHierarchy();
}

void Behaviour::RegisterMessage(const std::string& name, std::function<void()> fn) {
  messages_[name] = [fn = std::move(fn)](const std::any&) { fn(); };
}

void Behaviour::RegisterMessage(const std::string& name, std::function<void(const std::string&)> fn) {
  messages_[name] = [fn = std::move(fn), name](const std::any& arg) {
    if (!arg.has_value()) {
      fn(std::string());
    } else if (auto* s = std::any_cast<std::string>(&arg)) {
      fn(*s);
    } else if (auto* c = std::any_cast<const char*>(&arg)) {
      // A null pointer becomes an empty string, since building std::string from null is undefined.
      fn(*c ? std::string(*c) : std::string());
    } else {
      Debug::LogWarning("SendMessage " + name + ": the receiver takes a string argument");
    }
  };
}

void Behaviour::RegisterMessageAny(const std::string& name, std::function<void(const std::any&)> fn) {
  messages_[name] = std::move(fn);
}

void Behaviour::UnregisterMessage(const std::string& name) { messages_.erase(name); }

bool Behaviour::ReceiveMessage(const std::string& name, const std::any& arg) {
  auto it = messages_.find(name);
  if (it == messages_.end()) return false;
  // Erasing the table entry would otherwise destroy the function while it runs.
  auto fn = it->second;  // the handler may unregister itself
  try {
    fn(arg);
  } catch (const std::exception& e) {
    Debug::LogException(e);
  }
  // True means a handler was found, even if it threw.
  return true;
}

}  // namespace engine

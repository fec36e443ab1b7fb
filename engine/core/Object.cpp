#include "engine/core/Object.h"

#include <atomic>
#include <map>
#include <mutex>

namespace engine {

namespace {
std::atomic<int> g_nextInstanceId{1};

// Objects by instance id, so a walk meets them oldest first. Assets may be
// made off the main thread, hence the lock.
struct Registry {
  std::mutex lock;
  std::map<int, Object*> objects;
};
Registry& Objects() {
  static Registry* registry = new Registry;  // outlives every static object
  return *registry;
}
}  // namespace

Object::Object(std::string name)
    : name_(std::move(name)), instanceId_(g_nextInstanceId++), life_(std::make_shared<detail::Life>()) {
  life_->object = this;
  Registry& r = Objects();
  std::lock_guard<std::mutex> hold(r.lock);
  r.objects.emplace_hint(r.objects.end(), instanceId_, this);  // ids grow: mostly the last place
}

Object::~Object() {
  life_->alive = false;
  life_->object = nullptr;
  Registry& r = Objects();
  std::lock_guard<std::mutex> hold(r.lock);
  r.objects.erase(instanceId_);
}

std::int64_t Object::RuntimeMemorySize() const {
  return static_cast<std::int64_t>(sizeof(Object) + name_.capacity());
}

std::vector<Object*> Object::AllObjects() {
  Registry& r = Objects();
  std::lock_guard<std::mutex> hold(r.lock);
  std::vector<Object*> out;
  out.reserve(r.objects.size());
  for (const auto& entry : r.objects) out.push_back(entry.second);
  return out;
}

}  // namespace engine

#include "platform/JavaMessageQueue.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"

namespace platform {

JavaMessageQueue& JavaMessageQueue::Instance() {
  static JavaMessageQueue* queue = [] {
    auto* q = new JavaMessageQueue();
    engine::FrameLoop::Instance().AddSystem(engine::FramePhase::EarlyUpdate, [] { Instance().DeliverDue(); });
    engine::FrameLoop::Instance().AddResetHandler([] { Instance().Reset(); });
    return q;
  }();
  return *queue;
}

void JavaMessageQueue::Post(std::string objectName, std::string methodName, std::string message, int delayFrames) {
  Post(JavaMessage{std::move(objectName), std::move(methodName), std::move(message), delayFrames});
}

void JavaMessageQueue::Post(JavaMessage message) {
  message.delayFrames = std::max(0, message.delayFrames);
  std::lock_guard g(lock_);
  queue_.push_back(std::move(message));
}

std::size_t JavaMessageQueue::Pending() const {
  std::lock_guard g(lock_);
  return queue_.size();
}

void JavaMessageQueue::DeliverDue() {
  std::vector<JavaMessage> due;
  Deliverer deliver;
  {
    std::lock_guard g(lock_);
    std::vector<JavaMessage> waiting;
    for (auto& m : queue_) {
      if (m.delayFrames <= 0) {
        due.push_back(std::move(m));
      } else {
        --m.delayFrames;
        waiting.push_back(std::move(m));
      }
    }
    queue_ = std::move(waiting);
    deliver = deliverer_;
  }
  // Outside the lock: a receiver may post again (delivered next time).
  for (auto& m : due) {
    if (deliver) {
      deliver(m);
    } else {
      DeliverToObject(m);
    }
  }
}

bool JavaMessageQueue::DeliverToObject(const JavaMessage& m) {
  engine::GameObject* target = engine::GameObject::Find(m.objectName);
  if (!target) {
    engine::Debug::LogWarning("Java message " + m.methodName + " dropped: no object named \"" + m.objectName + "\"");
    return false;
  }
  target->SendMessage(m.methodName, std::string(m.message));
  return true;
}

void JavaMessageQueue::SetDeliverer(Deliverer deliverer) {
  std::lock_guard g(lock_);
  deliverer_ = std::move(deliverer);
}

void JavaMessageQueue::Reset() {
  std::lock_guard g(lock_);
  queue_.clear();
  deliverer_ = nullptr;
}

}  // namespace platform

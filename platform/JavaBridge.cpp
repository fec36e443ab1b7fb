#include "platform/JavaBridge.h"

#include "engine/core/FrameLoop.h"
#include "platform/DesktopJavaLayer.h"

namespace platform {

namespace {
// The engine's reset forgets the bridge, an installed one too, so the next
// call finds the desktop layer again.
std::unique_ptr<JavaBridge>& Slot() {
  static std::unique_ptr<JavaBridge> bridge;
  [[maybe_unused]] static const bool reset = [] {
    engine::FrameLoop::Instance().AddResetHandler([] { Slot().reset(); });
    return true;
  }();
  return bridge;
}
}  // namespace

JavaValue JavaObject::CallStatic(const std::string& method, const std::vector<JavaValue>& args,
                                 JavaType result) const {
  return bridge_->CallStatic(className_, method, args, result);
}

void JavaObject::CallStaticVoid(const std::string& method, const std::vector<JavaValue>& args) const {
  bridge_->CallStatic(className_, method, args, JavaType::Void);
}

void JavaBridge::CallStaticVoid(const std::string& className, const std::string& methodName,
                                const std::vector<JavaValue>& args) {
  CallStatic(className, methodName, args, JavaType::Void);
}

std::optional<JavaObject> JavaBridge::NewObject(const std::string& className) {
  if (!CreateInstance(className)) return std::nullopt;
  return JavaObject(*this, className);
}

JavaBridge& JavaBridge::Current() {
  auto& slot = Slot();
  if (!slot) slot = std::make_unique<DesktopJavaLayer>();
  return *slot;
}

void JavaBridge::Install(std::unique_ptr<JavaBridge> bridge) { Slot() = std::move(bridge); }

}  // namespace platform

#include "sdk/core/android/AndroidClass.h"

#include <optional>

#include "framework/services/TestResets.h"
#include "sdk/core/root/ZanthSDKManager.h"

namespace ZanthSDK {

namespace {

void RegisterReset() {
  static bool registered = [] {
    GameFramework::TestResets::Add("ZanthSDK.AndroidClass", [] {
      AndroidClass::Reset();
      ZanthSDKManager::useCommonGameActHelper = true;
    });
    return true;
  }();
  (void)registered;
}

platform::JavaBridge* cacheBridge = nullptr;

platform::JavaObject Made(std::optional<platform::JavaObject>& slot, const char* cls) {
  if (slot) return *slot;
  std::optional<platform::JavaObject> made = platform::JavaBridge::Current().NewObject(cls);
  if (!made) throw platform::JavaException(std::string("java.lang.ClassNotFoundException: ") + cls);
  slot = made;
  return *made;
}

}  // namespace

AndroidClass::Cached& AndroidClass::Objects(bool forCall) {
  static Cached objects;
  RegisterReset();
  if (!forCall) return objects;
  // An object belongs to the bridge that made it.
  platform::JavaBridge& bridge = platform::JavaBridge::Current();
  if (cacheBridge != &bridge) {
    objects = {};
    cacheBridge = &bridge;
  }
  return objects;
}

platform::JavaObject AndroidClass::GameCommonActHelper_javaClass() {
  return Made(Objects().m_GameCommonActHelper, CommonGameActHelperClass);
}

platform::JavaObject AndroidClass::Get(std::optional<platform::JavaObject> Cached::*field, const char* ownClass) {
  if (ZanthSDKManager::useCommonGameActHelper) return GameCommonActHelper_javaClass();
  return Made(Objects().*field, ownClass);
}

platform::JavaObject AndroidClass::GameActHelper() { return Get(&Cached::GameActHelper_javaClass, GameActHelperClass); }
platform::JavaObject AndroidClass::BaseActivityHelper() {
  return Get(&Cached::BaseActivityHelper_javaClass, BaseActivityHelperClass);
}
platform::JavaObject AndroidClass::UserAppHelper() { return Get(&Cached::UserAppHelper_javaClass, UserAppHelperClass); }
platform::JavaObject AndroidClass::AdsManagerTemplate() {
  return Get(&Cached::AdsManagerTemplate_javaClass, AdsManagerTemplateClass);
}
platform::JavaObject AndroidClass::Cocos2dxAdsViewHelper() {
  return Get(&Cached::Cocos2dxAdsViewHelper_javaClass, Cocos2dxAdsViewHelperClass);
}
platform::JavaObject AndroidClass::FeedAdsGameHelper() {
  return Get(&Cached::FeedAdsGameHelper_javaClass, FeedAdsGameHelperClass);
}
platform::JavaObject AndroidClass::AdsManager() { return Get(&Cached::AdsManager_javaClass, AdsManagerClass); }
platform::JavaObject AndroidClass::ShareHelper() { return Get(&Cached::ShareHelper_javaClass, ShareHelperClass); }

void AndroidClass::Reset() {
  Objects(false) = {};
  cacheBridge = nullptr;
}

}  // namespace ZanthSDK

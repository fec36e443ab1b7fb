#include "sdk/core/android/AndroidClass.h"

#include <optional>

#include "framework/services/TestResets.h"
#include "sdk/core/root/ZanthSDKManager.h"

namespace ZanthSDK {

namespace {

struct Cache {
  platform::JavaBridge* bridge = nullptr;
  std::map<std::string, platform::JavaObject> objects;
};

Cache& TheCache() {
  static Cache cache;
  static bool registered = [] {
    GameFramework::TestResets::Add("ZanthSDK.AndroidClass", [] {
      AndroidClass::Reset();
      ZanthSDKManager::useCommonGameActHelper = true;
    });
    return true;
  }();
  (void)registered;
  return cache;
}

}  // namespace

platform::JavaObject AndroidClass::Get(const char* ownClass) {
  const std::string cls = ZanthSDKManager::useCommonGameActHelper ? CommonGameActHelperClass : ownClass;
  auto& cache = TheCache();
  platform::JavaBridge& bridge = platform::JavaBridge::Current();
  // An object belongs to the bridge that made it.
  if (cache.bridge != &bridge) {
    cache.objects.clear();
    cache.bridge = &bridge;
  }
  auto it = cache.objects.find(cls);
  if (it != cache.objects.end()) return it->second;
  std::optional<platform::JavaObject> made = bridge.NewObject(cls);
  if (!made) throw platform::JavaException("java.lang.ClassNotFoundException: " + cls);
  cache.objects.emplace(cls, *made);
  return *made;
}

platform::JavaObject AndroidClass::GameActHelper() { return Get(GameActHelperClass); }
platform::JavaObject AndroidClass::BaseActivityHelper() { return Get(BaseActivityHelperClass); }
platform::JavaObject AndroidClass::UserAppHelper() { return Get(UserAppHelperClass); }
platform::JavaObject AndroidClass::AdsManagerTemplate() { return Get(AdsManagerTemplateClass); }
platform::JavaObject AndroidClass::Cocos2dxAdsViewHelper() { return Get(Cocos2dxAdsViewHelperClass); }
platform::JavaObject AndroidClass::FeedAdsGameHelper() { return Get(FeedAdsGameHelperClass); }
platform::JavaObject AndroidClass::AdsManager() { return Get(AdsManagerClass); }
platform::JavaObject AndroidClass::ShareHelper() { return Get(ShareHelperClass); }

void AndroidClass::Reset() {
  auto& cache = TheCache();
  cache.objects.clear();
  cache.bridge = nullptr;
}

}  // namespace ZanthSDK

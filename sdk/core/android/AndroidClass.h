#pragma once
// The Java helper objects of the SDK, each created once and kept. While the
// root's switch useCommonGameActHelper is on every getter gives the one
// common helper, so every call of the game lands on one class. A helper that
// cannot be created stays unset (the next call tries again) and the call
// fails as a missing class does.

#include <optional>
#include <string>

#include "platform/JavaBridge.h"

namespace ZanthSDK {

class AndroidClass {
 public:
  static constexpr const char* CommonGameActHelperClass = "com.common.game.GameActHelper";
  static constexpr const char* GameActHelperClass = "com.fennick.game.GameActHelper";
  static constexpr const char* BaseActivityHelperClass = "com.fennick.common.BaseActivityHelper";
  static constexpr const char* UserAppHelperClass = "com.fennick.common.UserAppHelper";
  static constexpr const char* AdsManagerTemplateClass = "com.fennick.ad.AdsManagerTemplate";
  static constexpr const char* Cocos2dxAdsViewHelperClass = "com.fennick.game.feed.Cocos2dxAdsViewHelper";
  static constexpr const char* FeedAdsGameHelperClass = "com.fennick.game.feed.FeedAdsGameHelper";
  static constexpr const char* AdsManagerClass = "com.fennick.ad.AdsManager";
  static constexpr const char* ShareHelperClass = "com.fennick.game.helper.ShareHelper";

  static platform::JavaObject GameActHelper();
  static platform::JavaObject BaseActivityHelper();
  static platform::JavaObject UserAppHelper();
  static platform::JavaObject AdsManagerTemplate();
  static platform::JavaObject Cocos2dxAdsViewHelper();
  static platform::JavaObject FeedAdsGameHelper();
  static platform::JavaObject AdsManager();
  static platform::JavaObject ShareHelper();

  // Forgets every object (tests; also when the bridge in use changes).
  static void Reset();

 private:
  struct Cached {
    std::optional<platform::JavaObject> m_GameCommonActHelper, GameActHelper_javaClass, BaseActivityHelper_javaClass,
        UserAppHelper_javaClass, AdsManagerTemplate_javaClass, Cocos2dxAdsViewHelper_javaClass,
        FeedAdsGameHelper_javaClass, AdsManager_javaClass, ShareHelper_javaClass;
  };
  static Cached& Objects(bool forCall = true);
  static platform::JavaObject GameCommonActHelper_javaClass();
  static platform::JavaObject Get(std::optional<platform::JavaObject> Cached::*field, const char* ownClass);
};

}  // namespace ZanthSDK

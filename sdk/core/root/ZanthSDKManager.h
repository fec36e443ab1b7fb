#pragma once
// The root of the SDK: one component on the persistent object
// "ZanthSDKManager". It starts the SDK and adds the service components, keeps
// the function switches with the buttons bound to them, pushes video readiness
// to bound video buttons, hears the platform's start-game, back-pressed and
// privacy-region messages, watches the back key and the hidden five-tap
// gesture, and holds the slot of an alternative-platform SDK.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/routine/Routine.h"
#include "engine/core/Multicast.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "sdk/core/ISDK.h"
#include "sdk/core/root/SDKOpenFunction.h"

namespace ZanthSDK {

class ZanthSDKManager : public engine::Behaviour {
 public:
  static constexpr const char* adsObjName = "ZanthSDKManager";
  static constexpr const char* VideoCallBackCode = "code";
  static inline bool useCommonGameActHelper = true;
  static inline bool CloseAdsTips = false;

  static void InitSDK();
  static ZanthSDKManager& Instance();
  // The stored instance without creating one.
  static ZanthSDKManager* Existing();
  static bool IsIgnoreSDK();
  static bool IsXYXNativeMode();

  ZanthSDKManager();
  void Awake() override;
  void Update() override;

  void SetOtherPlatformSdk(std::unique_ptr<ISDK> sdk);
  // The alternative SDK, or nullptr.
  ISDK* OtherPlatformSdk() const { return otherPlatformSdk.get(); }

  int AddBackPressed(std::function<void(const std::string&)> fn) { return onBackPressed.Add(std::move(fn)); }
  void RemoveBackPressed(int id) { onBackPressed.Remove(id); }
  void AdddStartGameAction(std::function<void(const std::string&)> callBack) { StartGame = std::move(callBack); }

  bool GetSDKOpenFunctionState(SDKOpenFunction function, bool IsRefresh);
  void SetSDKFunctionState(SDKOpenFunction function, bool state);
  void BindFunctionBtn(SDKOpenFunction function, const std::vector<engine::Button*>& buttons,
                       const std::vector<std::string>& Args = {});
  void ReshsdkFunctionBtnState(SDKOpenFunction function);
  void CheckNull(SDKOpenFunction function);
  void CheckVideoIsReady();
  void ChangeVideoBtnState(bool IsReady);
  static void Shutdown();

  // Gets the component of the SDK object or adds it; nullptr (with an error
  // line) while there is no SDK object.
  template <class T>
  T* AddSdkMonoComponent() {
    auto* go = m_SdkGameObject.Get();
    if (!go) {
      ReportMissingObject();
      return nullptr;
    }
    if (T* t = go->GetComponent<T>()) return t;
    return go->AddComponent<T>();
  }

  // Callback messages of the Java layer.
  void onBackPressedCallback(const std::string& data);
  void onBackPressedCallbackIOS(const std::string& data) { onBackPressedCallback(data); }
  void showEngineGame(const std::string& data);
  void notifyScreenSizeChanged(const std::string& data);
  void applicationWillResignActive();
  void isRequestLocationInEeaOrUnknownCallback(const std::string& data);

  bool IsIgnoreBackKey = false;
  bool IsInstance = false;
  float minTouchPoint = 100;
  float maxTouchPoint = 0;

  // The test-mode gesture on one frame's first touch (exposed for tests).
  void CheckTestMode();

 private:
  void InitZanthSDK();
  engine::Routine InitSDKOpenFunction();
  bool QueryState(SDKOpenFunction function);
  void NoAdsTips();
  static void ReportMissingObject();

  engine::Ref<engine::GameObject> m_SdkGameObject;
  std::unique_ptr<ISDK> otherPlatformSdk;
  engine::Multicast<const std::string&> onBackPressed;
  std::function<void(const std::string&)> StartGame;
  std::map<SDKOpenFunction, bool> dicFunctionState;
  std::map<SDKOpenFunction, std::vector<engine::Ref<engine::Button>>> dicFunctionBtns;
  std::map<SDKOpenFunction, std::function<void()>> dicFunctionAction;
  float touchPointY = 0;
  int EffectiveClick = 0;
  float ClearTimer = 0;
};

// Short forms of the two most used root operations.
class SDKExtension {
 public:
  static bool IsOpen(SDKOpenFunction function, bool refresh = false);
  static void BindFunctionBtn(SDKOpenFunction function, const std::vector<engine::Button*>& buttons);
  static void BindFunctionBtn(SDKOpenFunction function, engine::Button* button, const std::vector<std::string>& args);
};

}  // namespace ZanthSDK

#pragma once
// The SDK function switches by id, and the states of a rewarded-video button
// with the interface through which the root pushes readiness to it.

#include <string>

namespace ZanthSDK {

enum class SDKOpenFunction {
  InstallVersion = 0,
  FirstStartVer = 1,
  IsWifi = 2,
  isRootSystem = 3,
  ShowMoreGameStatic = 4,
  AdsVideo = 5,
  DesignMode = 6,
  ShowShare = 7,
  ShowLogin = 8,
  ShowFeedback = 9,
  GDPRUser = 10,
  ShowPolicy = 11,
  ShowUserProtocol = 12,
  ShowRealName = 13,
  ShowContactInfo = 14,
  VideoIsReady = 15,
  ShowEvaluate = 16,
  ShowGameBanHao = 17,
  ShowOppoGameCenter = 20,
  DrawVideo = 21,
  PrivacyRecall = 22,
};

// The enumeration name; the number for an id without a name.
std::string SDKOpenFunctionName(SDKOpenFunction f);

enum class BtnState { Hide = 0, ActiveNotClick = 1, Active = 2 };

class IZanthVideoBtn {
 public:
  virtual ~IZanthVideoBtn() = default;
  virtual void SetButtonState(BtnState state) = 0;
  virtual void VideoBtnShow(bool show) = 0;
};

}  // namespace ZanthSDK

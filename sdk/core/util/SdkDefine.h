#pragma once
// Constants of the SDK layer.

#include <string>

namespace ZanthSDK {

struct SdkDefine {
  static constexpr const char* AdsClassName = "com.fennick.ad.AdsManagerTemplate";
  static constexpr const char* ReportClassName = "com.fennick.common.BaseActivityHelper";
  static constexpr const char* DParam = "NetDType";

  // Style ids of the rating prompt.
  struct EvaluateDefine {
    static constexpr const char* EvaluateType0 = "0";
    static constexpr const char* EvaluateType1 = "1";
    static constexpr const char* EvaluateType2p1 = "2.1";
    static constexpr const char* EvaluateType2p4 = "2.4";
    static constexpr const char* EvaluateType2p5 = "2.5";
    static constexpr const char* EvaluateType2p51 = "2.51";
    static constexpr const char* EvaluateType3p4 = "3.4";
    static constexpr const char* EvaluateType3p5 = "3.5";
  };
};

struct Plugin {
  std::string appId;
  std::string version;
};

}  // namespace ZanthSDK

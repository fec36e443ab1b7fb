#pragma once
// The ad side's SDK calls made straight through the SDK core's routing (the
// alternative SDK or the Android class), for as long as the SDK object
// carries no ads or report manager: no gates, no pause routine, one pending
// video result, received as the platform's "afterVideo" message.

#include <functional>
#include <string>

#include "game/ads/services/AdSdk.h"

namespace Tolvane {

class DirectSdkAds final : public IAdSdk {
 public:
  void ShowBanner(int pos, bool filterHighMemorySDK) override;
  void HideBanner() override;
  void ShowInterstNew(const std::string& interName, bool isPauseGame) override;
  void ShowTimerInterst(const std::string& interName, bool isPauseGame) override;
  bool IsVideoReady() override;
  void ShowVide(int videFlag, std::function<void(const std::string&, bool)> callBack) override;
  bool IsAdsVideoOpen() override;
  bool IsVideoReadyOpen(bool refresh) override;
  void BindVideoBtn(engine::Button* button) override;
  bool ShowEvaluate_M() override;
  void Report(const std::string& op, const AdReport& record, int level) override;
  void ReportEvent(const std::string& key, const std::string& label, int count) override;
  void TrackVideo(int type) override;
  void VideoReport(const std::string& op, const std::string& label, const std::string& param1,
                   const std::string& param2) override;

  // Stores the mode (the report manager's mode events are not sent here).
  void StartGameModel(const std::string& name) override;

  // The platform's answer to the last video ({"videoFlag":..,"result":"0"}).
  void AfterVideo(const std::string& payload);

 private:
  void Interstitial(const std::string& interName, const std::string& type);
  std::function<void(const std::string&, bool)> videoPlayAction_;
  float showVideoInterval_ = 0;
};

}  // namespace Tolvane

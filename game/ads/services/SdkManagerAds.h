#pragma once
// The ad side's SDK calls as the SDK's own managers serve them: ads through
// the ads manager (remove-ads state, interstitial gate and pause, rewarded
// video), the rating prompt through the user services, and every report
// through the report manager, whose shared records, level order check and
// play clocks apply. A manager that is not on the SDK object (the SDK not
// started) is logged once per operation and answers "no".

#include <set>
#include <string>

#include "game/ads/services/AdSdk.h"

namespace Tolvane {

class SdkManagerAds final : public IAdSdk {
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
  float GetBannerSizeScale(int pos) override;
  bool ShowEvaluate_M() override;
  void Report(const std::string& op, const AdReport& record, int level) override;
  void TakeRecord(const AdReport& record) override;
  void ReportEvent(const std::string& key, const std::string& label, int count) override;
  void TrackVideo(int type) override;
  void VideoReport(const std::string& op, const std::string& label, const std::string& param1,
                   const std::string& param2) override;
  void StartGameModel(const std::string& name) override;

 private:
  // Logs the first call of an operation that found no manager.
  void Missing(const char* manager, const std::string& op);
  std::set<std::string> missed_;
};

}  // namespace Tolvane

#pragma once
// What the ad side asks of the SDK services: the ads manager (banner,
// interstitials, rewarded video), the rating prompt and the report manager.
// One report call carries the report manager's operation name and the filled
// record (event key and its set fields in order).

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/settings/AppSetting.h"

namespace engine {
class Button;
}

namespace Tolvane {

struct AdReport {
  std::string eventKey;
  std::vector<std::pair<std::string, std::string>> fields;  // text values
  AdReport& Set(const std::string& name, const std::string& value) {
    fields.emplace_back(name, value);
    return *this;
  }
  std::string Get(const std::string& name) const {
    for (auto& f : fields)
      if (f.first == name) return f.second;
    return {};
  }
};

class IAdSdk {
 public:
  virtual ~IAdSdk() = default;
  // Ads manager.
  virtual void ShowBanner(int pos, bool filterHighMemorySDK) = 0;
  virtual void HideBanner() = 0;
  virtual void ShowInterstNew(const std::string& interName, bool isPauseGame) = 0;
  virtual void ShowTimerInterst(const std::string& interName, bool isPauseGame) = 0;
  virtual bool IsVideoReady() = 0;
  virtual void ShowVide(int videFlag, std::function<void(const std::string&, bool)> callBack) = 0;
  // SDK function switches (SDKExtension.IsOpen).
  virtual bool IsAdsVideoOpen() = 0;
  virtual bool IsVideoReadyOpen(bool refresh) = 0;
  // Binds a video button to the SDK's video switch and has the SDK root push
  // the current readiness to it.
  virtual void BindVideoBtn(engine::Button* button) = 0;
  virtual float GetBannerSizeScale(int pos) = 0;
  // Rating prompt: true when it opened.
  virtual bool ShowEvaluate_M() = 0;
  // Report manager: `op` names its operation ("NewReportGameStart", ...).
  virtual void Report(const std::string& op, const AdReport& record, int level) = 0;
  // Takes the shared record of the event class cleared and fills it without
  // sending it (the level report sends the pause and continue records).
  virtual void TakeRecord(const AdReport& record) = 0;
  virtual void ReportEvent(const std::string& key, const std::string& label, int count) = 0;
  virtual void TrackVideo(int type) = 0;
  // The video reports ("NewReportVideoShow", ...) with label and parameters.
  virtual void VideoReport(const std::string& op, const std::string& label, const std::string& param1,
                           const std::string& param2) = 0;
  // The report manager's mode switch (ReportManager.StartGameModel).
  virtual void StartGameModel(const std::string& name) = 0;
};

// The name of a mode number; the number itself for one that has no name.
std::string MineGameModelName(int model);

IAdSdk& AdSdk();
void SetAdSdk(std::unique_ptr<IAdSdk> sdk);

}  // namespace Tolvane

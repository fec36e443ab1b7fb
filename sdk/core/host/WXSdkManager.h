#pragma once
// The adapter of a mini-game host: a forwarding front over the host's
// handler (ads, events, share, toast, login), with one rule of its own, the
// once-only event kept in the SDK cache. A host integration supplies both.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/core/util/SdkDefine.h"

namespace ZanthSDK {

enum class WXEnvVersion { develop = 0, trial = 1, release = 2 };
enum class WxReportType { Time = 0, Count = 1 };

struct WXCreateBannerAdParam {
  struct Style {
    int left = 0, top = 0, width = 0, height = 0;
  };
  std::string adUnitId;
  int adIntervals = 0;
  int FixedHeight = 0;
  Style style;
};
struct WXCreateInterstitialAdParam {
  std::string adUnitId;
};
struct WXCreateRewardedVideoAdParam {
  std::string adUnitId;
  bool multiton = false;
};
struct WXAccountInfo {
  struct MiniProgram {
    std::string appId;
    WXEnvVersion envVersion = WXEnvVersion::develop;
    std::string version;
  };
  MiniProgram miniProgram;
  Plugin plugin;
};

class WXSdkHandler {
 public:
  virtual ~WXSdkHandler() = default;
  virtual void Update() = 0;
  virtual void CreateBanner(const std::vector<WXCreateBannerAdParam>& AdParam) = 0;
  virtual void CreateInterstitial(const std::vector<WXCreateInterstitialAdParam>& AdParam) = 0;
  virtual void CreateVideo(const std::vector<WXCreateRewardedVideoAdParam>& AdParam) = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void ShowInterstitial() = 0;
  virtual void ShowVideo(std::function<void(const std::string&, bool)> callback) = 0;
  virtual bool AdsIsReady() = 0;
  virtual void ReportEventNow(const std::string& eventStr, const std::string& labelStr) = 0;
  virtual void ReportEventCount(const std::string& eventStr, const std::string& labelStr, WxReportType type) = 0;
  virtual void OnNewEvent(const std::string& eventId, const std::string& jsonProperties) = 0;
  virtual void ShareAppMessage(const std::string& title, const std::string& imgURL) = 0;
  virtual std::string GetOnlineConfigParams(const std::string& paramKey) = 0;
  virtual void ShowToast(const std::string& msg) = 0;
  virtual std::optional<WXAccountInfo> GetAccountInfoSync() = 0;
  virtual void Login(int inOrOut, std::function<void(int, const std::string&)> callback) {}
};

class WXSdkManager {
 public:
  void Init(std::unique_ptr<WXSdkHandler> handler) { adsHandler = std::move(handler); }
  void CreateBanner(const std::vector<WXCreateBannerAdParam>& p) { if (adsHandler) adsHandler->CreateBanner(p); }
  void CreateInterstitial(const std::vector<WXCreateInterstitialAdParam>& p) { if (adsHandler) adsHandler->CreateInterstitial(p); }
  void CreateVideo(const std::vector<WXCreateRewardedVideoAdParam>& p) { if (adsHandler) adsHandler->CreateVideo(p); }
  void ShowBanner() { if (adsHandler) adsHandler->ShowBanner(); }
  void HideBanner() { if (adsHandler) adsHandler->HideBanner(); }
  void ShowInterstitial() { if (adsHandler) adsHandler->ShowInterstitial(); }
  void ShowVideo(std::function<void(const std::string&, bool)> cb) { if (adsHandler) adsHandler->ShowVideo(std::move(cb)); }
  void Update() { if (adsHandler) adsHandler->Update(); }
  void ReportEventNow(const std::string& e, const std::string& l) { if (adsHandler) adsHandler->ReportEventNow(e, l); }
  void ReportEventCount(const std::string& e, const std::string& l, WxReportType t) { if (adsHandler) adsHandler->ReportEventCount(e, l, t); }
  void OnNewEvent(const std::string& id, const std::string& json) { if (adsHandler) adsHandler->OnNewEvent(id, json); }
  void ShareAppMessage(const std::string& t, const std::string& img) { if (adsHandler) adsHandler->ShareAppMessage(t, img); }
  void ShowToast(const std::string& msg) { if (adsHandler) adsHandler->ShowToast(msg); }
  void Login(int inOrOut, std::function<void(int, const std::string&)> cb) { if (adsHandler) adsHandler->Login(inOrOut, std::move(cb)); }
  std::string GetOnlineConfigParams(const std::string& key) { return adsHandler ? adsHandler->GetOnlineConfigParams(key) : std::string(); }
  std::optional<WXAccountInfo> GetAccountInfoSync() { return adsHandler ? adsHandler->GetAccountInfoSync() : std::nullopt; }
  bool AdsIsReady();
  void OnNewEventOnlyOnce(const std::string& eventId, const std::string& jsonProperties);
  bool HasHandler() const { return adsHandler != nullptr; }

 private:
  std::unique_ptr<WXSdkHandler> adsHandler;
};

// No mini-game host: a desktop has none. Ads are never ready, a video calls
// back not watched, a login calls back failed, the rest is dropped.
class NoMiniGameHost : public WXSdkHandler {
 public:
  void Update() override {}
  void CreateBanner(const std::vector<WXCreateBannerAdParam>&) override {}
  void CreateInterstitial(const std::vector<WXCreateInterstitialAdParam>&) override {}
  void CreateVideo(const std::vector<WXCreateRewardedVideoAdParam>&) override {}
  void ShowBanner() override {}
  void HideBanner() override {}
  void ShowInterstitial() override {}
  void ShowVideo(std::function<void(const std::string&, bool)> callback) override {
    if (callback) callback("", false);
  }
  bool AdsIsReady() override { return false; }
  void ReportEventNow(const std::string&, const std::string&) override {}
  void ReportEventCount(const std::string&, const std::string&, WxReportType) override {}
  void OnNewEvent(const std::string&, const std::string&) override {}
  void ShareAppMessage(const std::string&, const std::string&) override {}
  std::string GetOnlineConfigParams(const std::string&) override { return {}; }
  void ShowToast(const std::string&) override {}
  std::optional<WXAccountInfo> GetAccountInfoSync() override { return std::nullopt; }
  void Login(int, std::function<void(int, const std::string&)> callback) override {
    if (callback) callback(-1, "");
  }
};

// The app's mini-game host adapter. The SDK's install gives it its handler:
// on a desktop the absent one, said once in the log.
WXSdkManager& MiniGameHost();
void InstallDesktopMiniGameHost();

}  // namespace ZanthSDK

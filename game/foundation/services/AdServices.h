#pragma once
// What the game asks of the ad pacing and its reports (AdControl and
// ReportManager): interstitials, the banner, rewarded videos, the rating
// prompt, and the level, item, mode and activity reports.

#include <functional>
#include <string>
#include <vector>

#include "framework/services/Seam.h"

namespace engine {
class Button;
}

namespace Tolvane {

// One "item_get" or "item_cost" analytics record.
struct ItemReport {
  std::string eventName;
  int itemId = 0;
  int itemType = 0;
  int num = 0;
  int count = 0;
  int level = 0;
};

class IAdServices {
 public:
  virtual ~IAdServices() = default;

  // Interstitials: after a level or a run, by time after a completed tube, by
  // the tube-count and endless-tube triggers, by the play timer, by key.
  virtual void ShowInsertAD(bool restart, bool skip) = 0;
  virtual void ShowCupComInsertADByTime() = 0;
  virtual void ShowQyxGamingInsertControlInsertAD() = 0;
  // A refreshed tube is full of one colour (the tube-count trigger may arm).
  virtual void CheckShowQyxGamingInsertControlInsertAD() = 0;
  virtual void ShowQyxEndlessInsertInsertAD() = 0;
  virtual void ShowQyxTimingInsertControlInsertAD() = 0;
  virtual void ShowTimerInterst(const std::string& key, bool pauseGame) = 0;
  // Whether a timed interstitial of placement 1 can show.
  virtual bool IsCanShowTimerInters() = 0;
  // The Google store build (which waits for its interstitial before closing).
  virtual bool IsGooglePlatform() = 0;

  // The banner.
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual float GetBannerSizeScale(int position) = 0;

  // A rewarded video; the answer comes through the callback.
  virtual void PlayVideo(const char* label, std::function<void(bool)> onResult) = 0;
  // A layout's video button carries its own table row, cool-downs and reports:
  // the owner wires it so that onClick hears every click (whether a video can
  // start; may be empty) and onResult the video's answer. False when the
  // button is not one of the owner's video buttons (the caller then plays
  // `label` through PlayVideo on a click).
  virtual bool ListenVideoBtn(engine::Button* button, const char* label, std::function<void(bool)> onClick,
                              std::function<void(bool)> onResult) = 0;
  // The rating-prompt pacing.
  virtual void ShowEvaluate() = 0;

  // Level reports. A level start is reported by level control with the
  // level index and by the play screen with whether it is the first start.
  virtual void ReportStartLeve(int level) = 0;
  virtual void ReportStartLeve(bool first) = 0;
  virtual void ReportLevelFail(int level) = 0;
  virtual void ReportLevelSucceed() = 0;
  virtual void ReportLevelPause() = 0;
  virtual void ReportLevelContinue(bool resume) = 0;
  virtual void ReportLevelRelive() = 0;
  virtual void ReportGameQuit() = 0;

  // Coin gains and costs (AdControl.ReportItemGet / ReportItemCost) and the
  // boosters' records (ReportManager.NewReport).
  virtual void ReportItemGet(int itemType, int amount, int balance, int level) = 0;
  virtual void ReportItemCost(int itemType, int amount, int balance, int level) = 0;
  virtual void NewReport(const ItemReport& report) = 0;

  // ReportManager.StartGameModel by the mode's number or its name.
  virtual void StartGameModel(int model) = 0;
  virtual void StartGameModelByName(const std::string& name) = 0;

  // AdControl.ReportActivityStart / ReportActivityCom / ReportActivityReward.
  virtual void ReportActivityStart(int kind, int a, int b) = 0;
  virtual void ReportActivityCom(int kind) = 0;
  virtual void ReportActivityReward(int kind, int value) = 0;
  // AdControl.ReportActivityFail: an activity's level was lost.
  virtual void ReportActivityFail(int kind) = 0;
  // AdControl.ReportActivityReset: an activity's window moved after a loss.
  virtual void ReportActivityReset(int kind, int a, int b) = 0;
  // AdControl.ReportActivitySuc: an activity's level was won.
  virtual void ReportActivitySuc(int kind) = 0;
  // An activity's first announcement: unlocked, and in its warm-up phase.
  virtual void ReportActivityUnlock(int kind) = 0;
  virtual void ReportActivityWarmUp(int kind) = 0;
  // AdControl.ReportAcitivityEnter: the player went into an activity.
  virtual void ReportAcitivityEnter(int kind) = 0;
};

// No ad layer (a desktop without the SDK): no interstitial, banner or rating
// prompt exists; every report is logged and kept; pause and resume move the
// time scale; a video counts as watched.
class NoAds : public IAdServices {
 public:
  void ShowInsertAD(bool restart, bool skip) override;
  void ShowCupComInsertADByTime() override {}
  void ShowQyxGamingInsertControlInsertAD() override {}
  void CheckShowQyxGamingInsertControlInsertAD() override {}
  void ShowQyxEndlessInsertInsertAD() override;
  void ShowQyxTimingInsertControlInsertAD() override {}
  void ShowTimerInterst(const std::string&, bool) override {}
  bool IsCanShowTimerInters() override { return false; }
  bool IsGooglePlatform() override { return false; }
  void ShowBanner() override {}
  void HideBanner() override {}
  float GetBannerSizeScale(int) override { return 0.0f; }
  void PlayVideo(const char* label, std::function<void(bool)> onResult) override;
  bool ListenVideoBtn(engine::Button*, const char*, std::function<void(bool)>, std::function<void(bool)>) override {
    return false;
  }
  void ShowEvaluate() override { ++evaluates; }
  void ReportStartLeve(int level) override;
  void ReportStartLeve(bool) override {}
  void ReportLevelFail(int level) override;
  void ReportLevelSucceed() override;
  void ReportLevelPause() override;
  void ReportLevelContinue(bool resume) override;
  void ReportLevelRelive() override {}
  void ReportGameQuit() override;
  void ReportItemGet(int itemType, int amount, int balance, int level) override;
  void ReportItemCost(int itemType, int amount, int balance, int level) override;
  void NewReport(const ItemReport& report) override;
  void StartGameModel(int model) override;
  void StartGameModelByName(const std::string& name) override;
  void ReportActivityStart(int kind, int a, int b) override;
  void ReportActivityCom(int kind) override;
  void ReportActivityReward(int kind, int value) override;
  void ReportActivityFail(int kind) override;
  void ReportActivityReset(int kind, int a, int b) override;
  void ReportActivitySuc(int kind) override;
  void ReportActivityUnlock(int kind) override;
  void ReportActivityWarmUp(int kind) override;
  void ReportAcitivityEnter(int kind) override;

  std::vector<std::string> events;
  std::vector<ItemReport> items;
  int succeeds = 0, evaluates = 0;
};

GameFramework::Seam<IAdServices>& AdServices();

}  // namespace Tolvane

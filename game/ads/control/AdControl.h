#pragma once
// The game's single front for ad pacing and reports: when the banner, the
// settle and restart interstitials, the three in-level interstitials and the
// rating prompt come, from the online parameters and the saved counters; and
// every level, item and activity report of the game.

#include <cstdint>
#include <memory>
#include <string>

#include "framework/ControlBase.h"
#include "framework/IControl.h"
#include "game/ads/online/ADOnlineConfig.h"
#include "game/ads/online/QyxGamingInsertControl.h"
#include "game/foundation/util/ExtesionMethod.h"

namespace Tolvane {

class ADManager;

class AdControl : public GameFramework::ControlBase<AdControl>, public GameFramework::IControl {
 public:
  ~AdControl() override;
  bool ActiveUpdate() const override { return activeUpdate_; }
  void SetActiveUpdate(bool on) override { activeUpdate_ = on; }
  void OnInit() override;
  void Updata(float elapse, float realElapse) override;
  void OnDispose() override;

  // --- pacing ---
  void ShowBanner();
  void HideBanner();
  void ShowInsertAD(bool restart, bool skip);
  void ShowSettleInsertAD();
  bool ShowEvaluate();
  void ShowCupComInsertADByTime();
  void ShowQyxTimingInsertControlInsertAD();
  void CheckShowQyxGamingInsertControlInsertAD();
  void ShowQyxGamingInsertControlInsertAD();
  void ShowQyxEndlessInsertInsertAD();
  void SetQyxGamingInsertControlInsertADValue_GM(const std::string& value);
  // Hands the play screen what it draws from the parameters.
  void SharePlayScreenSettings();

  // --- reports ---
  void ReportStartLeve(bool first);
  void ReportLevelSucceed();
  void ReportLevelFail();
  void ReportLevelRelive();
  void ReportLevelPause();
  void ReportLevelContinue(bool resumeSounds);
  void ReportGameQuit();
  void ReportItemCost(int itemType, int amount, int balance);
  void ReportItemGet(int itemType, int amount, int balance);
  void ReportActivityStart(ActivityLevelType type, int first, int second);
  void ReportActivityReset(ActivityLevelType type, int first, int second);
  void ReportAcitivityEnter(ActivityLevelType type);
  void ReportActivityWarmUp(ActivityLevelType type);
  void ReportActivityUnlock(ActivityLevelType type);
  void ReportActivityCom(ActivityLevelType type);
  void ReportActivityFail(ActivityLevelType type);
  void ReportActivitySuc(ActivityLevelType type);
  void ReportActivityReward(ActivityLevelType type, int reward);

  // --- saved counters ---
  int CulLevelNumStart() const;
  void SetCulLevelNumStart(int v);
  int CulLevelNumInGS() const;
  void SetCulLevelNumInGS(int v);
  int CulComCupNum() const;
  void SetCulComCupNum(int v);
  int ShowEvLevel() const;
  void SetShowEvLevel(int v);
  std::int64_t GetDayLimitTimeSpam() const;
  void SetGetDayLimitTimeSpam(std::int64_t v);

  // The activity's report name.
  std::string ActivityName(ActivityLevelType type) const;
  // The activity kind as the reports number it.
  static int ActivityReportNumber(ActivityLevelType type);

  float lastSpT = -1.0f;
  ADManager* adManager = nullptr;
  bool haveShowQyxGamingInsertControlData = false;
  std::unique_ptr<InsertADOnlineConfigData> insertADOnlineConfigData;
  std::unique_ptr<ADOnlineConfigData> aDOnlineConfigData;
  std::unique_ptr<QyxGamingInsertControlData> qyxGamingInsertControlData;
  std::unique_ptr<QyxTimingInsertControlData> qyxTimingInsertControlData;
  std::unique_ptr<QyxEndlessInsertControlData> qyxEndlessInsertControlData;
  std::string raceLvActivityName, treasureLvActivityName, newYearActivityName, valentineActivityName,
      achiActivityName, championshipName, specialGiftName, DeadReplayName, h5GameGuidanceName,
      h5EnterGameByGuideName, h5EnterGameName, OnlineActivityName;
  int insertAdShowLevel = 0;
  int evaluateShowLevel = 0;
  int bannerShowLevel = 0;
  bool isShowQyxGamingInsertControlInsertAD = false;

 private:
  friend class GameFramework::ControlBase<AdControl>;
  AdControl();
  // The manager whose record holds the counters (a private one, never
  // saved, when the game has none registered).
  ADManager& Counters() const;
  bool InputGuard() const;
  bool PauseFlag() const;
  bool activeUpdate_ = false;
  std::unique_ptr<ADManager> ownCounters_;
};

}  // namespace Tolvane

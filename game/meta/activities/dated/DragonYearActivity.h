#pragma once
// The dragon-year festival: within the period the online parameter gives,
// normal levels now and then carry a gold coin, coins are also won by video,
// and a market sells the festival's skins for them; the festival's tube and
// background skins are offered for timed try-outs at level intervals.

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "framework/ControlBase.h"
#include "framework/IControl.h"
#include "game/level/modes/ModeJson.h"
#include "game/level/modes/ModeRecordManager.h"
#include "game/meta/skins/SkinPopUps.h"

namespace Tolvane {

class DragonActivityTimeData;

struct DragonYearActivityData {
  bool isUnlockActivity = false;
  bool havePopOpenUI = false;
  int goldCoinNum = 0;
  int afterTryoutCupSkinID = 0;
  int64_t cupSkinStartTryTimespan = 0;
  int64_t cupSkinEndTryTimespan = 0;
  int curCupSkinTryLvGap = 0;
  int afterTryoutBgSkinID = 0;
  int curBgSkinTryLvGap = 0;
  int64_t bgSkinStartTryTimespan = 0;
  int64_t bgSkinEndTryTimespan = 0;
  int firstStartSkinTryLevel = 0;
};
TOLVANE_MODE_RECORD_JSON(DragonYearActivityData, isUnlockActivity, havePopOpenUI, goldCoinNum, afterTryoutCupSkinID,
                         cupSkinStartTryTimespan, cupSkinEndTryTimespan, curCupSkinTryLvGap, afterTryoutBgSkinID,
                         curBgSkinTryLvGap, bgSkinStartTryTimespan, bgSkinEndTryTimespan, firstStartSkinTryLevel)

class DragonYearActivityManager : public ModeRecordManager<DragonYearActivityData> {
 protected:
  std::string RecordName() const override { return "DragonYearActivityData"; }
  bool InRange(const DragonYearActivityData& d) const override { return d.goldCoinNum >= 0; }
  bool SaveAllowed() const override;
};

class DragonYearActivityControl : public GameFramework::ControlBase<DragonYearActivityControl>,
                                  public GameFramework::IControl {
 public:
  enum class Kind { Cup = 0, Bg = 1 };

  bool ActiveUpdate() const override { return activeUpdate_; }
  void SetActiveUpdate(bool on) override { activeUpdate_ = on; }
  void OnInit() override;
  void Updata(float elapse, float realElapse) override;
  void OnDispose() override { ResetInstance(); }

  // The online period: accepted only when both dates are real days and start <= end.
  void SetDragonActivityTimeData(bool open, const std::optional<std::array<int, 3>>& start,
                                 const std::optional<std::array<int, 3>>& end);
  void SetDragonActivityTimeData(const DragonActivityTimeData& record);
  // The test window's period text, read as the online parameter is.
  void SetDragonActivityTimeDataValue_GM(const std::string& text);

  // Not open, or past the end of its last day.
  bool ActivityEnd() const;
  bool IsInAct();
  void CheckActicityUnlock();
  void CheckInAct();
  void EndDragonActivity();
  // The home's market entry shows, or hides, with the festival's window.
  void RefreshHomeMarketEntry();

  int GoldCoinNum() { return Data().goldCoinNum; }
  bool HavePopOpenUI() { return Data().havePopOpenUI; }
  void SetHavePopOpenUI(bool v);
  void AddGoldCoinNum(int n);
  bool UseGoldCoin(int n);
  int GetRandomGlodNumByAD();
  bool HaveCanUnlockSkinReward();
  bool RewardOwned(int skinId);
  // Buys a reward skin with gold coins; false when too few coins or already owned.
  // The skin is unlocked and put in use through its kind, which then calls `done`.
  bool Exchange(int skinId, const std::function<void(NewSkinConst::SkinType, int)>& done = nullptr);

  void CheckTryoutStartSkin();
  void RefreshTryOutLevelGap();
  // Queued unless the same offer (all four fields) already waits.
  void AddTryoutUIInfo(const TryoutUIInfo& info);
  void ShowTryUIInfo();
  // Takes the next waiting try-out out of the queue and opens its screen; false when none waits.
  bool OpenNextTryOut();
  void StartTryOutSkin(Kind kind);
  void ContinueTryOutSkin(Kind kind, int64_t ms);
  void RecordAfterTrySkinID(Kind kind, int skinId);
  int AfterTryoutSkinId(Kind kind);
  bool CheckSkinIsTryout(Kind kind);
  bool CheckSkinIsTryoutId(int skinId);
  int GetSkinTryoutTime(int skinId);
  void CheckTryoutSkinOver();
  void TryoutOver(Kind kind);

  DragonYearActivityManager* manager = nullptr;
  bool ActivityIsOpen = false;
  bool isInWindow = false;
  std::array<int, 3> StartDate{}, EndDate{};
  std::vector<int> rewardList;
  int showGoldLevelGap = 0, getGlodNeedCoin = 0, getGlodCoinNum = 0, maxGoldNumByAD = 0, minGoldNumByAD = 0;
  std::vector<std::pair<int, int>> videoCoinPool;  // amount, weight
  int firstBgTryLevel = 0, firstCupTryLevel = 0;
  int afterNoTryGap = 0, afterTryGap = 0, startTryoutTime = 0, continueAddTryTime = 0, perMaxTryTime = 0;
  int noTryBtnShowDelayT = 0, unlockLevel = 0;
  int tryOutCupSkinID = 0, tryOutBgSkinID = 0;
  std::deque<TryoutUIInfo> tryoutUIInfos;
  int tryCupSkinTimeCount = 0, tryBgSkinTimeCount = 0;
  float secondTimer = 0;

 private:
  friend class GameFramework::ControlBase<DragonYearActivityControl>;
  DragonYearActivityControl();
  DragonYearActivityData& Data();
  void Save();
  bool Owned(Kind kind);
  void UseSkin(Kind kind, int id);
  int InUse(Kind kind);
  DragonYearActivityData fallback_;
  bool activeUpdate_ = false;
};

}  // namespace Tolvane

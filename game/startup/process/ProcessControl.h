#pragma once
// The feature and variant switches of one game start: the flow row chosen by
// release platform and channel, its switches, the small questions answered
// from them, and the three player settings applied at once to sound.

#include <functional>
#include <string>
#include <utility>

#include "framework/ControlBase.h"
#include "framework/IControl.h"
#include "framework/settings/AppSetting.h"
#include "game/foundation/config/IConfigSwitches.h"
#include "game/startup/process/CurProcessData.h"
#include "game/startup/process/ProcessConst.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace Tolvane {

struct ItemConfig;
struct OnlineValueConfig;

// The process control's side of the pour-speed parameter (the online record
// itself lives with the ad pacing parameters).
struct ProcessFixPushSpeed {
  bool isOpen = false;
  int curFixPushSp = 100;
  // Recomputes curFixPushSp for the highest level: the online pour-speed
  // parameter installs it; without it the speed stays.
  std::function<void()> checkCurFixPushSp;
};

class ProcessControl : public GameFramework::ControlBase<ProcessControl>, public GameFramework::IControl {
 public:
  bool ActiveUpdate() const override { return activeUpdate_; }
  void SetActiveUpdate(bool on) override { activeUpdate_ = on; }
  void OnInit() override {}
  void Updata(float, float) override {}
  // Drops the row and the singleton; the next access makes a fresh control.
  void OnDispose() override;

  ProcessDyConfig* curDyProcessConfig = nullptr;
  ProcessFixPushSpeed fixPushSpeedConfigData;
  bool isShowProbability = true;
  bool IsHaveLoadingUI = false;
  bool stickModelOpenTip = false;
  bool isUseApplicationGame = false;
  float sliderMoveDisParam = 0, sliderInertiaSen = 0, sliderInertiaMDis = 0;
  bool isVideoStickModel = false;
  bool isOpenIOS_CSK = false;
  bool isOpenBlindlessModel = true;
  bool isNumBlindlessModel = true;
  GameFramework::EReleasePlatform platform = GameFramework::EReleasePlatform::None;
  bool raceModelNeedFrame = false;
  CurProcessData curProcessData;
  std::pair<int, int> channelInfo{0, 0};
  ProcessConst::ChannelType channelType = ProcessConst::ChannelType::ChannelA;

  // Set-up after the tables are read; throws GameFrameworkException when the
  // channel row or the flow row is missing.
  void InitChannelData();
  ProcessDyConfig& GetProcessConfig(GameFramework::EReleasePlatform platform, ProcessConst::ChannelType channel);
  void DebugData(GameFramework::EReleasePlatform platform, ProcessConst::ChannelType channel);

  void SetSoundGameVolume(float volume);
  void SetMusicGameVolume(float volume);
  void SetVibration(int on);

  bool IsAndroidPlatform() const;
  bool IsGooglePlatform() const;
  bool IsIosPlatform() const;
  std::string homeMenuUI_NameSpace() const;
  std::string mainFunUI_AtlasN() const;
  std::string RearrIconName() const;
  std::string RestartIconName() const;
  std::string addItemIconName(bool stickModeInPlay) const;
  float cupSpeeaRatioBase() const;
  int curLevelConfigType() const;
  int endlessType() const;
  int evdayRewardModel() const;
  int CurRankFlg() const;
  int IsOpenOnline() const;
  int comEffSetRule() const;
  int ShinmingShowGap() const;
  bool IsOpenPushSpFixChange() const;
  bool IsOpenWorldTraActivity() const;
  int GetSkinRawIndex(int skinId) const;
  int GetSkinUnlockParam(int skinId) const;
  int GetItemRawIndex(const ItemConfig* row) const;
  // The local override text of an online parameter; empty when none.
  std::string GetIsOpenOnline(int id, const OnlineValueConfig** row = nullptr) const;
  // The settings screen's exit label: the flow's exit key in the current language.
  std::string exitGameBtnNameInSet() const;

  // The home's left label page, shown inside rect: the achievement screen when
  // one of its features is on, else the rank list; object takes the drags the
  // page passes on (may be null).
  void ShowHomeMenuLeftLabelUI(engine::RectTransform* rect, engine::GameObject* object);
  void CloseHomeMenuLeftLabelUI();
  // The home map slider's parameters: copied from the home, written back to it.
  void InitSliderParam();
  void UpdateSliderParam();

  // Makes the configuration manager's post-processing ask this control.
  static void InstallAsConfigSwitches();

 private:
  friend class GameFramework::ControlBase<ProcessControl>;
  ProcessControl() = default;
  int Column(int ProcessDyConfig::*column) const;
  bool activeUpdate_ = false;
};

}  // namespace Tolvane

#pragma once
// The screen in which every level is played: the board in its middle area,
// the moves or time left, the booster strip, restart and settings, the state
// tip, the input mask and the completion bar.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/tween/Tween.h"
#include "framework/MsgDispatcher.h"
#include "ui/core/BaseUI.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Tolvane::UI::MainMenu {

class MainFunUI : public GameFramework::BaseUI {
 public:
  // Every outlet the screen binds, in layout order.
  static const std::vector<std::string>& OutletNames();

  MainFunUI();
  void Awake() override;
  void InitializeComponent() override;
  void Refresh() override;
  void OpenLater() override;
  void CloseBefore() override;
  void InitializeSkin() override;
  // The background skin in use on "imgBg".
  virtual void RefreshBgSkin();

  void LoadLevelShow(bool firstLoad);
  void RefreshLevelIndexShow(bool showTop);
  void RefreshStepShow();
  // The skip button, while the level may be skipped after a video.
  void ShowSkinBtnShow();
  void RefreshLvStateTip(bool show, const std::string& text, bool timed);
  void SetFullMask(bool on);
  void RefreshInitComCupShow();
  void RefreshComCupShow(float progress, bool thresholdReached, bool allReached);
  virtual void RefreshEndlessTimeShow(int seconds, bool running);
  void btnRestart_Click();
  // While quick pass pours: its mask over the board, restart and the lipstick buttons off.
  void RefreshQuickMask();
  // The record crown goes back to its hidden place.
  void FadeCrown();
  // The lipstick run's entry and exit buttons and its progress.
  virtual void RefreshLipstickLevelShow();
  // The triple-speed entry: shown once unlocked; its button, or the MM:SS
  // count-down of a timed run; hidden after the first moves of a level.
  void RefreshThreeRatioShow();
  void RefreshThreeRatioTimeShow(bool updateEntry);
  void CheckHideThreeRatio();
  // The pointer pulsing at the settings button, where quick pass is switched.
  void StartQuickPassGuide();
  void StopQuickPassGuide();

  bool firstLoad = false;
  bool buttonsBound = false;
  std::string stateTipText;

 private:
  bool ThreeRatioShown() const;
  void BindButtons();
  void OnTubesLoaded();
  // The entry once the booster row is placed.
  void OnPropItemsLoaded();
  void StartTipPulse();
  // btnExit and btnExitLipModel: back home from a festival, endgame or lipstick run.
  void ExitSpecialMode();
  void EnterLipstickMode();
  // The lipstick button swells and shrinks away before its action.
  void SqueezeLipButton(const char* name, std::function<void()> done);
  // The count-down and the endless count follow their modes' events while the screen is open.
  void ListenEvents();
  void StopListening();
  void RefreshEndlessComCupNum();
  // The entry animation's wait, then the level's start steps.
  engine::Routine EntryRoutine();
  void OnEntryOver();
  // The no-limit run beat its record: the crown shows, or rises in.
  void ShowCrown();
  // The state tip's background follows the home in use and the background skin.
  void RefreshStateTipLook();
  void FitBoardArea();
  void PlayBreakRecord();
  // The championship's count of the level's tubes, and its panel.
  void RefreshChampionCount(bool panel);
  void PlayLevelUpUp();
  void ResetLevelUpUp();
  // The layout binds the outlet (the ball screen binds no lipstick or level-up parts: they do nothing there).
  bool Bound(const char* name) const { return objectList().count(name) > 0; }
  void PulseCountDown();
  // The ball board's introduction, once on the guided ball level and once on the normal line.
  void ShowStickModelIntro();

  engine::Ref<engine::Text> texLevel_, texDownStep_, texStateTip_, texEndlessTv_, texPushTip_;
  engine::Ref<engine::GameObject> objStateTip_, objTop_, objComPro_, imgFullMask_;
  engine::Ref<engine::RectTransform> objMid_, imgComProV_;
  engine::Tween tipPulse_;
  engine::Tween fillTween_;
  engine::Tween settingGuidePulse_;
  engine::Tween lipSqueeze_;
  engine::Tween breakRecord_, levelUpSeq_, levelUpLoop_, countPulse_, countRoll_, countRise_;
  engine::Tween stickTipTimer_;
  engine::RoutineHandle entryRoutine_;
  GameFramework::MsgDispatcher::EventHandler timeCountHandler_, endlessCountHandler_, breakRecordHandler_,
      champHandler_;
};

}  // namespace Tolvane::UI::MainMenu

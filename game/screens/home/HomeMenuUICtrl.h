#pragma once
// The logic behind the home hub: the level the start button enters, the open
// arguments kept between home visits, the level map it builds from pooled
// nodes and scrolls, the level-up steps after a won level, and the queue of
// pop-ups the home shows one after the other. Created on first use and kept
// for the whole run.

#include <functional>
#include <memory>
#include <any>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/tween/Tween.h"
#include "game/screens/home/RaceTrackRows.h"
#include "game/screens/home/UiShowTime.h"
#include "game/level/services/LevelHomeServices.h"
#include "ui/widgets/UScrollRect.h"

namespace engine {
class GameObject;
}

namespace Tolvane {

namespace UI::MainMenu {
class HomeMenuUI;
}
class HomeLevelItem;
class HomeLevelItemCtrl;

// Every value the home queue knows; the lowest shows first.
enum class HomePopUI {
  NTreasureOpenBoxUI = 0, WheelEvDayReward, DiamondSpuzzleUnlockUI, EvDayReward, FirstPassFlagUI, UnlockDairlyModel,
  EndgameLevelSelectUI, TrophyChallUI, EndgameLevelUnlockPopUI, StickLevelUnlockPopUI, SavePortUnlockUI, RaceStartUI,
  RaceSucUI, RaceFailUI, GetTreaseBoxUI, GetTreaseKeyUI, LoseKeyUI, GetGiftUI, DairlyGiftGetUI, DairlyLevelUI,
  ValentineNoticeUI, NewYearNoticeUI, NewYearActivityUI, ValentineActivityUI, EndlessLevelUnlockUI, EndlessEndUI,
  SpecialGiftUI, ChampionshipStartUI, ChampionshipSucUI, ChampionshipFailUI, NTreasureFindBoxUI,
  NEveryChallUnlockPopUI, EnterH5UnlockPopUI, TrophyChallUnlockPopUI, OnlineLevelStartUI, OnlineLevelPuzzleUI,
  DragonActivityUnlockUI,
};
constexpr int kLastPopUI = 36;

// The screen a queue entry opens: class name and open arguments; an empty
// name opens nothing.
struct PopUIScreen {
  const char* className;
  std::vector<std::any> args;
};
const PopUIScreen& PopUIScreenOf(int type);
const char* PopUIName(int type);

class HomeMenuUICtrl {
 public:
  static HomeMenuUICtrl& Instance();
  static inline const engine::Color lockColor{0.55f, 0.6f, 0.7f, 1.0f};

  // Map geometry in canvas units (the design's 280 and 196 at a 1080-unit width).
  float homeItemH = 280;
  float perHomeItemSpace = 476;
  int topShowLevelNum = 3;
  float waveUpT = 0.4f;
  float onceComFlagScaleUT = 0.2f, onceComFlagScaleDT = 0.15f, onceComFlagMoveT = 0.5f, onceComFlagSV = 1.2f;
  float sliderMoveDisRatio = 1, inertiaSliderSensitivity = 8, scrollSlideInMoveP = 1;
  // The treasure key's punch on its level node, and its flight onto the node.
  float keyShakeMaxAngele = 15, keyShakeT = 0.5f;
  int keyShakeV = 10;
  float keyFlyToLevelT = 0.7f;

  int curSelectLevelIndex = 1;
  int curShowIndex = 1;
  int needLoadHomeItemNum = 0;
  int loadMinLevelIndex = 1;
  bool isPassLevelBack = false;
  PageType directOpenPage = PageType::HomePage;
  bool levelUpAnimCom = true;
  bool onceFlgAnimIsCom = true;
  bool isShowLevelPro = false;
  bool tempClick = false;
  bool isSkinUIOpening = false;
  bool isLeftLabelUIOpened = false;
  bool isTrophyInsertOpened = false;
  int tempNameIndex = 0;

  engine::Ref<GameFramework::UScrollRect> homeLevelItemScroll;
  engine::Ref<engine::RectTransform> levelItemContent;
  std::vector<HomeLevelItemCtrl*> homeLevelItems;
  std::vector<int> popUITypes;
  // The home's flying key image, and where the treasure entry's icon sits (world).
  engine::Ref<engine::RectTransform> boxKeyRect;
  engine::Vector3 treasureIconPos{};
  // The coin icon of the open home (world), the coin flight's target.
  engine::Vector3 coinIconPos{};

  // Enters the selected level of the normal line.
  void StartGame();
  // The home screen's object exists and its open arguments are stored.
  void OnInit();
  void CloseUIBefore();

  // --- level map ---
  using ItemAction = std::function<void(engine::GameObject*)>;
  engine::Routine LoadHomeLevelItems(ItemAction loadComaction, std::function<void()> loadOverAction,
                                     GameFramework::UScrollRect::EdgeAction sliderCallBack);
  void OnHomeLevelItemSpawned(engine::GameObject* go);
  HomeLevelItemCtrl* GetHomeLevelItemCtrlByIndex(int levelIndex) const;
  float GetShowLevelPos(float levelIndex, float height) const;
  int curShowMaxLevelIndex() const;
  static int ItemCountFor(float screenH, float step);
  static int LoadMinLevelFor(int curLevelIndex) { return curLevelIndex - 4 > 1 ? curLevelIndex - 4 : 1; }
  void UpdateCurShowLevel();
  void UpdateSlideParam();
  void RecycleItems();
  bool ShowLevelPro(int levelIndex, float speed, std::function<void()> onOver);
  bool ScrollStarted() const { return homeLevelItemScroll && homeLevelItemScroll->isStartRun(); }
  void PlayWaveUpAnim(std::function<void()> onDone);
  void ForeceStopWaveUpAnim();
  void AfterWaveUpAnim();
  void AfterUpOver();
  void AfterOnceFlgMoveCom();
  // Waits a second, then scrolls back to the current level.
  void ScrollBackToCurLevel();
  // The map scrolls to the treasure's key level; its key shakes, or (Pro, after the box was
  // accepted) the key flies onto it and the map goes back to the current level.
  void ShowKeyLevel();
  void ShowKeyLevelPro();
  bool levelProTimerRunning() const { return levelProTimer_.IsActive(); }
  // --- race track ---
  RaceTrackRows raceTrack;
  // --- championship entry ---
  static bool CheckChampshipShow();
  static std::string GetChampshipTimeCount();
  // Back from a level on the home page while the championship runs: its flag flies to the entry.
  bool CheckIsNeedChampshipAnim() const;
  // The home's delayed parts wait at most this long for the level map.
  UiShowTime uiShowTime{2.0f};
  // The race checks its start; while it runs its rows load onto the track.
  bool CheckRaceShow(engine::RectTransform* track);
  void RefreshRaceItem() { raceTrack.Refresh(); }
  // The map goes to the race's end level and back.
  void ShowRaceLevelPro();
  // Pooled nodes go back where they came from.
  void ReturnToPool(engine::GameObject* go);
  void SpawnItem(std::function<void(engine::GameObject*)> done);

  // --- pop-up queue ---
  bool AddInPopUI(int type);
  void RemoveInPopUI(int type);
  void SortShowPopUI();
  void ShowPopUI();
  void ShowPopUI(bool);
  void OpenTrophyChallUI(engine::RectTransform* anchor, int year, int month, bool flag);
  // The skin screen into the skin page, the left label (rank and achievements) screen into the rank page.
  void OpenSkinUI(engine::RectTransform* anchor);
  void OpenHomeMenuLeftUI(engine::RectTransform* anchor);
  // Opens a queue entry's screen (the UI module unless a test replaces it).
  std::function<void(const std::string& className, const std::vector<std::any>& args)> openScreen;
  // The home hub is open (the UI module's answer unless a test replaces it).
  std::function<bool()> homeIsOpen;
  // The open home hub, or none.
  std::shared_ptr<UI::MainMenu::HomeMenuUI> homeMenuUI() const;

 private:
  HomeMenuUICtrl();
  void ReadSettingParams();
  void InitLevelScroll(GameFramework::UScrollRect::EdgeAction sliderCallBack);
  void OpenPopScreen(const std::string& className, const std::vector<std::any>& args);
  void OpenPageScreen(const char* className, engine::RectTransform* anchor, bool& opened);
  bool HomeOpen() const;

  ItemAction loadComaction_;
  std::function<void()> loadOverAction_;
  std::vector<std::unique_ptr<HomeLevelItem>> views_;
  int requested_ = 0;
  engine::Tween levelProTimer_;
  engine::Tween keyTween_;
  engine::RoutineHandle raceItemsRoutine_;
  void GoToKeyLevel(bool fly);
};

}  // namespace Tolvane

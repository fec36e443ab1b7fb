#pragma once
// The board of the level on screen: the tube list, the sizing, the loader and
// the board record; the timing and speed settings every tube reads; the
// level-complete routine.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/tween/Ease.h"
#include "game/board/control/BoardFeatureSwitches.h"
#include "game/board/core/CupSizeAdpatSystem.h"
#include "game/board/core/LevelDataRecoder.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

namespace Tolvane {

class CupItemControl;
class LevelLoader;
class BoardRecordBridge;

class CupCtrl {
 public:
  static CupCtrl& Instance();
  static bool HasInstance();
  static void ResetInstance();
  // Chosen once per start; the road copies the feature control's switches here.
  static BoardFeatureSwitches& Switches();

  CupCtrl();
  ~CupCtrl();

  float cupUpT = 0.1f;
  float cupDownT = 0.1f;
  float cubeRotInitAngle = 45.0f;
  float cupMoveToCupT = 0.5f;
  float cupResetPosT = 0.5f;
  float waterOriFlowSp = 1.0f;
  int vibrativeType = 0;
  float vibrativeT = 100.0f;
  float clickAddRatio = 0.0f;
  float initSpRatio = 1.0f;
  engine::Ease CupUpEaseType = engine::Ease::OutQuart;
  engine::Ease CupDownEaseType = engine::Ease::OutQuart;
  float curCupUpH = 0.0f;
  float cupCurOperateSpRatio = 1.0f;
  int cupMaxSort = 0;
  std::vector<int> curInComingCups;
  int tempNameIndex = 0;
  int lastComCupItemIndex = -1;
  std::string cupItem_ABPath = "ui/MainMenu/items/cupitem";
  bool waitGetCupReward = false;
  int audioSpAddRatio = 50;
  bool isHaveComing = false;

  std::unique_ptr<BoardRecordBridge> recordHost;
  std::unique_ptr<CupItemControl> itemControl;
  std::unique_ptr<CupSizeAdpatSystem> cupSizeAdpatSystem;
  std::unique_ptr<LevelLoader> levelLoader;
  std::unique_ptr<LevelDataRecoder> levelDataRecoder;

  void InitOperateSettings();
  float CupInitOperateSpRatio() const;

  void LoadLevelCups(engine::RectTransform* parent, std::function<void()> onLoaded);
  void RecycleCups();
  // Sticks are on the board (the stick mode forwards the board questions to its stick board).
  static bool StickMode();
  bool WaterOperateIsOver() const;
  void ResetAllCups();
  void ResetCupPushSpRatio();
  void AddCupPushSpRatio(int factor);
  void AddInComingCups(int index);
  void RemoveCoimingCups(int index);
  // Endless play ends: tubes whose completion is still showing no longer
  // hold back the undo booster or the next board.
  void ClearInComingCups();
  // Endless play: brings the tube of record index into parent at the sibling place.
  void LoadCupItemInEndless(engine::Transform* parent, float x, float y, int index, int siblingIndex);
  // Refits the tubes after the endless board changed; returns the position
  // kept free for an arriving tube (zero when none).
  engine::Vector2 ResetCurCupSizeAndPos(engine::RectTransform* area, engine::RectTransform* row, int freeIndex,
                                        int maxPerRow, const std::vector<int>& rows);
  int remainNoComCupNum() const;
  void StartCheckLvComAfterComCup(int index);
  void StopCheckComCor();
  bool CheckComRunning() const { return checkComRoutine_.IsRunning(); }
  // A tube came back to idle: a level check that waited for returning pours starts now.
  void OnTubeBecameIdle();
  bool pendingCheckCom = false;

  // Objects that may still be on the call stack (state-machine holders) are
  // freed at the start of the next frame.
  void Retire(std::shared_ptr<void> holder);

 private:
  engine::Routine CheckLevelCom();
  void OpenSettleScreen();

  engine::RoutineHandle checkComRoutine_;
  std::vector<std::shared_ptr<void>> retired_;
  int retireHandle_ = 0;
};

}  // namespace Tolvane

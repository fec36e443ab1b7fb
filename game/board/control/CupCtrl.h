#pragma once
// The board of the level on screen: the tube list, the sizing, the loader,
// the board record and the completion check; the timing and speed settings
// every tube reads. The board knows no level mode: the level it reports to
// picks what follows a complete board.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Vector2.h"
#include "game/board/control/BoardFeatureSwitches.h"
#include "game/board/control/BoardSettings.h"
#include "game/board/control/LevelComCheck.h"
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

  // Read by every tube; made from the settings row when the board is made.
  const BoardSettings& settings() const { return settings_; }
  // Tests and tools tune a board's timing as a whole.
  void SetSettings(const BoardSettings& settings) { settings_ = settings; }

  // The current pour speed ratio: the initial one, raised by quick pass and the speed features.
  float cupCurOperateSpRatio() const { return cupCurOperateSpRatio_; }
  // The tube view of the current mode, as the level hub names it.
  std::string cupItem_ABPath = "ui/MainMenu/items/cupitem";
  // Drawing counters of the views: the highest sorting order handed to a
  // tube (raised in steps of 3) and the running number of generated names.
  int cupMaxSort = 0;
  int tempNameIndex = 0;

  std::unique_ptr<BoardRecordBridge> recordHost;
  std::unique_ptr<CupItemControl> itemControl;
  std::unique_ptr<CupSizeAdpatSystem> cupSizeAdpatSystem;
  std::unique_ptr<LevelLoader> levelLoader;
  std::unique_ptr<LevelDataRecoder> levelDataRecoder;
  std::unique_ptr<LevelComCheck> levelComCheck;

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
  // The completion check keeps the tubes whose completion is still showing.
  void AddInComingCups(int index) { levelComCheck->AddInComingCups(index); }
  void RemoveCoimingCups(int index) { levelComCheck->RemoveCoimingCups(index); }
  // Endless play: brings the tube of record index into parent at the sibling place.
  void LoadCupItemInEndless(engine::Transform* parent, float x, float y, int index, int siblingIndex);
  // Refits the tubes after the endless board changed; returns the position
  // kept free for an arriving tube (zero when none).
  engine::Vector2 ResetCurCupSizeAndPos(engine::RectTransform* area, engine::RectTransform* row, int freeIndex,
                                        int maxPerRow, const std::vector<int>& rows);
  int remainNoComCupNum() const;
  void StartCheckLvComAfterComCup(int index) { levelComCheck->StartCheckLvComAfterComCup(index); }
  void StopCheckComCor() { levelComCheck->StopCheckComCor(); }

  // Objects that may still be on the call stack (state-machine holders) are
  // freed at the start of the next frame.
  void Retire(std::shared_ptr<void> holder);

 private:
  BoardSettings settings_;
  float cupCurOperateSpRatio_ = 1.0f;
  std::vector<std::shared_ptr<void>> retired_;
  int retireHandle_ = 0;
};

}  // namespace Tolvane

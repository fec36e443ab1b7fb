#pragma once
// Puts the tubes of a level on the board: chooses the tube strings by mode,
// builds one row container per row, fits the tube size and requests one tube
// view per frame from the level hub's pool.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "game/board/core/CupItemData.h"
#include "game/board/core/CupSizeAdpatSystem.h"
#include "game/board/services/BoardLevelServices.h"

namespace engine {
class GameObject;
class Transform;
class RectTransform;
}  // namespace engine

namespace Tolvane {

// Tube centres of a row of count tubes, spread about the middle of its width.
std::vector<SizeVec2> GetTargetPosMidDif(int count, float width, int rows, const CupSizeAdpatSystem& size);

class LevelLoader {
 public:
  std::vector<std::string> waters;
  std::vector<int> rows;
  std::vector<std::vector<SizeVec2>> targetInitPos;
  int curNeedComCups = 0;
  LevelModelType lastLevelModel = LevelModelType::None;
  int tubeTotal = 0;

  void LoadLevelCups(engine::RectTransform* parent, std::function<void()> onLoaded);
  engine::Routine LoadCupByDatas(engine::RectTransform* parent, std::vector<int> cups,
                                 std::function<void(engine::GameObject*)> onView);
  void StopLoadCupItemCor();
  std::vector<int> Cups() const;
  int CurCupWaterNum() const;
  int GetCurCupLinesMaxCupNum() const;
  void OnCupItemLoaded(engine::GameObject* view);
  void OnStickItemLoaded(engine::GameObject* view);
  engine::RectTransform* parentRect() const { return parent_.Get(); }

  static bool StickMode();

 private:
  // The row of the board index and its column (the children the row already has).
  engine::Transform* RowOf(int index, int& row) const;
  CupItemData NewTubeData(int index, int row, int column);
  // A loaded view is kept only while its board still stands (else it goes
  // back to the pool); a kept one is lifted under the UI root.
  bool KeepLoaded(engine::GameObject* view);
  // Puts a kept view at the end of the row of board index `index`: its tube data.
  CupItemData Seat(engine::GameObject* view, int index);
  void PrepareCupLines(engine::RectTransform* parent, int rowCount);

  engine::Ref<engine::RectTransform> parent_;
  std::function<void()> onLoaded_;
  engine::RoutineHandle loadRoutine_;
};

}  // namespace Tolvane

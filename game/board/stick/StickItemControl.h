#pragma once
// The stick board: the sticks of the level in board index order, the selected
// stick, and the whole-board questions the board controller forwards in the
// stick mode.

#include <memory>
#include <string>
#include <vector>

namespace Tolvane {

class StickItemCtrl;

class StickItemControl {
 public:
  StickItemControl();
  ~StickItemControl();

  std::vector<std::unique_ptr<StickItemCtrl>> stickItemCtrls;
  StickItemCtrl* CurSelectStickItem = nullptr;

  bool CheckHaveEmptyStick() const;
  bool CheckAllCupIsIdel() const;
  bool CheckWaterOperateIsOver() const;
  int GetCurComFillStick() const;
  void GetCurCupDatas(std::vector<std::vector<int>>& dest) const;
  // The saved board string of the sticks, in the tubes' format.
  std::vector<std::string> GetCurCupStrA() const;
  StickItemCtrl* GetStickItemCtrlByIndex(int index) const;
  void RecycleCups();
  void ResetAllCups();
};

}  // namespace Tolvane

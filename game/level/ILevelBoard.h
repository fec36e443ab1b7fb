#pragma once
// The board as level control drives it: the tube controller, the level
// loader's measures and the board record. The game's views answer it
// (CupCtrlBoard); the view-less CoreLevelBoard does for level control alone.

#include <string>
#include <vector>

#include "game/board/core/LevelDataRecoder.h"
#include "game/level/LevelModelType.h"

namespace Tolvane {

class ILevelBoard {
 public:
  virtual ~ILevelBoard() = default;

  virtual LevelDataRecoder& Recoder() = 0;
  virtual int CupCount() = 0;
  // LevelLoader.CurCupWaterNum
  virtual int CurCupWaterNum() = 0;
  // The tube's capacity (waterNum of its record).
  virtual int CupWaterNum(int tube) = 0;
  virtual bool WaitGetCupReward() = 0;
  virtual void SetWaitGetCupReward(bool wait) = 0;
  virtual void SetCheckDrag(bool on) = 0;
  virtual bool CheckWaterOperateIsOver() = 0;
  virtual bool CheckAllCupIsIdel() = 0;
  virtual bool HasInComingCups() = 0;
  virtual void GetCurCupDatas(CupDatas& out) = 0;
  virtual std::vector<std::string> GetCurCupStrA() = 0;
  virtual bool GetNextStep(int& from, int& to) = 0;
  // A lifted tube that is not idle is put back and the selection cleared.
  virtual void CancelSelection() = 0;
  // The views follow an undone pour: the source gets count layers of the
  // colour back (under its layers when not onTop), the target loses its top
  // count; on the ball board the target's top balls go back onto the source.
  virtual void TakeBackPour(int source, int target, int count, int colour, bool onTop) = 0;
  // Completion of a tube after an undo; true when it is still marked complete.
  virtual bool CheckCupIsCom(int tube) = 0;
  virtual void SetTipMarks(int from, int to) = 0;
  // The step position of a kind-2 pour into the tube (recodeIndex).
  virtual void SetRecodeIndex(int tube, int index) = 0;
  // The tube rebuilds its layers from a column; an inserted tube leaves the board; a tube is reset.
  virtual void RefreshData(int tube, const std::vector<int>& column) = 0;
  virtual void RevocCup(int tube) = 0;
  virtual void ResetCup(int tube) = 0;
  virtual void SetTapState() = 0;
  virtual void AddEmptyCup() = 0;
  virtual void PlayRearrAnim() = 0;
  virtual void ResetAllCups_Endless() = 0;
  // Endless play ends: no completed tube waits for its replacement any more.
  virtual void ClearInComingCups() = 0;
  virtual void StopAnim() = 0;
  virtual void AddCupPushSpRatio(int ratio) = 0;
  virtual void ResetCupPushSpRatio() = 0;
  // LevelLoader.lastLevelModel: the mode left last, which lets the next normal
  // load take back the normal board saved before a lipstick detour.
  virtual void SetLastLevelModel(LevelModelType mode) = 0;
};

}  // namespace Tolvane
